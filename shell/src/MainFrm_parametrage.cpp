// The link settings opened from the settings menu. While the external-patient
// link reads the other program's window, the main window carries that link's
// hot key: it is taken off while the settings change, so that pressing it in
// the dialog starts nothing, and put back after them when the link still
// reads the window.
#include "MainFrm.h"

#include "DlgParamLiaisons.h"
#include "common32.h"

namespace {

constexpr int kModaliteFenetre = 2;

bool LiaisonParLaFenetre()
{
    return LireApplicationIni("LiaisonExterne", "Active", 0) == 1 &&
           LireApplicationIni("LiaisonExterne", "Modalite", 0) == kModaliteFenetre;
}

} // namespace

void CMainFrame::OnParametrageLiaisonExterne()
{
    if (LiaisonParLaFenetre())
        SendMessage(WM_SETHOTKEY, 0, 0);
    {
        CDlgParamLiaisons dialogue(this);
        dialogue.DoModal();
    }
    if (LiaisonParLaFenetre())
        SendMessage(WM_SETHOTKEY, static_cast<WPARAM>(LireApplicationIni("LiaisonExterne\\M2", "HotKey", 0)), 0);
}
