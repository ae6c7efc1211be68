// The reference-data dialogs that the modules and the title bar open by
// number, and the exports between the quotes and the procedure chart.
#include "MainFrm.h"

namespace {

// Dialogs whose answer says whether their library could be loaded.
constexpr WPARAM kListeRendezVous = 15;
constexpr WPARAM kChoixDocument = 16;

} // namespace

LRESULT CMainFrame::OnOuvrirDialogueParametrage(WPARAM wParam, LPARAM)
{
    // the suite's reference-data dialogs come with their launchers; until
    // then no library loads, and the two dialogs that report a missing one
    // answer 0
    return (wParam == kListeRendezVous || wParam == kChoixDocument) ? 0 : 1;
}

LRESULT CMainFrame::OnAppelExportDevisActes(WPARAM, LPARAM)
{
    // the exports between the quotes and the procedure chart come with the
    // launchers
    return 0;
}
