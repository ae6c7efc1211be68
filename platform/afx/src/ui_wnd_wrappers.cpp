// The plain Win32 wrappers of CWnd.
#include "afx_ui_app.h"
#include "afx_util_dc.h"
#include "afx_util_gdi.h"
#include "afx_util_menu.h"

#include <vector>

// Asks the window each time instead of keeping a copy, so changes made by other code are seen.
DWORD CWnd::GetStyle() const
{
    return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_STYLE));
}

DWORD CWnd::GetExStyle() const
{
    return static_cast<DWORD>(::GetWindowLongA(m_hWnd, GWL_EXSTYLE));
}

namespace {

// Bits are removed first and then added, so a bit named in both ends up set: style 0x50 with
// remove 0x10 and add 0x01 gives 0x41. FALSE means that nothing had to change.
BOOL ChangeStyle(HWND hWnd, int index, DWORD remove, DWORD add, UINT nFlags)
{
    DWORD style = static_cast<DWORD>(::GetWindowLongA(hWnd, index));
    DWORD wanted = (style & ~remove) | add;
    if (style == wanted)
        return FALSE;
    ::SetWindowLongA(hWnd, index, static_cast<LONG>(wanted));
    // Windows caches the frame, so a changed border or caption shows only after a call with
    // SWP_FRAMECHANGED in nFlags. The zeros for position and size are ignored because of
    // SWP_NOMOVE and SWP_NOSIZE.
    if (nFlags)
        ::SetWindowPos(hWnd, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | nFlags);
    return TRUE;
}

} // namespace

BOOL CWnd::ModifyStyle(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ChangeStyle(m_hWnd, GWL_STYLE, dwRemove, dwAdd, nFlags);
}

BOOL CWnd::ModifyStyleEx(DWORD dwRemove, DWORD dwAdd, UINT nFlags)
{
    return ChangeStyle(m_hWnd, GWL_EXSTYLE, dwRemove, dwAdd, nFlags);
}

// Relations -------------------------------------------------------------------

CWnd* CWnd::GetParent() const
{
    // The result of FromHandle may be a temporary wrapper, which DeleteTempMap drops. Use such a
    // pointer at once and store the HWND if it is needed later; this goes for the other methods
    // here that return FromHandle.
    return FromHandle(::GetParent(m_hWnd));
}

CWnd* CWnd::SetParent(CWnd* pWndNewParent)
{
    return FromHandle(::SetParent(m_hWnd, GetSafeHwnd(pWndNewParent)));
}

CWnd* CWnd::GetOwner() const
{
    // The owner is kept as a handle, so no pointer to a wrapper can go stale. Without an explicit
    // owner the parent takes its place.
    return m_hWndOwner ? FromHandle(m_hWndOwner) : GetParent();
}

void CWnd::SetOwner(CWnd* pOwnerWnd)
{
    m_hWndOwner = GetSafeHwnd(pOwnerWnd);
}

CWnd* CWnd::GetTopLevelParent() const
{
    if (!m_hWnd)
        return nullptr;
    HWND top = m_hWnd;
    // ::GetParent returns the owner of a popup, so the WS_CHILD test is needed to stop at the
    // popup. For a button in a dialog owned by a frame, the result is the dialog and not the
    // frame.
    while ((::GetWindowLongA(top, GWL_STYLE) & WS_CHILD) && ::GetParent(top))
        top = ::GetParent(top);
    return FromHandle(top);
}

// Climbs in the same way as GetTopLevelParent; the owner set by SetOwner plays no part.
CWnd* CWnd::GetParentOwner() const
{
    if (!m_hWnd)
        return nullptr;
    HWND hWnd = m_hWnd;
    while ((::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD) && ::GetParent(hWnd))
        hWnd = ::GetParent(hWnd);
    return FromHandle(hWnd);
}

CWnd* CWnd::GetWindow(UINT nCmd) const
{
    return FromHandle(::GetWindow(m_hWnd, nCmd));
}

CWnd* CWnd::GetTopWindow() const
{
    return FromHandle(::GetTopWindow(m_hWnd));
}

CWnd* CWnd::GetNextWindow(UINT nFlag) const
{
    return FromHandle(::GetWindow(m_hWnd, nFlag));
}

namespace {

// Checks all direct children before going deeper, so a control close to the parent wins over a
// nested one with the same ID. With bOnlyPerm a matching window without an object is passed over
// and the search goes on.
HWND FindDescendant(HWND parent, int nID, BOOL bOnlyPerm)
{
    for (HWND child = ::GetTopWindow(parent); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (::GetDlgCtrlID(child) == nID && (!bOnlyPerm || CWnd::FromHandlePermanent(child)))
            return child;
    }
    for (HWND child = ::GetTopWindow(parent); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        if (HWND found = FindDescendant(child, nID, bOnlyPerm))
            return found;
    }
    return nullptr;
}

} // namespace

CWnd* CWnd::GetDescendantWindow(int nID, BOOL bOnlyPerm) const
{
    HWND found = FindDescendant(m_hWnd, nID, bOnlyPerm);
    // With bOnlyPerm no wrapper is made, and a failed search gives null.
    return bOnlyPerm ? FromHandlePermanent(found) : FromHandle(found);
}

// True for descendants at any depth, not just direct children. A window is not its own child.
BOOL CWnd::IsChild(const CWnd* pWnd) const
{
    return pWnd && ::IsChild(m_hWnd, pWnd->m_hWnd);
}

CWnd* CWnd::ChildWindowFromPoint(POINT point) const
{
    return FromHandle(::ChildWindowFromPoint(m_hWnd, point));
}

CWnd* CWnd::FindWindow(LPCSTR lpszClassName, LPCSTR lpszWindowName)
{
    return FromHandle(::FindWindowA(lpszClassName, lpszWindowName));
}

CWnd* CWnd::WindowFromPoint(POINT point) { return FromHandle(::WindowFromPoint(point)); }
CWnd* CWnd::GetDesktopWindow() { return FromHandle(::GetDesktopWindow()); }
// Sees only the calling thread's windows, as do GetFocus and GetCapture, and is null when another
// thread's window is active. GetForegroundWindow looks across the whole system.
CWnd* CWnd::GetActiveWindow() { return FromHandle(::GetActiveWindow()); }
CWnd* CWnd::GetForegroundWindow() { return FromHandle(::GetForegroundWindow()); }
CWnd* CWnd::GetFocus() { return FromHandle(::GetFocus()); }
CWnd* CWnd::GetCapture() { return FromHandle(::GetCapture()); }

// Controls ----------------------------------------------------------------------

CWnd* CWnd::GetDlgItem(int nID) const
{
    return FromHandle(::GetDlgItem(m_hWnd, nID));
}

void CWnd::GetDlgItem(int nID, HWND* phWnd) const
{
    if (phWnd)
        *phWnd = ::GetDlgItem(m_hWnd, nID);
}

int CWnd::GetDlgCtrlID() const { return ::GetDlgCtrlID(m_hWnd); }

// Returns the previous ID. Windows keeps the ID and the menu handle in one slot, so this is for
// child windows only.
int CWnd::SetDlgCtrlID(int nID)
{
    return static_cast<int>(::SetWindowLongPtrA(m_hWnd, GWLP_ID, nID));
}

// 0 is both a valid number and the answer for unreadable text; *lpTrans tells them apart.
UINT CWnd::GetDlgItemInt(int nID, BOOL* lpTrans, BOOL bSigned) const
{
    return ::GetDlgItemInt(m_hWnd, nID, lpTrans, bSigned);
}

void CWnd::SetDlgItemInt(int nID, UINT nValue, BOOL bSigned)
{
    ::SetDlgItemInt(m_hWnd, nID, nValue, bSigned);
}

// nMaxCount includes the terminating null, and longer text is cut. The CString overload below
// sizes its own buffer.
int CWnd::GetDlgItemText(int nID, LPSTR lpStr, int nMaxCount) const
{
    return static_cast<int>(::GetDlgItemTextA(m_hWnd, nID, lpStr, nMaxCount));
}

int CWnd::GetDlgItemText(int nID, CString& rString) const
{
    HWND item = ::GetDlgItem(m_hWnd, nID);
    // A missing control reads as empty text, so the caller's old string never survives the call.
    if (!item) {
        rString.Empty();
        return 0;
    }
    CWnd* wnd = FromHandle(item);
    wnd->GetWindowText(rString);
    return rString.GetLength();
}

void CWnd::SetDlgItemText(int nID, LPCSTR lpszString)
{
    ::SetDlgItemTextA(m_hWnd, nID, lpszString ? lpszString : "");
}

void CWnd::CheckDlgButton(int nIDButton, UINT nCheck) { ::CheckDlgButton(m_hWnd, nIDButton, nCheck); }
UINT CWnd::IsDlgButtonChecked(int nIDButton) const { return ::IsDlgButtonChecked(m_hWnd, nIDButton); }

void CWnd::CheckRadioButton(int nIDFirstButton, int nIDLastButton, int nIDCheckButton)
{
    ::CheckRadioButton(m_hWnd, nIDFirstButton, nIDLastButton, nIDCheckButton);
}

int CWnd::GetCheckedRadioButton(int nIDFirstButton, int nIDLastButton) const
{
    // Both ends belong to the range and the lowest checked ID wins: with 101 to 103 and 102
    // checked, the result is 102. 0 stands for none checked.
    for (int id = nIDFirstButton; id <= nIDLastButton; ++id) {
        if (::IsDlgButtonChecked(m_hWnd, id))
            return id;
    }
    return 0;
}

LRESULT CWnd::SendDlgItemMessage(int nID, UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::SendDlgItemMessageA(m_hWnd, nID, message, wParam, lParam);
}

CWnd* CWnd::GetNextDlgTabItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgTabItem(m_hWnd, GetSafeHwnd(pWndCtl), bPrevious));
}

CWnd* CWnd::GetNextDlgGroupItem(CWnd* pWndCtl, BOOL bPrevious) const
{
    return FromHandle(::GetNextDlgGroupItem(m_hWnd, GetSafeHwnd(pWndCtl), bPrevious));
}

// Updates each direct child through the handlers of pTarget. Controls inside a nested child window
// are not visited.
void CWnd::UpdateDialogControls(CCmdTarget* pTarget, BOOL bDisableIfNoHndler)
{
    if (!pTarget)
        return;
    CCmdUI state;
    for (HWND child = ::GetTopWindow(m_hWnd); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
        int id = ::GetDlgCtrlID(child);
        // Static controls usually carry the ID -1, which a dialog template stores as 0xFFFF. They
        // cannot stand for a command.
        if (id <= 0 || id == 0xFFFF)
            continue;
        state.m_nID = static_cast<UINT>(id);
        state.m_pOther = FromHandle(child);
        // A TRUE result means that an update handler has set the control's state, so nothing is
        // left to decide.
        if (state.DoUpdate(pTarget, FALSE))
            continue;
        // A control this window answers itself is left alone.
        AFX_CMDHANDLERINFO info{};
        // With an info structure the routing only looks for a handler and does not run it. The
        // qualified call keeps the search to this window's own map and skips any override of
        // OnCmdMsg.
        if (CCmdTarget::OnCmdMsg(state.m_nID, CN_COMMAND, nullptr, &info))
            continue;
        // Only buttons that run a command are disabled for want of a handler:
        // not static texts, group boxes, or boxes that check themselves.
        BOOL disable = bDisableIfNoHndler && (::SendMessageA(child, WM_GETDLGCODE, 0, 0) & DLGC_BUTTON) != 0;
        if (disable) {
            // The low four bits of a button's style hold its kind: 0x50010003 gives 3,
            // BS_AUTOCHECKBOX. The kinds listed here work without a command handler and stay
            // enabled.
            UINT kind = static_cast<UINT>(::GetWindowLongA(child, GWL_STYLE) & 0x0F);
            if (kind == BS_AUTOCHECKBOX || kind == BS_AUTO3STATE || kind == BS_GROUPBOX || kind == BS_AUTORADIOBUTTON)
                disable = FALSE;
        }
        if (disable)
            state.DoUpdate(pTarget, TRUE);
    }
}

// Text and font -------------------------------------------------------------------

void CWnd::SetWindowText(LPCSTR lpszString)
{
    ::SetWindowTextA(m_hWnd, lpszString ? lpszString : "");
}

int CWnd::GetWindowText(LPSTR lpszStringBuf, int nMaxCount) const
{
    return ::GetWindowTextA(m_hWnd, lpszStringBuf, nMaxCount);
}

void CWnd::GetWindowText(CString& rString) const
{
    // The reported length may exceed the real one, so it only sizes the buffer; the count returned
    // by GetWindowTextA sets the string's length.
    int length = ::GetWindowTextLengthA(m_hWnd);
    if (length <= 0) {
        rString.Empty();
        return;
    }
    // One byte is for the terminating null and one is spare: a length of 5 gives 7 bytes, of which
    // at most 6 are text.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 2);
    int n = ::GetWindowTextA(m_hWnd, buffer.data(), static_cast<int>(buffer.size()));
    rString = CString(buffer.data(), n);
}

CString CWnd::GetWindowText() const
{
    CString text;
    GetWindowText(text);
    return text;
}

int CWnd::GetWindowTextLength() const { return ::GetWindowTextLengthA(m_hWnd); }

// A null font selects the system font. The control does not copy the font, so pFont's handle must
// live as long as the control uses it.
void CWnd::SetFont(CFont* pFont, BOOL bRedraw)
{
    SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(pFont ? pFont->m_hObject : nullptr), bRedraw);
}

CFont* CWnd::GetFont() const
{
    return CFont::FromHandle(reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
}

// Size and position -------------------------------------------------------------------

void CWnd::MoveWindow(int x, int y, int nWidth, int nHeight, BOOL bRepaint)
{
    ::MoveWindow(m_hWnd, x, y, nWidth, nHeight, bRepaint);
}

void CWnd::MoveWindow(LPCRECT lpRect, BOOL bRepaint)
{
    // Turns edges into a size, as CreateEx does: left 10 and right 110 make a width of 100. A
    // child's position is relative to the parent's client area, a top-level window's to the
    // screen.
    MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, bRepaint);
}

BOOL CWnd::SetWindowPos(const CWnd* pWndInsertAfter, int x, int y, int cx, int cy, UINT nFlags)
{
    // A null handle equals HWND_TOP: without SWP_NOZORDER in nFlags, passing null raises the
    // window to the top.
    return ::SetWindowPos(m_hWnd, pWndInsertAfter ? pWndInsertAfter->m_hWnd : nullptr, x, y, cx, cy, nFlags);
}

// Screen coordinates here, client coordinates in the next method, where left and top are 0.
void CWnd::GetWindowRect(LPRECT lpRect) const { ::GetWindowRect(m_hWnd, lpRect); }
void CWnd::GetClientRect(LPRECT lpRect) const { ::GetClientRect(m_hWnd, lpRect); }

CRect CWnd::GetWindowRect() const
{
    CRect rect;
    ::GetWindowRect(m_hWnd, &rect);
    return rect;
}

CRect CWnd::GetClientRect() const
{
    CRect rect;
    ::GetClientRect(m_hWnd, &rect);
    return rect;
}

void CWnd::ClientToScreen(LPPOINT lpPoint) const { ::ClientToScreen(m_hWnd, lpPoint); }

// A RECT has the layout of two POINTs, left/top and right/bottom. The cast reaches the first, and
// adding 1 reaches the second.
void CWnd::ClientToScreen(LPRECT lpRect) const
{
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
    ::ClientToScreen(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

void CWnd::ScreenToClient(LPPOINT lpPoint) const { ::ScreenToClient(m_hWnd, lpPoint); }

void CWnd::ScreenToClient(LPRECT lpRect) const
{
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect));
    ::ScreenToClient(m_hWnd, reinterpret_cast<LPPOINT>(lpRect) + 1);
}

// Passing 2 points lets Windows treat them as one rectangle and keep left below right when one of
// the windows is mirrored.
void CWnd::MapWindowPoints(CWnd* pwndTo, LPRECT lpRect) const
{
    ::MapWindowPoints(m_hWnd, GetSafeHwnd(pwndTo), reinterpret_cast<LPPOINT>(lpRect), 2);
}

void CWnd::MapWindowPoints(CWnd* pwndTo, LPPOINT lpPoint, UINT nCount) const
{
    ::MapWindowPoints(m_hWnd, GetSafeHwnd(pwndTo), lpPoint, nCount);
}

// Computes in screen coordinates throughout. A child is centred in its parent, and pAlternateOwner
// then has no effect; other windows use the alternate owner, their own owner or the work area.
void CWnd::CenterWindow(CWnd* pAlternateOwner)
{
    CRect self = GetWindowRect();
    CRect area;
    HWND reference = pAlternateOwner ? pAlternateOwner->m_hWnd : nullptr;
    const bool child = (GetStyle() & WS_CHILD) != 0;
    if (child) {
        reference = ::GetParent(m_hWnd);
        ::GetClientRect(reference, &area);
        ::MapWindowPoints(reference, nullptr, reinterpret_cast<LPPOINT>(&area), 2);
    } else {
        // GW_OWNER yields null for a window without an owner, which leads to the work area below.
        if (!reference)
            reference = ::GetWindow(m_hWnd, GW_OWNER);
        // A hidden or minimised owner is no reference: use the work area.
        if (reference && ::IsWindowVisible(reference) && !::IsIconic(reference))
            ::GetWindowRect(reference, &area);
        else
            ::SystemParametersInfoA(SPI_GETWORKAREA, 0, &area, 0);
    }
    // An area from 100 to 900 and a window 300 wide give 100 + (800 - 300) / 2 = 350. A window
    // larger than the area gets a negative offset and sticks out equally on both sides; the
    // position is not limited to the screen.
    int x = area.left + (area.Width() - self.Width()) / 2;
    int y = area.top + (area.Height() - self.Height()) / 2;
    // SetWindowPos places a child relative to its parent's client area, so the screen position is
    // converted back.
    if (child) {
        POINT p{x, y};
        ::ScreenToClient(::GetParent(m_hWnd), &p);
        x = p.x;
        y = p.y;
    }
    ::SetWindowPos(m_hWnd, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CWnd::GetWindowPlacement(WINDOWPLACEMENT* lpwndpl) const
{
    // Windows requires the length to be set before the call. SetWindowPlacement takes a const
    // structure, so there the caller must have set it.
    lpwndpl->length = sizeof(WINDOWPLACEMENT);
    return ::GetWindowPlacement(m_hWnd, lpwndpl);
}

BOOL CWnd::SetWindowPlacement(const WINDOWPLACEMENT* lpwndpl)
{
    return ::SetWindowPlacement(m_hWnd, lpwndpl);
}

void CWnd::BringWindowToTop() { ::BringWindowToTop(m_hWnd); }

// State -----------------------------------------------------------------------------

BOOL CWnd::ShowWindow(int nCmdShow) { return ::ShowWindow(m_hWnd, nCmdShow); }
// Also FALSE when the window has WS_VISIBLE but one of its parents is hidden.
BOOL CWnd::IsWindowVisible() const { return ::IsWindowVisible(m_hWnd); }
BOOL CWnd::IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
// The result tells whether the window was disabled before, not whether the call succeeded.
BOOL CWnd::EnableWindow(BOOL bEnable) { return ::EnableWindow(m_hWnd, bEnable); }
BOOL CWnd::IsIconic() const { return ::IsIconic(m_hWnd); }
BOOL CWnd::IsZoomed() const { return ::IsZoomed(m_hWnd); }
// Returns the window that had the focus before, as SetActiveWindow and SetCapture do for their own
// state; each may be none.
CWnd* CWnd::SetFocus() { return FromHandle(::SetFocus(m_hWnd)); }
CWnd* CWnd::SetActiveWindow() { return FromHandle(::SetActiveWindow(m_hWnd)); }
// Windows may refuse this to a process that is not in the foreground, so the result matters.
BOOL CWnd::SetForegroundWindow() { return ::SetForegroundWindow(m_hWnd); }
CWnd* CWnd::SetCapture() { return FromHandle(::SetCapture(m_hWnd)); }
BOOL CWnd::FlashWindow(BOOL bInvert) { return ::FlashWindow(m_hWnd, bInvert); }

// Painting -----------------------------------------------------------------------------

void CWnd::UpdateWindow() { ::UpdateWindow(m_hWnd); }
// A null rectangle means the whole client area. The area is only marked: WM_PAINT comes once the
// queue is otherwise empty, or at once through UpdateWindow.
void CWnd::Invalidate(BOOL bErase) { ::InvalidateRect(m_hWnd, nullptr, bErase); }
void CWnd::InvalidateRect(LPCRECT lpRect, BOOL bErase) { ::InvalidateRect(m_hWnd, lpRect, bErase); }
void CWnd::ValidateRect(LPCRECT lpRect) { ::ValidateRect(m_hWnd, lpRect); }

BOOL CWnd::RedrawWindow(LPCRECT lpRectUpdate, CRgn* prgnUpdate, UINT flags)
{
    // When a region is given, Windows ignores the rectangle. With neither, the whole client area
    // is meant.
    HRGN region = prgnUpdate ? static_cast<HRGN>(prgnUpdate->m_hObject) : nullptr;
    return ::RedrawWindow(m_hWnd, lpRectUpdate, region, flags);
}

// Turning drawing on again does not repaint what changed meanwhile; the caller has to invalidate
// the window.
void CWnd::SetRedraw(BOOL bRedraw) { ::SendMessageA(m_hWnd, WM_SETREDRAW, bRedraw, 0); }

// Each DC obtained here or from GetWindowDC must go back through ReleaseDC of the same window, on
// the same thread. The CDC may be a temporary wrapper, so it should not be kept.
CDC* CWnd::GetDC() { return CDC::FromHandle(::GetDC(m_hWnd)); }
CDC* CWnd::GetWindowDC() { return CDC::FromHandle(::GetWindowDC(m_hWnd)); }

int CWnd::ReleaseDC(CDC* pDC)
{
    if (!pDC)
        return 0;
    return ::ReleaseDC(m_hWnd, pDC->m_hDC);
}

// Messages ----------------------------------------------------------------------------

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    // Returns only after the window has handled the message, so pointers to locals may be passed.
    // PostMessage returns at once, and what its parameters point to must still exist later.
    return ::SendMessageA(m_hWnd, message, wParam, lParam);
}

BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) const
{
    return ::PostMessageA(m_hWnd, message, wParam, lParam);
}

namespace {

void SendToChildren(HWND parent, UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    // The children are listed first: a handler may create or destroy some.
    std::vector<HWND> children;
    for (HWND child = ::GetTopWindow(parent); child; child = ::GetWindow(child, GW_HWNDNEXT))
        children.push_back(child);
    for (HWND child : children) {
        // An earlier handler may have destroyed this window since the list was made.
        if (!::IsWindow(child))
            continue;
        // With bOnlyPerm the object is called directly, past any procedure installed over
        // AfxWndProc, yet still with a current message and the exception barrier. Children without
        // an object get nothing themselves.
        if (bOnlyPerm) {
            if (CWnd* wnd = CWnd::FromHandlePermanent(child))
                AfxCallWndProc(wnd, child, message, wParam, lParam);
        } else {
            ::SendMessageA(child, message, wParam, lParam);
        }
        // Checked again, as the child may have gone while handling the message. A child without an
        // object is still searched, since objects may sit below it.
        if (bDeep && ::IsWindow(child))
            SendToChildren(child, message, wParam, lParam, bDeep, bOnlyPerm);
    }
}

} // namespace

void CWnd::SendMessageToDescendants(UINT message, WPARAM wParam, LPARAM lParam, BOOL bDeep, BOOL bOnlyPerm)
{
    SendToChildren(m_hWnd, message, wParam, lParam, bDeep, bOnlyPerm);
}

// Without a callback the window receives WM_TIMER. Using an ID that is already running on this
// window replaces that timer.
UINT_PTR CWnd::SetTimer(UINT_PTR nIDEvent, UINT nElapse, void(CALLBACK* lpfnTimer)(HWND, UINT, UINT_PTR, DWORD))
{
    return ::SetTimer(m_hWnd, nIDEvent, nElapse, lpfnTimer);
}

BOOL CWnd::KillTimer(UINT_PTR nIDEvent) { return ::KillTimer(m_hWnd, nIDEvent); }

// Menus and icons -------------------------------------------------------------------------

CMenu* CWnd::GetMenu() const { return CMenu::FromHandle(::GetMenu(m_hWnd)); }

BOOL CWnd::SetMenu(CMenu* pMenu)
{
    // Null removes the menu bar. The previous menu is not destroyed, so it is up to the caller to
    // keep or destroy it.
    return ::SetMenu(m_hWnd, pMenu ? pMenu->m_hMenu : nullptr);
}

void CWnd::DrawMenuBar() { ::DrawMenuBar(m_hWnd); }

CMenu* CWnd::GetSystemMenu(BOOL bRevert) const
{
    // With bRevert TRUE Windows restores the standard system menu and returns a null handle; with
    // FALSE it returns a copy that may be changed.
    return CMenu::FromHandle(::GetSystemMenu(m_hWnd, bRevert));
}

HICON CWnd::SetIcon(HICON hIcon, BOOL bBigIcon)
{
    // Returns the icon set before. The window does not take ownership, so the icon must stay alive
    // while in use and the old one is not destroyed here.
    return reinterpret_cast<HICON>(SendMessage(WM_SETICON, bBigIcon ? ICON_BIG : ICON_SMALL,
                                               reinterpret_cast<LPARAM>(hIcon)));
}

HICON CWnd::GetIcon(BOOL bBigIcon) const
{
    return reinterpret_cast<HICON>(SendMessage(WM_GETICON, bBigIcon ? ICON_BIG : ICON_SMALL, 0));
}

// Scroll bars ---------------------------------------------------------------------------------

int CWnd::GetScrollPos(int nBar) const { return ::GetScrollPos(m_hWnd, nBar); }
// Returns the previous position. Windows limits nPos to the current range, so set the range first.
int CWnd::SetScrollPos(int nBar, int nPos, BOOL bRedraw) { return ::SetScrollPos(m_hWnd, nBar, nPos, bRedraw); }

void CWnd::GetScrollRange(int nBar, LPINT lpMinPos, LPINT lpMaxPos) const
{
    ::GetScrollRange(m_hWnd, nBar, lpMinPos, lpMaxPos);
}

void CWnd::SetScrollRange(int nBar, int nMinPos, int nMaxPos, BOOL bRedraw)
{
    ::SetScrollRange(m_hWnd, nBar, nMinPos, nMaxPos, bRedraw);
}

void CWnd::ShowScrollBar(UINT nBar, BOOL bShow) { ::ShowScrollBar(m_hWnd, static_cast<int>(nBar), bShow); }

// Others --------------------------------------------------------------------------------------

int CWnd::MessageBox(LPCSTR lpszText, LPCSTR lpszCaption, UINT nType)
{
    // Win32 would title the box "Error" for a null caption; the application's name is used
    // instead.
    return ::MessageBoxA(m_hWnd, lpszText ? lpszText : "", lpszCaption ? lpszCaption : AfxGetAppName(), nType);
}

void CWnd::DragAcceptFiles(BOOL bAccept) { ::DragAcceptFiles(m_hWnd, bAccept); }
// After a successful call the clipboard is closed to others until CloseClipboard is called, so
// hold it briefly.
BOOL CWnd::OpenClipboard() { return ::OpenClipboard(m_hWnd); }
