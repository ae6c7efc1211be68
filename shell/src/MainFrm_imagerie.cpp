// The questions of the ORB-Imaging program, sent to the main window from its
// own process: does its window still show our patient, and start the link
// again.
#include "MainFrm.h"

#include "QUARTELIS32Doc.h"

namespace {

constexpr char kTitreFenetreImagerie[] = "WINDOW_ORB_IMAGING";

} // namespace

LRESULT CMainFrame::OnImagerieAutrePatient(WPARAM, LPARAM)
{
    CQUARTELIS32Doc* document = Document();
    if (!document)
        return 0;
    const int courant = static_cast<int>(document->Patient().Numero);
    if (courant == 0)
        return 0;
    if (!::FindWindowA(nullptr, kTitreFenetreImagerie))
        return 1;
    // The link writes the patient it starts the program on into its exchange
    // file, looked for where the profile functions look.
    const int montre = static_cast<int>(::GetPrivateProfileIntA("PATIENT", "Number", -1, "HELIORA.INI"));
    return montre == courant ? 0 : 1;
}

LRESULT CMainFrame::OnLiaisonORBImaging(WPARAM, LPARAM)
{
    CQUARTELIS32Doc* document = Document();
    if (!document)
        return 0;
    document->LiaisonORBImaging();
    return 1;
}
