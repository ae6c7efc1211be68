// Drawing: memory DCs, gradients, solid and 3D rectangles, selection,
// regions, fonts, bitmaps from the resources, blits.
#include "afx.h"
#include "canvas.h"
#include "fixture_library.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Checks the GDI wrapper classes by what they leave behind: pixels, return values and the state of
// raw handles. Tests that draw build their own Canvas, stop if ok() fails, paint through its CDC
// and read the result back with GetPixel, counting on a canvas that starts out white. The others
// work on regions, fonts or device contexts directly. Objects selected into a DC are swapped out
// again before they are destroyed, and the bitmap test depends on when its FixtureLibrary is
// created.
TEST(Drawing, HorizontalGradientRunsFromOneColourToTheOther)
{
    Canvas canvas(64, 8);
    ASSERT_TRUE(canvas.ok());
    CDC& dc = canvas.dc();
    CRect rect(0, 0, 64, 8);
    ASSERT_TRUE(dc.FillGradientRect(&rect, RGB(255, 0, 0), RGB(0, 0, 255), FALSE));

    // The limits leave a margin of 10 because the last column stops one step short of the end
    // colour: 255 / 64 is about 4 per column, so x 63 still has a red of about 4.
    COLORREF left = dc.GetPixel(0, 4);
    COLORREF right = dc.GetPixel(63, 4);
    EXPECT_GE(GetRValue(left), 245);
    EXPECT_LE(GetBValue(left), 10);
    EXPECT_LE(GetRValue(right), 10);
    EXPECT_GE(GetBValue(right), 245);
    // 256 is above any channel value, so the first sample passes the strict comparison. Eight
    // columns lower red by about 32, far more than rounding could hide.
    int previousRed = 256;
    for (int x = 0; x < 64; x += 8) {
        COLORREF c = dc.GetPixel(x, 4);
        EXPECT_LT(GetRValue(c), previousRed) << "x " << x;
        EXPECT_EQ(GetGValue(c), 0) << "x " << x;
        previousRed = GetRValue(c);
        EXPECT_EQ(dc.GetPixel(x, 0), dc.GetPixel(x, 7)) << "columns are uniform";
    }
}

TEST(Drawing, VerticalGradientThroughTriVertices)
{
    Canvas canvas(8, 32);
    ASSERT_TRUE(canvas.ok());
    CDC& dc = canvas.dc();
    // Zeroing leaves vertex 1 black and the unused channels at 0. Channels are 16 bits wide, so
    // 0xFF00 means 255 in a pixel. Over 32 rows green drops by about 8 a row, which puts row 31
    // near 8, under the limit of 10.
    TRIVERTEX vertices[2] = {};
    vertices[0].x = 0;
    vertices[0].y = 0;
    vertices[0].Green = 0xFF00;
    vertices[1].x = 8;
    vertices[1].y = 32;
    // The mesh holds indexes into the vertex array, not coordinates: corner 0 to corner 1.
    GRADIENT_RECT mesh = {0, 1};
    ASSERT_TRUE(dc.GradientFill(vertices, 2, &mesh, 1, GRADIENT_FILL_RECT_V));
    EXPECT_GE(GetGValue(dc.GetPixel(4, 0)), 245);
    EXPECT_LE(GetGValue(dc.GetPixel(4, 31)), 10);
    EXPECT_EQ(dc.GetPixel(0, 16), dc.GetPixel(7, 16)) << "rows are uniform";
    EXPECT_FALSE(dc.GradientFill(nullptr, 0, &mesh, 1, GRADIENT_FILL_RECT_V));
}

TEST(Drawing, SolidAnd3dRectangles)
{
    Canvas canvas(20, 20);
    ASSERT_TRUE(canvas.ok());
    CDC& dc = canvas.dc();
    // An unusual background colour is set first, so a fill that changes it without putting it back
    // is noticed.
    dc.SetBkColor(RGB(1, 2, 3));
    // Right and bottom are exclusive: the fill covers 2 to 17 and leaves 18 white.
    dc.FillSolidRect(CRect(2, 2, 18, 18), RGB(0, 128, 0));
    EXPECT_EQ(dc.GetBkColor(), RGB(1, 2, 3)) << "the background colour is left as it was";
    EXPECT_EQ(dc.GetPixel(1, 1), RGB(255, 255, 255));
    EXPECT_EQ(dc.GetPixel(2, 2), RGB(0, 128, 0));
    EXPECT_EQ(dc.GetPixel(17, 17), RGB(0, 128, 0));
    EXPECT_EQ(dc.GetPixel(18, 18), RGB(255, 255, 255));

    const COLORREF light = RGB(255, 255, 0), dark = RGB(0, 0, 128);
    // Drawn over the green square, so green at (10, 10) shows that only a frame one pixel wide is
    // painted.
    dc.Draw3dRect(CRect(2, 2, 18, 18), light, dark);
    struct Pixel { int x, y; COLORREF expected; };
    const Pixel pixels[] = {
        {2, 2, light},          // top-left corner
        {10, 2, light},         // top edge
        {2, 10, light},         // left edge
        {17, 2, dark},          // top-right corner belongs to the right edge
        {2, 17, dark},          // bottom-left corner belongs to the bottom edge
        {17, 10, dark},         // right edge
        {10, 17, dark},         // bottom edge
        {17, 17, dark},
        {10, 10, RGB(0, 128, 0)},  // inside untouched
        {1, 1, RGB(255, 255, 255)},
        {18, 18, RGB(255, 255, 255)},
    };
    for (const Pixel& p : pixels)
        EXPECT_EQ(dc.GetPixel(p.x, p.y), p.expected) << p.x << "," << p.y;
}

TEST(Drawing, SelectObjectReturnsThePreviousObject)
{
    Canvas canvas(10, 10);
    ASSERT_TRUE(canvas.ok());
    CDC& dc = canvas.dc();
    CPen red(PS_SOLID, 1, RGB(255, 0, 0));
    CPen blue(PS_SOLID, 1, RGB(0, 0, 255));

    // A fresh DC holds the stock black pen, which no CPen here owns. The call must still give a
    // CPen around that handle, never null.
    CPen* original = dc.SelectObject(&red);
    ASSERT_NE(original, nullptr);
    EXPECT_EQ(original->m_hObject, GetStockObject(BLACK_PEN));
    EXPECT_TRUE(original->IsKindOf(RUNTIME_CLASS(CPen)));
    EXPECT_EQ(dc.SelectObject(&blue), &red) << "an owned pen comes back as itself";
    EXPECT_EQ(dc.GetCurrentPen(), &blue);
    // LineTo leaves out its end point, so x runs from 0 to 9. The blue pixel proves that the pen
    // handle itself was selected, not just remembered by the wrapper.
    dc.MoveTo(0, 5);
    dc.LineTo(10, 5);
    EXPECT_EQ(dc.GetPixel(5, 5), RGB(0, 0, 255));
    // The first pen goes back before red and blue are destroyed, as a pen must not be deleted
    // while a DC still uses it.
    EXPECT_EQ(dc.SelectObject(original), &blue);

    CBrush brush(RGB(0, 255, 0));
    CBrush* oldBrush = dc.SelectObject(&brush);
    ASSERT_NE(oldBrush, nullptr);
    dc.SelectObject(oldBrush);
    CGdiObject* stock = dc.SelectStockObject(NULL_BRUSH);
    ASSERT_NE(stock, nullptr);
    // Compares handles, not wrapper addresses: what matters is that the stock call reports the
    // brush put back two steps earlier.
    EXPECT_EQ(stock->m_hObject, oldBrush->m_hObject);
}

TEST(Drawing, SaveAndRestoreState)
{
    Canvas canvas(4, 4);
    ASSERT_TRUE(canvas.ok());
    CDC& dc = canvas.dc();
    dc.SetTextColor(RGB(10, 20, 30));
    dc.SetBkMode(OPAQUE);
    int saved = dc.SaveDC();
    // SaveDC returns 0 on failure; any other value names the saved level that RestoreDC needs.
    ASSERT_NE(saved, 0);
    dc.SetTextColor(RGB(200, 0, 0));
    dc.SetBkMode(TRANSPARENT);
    EXPECT_TRUE(dc.RestoreDC(saved));
    EXPECT_EQ(dc.GetTextColor(), RGB(10, 20, 30));
    EXPECT_EQ(dc.GetBkMode(), OPAQUE);
}

TEST(Drawing, DrawingObjectsDeleteTheirHandles)
{
    // Each maker copies out the raw handle before its local object is destroyed, so the caller
    // receives a handle whose owner is already gone.
    const std::function<HGDIOBJ()> makers[] = {
        [] { CPen pen(PS_SOLID, 2, RGB(1, 2, 3)); return pen.m_hObject; },
        [] { CBrush brush(RGB(1, 2, 3)); return brush.m_hObject; },
        [] { CBrush brush(HS_CROSS, RGB(1, 2, 3)); return brush.m_hObject; },
        [] { CFont font; font.CreatePointFont(100, "Arial"); return font.m_hObject; },
        [] { CRgn rgn; rgn.CreateEllipticRgn(0, 0, 10, 10); return rgn.m_hObject; },
        [] { CBitmap bitmap; bitmap.CreateBitmap(4, 4, 1, 1, nullptr); return bitmap.m_hObject; },
    };
    for (std::size_t i = 0; i < std::size(makers); ++i) {
        HGDIOBJ handle = makers[i]();
        // Needed for the next check to mean something: a failed creation would give null, whose
        // object type is 0 as well.
        ASSERT_NE(handle, nullptr) << i;
        EXPECT_EQ(GetObjectType(handle), 0u) << "object " << i << " still alive";
    }

    // Detach hands the handle over: nothing is deleted.
    HGDIOBJ kept;
    {
        CBrush brush(RGB(9, 9, 9));
        kept = brush.Detach();
    }
    EXPECT_EQ(GetObjectType(kept), static_cast<DWORD>(OBJ_BRUSH));
    // After Detach the brush no longer owns the handle, so the test has to delete it.
    DeleteObject(kept);
}

TEST(Drawing, RegionsCombineAndHitTest)
{
    CRgn left, right, both, none;
    ASSERT_TRUE(left.CreateRectRgn(0, 0, 10, 10));
    ASSERT_TRUE(right.CreateRoundRectRgn(20, 0, 40, 20, 6, 6));
    // CombineRgn writes into an existing region, so the target needs a handle first. Its empty
    // rectangle is then replaced.
    ASSERT_TRUE(both.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(both.CombineRgn(&left, &right, RGN_OR), COMPLEXREGION);
    struct Case { int x, y; bool inside; };
    // Right and bottom edges are outside: (9, 9) is in the first square and (10, 10) is not. (15,
    // 5) falls in the gap between the two shapes.
    const Case cases[] = {
        {5, 5, true}, {9, 9, true}, {10, 10, false}, {15, 5, false},
        {30, 10, true}, {20, 0, false} /* a rounded corner */, {37, 10, true}, {41, 10, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(both.PtInRegion(c.x, c.y) != FALSE, c.inside) << c.x << "," << c.y;

    CRect box;
    EXPECT_NE(both.GetRgnBox(&box), ERROR);
    EXPECT_EQ(box.TopLeft(), CPoint(0, 0));
    // A range instead of exactly 40, since the rounded shape need not reach the nominal edge.
    EXPECT_GE(box.right, 38);
    EXPECT_LE(box.right, 40);

    EXPECT_EQ(none.CombineRgn(&left, &right, RGN_OR), ERROR) << "a region without handle cannot receive";
    EXPECT_EQ(both.CombineRgn(&left, nullptr, RGN_OR), ERROR);
    EXPECT_EQ(both.CopyRgn(&left), SIMPLEREGION);
    EXPECT_TRUE(both.EqualRgn(&left));
    // The target is also a source here. It equals left after the copy, so left minus left is
    // empty.
    EXPECT_EQ(both.CombineRgn(&both, &left, RGN_DIFF), NULLREGION);

    CRgn ellipse;
    ASSERT_TRUE(ellipse.CreateEllipticRgn(0, 0, 20, 20));
    EXPECT_TRUE(ellipse.PtInRegion(CPoint(10, 10)));
    // (1, 1) is 9 across and 9 down from the centre, about 12.7 away and beyond the radius of 10.
    EXPECT_FALSE(ellipse.PtInRegion(CPoint(1, 1)));
    ellipse.OffsetRgn(100, 0);
    EXPECT_TRUE(ellipse.PtInRegion(110, 10));
}

TEST(Drawing, PointFontFollowsTheScreenResolution)
{
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "Arial"));
    LOGFONTA lf = {};
    ASSERT_GT(font.GetLogFont(&lf), 0);
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    // The size is given in tenths of a point, so 100 is 10 points at 72 to the inch. At 96 dpi
    // this gives -13; the negative sign asks for character height, not cell height.
    EXPECT_EQ(lf.lfHeight, -MulDiv(dpi, 10, 72));
    EXPECT_STREQ(lf.lfFaceName, "Arial");

    CFont bold;
    ASSERT_TRUE(bold.CreateFont(-12, 0, 0, 0, FW_BOLD, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, "Arial"));
    ASSERT_GT(bold.GetLogFont(&lf), 0);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
}

TEST(Drawing, TextMeasureAndDraw)
{
    Canvas canvas(200, 40);
    ASSERT_TRUE(canvas.ok());
    CDC& dc = canvas.dc();
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(100, "Arial"));
    CFont* old = dc.SelectObject(&font);
    CSize small = dc.GetTextExtent(CString("Bon"));
    CSize large = dc.GetTextExtent(CString("Bonjour à tous"));
    EXPECT_GT(small.cx, 0);
    EXPECT_GT(large.cx, small.cx);
    EXPECT_EQ(dc.GetTextExtent(CString()), CSize(0, 0));

    CRect rect(0, 0, 200, 40);
    dc.SetTextColor(RGB(0, 0, 0));
    // With an opaque background, the box behind the letters could be counted as text below.
    dc.SetBkMode(TRANSPARENT);
    EXPECT_GT(dc.DrawText(CString("Bonjour"), &rect, DT_LEFT | DT_TOP | DT_SINGLELINE), 0);
    int dark = 0;
    for (int x = 0; x < 60; ++x)
        for (int y = 0; y < 20; ++y)
            dark += dc.GetPixel(x, y) != RGB(255, 255, 255);
    EXPECT_GT(dark, 10) << "the text left pixels";

    // DT_CALCRECT draws nothing and only adjusts the rectangle. The width of 50 forces the
    // sentence to wrap, so the height must exceed one line.
    CRect measure(0, 0, 50, 0);
    dc.DrawText(CString("un texte assez long pour passer à la ligne"), &measure, DT_CALCRECT | DT_WORDBREAK);
    EXPECT_GT(measure.Height(), small.cy) << "several lines";
    // The font is declared after the canvas and so is destroyed first; it must leave the DC before
    // that.
    dc.SelectObject(old);
}

TEST(Drawing, BitBltAndStretchBlt)
{
    Canvas source(4, 4), target(16, 16);
    ASSERT_TRUE(source.ok() && target.ok());
    source.dc().FillSolidRect(0, 0, 2, 4, RGB(255, 0, 0));
    source.dc().FillSolidRect(2, 0, 2, 4, RGB(0, 0, 255));
    ASSERT_TRUE(target.dc().BitBlt(0, 0, 4, 4, &source.dc(), 0, 0, SRCCOPY));
    EXPECT_EQ(target.dc().GetPixel(1, 1), RGB(255, 0, 0));
    EXPECT_EQ(target.dc().GetPixel(3, 3), RGB(0, 0, 255));
    // Four source columns stretch to 16, a factor of 4. Source column 2, the first blue one,
    // therefore starts at x 8, and x 7 is still red.
    ASSERT_TRUE(target.dc().StretchBlt(0, 8, 16, 8, &source.dc(), 0, 0, 4, 4, SRCCOPY));
    EXPECT_EQ(target.dc().GetPixel(7, 12), RGB(255, 0, 0));
    EXPECT_EQ(target.dc().GetPixel(8, 12), RGB(0, 0, 255));
    // Right of the first copy and above the second, so it must still be white.
    EXPECT_EQ(target.dc().GetPixel(8, 5), RGB(255, 255, 255));
}

TEST(Drawing, BitmapsFromTheResourceChain)
{
    // Has to run before the fixture exists: the same id is not found yet, and the failed load
    // leaves an empty bitmap of size (0, 0).
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(IDB_FIXTURE_BITMAP));
    EXPECT_EQ(missing.GetSize(), CSize(0, 0));

    FixtureLibrary fixture;
    ASSERT_NE(fixture.Module(), nullptr);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.LoadBitmap(IDB_FIXTURE_BITMAP));
    EXPECT_EQ(bitmap.GetSize(), CSize(4, 2));
    BITMAP info = {};
    ASSERT_GT(bitmap.GetBitmap(&info), 0);
    EXPECT_EQ(info.bmWidth, 4);

    Canvas canvas(4, 2);
    ASSERT_TRUE(canvas.ok());
    CDC memory;
    ASSERT_TRUE(memory.CreateCompatibleDC(&canvas.dc()));
    CBitmap* old = memory.SelectObject(&bitmap);
    ASSERT_NE(old, nullptr);
    canvas.dc().BitBlt(0, 0, 4, 2, &memory, 0, 0, SRCCOPY);
    memory.SelectObject(old);
    EXPECT_EQ(canvas.dc().GetPixel(0, 0), RGB(255, 0, 0));
    EXPECT_EQ(canvas.dc().GetPixel(3, 1), RGB(0, 0, 255));

    CBitmap direct;
    // This overload names the module itself instead of searching the chain.
    EXPECT_TRUE(direct.LoadBitmap(fixture.Module(), IDB_FIXTURE_BITMAP));
}

TEST(Drawing, DeviceCapsAndMissingPrinter)
{
    CDC info;
    ASSERT_TRUE(info.CreateIC("DISPLAY", nullptr, nullptr, nullptr));
    EXPECT_GT(info.GetDeviceCaps(BITSPIXEL), 0);
    EXPECT_GT(info.GetDeviceCaps(HORZRES), 0);

    CDC printer;
    EXPECT_FALSE(printer.CreateDC(nullptr, "Imprimante qui n'existe pas", nullptr, nullptr));
    // A failed CreateDC must leave the object empty, so callers can test m_hDC.
    EXPECT_EQ(printer.m_hDC, nullptr);
    EXPECT_FALSE(printer.IsPrinting());
}

} // namespace
