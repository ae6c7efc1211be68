#pragma once
// What the module-bar settings dialog and its pages share: the settings
// sections, the right that guards them and the tables of the module bar.

#include "afx.h"

#include <memory>

class CGroupesDeModules;

// Sections of the module bar's settings.
inline constexpr char kSectionBarreModule[] = "Propriétés\\BarreDeBoutonDeModule";
inline constexpr char kSectionGroupeUtilisateur[] = "Propriétés\\BarreDeBoutonDeModule\\Utilisateur";
inline constexpr char kSectionOutilsUtilisateur[] = "Propriétés\\BarreDeBoutonDeModule\\Utilitaires";

// The mask of a group's modules when none is stored: the first ten shown.
inline constexpr int kMasqueItemsParDefaut = 0x3FF;
// The mask of the shown groups when none is stored: the home group only.
inline constexpr int kMasqueModulesParDefaut = 1;
// A mask holds one bit per line for sixteen lines.
inline constexpr int kBitsDuMasque = 16;

// The page list and the user group's chosen list (same control id).
inline constexpr UINT IDC_LISTE_ITEMS_MODULE = 30153;
inline constexpr UINT IDS_COLONNE_NOM = 30163;
inline constexpr UINT IDS_COLONNE_COMMENTAIRE = 30178;

// Whether the current user holds the module-bar right at that level: always
// without per-user rights or with nobody logged in.
BOOL DroitBarreModule(int nNiveau);

// The module bar's tables: those of the living bar, or else a set built for
// the edition and interface language of this run, kept for the caller.
class CTablesBarreModule {
public:
    CTablesBarreModule();
    ~CTablesBarreModule();
    const CGroupesDeModules& Tables() const { return *m_pTables; }

private:
    CGroupesDeModules* m_pTables = nullptr;
    std::unique_ptr<CGroupesDeModules> m_pPropres;
};

// Field 0 of the string of that id up to its first line feed: the caption of
// a group or a module.
CString PremiereLigneDuTexte(UINT id);
