// A program whose entry is the class library's WinMain. Its command line
// says what InitInstance does: "stop" answers FALSE, "close" shows a main
// window and closes it from the message loop.
#include "afx.h"

class CFixtureApp : public CWinApp {
public:
    CFixtureApp() : CWinApp("Fixture afx ui") {}

    BOOL InitInstance() override
    {
        m_mode = m_lpCmdLine ? m_lpCmdLine : "";
        m_mode.Trim();
        if (m_mode == "stop")
            return FALSE;
        auto* frame = new CFrameWnd;
        if (!frame->Create(nullptr, "Fixture"))
            return FALSE;
        m_pMainWnd = frame;
        frame->ShowWindow(SW_SHOW);
        frame->PostMessage(WM_CLOSE);
        return TRUE;
    }

    int ExitInstance() override
    {
        CWinApp::ExitInstance();
        return m_mode == "stop" ? 3 : 5;
    }

private:
    CString m_mode;
};

CFixtureApp theApp;
