// The main window's menus: the menu bar of the language library, or the menu
// of the active module, and the popups filled from the live state each time
// they open.
#include "MainFrm.h"

#include <vector>

#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "menu_popups.h"
#include "module_table.h"
#include "qx_ids.h"

namespace {

constexpr int kPositionMenuUtilisateurs = 5;
constexpr int kPositionMenuParametres = 2;
constexpr LANGID kItalien = 0x410;

// The languages whose menu bar has one popup less before the modules.
bool MenuCourt(LANGID langue)
{
    switch (langue) {
    case 0x07: case 0x09: case 0x0A: case 0x10: case 0x15: case 0x1D:
        return true;
    default:
        return false;
    }
}

// A menu of the frame. Windows destroys a window's menu with the window, and
// a popup with the menu that holds it: a handle that is no longer a menu is
// let go rather than destroyed again.
class CMenuDuCadre : public CMenu {
public:
    ~CMenuDuCadre() override
    {
        if (m_hMenu && !::IsMenu(m_hMenu))
            Detach();
    }
};

const TCabinet* Cabinet()
{
    CFileCabinet* cabinet = GetFileCabinet();
    return cabinet ? &cabinet->Cabinet() : nullptr;
}

bool UtilisateursActives()
{
    const TCabinet* cabinet = Cabinet();
    return cabinet && cabinet->DroitsUtilisateurs != 0;
}

} // namespace

void CMainFrame::ConstruireMenus()
{
    if (!m_pMenuPrincipal) {
        m_pMenuPrincipal = std::make_unique<CMenuDuCadre>();
        if (HMENU menu = QLLoadMenu(IDR_MENU_PRINCIPAL))
            m_pMenuPrincipal->Attach(menu);
        else
            m_pMenuPrincipal->CreateMenu(); // an empty bar rather than none
    }
    m_nPosMenuPatientsRecents = 0;
    m_nPosMenuPraticiens = 4;
    m_nPosMenuActions = 5;
    m_nPosMenuFauteuils = 6;
    m_nPosMenuModules = MenuCourt(GetPrimaryLangID()) ? 7 : 8;
    m_nPosMenuUtilisateurs = -1;
    m_bAutoMenuEnable = TRUE;

    // The users popup stands at position 5 while the practice has users.
    CString texte;
    m_pMenuPrincipal->GetMenuString(kPositionMenuUtilisateurs, texte, MF_BYPOSITION);
    const CString libelle = GetLangID() == kItalien ? "&Utenti" : "&Utilisateurs";
    bool barreChangee = false;
    if (UtilisateursActives()) {
        if (texte != libelle && !m_pMenuUtilisateurs) {
            auto popup = std::make_unique<CMenuDuCadre>();
            if (popup->CreatePopupMenu()) {
                popup->AppendMenu(MF_STRING, ID_CHANGER_UTILISATEUR,
                                  SousChaine(QLLoadString(ID_CHANGER_UTILISATEUR), 2, '\n'));
                popup->AppendMenu(MF_SEPARATOR);
                m_pMenuPrincipal->InsertMenu(kPositionMenuUtilisateurs, MF_BYPOSITION | MF_POPUP | MF_STRING,
                                             reinterpret_cast<UINT_PTR>(popup->m_hMenu), libelle);
                m_pMenuUtilisateurs = std::move(popup);
                barreChangee = true;
            }
        }
        ++m_nPosMenuActions;
        ++m_nPosMenuFauteuils;
        ++m_nPosMenuModules;
        m_nPosMenuUtilisateurs = kPositionMenuUtilisateurs;
    }
    else if (texte == libelle || m_pMenuUtilisateurs) {
        // Takes the popup out of the bar and destroys it.
        m_pMenuPrincipal->DeleteMenu(kPositionMenuUtilisateurs, MF_BYPOSITION);
        m_pMenuUtilisateurs.reset();
        barreChangee = true;
    }

    // Install: a module's menu is ours to destroy once replaced. Setting a
    // menu draws the bar; the main menu already shown is drawn again only
    // when its users popup came or went (redrawing the bar recomputes the
    // whole frame, and the start-up builds the menus three times).
    const HMENU actuel = ::GetMenu(m_hWnd);
    if (actuel != m_pMenuPrincipal->m_hMenu) {
        if (actuel && actuel != m_hMenuDefault)
            ::DestroyMenu(actuel);
        ::SetMenu(m_hWnd, m_pMenuPrincipal->m_hMenu);
    } else if (barreChangee) {
        ::DrawMenuBar(m_hWnd);
    }
}

void CMainFrame::FixerMenuModule(CMenu* pMenu, int nPos1, int nPos2, int nPos3)
{
    m_nPosMenuPraticiens = nPos1;
    m_nPosMenuActions = nPos2;
    m_nPosMenuModules = nPos3;
    m_nPosMenuFauteuils = -1;
    m_nPosMenuPatientsRecents = -1;
    m_bAutoMenuEnable = FALSE;
    const HMENU actuel = ::GetMenu(m_hWnd);
    const HMENU nouveau = pMenu ? pMenu->m_hMenu : nullptr;
    // The main menu stays ours; it must not be destroyed with the window.
    if (actuel == nouveau)
        return;
    ::SetMenu(m_hWnd, nouveau);
    ::DrawMenuBar(m_hWnd);
}

void CMainFrame::OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu)
{
    CFrameWnd::OnInitMenuPopup(pPopupMenu, nIndex, bSysMenu);
    if (bSysMenu || !pPopupMenu || pPopupMenu->GetMenuItemID(0) == ID_AUCUN_CYCLE)
        return;
    const int index = static_cast<int>(nIndex);
    CQUARTELIS32Doc* document = Document();
    TCabinet cabinet{};
    if (const TCabinet* enregistrement = Cabinet())
        cabinet = *enregistrement;
    const bool utilisateurs = cabinet.DroitsUtilisateurs != 0;
    const bool groupeComptabilite = m_BarreDeBoutonDeModule.GroupeCourant() == static_cast<int>(ID_GROUPE_COMPTABILITE);
    const int utilisateurCourant = (!document || document->m_bAucunUtilisateur) ? -1 : document->m_Utilisateur.Numero;

    if (index == m_nPosMenuPraticiens) {
        // The pseudo-practitioners belong to accounting: its group or the stock module.
        bool pseudos = groupeComptabilite;
        if (TInfoModule* table = TableDesModules(); table && document && document->m_nModuleCourant >= 0)
            pseudos = pseudos || table[document->m_nModuleCourant].m_nIdCommande == static_cast<int>(ID_MODULE_STOCK);
        RemplirMenuPraticiens(*pPopupMenu, static_cast<int>(IndexPraticienCourant()), pseudos, cabinet,
                              m_NumerosPraticiens);
        if (!pseudos && document) {
            document->m_bPseudoPraticien1 = FALSE;
            document->m_bPseudoPraticien2 = FALSE;
            document->m_bPseudoPraticien3 = FALSE;
        }
    }

    if (index == m_nPosMenuUtilisateurs && utilisateurs)
        RemplirMenuUtilisateurs(*pPopupMenu, utilisateurCourant, m_NumerosUtilisateurs);

    if (index == m_nPosMenuPatientsRecents)
        RemplirMenuPatientsRecents(*pPopupMenu, document ? document->Patient().Numero : 0);

    if (index == m_nPosMenuFauteuils)
        RemplirMenuFauteuils(*pPopupMenu, m_strFauteuil);

    if (index == m_nPosMenuActions) {
        std::vector<BoutonDuMenuActions> boutons;
        for (int id : m_BarreDeBoutonDAction.IdsDesBoutons())
            boutons.push_back({id, m_BarreDeBoutonDAction.EtatBouton(id) == CBarreDeBoutonDAction::kEnfonce});
        RemplirMenuActions(*pPopupMenu, boutons, groupeComptabilite);
    }

    if (index == m_nPosMenuModules)
        RemplirMenuModules(*pPopupMenu, m_BarreDeBoutonDeModule.m_GroupesVisibles,
                           m_BarreDeBoutonDeModule.m_nGroupeCourant, m_BarreDeBoutonDeModule.m_TablePaires.data(),
                           CBarreDeBoutonDeModule::kNombreDePaires);

    if (index == kPositionMenuParametres) {
        const TUtilisateur* connecte = (utilisateurs && utilisateurCourant != -1) ? &document->m_Utilisateur : nullptr;
        if (RemplirMenuParametres(*pPopupMenu, cabinet, connecte, m_nMedicamentsPreferesInseres))
            AfxMessageBox(QLLoadString(IDS_DROIT_REFUSE)); // the language library's text
    }
}
