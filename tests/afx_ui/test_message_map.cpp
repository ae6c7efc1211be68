// Message maps on real windows: single ids, ranges, private messages with
// their results, control notifications, the base class's map.
#include <gtest/gtest.h>

#include "ui_test_support.h"

namespace {

// Real Windows messages go to windows whose handlers write their names into a log; the tests
// compare that log and the returned value with what the map should give. The map of CMapWindow is
// chained to that of CMapBase, so a message is looked up in the derived entries first and then in
// the base's. MessageMapTest supplies the window and a button as sender, and its helpers pack the
// parameters. The later tests follow the link between handles and CWnd objects, then texts, child
// controls and painting.
UINT g_registeredMessage = RegisterWindowMessageA("QX_AFXUI_TEST_MESSAGE");

// Lower level of the chained map. Id 10 has its entry here alone, while 11 and WM_USER + 1 have
// one in the derived map too, so both inheriting and hiding can be tested.
class CMapBase : public CWnd {
public:
    // Names of the handlers that ran, in order. It keeps growing until a test clears it.
    CallLog log;

protected:
    afx_msg void OnBaseOnly() { log.push_back("base-only"); }
    afx_msg void OnShared() { log.push_back("base-shared"); }
    // For wParam 9 this would return 1009, which can't be mistaken for the 7 of the derived
    // handler.
    afx_msg LRESULT OnBaseMessage(WPARAM wParam, LPARAM) { log.push_back("base-message"); return 1000 + wParam; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMapBase, CWnd)
    ON_COMMAND(10, &CMapBase::OnBaseOnly)
    ON_COMMAND(11, &CMapBase::OnShared)
    ON_MESSAGE(WM_USER + 1, &CMapBase::OnBaseMessage)
END_MESSAGE_MAP()

class CMapWindow : public CMapBase {
public:
    // Client size from the last WM_SIZE, -1 as long as none has come.
    int sizeCx = -1;
    int sizeCy = -1;

protected:
    afx_msg void OnDerivedShared() { log.push_back("derived-shared"); }
    afx_msg void OnRange(UINT id) { log.push_back("range-" + std::to_string(id)); }
    // The parameters weigh differently so that a swap would show: 20 and 3 give 43, but 3 and 20
    // would give 26.
    afx_msg LRESULT OnAdd(WPARAM wParam, LPARAM lParam) { log.push_back("add"); return wParam * 2 + lParam; }
    afx_msg LRESULT OnOverride(WPARAM, LPARAM) { log.push_back("derived-message"); return 7; }
    afx_msg LRESULT OnRegistered(WPARAM wParam, LPARAM) { log.push_back("registered"); return wParam + 1; }
    afx_msg void OnButton() { log.push_back("button"); }
    afx_msg void OnEditChange() { log.push_back("edit-change"); }
    afx_msg void OnComboRange(UINT id) { log.push_back("combo-" + std::to_string(id)); }
    // A notify handler returns nothing; what it stores in *result becomes the value SendMessage
    // gives to the sender.
    afx_msg void OnTabChange(NMHDR* header, LRESULT* result)
    {
        log.push_back("tab-" + std::to_string(header->idFrom));
        *result = 55;
    }
    afx_msg void OnClickRange(UINT id, NMHDR*, LRESULT* result)
    {
        log.push_back("click-" + std::to_string(id));
        *result = 66;
    }
    afx_msg void OnSize(UINT nType, int cx, int cy)
    {
        sizeCx = cx;
        sizeCy = cy;
        CWnd::OnSize(nType, cx, cy);
    }
    afx_msg void OnTimer(UINT_PTR id)
    {
        log.push_back("timer-" + std::to_string(id));
        // A timer repeats until it is killed. Stopping it at the first tick keeps the log at one
        // entry.
        KillTimer(id);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMapWindow, CMapBase)
    ON_COMMAND(11, &CMapWindow::OnDerivedShared)
    ON_COMMAND_RANGE(200, 209, &CMapWindow::OnRange)
    ON_MESSAGE(WM_USER + 5, &CMapWindow::OnAdd)
    ON_MESSAGE(WM_USER + 1, &CMapWindow::OnOverride)
    ON_REGISTERED_MESSAGE(g_registeredMessage, &CMapWindow::OnRegistered)
    ON_BN_CLICKED(300, &CMapWindow::OnButton)
    ON_EN_CHANGE(301, &CMapWindow::OnEditChange)
    ON_CONTROL_RANGE(CBN_SELCHANGE, 310, 312, &CMapWindow::OnComboRange)
    ON_NOTIFY(TCN_SELCHANGE, 302, &CMapWindow::OnTabChange)
    ON_NOTIFY_RANGE(NM_CLICK, 400, 402, &CMapWindow::OnClickRange)
    ON_WM_SIZE()
    ON_WM_TIMER()
END_MESSAGE_MAP()

class MessageMapTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(window.CreateEx(0, nullptr, "Carte", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
        // A real control as the sender of notifications.
        control = CreateWindowExA(0, "BUTTON", "b", WS_CHILD, 0, 0, 10, 10, window.m_hWnd, nullptr, nullptr, nullptr);
        ASSERT_NE(control, nullptr);
    }
    // The button needs no cleanup of its own, as a child window is destroyed with its parent.
    void TearDown() override
    {
        if (window.m_hWnd)
            window.DestroyWindow();
    }

    // Packs WM_COMMAND as Windows does: id in the low word, notification code in the high word,
    // sender in lParam. The defaults, code 0 and no sender, make it a menu command.
    LRESULT Command(UINT id, UINT code = 0, HWND from = nullptr)
    {
        return window.SendMessage(WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(from));
    }
    // The id goes both into wParam and into the header, as a control sends it. The header can live
    // on the stack because SendMessage returns after the handler is done.
    LRESULT Notify(UINT id, UINT code)
    {
        NMHDR header{control, id, code};
        return window.SendMessage(WM_NOTIFY, id, reinterpret_cast<LPARAM>(&header));
    }

    CMapWindow window;
    HWND control = nullptr;
};

} // namespace

TEST_F(MessageMapTest, CommandsReachTheirHandlerOnceWithTheirId)
{
    struct Case {
        UINT id;
        const char* handler;   // nullptr: no handler
    } cases[] = {
        {10, "base-only"},       // only in the base's map
        {11, "derived-shared"},  // the class's own entry comes first
        {200, "range-200"},      // both ends of a range
        {205, "range-205"},
        {209, "range-209"},
        {199, nullptr},          // just outside
        {210, nullptr},
        {12, nullptr},
    };
    for (const Case& c : cases) {
        window.log.clear();
        LRESULT handled = Command(c.id);
        if (c.handler) {
            // The handlers are void, so this 1 comes from the dispatch and means that an entry was
            // found.
            EXPECT_EQ(handled, 1) << c.id;
            // Comparing with a one-element list also catches a second call: if id 11 went on to
            // the base after the derived handler, the log would hold two names.
            EXPECT_EQ(window.log, CallLog{c.handler}) << c.id;
        } else {
            EXPECT_EQ(handled, 0) << c.id;
            EXPECT_TRUE(window.log.empty()) << c.id;
        }
    }
}

TEST_F(MessageMapTest, PrivateMessagesReturnTheHandlersResult)
{
    // Results must come back unchanged, negative ones too: 0 * 2 + -4 is -4, and the registered
    // message gives 41 + 1 = 42.
    struct Case {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
        LRESULT result;
        const char* handler;
    } cases[] = {
        {WM_USER + 5, 20, 3, 43, "add"},
        {WM_USER + 5, 0, -4, -4, "add"},
        {WM_USER + 1, 9, 0, 7, "derived-message"},   // the derived entry hides the base's
        {g_registeredMessage, 41, 0, 42, "registered"},
    };
    for (const Case& c : cases) {
        window.log.clear();
        EXPECT_EQ(window.SendMessage(c.message, c.wParam, c.lParam), c.result) << c.message;
        EXPECT_EQ(window.log, CallLog{c.handler}) << c.message;
    }
    // A private message without an entry goes to the default processing.
    window.log.clear();
    EXPECT_EQ(window.SendMessage(WM_USER + 99, 1, 2), 0);
    EXPECT_TRUE(window.log.empty());
}

TEST_F(MessageMapTest, ControlNotificationsMatchCodeAndId)
{
    // Code and id must both match. For the range 310 to 312, id 311 lies inside and 313 just past
    // the end.
    struct Case {
        UINT id;
        UINT code;
        const char* handler;
    } cases[] = {
        {300, BN_CLICKED, "button"},
        {301, EN_CHANGE, "edit-change"},
        {301, EN_UPDATE, nullptr},        // right id, other code
        {300, EN_CHANGE, nullptr},        // right code, other id
        {311, CBN_SELCHANGE, "combo-311"},
        {313, CBN_SELCHANGE, nullptr},
    };
    for (const Case& c : cases) {
        window.log.clear();
        Command(c.id, c.code, control);
        if (c.handler)
            EXPECT_EQ(window.log, CallLog{c.handler}) << c.id << "/" << c.code;
        else
            EXPECT_TRUE(window.log.empty()) << c.id << "/" << c.code;
    }
}

TEST_F(MessageMapTest, NotifyEntriesSetTheResult)
{
    window.log.clear();
    EXPECT_EQ(Notify(302, TCN_SELCHANGE), 55);
    EXPECT_EQ(Notify(401, NM_CLICK), 66);
    EXPECT_EQ(window.log, (CallLog{"tab-302", "click-401"}));
    window.log.clear();
    // Id 403 is just past the range 400 to 402, and 302 has an entry for another code; with no
    // handler to set it, the result stays 0.
    EXPECT_EQ(Notify(403, NM_CLICK), 0);
    EXPECT_EQ(Notify(302, NM_CLICK), 0);
    EXPECT_TRUE(window.log.empty());
}

TEST_F(MessageMapTest, WindowMessagesAreUnpacked)
{
    // WM_SIZE is sent during the call, so the sizes are there on return. They are client sizes,
    // smaller than 400 by 300 because of the frame and caption, hence the comparison with
    // GetClientRect.
    window.MoveWindow(0, 0, 400, 300);
    CRect client = window.GetClientRect();
    EXPECT_EQ(window.sizeCx, client.Width());
    EXPECT_EQ(window.sizeCy, client.Height());

    window.log.clear();
    window.SetTimer(17, 10, nullptr);
    DWORD until = GetTickCount() + 2000;
    // WM_TIMER comes through the message queue, so the test has to pump for it. The limit of two
    // seconds turns a missing tick into a failure and not an endless wait.
    while (window.log.empty() && GetTickCount() < until) {
        PumpPending();
        Sleep(5);
    }
    EXPECT_EQ(window.log, CallLog{"timer-17"});
}

TEST(WindowMap, OneObjectPerWindowFoundFromTheHandle)
{
    CMapWindow window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Carte", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    EXPECT_EQ(CWnd::FromHandlePermanent(window.m_hWnd), &window);
    EXPECT_EQ(CWnd::FromHandle(window.m_hWnd), &window);

    // A window nobody wraps gets a temporary object, the same until idle time.
    HWND plain = CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr, nullptr, nullptr);
    CWnd* temporary = CWnd::FromHandle(plain);
    ASSERT_NE(temporary, nullptr);
    EXPECT_EQ(temporary->m_hWnd, plain);
    EXPECT_EQ(CWnd::FromHandle(plain), temporary);
    // The permanent lookup ignores temporary objects, so it tells whether a window has a real
    // owner.
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
    // From here on the pointer in temporary must not be used.
    AfxDeleteTempObjects();
    EXPECT_TRUE(IsWindow(plain));   // the temporary object never destroys its window

    // Adopting the plain window sends its messages through a map.
    CMapWindow adopted;
    ASSERT_TRUE(adopted.SubclassWindow(plain));
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), &adopted);
    // OnAdd answers 1 * 2 + 1 = 3; once the window is released below, the same message gives 0.
    EXPECT_EQ(adopted.SendMessage(WM_USER + 5, 1, 1), 3);
    // Releasing the window leaves it alive and without an owner, so the test destroys it itself.
    EXPECT_EQ(adopted.UnsubclassWindow(), plain);
    EXPECT_EQ(SendMessageA(plain, WM_USER + 5, 1, 1), 0);
    EXPECT_EQ(CWnd::FromHandlePermanent(plain), nullptr);
    DestroyWindow(plain);

    // Kept aside because destroying the window clears m_hWnd.
    HWND gone = window.m_hWnd;
    window.DestroyWindow();
    EXPECT_EQ(window.m_hWnd, nullptr);
    EXPECT_EQ(CWnd::FromHandlePermanent(gone), nullptr);
}

TEST(WindowMap, DestroyingTheObjectDestroysItsWindow)
{
    // Declared outside the block so that the handle can still be checked after the object is gone.
    HWND hWnd = nullptr;
    {
        CMapWindow window;
        ASSERT_TRUE(window.CreateEx(0, nullptr, "Carte", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
        hWnd = window.m_hWnd;
    }
    EXPECT_FALSE(IsWindow(hWnd));
    EXPECT_EQ(CWnd::FromHandlePermanent(hWnd), nullptr);
}

TEST(WindowWrappers, TextsAndControlsOfAWindow)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, nullptr, "Titre é", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr));
    EXPECT_EQ(parent.GetWindowText(), "Titre é");
    parent.SetWindowText("Autre titre");
    CString text;
    parent.GetWindowText(text);
    EXPECT_EQ(text, "Autre titre");

    CWnd edit;
    ASSERT_TRUE(edit.Create("EDIT", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 20), &parent, 501));
    parent.SetDlgItemText(501, "Dupont");
    // The return value is the length of the text, 6 for "Dupont".
    EXPECT_EQ(parent.GetDlgItemText(501, text), 6);
    EXPECT_EQ(text, "Dupont");
    parent.SetDlgItemInt(501, 1234);
    EXPECT_EQ(parent.GetDlgItemInt(501), 1234u);
    // The lookup gives the very object that created the control, not a temporary one.
    EXPECT_EQ(parent.GetDlgItem(501), &edit);
    EXPECT_EQ(edit.GetDlgCtrlID(), 501);
    EXPECT_EQ(edit.GetParent(), &parent);
    // The control's own procedure still does its work under the map.
    EXPECT_EQ(edit.SendMessage(WM_GETTEXTLENGTH), 4);

    parent.MoveWindow(10, 20, 250, 150);
    CRect rect = parent.GetWindowRect();
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.Width(), 250);
    // There and back must give the same point, wherever the window is on the screen.
    CPoint point(5, 6);
    edit.ClientToScreen(&point);
    edit.ScreenToClient(&point);
    EXPECT_EQ(point, CPoint(5, 6));
    EXPECT_EQ(CWnd::GetSafeHwnd(nullptr), nullptr);
    parent.DestroyWindow();
    EXPECT_EQ(edit.m_hWnd, nullptr);   // children go with their parent
}

namespace {

// Counts its WM_PAINT messages and notes whether the paint context had a device context.
class CPaintingWnd : public CWnd {
public:
    int paints = 0;
    bool hadDC = false;

protected:
    afx_msg void OnPaint()
    {
        // The constructor calls BeginPaint and the destructor EndPaint at the end of the handler.
        // Without that pair the area would stay invalid and WM_PAINT would keep coming.
        CPaintDC dc(this);
        ++paints;
        hadDC = dc.m_hDC != nullptr;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CPaintingWnd, CWnd)
    ON_WM_PAINT()
END_MESSAGE_MAP()

} // namespace

TEST(WindowPainting, APaintContextValidatesTheWindowItPainted)
{
    CPaintingWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Peinture", WS_POPUP | WS_VISIBLE, 0, 0, 60, 40, nullptr, nullptr));
    window.Invalidate();
    // UpdateWindow sends WM_PAINT directly, past the queue, so the count is final on return. The
    // window must be visible for this, hence WS_VISIBLE above.
    window.UpdateWindow();
    EXPECT_EQ(window.paints, 1);
    EXPECT_TRUE(window.hadDC);
    // EndPaint ran: nothing is left to paint, no second WM_PAINT comes.
    RECT rest;
    EXPECT_FALSE(GetUpdateRect(window.m_hWnd, &rest, FALSE));
    // Gives a second WM_PAINT the chance to arrive before the count is checked again.
    PumpPending();
    EXPECT_EQ(window.paints, 1);
}
