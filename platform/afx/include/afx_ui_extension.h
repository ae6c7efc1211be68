#pragma once
// Extension libraries: a module library that uses the class library
// registers itself so that the resource chain also searches its templates,
// strings, menus and bitmaps. Its DllMain does:
//
//     static AFX_EXTENSION_MODULE s_module = {};
//     case DLL_PROCESS_ATTACH:
//         if (!AfxInitExtensionModule(s_module, instance)) return FALSE;
//         new CDynLinkLibrary(s_module);
//         break;
//     case DLL_PROCESS_DETACH:
//         AfxTermExtensionModule(s_module);
//         break;
//
// The library's run-time classes register themselves while it is loaded.
// Freeing the library (AfxTermExtensionModule) leaves no entry behind, so it
// can be loaded and freed again and again.

#include "afx_object.h"

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized;
    HMODULE hModule;
    HMODULE hResource;
};

AFX_API BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HMODULE hModule);
// Unregisters and deletes the library's CDynLinkLibrary objects.
AFX_API void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

// The registration of one extension library in the resource chain; deleted
// by AfxTermExtensionModule (or by the library).
class AFX_API CDynLinkLibrary : public CObject {
    DECLARE_DYNAMIC(CDynLinkLibrary)
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state);
    CDynLinkLibrary(HINSTANCE hModule, HINSTANCE hResource);
    ~CDynLinkLibrary() override;
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HMODULE m_hModule;
    HMODULE m_hResource;
};

// How many extension libraries are registered now.
AFX_API int AfxGetExtensionLibraryCount();
