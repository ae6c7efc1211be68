#include "afx_ui_dc.h"

IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

// Each class adopts the window's context with Attach and gives it back
// before the CDC would delete it.

CPaintDC::CPaintDC(CWnd* pWnd) : m_hWnd(CWnd::GetSafeHwnd(pWnd))
{
    HDC dc = ::BeginPaint(m_hWnd, &m_ps);
    if (dc)
        Attach(dc);
}

CPaintDC::~CPaintDC()
{
    if (m_hDC) {
        Detach();
        ::EndPaint(m_hWnd, &m_ps);
    }
}

CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(CWnd::GetSafeHwnd(pWnd))
{
    HDC dc = ::GetDC(m_hWnd);
    if (dc)
        Attach(dc);
}

CClientDC::~CClientDC()
{
    if (m_hDC) {
        HDC dc = Detach();
        ::ReleaseDC(m_hWnd, dc);
    }
}

CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(CWnd::GetSafeHwnd(pWnd))
{
    HDC dc = ::GetWindowDC(m_hWnd);
    if (dc)
        Attach(dc);
}

CWindowDC::~CWindowDC()
{
    if (m_hDC) {
        HDC dc = Detach();
        ::ReleaseDC(m_hWnd, dc);
    }
}
