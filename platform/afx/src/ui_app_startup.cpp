// The program's entry and the platform's start-up services.
// The socket header must come before windows.h.
#include <winsock2.h>

#include "afx_ui_app.h"

#include <ole2.h>

namespace {

bool g_socketsStarted = false;
bool g_oleStarted = false;

CString FileNameWithExtension(const CString& path, const char* extension)
{
    CString base = path;
    int dot = base.ReverseFind('.');
    int slash = base.ReverseFind('\\');
    if (dot > slash)
        base = base.Left(dot);
    return base + extension;
}

} // namespace

BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE, LPSTR lpCmdLine, int nCmdShow)
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return FALSE;
    app->m_hInstance = hInstance;
    app->m_lpCmdLine = lpCmdLine;
    app->m_nCmdShow = nCmdShow;

    char path[MAX_PATH] = "";
    ::GetModuleFileNameA(hInstance, path, sizeof path);
    CString program(path);
    CString name = program.Mid(program.ReverseFind('\\') + 1);
    int dot = name.ReverseFind('.');
    if (dot >= 0)
        name = name.Left(dot);
    app->m_strExeName = name;
    app->m_pszExeName = app->m_strExeName;
    if (!app->m_pszAppName) {
        app->m_strAppName = name;
        app->m_pszAppName = app->m_strAppName;
    }
    if (!app->m_pszHelpFilePath) {
        app->m_strHelpFilePath = FileNameWithExtension(program, ".HLP");
        app->m_pszHelpFilePath = app->m_strHelpFilePath;
    }
    if (!app->m_pszProfileName) {
        app->m_strProfileName = FileNameWithExtension(program, ".INI");
        app->m_pszProfileName = app->m_strProfileName;
    }
    return TRUE;
}

void AfxWinTerm()
{
    if (g_oleStarted) {
        ::OleUninitialize();
        g_oleStarted = false;
    }
    if (g_socketsStarted) {
        ::WSACleanup();
        g_socketsStarted = false;
    }
}

int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow)
{
    CWinApp* app = AfxGetApp();
    if (!app || !AfxWinInit(hInstance, hPrevInstance, lpCmdLine, nCmdShow)) {
        AfxWinTerm();
        return -1;
    }
    int code = -1;
    BOOL started = FALSE;
    try {
        started = app->InitApplication() && app->InitInstance();
    } catch (...) {
        AfxReportCurrentException();
        started = FALSE;
    }
    if (!started) {
        // The start-up stopped: what it built goes, its shut-down still runs.
        try {
            if (app->m_pMainWnd && app->m_pMainWnd->m_hWnd)
                app->m_pMainWnd->DestroyWindow();
            app->m_pMainWnd = nullptr;
            // The main window's end posted WM_QUIT; nothing loops any more.
            MSG quit;
            while (::PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
            }
            code = app->ExitInstance();
        } catch (...) {
            AfxReportCurrentException();
        }
        AfxWinTerm();
        return code;
    }
    try {
        code = app->Run();
    } catch (const CException& e) {
        // An exception of the library that left the loop: told with its own
        // message; the program ends without its shut-down.
        e.ReportError(MB_OK);
        code = 0;
    } catch (...) {
        AfxReportCurrentException();
        code = 0;
    }
    AfxWinTerm();
    return code;
}

BOOL AfxSocketInit(WSAData* lpwsaData)
{
    if (g_socketsStarted)
        return TRUE;
    WSADATA data{};
    if (::WSAStartup(MAKEWORD(2, 2), &data) != 0)
        return FALSE;
    if (lpwsaData)
        *lpwsaData = data;
    g_socketsStarted = true;
    return TRUE;
}

BOOL AfxOleInit()
{
    if (g_oleStarted)
        return TRUE;
    HRESULT hr = ::OleInitialize(nullptr);
    if (FAILED(hr))
        return FALSE;
    g_oleStarted = true;
    return TRUE;
}

void AfxEnableControlContainer()
{
    // ActiveX controls in dialogs are not used by the programs; COM is
    // started by AfxOleInit.
}
