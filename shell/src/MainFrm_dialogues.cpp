// The frame's two small dialogs asked for by the modules: the appointment
// reminder and the print message.
#include "MainFrm.h"

#include "DlgMessagePrint.h"
#include "DlgMessageRDV.h"
#include "edition_registry.h"

namespace {

constexpr char kValeurAfficherRDV[] = "Afficher_RDV";

} // namespace

CString CMainFrame::LireAfficherRDV()
{
    return LireValeurRacineEdition(kValeurAfficherRDV);
}

void CMainFrame::EcrireAfficherRDV(int nJamais)
{
    EcrireValeurRacineEdition(kValeurAfficherRDV, nJamais == 1 ? "No" : "Yes");
}

LRESULT CMainFrame::OnMessageRendezVous(WPARAM wParam, LPARAM lParam)
{
    // The reminder reads its patient from these when it opens.
    m_nModeMessageRDV = static_cast<int>(wParam);
    m_nPatientMessageRDV = static_cast<int>(lParam);
    if (lParam != 0 && LireAfficherRDV().CompareNoCase("Yes") == 0) {
        CDlgMessageRDV rappel(*this);
        rappel.DoModal();
    }
    return 1;
}

LRESULT CMainFrame::OnMessageImpression(WPARAM, LPARAM)
{
    // The sender reads the text from the exchange buffer once this returns.
    CDlgMessagePrint message(this);
    message.DoModal();
    return 1;
}
