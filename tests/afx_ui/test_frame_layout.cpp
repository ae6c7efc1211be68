// Layout of a frame with two dialog bars and a status bar, bars docked in
// one row, bars shown and hidden.
#include <gtest/gtest.h>

#include <algorithm>

#include "test_ids.h"
#include "ui_test_support.h"

namespace {

// A bar that asks for a third of the frame's width, as the title bar does.
class CThirdBar : public CDialogBar {
public:
    CSize CalcDynamicLayout(int, DWORD) override
    {
        CRect client = GetParent()->GetClientRect();
        return CSize(client.Width() / 3 + 4, 40);
    }
};

class CLayoutFrame : public CFrameWnd {
public:
    CStatusBar status;
    CThirdBar top;
    CDialogBar right;
    CWnd view;

    BOOL Build(bool withRight = true)
    {
        if (!Create(nullptr, "Disposition", WS_OVERLAPPEDWINDOW, CRect(0, 0, 800, 600)))
            return FALSE;
        static const UINT indicators[] = {ID_SEPARATOR, ID_INDICATOR_CAPS};
        if (!status.CreateEx(this, SBARS_TOOLTIPS) || !status.SetIndicators(indicators, 2))
            return FALSE;
        if (!top.Create(this, IDD_BAR_TOP, WS_CHILD | WS_VISIBLE | CBRS_TOP, 30019))
            return FALSE;
        if (withRight && !right.Create(this, IDD_BAR_RIGHT, WS_CHILD | WS_VISIBLE | CBRS_RIGHT, 30006))
            return FALSE;
        return view.Create(nullptr, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, AFX_IDW_PANE_FIRST);
    }

    CRect Place(CWnd& wnd)
    {
        CRect rect = wnd.GetWindowRect();
        ScreenToClient(&rect);
        return rect;
    }
};

class FrameLayoutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        frame = new CLayoutFrame;
        ASSERT_TRUE(frame->Build());
        frame->RecalcLayout();
        client = frame->GetClientRect();
    }
    void TearDown() override
    {
        if (frame && frame->m_hWnd)
            frame->DestroyWindow();
    }

    CLayoutFrame* frame = nullptr;
    CRect client;
};

} // namespace

TEST_F(FrameLayoutTest, BarsTakeTheirSidesInCreationOrderAndTheViewTheRest)
{
    const int statusHeight = frame->status.CalcFixedLayout(TRUE, TRUE).cy;
    const int topHeight = frame->top.m_sizeDefault.cy;
    const int rightWidth = frame->right.m_sizeDefault.cx;
    ASSERT_GT(statusHeight, 0);
    ASSERT_GT(topHeight, 0);
    ASSERT_GT(rightWidth, 0);

    struct Case {
        const char* what;
        CRect actual;
        CRect expected;
    } cases[] = {
        {"status bar", frame->Place(frame->status),
         CRect(0, client.bottom - statusHeight, client.right, client.bottom)},
        {"top bar", frame->Place(frame->top), CRect(0, 0, client.right, topHeight)},
        {"right bar", frame->Place(frame->right),
         CRect(client.right - rightWidth, topHeight, client.right, client.bottom - statusHeight)},
        {"view", frame->Place(frame->view),
         CRect(0, topHeight, client.right - rightWidth, client.bottom - statusHeight)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.actual, c.expected) << c.what << ": " << c.actual.left << "," << c.actual.top << ","
                                        << c.actual.right << "," << c.actual.bottom;
    }
    EXPECT_EQ(frame->GetViewArea(), cases[3].expected);
}

TEST_F(FrameLayoutTest, HidingABarGivesItsPlaceToTheView)
{
    const int statusHeight = frame->status.CalcFixedLayout(TRUE, TRUE).cy;
    const int topHeight = frame->top.m_sizeDefault.cy;
    frame->ShowControlBar(&frame->right, FALSE, FALSE);
    EXPECT_EQ(frame->Place(frame->view), CRect(0, topHeight, client.right, client.bottom - statusHeight));

    // The standard bar command toggles by the bar's id, the update shows it.
    EXPECT_TRUE(frame->OnBarCheck(30006));
    EXPECT_TRUE(frame->right.IsVisible());
    EXPECT_FALSE(frame->OnBarCheck(12345));
    frame->OnBarCheck(AFX_IDW_STATUS_BAR);
    EXPECT_FALSE(frame->status.IsVisible());
    EXPECT_EQ(frame->Place(frame->view).bottom, client.bottom);
}

TEST_F(FrameLayoutTest, ResizingTheFrameLaysOutAgain)
{
    frame->MoveWindow(0, 0, 640, 480);
    CRect now = frame->GetClientRect();
    EXPECT_EQ(frame->Place(frame->status).right, now.right);
    EXPECT_EQ(frame->Place(frame->right).right, now.right);
    EXPECT_EQ(frame->Place(frame->status).bottom, now.bottom);
}

TEST(FrameDocking, ABarDockedLeftOfAnotherSharesItsRow)
{
    auto* frame = new CLayoutFrame;
    ASSERT_TRUE(frame->Build(false));
    CDialogBar second;
    ASSERT_TRUE(second.Create(frame, IDD_BAR_RIGHT, WS_CHILD | WS_VISIBLE | CBRS_TOP, 32792));
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->top.EnableDocking(CBRS_ALIGN_ANY);
    second.EnableDocking(CBRS_ALIGN_ANY);

    frame->DockControlBar(&second, AFX_IDW_DOCKBAR_TOP);
    // The title bar goes into the row of the other one, right after it.
    frame->RecalcLayout();
    CRect rect = second.GetWindowRect();
    rect.OffsetRect(1, 0);
    frame->DockControlBar(&frame->top, AFX_IDW_DOCKBAR_TOP, &rect);
    frame->RecalcLayout();

    CRect client = frame->GetClientRect();
    CRect first = frame->Place(second);
    CRect next = frame->Place(frame->top);
    EXPECT_EQ(first.left, 0);
    EXPECT_EQ(first.top, 0);
    EXPECT_EQ(first.Width(), second.m_sizeDefault.cx);
    EXPECT_EQ(next.left, first.right);
    EXPECT_EQ(next.top, first.top);
    EXPECT_EQ(next.Width(), client.Width() / 3 + 4);
    EXPECT_EQ(next.Height(), 40);
    // The row is as high as its highest bar; the view starts below it.
    EXPECT_EQ(frame->Place(frame->view).top, std::max<LONG>(first.Height(), next.Height()));
    EXPECT_TRUE(frame->top.IsDocked());
    EXPECT_EQ(frame->top.GetBarStyle() & CBRS_ALIGN_ANY, static_cast<DWORD>(CBRS_ALIGN_TOP));

    // Without a rectangle a bar gets a row of its own.
    frame->DockControlBar(&frame->top, AFX_IDW_DOCKBAR_TOP);
    frame->RecalcLayout();
    EXPECT_EQ(frame->Place(frame->top).top, frame->Place(second).bottom);
    frame->DestroyWindow();
}

TEST(FrameDocking, AHiddenFrameLaysItsDockedBarsOutOnceShownAVisibleOneAtOnce)
{
    auto* frame = new CLayoutFrame;
    ASSERT_TRUE(frame->Build(false));
    frame->RecalcLayout();
    CDialogBar second;
    ASSERT_TRUE(second.Create(frame, IDD_BAR_RIGHT, WS_CHILD | WS_VISIBLE | CBRS_TOP, 32792));
    frame->EnableDocking(CBRS_ALIGN_ANY);
    frame->top.EnableDocking(CBRS_ALIGN_ANY);
    second.EnableDocking(CBRS_ALIGN_ANY);
    ASSERT_FALSE(frame->IsWindowVisible());

    // Hidden: each docking leaves the bars where they are...
    const CRect avant = frame->Place(frame->view);
    frame->DockControlBar(&frame->top, AFX_IDW_DOCKBAR_TOP);
    frame->DockControlBar(&second, AFX_IDW_DOCKBAR_TOP);
    EXPECT_EQ(avant, frame->Place(frame->view));

    // ...until the frame is shown: one row each, the view below them.
    frame->ShowWindow(SW_SHOWNOACTIVATE);
    EXPECT_EQ(0, frame->Place(frame->top).top);
    EXPECT_EQ(frame->Place(frame->top).bottom, frame->Place(second).top);
    EXPECT_EQ(frame->Place(second).bottom, frame->Place(frame->view).top);

    // Visible: a docking is laid out at once, here into the row of the
    // title bar, right after it.
    CRect rect = frame->top.GetWindowRect();
    rect.OffsetRect(1, 0);
    frame->DockControlBar(&second, AFX_IDW_DOCKBAR_TOP, &rect);
    EXPECT_EQ(frame->Place(frame->top).right, frame->Place(second).left);
    EXPECT_EQ(frame->Place(frame->top).top, frame->Place(second).top);
    EXPECT_EQ(std::max(frame->Place(frame->top).bottom, frame->Place(second).bottom),
              frame->Place(frame->view).top);
    frame->DestroyWindow();
}

TEST_F(FrameLayoutTest, StatusPanesHaveTheirWidthTipAndPlaceForAWindow)
{
    CStatusBar& status = frame->status;
    ASSERT_EQ(status.GetCount(), 2);
    EXPECT_EQ(status.CommandToIndex(ID_INDICATOR_CAPS), 1);
    EXPECT_EQ(status.CommandToIndex(12345), -1);
    // The indicator's text (from the program's strings) sized the pane.
    UINT id = 0;
    UINT style = 0;
    int width = 0;
    status.GetPaneInfo(1, id, style, width);
    EXPECT_EQ(id, static_cast<UINT>(ID_INDICATOR_CAPS));
    EXPECT_GT(width, 0);

    // A pane made 15 pixels wide holds a small window moved onto it.
    status.SetPaneInfo(1, 31202, SBPS_NORMAL, 15);
    CRect pane;
    status.GetItemRect(1, &pane);
    EXPECT_GE(pane.Width(), 15);
    EXPECT_LT(pane.Width(), 40);
    CRect stretch;
    status.GetItemRect(0, &stretch);
    EXPECT_EQ(stretch.left, 0);
    EXPECT_LE(stretch.right, pane.left + 2);
    EXPECT_GT(stretch.Width(), client.Width() / 2);   // the message pane takes the rest

    status.SetPaneTipText(1, "Régime : 01 - Caisse");
    EXPECT_EQ(status.GetPaneTipText(1), "Régime : 01 - Caisse");
    char tip[64] = "";
    SendMessageA(status.m_hWnd, SB_GETTIPTEXTA, MAKEWPARAM(1, sizeof tip), reinterpret_cast<LPARAM>(tip));
    EXPECT_STREQ(tip, "Régime : 01 - Caisse");

    // A disabled pane keeps its text but shows none.
    status.SetPaneText(1, "X");
    status.SetPaneStyle(1, SBPS_DISABLED);
    char shown[16] = "?";
    SendMessageA(status.m_hWnd, SB_GETTEXTA, 1, reinterpret_cast<LPARAM>(shown));
    EXPECT_STREQ(shown, "");
    EXPECT_EQ(status.GetPaneText(1), "X");
}
