/*
 * Turns raw window messages into typed handler calls. Each macro expands to one message-map row,
 * trailing comma included, so entries are written one after another without separators. The row's
 * thunk unpacks wParam and lParam, calls the handler by name on QX_SELF, and stores an answer in
 * qxCall.result where the message needs one. The thunk then returns TRUE whatever the handler did,
 * so a handler that still wants the system's processing must ask for it itself, through Default or
 * the base class handler.
 */
#pragma once
// Message-map entries of the common window messages: ON_WM_CREATE() calls
// int OnCreate(LPCREATESTRUCT), ON_WM_SIZE() void OnSize(UINT, int, int), and so
// on; each handler has the form of CWnd's default handler of the same name.

#include "afx_ui_wnd.h"
#include "afx_util_dc.h"
#include "afx_util_menu.h"

// The handler's return value answers the message: 0 lets creation go on, -1 makes Windows destroy
// the window and the creation call fail.
#define ON_WM_CREATE() \
    {WM_CREATE, 0, 0, 0, QX_THUNK { qxCall.result = (LRESULT)QX_SELF->OnCreate(reinterpret_cast<LPCREATESTRUCT>(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_DESTROY() \
    {WM_DESTROY, 0, 0, 0, QX_THUNK { QX_SELF->OnDestroy(); return TRUE; }, nullptr},

// Nothing after the call uses QX_SELF, which matters because an object that deletes itself at the
// end of its window may be gone when the handler returns.
#define ON_WM_NCDESTROY() \
    {WM_NCDESTROY, 0, 0, 0, QX_THUNK { QX_SELF->OnNcDestroy(); return TRUE; }, nullptr},

// DefWindowProc is what destroys a window on WM_CLOSE, so a handler that neither calls it nor
// destroys the window keeps the window open.
#define ON_WM_CLOSE() \
    {WM_CLOSE, 0, 0, 0, QX_THUNK { QX_SELF->OnClose(); return TRUE; }, nullptr},

// The handler must validate the update region, through BeginPaint and EndPaint or the default
// processing; otherwise Windows keeps sending WM_PAINT.
#define ON_WM_PAINT() \
    {WM_PAINT, 0, 0, 0, QX_THUNK { QX_SELF->OnPaint(); return TRUE; }, nullptr},

#define ON_WM_NCPAINT() \
    {WM_NCPAINT, 0, 0, 0, QX_THUNK { QX_SELF->OnNcPaint(); return TRUE; }, nullptr},

// A nonzero answer says the background is erased; with zero, the next BeginPaint still reports
// that it needs erasing.
#define ON_WM_ERASEBKGND() \
    {WM_ERASEBKGND, 0, 0, 0, QX_THUNK { qxCall.result = QX_SELF->OnEraseBkgnd(CDC::FromHandle(reinterpret_cast<HDC>(qxCall.wParam))); return TRUE; }, nullptr},

// The low word is the client width and the high word the height: lParam 0x01E00280 gives cx 640
// and cy 480.
#define ON_WM_SIZE() \
    {WM_SIZE, 0, 0, 0, QX_THUNK { QX_SELF->OnSize(static_cast<UINT>(qxCall.wParam), (short)LOWORD(qxCall.lParam), (short)HIWORD(qxCall.lParam)); return TRUE; }, nullptr},

// The rectangle is in screen coordinates and is edited in place; the TRUE result tells Windows
// that the message was processed.
#define ON_WM_SIZING() \
    {WM_SIZING, 0, 0, 0, QX_THUNK { QX_SELF->OnSizing(static_cast<UINT>(qxCall.wParam), reinterpret_cast<LPRECT>(qxCall.lParam)); qxCall.result = TRUE; return TRUE; }, nullptr},

// The casts to short keep the sign of positions left of or above the origin: a low word of 0xFFF6
// arrives as -10, where it would otherwise be 65526.
#define ON_WM_MOVE() \
    {WM_MOVE, 0, 0, 0, QX_THUNK { QX_SELF->OnMove((short)LOWORD(qxCall.lParam), (short)HIWORD(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_TIMER() \
    {WM_TIMER, 0, 0, 0, QX_THUNK { QX_SELF->OnTimer(static_cast<UINT_PTR>(qxCall.wParam)); return TRUE; }, nullptr},

// One entry serves the whole WM_CTLCOLOR family. Subtracting WM_CTLCOLORMSGBOX (0x0132) gives the
// CTLCOLOR_ code, so WM_CTLCOLORSTATIC (0x0138) arrives as 6. Windows does not free the returned
// brush, so its owner must keep it alive while it is in use and delete it later.
#define ON_WM_CTLCOLOR() \
    {AFX_WM_CTLCOLOR_ANY, 0, 0, 0, QX_THUNK { qxCall.result = reinterpret_cast<LRESULT>(QX_SELF->OnCtlColor(CDC::FromHandle(reinterpret_cast<HDC>(qxCall.wParam)), CWnd::FromHandle(reinterpret_cast<HWND>(qxCall.lParam)), qxCall.message - WM_CTLCOLORMSGBOX)); return TRUE; }, nullptr},

#define ON_WM_DRAWITEM() \
    {WM_DRAWITEM, 0, 0, 0, QX_THUNK { QX_SELF->OnDrawItem(static_cast<int>(qxCall.wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(qxCall.lParam)); qxCall.result = TRUE; return TRUE; }, nullptr},

// The handler answers by writing the item's width and height into the structure.
#define ON_WM_MEASUREITEM() \
    {WM_MEASUREITEM, 0, 0, 0, QX_THUNK { QX_SELF->OnMeasureItem(static_cast<int>(qxCall.wParam), reinterpret_cast<LPMEASUREITEMSTRUCT>(qxCall.lParam)); qxCall.result = TRUE; return TRUE; }, nullptr},

// Windows can send this before WM_CREATE, so the handler must not rely on anything that OnCreate
// sets up.
#define ON_WM_GETMINMAXINFO() \
    {WM_GETMINMAXINFO, 0, 0, 0, QX_THUNK { QX_SELF->OnGetMinMaxInfo(reinterpret_cast<MINMAXINFO*>(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_INITMENU() \
    {WM_INITMENU, 0, 0, 0, QX_THUNK { QX_SELF->OnInitMenu(CMenu::FromHandle(reinterpret_cast<HMENU>(qxCall.wParam))); return TRUE; }, nullptr},

#define ON_WM_INITMENUPOPUP() \
    {WM_INITMENUPOPUP, 0, 0, 0, QX_THUNK { QX_SELF->OnInitMenuPopup(CMenu::FromHandle(reinterpret_cast<HMENU>(qxCall.wParam)), LOWORD(qxCall.lParam), HIWORD(qxCall.lParam)); return TRUE; }, nullptr},

// When the menu closes, the flags arrive as 0xFFFF with a null menu handle. HIWORD is unsigned, so
// compare with 0xFFFF and not with -1.
#define ON_WM_MENUSELECT() \
    {WM_MENUSELECT, 0, 0, 0, QX_THUNK { QX_SELF->OnMenuSelect(LOWORD(qxCall.wParam), HIWORD(qxCall.wParam), reinterpret_cast<HMENU>(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_ENTERIDLE() \
    {WM_ENTERIDLE, 0, 0, 0, QX_THUNK { QX_SELF->OnEnterIdle(static_cast<UINT>(qxCall.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(qxCall.lParam))); return TRUE; }, nullptr},

// The low four bits of wParam are used by Windows and are passed on unmasked. Apply 0xFFF0 before
// comparing with an SC_ value: 0xF012 becomes 0xF010, SC_MOVE.
#define ON_WM_SYSCOMMAND() \
    {WM_SYSCOMMAND, 0, 0, 0, QX_THUNK { QX_SELF->OnSysCommand(static_cast<UINT>(qxCall.wParam), qxCall.lParam); return TRUE; }, nullptr},

// For a menu opened from the keyboard lParam is -1 and not a mouse position, so the handler has to
// choose the place itself.
#define ON_WM_CONTEXTMENU() \
    {WM_CONTEXTMENU, 0, 0, 0, QX_THUNK { QX_SELF->OnContextMenu(CWnd::FromHandle(reinterpret_cast<HWND>(qxCall.wParam)), CPoint(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_LBUTTONDOWN() \
    {WM_LBUTTONDOWN, 0, 0, 0, QX_THUNK { QX_SELF->OnLButtonDown(static_cast<UINT>(qxCall.wParam), CPoint(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_LBUTTONUP() \
    {WM_LBUTTONUP, 0, 0, 0, QX_THUNK { QX_SELF->OnLButtonUp(static_cast<UINT>(qxCall.wParam), CPoint(qxCall.lParam)); return TRUE; }, nullptr},

// Sent only to windows whose class has CS_DBLCLKS, in place of the second button-down message.
#define ON_WM_LBUTTONDBLCLK() \
    {WM_LBUTTONDBLCLK, 0, 0, 0, QX_THUNK { QX_SELF->OnLButtonDblClk(static_cast<UINT>(qxCall.wParam), CPoint(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_RBUTTONDOWN() \
    {WM_RBUTTONDOWN, 0, 0, 0, QX_THUNK { QX_SELF->OnRButtonDown(static_cast<UINT>(qxCall.wParam), CPoint(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_RBUTTONUP() \
    {WM_RBUTTONUP, 0, 0, 0, QX_THUNK { QX_SELF->OnRButtonUp(static_cast<UINT>(qxCall.wParam), CPoint(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_RBUTTONDBLCLK() \
    {WM_RBUTTONDBLCLK, 0, 0, 0, QX_THUNK { QX_SELF->OnRButtonDblClk(static_cast<UINT>(qxCall.wParam), CPoint(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_MBUTTONDOWN() \
    {WM_MBUTTONDOWN, 0, 0, 0, QX_THUNK { QX_SELF->OnMButtonDown(static_cast<UINT>(qxCall.wParam), CPoint(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_MBUTTONUP() \
    {WM_MBUTTONUP, 0, 0, 0, QX_THUNK { QX_SELF->OnMButtonUp(static_cast<UINT>(qxCall.wParam), CPoint(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_MOUSEMOVE() \
    {WM_MOUSEMOVE, 0, 0, 0, QX_THUNK { QX_SELF->OnMouseMove(static_cast<UINT>(qxCall.wParam), CPoint(qxCall.lParam)); return TRUE; }, nullptr},

// The cast to short keeps the direction: a high word of 0xFF88 is -120, one notch back. The point
// is in screen coordinates, unlike that of the button and move messages.
#define ON_WM_MOUSEWHEEL() \
    {WM_MOUSEWHEEL, 0, 0, 0, QX_THUNK { qxCall.result = QX_SELF->OnMouseWheel(LOWORD(qxCall.wParam), (short)HIWORD(qxCall.wParam), CPoint(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_MOUSEACTIVATE() \
    {WM_MOUSEACTIVATE, 0, 0, 0, QX_THUNK { qxCall.result = QX_SELF->OnMouseActivate(CWnd::FromHandle(reinterpret_cast<HWND>(qxCall.wParam)), LOWORD(qxCall.lParam), HIWORD(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_SETCURSOR() \
    {WM_SETCURSOR, 0, 0, 0, QX_THUNK { qxCall.result = QX_SELF->OnSetCursor(CWnd::FromHandle(reinterpret_cast<HWND>(qxCall.wParam)), LOWORD(qxCall.lParam), HIWORD(qxCall.lParam)); return TRUE; }, nullptr},

// The point is in screen coordinates, and the HT code returned decides how Windows treats the
// mouse there.
#define ON_WM_NCHITTEST() \
    {WM_NCHITTEST, 0, 0, 0, QX_THUNK { qxCall.result = (LRESULT)QX_SELF->OnNcHitTest(CPoint(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_NCLBUTTONDOWN() \
    {WM_NCLBUTTONDOWN, 0, 0, 0, QX_THUNK { QX_SELF->OnNcLButtonDown(static_cast<UINT>(qxCall.wParam), CPoint(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_NCLBUTTONDBLCLK() \
    {WM_NCLBUTTONDBLCLK, 0, 0, 0, QX_THUNK { QX_SELF->OnNcLButtonDblClk(static_cast<UINT>(qxCall.wParam), CPoint(qxCall.lParam)); return TRUE; }, nullptr},

// With bCalcValidRects FALSE, lParam points to a single RECT, so only rgrc[0], which lies at the
// same address, may be touched.
#define ON_WM_NCCALCSIZE() \
    {WM_NCCALCSIZE, 0, 0, 0, QX_THUNK { QX_SELF->OnNcCalcSize(static_cast<BOOL>(qxCall.wParam), reinterpret_cast<NCCALCSIZE_PARAMS*>(qxCall.lParam)); return TRUE; }, nullptr},

// lParam 0x401E0001 gives a repeat count of 1 and flags 0x401E: scan code 0x1E, with bit 0x4000
// set because the key was already down.
#define ON_WM_KEYDOWN() \
    {WM_KEYDOWN, 0, 0, 0, QX_THUNK { QX_SELF->OnKeyDown(static_cast<UINT>(qxCall.wParam), LOWORD(qxCall.lParam), HIWORD(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_KEYUP() \
    {WM_KEYUP, 0, 0, 0, QX_THUNK { QX_SELF->OnKeyUp(static_cast<UINT>(qxCall.wParam), LOWORD(qxCall.lParam), HIWORD(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_CHAR() \
    {WM_CHAR, 0, 0, 0, QX_THUNK { QX_SELF->OnChar(static_cast<UINT>(qxCall.wParam), LOWORD(qxCall.lParam), HIWORD(qxCall.lParam)); return TRUE; }, nullptr},

// Default processing turns Alt+F4 into a close command, so a handler that does not pass the key on
// disables it.
#define ON_WM_SYSKEYDOWN() \
    {WM_SYSKEYDOWN, 0, 0, 0, QX_THUNK { QX_SELF->OnSysKeyDown(static_cast<UINT>(qxCall.wParam), LOWORD(qxCall.lParam), HIWORD(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_GETDLGCODE() \
    {WM_GETDLGCODE, 0, 0, 0, QX_THUNK { qxCall.result = (LRESULT)QX_SELF->OnGetDlgCode(); return TRUE; }, nullptr},

#define ON_WM_SETFOCUS() \
    {WM_SETFOCUS, 0, 0, 0, QX_THUNK { QX_SELF->OnSetFocus(CWnd::FromHandle(reinterpret_cast<HWND>(qxCall.wParam))); return TRUE; }, nullptr},

#define ON_WM_KILLFOCUS() \
    {WM_KILLFOCUS, 0, 0, 0, QX_THUNK { QX_SELF->OnKillFocus(CWnd::FromHandle(reinterpret_cast<HWND>(qxCall.wParam))); return TRUE; }, nullptr},

#define ON_WM_SHOWWINDOW() \
    {WM_SHOWWINDOW, 0, 0, 0, QX_THUNK { QX_SELF->OnShowWindow(static_cast<BOOL>(qxCall.wParam), static_cast<UINT>(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_ACTIVATE() \
    {WM_ACTIVATE, 0, 0, 0, QX_THUNK { QX_SELF->OnActivate(LOWORD(qxCall.wParam), CWnd::FromHandle(reinterpret_cast<HWND>(qxCall.lParam)), HIWORD(qxCall.wParam)); return TRUE; }, nullptr},

#define ON_WM_ACTIVATEAPP() \
    {WM_ACTIVATEAPP, 0, 0, 0, QX_THUNK { QX_SELF->OnActivateApp(static_cast<BOOL>(qxCall.wParam), static_cast<DWORD>(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_ENABLE() \
    {WM_ENABLE, 0, 0, 0, QX_THUNK { QX_SELF->OnEnable(static_cast<BOOL>(qxCall.wParam)); return TRUE; }, nullptr},

// The position is meaningful only for the thumb codes and has just 16 bits. lParam is null for the
// window's own scroll bar. The C-style cast also compiles where CScrollBar is only
// forward-declared.
#define ON_WM_HSCROLL() \
    {WM_HSCROLL, 0, 0, 0, QX_THUNK { QX_SELF->OnHScroll(LOWORD(qxCall.wParam), HIWORD(qxCall.wParam), (CScrollBar*)CWnd::FromHandle(reinterpret_cast<HWND>(qxCall.lParam))); return TRUE; }, nullptr},

#define ON_WM_VSCROLL() \
    {WM_VSCROLL, 0, 0, 0, QX_THUNK { QX_SELF->OnVScroll(LOWORD(qxCall.wParam), HIWORD(qxCall.wParam), (CScrollBar*)CWnd::FromHandle(reinterpret_cast<HWND>(qxCall.lParam))); return TRUE; }, nullptr},

#define ON_WM_WINDOWPOSCHANGING() \
    {WM_WINDOWPOSCHANGING, 0, 0, 0, QX_THUNK { QX_SELF->OnWindowPosChanging(reinterpret_cast<WINDOWPOS*>(qxCall.lParam)); return TRUE; }, nullptr},

// WM_SIZE and WM_MOVE are sent by the default processing of this message, so without it OnSize and
// OnMove are no longer called.
#define ON_WM_WINDOWPOSCHANGED() \
    {WM_WINDOWPOSCHANGED, 0, 0, 0, QX_THUNK { QX_SELF->OnWindowPosChanged(reinterpret_cast<WINDOWPOS*>(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_HELPINFO() \
    {WM_HELP, 0, 0, 0, QX_THUNK { qxCall.result = QX_SELF->OnHelpInfo(reinterpret_cast<HELPINFO*>(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_QUERYENDSESSION() \
    {WM_QUERYENDSESSION, 0, 0, 0, QX_THUNK { qxCall.result = QX_SELF->OnQueryEndSession(); return TRUE; }, nullptr},

// bEnding is FALSE when the session end was called off. When it is TRUE, the process may be ended
// once the handler returns, so data must be saved before that.
#define ON_WM_ENDSESSION() \
    {WM_ENDSESSION, 0, 0, 0, QX_THUNK { QX_SELF->OnEndSession(static_cast<BOOL>(qxCall.wParam)); return TRUE; }, nullptr},

// The handler receives the drop handle and must release it with DragFinish.
#define ON_WM_DROPFILES() \
    {WM_DROPFILES, 0, 0, 0, QX_THUNK { QX_SELF->OnDropFiles(reinterpret_cast<HDROP>(qxCall.wParam)); return TRUE; }, nullptr},

// The data is valid only during the call; a handler that needs it later must copy it.
#define ON_WM_COPYDATA() \
    {WM_COPYDATA, 0, 0, 0, QX_THUNK { qxCall.result = QX_SELF->OnCopyData(CWnd::FromHandle(reinterpret_cast<HWND>(qxCall.wParam)), reinterpret_cast<COPYDATASTRUCT*>(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_SYSCOLORCHANGE() \
    {WM_SYSCOLORCHANGE, 0, 0, 0, QX_THUNK { QX_SELF->OnSysColorChange(); return TRUE; }, nullptr},

#define ON_WM_SETTINGCHANGE() \
    {WM_SETTINGCHANGE, 0, 0, 0, QX_THUNK { QX_SELF->OnSettingChange(static_cast<UINT>(qxCall.wParam), reinterpret_cast<LPCSTR>(qxCall.lParam)); return TRUE; }, nullptr},

#define ON_WM_CAPTURECHANGED() \
    {WM_CAPTURECHANGED, 0, 0, 0, QX_THUNK { QX_SELF->OnCaptureChanged(CWnd::FromHandle(reinterpret_cast<HWND>(qxCall.lParam))); return TRUE; }, nullptr},

#define ON_WM_CANCELMODE() \
    {WM_CANCELMODE, 0, 0, 0, QX_THUNK { QX_SELF->OnCancelMode(); return TRUE; }, nullptr},

// The low word holds the modifiers and the high word the virtual key: Ctrl+F5 is lParam
// 0x00740002, so nKey1 is 2 and nKey2 is 0x74.
#define ON_WM_HOTKEY() \
    {WM_HOTKEY, 0, 0, 0, QX_THUNK { QX_SELF->OnHotKey(static_cast<UINT>(qxCall.wParam), LOWORD(qxCall.lParam), HIWORD(qxCall.lParam)); return TRUE; }, nullptr},
