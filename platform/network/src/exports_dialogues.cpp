// The network library's dialog entries, bound by name, and its templates in
// the class library's resource chain.
#include <windows.h>

#include "DlgMessageReseau.h"
#include "DlgParamReseau.h"
#include "FileReseau.h"

namespace {

AFX_EXTENSION_MODULE g_extension = {};

} // namespace

extern "C" {

// The network settings; IDOK when they were changed.
__declspec(dllexport) int __stdcall ExecDlgParamReseau(CWnd* parent)
{
    CDlgParamReseau dialogue(parent);
    return static_cast<int>(dialogue.DoModal());
}

// A message to the other workstations; IDOK when it was sent.
__declspec(dllexport) int __stdcall ExecDlgMessageReseau(CWnd* parent)
{
    CDlgMessageReseau dialogue(parent, *DonneFileReseau());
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
