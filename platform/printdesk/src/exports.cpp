// Entries of the printing library bound by name, and its templates in the
// class library's resource chain.
#include <windows.h>

#include "DlgImprimeDocument.h"

namespace {

AFX_EXTENSION_MODULE g_extension = {};

} // namespace

extern "C" {

// The choice of a template (its name left in the exchange buffer); IDOK or
// IDCANCEL.
__declspec(dllexport) int __stdcall ExecDlgChoixDocument(CWnd* parent, LPARAM nTypeDocument)
{
    CDlgImprimeDocument dialogue(parent, static_cast<int>(nTypeDocument), FALSE);
    return static_cast<int>(dialogue.DoModal());
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD raison, LPVOID)
{
    if (raison == DLL_PROCESS_ATTACH) {
        if (!AfxInitExtensionModule(g_extension, instance))
            return FALSE;
        new CDynLinkLibrary(g_extension);
    } else if (raison == DLL_PROCESS_DETACH) {
        AfxTermExtensionModule(g_extension);
    }
    return TRUE;
}

} // extern "C"
