// Wrappers of handles nobody owns: temporary until AfxDeleteTempObjects,
// never destroying the handle; permanent wrappers found first.
#include "afx.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The temporary wrappers are kept per thread and outlive a single test, so they are cleared on
// both sides of each one. The exact counts asserted below rely on starting from zero.
class TempWrappers : public ::testing::Test {
protected:
    void SetUp() override { AfxDeleteTempObjects(); }
    void TearDown() override { AfxDeleteTempObjects(); }
};

TEST_F(TempWrappers, UnknownHandlesGetTemporaryWrappersOfTheRightClass)
{
    HPEN pen = CreatePen(PS_SOLID, 1, RGB(1, 2, 3));
    HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    HRGN region = CreateRectRgn(0, 0, 5, 5);
    struct Case { HGDIOBJ handle; CRuntimeClass* cls; };
    const Case cases[] = {
        {pen, RUNTIME_CLASS(CPen)},
        {brush, RUNTIME_CLASS(CBrush)},
        {region, RUNTIME_CLASS(CRgn)},
        {GetStockObject(DEFAULT_GUI_FONT), RUNTIME_CLASS(CFont)},
    };
    // Each handle is looked up more than once, yet four handles must leave a count of 4, because a
    // later lookup returns the wrapper made by the first.
    for (const Case& c : cases) {
        CGdiObject* wrapper = CGdiObject::FromHandle(c.handle);
        ASSERT_NE(wrapper, nullptr);
        EXPECT_TRUE(wrapper->IsKindOf(c.cls)) << c.cls->m_lpszClassName;
        EXPECT_EQ(wrapper->m_hObject, c.handle);
        EXPECT_EQ(CGdiObject::FromHandle(c.handle), wrapper) << "the same wrapper until clean-up";
    }
    EXPECT_EQ(AfxGetTempObjectCount(), 4);
    // Checked after the count, a null handle gives a null pointer and not an empty wrapper.
    EXPECT_EQ(CGdiObject::FromHandle(nullptr), nullptr);

    // From here the wrapper pointers taken in the loop are dangling, so only the raw handles are
    // used. GetObjectType returns 0 for a handle that no longer exists.
    AfxDeleteTempObjects();
    EXPECT_EQ(AfxGetTempObjectCount(), 0);
    for (const Case& c : cases)
        EXPECT_NE(GetObjectType(c.handle), 0u) << "a temporary wrapper never deletes its handle";
    // The test made these three handles and must free them itself. The fourth is a stock object,
    // which needs no deletion.
    DeleteObject(pen);
    DeleteObject(brush);
    DeleteObject(region);
}

TEST_F(TempWrappers, PermanentWrappersAreFoundFirst)
{
    CBrush brush(RGB(4, 5, 6));
    EXPECT_EQ(CBrush::FromHandle(brush), &brush);
    EXPECT_EQ(AfxGetTempObjectCount(), 0);

    // Detach hands the handle back without destroying it, so the lookup that follows finds no
    // permanent wrapper and makes a temporary one.
    HBRUSH handle = static_cast<HBRUSH>(brush.Detach());
    CBrush* temporary = CBrush::FromHandle(handle);
    EXPECT_NE(temporary, &brush) << "a detached wrapper is no longer found";
    EXPECT_EQ(AfxGetTempObjectCount(), 1);

    CBrush adopted;
    // At this point the handle still has its temporary wrapper. The lookup must prefer the
    // permanent one even before the clean-up removes the other.
    ASSERT_TRUE(adopted.Attach(handle));
    EXPECT_EQ(CBrush::FromHandle(handle), &adopted) << "Attach makes it permanent";
    AfxDeleteTempObjects();
    EXPECT_EQ(CBrush::FromHandle(handle), &adopted);
    EXPECT_EQ(AfxGetTempObjectCount(), 0);
}

TEST_F(TempWrappers, DeviceContextsMenusAndImageLists)
{
    HDC screen = GetDC(nullptr);
    CDC* dc = CDC::FromHandle(screen);
    ASSERT_NE(dc, nullptr);
    EXPECT_EQ(dc->m_hDC, screen);
    EXPECT_EQ(dc->m_hAttribDC, screen);

    HMENU menu = CreatePopupMenu();
    CMenu* wrapper = CMenu::FromHandle(menu);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(wrapper->m_hMenu, menu);

    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR24, 1, 1);
    ASSERT_NE(CImageList::FromHandle(images), nullptr);
    // One count covers all three kinds: the DC, the menu and the image list.
    EXPECT_EQ(AfxGetTempObjectCount(), 3);

    AfxDeleteTempObjects();
    EXPECT_EQ(AfxGetTempObjectCount(), 0);
    EXPECT_TRUE(IsMenu(menu)) << "the menu survives its temporary wrapper";
    EXPECT_GE(ImageList_GetImageCount(images), 0);
    EXPECT_NE(GetDeviceCaps(screen, BITSPIXEL), 0) << "the DC survives its temporary wrapper";
    ReleaseDC(nullptr, screen);
    DestroyMenu(menu);
    ImageList_Destroy(images);
}

TEST_F(TempWrappers, EachThreadCleansItsOwn)
{
    HBRUSH brush = CreateSolidBrush(RGB(7, 7, 7));
    CBrush::FromHandle(brush);
    // Starting at -1, a value no count can take, shows whether the worker really wrote its
    // results. They are checked only after join, on the main thread.
    int countInThread = -1;
    int countAfterThreadCleanUp = -1;
    std::thread worker([&] {
        // The same handle is already wrapped on the main thread. A count of 1 here, not 2, shows
        // that the worker neither sees nor shares that wrapper.
        CBrush::FromHandle(brush);
        countInThread = AfxGetTempObjectCount();
        AfxDeleteTempObjects();
        countAfterThreadCleanUp = AfxGetTempObjectCount();
    });
    worker.join();
    EXPECT_EQ(countInThread, 1);
    EXPECT_EQ(countAfterThreadCleanUp, 0);
    EXPECT_EQ(AfxGetTempObjectCount(), 1) << "this thread's wrapper is still there";
    AfxDeleteTempObjects();
    DeleteObject(brush);
}

TEST_F(TempWrappers, SelectingIntoADcDoesNotLeakWrappers)
{
    HDC screen = GetDC(nullptr);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(CDC::FromHandle(screen)));
    // Releasing the DC does not remove its temporary wrapper, which is why it still counts at the
    // end.
    ReleaseDC(nullptr, screen);
    CPen pen(PS_SOLID, 1, RGB(0, 0, 0));
    // The first call returns the DC's original pen, the second puts it back, so the DC no longer
    // holds the local pen when both are destroyed.
    for (int i = 0; i < 500; ++i) {
        CPen* old = dc.SelectObject(&pen);
        dc.SelectObject(old);
    }
    // The screen DC and the DC's first pen: one temporary wrapper each.
    EXPECT_EQ(AfxGetTempObjectCount(), 2);
}

} // namespace
