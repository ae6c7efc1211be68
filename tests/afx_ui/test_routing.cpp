// Command routing of a document/view program: the view, its document, the
// frame, the application; the frame's hook that offers every command to a
// module window first; creation by the template from run-time classes.
#include <gtest/gtest.h>

#include "support/dialog_answerer.h"
#include "test_ids.h"
#include "ui_test_support.h"

using namespace qxtest;

namespace {

// Each handler appends its name here, so the content shows both who ran and in what order. It
// outlives the single test, hence the clear before each command.
CallLog g_log;

// A name tells which message maps hold the command: CMD_DOC_AND_FRAME is in the document's and the
// frame's, CMD_ALL in those of the view, document, frame, application and module window,
// CMD_NOBODY in none. Adding a map entry without following this breaks the expected tables.
enum : UINT {
    CMD_VIEW = 42001,
    CMD_VIEW_AND_DOC,
    CMD_DOC,
    CMD_DOC_AND_FRAME,
    CMD_DOC_DECLINES,
    CMD_FRAME,
    CMD_APP_AND_FRAME,
    CMD_APP,
    CMD_ALL,
    CMD_MODULE,
    CMD_NOBODY,
};

class CRouteDoc : public CDocument {
    DECLARE_DYNCREATE(CRouteDoc)
protected:
    afx_msg void OnDoc() { g_log.push_back("doc"); }
    // ON_COMMAND_EX uses the returned BOOL: FALSE means not handled, and routing goes on to the
    // next target. A plain ON_COMMAND handler returns nothing and ends the routing.
    afx_msg BOOL OnDecline(UINT)
    {
        g_log.push_back("doc-declines");
        return FALSE;
    }
    DECLARE_MESSAGE_MAP()
};
// Supplies the run-time class through which the template creates the object by its default
// constructor; RUNTIME_CLASS in the fixture depends on it.
IMPLEMENT_DYNCREATE(CRouteDoc, CDocument)
BEGIN_MESSAGE_MAP(CRouteDoc, CDocument)
    ON_COMMAND(CMD_VIEW_AND_DOC, &CRouteDoc::OnDoc)
    ON_COMMAND(CMD_DOC, &CRouteDoc::OnDoc)
    ON_COMMAND(CMD_DOC_AND_FRAME, &CRouteDoc::OnDoc)
    ON_COMMAND(CMD_ALL, &CRouteDoc::OnDoc)
    ON_COMMAND_EX(CMD_DOC_DECLINES, &CRouteDoc::OnDecline)
END_MESSAGE_MAP()

class CRouteView : public CView {
    DECLARE_DYNCREATE(CRouteView)
public:
    void OnDraw(CDC*) override {}

protected:
    afx_msg void OnView() { g_log.push_back("view"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteView, CView)
BEGIN_MESSAGE_MAP(CRouteView, CView)
    ON_COMMAND(CMD_VIEW, &CRouteView::OnView)
    ON_COMMAND(CMD_VIEW_AND_DOC, &CRouteView::OnView)
    ON_COMMAND(CMD_ALL, &CRouteView::OnView)
END_MESSAGE_MAP()

// A module window: a child of the view with a map of its own.
class CModuleWindow : public CWnd {
protected:
    afx_msg void OnModule() { g_log.push_back("module"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CModuleWindow, CWnd)
    ON_COMMAND(CMD_ALL, &CModuleWindow::OnModule)
    ON_COMMAND(CMD_MODULE, &CModuleWindow::OnModule)
END_MESSAGE_MAP()

class CRouteFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CRouteFrame)
public:
    // Borrowed, not owned; null means no module is current. Whoever sets it must clear it before
    // the module window goes away, since each command goes through it.
    CWnd* m_pModule = nullptr;

    // Every command goes to the current module first.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // The module's OnCommand returns TRUE only if its own map took the command. Otherwise the
        // command follows the normal route, so the module can take precedence without blocking the
        // commands it does not know.
        if (m_pModule && m_pModule->OnCommand(wParam, lParam))
            return TRUE;
        return CFrameWnd::OnCommand(wParam, lParam);
    }

protected:
    afx_msg void OnFrame() { g_log.push_back("frame"); }
    DECLARE_MESSAGE_MAP()
};
IMPLEMENT_DYNCREATE(CRouteFrame, CFrameWnd)
BEGIN_MESSAGE_MAP(CRouteFrame, CFrameWnd)
    ON_COMMAND(CMD_DOC_AND_FRAME, &CRouteFrame::OnFrame)
    ON_COMMAND(CMD_DOC_DECLINES, &CRouteFrame::OnFrame)
    ON_COMMAND(CMD_FRAME, &CRouteFrame::OnFrame)
    ON_COMMAND(CMD_APP_AND_FRAME, &CRouteFrame::OnFrame)
    ON_COMMAND(CMD_ALL, &CRouteFrame::OnFrame)
END_MESSAGE_MAP()

class CRouteApp : public TestApplication {
protected:
    afx_msg void OnApp() { g_log.push_back("app"); }
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CRouteApp, TestApplication)
    ON_COMMAND(CMD_APP_AND_FRAME, &CRouteApp::OnApp)
    ON_COMMAND(CMD_APP, &CRouteApp::OnApp)
    ON_COMMAND(CMD_ALL, &CRouteApp::OnApp)
END_MESSAGE_MAP()

class RoutingTest : public ::testing::Test {
protected:
    // OnFileNew builds document, frame and view from the template's three classes and leaves the
    // frame as the main window. The cast checks that it is the expected class, and the failed
    // assertion would stop the test before its body uses a null frame.
    void SetUp() override
    {
        app.AddDocTemplate(new CSingleDocTemplate(IDR_TEST_FRAME, RUNTIME_CLASS(CRouteDoc), RUNTIME_CLASS(CRouteFrame),
                                                  RUNTIME_CLASS(CRouteView)));
        app.OnFileNew();
        frame = dynamic_cast<CRouteFrame*>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        g_log.clear();
    }

    // Sends the command as a menu does: high word and lParam zero, meaning no control. SendMessage
    // runs the handlers before it returns, so the log is complete afterwards; the result tells
    // whether the command was handled.
    LRESULT Command(UINT id) { return frame->SendMessage(WM_COMMAND, id, 0); }

    CRouteApp app;
    // Not owned by the fixture: the window is destroyed with the application object, or earlier by
    // a test that closes it.
    CRouteFrame* frame = nullptr;
};

} // namespace

TEST_F(RoutingTest, TheTemplateBuildsDocumentFrameAndViewByClass)
{
    CView* view = frame->GetActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->IsKindOf(RUNTIME_CLASS(CRouteView)));
    CDocument* doc = frame->GetActiveDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_TRUE(doc->IsKindOf(RUNTIME_CLASS(CRouteDoc)));
    EXPECT_EQ(view->GetDocument(), doc);
    EXPECT_EQ(view->GetParentFrame(), frame);
    EXPECT_EQ(view->GetDlgCtrlID(), AFX_IDW_PANE_FIRST);
    POSITION pos = doc->GetFirstViewPosition();
    // GetNextView moves pos on; null afterwards proves that this is the document's only view.
    EXPECT_EQ(doc->GetNextView(pos), view);
    EXPECT_EQ(pos, nullptr);
    // The frame's title is field 0 of the template's string, the menu its menu.
    EXPECT_EQ(frame->GetTitle(), "Fenêtre de test");
    EXPECT_NE(GetMenu(frame->m_hWnd), nullptr);
    EXPECT_EQ(frame->m_hMenuDefault, GetMenu(frame->m_hWnd));
    CString field;
    // The file type is another field of the same template string that supplies the frame's title.
    doc->GetDocTemplate()->GetDocString(field, CDocTemplate::regFileTypeId);
    EXPECT_EQ(field, "Test.Document");
}

TEST_F(RoutingTest, CommandsGoViewDocumentFrameApplicationInThatOrder)
{
    // Commands present in several maps prove the order: CMD_ALL could be taken by view, document,
    // frame or application, yet only "view" may appear, because the first handler ends the
    // routing.
    struct Case {
        UINT id;
        CallLog handlers;
    } cases[] = {
        {CMD_VIEW, {"view"}},
        {CMD_VIEW_AND_DOC, {"view"}},
        {CMD_DOC, {"doc"}},
        {CMD_DOC_AND_FRAME, {"doc"}},
        {CMD_DOC_DECLINES, {"doc-declines", "frame"}},   // a declining handler lets it go on
        {CMD_FRAME, {"frame"}},
        {CMD_APP_AND_FRAME, {"frame"}},
        {CMD_APP, {"app"}},
        {CMD_ALL, {"view"}},
        {CMD_NOBODY, {}},
    };
    for (const Case& c : cases) {
        g_log.clear();
        LRESULT handled = Command(c.id);
        EXPECT_EQ(g_log, c.handlers) << c.id;
        // One means handled, zero that no map took it. CMD_DOC_DECLINES logs two names but still
        // gives 1, because the frame handled it in the end.
        EXPECT_EQ(handled, c.handlers.empty() ? 0 : 1) << c.id;
    }
}

TEST_F(RoutingTest, TheFramesHookOffersEveryCommandToTheModuleFirst)
{
    CModuleWindow module;
    ASSERT_TRUE(module.Create(nullptr, "Module", WS_CHILD, CRect(0, 0, 10, 10), frame->GetActiveView(), 1));
    frame->m_pModule = &module;
    // CMD_ALL now stops at the module although the view has it too. CMD_VIEW and CMD_APP are not
    // in the module's map and must reach their usual handlers.
    struct Case {
        UINT id;
        CallLog handlers;
    } cases[] = {
        {CMD_ALL, {"module"}},
        {CMD_MODULE, {"module"}},
        {CMD_VIEW, {"view"}},
        {CMD_APP, {"app"}},
    };
    for (const Case& c : cases) {
        g_log.clear();
        Command(c.id);
        EXPECT_EQ(g_log, c.handlers) << c.id;
    }
    // Clears the pointer to the local window before that window is destroyed. CMD_MODULE is in no
    // other map, so without the hook nothing may be logged.
    frame->m_pModule = nullptr;
    g_log.clear();
    Command(CMD_MODULE);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(RoutingTest, TheCaptionFollowsTheDocumentTitle)
{
    CDocument* doc = frame->GetActiveDocument();
    // Setting the title is enough to refresh the caption; the test makes no update call of its own
    // here.
    doc->SetTitle("Cabinet - Dr Martin");
    EXPECT_EQ(frame->GetWindowText(), "Fenêtre de test - Cabinet - Dr Martin");
    // Without the prefix style the document's title comes first.
    frame->ModifyStyle(FWS_PREFIXTITLE, 0);
    // A style change does not rebuild the caption, so the update is asked for explicitly.
    frame->OnUpdateFrameTitle(TRUE);
    EXPECT_EQ(frame->GetWindowText(), "Cabinet - Dr Martin - Fenêtre de test");
    // An empty document title leaves the frame's title alone, without the " - " separator.
    doc->SetTitle("");
    EXPECT_EQ(frame->GetWindowText(), "Fenêtre de test");
}

TEST_F(RoutingTest, ClosingTheMainFrameClosesTheDocumentAndEndsTheLoop)
{
    // Copied first, because the frame object deletes itself with its window and must not be read
    // after WM_CLOSE.
    HWND hWnd = frame->m_hWnd;
    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    MSG quit;
    // The message range lets only WM_QUIT through. Finding it proves that closing the main window
    // would end a running message loop.
    EXPECT_TRUE(PeekMessageA(&quit, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
}

namespace {

class CFailingDoc : public CDocument {
    DECLARE_DYNCREATE(CFailingDoc)
public:
    // Throws while the template is creating the document through its run-time class, which makes
    // OnFileNew fail part way.
    CFailingDoc() { throw CSimpleException("Tables introuvables"); }
};
IMPLEMENT_DYNCREATE(CFailingDoc, CDocument)

} // namespace

TEST(DocumentCreation, AFailingDocumentLeavesNoMainWindowAndTellsTheUser)
{
    TestApplication app;
    app.AddDocTemplate(new CSingleDocTemplate(IDR_TEST_FRAME, RUNTIME_CLASS(CFailingDoc), RUNTIME_CLASS(CRouteFrame),
                                              RUNTIME_CLASS(CRouteView)));
    DialogAnswerer answerer;
    // Queued before OnFileNew, since the error box is modal and would otherwise wait for a user.
    answerer.ThenPress(IDOK);
    app.OnFileNew();
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    // The user sees the general message about the empty document, not the text of the exception.
    EXPECT_EQ(answerer.Seen()[0].message, "Impossible de créer un document vide.") << answerer.Seen()[0].title;
    EXPECT_EQ(answerer.Seen()[0].title, "Test afx ui");
}

namespace {

// FALSE for every message leaves all the work to the standard dialog handling, including the
// keyboard navigation under test.
INT_PTR CALLBACK NothingDialogProc(HWND, UINT, WPARAM, LPARAM)
{
    return FALSE;
}

// Builds the message as the loop would have fetched it, so a test can hand it to
// PreTranslateMessage without going through the queue.
MSG KeyDown(HWND hWnd, WPARAM key)
{
    MSG msg{};
    msg.hwnd = hWnd;
    msg.message = WM_KEYDOWN;
    msg.wParam = key;
    return msg;
}

} // namespace

TEST(DialogKeys, TabInAModelessChildDialogMovesThroughItsControls)
{
    TestApplication app;
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Clavier"));
    app.m_pMainWnd = frame;
    frame->ShowWindow(SW_SHOW);
    // A child dialog without an object of its own, as a module window's
    // inner dialogs are, with two edits.
    struct {
        DLGTEMPLATE dialog;
        // An in-memory template needs these three words directly after DLGTEMPLATE; zeros mean no
        // menu, the standard dialog class and an empty title. The item count is also zero, so no
        // control data follows and the edits are created by hand below.
        WORD menu, cls, title;
    } empty{{WS_CHILD | WS_VISIBLE | DS_CONTROL, WS_EX_CONTROLPARENT, 0, 0, 0, 100, 50}, 0, 0, 0};
    HWND dialog = CreateDialogIndirectParamA(GetModuleHandleA(nullptr), &empty.dialog, frame->m_hWnd,
                                             &NothingDialogProc, 0);
    ASSERT_NE(dialog, nullptr);
    // WS_TABSTOP makes the edit a stop for Tab, and the order of creation sets the tab order:
    // first, then second.
    HWND first = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 0, 50, 12, dialog,
                                 reinterpret_cast<HMENU>(1), nullptr, nullptr);
    HWND second = CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_TABSTOP, 0, 20, 50, 12, dialog,
                                  reinterpret_cast<HMENU>(2), nullptr, nullptr);
    SetActiveWindow(frame->m_hWnd);
    SetFocus(first);

    MSG tab = KeyDown(first, VK_TAB);
    // TRUE means the key was used for navigation, so the loop must not dispatch it as well.
    EXPECT_TRUE(app.PreTranslateMessage(&tab));
    // Lets any message queued by the navigation run before the focus is checked.
    PumpPending();
    EXPECT_EQ(GetFocus(), second);
    // A key for a window outside any dialog is left to the window.
    MSG other = KeyDown(frame->m_hWnd, 'A');
    EXPECT_FALSE(app.PreTranslateMessage(&other));
}
