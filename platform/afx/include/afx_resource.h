#pragma once
// The resource chain: where templates, strings, menus and bitmaps are found.
// The program's resource module comes first, then the extension libraries in
// the order they registered, then the language library.

#include "afx_core.h"

AFX_API HINSTANCE AfxGetInstanceHandle();
AFX_API HINSTANCE AfxGetResourceHandle();
AFX_API void AfxSetResourceHandle(HINSTANCE module);

// Returns the first module of the chain holding the resource, or nullptr.
AFX_API HINSTANCE AfxFindResourceHandle(LPCSTR name, LPCSTR type);
// Same for a numbered string (strings are stored sixteen to a block).
AFX_API HINSTANCE AfxFindStringResourceHandle(UINT id);

// Adds or removes a module at the end of the chain (the language library).
// Removing a module that is not there does nothing.
AFX_API void AfxAddResourceModule(HINSTANCE module);
AFX_API void AfxRemoveResourceModule(HINSTANCE module);
// Adds an extension library: after the program and the extension libraries
// registered before it, before the modules added with AfxAddResourceModule.
// AfxRemoveResourceModule takes it out again.
AFX_API void AfxAddExtensionResourceModule(HINSTANCE module);
// The modules of the chain after the program's, in search order.
AFX_API int AfxGetResourceModuleCount();
AFX_API HINSTANCE AfxGetResourceModule(int index);
