/*
 * Gives toolbars and similar bars their shared behaviour: joining a frame, passing on control
 * messages, idle updates and edge drawing. A bar adds itself to its dock site when its window is
 * created and leaves it when the window or the object is destroyed. Messages from child controls
 * try the bar's own map first and then go to the owner window. Layout and drawing both take the
 * edges from m_dwStyle.
 */
#include "afx_ui_bars.h"
#include "afx_ui_wndmsg.h"

IMPLEMENT_DYNAMIC(CControlBar, CWnd)

BEGIN_MESSAGE_MAP(CControlBar, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_WINDOWPOSCHANGING()
    ON_MESSAGE(WM_IDLEUPDATECMDUI, &CControlBar::OnIdleUpdateCmdUI)
END_MESSAGE_MAP()

CControlBar::CControlBar() = default;

CControlBar::~CControlBar()
{
    // Still set only if OnDestroy did not run with this site; otherwise the frame would keep a
    // pointer to a dead bar.
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
}

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    m_dwStyle = dwStyle & CBRS_ALL;
    if (m_hWnd)
        Invalidate();
}

// Tests the bar's own style bit, so a shown bar in a hidden frame still counts as visible.
BOOL CControlBar::IsVisible() const
{
    return m_hWnd && (GetStyle() & WS_VISIBLE) != 0;
}

CSize CControlBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    if (!bStretch)
        return CSize(0, 0);
    // A stretched bar asks for 32767 along its direction and nothing across it.
    return bHorz ? CSize(32767, 0) : CSize(0, 32767);
}

CSize CControlBar::CalcDynamicLayout(int, DWORD dwMode)
{
    return CalcFixedLayout((dwMode & LM_STRETCH) != 0, (dwMode & LM_HORZ) != 0);
}

LRESULT CControlBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
    case WM_NOTIFY:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_DELETEITEM:
    case WM_COMPAREITEM:
    case WM_VKEYTOITEM:
    case WM_CHARTOITEM: {
        // What the bar's own map does not take goes to the owner (the frame).
        LRESULT result = 0;
        if (OnWndMsg(message, wParam, lParam, &result))
            return result;
        CWnd* owner = GetOwner();
        // The handle comparison keeps a bar that is its own owner from sending the message to
        // itself without end.
        if (owner && owner->m_hWnd && owner->m_hWnd != m_hWnd)
            return owner->SendMessage(message, wParam, lParam);
        break;
    }
    default:
        break;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

int CControlBar::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CWnd::OnCreate(lpcs) == -1)
        return -1;
    // A dock site set before creation is kept; otherwise the parent frame takes the bar.
    if (!m_pDockSite)
        m_pDockSite = GetParentFrame();
    if (m_pDockSite)
        m_pDockSite->AddControlBar(this);
    return 0;
}

void CControlBar::OnDestroy()
{
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
    // Cleared so the destructor does not remove the bar a second time.
    m_pDockSite = nullptr;
    CWnd::OnDestroy();
}

void CControlBar::OnWindowPosChanging(WINDOWPOS* lpWndPos)
{
    CWnd::OnWindowPosChanging(lpWndPos);
}

LRESULT CControlBar::OnIdleUpdateCmdUI(WPARAM wParam, LPARAM)
{
    if (!IsVisible())
        return 0;
    CFrameWnd* target = dynamic_cast<CFrameWnd*>(GetOwner());
    if (!target)
        target = GetParentFrame();
    if (target)
        OnUpdateCmdUI(target, static_cast<BOOL>(wParam));
    return 0;
}

void CControlBar::PostNcDestroy()
{
    // Such a bar must come from new, and nothing may touch it after this call.
    if (m_bAutoDelete)
        delete this;
}

// Shrinks rect in place: 2 pixels per styled edge, then the margins. With a top edge and a top
// margin of 1, top 0 becomes 3.
void CControlBar::CalcInsideRect(CRect& rect, BOOL) const
{
    if (m_dwStyle & CBRS_BORDER_LEFT)
        rect.left += 2;
    if (m_dwStyle & CBRS_BORDER_TOP)
        rect.top += 2;
    if (m_dwStyle & CBRS_BORDER_RIGHT)
        rect.right -= 2;
    if (m_dwStyle & CBRS_BORDER_BOTTOM)
        rect.bottom -= 2;
    rect.left += m_cxLeftBorder;
    rect.right -= m_cxRightBorder;
    rect.top += m_cyTopBorder;
    rect.bottom -= m_cyBottomBorder;
}

void CControlBar::DrawBorders(CDC* pDC, CRect& rect)
{
    if (!pDC)
        return;
    HDC dc = pDC->m_hDC;
    // System colour brushes belong to Windows and must not be deleted.
    HBRUSH light = ::GetSysColorBrush(COLOR_BTNHIGHLIGHT);
    HBRUSH dark = ::GetSysColorBrush(COLOR_BTNSHADOW);
    if (m_dwStyle & CBRS_BORDER_TOP) {
        RECT r{rect.left, rect.top, rect.right, rect.top + 1};
        ::FillRect(dc, &r, dark);
        r.top += 1;
        r.bottom += 1;
        ::FillRect(dc, &r, light);
    }
    if (m_dwStyle & CBRS_BORDER_BOTTOM) {
        // Each edge is a dark line followed by a light one, matching the 2 pixels in
        // CalcInsideRect. With bottom 20, row 18 is dark and row 19 light.
        RECT r{rect.left, rect.bottom - 2, rect.right, rect.bottom - 1};
        ::FillRect(dc, &r, dark);
        r.top += 1;
        r.bottom += 1;
        ::FillRect(dc, &r, light);
    }
    if (m_dwStyle & CBRS_BORDER_LEFT) {
        RECT r{rect.left, rect.top, rect.left + 1, rect.bottom};
        ::FillRect(dc, &r, dark);
        r.left += 1;
        r.right += 1;
        ::FillRect(dc, &r, light);
    }
    if (m_dwStyle & CBRS_BORDER_RIGHT) {
        RECT r{rect.right - 2, rect.top, rect.right - 1, rect.bottom};
        ::FillRect(dc, &r, dark);
        r.left += 1;
        r.right += 1;
        ::FillRect(dc, &r, light);
    }
    // The caller gets back the area left inside the edges.
    CalcInsideRect(rect, TRUE);
}
