// The practitioners' settings entry, bound by name by the shell.
#include "DlgParamPraticiens.h"

extern "C" {

// IDOK when the settings were kept.
__stdcall int ExecDlgParamPraticiens(CWnd* parent)
{
    CDlgParamPraticiens dialogue(parent);
    return static_cast<int>(dialogue.DoModal());
}

} // extern "C"
