/*
 * Wraps a GDI device context in CDC objects, largely as thin calls that hand m_hDC or m_hAttribDC
 * to the matching Win32 function. The Create methods end in Attach, which sets both handles and
 * registers the object in the map behind DcMap. Detach undoes that, and DeleteDC, also run by the
 * destructor, destroys the handle Detach returns. Drawing and settings go to m_hDC, while many
 * queries read m_hAttribDC. The typed select methods unwrap an object to its raw handle, call GDI
 * and wrap the previous object through FromHandle.
 */
#include "afx_util_dc.h"

#include <vector>

namespace {

// Fills in the two handles directly instead of calling Attach, so the new wrapper makes no
// permanent entry in the map.
CObject* MakeDcWrapper(void* handle)
{
    CDC* wrapper = new CDC;
    wrapper->m_hDC = wrapper->m_hAttribDC = static_cast<HDC>(handle);
    return wrapper;
}

// Clearing the handles matters because ~CDC calls DeleteDC: with m_hDC null it returns early, so
// destroying a borrowed wrapper leaves the DC itself alive.
void ReleaseDcWrapper(CObject* wrapper)
{
    CDC* dc = static_cast<CDC*>(wrapper);
    dc->m_hDC = dc->m_hAttribDC = nullptr;
}

CHandleMap& DcMap()
{
    static CHandleMap map(&MakeDcWrapper, &ReleaseDcWrapper);
    return map;
}

HDC SourceOf(CDC* dc)
{
    return dc ? dc->m_hDC : nullptr;
}

HBRUSH BrushOf(CBrush* brush)
{
    return brush ? static_cast<HBRUSH>(brush->m_hObject) : nullptr;
}

HRGN RegionOf(CRgn* region)
{
    return region ? static_cast<HRGN>(region->m_hObject) : nullptr;
}

} // namespace

IMPLEMENT_DYNCREATE(CDC, CObject)

CDC::~CDC()
{
    // A DC that is still attached dies with the object; call Detach first to keep it.
    DeleteDC();
}

// A wrapper made for this call belongs to the map and may go at the next DeleteTempMap, so don't
// store or delete the pointer.
CDC* CDC::FromHandle(HDC handle)
{
    return static_cast<CDC*>(DcMap().FromHandle(handle));
}

void CDC::DeleteTempMap()
{
    DcMap().DeleteTemp();
}

BOOL CDC::Attach(HDC handle)
{
    ASSERT(m_hDC == nullptr);
    // A null handle changes nothing, which lets the Create methods pass a failed GDI result
    // straight in and return FALSE.
    if (!handle)
        return FALSE;
    // If the ASSERT does not stop the run, the old DC is destroyed before its handle is
    // overwritten, since it would otherwise leak.
    if (m_hDC)
        DeleteDC();
    m_hDC = m_hAttribDC = handle;
    DcMap().SetPermanent(handle, this);
    return TRUE;
}

// Hands ownership to the caller. The map entry is removed while the handle is still known, and the
// destructor then has nothing to delete. With no DC attached the result is null.
HDC CDC::Detach()
{
    HDC handle = m_hDC;
    if (handle)
        DcMap().RemovePermanent(handle, this);
    m_hDC = m_hAttribDC = nullptr;
    return handle;
}

BOOL CDC::DeleteDC()
{
    if (!m_hDC)
        return FALSE;
    // Detach runs before the Win32 call, so the map no longer holds the handle once Windows is
    // free to reuse its value. A second call finds m_hDC null and returns FALSE.
    return ::DeleteDC(Detach());
}

BOOL CDC::CreateDC(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA* init)
{
    return Attach(::CreateDCA(driver, device, output, init));
}

BOOL CDC::CreateIC(LPCSTR driver, LPCSTR device, LPCSTR output, const DEVMODEA* init)
{
    return Attach(::CreateICA(driver, device, output, init));
}

// A null dc gives a memory DC compatible with the screen. The new DC starts with a 1 by 1
// monochrome bitmap, so select one of the needed size before drawing.
BOOL CDC::CreateCompatibleDC(CDC* dc)
{
    return Attach(::CreateCompatibleDC(SourceOf(dc)));
}

int CDC::SaveDC()
{
    return ::SaveDC(m_hDC);
}

// A positive savedDC is a value returned by SaveDC; a negative one counts back, so -1 restores the
// latest save.
BOOL CDC::RestoreDC(int savedDC)
{
    return ::RestoreDC(m_hDC, savedDC);
}

int CDC::GetDeviceCaps(int index) const
{
    return ::GetDeviceCaps(m_hAttribDC, index);
}

// ---- Selection

HGDIOBJ CDC::SelectObject(HGDIOBJ object)
{
    // Null is refused here, so the typed overloads can pass on a missing wrapper as a null handle.
    // HGDI_ERROR also becomes null below, leaving callers one failure value.
    if (!m_hDC || !object)
        return nullptr;
    HGDIOBJ old = ::SelectObject(m_hDC, object);
    return old == HGDI_ERROR ? nullptr : old;
}

// Passes a raw handle, so the HGDIOBJ overload does the work. Select the returned pen back before
// deleting the new one, since a GDI object should not be destroyed while a DC uses it.
CPen* CDC::SelectObject(CPen* pen)
{
    return CPen::FromHandle(static_cast<HPEN>(SelectObject(pen ? pen->m_hObject : nullptr)));
}

CBrush* CDC::SelectObject(CBrush* brush)
{
    return CBrush::FromHandle(static_cast<HBRUSH>(SelectObject(brush ? brush->m_hObject : nullptr)));
}

CFont* CDC::SelectObject(CFont* font)
{
    return CFont::FromHandle(static_cast<HFONT>(SelectObject(font ? font->m_hObject : nullptr)));
}

// GDI takes a bitmap only into a memory DC, and only into one DC at a time.
CBitmap* CDC::SelectObject(CBitmap* bitmap)
{
    return CBitmap::FromHandle(static_cast<HBITMAP>(SelectObject(bitmap ? bitmap->m_hObject : nullptr)));
}

CGdiObject* CDC::SelectObject(CGdiObject* object)
{
    // A region becomes the clip region rather than a selected object, so there is no previous
    // object to return and null does not signal failure here.
    if (object && object->GetObjectType() == OBJ_REGION) {
        SelectObject(static_cast<CRgn*>(object));
        return nullptr;
    }
    return CGdiObject::FromHandle(SelectObject(object ? object->m_hObject : nullptr));
}

int CDC::SelectObject(CRgn* region)
{
    return SelectClipRgn(region);
}

CGdiObject* CDC::SelectStockObject(int index)
{
    return CGdiObject::FromHandle(SelectObject(::GetStockObject(index)));
}

// Palettes need their own GDI call because SelectObject does not accept them. Call RealizePalette
// afterwards to map the entries to the device.
CPalette* CDC::SelectPalette(CPalette* palette, BOOL forceBackground)
{
    if (!m_hDC || !palette)
        return nullptr;
    return CPalette::FromHandle(::SelectPalette(m_hDC, static_cast<HPALETTE>(palette->m_hObject), forceBackground));
}

UINT CDC::RealizePalette()
{
    return ::RealizePalette(m_hDC);
}

// Reads the handle without changing the selection. The four getters after it differ in the OBJ_
// constant and the wrapper type.
CPen* CDC::GetCurrentPen() const
{
    return CPen::FromHandle(static_cast<HPEN>(::GetCurrentObject(m_hDC, OBJ_PEN)));
}

CBrush* CDC::GetCurrentBrush() const
{
    return CBrush::FromHandle(static_cast<HBRUSH>(::GetCurrentObject(m_hDC, OBJ_BRUSH)));
}

CFont* CDC::GetCurrentFont() const
{
    return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}

CBitmap* CDC::GetCurrentBitmap() const
{
    return CBitmap::FromHandle(static_cast<HBITMAP>(::GetCurrentObject(m_hDC, OBJ_BITMAP)));
}

CPalette* CDC::GetCurrentPalette() const
{
    return CPalette::FromHandle(static_cast<HPALETTE>(::GetCurrentObject(m_hDC, OBJ_PAL)));
}

// ---- Attributes

COLORREF CDC::SetBkColor(COLORREF color) { return ::SetBkColor(m_hDC, color); }
// In this group the setters act on m_hDC and return the previous value, so a caller can put it
// back; the getters read m_hAttribDC.
COLORREF CDC::GetBkColor() const { return ::GetBkColor(m_hAttribDC); }
int CDC::SetBkMode(int mode) { return ::SetBkMode(m_hDC, mode); }
int CDC::GetBkMode() const { return ::GetBkMode(m_hAttribDC); }
COLORREF CDC::SetTextColor(COLORREF color) { return ::SetTextColor(m_hDC, color); }
COLORREF CDC::GetTextColor() const { return ::GetTextColor(m_hAttribDC); }
UINT CDC::SetTextAlign(UINT flags) { return ::SetTextAlign(m_hDC, flags); }
UINT CDC::GetTextAlign() const { return ::GetTextAlign(m_hAttribDC); }
int CDC::SetTextCharacterExtra(int extra) { return ::SetTextCharacterExtra(m_hDC, extra); }
int CDC::SetROP2(int mode) { return ::SetROP2(m_hDC, mode); }
int CDC::GetROP2() const { return ::GetROP2(m_hAttribDC); }
int CDC::SetPolyFillMode(int mode) { return ::SetPolyFillMode(m_hDC, mode); }
int CDC::SetStretchBltMode(int mode) { return ::SetStretchBltMode(m_hDC, mode); }
int CDC::SetMapMode(int mode) { return ::SetMapMode(m_hDC, mode); }
int CDC::GetMapMode() const { return ::GetMapMode(m_hAttribDC); }

CPoint CDC::SetViewportOrg(int x, int y)
{
    // Zeroed first, so a failed call returns (0, 0) and not stack garbage. That cannot be told
    // from a real origin at (0, 0).
    POINT old = {};
    ::SetViewportOrgEx(m_hDC, x, y, &old);
    return CPoint(old);
}

CPoint CDC::GetViewportOrg() const
{
    POINT point = {};
    ::GetViewportOrgEx(m_hAttribDC, &point);
    return CPoint(point);
}

CPoint CDC::OffsetViewportOrg(int dx, int dy)
{
    POINT old = {};
    ::OffsetViewportOrgEx(m_hDC, dx, dy, &old);
    return CPoint(old);
}

// Extents count only in MM_ISOTROPIC and MM_ANISOTROPIC; the fixed mapping modes ignore them. In
// MM_ISOTROPIC set the window extent first, because GDI adjusts the viewport to keep both axes in
// scale.
CSize CDC::SetViewportExt(int cx, int cy)
{
    SIZE old = {};
    ::SetViewportExtEx(m_hDC, cx, cy, &old);
    return CSize(old);
}

CSize CDC::GetViewportExt() const
{
    SIZE size = {};
    ::GetViewportExtEx(m_hAttribDC, &size);
    return CSize(size);
}

CPoint CDC::SetWindowOrg(int x, int y)
{
    POINT old = {};
    ::SetWindowOrgEx(m_hDC, x, y, &old);
    return CPoint(old);
}

CPoint CDC::GetWindowOrg() const
{
    POINT point = {};
    ::GetWindowOrgEx(m_hAttribDC, &point);
    return CPoint(point);
}

CSize CDC::SetWindowExt(int cx, int cy)
{
    SIZE old = {};
    ::SetWindowExtEx(m_hDC, cx, cy, &old);
    return CSize(old);
}

CSize CDC::GetWindowExt() const
{
    SIZE size = {};
    ::GetWindowExtEx(m_hAttribDC, &size);
    return CSize(size);
}

void CDC::DPtoLP(LPPOINT points, int count) const { ::DPtoLP(m_hAttribDC, points, count); }
// A RECT is left, top, right, bottom in a row, so it reads as two POINTs, hence the count of 2.
// The corners are not reordered: in a mode whose y axis points up, such as MM_LOMETRIC, top ends
// up greater than bottom.
void CDC::DPtoLP(LPRECT rect) const { ::DPtoLP(m_hAttribDC, reinterpret_cast<LPPOINT>(rect), 2); }
void CDC::LPtoDP(LPPOINT points, int count) const { ::LPtoDP(m_hAttribDC, points, count); }
void CDC::LPtoDP(LPRECT rect) const { ::LPtoDP(m_hAttribDC, reinterpret_cast<LPPOINT>(rect), 2); }
COLORREF CDC::GetNearestColor(COLORREF color) const { return ::GetNearestColor(m_hAttribDC, color); }

// ---- Clipping

int CDC::SelectClipRgn(CRgn* region)
{
    // GDI works on a copy, so the caller still owns the region. Its coordinates are device units,
    // and a null region removes the clipping.
    return ::SelectClipRgn(m_hDC, RegionOf(region));
}

int CDC::SelectClipRgn(CRgn* region, int mode)
{
    // A null region is valid only with RGN_COPY, where it resets the clipping; the other modes
    // need a region to combine.
    return ::ExtSelectClipRgn(m_hDC, RegionOf(region), mode);
}

// Takes logical coordinates, unlike SelectClipRgn, and can only shrink the clip area. Bracket it
// with SaveDC and RestoreDC to get the old area back.
int CDC::IntersectClipRect(int x1, int y1, int x2, int y2) { return ::IntersectClipRect(m_hDC, x1, y1, x2, y2); }
int CDC::IntersectClipRect(LPCRECT r) { return IntersectClipRect(r->left, r->top, r->right, r->bottom); }
int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2) { return ::ExcludeClipRect(m_hDC, x1, y1, x2, y2); }
int CDC::ExcludeClipRect(LPCRECT r) { return ExcludeClipRect(r->left, r->top, r->right, r->bottom); }
int CDC::GetClipBox(LPRECT rect) const { return ::GetClipBox(m_hDC, rect); }
BOOL CDC::PtVisible(int x, int y) const { return ::PtVisible(m_hDC, x, y); }
BOOL CDC::RectVisible(LPCRECT rect) const { return ::RectVisible(m_hDC, rect); }

// ---- Text

BOOL CDC::TextOut(int x, int y, LPCSTR text, int count)
{
    return text ? ::TextOutA(m_hDC, x, y, text, count) : FALSE;
}

BOOL CDC::TextOut(int x, int y, const CString& text)
{
    return TextOut(x, y, text, text.GetLength());
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, LPCSTR text, int count, const int* widths)
{
    // The text may be null when ETO_OPAQUE and the rectangle do the work, as in FillSolidRect. The
    // count is cast to unsigned, so -1 cannot stand for a NUL-terminated text.
    return ::ExtTextOutA(m_hDC, x, y, options, rect, text, static_cast<UINT>(count), widths);
}

BOOL CDC::ExtTextOut(int x, int y, UINT options, LPCRECT rect, const CString& text, const int* widths)
{
    return ExtTextOut(x, y, options, rect, text, text.GetLength(), widths);
}

CSize CDC::TabbedTextOut(int x, int y, LPCSTR text, int count, int tabCount, const int* tabs, int tabOrigin)
{
    LONG packed = ::TabbedTextOutA(m_hDC, x, y, text, count, tabCount, tabs, tabOrigin);
    // The extent comes packed with the width in the low word and the height in the high word:
    // 0x00100064 gives 100 by 16.
    return CSize(LOWORD(packed), HIWORD(packed));
}

int CDC::DrawText(LPCSTR text, int count, LPRECT rect, UINT format)
{
    if (!text || !rect)
        return 0;
    // DT_MODIFYSTRING would write into the caller's text: work on a copy.
    if (format & DT_MODIFYSTRING) {
        // A negative count means the text ends at its NUL. DrawTextA may add up to four characters
        // here, so the copy gets eight spare NULs: "abc" grows to 11 bytes. The NULs also let the
        // call pass -1 as the length. The shortened text stays in the copy and does not reach the
        // caller.
        std::string copy = count < 0 ? std::string(text) : std::string(text, static_cast<std::size_t>(count));
        copy.resize(copy.size() + 8, '\0');
        return ::DrawTextA(m_hDC, copy.data(), -1, rect, format);
    }
    return ::DrawTextA(m_hDC, text, count, rect, format);
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT format)
{
    // With the flag masked out, the other overload draws straight from the string without making a
    // copy.
    return DrawText(text, text.GetLength(), rect, format & ~static_cast<UINT>(DT_MODIFYSTRING));
}

CSize CDC::GetTextExtent(LPCSTR text, int count) const
{
    SIZE size = {};
    if (text && count > 0)
        ::GetTextExtentPoint32A(m_hAttribDC, text, count, &size);
    return CSize(size);
}

CSize CDC::GetTextExtent(const CString& text) const
{
    return GetTextExtent(text, text.GetLength());
}

// Measures on m_hDC, where GetTextExtent uses m_hAttribDC; the results can differ when the two
// handles name different DCs.
CSize CDC::GetOutputTextExtent(const CString& text) const
{
    SIZE size = {};
    if (!text.IsEmpty())
        ::GetTextExtentPoint32A(m_hDC, text, text.GetLength(), &size);
    return CSize(size);
}

BOOL CDC::GetTextMetrics(LPTEXTMETRICA metrics) const
{
    return ::GetTextMetricsA(m_hAttribDC, metrics);
}

int CDC::GetTextFace(CString& face) const
{
    // Starts empty, so a failed GetTextFaceA leaves face empty rather than filled with garbage.
    char name[LF_FACESIZE] = "";
    int n = ::GetTextFaceA(m_hAttribDC, sizeof name, name);
    face = name;
    return n;
}

BOOL CDC::GrayString(CBrush* brush, GRAYSTRINGPROC output, LPARAM data, int count, int x, int y, int width, int height)
{
    return ::GrayStringA(m_hDC, BrushOf(brush), output, data, count, x, y, width, height);
}

// ---- Lines and curves

CPoint CDC::MoveTo(int x, int y)
{
    POINT old = {};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}

BOOL CDC::LineTo(int x, int y) { return ::LineTo(m_hDC, x, y); }

CPoint CDC::GetCurrentPosition() const
{
    POINT point = {};
    ::GetCurrentPositionEx(m_hAttribDC, &point);
    return CPoint(point);
}

BOOL CDC::Polyline(const POINT* points, int count) { return ::Polyline(m_hDC, points, count); }
// Expects a start point plus three points per curve: 4 points draw one curve, 7 draw two.
BOOL CDC::PolyBezier(const POINT* points, int count) { return ::PolyBezier(m_hDC, points, static_cast<DWORD>(count)); }

// The last two points only set angles: the arc runs between the places where lines from the centre
// through them meet the ellipse, so they need not lie on it. Pie and Chord read them the same way.
BOOL CDC::Arc(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Arc(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Arc(LPCRECT r, POINT start, POINT end)
{
    return Arc(r->left, r->top, r->right, r->bottom, start.x, start.y, end.x, end.y);
}

// ---- Filled shapes

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2) { return ::Rectangle(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Rectangle(LPCRECT r) { return Rectangle(r->left, r->top, r->right, r->bottom); }

BOOL CDC::RoundRect(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    return ::RoundRect(m_hDC, x1, y1, x2, y2, cornerWidth, cornerHeight);
}

BOOL CDC::RoundRect(LPCRECT r, POINT corner)
{
    return RoundRect(r->left, r->top, r->right, r->bottom, corner.x, corner.y);
}

BOOL CDC::Ellipse(int x1, int y1, int x2, int y2) { return ::Ellipse(m_hDC, x1, y1, x2, y2); }
BOOL CDC::Ellipse(LPCRECT r) { return Ellipse(r->left, r->top, r->right, r->bottom); }
BOOL CDC::Polygon(const POINT* points, int count) { return ::Polygon(m_hDC, points, count); }

// The polygons lie back to back in points, and counts gives their lengths: counts of {3, 4} use 7
// points.
BOOL CDC::PolyPolygon(const POINT* points, const int* counts, int polygons)
{
    return ::PolyPolygon(m_hDC, points, counts, polygons);
}

BOOL CDC::Pie(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Pie(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

BOOL CDC::Chord(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4)
{
    return ::Chord(m_hDC, x1, y1, x2, y2, x3, y3, x4, y4);
}

void CDC::FillRect(LPCRECT rect, CBrush* brush)
{
    if (rect && brush)
        ::FillRect(m_hDC, rect, BrushOf(brush));
}

void CDC::FrameRect(LPCRECT rect, CBrush* brush)
{
    if (rect && brush)
        ::FrameRect(m_hDC, rect, BrushOf(brush));
}

void CDC::InvertRect(LPCRECT rect) { if (rect) ::InvertRect(m_hDC, rect); }
// Drawn by XOR, so a second call with the same rectangle erases it.
void CDC::DrawFocusRect(LPCRECT rect) { if (rect) ::DrawFocusRect(m_hDC, rect); }

// Puts the old background colour back afterwards, so later text output is not affected by the
// fill.
void CDC::FillSolidRect(LPCRECT rect, COLORREF color)
{
    if (!rect)
        return;
    // An opaque text output of nothing fills the rectangle with the
    // background colour: the cheapest solid fill of GDI.
    COLORREF old = ::SetBkColor(m_hDC, color);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, rect, nullptr, 0, nullptr);
    ::SetBkColor(m_hDC, old);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF color)
{
    // The right and bottom edges are exclusive: x = 10 and cx = 5 give right = 15, which fills
    // columns 10 to 14.
    RECT rect = {x, y, x + cx, y + cy};
    FillSolidRect(&rect, color);
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight)
{
    if (rect)
        Draw3dRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top, topLeft, bottomRight);
}

// The top-right and bottom-left corners take the bottomRight colour. For x = 10, y = 20, cx = 5,
// cy = 4 the top line covers columns 10 to 13 and the left line rows 20 to 22, while the right
// line fills column 14 and the bottom line row 23 in full.
void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF topLeft, COLORREF bottomRight)
{
    if (cx <= 0 || cy <= 0)
        return;
    FillSolidRect(x, y, cx - 1, 1, topLeft);            // top, without the last pixel
    FillSolidRect(x, y, 1, cy - 1, topLeft);            // left, without the last pixel
    FillSolidRect(x + cx - 1, y, 1, cy, bottomRight);   // right
    FillSolidRect(x, y + cy - 1, cx, 1, bottomRight);   // bottom
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT flags) { return ::DrawEdge(m_hDC, rect, edge, flags); }
BOOL CDC::DrawFrameControl(LPRECT rect, UINT type, UINT state) { return ::DrawFrameControl(m_hDC, rect, type, state); }
BOOL CDC::DrawIcon(int x, int y, HICON icon) { return ::DrawIcon(m_hDC, x, y, icon); }

BOOL CDC::DrawState(CPoint point, CSize size, HBITMAP bitmap, UINT flags, CBrush* brush)
{
    // The bitmap handle travels as the data argument, so no drawing callback is needed. DST_BITMAP
    // is added here, leaving the caller to pass just the state flags; the brush matters only with
    // DSS_MONO.
    return ::DrawStateA(m_hDC, BrushOf(brush), nullptr, reinterpret_cast<LPARAM>(bitmap), 0,
                        point.x, point.y, size.cx, size.cy, flags | DST_BITMAP);
}

BOOL CDC::FillRgn(CRgn* region, CBrush* brush) { return ::FillRgn(m_hDC, RegionOf(region), BrushOf(brush)); }

BOOL CDC::FrameRgn(CRgn* region, CBrush* brush, int width, int height)
{
    return ::FrameRgn(m_hDC, RegionOf(region), BrushOf(brush), width, height);
}

BOOL CDC::PaintRgn(CRgn* region) { return ::PaintRgn(m_hDC, RegionOf(region)); }
BOOL CDC::InvertRgn(CRgn* region) { return ::InvertRgn(m_hDC, RegionOf(region)); }

// ---- Paths

BOOL CDC::BeginPath() { return ::BeginPath(m_hDC); }
// Order matters: BeginPath, the drawing calls, EndPath, then a fill or stroke call, which uses up
// the path.
BOOL CDC::EndPath() { return ::EndPath(m_hDC); }
BOOL CDC::AbortPath() { return ::AbortPath(m_hDC); }
BOOL CDC::FillPath() { return ::FillPath(m_hDC); }
BOOL CDC::StrokePath() { return ::StrokePath(m_hDC); }
BOOL CDC::StrokeAndFillPath() { return ::StrokeAndFillPath(m_hDC); }

// ---- Pixels and bitmaps

COLORREF CDC::GetPixel(int x, int y) const { return ::GetPixel(m_hDC, x, y); }
COLORREF CDC::SetPixel(int x, int y, COLORREF color) { return ::SetPixel(m_hDC, x, y, color); }
BOOL CDC::SetPixelV(int x, int y, COLORREF color) { return ::SetPixelV(m_hDC, x, y, color); }
BOOL CDC::PatBlt(int x, int y, int width, int height, DWORD rop) { return ::PatBlt(m_hDC, x, y, width, height, rop); }

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop)
{
    // A null source becomes a null HDC, which suits raster operations that read no source, such as
    // BLACKNESS.
    return ::BitBlt(m_hDC, x, y, width, height, SourceOf(source), xSrc, ySrc, rop);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source,
                     int xSrc, int ySrc, int srcWidth, int srcHeight, DWORD rop)
{
    return ::StretchBlt(m_hDC, x, y, width, height, SourceOf(source), xSrc, ySrc, srcWidth, srcHeight, rop);
}

BOOL CDC::TransparentBlt(int x, int y, int width, int height, CDC* source,
                         int xSrc, int ySrc, int srcWidth, int srcHeight, UINT transparent)
{
    return ::TransparentBlt(m_hDC, x, y, width, height, SourceOf(source), xSrc, ySrc, srcWidth, srcHeight, transparent);
}

BOOL CDC::AlphaBlend(int x, int y, int width, int height, CDC* source,
                     int xSrc, int ySrc, int srcWidth, int srcHeight, BLENDFUNCTION blend)
{
    // With AC_SRC_ALPHA in blend, the source must be a 32-bit bitmap whose colour channels are
    // already multiplied by alpha.
    return ::AlphaBlend(m_hDC, x, y, width, height, SourceOf(source), xSrc, ySrc, srcWidth, srcHeight, blend);
}

// The mesh is untyped because mode decides its layout: GRADIENT_RECT entries for the rectangle
// modes, GRADIENT_TRIANGLE entries for the triangle mode.
BOOL CDC::GradientFill(TRIVERTEX* vertices, ULONG vertexCount, void* mesh, ULONG meshCount, ULONG mode)
{
    if (!vertices || !mesh || vertexCount == 0 || meshCount == 0)
        return FALSE;
    return ::GradientFill(m_hDC, vertices, vertexCount, mesh, meshCount, mode);
}

BOOL CDC::FillGradientRect(LPCRECT rect, COLORREF from, COLORREF to, BOOL vertical)
{
    if (!rect)
        return FALSE;
    auto vertex = [](LONG x, LONG y, COLORREF c) {
        TRIVERTEX v = {};
        v.x = x;
        v.y = y;
        // GDI wants 16-bit channels, so the 8-bit value moves to the high byte: 0x80 becomes
        // 0x8000 and 0xFF becomes 0xFF00.
        v.Red = static_cast<COLOR16>(GetRValue(c) << 8);
        v.Green = static_cast<COLOR16>(GetGValue(c) << 8);
        v.Blue = static_cast<COLOR16>(GetBValue(c) << 8);
        return v;
    };
    TRIVERTEX corners[2] = {vertex(rect->left, rect->top, from), vertex(rect->right, rect->bottom, to)};
    // The numbers are indexes into corners, upper left and lower right. The blend runs along one
    // axis, so two vertices are enough.
    GRADIENT_RECT mesh = {0, 1};
    return GradientFill(corners, 2, &mesh, 1, vertical ? GRADIENT_FILL_RECT_V : GRADIENT_FILL_RECT_H);
}

// ---- Printing

int CDC::StartDoc(LPDOCINFOA info) { return ::StartDocA(m_hDC, info); }

int CDC::StartDoc(LPCSTR documentName)
{
    DOCINFOA info = {};
    // GDI checks the structure by this size. The zeroed lpszOutput sends the job to the DC's own
    // device rather than to a named file.
    info.cbSize = sizeof info;
    info.lpszDocName = documentName;
    return StartDoc(&info);
}

// Pages sit inside a document: StartDoc, then StartPage and EndPage for each page, then EndDoc, or
// AbortDoc to cancel the job.
int CDC::StartPage() { return ::StartPage(m_hDC); }
int CDC::EndPage() { return ::EndPage(m_hDC); }
int CDC::EndDoc() { return ::EndDoc(m_hDC); }
int CDC::AbortDoc() { return ::AbortDoc(m_hDC); }
int CDC::SetAbortProc(ABORTPROC proc) { return ::SetAbortProc(m_hDC, proc); }

int CDC::Escape(int escape, int inCount, LPCSTR inData, void* outData)
{
    return ::Escape(m_hDC, escape, inCount, inData, outData);
}

CBrush* PASCAL CDC::GetHalftoneBrush()
{
    // Made once and kept for the whole run, like the system's stock objects.
    static CBrush brush;
    // Tests the handle, not a first-run flag, so a failed creation is tried again on the next
    // call. Callers share this one brush and must not delete it.
    if (!brush.m_hObject) {
        // CreateBitmap expects rows padded to 16 bits, hence one WORD per row of 8 pixels. Even
        // rows get 0x5555 and odd rows 0xAAAA, the same bits shifted by one pixel, which gives a
        // checkerboard.
        WORD pattern[8];
        for (int i = 0; i < 8; ++i)
            pattern[i] = static_cast<WORD>(0x5555 << (i & 1));
        CBitmap bitmap;
        // The brush does not need the bitmap once it has been created, so a local one is enough.
        if (bitmap.CreateBitmap(8, 8, 1, 1, pattern))
            brush.CreatePatternBrush(&bitmap);
    }
    return &brush;
}
