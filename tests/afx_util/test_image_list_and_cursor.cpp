// CImageList, CWaitCursor and the thread locks.
#include "afx.h"
#include "canvas.h"
#include "fixture_library.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

// Covers image lists, the wait cursor and the thread locks, which share no state with each other
// here. Image lists are filled from a painted strip or a resource bitmap and checked by count and
// by drawn pixels. The wait cursor is checked through nested scopes, and the locks through real
// threads that are joined before their results are read.
TEST(ImageList, AddDrawAndRemove)
{
    CImageList images;
    ASSERT_TRUE(images.Create(2, 2, ILC_COLOR24 | ILC_MASK, 0, 4));
    EXPECT_EQ(images.GetImageCount(), 0);

    // A strip of two images 2 pixels wide: red, then blue.
    Canvas strip(4, 2);
    ASSERT_TRUE(strip.ok());
    strip.dc().FillSolidRect(0, 0, 2, 2, RGB(255, 0, 0));
    strip.dc().FillSolidRect(2, 0, 2, 2, RGB(0, 0, 255));
    CBitmap bitmap;
    // Made compatible with the strip's DC, because a new memory DC alone would give a monochrome
    // bitmap.
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&strip.dc(), 4, 2));
    {
        CDC copy;
        copy.CreateCompatibleDC(&strip.dc());
        CBitmap* old = copy.SelectObject(&bitmap);
        copy.BitBlt(0, 0, 4, 2, &strip.dc(), 0, 0, SRCCOPY);
        // The bitmap must be out of the DC before the image list can take it.
        copy.SelectObject(old);
    }
    // Add returns the index of the first new image. The width of 4 is split into two images of 2,
    // and the mask colour does not occur in them.
    EXPECT_EQ(images.Add(&bitmap, RGB(255, 0, 255)), 0);
    EXPECT_EQ(images.GetImageCount(), 2);
    int cx = 0, cy = 0;
    ASSERT_TRUE(images.GetIconSize(cx, cy));
    EXPECT_EQ(cx, 2);

    Canvas target(8, 8);
    ASSERT_TRUE(target.ok());
    ASSERT_TRUE(images.Draw(&target.dc(), 1, CPoint(4, 4), ILD_NORMAL));
    EXPECT_EQ(target.dc().GetPixel(5, 5), RGB(0, 0, 255));
    EXPECT_EQ(target.dc().GetPixel(1, 1), RGB(255, 255, 255));
    EXPECT_FALSE(images.Draw(nullptr, 0, CPoint(0, 0), ILD_NORMAL));

    EXPECT_TRUE(images.Remove(0));
    EXPECT_EQ(images.GetImageCount(), 1);
    EXPECT_TRUE(images.RemoveAll());
    EXPECT_EQ(images.GetImageCount(), 0);

    HIMAGELIST handle = images.Detach();
    EXPECT_EQ(images.GetImageCount(), 0);
    // Detach gives up ownership, so the test destroys the list itself.
    EXPECT_TRUE(ImageList_Destroy(handle));
}

TEST(ImageList, FromABitmapOfTheResourceChain)
{
    FixtureLibrary fixture;
    ASSERT_NE(fixture.Module(), nullptr);
    CImageList images;
    ASSERT_TRUE(images.Create(IDB_FIXTURE_BITMAP, 2, 0, CLR_NONE));
    EXPECT_EQ(images.GetImageCount(), 2);
    CImageList missing;
    EXPECT_FALSE(missing.Create(IDB_FIXTURE_BITMAP + 1, 2, 0, CLR_NONE));
}

TEST(WaitCursor, ShowsTheHourglassAndRestores)
{
    HCURSOR arrow = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    HCURSOR wait = LoadCursorA(nullptr, MAKEINTRESOURCEA(32514));
    SetCursor(arrow);
    EXPECT_FALSE(AfxIsWaitCursorShown());
    {
        CWaitCursor outer;
        EXPECT_EQ(GetCursor(), wait);
        EXPECT_TRUE(AfxIsWaitCursorShown());
        {
            CWaitCursor inner;
            EXPECT_EQ(GetCursor(), wait);
        }
        EXPECT_EQ(GetCursor(), wait) << "the outer wait goes on";
        EXPECT_TRUE(AfxIsWaitCursorShown());
        // Stands for other code changing the cursor during a wait; Restore brings the hourglass
        // back.
        SetCursor(arrow);
        outer.Restore();
        EXPECT_EQ(GetCursor(), wait);
    }
    EXPECT_EQ(GetCursor(), arrow);
    EXPECT_FALSE(AfxIsWaitCursorShown());
}

TEST(Locks, CriticalSectionKeepsCountsExact)
{
    CCriticalSection section;
    long counter = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 20000; ++i) {
                CSingleLock lock(&section, TRUE);
                long read = counter;
                // Gives up the time slice between reading and writing. Without the lock, other
                // threads would then overwrite counts and the total would miss 4 * 20000.
                if (i % 1000 == 0)
                    Sleep(0);
                counter = read + 1;
            }
        });
    }
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(counter, 80000);
}

TEST(Locks, EventsAndMutexes)
{
    CEvent event(FALSE, TRUE);
    CSingleLock waitEvent(&event);
    EXPECT_FALSE(waitEvent.Lock(0));
    EXPECT_FALSE(waitEvent.IsLocked());
    event.SetEvent();
    EXPECT_TRUE(waitEvent.Lock(0));
    EXPECT_TRUE(waitEvent.IsLocked());
    waitEvent.Unlock();
    // The event stays set after a successful wait, so it must be reset before the last Lock(0) can
    // fail.
    event.ResetEvent();
    EXPECT_FALSE(waitEvent.Lock(0));

    CMutex mutex;
    bool otherGotIt = true;
    {
        CSingleLock held(&mutex, TRUE);
        ASSERT_TRUE(held.IsLocked());
        // Needs a second thread, since a Windows mutex lets its owner lock it again. The flag
        // starts as true, so false can only come from the failed attempt.
        std::thread other([&] {
            CSingleLock attempt(&mutex);
            otherGotIt = attempt.Lock(50);
        });
        other.join();
    }
    EXPECT_FALSE(otherGotIt);
    std::thread after([&] {
        CSingleLock attempt(&mutex);
        otherGotIt = attempt.Lock(1000);
    });
    after.join();
    EXPECT_TRUE(otherGotIt);
}

} // namespace
