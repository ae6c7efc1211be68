/*
 * Ties HWNDs to CWnd objects, through one map for the process and a creation record per thread.
 * Attach and Detach keep the permanent entries, one object to a window, while FromHandle can also
 * make a temporary wrapper. SubclassWindow attaches an existing window and puts AfxWndProc in
 * front of its procedure; the CBT hook does the same for a window being created.
 * AfxHookWindowCreate and AfxUnhookWindowCreate must be called in pairs on the same thread, around
 * the creation.
 */
#include "afx_ui_wnd.h"
#include "afx_util_handlemap.h"
#include "ui_thread_state.h"

#include <atomic>

// The window map of the process. It lives in afx.dll, so a window created
// by a module library is found by the program and the other way round.
class CWndHandleMap {
public:
    static CHandleMap& Map()
    {
        static CHandleMap map(&MakeTemporary, &Release);
        return map;
    }

private:
    // Sets the handle directly and not through Attach, so the wrapper never becomes the window's
    // permanent object and its destructor leaves the window alone.
    static CObject* MakeTemporary(void* handle)
    {
        auto* wnd = new CWnd;
        wnd->m_hWnd = static_cast<HWND>(handle);
        return wnd;
    }
    static void Release(CObject* wrapper) { static_cast<CWnd*>(wrapper)->m_hWnd = nullptr; }
};

namespace {

// Atomic because windows of several threads are counted together. Only Attach and Detach change
// it.
std::atomic<int> g_permanentCount{0};

} // namespace

int AfxGetWindowMapCount()
{
    return g_permanentCount.load();
}

AfxThreadState& AfxGetThreadState()
{
    // One state per thread: window procedures and the creation hook run on the thread that owns
    // the window, so no lock is needed.
    static thread_local AfxThreadState state;
    return state;
}

CWnd* CWnd::FromHandle(HWND hWnd)
{
    return static_cast<CWnd*>(CWndHandleMap::Map().FromHandle(hWnd));
}

// Never creates a wrapper. Null means that no object is attached to the window, which is how
// callers tell their own windows from foreign ones.
CWnd* CWnd::FromHandlePermanent(HWND hWnd)
{
    if (!hWnd)
        return nullptr;
    return static_cast<CWnd*>(CWndHandleMap::Map().LookupPermanent(hWnd));
}

void CWnd::DeleteTempMap()
{
    CWndHandleMap::Map().DeleteTemp();
}

BOOL CWnd::Attach(HWND hWnd)
{
    // One object per window: a window that has one cannot be adopted again.
    if (!hWnd || m_hWnd || CWndHandleMap::Map().LookupPermanent(hWnd))
        return FALSE;
    m_hWnd = hWnd;
    CWndHandleMap::Map().SetPermanent(hWnd, this);
    ++g_permanentCount;
    return TRUE;
}

HWND CWnd::Detach()
{
    HWND hWnd = m_hWnd;
    // A temporary wrapper may hold the handle of a window that another object owns. The comparison
    // keeps it from removing the owner's entry or lowering the count.
    if (hWnd && CWndHandleMap::Map().LookupPermanent(hWnd) == this) {
        CWndHandleMap::Map().RemovePermanent(hWnd, this);
        --g_permanentCount;
    }
    m_hWnd = nullptr;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd)
{
    if (!Attach(hWnd))
        return FALSE;
    PreSubclassWindow();
    auto previous = reinterpret_cast<WNDPROC>(
        SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
    // The attachment is undone, so a failed call leaves the object free for another window.
    if (!previous) {
        Detach();
        return FALSE;
    }
    // When AfxWndProc was installed already, storing it as the former procedure would make
    // DefWindowProc call back into AfxWndProc without end.
    if (previous != &AfxWndProc)
        m_pfnSuper = previous;
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT nID, CWnd* pParent)
{
    if (!pParent || !pParent->m_hWnd)
        return FALSE;
    HWND control = ::GetDlgItem(pParent->m_hWnd, static_cast<int>(nID));
    return control ? SubclassWindow(control) : FALSE;
}

HWND CWnd::UnsubclassWindow()
{
    if (!m_hWnd)
        return nullptr;
    // The procedure is restored before Detach, which clears the handle needed here.
    if (m_pfnSuper)
        SetWindowLongPtrA(m_hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_pfnSuper));
    m_pfnSuper = nullptr;
    return Detach();
}

// Creation hook ---------------------------------------------------------------

namespace {

LRESULT CALLBACK CreationHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    AfxThreadState& state = AfxGetThreadState();
    if (code == HCBT_CREATEWND && state.creationDepth > 0 && state.creationDepth <= AfxThreadState::kMaxCreations) {
        AfxThreadState::Creation& top = state.creations[state.creationDepth - 1];
        // Only the first window created after the hook call belongs to the object. Windows made
        // directly through Win32 while it handles WM_CREATE find the record marked as attached and
        // are left alone.
        if (top.wnd && !top.attached) {
            CWnd* wnd = top.wnd;
            top.attached = TRUE;
            HWND hWnd = reinterpret_cast<HWND>(wParam);
            if (wnd->Attach(hWnd)) {
                wnd->PreSubclassWindow();
                auto previous = reinterpret_cast<WNDPROC>(
                    SetWindowLongPtrA(hWnd, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AfxWndProc)));
                if (previous != &AfxWndProc)
                    wnd->m_pfnSuper = previous;
            }
        }
    }
    // The hook only observes. The next hook's answer is returned, since a nonzero value of its own
    // would forbid the creation.
    return CallNextHookEx(state.creationHook, code, wParam, lParam);
}

} // namespace

void AfxHookWindowCreate(CWnd* pWnd)
{
    // The records form a stack because a WM_CREATE handler often creates child windows. One hook
    // serves all levels and is installed for this thread only.
    AfxThreadState& state = AfxGetThreadState();
    if (!state.creationHook)
        state.creationHook = SetWindowsHookExA(WH_CBT, &CreationHookProc, nullptr, GetCurrentThreadId());
    if (state.creationDepth < AfxThreadState::kMaxCreations)
        state.creations[state.creationDepth] = {pWnd, FALSE};
    ++state.creationDepth;
}

BOOL AfxUnhookWindowCreate()
{
    AfxThreadState& state = AfxGetThreadState();
    if (state.creationDepth <= 0)
        return FALSE;
    // Pops the innermost record. The result tells whether the hook saw a window for it, which
    // CreateEx uses to decide who calls PostNcDestroy.
    --state.creationDepth;
    BOOL attached = FALSE;
    if (state.creationDepth < AfxThreadState::kMaxCreations) {
        attached = state.creations[state.creationDepth].attached;
        state.creations[state.creationDepth] = {nullptr, FALSE};
    }
    // The hook goes with the outermost creation, so windows created at other times do not pay for
    // it.
    if (state.creationDepth == 0 && state.creationHook) {
        UnhookWindowsHookEx(state.creationHook);
        state.creationHook = nullptr;
    }
    return attached;
}
