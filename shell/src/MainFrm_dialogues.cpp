// The frame's two small dialogs asked for by the modules: the appointment
// reminder and the print message.
#include "MainFrm.h"

LRESULT CMainFrame::OnMessageRendezVous(WPARAM wParam, LPARAM lParam)
{
    // The reminder reads its patient from these when it opens.
    m_nModeMessageRDV = static_cast<int>(wParam);
    m_nPatientMessageRDV = static_cast<int>(lParam);
    // the reminder dialog comes later
    return 1;
}

LRESULT CMainFrame::OnMessageImpression(WPARAM, LPARAM)
{
    // the print-message dialog comes later: the exchange buffer keeps its text
    return 1;
}
