// The icon a frame loaded from its resource shows: the resource's, unless
// the frame's PreCreateWindow gives a window class of its own, whose icon
// then stays (the main window picks its edition's icon that way).
#include <gtest/gtest.h>

#include "test_ids.h"
#include "ui_test_support.h"

namespace {

constexpr char kOwnClass[] = "TestFrameOwnClass";

class CResourceFrame : public CFrameWnd {};

class COwnClassFrame : public CFrameWnd {
protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        WNDCLASSA own{};
        if (!GetClassInfoA(AfxGetInstanceHandle(), kOwnClass, &own)) {
            if (!GetClassInfoA(AfxGetInstanceHandle(), AfxFrameWindowClassName(), &own))
                return FALSE;
            own.hInstance = AfxGetInstanceHandle();
            own.lpszClassName = kOwnClass;
            own.hIcon = LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(IDI_TEST_OWN_CLASS));
            if (!RegisterClassA(&own))
                return FALSE;
        }
        cs.lpszClass = kOwnClass;
        return CFrameWnd::PreCreateWindow(cs);
    }
};

HICON ResourceIcon(UINT id) { return LoadIconA(AfxGetInstanceHandle(), MAKEINTRESOURCEA(id)); }

// What the caption and the task switcher show: the window's own icon when
// it has one, otherwise its class's.
HICON ShownIcon(HWND window)
{
    if (auto own = reinterpret_cast<HICON>(SendMessageA(window, WM_GETICON, ICON_BIG, 0)))
        return own;
    return reinterpret_cast<HICON>(GetClassLongPtrA(window, GCLP_HICON));
}

class FrameIconTest : public ::testing::Test {
protected:
    void TearDown() override
    {
        if (frame && frame->m_hWnd)
            frame->DestroyWindow();  // the frame deletes itself
        DropQuitMessages();
    }

    TestApplication app;
    CFrameWnd* frame = nullptr;
};

TEST_F(FrameIconTest, FrameOfTheDefaultClassShowsItsResourceIcon)
{
    frame = new CResourceFrame;
    ASSERT_TRUE(frame->LoadFrame(IDR_TEST_FRAME, WS_OVERLAPPEDWINDOW));
    ASSERT_NE(nullptr, ResourceIcon(IDR_TEST_FRAME));
    EXPECT_EQ(ResourceIcon(IDR_TEST_FRAME), ShownIcon(frame->m_hWnd));
    // The default frame class itself keeps the system's icon.
    WNDCLASSA defaut{};
    ASSERT_TRUE(GetClassInfoA(AfxGetInstanceHandle(), AfxFrameWindowClassName(), &defaut));
    EXPECT_NE(ResourceIcon(IDR_TEST_FRAME), defaut.hIcon);
}

TEST_F(FrameIconTest, FrameWithAClassOfItsOwnKeepsThatClassIcon)
{
    frame = new COwnClassFrame;
    ASSERT_TRUE(frame->LoadFrame(IDR_TEST_FRAME, WS_OVERLAPPEDWINDOW));
    char name[64] = "";
    GetClassNameA(frame->m_hWnd, name, sizeof name);
    EXPECT_STREQ(kOwnClass, name);
    ASSERT_NE(nullptr, ResourceIcon(IDI_TEST_OWN_CLASS));
    EXPECT_EQ(ResourceIcon(IDI_TEST_OWN_CLASS), ShownIcon(frame->m_hWnd));
}

} // namespace
