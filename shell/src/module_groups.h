#pragma once
// The module groups and the (group, module) pair table that the module bar,
// the frame's command routing and the module-bar settings read: ten group
// ids, and ninety fixed positions of pairs chosen by the edition and the
// interface language. The module bar builds them when it is constructed and
// frees them with itself; readers reach them through GroupesDeModules().

#include "afx.h"

#include <array>

#include "module_protocol.h"

class CGroupesDeModules {
public:
    static constexpr int kNombreDeGroupes = NOMBRE_DE_GROUPES;
    static constexpr int kNombreDePaires = NOMBRE_DE_PAIRES;
    // Words of the pair table: pair p in words 2p (group) and 2p + 1 (module).
    using Mots = std::array<UINT, 2 * kNombreDePaires>;

    // Group indices in TableDesGroupes (also the bits of "ModulesMask").
    static constexpr int kIndexAccueil = 0;
    static constexpr int kIndexComptabilite = 2;
    static constexpr int kIndexCache = 6;
    // The pair of the cephalometric link that only the bar keeps.
    static constexpr int kPositionCephalometrie = 74;

    // Both tables for an edition (0 to 4) and a primary interface language
    // (0x10 Italian chooses the second accounting list).
    CGroupesDeModules(int nEdition, LANGID langue);

    std::array<UINT, kNombreDeGroupes> TableDesGroupes{};
    std::array<TPaireGroupeModule, kNombreDePaires> TablePairesGroupeModule{};

    // The first position whose module is that id (in a group), -1 when none.
    int PositionDuModule(UINT nIdModule) const;
    // The first position of a group, -1 when none.
    int PremierePositionDuGroupe(UINT nIdGroupe) const;

    // The slots: each writes the first matching position and answers it, or
    // -1 when the value is not accepted or no position matches.
    int FixerAgenda(UINT nModule);
    int FixerImagerie(UINT nModule);   // 0 reads as the built-in imaging module
    int FixerCompta(UINT nModule);

    // The module bar's copy: a pair the interface language hides gets group 0
    // (its module word stays). With the Italian interface the home group's
    // 30041 becomes 30090, here and in the copy.
    Mots CopiePourLaBarre(LANGID langue);

    // The accepted values of the slots (also the modules a slot replaces).
    static bool EstModuleAgenda(UINT nModule);
    static bool EstModuleImagerie(UINT nModule);
    static bool EstModuleCompta(UINT nModule);

private:
    int EcrireCreneau(bool (*accepte)(UINT), bool (*groupe)(UINT), UINT nModule);
};

// The tables of the living module bar (the one built last), nullptr when no
// module bar exists.
CGroupesDeModules* GroupesDeModules();

// Registration by the module bar that owns them.
void EnregistrerGroupesDeModules(CGroupesDeModules* pTables);
void RetirerGroupesDeModules(CGroupesDeModules* pTables);
