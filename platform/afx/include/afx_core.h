#pragma once
// Base definitions of the class library: Win32 headers, export macro, checks.

#include <windows.h>
#include <commctrl.h>
#include <cstddef>

// Classes of the library are exported from afx.dll and imported by everyone else.
#ifdef QX_BUILDING_AFX
#define AFX_API __declspec(dllexport)
#else
#define AFX_API __declspec(dllimport)
#endif

// Debug checks. A failed ASSERT is a programming error: it is written to the
// debugger output, never shown to the user, and the program goes on.
AFX_API void AfxAssertFailed(const char* file, int line, const char* expr);
#define ASSERT(e) ((e) ? (void)0 : AfxAssertFailed(__FILE__, __LINE__, #e))
#define VERIFY(e) ASSERT(e)
#define ASSERT_VALID(p) ASSERT((p) != nullptr)
AFX_API void AfxTrace(const char* format, ...);
#define TRACE AfxTrace
#define TRACE0(t) AfxTrace("%s", t)

#ifndef _countof
#define _countof(a) (sizeof(a) / sizeof((a)[0]))
#endif
