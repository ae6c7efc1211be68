// Module opening requests and the change relay of the main frame.
#include "MainFrm.h"

#include "QUARTELIS32Doc.h"

LRESULT CMainFrame::OnWMUSEROuvrirModule(WPARAM, LPARAM)
{
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN);
    return 1;
}

LRESULT CMainFrame::OnWMUSERInformeModule(WPARAM wParam, LPARAM lParam)
{
    return OnWMUSERInformeModuleLocal(wParam, lParam);
}

LRESULT CMainFrame::OnWMUSERInformeModuleLocal(WPARAM wParam, LPARAM lParam)
{
    if (auto* document = dynamic_cast<CQUARTELIS32Doc*>(GetActiveDocument()))
        document->NotifierTousLesModules(wParam, lParam);
    return 1;
}
