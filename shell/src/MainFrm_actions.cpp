// The action dispatcher: every action of the action bar, of the menus and of
// the shell's own callers. The current module decides first; closing the
// patient (24515) is the shell's alone.
#include "MainFrm.h"

#include "QUARTELIS32Doc.h"
#include "qx_ids.h"
#include "wmu_messages.h"

namespace {

// The system command of the window's activation hot key (the external link).
constexpr UINT kCommandeSystemeHotKey = 0xF150;

} // namespace

LRESULT CMainFrame::OnCommandeAction(int nIdAction, int nEtat)
{
    CQUARTELIS32Doc* document = Document();
    if (nIdAction == static_cast<int>(ID_ACTION_FERMER_PATIENT)) {
        // Back to the home state: no patient, no module, default buttons,
        // every bar shown. A module that refuses to be left keeps it all.
        if (document && document->FermerLeDossierPatient()) {
            m_BarreDeTitre.m_nIdIcone = 0;
            m_BarreDeBoutonDAction.Reinitialiser(FALSE);
            FixerModuleCourant(0);
            document->m_nModuleCourant = -1;
            RemplirBarreAction();
            ConstruireMenus();
            RestaurerBarres(TRUE);
            // the status-pane windows and the balloon come with the status panes
        }
        return 1;
    }
    if (document) {
        if (const LRESULT reponse = document->TransmettreActionAuModuleCourant(static_cast<WPARAM>(nIdAction),
                                                                                static_cast<LPARAM>(nEtat)))
            return reponse;
    }
    // the shell's own actions (search, new patient, health card, session,
    // user change...) come later; until then the module's answer stands
    return 0;
}

int CMainFrame::OnCommandeActionDroite(int nIdAction, int nEtat)
{
    if (CQUARTELIS32Doc* document = Document())
        document->TransmettreActionDroiteAuModuleCourant(static_cast<WPARAM>(nIdAction), static_cast<LPARAM>(nEtat));
    // the shell's right-click settings dialogs come later
    return 1;
}

LRESULT CMainFrame::OnWMUSERActionButtonLeftClick(WPARAM wParam, LPARAM lParam)
{
    return OnCommandeAction(static_cast<int>(wParam), static_cast<int>(lParam));
}

LRESULT CMainFrame::OnWMUSERActionButtonRightClick(WPARAM wParam, LPARAM lParam)
{
    return OnCommandeActionDroite(static_cast<int>(wParam), static_cast<int>(lParam));
}

void CMainFrame::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The hot key of the external link runs its action once this message is
    // over; the low four bits of a system command are the system's own.
    if ((nID & 0xFFF0) == kCommandeSystemeHotKey) {
        ::PostMessageA(m_hWnd, WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_LIAISON_EXTERNE, 0);
        return;
    }
    CFrameWnd::OnSysCommand(nID, lParam);
}
