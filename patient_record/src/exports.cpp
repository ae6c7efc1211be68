// Entries of the patient-record module library, bound by name by the shell
// and the suite's other libraries.
#include <windows.h>

class CWnd;

extern "C" {

__stdcall CWnd* CreerModule(DWORD /*sousIndex*/)
{
    return nullptr;
}

__stdcall void DetruireModule()
{
}

__stdcall int ExecDlgRecherchePatient(CWnd* /*parent*/)
{
    return IDCANCEL;
}

__stdcall int ExecDlgRecherchePatientAvecModeAppel(CWnd* /*parent*/, int /*modeAppel*/)
{
    return IDCANCEL;
}

__stdcall int ExecDlgNumeroDossierODF(CWnd* /*parent*/)
{
    return -1;
}

}
