// The library's own dialog templates (the e-mail wizard's pages) join the
// class library's resource chain while the library is loaded.
#include <windows.h>

#include "afx.h"

namespace {

AFX_EXTENSION_MODULE g_extension = {};

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD raison, LPVOID)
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
