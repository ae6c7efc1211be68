/*
 * Runs the message loop of a windowed program and holds the application object that the global
 * functions hand out. Run alternates between idle work, done while the queue is empty, and
 * messages, which pass through PreTranslateMessage before they are translated and dispatched.
 * CWinApp adds document templates, help commands and the shut-down to CWinThread. Its constructor
 * registers the object in g_app, so one must exist before AfxGetApp, AfxGetThread or AfxGetMainWnd
 * can return anything but null. Idle handlers are kept apart from the application object.
 */
#include "afx_ui_app.h"
#include "afx_ui_docview.h"
#include "afx_ui_ids.h"
#include "afx_util_handlemap.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace {

// The first CWinApp constructed takes this slot and keeps it until its destructor; one constructed
// meanwhile finds it occupied and is not registered.
std::atomic<CWinApp*> g_app{nullptr};

std::mutex& IdleHandlersLock()
{
    static std::mutex lock;
    return lock;
}

// A static inside a function is built at the first call, so a handler can be added from another
// file's static initialiser, whatever the order of initialisation.
std::vector<AFX_IDLE_HANDLER>& IdleHandlers()
{
    static std::vector<AFX_IDLE_HANDLER> handlers;
    return handlers;
}

CString& CurrentAppName()
{
    static CString name;
    return name;
}

// For the dialog keys: the outermost dialog of the chain of dialogs that
// holds the window.
bool IsDialogWindow(HWND hWnd)
{
    char name[16] = "";
    ::GetClassNameA(hWnd, name, sizeof name);
    return lstrcmpA(name, "#32770") == 0;
}

HWND OutermostChildDialog(HWND hWnd)
{
    HWND found = nullptr;
    // Plain windows are passed until a dialog is met, then the walk climbs only while the parents
    // are dialogs too. For an edit in dialog A, inside dialog B, inside a frame, found becomes A,
    // then B, and the frame ends the walk with B.
    for (HWND w = hWnd; w; w = ::GetParent(w)) {
        if (IsDialogWindow(w))
            found = w;
        else if (found)
            break;
        // Tested after the class, so a top-level dialog still counts. For a popup GetParent would
        // give the owner, which does not contain the window.
        if (!(::GetWindowLongA(w, GWL_STYLE) & WS_CHILD))
            break;
    }
    return found;
}

} // namespace

void AfxAddIdleHandler(AFX_IDLE_HANDLER pfnHandler)
{
    if (!pfnHandler)
        return;
    std::lock_guard<std::mutex> guard(IdleHandlersLock());
    std::vector<AFX_IDLE_HANDLER>& handlers = IdleHandlers();
    // A handler added twice still runs once per round.
    if (std::find(handlers.begin(), handlers.end(), pfnHandler) == handlers.end())
        handlers.push_back(pfnHandler);
}

void AfxCallIdleHandlers()
{
    std::vector<AFX_IDLE_HANDLER> handlers;
    {
        std::lock_guard<std::mutex> guard(IdleHandlersLock());
        // Copied under the lock and called without it: a handler may call AfxAddIdleHandler, which
        // would otherwise lock the same non-recursive mutex again. What it adds runs from the next
        // round on.
        handlers = IdleHandlers();
    }
    for (AFX_IDLE_HANDLER handler : handlers)
        handler();
}

// CWinThread ---------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CWinThread, CCmdTarget)

CWinThread::CWinThread() : m_nThreadID(GetCurrentThreadId()) {}

CWinThread::~CWinThread()
{
    if (m_hThread)
        ::CloseHandle(m_hThread);
    if (m_hQueueReady)
        ::CloseHandle(m_hQueueReady);
}

BOOL CWinThread::InitInstance()
{
    return FALSE;
}

CWnd* CWinThread::GetMainWnd()
{
    return m_pMainWnd;
}

BOOL CWinThread::IsIdleMessage(MSG* pMsg)
{
    if (!AfxIsIdleMessage(pMsg))
        return FALSE;
    // A mouse that did not move is no news either.
    if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_NCMOUSEMOVE) {
        // Two WM_MOUSEMOVE in a row at screen point (10, 20): the first is remembered and returns
        // TRUE, the second returns FALSE and does not restart the idle work in Run.
        if (m_msgLastMouse.message == pMsg->message && m_msgLastMouse.pt.x == pMsg->pt.x &&
            m_msgLastMouse.pt.y == pMsg->pt.y)
            return FALSE;
        m_msgLastMouse = *pMsg;
    }
    return TRUE;
}

BOOL CWinThread::DispatchThreadMessageEx(MSG* pMsg)
{
    return DispatchMapMessage(pMsg->message, pMsg->wParam, pMsg->lParam, nullptr);
}

BOOL CWinThread::PreTranslateMessage(MSG* pMsg)
{
    // A message without a window has no window procedure to reach, so the thread's own message map
    // gets it first.
    if (!pMsg->hwnd && DispatchThreadMessageEx(pMsg))
        return TRUE;
    CWnd* mainWnd = GetMainWnd();
    if (CWnd::WalkPreTranslateTree(mainWnd ? mainWnd->m_hWnd : nullptr, pMsg))
        return TRUE;
    // The keyboard of a modeless dialog without an object of its own (a
    // dialog inside a module window, a child dialog of a library): the
    // dialog manager handles Tab, Enter and Escape. A dialog with an object
    // decided in its PreTranslateMessage above.
    if (pMsg->message >= WM_KEYFIRST && pMsg->message <= WM_KEYLAST && pMsg->hwnd) {
        HWND dialog = OutermostChildDialog(pMsg->hwnd);
        if (dialog && !CWnd::FromHandlePermanent(dialog) && ::IsDialogMessageA(dialog, pMsg))
            return TRUE;
    }
    // Accelerators of the main frame for the windows it does not contain.
    if (mainWnd && mainWnd->m_hWnd && pMsg->hwnd) {
        CWnd* target = CWnd::FromHandle(pMsg->hwnd);
        CWnd* top = target ? target->GetTopLevelParent() : nullptr;
        // The main window is asked only when the target lies under another top-level window.
        if (top && top->m_hWnd != mainWnd->m_hWnd && mainWnd->PreTranslateMessage(pMsg))
            return TRUE;
    }
    return FALSE;
}

BOOL CWinThread::PumpMessage()
{
    int got = ::GetMessageA(&m_msgCur, nullptr, 0, 0);
    // WM_QUIT is taken from the queue here, so it is posted again with its exit code for the loop
    // that encloses this one. An error (-1) posts nothing.
    if (got <= 0) {
        // WM_QUIT, or an error: the loop ends.
        if (got == 0)
            ::PostQuitMessage(static_cast<int>(m_msgCur.wParam));
        return FALSE;
    }
    if (!PreTranslateMessage(&m_msgCur)) {
        ::TranslateMessage(&m_msgCur);
        ::DispatchMessageA(&m_msgCur);
    }
    return TRUE;
}

int CWinThread::Run()
{
    BOOL idle = TRUE;
    LONG idleCount = 0;
    MSG peek;
    for (;;) {
        // Idle work goes on only while the queue is empty. PM_NOREMOVE leaves a waiting message
        // for GetMessageA below.
        while (idle && !::PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE)) {
            if (idleCount == 0)
                AfxCallIdleHandlers();
            // OnIdle sees 0, 1, 2 and so on until it returns FALSE. With the base version, which
            // returns FALSE at once, the handlers and OnIdle(0) run once, and then GetMessageA
            // blocks.
            if (!OnIdle(idleCount++))
                idle = FALSE;
        }
        do {
            int got = ::GetMessageA(&m_msgCur, nullptr, 0, 0);
            if (got <= 0)
                return ExitInstance();
            if (!PreTranslateMessage(&m_msgCur)) {
                ::TranslateMessage(&m_msgCur);
                ::DispatchMessageA(&m_msgCur);
            }
            if (IsIdleMessage(&m_msgCur)) {
                idle = TRUE;
                // Back to 0, so that the next empty queue runs the handlers and the command update
                // again.
                idleCount = 0;
            }
        } while (::PeekMessageA(&peek, nullptr, 0, 0, PM_NOREMOVE));
    }
}

BOOL CWinThread::OnIdle(LONG lCount)
{
    if (lCount <= 0) {
        // The state of the menus' bars and panes follows the commands.
        CWnd* mainWnd = GetMainWnd();
        if (mainWnd && mainWnd->m_hWnd && ::IsWindowVisible(mainWnd->m_hWnd)) {
            AfxCallWndProc(mainWnd, mainWnd->m_hWnd, WM_IDLEUPDATECMDUI, TRUE, 0);
            // Checked again because the window may have been destroyed while it handled the
            // message just sent.
            if (mainWnd->m_hWnd)
                mainWnd->SendMessageToDescendants(WM_IDLEUPDATECMDUI, TRUE, 0, TRUE, TRUE);
        }
    }
    // Temporary wrappers made during the messages are freed between them.
    AfxDeleteTempObjects();
    return FALSE;
}

int CWinThread::ExitInstance()
{
    // Run leaves WM_QUIT in m_msgCur, so this is the value given to PostQuitMessage. An override
    // must not pump messages into m_msgCur before it calls this.
    return static_cast<int>(m_msgCur.wParam);
}

// CWinApp -------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CWinApp, CWinThread)

BEGIN_MESSAGE_MAP(CWinApp, CWinThread)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCSTR lpszAppName)
{
    if (lpszAppName) {
        // The string holds the text and m_pszAppName refers to it, so the string is set first.
        m_strAppName = lpszAppName;
        m_pszAppName = m_strAppName;
    }
    CWinApp* expected = nullptr;
    g_app.compare_exchange_strong(expected, this);
}

CWinApp::~CWinApp()
{
    // Documents close before their templates are released, and while AfxGetApp can still return
    // this object.
    CloseAllDocuments(TRUE);
    m_templates.clear();
    FreePrinterSettings();
    CWinApp* expected = this;
    // Clears the slot only if this object holds it; an unregistered application leaves the
    // registered one in place.
    g_app.compare_exchange_strong(expected, nullptr);
}

BOOL CWinApp::InitApplication()
{
    return TRUE;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::Run()
{
    if (!m_pMainWnd && !::PeekMessageA(&m_msgCur, nullptr, 0, 0, PM_NOREMOVE)) {
        // Nothing to show and nothing queued: the loop could never end.
        ::PostQuitMessage(0);
    }
    return CWinThread::Run();
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    return CWinThread::OnIdle(lCount);
}

int CWinApp::ExitInstance()
{
    SaveStdProfileSettings();
    return CWinThread::ExitInstance();
}

BOOL CWinApp::PreTranslateMessage(MSG* pMsg)
{
    return CWinThread::PreTranslateMessage(pMsg);
}

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    CWnd* mainWnd = AfxGetMainWnd();
    if (mainWnd && mainWnd->m_hWnd) {
        mainWnd->WinHelp(dwData, nCmd);
        return;
    }
    // Without a main window the help file is opened with no owner.
    if (!m_pszHelpFilePath || !::WinHelpA(nullptr, m_pszHelpFilePath, nCmd, dwData))
        AfxMessageBox("Impossible d'ouvrir l'aide.", MB_OK | MB_ICONEXCLAMATION);
}

void CWinApp::OnHelp() { WinHelp(0, HELP_CONTENTS); }
void CWinApp::OnHelpIndex() { WinHelp(0, HELP_INDEX); }
void CWinApp::OnHelpFinder() { WinHelp(0, HELP_FINDER); }
void CWinApp::OnHelpUsing() { WinHelp(0, HELP_HELPONHELP); }
void CWinApp::OnContextHelp() { WinHelp(0, HELP_CONTENTS); }

void CWinApp::OnAppExit()
{
    // WM_CLOSE rather than a direct destruction, so the main window's own close handling runs.
    if (m_pMainWnd && m_pMainWnd->m_hWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

// Templates and documents -------------------------------------------------------------

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    if (pTemplate)
        m_templates.emplace_back(pTemplate);
}

CDocTemplate* CWinApp::GetDocTemplate(int index) const
{
    if (index < 0 || index >= GetDocTemplateCount())
        return nullptr;
    // The application keeps ownership; the caller must not delete the template.
    return m_templates[static_cast<std::size_t>(index)].get();
}

CDocument* CWinApp::OpenDocumentFile(LPCSTR lpszFileName)
{
    if (m_templates.empty())
        return nullptr;
    // The first template added opens the file, whatever its extension, so the order of
    // AddDocTemplate calls matters.
    return m_templates.front()->OpenDocumentFile(lpszFileName);
}

void CWinApp::OnFileNew()
{
    if (m_templates.empty()) {
        AfxMessageBox(AFX_IDP_FAILED_TO_CREATE_DOC, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    m_templates.front()->OpenDocumentFile(nullptr);
}

BOOL CWinApp::SaveAllModified()
{
    for (auto& t : m_templates) {
        // The first refusal stops the round, and the later templates are not asked.
        if (!t->SaveAllModified())
            return FALSE;
    }
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (auto& t : m_templates)
        t->CloseAllDocuments(bEndSession);
}

// Globals ------------------------------------------------------------------------------

CWinApp* AfxGetApp()
{
    return g_app.load();
}

CWinThread* AfxGetThread()
{
    // The application object is returned whichever thread calls.
    return g_app.load();
}

CWnd* AfxGetMainWnd()
{
    CWinThread* thread = AfxGetThread();
    return thread ? thread->GetMainWnd() : nullptr;
}

LPCSTR AfxGetAppName()
{
    // A name given to AfxSetAppName wins over the application's own.
    if (!CurrentAppName().IsEmpty())
        return CurrentAppName();
    CWinApp* app = AfxGetApp();
    if (app && app->m_pszAppName)
        return app->m_pszAppName;
    return "";
}

void AfxSetAppName(LPCSTR lpszName)
{
    CurrentAppName() = lpszName;
}
