// The program's entry: a stopped start-up destroys the main window and runs
// the shut-down; an exception that leaves the message loop is reported and
// ends the program without the shut-down.
#include <gtest/gtest.h>

#include "support/child_process.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "ui_test_support.h"

using namespace qxtest;

namespace {

// Creates its main window and then refuses to start, which leaves a live window for the entry
// function to clean up. ExitInstance records whether that happened before it was called.
class CStoppingApp : public TestApplication {
public:
    // Keeps the raw handle, since m_pMainWnd is null once the window is gone.
    HWND mainWindow = nullptr;
    bool exitRan = false;
    // Starts as true, so the test cannot pass merely because ExitInstance was never run.
    bool windowAliveAtExit = true;

    BOOL InitInstance() override
    {
        auto* frame = new CFrameWnd;
        if (!frame->Create(nullptr, "Principale"))
            return FALSE;
        m_pMainWnd = frame;
        mainWindow = frame->m_hWnd;
        return FALSE;
    }
    int ExitInstance() override
    {
        exitRan = true;
        windowAliveAtExit = IsWindow(mainWindow) != FALSE;
        CWinApp::ExitInstance();
        // A code of its own shows that the program's result comes from ExitInstance.
        return 7;
    }
};

class CThrowingLoopApp : public TestApplication {
public:
    bool exitRan = false;
    int idleCalls = 0;

    BOOL InitInstance() override
    {
        auto* frame = new CFrameWnd;
        if (!frame->Create(nullptr, "Principale"))
            return FALSE;
        m_pMainWnd = frame;
        frame->ShowWindow(SW_SHOW);
        return TRUE;
    }
    // Throws on the second call. The first one posts WM_NULL and returns FALSE, so the loop
    // fetches that message, goes idle again and reaches the throw without any user input.
    BOOL OnIdle(LONG lCount) override
    {
        CWinApp::OnIdle(lCount);
        if (++idleCalls == 2)
            throw CSimpleException("Boucle interrompue");
        // Keeps the loop busy until the exception.
        if (m_pMainWnd)
            m_pMainWnd->PostMessage(WM_NULL);
        return FALSE;
    }
    int ExitInstance() override
    {
        exitRan = true;
        return CWinApp::ExitInstance();
    }
};

// A writable array, because the entry function takes a non-const char pointer, to which a string
// literal does not convert.
char g_emptyCommandLine[] = "";

} // namespace

TEST(ProgramEntry, AStoppedStartUpDestroysTheMainWindowAndShutsDown)
{
    CStoppingApp app;
    int code = AfxWinMain(GetModuleHandleA(nullptr), nullptr, g_emptyCommandLine, SW_HIDE);
    EXPECT_EQ(code, 7);
    EXPECT_TRUE(app.exitRan);
    EXPECT_FALSE(app.windowAliveAtExit);
    EXPECT_FALSE(IsWindow(app.mainWindow));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

TEST(ProgramEntry, AnExceptionLeavingTheLoopIsReportedWithoutShutDown)
{
    CThrowingLoopApp app;
    DialogAnswerer answerer;
    answerer.ThenPress(IDOK);
    int code = AfxWinMain(GetModuleHandleA(nullptr), nullptr, g_emptyCommandLine, SW_HIDE);
    // The result is 0 because the exception bypasses ExitInstance, which would normally supply the
    // code.
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(app.exitRan);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].message, "Boucle interrompue");
}

// Runs a separate program, because a linked-in entry point can only be exercised by starting a
// process.
TEST(ProgramEntry, AProgramLinkedWithTheLibrarysEntryRunsItsApplication)
{
    struct Case {
        const char* mode;
        long exitCode;
    } cases[] = {
        {"stop", 3},    // InitInstance answers FALSE: ExitInstance's code
        {"close", 5},   // the main window closes: the loop ends, ExitInstance runs
    };
    for (const Case& c : cases) {
        ChildProcess child;
        ASSERT_TRUE(child.Start(BinPath("FixtureAfxUiApp.exe"), {c.mode})) << c.mode;
        EXPECT_EQ(child.Wait(20000), c.exitCode) << c.mode;
    }
}
