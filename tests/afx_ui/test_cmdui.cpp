// Command states: menu items when their popup opens, dialog-bar buttons and
// status panes at idle time, disabled commands that do not run.
#include <gtest/gtest.h>

#include "test_ids.h"
#include "ui_test_support.h"

namespace {

// A bar that answers one of its buttons itself.
class COwnBar : public CDialogBar {
public:
    // Kept apart from the frame's log, so a test can tell which of the two answered a click.
    CallLog log;

protected:
    afx_msg void OnOwn() { log.push_back("bar-own"); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(COwnBar, CDialogBar)
    ON_BN_CLICKED(IDC_BAR_OWN, &COwnBar::OnOwn)
END_MESSAGE_MAP()

class CStateFrame : public CFrameWnd {
public:
    // The handlers append here in the order they run; the tests compare the whole sequence.
    CallLog log;
    // This and the next two members are what the update handlers report. A test changes them and
    // then calls OnIdle to see the controls follow.
    BOOL pushEnabled = TRUE;
    int checkState = 1;
    CString patient = "Patient 12";

    COwnBar bar;
    CStatusBar status;

    BOOL Build()
    {
        // The frame window comes first because both bars take it as their parent. The chain below
        // stops at the first failure.
        if (!LoadFrame(IDR_TEST_FRAME, WS_OVERLAPPEDWINDOW))
            return FALSE;
        // The order gives the pane indexes the tests use: 0 for messages, 1 for the patient and 2
        // for the caps lock indicator.
        static const UINT indicators[] = {ID_SEPARATOR, IDS_PANE_PATIENT, ID_INDICATOR_CAPS};
        return status.Create(this) && status.SetIndicators(indicators, 3) &&
               bar.Create(this, IDD_BAR_TOP, WS_CHILD | WS_VISIBLE | CBRS_TOP, AFX_IDW_DIALOGBAR);
    }

protected:
    // Logs a word only so that a run would show up; the update handler for this command keeps it
    // disabled.
    afx_msg void OnDisabled() { log.push_back("disabled-ran"); }
    afx_msg void OnChecked() { log.push_back("checked"); }
    afx_msg void OnPlain() { log.push_back("plain"); }
    afx_msg void OnRenamed() { log.push_back("renamed"); }
    afx_msg void OnPush() { log.push_back("push"); }
    afx_msg void OnCheckBox() { log.push_back("check-box"); }
    afx_msg void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(FALSE); }
    afx_msg void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(1); }
    afx_msg void OnUpdateRenamed(CCmdUI* ui) { ui->SetText("Nouveau texte"); }
    afx_msg void OnUpdatePush(CCmdUI* ui) { ui->Enable(pushEnabled); }
    afx_msg void OnUpdateCheckBox(CCmdUI* ui) { ui->SetCheck(checkState); }
    // A pane is updated like a command, with its string id in the role of the command id.
    afx_msg void OnUpdatePatient(CCmdUI* ui)
    {
        ui->Enable(TRUE);
        ui->SetText(patient);
    }
    DECLARE_MESSAGE_MAP()
};

// ID_CMD_PLAIN has a command entry but no update entry, so it stays enabled. ID_CMD_ORPHAN and
// IDC_BAR_ORPHAN have neither, and the tests expect them to be disabled.
BEGIN_MESSAGE_MAP(CStateFrame, CFrameWnd)
    ON_COMMAND(ID_CMD_DISABLED, &CStateFrame::OnDisabled)
    ON_UPDATE_COMMAND_UI(ID_CMD_DISABLED, &CStateFrame::OnUpdateDisabled)
    ON_COMMAND(ID_CMD_CHECKED, &CStateFrame::OnChecked)
    ON_UPDATE_COMMAND_UI(ID_CMD_CHECKED, &CStateFrame::OnUpdateChecked)
    ON_COMMAND(ID_CMD_PLAIN, &CStateFrame::OnPlain)
    ON_COMMAND(ID_CMD_RENAMED, &CStateFrame::OnRenamed)
    ON_UPDATE_COMMAND_UI(ID_CMD_RENAMED, &CStateFrame::OnUpdateRenamed)
    ON_COMMAND(IDC_BAR_PUSH, &CStateFrame::OnPush)
    ON_UPDATE_COMMAND_UI(IDC_BAR_PUSH, &CStateFrame::OnUpdatePush)
    ON_COMMAND(IDC_BAR_CHECK, &CStateFrame::OnCheckBox)
    ON_UPDATE_COMMAND_UI(IDC_BAR_CHECK, &CStateFrame::OnUpdateCheckBox)
    ON_UPDATE_COMMAND_UI(IDS_PANE_PATIENT, &CStateFrame::OnUpdatePatient)
END_MESSAGE_MAP()

class CommandStateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new CStateFrame;   // frames delete themselves with their window
        ASSERT_TRUE(frame->Build());
        frame->ShowWindow(SW_SHOW);
        // OnIdle finds the window to update through the main window, so without this line the idle
        // tests would see no change.
        app.m_pMainWnd = frame;
    }

    UINT State(HMENU menu, UINT id) { return GetMenuState(menu, id, MF_BYCOMMAND); }

    HMENU OpenPopup()
    {
        HMENU popup = GetSubMenu(GetMenu(frame->m_hWnd), 0);
        // The message Windows sends just before a popup appears. Sending it by hand runs the
        // update handlers without showing a menu. The low word of lParam is the popup's position,
        // and FALSE says it is not the system menu.
        frame->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(0, FALSE));
        return popup;
    }

    TestApplication app;
    CStateFrame* frame = nullptr;
};

} // namespace

TEST_F(CommandStateTest, PopupItemsTakeTheStateOfTheirHandlers)
{
    HMENU popup = OpenPopup();
    struct Case {
        UINT id;
        bool grayed;
        bool checked;
    } cases[] = {
        {ID_CMD_DISABLED, true, false},
        {ID_CMD_CHECKED, false, true},
        {ID_CMD_ORPHAN, true, false},   // no handler anywhere on the route
        {ID_CMD_PLAIN, false, false},
        {ID_CMD_RENAMED, false, false},
    };
    for (const Case& c : cases) {
        UINT state = State(popup, c.id);
        EXPECT_EQ((state & MF_GRAYED) != 0, c.grayed) << c.id;
        EXPECT_EQ((state & MF_CHECKED) != 0, c.checked) << c.id;
    }
    char text[64] = "";
    GetMenuStringA(popup, ID_CMD_RENAMED, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Nouveau texte");
    EXPECT_EQ(GetMenuItemCount(popup), 6);   // renaming kept every item in place

    // Without the automatic disabling, an item without handler stays as it is.
    EnableMenuItem(popup, ID_CMD_ORPHAN, MF_BYCOMMAND | MF_ENABLED);
    frame->m_bAutoMenuEnable = FALSE;
    OpenPopup();
    EXPECT_EQ(State(popup, ID_CMD_ORPHAN) & MF_GRAYED, 0u);
    // Switching the automatism off concerns only items without a handler; an explicit
    // Enable(FALSE) still greys its item.
    EXPECT_NE(State(popup, ID_CMD_DISABLED) & MF_GRAYED, 0u);
}

TEST_F(CommandStateTest, ADisabledCommandDoesNotRun)
{
    // Sent directly, past the grey menu item, so the frame itself must ask for the state before it
    // runs the command.
    frame->SendMessage(WM_COMMAND, ID_CMD_DISABLED, 0);
    frame->SendMessage(WM_COMMAND, MAKEWPARAM(ID_CMD_PLAIN, 1), 0);   // an accelerator
    EXPECT_EQ(frame->log, CallLog{"plain"});
}

TEST_F(CommandStateTest, IdleTimeUpdatesTheDialogBarButtons)
{
    HWND push = GetDlgItem(frame->bar.m_hWnd, IDC_BAR_PUSH);
    HWND check = GetDlgItem(frame->bar.m_hWnd, IDC_BAR_CHECK);
    HWND orphan = GetDlgItem(frame->bar.m_hWnd, IDC_BAR_ORPHAN);
    ASSERT_TRUE(push && check && orphan);

    // The sequence turns each state both on and off, and changes one at a time as well as both
    // together, so a value left over from the previous round would be noticed.
    struct Case {
        BOOL enabled;
        int check;
    } cases[] = {{TRUE, 1}, {FALSE, 0}, {TRUE, 0}, {FALSE, 1}};
    for (const Case& c : cases) {
        frame->pushEnabled = c.enabled;
        frame->checkState = c.check;
        app.OnIdle(0);
        EXPECT_EQ(IsWindowEnabled(push) != FALSE, c.enabled != FALSE);
        EXPECT_EQ(SendMessageA(check, BM_GETCHECK, 0, 0), c.check);
        EXPECT_FALSE(IsWindowEnabled(orphan));   // no handler: disabled
        // A box that checks itself and a button the bar answers stay usable.
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(frame->bar.m_hWnd, IDC_BAR_FREE_CHECK)));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(frame->bar.m_hWnd, IDC_BAR_OWN)));
    }
}

TEST_F(CommandStateTest, DialogBarButtonsCommandTheFrame)
{
    // A disabled button ignores the click, so the state is brought up to date first.
    frame->pushEnabled = TRUE;
    app.OnIdle(0);
    SendMessageA(GetDlgItem(frame->bar.m_hWnd, IDC_BAR_PUSH), BM_CLICK, 0, 0);
    SendMessageA(GetDlgItem(frame->bar.m_hWnd, IDC_BAR_CHECK), BM_CLICK, 0, 0);
    SendMessageA(GetDlgItem(frame->bar.m_hWnd, IDC_BAR_OWN), BM_CLICK, 0, 0);
    // The bar's own button is missing here: the bar answered it and the frame did not hear of it.
    EXPECT_EQ(frame->log, (CallLog{"push", "check-box"}));
    EXPECT_EQ(frame->bar.log, CallLog{"bar-own"});
}

TEST_F(CommandStateTest, IdleTimeFillsTheStatusPanes)
{
    app.OnIdle(0);
    EXPECT_EQ(frame->status.GetPaneText(1), "Patient 12");
    char shown[64] = "";
    // Asks the control itself, because GetPaneText alone would not prove that the text reached the
    // window.
    SendMessageA(frame->status.m_hWnd, SB_GETTEXTA, 1, reinterpret_cast<LPARAM>(shown));
    EXPECT_STREQ(shown, "Patient 12");
    frame->patient = "Patient 13";
    app.OnIdle(0);
    EXPECT_EQ(frame->status.GetPaneText(1), "Patient 13");

    // The caps lock indicator is on only with the key.
    bool caps = (GetKeyState(VK_CAPITAL) & 1) != 0;
    // The low bit of the key state is the toggle. The pane is compared with the real state of the
    // keyboard, so the test holds whether caps lock is on or off.
    EXPECT_EQ((frame->status.GetPaneStyle(2) & SBPS_DISABLED) == 0, caps);

    frame->SetMessageText("Prêt à travailler");
    EXPECT_EQ(frame->status.GetPaneText(0), "Prêt à travailler");
    frame->SetMessageText(ID_CMD_PLAIN);   // field 0 of the command's string
    EXPECT_EQ(frame->status.GetPaneText(0), "Commande simple");
}

TEST_F(CommandStateTest, AHiddenMainWindowIsNotUpdated)
{
    frame->ShowWindow(SW_HIDE);
    // Changed only after hiding, so this text could appear in the pane only through an update made
    // while the window is hidden.
    frame->patient = "Patient 99";
    app.OnIdle(0);
    EXPECT_NE(frame->status.GetPaneText(1), "Patient 99");
}
