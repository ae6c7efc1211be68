/*
 * Brings messages from Windows to CWnd objects and runs the loops that fetch them. AfxWndProc
 * finds the object, and AfxCallWndProc records the current message, calls WindowProc and stops
 * exceptions there. Default depends on that record to replay the message. Before dispatch,
 * WalkPreTranslateTree offers a queued message to the target window and its parents. RunModalLoop
 * pumps messages until EndModalLoop clears the continue flag, WM_QUIT arrives or the window is
 * gone.
 */
#include "afx_ui_app.h"
#include "ui_thread_state.h"

#include <exception>

namespace {

// The thread's current message while a window procedure runs; nested sends
// restore the outer one.
class CurrentMessageScope {
public:
    // The MSG lives in this object on the stack, so a pointer from GetCurrentMessage is good only
    // until the window procedure returns.
    CurrentMessageScope(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
        : m_state(AfxGetThreadState()), m_previous(m_state.currentMessage)
    {
        m_msg.hwnd = hWnd;
        m_msg.message = message;
        m_msg.wParam = wParam;
        m_msg.lParam = lParam;
        m_msg.time = GetMessageTime();
        m_state.currentMessage = &m_msg;
    }
    ~CurrentMessageScope() { m_state.currentMessage = m_previous; }
    CurrentMessageScope(const CurrentMessageScope&) = delete;
    CurrentMessageScope& operator=(const CurrentMessageScope&) = delete;

private:
    AfxThreadState& m_state;
    const MSG* m_previous;
    MSG m_msg{};
};

const char kUnexpectedError[] = "Une erreur inattendue s'est produite.";

void ShowErrorText(const char* text)
{
    HWND owner = GetActiveWindow();
    MessageBoxA(owner, text, AfxGetAppName(), MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

// Call this only from within a catch block: the bare throw below raises the active exception again
// to sort it by type, and without one the program would terminate.
void AfxReportCurrentException()
{
    // Telling the user must never throw again out of a Win32 frame.
    try {
        try {
            throw;
        } catch (const CException& e) {
            e.ReportError(MB_OK | MB_ICONEXCLAMATION);
        } catch (const std::exception& e) {
            // An exception with a null or empty text gets the general message, so the box is never
            // blank.
            ShowErrorText(e.what() && *e.what() ? e.what() : kUnexpectedError);
        } catch (...) {
            ShowErrorText(kUnexpectedError);
        }
    } catch (...) {
    }
}

LRESULT AfxCallWndProc(CWnd* pWnd, HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Declared outside the try block, so the failed message is still the current one while the
    // error is reported.
    CurrentMessageScope scope(hWnd, message, wParam, lParam);
    try {
        return pWnd->WindowProc(message, wParam, lParam);
    } catch (...) {
        AfxReportCurrentException();
    }
    // What the failed message answers so that Windows goes on sensibly.
    switch (message) {
    // -1 makes Windows destroy the window and the creation call return null; FALSE for WM_NCCREATE
    // likewise stops the creation.
    case WM_CREATE:
        return -1;
    case WM_NCCREATE:
        return FALSE;
    // An area left invalid would bring WM_PAINT again at once, and the same error with it, without
    // end.
    case WM_PAINT:
        ::ValidateRect(hWnd, nullptr);
        return 0;
    default:
        return 0;
    }
}

LRESULT CALLBACK AfxWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    // Covers windows whose object has been detached while AfxWndProc is still installed.
    if (!wnd)
        return ::DefWindowProcA(hWnd, message, wParam, lParam);
    return AfxCallWndProc(wnd, hWnd, message, wParam, lParam);
}

const MSG* CWnd::GetCurrentMessage()
{
    return AfxGetThreadState().currentMessage;
}

LRESULT CWnd::Default()
{
    const MSG* msg = GetCurrentMessage();
    // Outside a window procedure there is no message to replay.
    if (!msg)
        return 0;
    return DefWindowProc(msg->message, msg->wParam, msg->lParam);
}

BOOL CWnd::WalkPreTranslateTree(HWND hWndStop, MSG* pMsg)
{
    // hWndStop itself is still asked before the walk ends; with a null stop the walk runs to the
    // top. For a popup ::GetParent gives the owner, so the walk goes on there.
    for (HWND hWnd = pMsg->hwnd; hWnd; hWnd = ::GetParent(hWnd)) {
        CWnd* wnd = FromHandlePermanent(hWnd);
        if (wnd && wnd->PreTranslateMessage(pMsg))
            return TRUE;
        if (hWnd == hWndStop)
            break;
    }
    return FALSE;
}

BOOL AfxPreTranslateMessage(MSG* pMsg)
{
    if (CWinThread* thread = AfxGetThread())
        return thread->PreTranslateMessage(pMsg);
    return CWnd::WalkPreTranslateTree(nullptr, pMsg);
}

BOOL AfxPumpMessage()
{
    if (CWinThread* thread = AfxGetThread())
        return thread->PumpMessage();
    MSG msg;
    if (GetMessageA(&msg, nullptr, 0, 0) <= 0) {
        // GetMessageA has taken WM_QUIT from the queue. It is posted again with its exit code so
        // that each enclosing loop ends as well.
        PostQuitMessage(static_cast<int>(msg.wParam));
        return FALSE;
    }
    if (!AfxPreTranslateMessage(&msg)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return TRUE;
}

BOOL AfxIsIdleMessage(const MSG* pMsg)
{
    // Timers of the system and repaints do not start a new idle phase, or
    // the idle work would run without end.
    return pMsg->message != WM_PAINT && pMsg->message != 0x0118 /* WM_SYSTIMER */;
}

int CWnd::RunModalLoop(DWORD dwFlags)
{
    m_nFlags |= WF_MODALLOOP | WF_CONTINUEMODAL;
    HWND self = m_hWnd;
    HWND parent = ::GetParent(self);
    // A window that is still hidden is shown once the queue runs empty, so that it appears after
    // its pending setup messages.
    BOOL showOnIdle = (dwFlags & MLF_SHOWONIDLE) && !(GetStyle() & WS_VISIBLE);
    BOOL idle = TRUE;
    LONG idleCount = 0;
    MSG msg;
    for (;;) {
        // Peeks without removing: idle work goes on only as long as nothing waits, and
        // AfxPumpMessage fetches the message itself.
        while (idle && !PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
            if (showOnIdle) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                showOnIdle = FALSE;
            }
            if (idleCount == 0)
                AfxCallIdleHandlers();
            if (!(dwFlags & MLF_NOIDLEMSG) && parent && idleCount == 0)
                ::SendMessageA(parent, WM_ENTERIDLE, MSGF_DIALOGBOX, reinterpret_cast<LPARAM>(self));
            // The window answers nonzero to ask for more idle work, and gets a higher count each
            // time: 0, 1, 2. An answer of 0 ends the phase; the idle handlers and WM_ENTERIDLE
            // belong to count 0 alone.
            if ((dwFlags & MLF_NOKICKIDLE) || !::SendMessageA(self, WM_KICKIDLE, MSGF_DIALOGBOX, idleCount++))
                idle = FALSE;
        }
        do {
            if (!AfxPumpMessage()) {
                // WM_QUIT was posted again for the outer loop.
                m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
                return -1;
            }
            // A window destroyed meanwhile may have taken its object along.
            if (!::IsWindow(self))
                return -1;
            if (showOnIdle && (msg.message == WM_KEYDOWN || msg.message == WM_SYSKEYDOWN)) {
                ShowWindow(SW_SHOWNORMAL);
                UpdateWindow();
                showOnIdle = FALSE;
            }
            if (!ContinueModal()) {
                m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
                return m_nModalResult;
            }
            if (AfxIsIdleMessage(&msg)) {
                idle = TRUE;
                idleCount = 0;
            }
        } while (PeekMessageA(&msg, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWnd::ContinueModal()
{
    return (m_nFlags & WF_CONTINUEMODAL) != 0;
}

void CWnd::EndModalLoop(int nResult)
{
    // The result is stored before the flag is cleared, because RunModalLoop returns it as soon as
    // it sees the flag gone. This method does not hide or destroy the window.
    m_nModalResult = nResult;
    if (m_nFlags & WF_CONTINUEMODAL) {
        m_nFlags &= ~WF_CONTINUEMODAL;
        // Wakes the loop up if it waits for a message.
        ::PostMessageA(m_hWnd, WM_NULL, 0, 0);
    }
}
