// The status bar's pane windows as the title bar and the modules ask for
// them: the alert pane's window and the status animation.
#include "MainFrm.h"

LRESULT CMainFrame::OnMasquerFenetreVolet(WPARAM, LPARAM)
{
    // the pane windows come with the status panes: nothing to hide yet
    return 0;
}

LRESULT CMainFrame::OnAfficherAnimation(WPARAM, LPARAM)
{
    // the status animation comes with the status panes
    return 1;
}

LRESULT CMainFrame::OnMasquerAnimation(WPARAM, LPARAM)
{
    // the status animation comes with the status panes
    return 1;
}
