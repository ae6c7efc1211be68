/*
 * Gives a C++ object the life and messages of a Win32 window. CreateEx arms a thread hook, so the
 * new window is attached to its object and routed to AfxWndProc before its first message. From
 * then on WindowProc offers each message to OnWndMsg, which tries command routing, notifications,
 * the message map and the child control in turn, and passes what remains to DefWindowProc. Derived
 * handlers fall back on the On... methods here, which replay the current message through Default.
 * WM_NCDESTROY ends the tie: OnNcDestroy detaches the handle and calls PostNcDestroy last, where
 * an object may delete itself.
 */
#include "afx_ui_app.h"
#include "afx_ui_wndmsg.h"
#include "afx_util_gdi.h"

// The map that follows lists WM_NCDESTROY alone. Handlers such as OnPaint or OnSize run only when
// the map of a derived class names them; otherwise the message goes on to reflection and then to
// DefWindowProc.
IMPLEMENT_DYNCREATE(CWnd, CCmdTarget)

BEGIN_MESSAGE_MAP(CWnd, CCmdTarget)
    ON_WM_NCDESTROY()
END_MESSAGE_MAP()

const CWnd CWnd::wndTop(HWND_TOP);
// Like wndTop, these are built from the special values that ::SetWindowPos takes as a place in the
// z-order. They name a position, not a window, and are meant for the pWndInsertAfter argument of
// SetWindowPos.
const CWnd CWnd::wndBottom(HWND_BOTTOM);
const CWnd CWnd::wndTopMost(HWND_TOPMOST);
const CWnd CWnd::wndNoTopMost(HWND_NOTOPMOST);

CWnd::~CWnd()
{
    // A marker owns no window, so there is nothing to destroy or detach.
    if (m_nFlags & WF_MARKER)
        return;
    // A window must not outlive its object: its messages would reach freed
    // memory. The base version of PostNcDestroy runs from here.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
        ::DestroyWindow(m_hWnd);
    // The handle is still set here for a temporary wrapper, or when ::DestroyWindow failed, as it
    // does when called from a thread other than the window's. After a successful destruction
    // OnNcDestroy has cleared it already.
    if (m_hWnd)
        Detach();
}

HWND CWnd::GetSafeHwnd() const
{
    // Called through null pointers on purpose (an optional parent): keep the
    // compiler from assuming that this is never null.
    const CWnd* self = this;
    asm volatile("" : "+r"(self));
    return self ? self->m_hWnd : nullptr;
}

// Creation --------------------------------------------------------------------

BOOL CWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // A caller that names no class gets the library's default one. COLOR_WINDOW + 1 is the Win32
    // form for a system colour used as a class brush; the added 1 keeps colour 0 apart from a null
    // brush.
    if (!cs.lpszClass)
        cs.lpszClass = AfxRegisterWndClass(CS_DBLCLKS, ::LoadCursor(nullptr, IDC_ARROW),
                                           reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
    // An override may change each field of cs before the window is made. Returning FALSE cancels
    // the creation, and CreateEx then calls PostNcDestroy.
    return TRUE;
}

// Called with m_hWnd attached but before AfxWndProc is installed, both by the creation hook and by
// SubclassWindow. An override can query the window here, but does not receive its messages yet.
void CWnd::PreSubclassWindow() {}

// The last call an object gets for its window, and the place where a heap object may delete
// itself. CreateEx also calls it when no window was ever attached, so such an object needs a
// single cleanup path.
void CWnd::PostNcDestroy() {}

BOOL CWnd::Create(LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd,
                  UINT nID, CCreateContext* pContext)
{
    // WS_CHILD is added whatever style the caller gives, so this overload is for child windows;
    // use CreateEx for popups. The context travels as lpParam and turns up in lpCreateParams of
    // the CREATESTRUCT.
    return CreateEx(0, lpszClassName, lpszWindowName, dwStyle | WS_CHILD, rect, pParentWnd, nID, pContext);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, const RECT& rect,
                    CWnd* pParentWnd, UINT nID, LPVOID lpParam)
{
    // The rectangle holds edges while Win32 wants a size: (10, 20, 110, 70) becomes position 10,
    // 20 and size 100 x 50. For a child window the menu argument carries the control ID, hence the
    // cast of nID.
    return CreateEx(dwExStyle, lpszClassName, lpszWindowName, dwStyle, rect.left, rect.top, rect.right - rect.left,
                    rect.bottom - rect.top, GetSafeHwnd(pParentWnd), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(nID)),
                    lpParam);
}

BOOL CWnd::CreateEx(DWORD dwExStyle, LPCSTR lpszClassName, LPCSTR lpszWindowName, DWORD dwStyle, int x, int y,
                    int nWidth, int nHeight, HWND hWndParent, HMENU nIDorHMenu, LPVOID lpParam)
{
    // An object holds one window at a time. The refusal leaves the present window alone and does
    // not call PostNcDestroy, so the object stays usable.
    if (m_hWnd)
        return FALSE;
    // The arguments are gathered in a structure first so that PreCreateWindow can alter them; the
    // call below reads them from there only.
    CREATESTRUCT cs{};
    cs.dwExStyle = dwExStyle;
    cs.lpszClass = lpszClassName;
    cs.lpszName = lpszWindowName;
    cs.style = dwStyle;
    cs.x = x;
    cs.y = y;
    cs.cx = nWidth;
    cs.cy = nHeight;
    cs.hwndParent = hWndParent;
    cs.hMenu = nIDorHMenu;
    cs.hInstance = AfxGetInstanceHandle();
    cs.lpCreateParams = lpParam;
    if (!PreCreateWindow(cs)) {
        // No window exists, so no WM_NCDESTROY will come to trigger this. The object may delete
        // itself in the call, so no member is touched afterwards.
        PostNcDestroy();
        return FALSE;
    }
    // Must directly precede the creation: WM_NCCREATE and WM_CREATE arrive while CreateWindowExA
    // is still running, and the object has to be attached by then to see them.
    AfxHookWindowCreate(this);
    HWND hWnd = ::CreateWindowExA(cs.dwExStyle, cs.lpszClass, cs.lpszName, cs.style, cs.x, cs.y, cs.cx, cs.cy,
                                  cs.hwndParent, cs.hMenu, cs.hInstance, cs.lpCreateParams);
    // When the window was attached, a failed creation went through
    // WM_NCDESTROY and PostNcDestroy already; `this` may be gone.
    if (!AfxUnhookWindowCreate())
        PostNcDestroy();
    // Tests the local handle, not m_hWnd, because the object may have been deleted by now.
    return hWnd != nullptr;
}

BOOL CWnd::DestroyWindow()
{
    HWND hWnd = m_hWnd;
    if (!hWnd)
        return FALSE;
    // Decided before the call, since WM_NCDESTROY runs inside it. Afterwards the map entry is gone
    // and so, perhaps, is this object.
    const bool permanent = FromHandlePermanent(hWnd) == this;
    BOOL done = ::DestroyWindow(hWnd);
    // A permanent object was detached by WM_NCDESTROY (and may be deleted);
    // a temporary wrapper just forgets the handle.
    if (!permanent)
        m_hWnd = nullptr;
    return done;
}

// Message handling ------------------------------------------------------------

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // The result counts only when OnWndMsg returns TRUE; otherwise the default procedure supplies
    // it.
    LRESULT result = 0;
    if (!OnWndMsg(message, wParam, lParam, &result))
        result = DefWindowProc(message, wParam, lParam);
    return result;
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    // A window taken over from another procedure must still reach that one, or a standard control
    // would lose its built-in behaviour. CallWindowProcA is required because the stored value may
    // be a special handle and not a callable address.
    if (m_pfnSuper)
        return ::CallWindowProcA(m_pfnSuper, m_hWnd, message, wParam, lParam);
    return ::DefWindowProcA(m_hWnd, message, wParam, lParam);
}

namespace {

// The control a parent's message is about, for messages a control may
// answer itself (owner drawing, colours, scrolling).
HWND ControlOfMessage(HWND parent, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Each message names its control in a different place. A null result means that no control is
    // concerned and nothing is reflected.
    switch (message) {
    case WM_CTLCOLORMSGBOX:
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORDLG:
    case WM_CTLCOLORSCROLLBAR:
    case WM_CTLCOLORSTATIC:
    case WM_HSCROLL:
    case WM_VSCROLL:
        // For a window's own scroll bars lParam is null, so WM_HSCROLL and WM_VSCROLL are
        // reflected only when they come from a scroll bar control.
        return reinterpret_cast<HWND>(lParam);
    case WM_DRAWITEM: {
        auto* item = reinterpret_cast<DRAWITEMSTRUCT*>(lParam);
        // For an owner-drawn menu hwndItem is a menu handle, which must not be looked up as a
        // window.
        return item && item->CtlType != ODT_MENU ? item->hwndItem : nullptr;
    }
    case WM_MEASUREITEM: {
        auto* item = reinterpret_cast<MEASUREITEMSTRUCT*>(lParam);
        // MEASUREITEMSTRUCT has no window handle, only the control ID, so the child is looked up
        // in the parent.
        return item && item->CtlType != ODT_MENU ? ::GetDlgItem(parent, static_cast<int>(item->CtlID)) : nullptr;
    }
    case WM_DELETEITEM: {
        auto* item = reinterpret_cast<DELETEITEMSTRUCT*>(lParam);
        return item ? item->hwndItem : nullptr;
    }
    case WM_COMPAREITEM: {
        auto* item = reinterpret_cast<COMPAREITEMSTRUCT*>(lParam);
        return item ? item->hwndItem : nullptr;
    }
    default:
        (void)wParam;
        return nullptr;
    }
}

BOOL ReflectToControl(CWnd* parent, UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    HWND control = ControlOfMessage(parent->m_hWnd, message, wParam, lParam);
    // WM_CTLCOLORDLG names the dialog itself. Without the second test a window would be asked to
    // answer as its own child.
    if (!control || control == parent->m_hWnd)
        return FALSE;
    // Only a permanent object can have an overridden OnChildNotify; a temporary wrapper is a plain
    // CWnd, whose version declines. TRUE means that the control answered and filled *pResult.
    CWnd* wnd = CWnd::FromHandlePermanent(control);
    return wnd && wnd->OnChildNotify(message, wParam, lParam, pResult);
}

// A disabled command is not run, even from an accelerator.
class CTestCmdUI : public CCmdUI {
public:
    // Starts as TRUE so that a command whose update handler never calls Enable, or that has none,
    // still runs.
    BOOL m_bEnabled = TRUE;
    void Enable(BOOL bOn) override
    {
        m_bEnabled = bOn;
        m_bEnableChanged = TRUE;
    }
    // No menu item or button stands behind this object. Update handlers may set a check or a text
    // as usual, and the calls go nowhere.
    void SetCheck(int) override {}
    void SetRadio(BOOL) override {}
    void SetText(LPCSTR) override {}
};

} // namespace

// TRUE means handled, with the answer in *pResult; FALSE sends the message to DefWindowProc.
// *pResult is left untouched on FALSE.
BOOL CWnd::OnWndMsg(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    LRESULT result = 0;
    if (message == WM_COMMAND) {
        if (!OnCommand(wParam, lParam))
            return FALSE;
        *pResult = 1;
        return TRUE;
    }
    if (message == WM_NOTIFY) {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        // OnNotify reads the header without a test of its own, so the null check has to stay here.
        if (!header || !OnNotify(wParam, lParam, &result))
            return FALSE;
        *pResult = result;
        return TRUE;
    }
    // The window's own map comes before reflection: a parent that handles WM_CTLCOLOREDIT decides
    // for its controls, unless its handler calls the base OnCtlColor, which then asks the control.
    if (DispatchMapMessage(message, wParam, lParam, &result)) {
        *pResult = result;
        return TRUE;
    }
    if (ReflectToControl(this, message, wParam, lParam, &result)) {
        *pResult = result;
        return TRUE;
    }
    return FALSE;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word is the ID and the high word the notification code: wParam 0x03000064 gives ID
    // 100 and code 0x300. lParam holds the control, or null for a menu or an accelerator.
    UINT nID = LOWORD(wParam);
    HWND control = reinterpret_cast<HWND>(lParam);
    int nCode = HIWORD(wParam);
    // An accelerator arrives with 1 in the high word and a menu with 0. Setting the code to
    // CN_COMMAND makes both reach the same handler.
    if (!control) {
        // Menus and accelerators.
        nCode = CN_COMMAND;
        CTestCmdUI state;
        state.m_nID = nID;
        // Asks the update handlers along the command route first. If one of them disabled the
        // command, it counts as handled and is dropped. Without such a call the command runs.
        OnCmdMsg(nID, CN_UPDATE_COMMAND_UI, &state, nullptr);
        if (state.m_bEnableChanged && !state.m_bEnabled)
            return TRUE;
    } else if (control != m_hWnd) {
        // The control gets the first chance to handle its own notification. Returning TRUE here
        // keeps it from the parent's handlers. The test against m_hWnd keeps a window from
        // reflecting to itself.
        CWnd* wnd = FromHandlePermanent(control);
        LRESULT result = 0;
        if (wnd && wnd->OnChildNotify(WM_COMMAND, wParam, lParam, &result))
            return TRUE;
    }
    return OnCmdMsg(nID, nCode, nullptr, nullptr);
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // lParam must not be null; OnWndMsg makes sure of that before it calls.
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    HWND control = header->hwndFrom;
    if (control && control != m_hWnd) {
        CWnd* wnd = FromHandlePermanent(control);
        if (wnd && wnd->OnChildNotify(WM_NOTIFY, wParam, lParam, pResult))
            return TRUE;
    }
    // Command routing has no room for an LRESULT, so the result pointer travels with the header.
    // The code passed below is just CN_NOTIFY; the control's actual notification code stays in the
    // header.
    AFX_NOTIFY notify{pResult, header};
    return OnCmdMsg(static_cast<UINT>(header->idFrom), CN_NOTIFY, &notify, nullptr);
}

// Overridden by controls that answer messages sent to their parent. FALSE lets the parent go on
// handling the message.
BOOL CWnd::OnChildNotify(UINT, WPARAM, LPARAM, LRESULT*)
{
    return FALSE;
}

// Returning TRUE means the message is used up: WalkPreTranslateTree stops and AfxPumpMessage
// neither translates nor dispatches it.
BOOL CWnd::PreTranslateMessage(MSG*)
{
    return FALSE;
}

// Grows a client rectangle in place to the window rectangle that would enclose it, using the
// styles of the existing window. The FALSE argument means that no room is added for a menu bar.
void CWnd::CalcWindowRect(LPRECT lpClientRect, UINT)
{
    ::AdjustWindowRectEx(lpClientRect, GetStyle(), FALSE, GetExStyle());
}

void CWnd::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    // Without an application object or a help file path the same message is shown as when WinHelpA
    // fails. The top-level window is used as owner, so that help belongs to the whole window and
    // not to one child.
    CWinApp* app = AfxGetApp();
    LPCSTR file = app ? app->m_pszHelpFilePath : nullptr;
    CWnd* top = GetTopLevelParent();
    HWND owner = top ? top->m_hWnd : m_hWnd;
    if (!file || !::WinHelpA(owner, file, nCmd, dwData))
        AfxMessageBox("Impossible d'ouvrir l'aide.", MB_OK | MB_ICONEXCLAMATION);
}

void CWnd::DoDataExchange(CDataExchange*) {}

// WM_NCDESTROY is the last message a window receives, and the steps here depend on their order:
// default processing needs m_hWnd and m_pfnSuper, so both are cleared only after it, and
// PostNcDestroy comes last because it may delete the object.
void CWnd::OnNcDestroy()
{
    // The main window going ends the message loop.
    CWinThread* thread = AfxGetThread();
    if (thread && thread->m_pMainWnd == this) {
        thread->m_pMainWnd = nullptr;
        ::PostQuitMessage(0);
    }
    Default();
    // The former procedure is put back only while AfxWndProc is still the installed one. If other
    // code has subclassed the window since, writing here would cut that code out of the chain.
    if (m_pfnSuper && reinterpret_cast<WNDPROC>(GetWindowLongPtrA(m_hWnd, GWLP_WNDPROC)) == &AfxWndProc)
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    Detach();
    PostNcDestroy();
}

// Default handlers --------------------------------------------------------------

int CWnd::OnCreate(LPCREATESTRUCT) { return static_cast<int>(Default()); }
// These handlers call Default, which replays the message with its wParam and lParam as received. A
// derived class that passes different values to the base version changes nothing, while a change
// made through a pointer, such as the WINDOWPOS of OnWindowPosChanging, is seen.
void CWnd::OnDestroy() { Default(); }
void CWnd::OnClose() { Default(); }
void CWnd::OnPaint() { Default(); }
void CWnd::OnNcPaint() { Default(); }
BOOL CWnd::OnEraseBkgnd(CDC*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSize(UINT, int, int) { Default(); }
void CWnd::OnSizing(UINT, LPRECT) { Default(); }
void CWnd::OnMove(int, int) { Default(); }
void CWnd::OnTimer(UINT_PTR) { Default(); }

// Reached when a derived class maps the message and calls the base version. Because the map is
// tried before reflection, the control is given its chance here; if it declines, the default brush
// is used.
HBRUSH CWnd::OnCtlColor(CDC*, CWnd*, UINT)
{
    const MSG* msg = GetCurrentMessage();
    LRESULT result = 0;
    if (msg && ReflectToControl(this, msg->message, msg->wParam, msg->lParam, &result))
        return reinterpret_cast<HBRUSH>(result);
    return reinterpret_cast<HBRUSH>(Default());
}

// As in OnCtlColor, the control may draw its own item. The message is taken from the thread's
// current one, since the arguments no longer hold wParam and lParam in raw form.
void CWnd::OnDrawItem(int, LPDRAWITEMSTRUCT)
{
    const MSG* msg = GetCurrentMessage();
    LRESULT result = 0;
    if (msg && ReflectToControl(this, msg->message, msg->wParam, msg->lParam, &result))
        return;
    Default();
}

void CWnd::OnMeasureItem(int, LPMEASUREITEMSTRUCT)
{
    const MSG* msg = GetCurrentMessage();
    LRESULT result = 0;
    if (msg && ReflectToControl(this, msg->message, msg->wParam, msg->lParam, &result))
        return;
    Default();
}

void CWnd::OnGetMinMaxInfo(MINMAXINFO*) { Default(); }
void CWnd::OnInitMenu(CMenu*) { Default(); }
void CWnd::OnInitMenuPopup(CMenu*, UINT, BOOL) { Default(); }
void CWnd::OnMenuSelect(UINT, UINT, HMENU) { Default(); }
void CWnd::OnEnterIdle(UINT, CWnd*) { Default(); }
void CWnd::OnSysCommand(UINT, LPARAM) { Default(); }
void CWnd::OnContextMenu(CWnd*, CPoint) { Default(); }
void CWnd::OnLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnLButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnRButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnRButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnMButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnMButtonUp(UINT, CPoint) { Default(); }
void CWnd::OnMouseMove(UINT, CPoint) { Default(); }
BOOL CWnd::OnMouseWheel(UINT, short, CPoint) { return static_cast<BOOL>(Default()); }
int CWnd::OnMouseActivate(CWnd*, UINT, UINT) { return static_cast<int>(Default()); }
BOOL CWnd::OnSetCursor(CWnd*, UINT, UINT) { return static_cast<BOOL>(Default()); }
LRESULT CWnd::OnNcHitTest(CPoint) { return Default(); }
void CWnd::OnNcLButtonDown(UINT, CPoint) { Default(); }
void CWnd::OnNcLButtonDblClk(UINT, CPoint) { Default(); }
void CWnd::OnNcCalcSize(BOOL, NCCALCSIZE_PARAMS*) { Default(); }
void CWnd::OnKeyDown(UINT, UINT, UINT) { Default(); }
void CWnd::OnKeyUp(UINT, UINT, UINT) { Default(); }
void CWnd::OnChar(UINT, UINT, UINT) { Default(); }
void CWnd::OnSysKeyDown(UINT, UINT, UINT) { Default(); }
UINT CWnd::OnGetDlgCode() { return static_cast<UINT>(Default()); }
void CWnd::OnSetFocus(CWnd*) { Default(); }
void CWnd::OnKillFocus(CWnd*) { Default(); }
void CWnd::OnShowWindow(BOOL, UINT) { Default(); }
void CWnd::OnActivate(UINT, CWnd*, BOOL) { Default(); }
void CWnd::OnActivateApp(BOOL, DWORD) { Default(); }
void CWnd::OnEnable(BOOL) { Default(); }
// A scroll bar control may handle its own scrolling first. For the window's own bar nothing is
// reflected and Default runs at once.
void CWnd::OnHScroll(UINT, UINT, CScrollBar*)
{
    const MSG* msg = GetCurrentMessage();
    LRESULT result = 0;
    if (msg && ReflectToControl(this, msg->message, msg->wParam, msg->lParam, &result))
        return;
    Default();
}
void CWnd::OnVScroll(UINT, UINT, CScrollBar*)
{
    const MSG* msg = GetCurrentMessage();
    LRESULT result = 0;
    if (msg && ReflectToControl(this, msg->message, msg->wParam, msg->lParam, &result))
        return;
    Default();
}
void CWnd::OnWindowPosChanging(WINDOWPOS*) { Default(); }
void CWnd::OnWindowPosChanged(WINDOWPOS*) { Default(); }
BOOL CWnd::OnHelpInfo(HELPINFO*) { return static_cast<BOOL>(Default()); }
BOOL CWnd::OnQueryEndSession() { return static_cast<BOOL>(Default()); }
void CWnd::OnEndSession(BOOL) { Default(); }
void CWnd::OnDropFiles(HDROP) { Default(); }
BOOL CWnd::OnCopyData(CWnd*, COPYDATASTRUCT*) { return static_cast<BOOL>(Default()); }
void CWnd::OnSysColorChange() { Default(); }
void CWnd::OnSettingChange(UINT, LPCSTR) { Default(); }
void CWnd::OnCaptureChanged(CWnd*) { Default(); }
void CWnd::OnCancelMode() { Default(); }
void CWnd::OnHotKey(UINT, UINT, UINT) { Default(); }
