// The main window's menus: the menu bar of the language library, or the menu
// of the active module, and the popups filled from the live state each time
// they open.
#include "MainFrm.h"

#include "common32.h"

namespace {

constexpr UINT kMenuPrincipal = 30028;
constexpr UINT kPremierCycle = 30601;
constexpr UINT kMessageReseau = 30564;
constexpr UINT kTexteMessageReseau = 30565;
constexpr UINT kCommandeGroupe48 = 30566;
constexpr UINT kTexteGroupe48 = 30567;
constexpr int kGroupe48 = 30048;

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

// Field of a language string ("caption\ntooltip\nstatus").
CString Champ(UINT id, int champ, char separateur = '\n')
{
    const CString texte = QLLoadString(id);
    int debut = 0;
    for (int i = 0; i < champ; ++i) {
        const int suite = texte.Find(separateur, debut);
        if (suite < 0)
            return CString();
        debut = suite + 1;
    }
    const int fin = texte.Find(separateur, debut);
    return fin < 0 ? texte.Mid(debut) : texte.Mid(debut, fin - debut);
}

void Vider(CMenu& popup, int aPartirDe)
{
    while (popup.GetMenuItemCount() > aPartirDe)
        popup.DeleteMenu(aPartirDe, MF_BYPOSITION);
}

} // namespace

void CMainFrame::ConstruireMenus()
{
    if (!m_pMenuPrincipal) {
        m_pMenuPrincipal = std::make_unique<CMenu>();
        if (HMENU menu = QLLoadMenu(kMenuPrincipal))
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

    // Install: a module's menu is ours to destroy once replaced.
    const HMENU actuel = ::GetMenu(m_hWnd);
    if (actuel != m_pMenuPrincipal->m_hMenu) {
        if (actuel && actuel != m_hMenuDefault)
            ::DestroyMenu(actuel);
        ::SetMenu(m_hWnd, m_pMenuPrincipal->m_hMenu);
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
    if (bSysMenu || !pPopupMenu || pPopupMenu->GetMenuItemID(0) == kPremierCycle)
        return;
    const int index = static_cast<int>(nIndex);

    if (index == m_nPosMenuFauteuils) {
        Vider(*pPopupMenu, 1);
        pPopupMenu->CheckMenuItem(0, MF_BYPOSITION | (m_strFauteuil.IsEmpty() ? MF_CHECKED : MF_UNCHECKED));
    }

    if (index == m_nPosMenuActions) {
        Vider(*pPopupMenu, 0);
        int n = 0;
        for (int id : m_BarreDeBoutonDAction.IdsDesBoutons()) {
            if (id == 0)
                continue;
            ++n;
            CString texte;
            texte.Format("%s\tCtrl+%d", Champ(id, 0).GetString(), n % 10);
            const UINT coche = m_BarreDeBoutonDAction.EtatBouton(id) == CBarreDeBoutonDAction::kEnfonce
                ? MF_CHECKED : MF_UNCHECKED;
            pPopupMenu->AppendMenu(MF_STRING | coche, id, texte);
        }
        pPopupMenu->AppendMenu(MF_SEPARATOR);
        pPopupMenu->AppendMenu(MF_STRING, kMessageReseau, QLLoadString(kTexteMessageReseau));
        if (m_BarreDeBoutonDeModule.GroupeCourant() == kGroupe48) {
            pPopupMenu->AppendMenu(MF_SEPARATOR);
            pPopupMenu->AppendMenu(MF_STRING, kCommandeGroupe48, QLLoadString(kTexteGroupe48));
        }
    }
}
