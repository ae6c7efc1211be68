#pragma once
// The application: one CWinApp object per program, its message loop with the
// idle-time work, the settings profile in the registry, the printer settings
// and the start-up helpers (sockets, OLE, message boxes).

#include "afx_ui_wnd.h"

#include <memory>
#include <vector>

class CDocTemplate;
class CDocument;

// The procedure of a worker thread started by AfxBeginThread: its answer is
// the thread's exit code.
using AFX_THREADPROC = UINT(__cdecl*)(LPVOID);

// The user-interface thread: its main window, message loop and idle time.
class AFX_API CWinThread : public CCmdTarget {
    DECLARE_DYNAMIC(CWinThread)
public:
    CWinThread();
    ~CWinThread() override;

    CWnd* m_pMainWnd = nullptr;   // closing it ends the loop
    MSG m_msgCur{};               // the message being pumped

    virtual BOOL InitInstance();
    // The message loop; ends on WM_QUIT with ExitInstance's result. An
    // exception that leaves a PreTranslateMessage or an OnIdle leaves Run too:
    // the caller (or an override of Run) reports it.
    virtual int Run();
    virtual BOOL PreTranslateMessage(MSG* pMsg);
    virtual BOOL PumpMessage();
    // Idle work after the queue emptied: lCount counts the calls since the
    // last message; FALSE when there is nothing more to do until then.
    virtual BOOL OnIdle(LONG lCount);
    virtual BOOL IsIdleMessage(MSG* pMsg);
    virtual int ExitInstance();
    virtual CWnd* GetMainWnd();
    // Messages posted to the thread without a window (ON_THREAD_MESSAGE).
    BOOL DispatchThreadMessageEx(MSG* pMsg);

    DWORD m_nThreadID = 0;

    // A thread of its own. The object made with the default constructor
    // stands for the thread that made it until CreateThread starts a new
    // one, which runs the procedure when there is one, else InitInstance,
    // then Run (or ExitInstance when InitInstance answers FALSE). When the
    // thread ends, Delete runs: with m_bAutoDelete the object deletes itself.
    // The new thread's message queue exists when CreateThread returns (unless
    // it was created suspended), so that PostThreadMessage reaches it.
    CWinThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam);
    BOOL CreateThread(DWORD dwCreateFlags = 0, UINT nStackSize = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
    DWORD ResumeThread();
    DWORD SuspendThread();
    int GetThreadPriority();
    BOOL SetThreadPriority(int nPriority);
    BOOL PostThreadMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Resumes a thread created suspended; back once its queue exists (or it ended).
    void ResumeWhenQueueReady();
    virtual void Delete();
    operator HANDLE() const { return m_hThread; }

    // The thread's handle (closed with the object) and whether the object
    // deletes itself when the thread ends; an owner that waits on the handle
    // sets m_bAutoDelete to FALSE and deletes the object itself.
    HANDLE m_hThread = nullptr;
    BOOL m_bAutoDelete = TRUE;
    AFX_THREADPROC m_pfnThreadProc = nullptr;
    LPVOID m_pThreadParams = nullptr;

protected:
    MSG m_msgLastMouse{};

private:
    static unsigned __stdcall ThreadEntry(void* pThis);
    HANDLE m_hQueueReady = nullptr;
};

// Starts a worker thread on a procedure, or a thread object of that run-time
// class (dynamic creation) that runs its InitInstance and Run. nullptr when
// the thread could not be started (the object is then deleted).
AFX_API CWinThread* AfxBeginThread(AFX_THREADPROC pfnThreadProc, LPVOID pParam,
                                   int nPriority = THREAD_PRIORITY_NORMAL, UINT nStackSize = 0,
                                   DWORD dwCreateFlags = 0, LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);
AFX_API CWinThread* AfxBeginThread(CRuntimeClass* pThreadClass, int nPriority = THREAD_PRIORITY_NORMAL,
                                   UINT nStackSize = 0, DWORD dwCreateFlags = 0,
                                   LPSECURITY_ATTRIBUTES lpSecurityAttrs = nullptr);

// Settings profile of the application: with a registry key set, under
// HKEY_CURRENT_USER\Software\<key>\<profile name>\<section>, where a section
// may be a path ("Propriétés\BarreDeTitre"); without one, in the program's
// INI file.
class AFX_API CWinApp : public CWinThread {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // The names. The program may point m_pszAppName at its own text; the
    // library never frees it.
    LPCSTR m_pszAppName = nullptr;
    LPCSTR m_pszRegistryKey = nullptr;
    LPCSTR m_pszProfileName = nullptr;
    LPCSTR m_pszHelpFilePath = nullptr;
    LPCSTR m_pszExeName = nullptr;
    HINSTANCE m_hInstance = nullptr;
    LPSTR m_lpCmdLine = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    UINT m_nNumPreviewPages = 0;

    // The application's printer: device mode and names, chosen at the first
    // print or print set-up (global memory blocks; lock them to read).
    HGLOBAL m_hDevMode = nullptr;
    HGLOBAL m_hDevNames = nullptr;

    BOOL InitInstance() override;
    int Run() override;
    BOOL OnIdle(LONG lCount) override;
    int ExitInstance() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    virtual BOOL InitApplication();
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);
    // All message boxes of the library come here.
    virtual int DoMessageBox(LPCSTR lpszPrompt, UINT nType, UINT nIDPrompt);
    virtual BOOL SaveAllModified();

    // Registry profile.
    void SetRegistryKey(LPCSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    // The key of a section, created when missing; nullptr without a registry
    // key. The caller closes it.
    HKEY GetSectionKey(LPCSTR lpszSection);
    HKEY GetAppRegistryKey();
    UINT GetProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCSTR lpszSection, LPCSTR lpszEntry, int nValue);
    CString GetProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszDefault = nullptr);
    // A null value removes the entry; a null entry removes the section.
    BOOL WriteProfileString(LPCSTR lpszSection, LPCSTR lpszEntry, LPCSTR lpszValue);
    BOOL GetProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, std::vector<BYTE>& data);
    BOOL WriteProfileBinary(LPCSTR lpszSection, LPCSTR lpszEntry, const BYTE* pData, UINT nBytes);
    // Reads the standard settings (preview pages); nMaxMRU recent files (0:
    // no recent-file list).
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();

    // Document templates; the application owns them.
    void AddDocTemplate(CDocTemplate* pTemplate);
    int GetDocTemplateCount() const { return static_cast<int>(m_templates.size()); }
    CDocTemplate* GetDocTemplate(int index) const;
    virtual CDocument* OpenDocumentFile(LPCSTR lpszFileName);
    void CloseAllDocuments(BOOL bEndSession);

    // Printer settings. FALSE when no printer is installed.
    BOOL GetPrinterDeviceDefaults(PRINTDLGA* pPrintDlg);
    void SelectPrinter(HGLOBAL hDevNames, HGLOBAL hDevMode, BOOL bFreeOld = TRUE);
    // The print dialog on the application's printer; IDOK, IDCANCEL, or
    // IDABORT after telling the user that no printer is installed.
    int DoPrintDialog(PRINTDLGA* pPrintDlg);
    BOOL CreatePrinterDC(HDC* phDC);

    // Standard commands (for the program's message map).
    afx_msg void OnAppExit();
    afx_msg void OnFileNew();
    afx_msg void OnFilePrintSetup();
    afx_msg void OnHelp();
    afx_msg void OnHelpIndex();
    afx_msg void OnHelpFinder();
    afx_msg void OnHelpUsing();
    afx_msg void OnContextHelp();

    DECLARE_MESSAGE_MAP()

private:
    void FreePrinterSettings();

    CString m_strAppName;
    CString m_strRegistryKey;
    CString m_strProfileName;
    CString m_strHelpFilePath;
    CString m_strExeName;
    std::vector<std::unique_ptr<CDocTemplate>> m_templates;
    friend AFX_API int AfxWinMain(HINSTANCE, HINSTANCE, LPSTR, int);
    friend AFX_API BOOL AfxWinInit(HINSTANCE, HINSTANCE, LPSTR, int);
};

AFX_API CWinApp* AfxGetApp();
AFX_API CWinThread* AfxGetThread();
AFX_API CWnd* AfxGetMainWnd();
// The current application name (a copy kept by the library).
AFX_API LPCSTR AfxGetAppName();
AFX_API void AfxSetAppName(LPCSTR lpszName);

// Work that a library wants done each time a thread's message loop (the
// application's or a modal dialog's) has emptied its queue, before the
// application's own idle work. Called on that thread; a handler is added
// once and stays for the life of the process.
using AFX_IDLE_HANDLER = void (*)();
AFX_API void AfxAddIdleHandler(AFX_IDLE_HANDLER pfnHandler);
AFX_API void AfxCallIdleHandlers();

// A message box owned by the active window of the program (or by nobody
// before the main window exists), titled with the application name.
AFX_API int AfxMessageBox(LPCSTR lpszText, UINT nType = MB_OK, UINT nIDHelp = 0);
// A numbered string through the resource chain, or the library's own French
// text for its AFX_IDS_/AFX_IDP_ ids.
AFX_API CString AfxLoadLibraryString(UINT nID);
// AfxMessageBox with a numbered string (AfxLoadLibraryString).
AFX_API int AfxMessageBox(UINT nIDPrompt, UINT nType = MB_OK, UINT nIDHelp = static_cast<UINT>(-1));

// The program's entry: InitInstance, then Run. When InitInstance answers
// FALSE the main window (when there is one) is destroyed and ExitInstance
// runs. An exception of the library's family that leaves Run is reported
// with its own message and ends the program without ExitInstance.
AFX_API int AfxWinMain(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
AFX_API BOOL AfxWinInit(HINSTANCE hInstance, HINSTANCE hPrevInstance, LPSTR lpCmdLine, int nCmdShow);
AFX_API void AfxWinTerm();

// Platform start-up of the program.
struct WSAData;
AFX_API BOOL AfxSocketInit(WSAData* lpwsaData = nullptr);
AFX_API BOOL AfxOleInit();
AFX_API void AfxEnableControlContainer();
// Kept for programs written for older systems; the controls are always 3-D.
inline BOOL Enable3dControls() { return TRUE; }
inline BOOL Enable3dControlsStatic() { return TRUE; }
