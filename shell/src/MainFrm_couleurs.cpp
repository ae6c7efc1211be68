// The four colour presets of the bars and the view: each stores a whole
// interface colour scheme in the settings, which the bars, the dialogs, the
// edit fields, the lists and the acts chart read when they paint. The bar
// that chose the preset asks for the repaints itself.
#include "MainFrm.h"

#include <iterator>

#include "common32.h"

namespace {

struct TCouleurInterface {
    const char* pszSection;
    const char* pszCle;
};

// The order of the writes.
constexpr TCouleurInterface kCouleursInterface[11] = {
    {"Propriétés\\BarreDeBoutonDeModule", "BkgColor"},
    {"Propriétés\\Dialogues", "BkgColor"},
    {"Propriétés\\Interface", "CouleurChampActif"},
    {"Propriétés\\Interface", "CouleurChampInactif"},
    {"Propriétés\\Interface", "CouleurChampCourant"},
    {"Propriétés\\CQLListBoxMC", "FrgColor1"},
    {"Propriétés\\CQLListBoxMC", "FrgColor2"},
    {"Propriétés\\CQLListBoxMC", "BkgColor"},
    {"Propriétés\\Modules\\Fiche d'Actes", "CouleurFondPlanInitial"},
    {"Propriétés\\Modules\\Fiche d'Actes", "CouleurFondPlanActuel"},
    {"Propriétés\\Modules\\Fiche d'Actes", "CouleurFondPlanTraitement"},
};

// A colour of a preset: a fixed value, or a colour of the common library
// asked for by name when the preset is chosen.
struct TCouleurPreset {
    COLORREF valeur;
    const char* pszNom;
};

constexpr TCouleurPreset Fixe(int r, int g, int b) { return {RGB(r, g, b), nullptr}; }
constexpr TCouleurPreset Nommee(const char* nom) { return {0, nom}; }

// Colours 2 to 11 of each preset; the first is always the sending bar's.
constexpr TCouleurPreset kPresets[4][10] = {
    {Nommee("COLOR_DEFAULTBKG"), Fixe(255, 255, 255), Fixe(226, 226, 226), Nommee("COLOR_INTERFACE_DEFAULTCURRENT"),
     Fixe(255, 255, 255), Fixe(226, 226, 226), Fixe(255, 255, 255), Fixe(226, 226, 226), Fixe(226, 226, 226),
     Fixe(226, 226, 226)},
    {Fixe(128, 128, 128), Fixe(255, 255, 255), Fixe(192, 192, 192), Fixe(192, 192, 192), Fixe(255, 255, 255),
     Fixe(192, 192, 192), Fixe(192, 192, 192), Fixe(192, 192, 192), Fixe(192, 192, 192), Fixe(192, 192, 192)},
    {Fixe(192, 192, 192), Fixe(255, 255, 255), Fixe(192, 192, 192), Fixe(192, 192, 192), Fixe(255, 255, 255),
     Fixe(192, 192, 192), Fixe(192, 192, 192), Fixe(192, 192, 192), Fixe(192, 192, 192), Fixe(192, 192, 192)},
    {Fixe(255, 255, 192), Nommee("COLOR_INTERFACE_DEFAULTACTIVE"), Nommee("COLOR_INTERFACE_DEFAULTINACTIVE"),
     Nommee("COLOR_INTERFACE_DEFAULTCURRENT"), Nommee("COLOR_LISTBOXMC_FRGCOLOR1"),
     Nommee("COLOR_LISTBOXMC_FRGCOLOR2"), Nommee("COLOR_LISTBOXMC_BKGCOLOR"), Fixe(192, 192, 192),
     Fixe(192, 192, 192), Fixe(192, 192, 192)},
};

} // namespace

BOOL CMainFrame::EcrireCouleursInterface(const COLORREF (&couleurs)[11])
{
    // A failed write does not stop the others.
    BOOL resultat = FALSE;
    for (size_t i = 0; i < std::size(kCouleursInterface); ++i)
        resultat = EcrireApplicationIni(kCouleursInterface[i].pszSection, kCouleursInterface[i].pszCle,
                                        static_cast<int>(couleurs[i]));
    return resultat;
}

namespace {

LRESULT AppliquerPreset(CMainFrame& cadre, int n, WPARAM couleurBarre)
{
    COLORREF couleurs[11];
    couleurs[0] = static_cast<COLORREF>(couleurBarre);
    for (size_t i = 0; i < std::size(kPresets[n]); ++i) {
        const TCouleurPreset& c = kPresets[n][i];
        couleurs[i + 1] = c.pszNom ? DonneCouleurDuLogiciel(c.pszNom) : c.valeur;
    }
    cadre.EcrireCouleursInterface(couleurs);
    return 1;
}

} // namespace

LRESULT CMainFrame::OnCouleursPredefinies1(WPARAM wParam, LPARAM) { return AppliquerPreset(*this, 0, wParam); }
LRESULT CMainFrame::OnCouleursPredefinies2(WPARAM wParam, LPARAM) { return AppliquerPreset(*this, 1, wParam); }
LRESULT CMainFrame::OnCouleursPredefinies3(WPARAM wParam, LPARAM) { return AppliquerPreset(*this, 2, wParam); }
LRESULT CMainFrame::OnCouleursPredefinies4(WPARAM wParam, LPARAM) { return AppliquerPreset(*this, 3, wParam); }
