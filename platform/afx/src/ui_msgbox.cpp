#include "afx_ui_app.h"
#include "afx_ui_ids.h"

namespace {

// The library's own texts, used when the program's resources do not hold
// the string.
const char* LibraryText(UINT id)
{
    switch (id) {
    case AFX_IDP_FAILED_TO_CREATE_DOC: return "Impossible de créer un document vide.";
    case AFX_IDP_NO_PRINTER: return "Aucune imprimante n'est installée. Installez une imprimante, puis recommencez.";
    case AFX_IDP_FAILED_TO_START_PRINT: return "Impossible de lancer l'impression.";
    case AFX_IDP_ASK_TO_SAVE: return "Enregistrer les modifications de %s ?";
    case AFX_IDP_INTERNAL_FAILURE: return "Une erreur inattendue s'est produite.";
    case AFX_IDP_FAILED_TO_LAUNCH_HELP: return "Impossible d'ouvrir l'aide.";
    case AFX_IDS_IDLEMESSAGE: return "Prêt";
    default: return nullptr;
    }
}

// The window that owns the box: the active window of this thread, else the
// main window when it is shown, else none (before the main window exists).
HWND BoxOwner()
{
    HWND active = ::GetActiveWindow();
    if (active && ::GetWindowThreadProcessId(active, nullptr) == ::GetCurrentThreadId())
        return active;
    CWnd* mainWnd = AfxGetMainWnd();
    if (mainWnd && mainWnd->m_hWnd && ::IsWindowVisible(mainWnd->m_hWnd) && ::IsWindowEnabled(mainWnd->m_hWnd))
        return mainWnd->m_hWnd;
    return nullptr;
}

} // namespace

CString AfxLoadLibraryString(UINT id)
{
    CString text;
    if (!text.LoadString(id)) {
        if (const char* own = LibraryText(id))
            text = own;
    }
    return text;
}

int CWinApp::DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT)
{
    HWND owner = BoxOwner();
    // The box's own modal loop must not meet a half-built capture.
    if (HWND capture = ::GetCapture())
        ::SendMessageA(capture, WM_CANCELMODE, 0, 0);
    return ::MessageBoxA(owner, lpszPrompt ? lpszPrompt : "", AfxGetAppName(), nType);
}

int AfxMessageBox(LPCSTR lpszText, UINT nType, UINT nIDHelp)
{
    if (CWinApp* app = AfxGetApp())
        return app->DoMessageBox(lpszText, nType, nIDHelp);
    HWND owner = BoxOwner();
    return ::MessageBoxA(owner, lpszText ? lpszText : "", AfxGetAppName(), nType);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text = AfxLoadLibraryString(nIDPrompt);
    if (text.IsEmpty())
        text.Format("Message %u", nIDPrompt);
    return AfxMessageBox(text, nType, nIDHelp == static_cast<UINT>(-1) ? nIDPrompt : nIDHelp);
}
