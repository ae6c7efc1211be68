/*
 * Wraps GDI handles in CGdiObject and its classes for pens, brushes, fonts, bitmaps, regions and
 * palettes. A Create or Load method calls the GDI function and passes the result to Adopt, which
 * attaches it and registers the wrapper as permanent in the map behind GdiMap. An attached object
 * is deleted with its wrapper unless Detach gives the handle away first. FromHandle goes the other
 * way: it returns the registered wrapper, or a temporary one that does not own the handle and
 * lasts until DeleteTempMap. Methods called on an empty wrapper return a failure value or do
 * nothing.
 */
#include "afx_util_gdi.h"
#include "afx_util_dc.h"
#include "afx_resource.h"

#include <cstdlib>

namespace {

// A temporary wrapper of the class that matches what the handle holds, so
// that CPen::FromHandle and friends hand out objects of the right class.
CObject* MakeGdiWrapper(void* handle)
{
    CGdiObject* wrapper = nullptr;
    switch (::GetObjectType(static_cast<HGDIOBJ>(handle))) {
    case OBJ_PEN:
    case OBJ_EXTPEN: wrapper = new CPen; break;
    case OBJ_BRUSH: wrapper = new CBrush; break;
    case OBJ_FONT: wrapper = new CFont; break;
    case OBJ_BITMAP: wrapper = new CBitmap; break;
    case OBJ_REGION: wrapper = new CRgn; break;
    case OBJ_PAL: wrapper = new CPalette; break;
    default: wrapper = new CGdiObject; break;
    }
    // Set directly and not through Attach, which would register the wrapper as permanent. It would
    // also block, since the map holds its lock while it calls this function.
    wrapper->m_hObject = static_cast<HGDIOBJ>(handle);
    return wrapper;
}

void ReleaseGdiWrapper(CObject* wrapper)
{
    // The destructor deletes whatever handle it finds, so the handle is cleared first; otherwise
    // removing a temporary wrapper would destroy an object that belongs to someone else.
    static_cast<CGdiObject*>(wrapper)->m_hObject = nullptr;
}

CHandleMap& GdiMap()
{
    // Created at first use and shared by all kinds of GDI object, so one lookup serves every class
    // here.
    static CHandleMap map(&MakeGdiWrapper, &ReleaseGdiWrapper);
    return map;
}

HDC ScreenOr(CDC* dc)
{
    // Null tells the caller to borrow the screen DC. The attribute DC is the one to ask for
    // measurements, as opposed to the output DC.
    return dc ? dc->m_hAttribDC : nullptr;
}

} // namespace

IMPLEMENT_DYNCREATE(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)
IMPLEMENT_DYNAMIC(CPalette, CGdiObject)

// ---- CGdiObject

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

// A temporary result must not be kept: the next DeleteTempMap on this thread deletes it.
CGdiObject* CGdiObject::FromHandle(HGDIOBJ handle)
{
    return static_cast<CGdiObject*>(GdiMap().FromHandle(handle));
}

void CGdiObject::DeleteTempMap()
{
    GdiMap().DeleteTemp();
}

// Takes ownership of the handle. An object already held is deleted before it is replaced, and a
// null handle changes nothing.
BOOL CGdiObject::Attach(HGDIOBJ handle)
{
    ASSERT(m_hObject == nullptr);
    if (!handle)
        return FALSE;
    if (m_hObject)
        DeleteObject();
    m_hObject = handle;
    // From here on FromHandle returns this object, even where a temporary wrapper for the same
    // handle still exists, because permanent entries are looked up first.
    GdiMap().SetPermanent(handle, this);
    return TRUE;
}

// Hands the handle to the caller, who must then delete it. The map entry goes too, so that
// FromHandle no longer leads to this object.
HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ handle = m_hObject;
    if (handle)
        GdiMap().RemovePermanent(handle, this);
    m_hObject = nullptr;
    return handle;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Detaching first removes the map entry before the handle dies, since GDI may give the same
    // value to a new object. The wrapper ends up empty even if GDI refuses, so take the object out
    // of any DC beforehand.
    return ::DeleteObject(Detach());
}

BOOL CGdiObject::Adopt(HGDIOBJ handle)
{
    // A GDI function that failed gives null, which ends here as FALSE and leaves the wrapper as it
    // was.
    if (!handle)
        return FALSE;
    return Attach(handle);
}

int CGdiObject::GetObject(int count, void* buffer) const
{
    return m_hObject ? ::GetObjectA(m_hObject, count, buffer) : 0;
}

UINT CGdiObject::GetObjectType() const
{
    return m_hObject ? ::GetObjectType(m_hObject) : 0;
}

BOOL CGdiObject::CreateStockObject(int index)
{
    // Stock objects belong to the system, and calling DeleteObject on them does no harm, so they
    // can be held like any other. Two wrappers may share one stock handle; the map then knows only
    // the one attached last.
    return Adopt(::GetStockObject(index));
}

BOOL CGdiObject::UnrealizeObject()
{
    return m_hObject ? ::UnrealizeObject(m_hObject) : FALSE;
}

// ---- CPen

CPen::CPen(int style, int width, COLORREF color)
{
    // A constructor has no result to return, so a failed creation is thrown here, as in the brush
    // constructors; CreatePen itself just returns FALSE.
    if (!CreatePen(style, width, color))
        AfxThrowResourceException();
}

CPen::CPen(int style, int width, const LOGBRUSH* brush, int styleCount, const DWORD* styles)
{
    if (!CreatePen(style, width, brush, styleCount, styles))
        AfxThrowResourceException();
}

BOOL CPen::CreatePen(int style, int width, COLORREF color)
{
    return Adopt(::CreatePen(style, width, color));
}

BOOL CPen::CreatePen(int style, int width, const LOGBRUSH* brush, int styleCount, const DWORD* styles)
{
    if (!brush)
        return FALSE;
    return Adopt(::ExtCreatePen(static_cast<DWORD>(style), static_cast<DWORD>(width), brush,
                                static_cast<DWORD>(styleCount), styles));
}

BOOL CPen::CreatePenIndirect(const LOGPEN* logPen)
{
    return logPen ? Adopt(::CreatePenIndirect(logPen)) : FALSE;
}

int CPen::GetLogPen(LOGPEN* logPen) const
{
    // The result is the number of bytes GDI stored, so 0 means failure or an empty wrapper.
    return GetObject(sizeof(LOGPEN), logPen);
}

int CPen::GetExtLogPen(EXTLOGPEN* logPen) const
{
    return GetObject(sizeof(EXTLOGPEN), logPen);
}

// ---- CBrush

CBrush::CBrush(COLORREF color)
{
    if (!CreateSolidBrush(color))
        AfxThrowResourceException();
}

CBrush::CBrush(int hatch, COLORREF color)
{
    if (!CreateHatchBrush(hatch, color))
        AfxThrowResourceException();
}

CBrush::CBrush(CBitmap* pattern)
{
    if (!CreatePatternBrush(pattern))
        AfxThrowResourceException();
}

BOOL CBrush::CreateSolidBrush(COLORREF color)
{
    return Adopt(::CreateSolidBrush(color));
}

BOOL CBrush::CreateHatchBrush(int hatch, COLORREF color)
{
    return Adopt(::CreateHatchBrush(hatch, color));
}

BOOL CBrush::CreatePatternBrush(CBitmap* pattern)
{
    // The bitmap stays with its own CBitmap; the brush is a separate GDI object with its own
    // lifetime.
    if (!pattern || !pattern->m_hObject)
        return FALSE;
    return Adopt(::CreatePatternBrush(static_cast<HBITMAP>(pattern->m_hObject)));
}

BOOL CBrush::CreateBrushIndirect(const LOGBRUSH* logBrush)
{
    return logBrush ? Adopt(::CreateBrushIndirect(logBrush)) : FALSE;
}

BOOL CBrush::CreateSysColorBrush(int index)
{
    // The system owns and caches these brushes. As with stock objects, the later DeleteObject does
    // no harm.
    return Adopt(::GetSysColorBrush(index));
}

int CBrush::GetLogBrush(LOGBRUSH* logBrush) const
{
    return GetObject(sizeof(LOGBRUSH), logBrush);
}

// ---- CFont

BOOL CFont::CreateFontIndirect(const LOGFONTA* logFont)
{
    return logFont ? Adopt(::CreateFontIndirectA(logFont)) : FALSE;
}

BOOL CFont::CreateFont(int height, int width, int escapement, int orientation, int weight,
                       BYTE italic, BYTE underline, BYTE strikeOut, BYTE charSet,
                       BYTE outPrecision, BYTE clipPrecision, BYTE quality,
                       BYTE pitchAndFamily, LPCSTR faceName)
{
    return Adopt(::CreateFontA(height, width, escapement, orientation, weight, italic, underline,
                               strikeOut, charSet, outPrecision, clipPrecision, quality,
                               pitchAndFamily, faceName));
}

// The size is in tenths of a point, so 120 asks for 12 points.
BOOL CFont::CreatePointFont(int pointSize, LPCSTR faceName, CDC* dc)
{
    LOGFONTA logFont = {};
    // Needed because a zeroed structure would ask for ANSI_CHARSET, whose value is 0.
    logFont.lfCharSet = DEFAULT_CHARSET;
    // Not yet a height in logical units; CreatePointFontIndirect reads this field as tenths of a
    // point and converts it.
    logFont.lfHeight = pointSize;
    AfxCopyField(logFont.lfFaceName, faceName);
    return CreatePointFontIndirect(&logFont, dc);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONTA* logFont, CDC* dc)
{
    if (!logFont)
        return FALSE;
    HDC attrib = ScreenOr(dc);
    // Borrowed only when the caller gave no usable DC. It is kept apart from hdc so that a
    // caller's DC is never released below.
    HDC screen = attrib ? nullptr : ::GetDC(nullptr);
    HDC hdc = attrib ? attrib : screen;

    // Tenths of a point to logical units: through device units, so that a
    // mapping mode of the DC is respected.
    LOGFONTA scaled = *logFont;
    // An inch has 72 points, hence 720 tenths. At 96 dots per inch, 120 gives 96 * 120 / 720 = 16
    // device units.
    POINT height = {0, ::MulDiv(::GetDeviceCaps(hdc, LOGPIXELSY), logFont->lfHeight, 720)};
    // The DC may have a shifted origin, which moves every converted point. Converting zero as well
    // and subtracting it leaves just the height.
    POINT origin = {0, 0};
    ::DPtoLP(hdc, &height, 1);
    ::DPtoLP(hdc, &origin, 1);
    // A negative height asks for the size of the characters without internal leading, which is
    // what a point size means. The absolute value is taken first because the y axis points up in
    // some mapping modes. With the default mapping, the 16 units above give -16.
    scaled.lfHeight = -std::abs(height.y - origin.y);
    if (screen)
        ::ReleaseDC(nullptr, screen);
    return CreateFontIndirect(&scaled);
}

int CFont::GetLogFont(LOGFONTA* logFont) const
{
    return GetObject(sizeof(LOGFONTA), logFont);
}

// ---- CBitmap

BOOL CBitmap::LoadBitmap(UINT id)
{
    // MAKEINTRESOURCEA carries the number in a pointer, so the overload for names handles both
    // forms.
    return LoadBitmap(MAKEINTRESOURCEA(id));
}

BOOL CBitmap::LoadBitmap(LPCSTR name)
{
    HINSTANCE module = AfxFindResourceHandle(name, RT_BITMAP);
    // Must stop here: with a null module LoadBitmapA would look among the system's own bitmaps, as
    // LoadOEMBitmap does on purpose.
    if (!module)
        return FALSE;
    return Adopt(::LoadBitmapA(module, name));
}

BOOL CBitmap::LoadBitmap(HINSTANCE module, UINT id)
{
    // Looks only in the given module, without the search done by the other overloads.
    return Adopt(::LoadBitmapA(module, MAKEINTRESOURCEA(id)));
}

BOOL CBitmap::LoadOEMBitmap(UINT id)
{
    return Adopt(::LoadBitmapA(nullptr, MAKEINTRESOURCEA(id)));
}

BOOL CBitmap::CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits)
{
    return Adopt(::CreateBitmap(width, height, planes, bitsPerPixel, bits));
}

BOOL CBitmap::CreateBitmapIndirect(const BITMAP* bitmap)
{
    return bitmap ? Adopt(::CreateBitmapIndirect(bitmap)) : FALSE;
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* dc, int width, int height)
{
    if (!dc || !dc->m_hDC)
        return FALSE;
    // The format follows the bitmap selected in the DC. A new memory DC holds a monochrome one, so
    // pass the window or screen DC to get a colour bitmap.
    return Adopt(::CreateCompatibleBitmap(dc->m_hDC, width, height));
}

BOOL CBitmap::CreateDiscardableBitmap(CDC* dc, int width, int height)
{
    return CreateCompatibleBitmap(dc, width, height);
}

int CBitmap::GetBitmap(BITMAP* bitmap) const
{
    return GetObject(sizeof(BITMAP), bitmap);
}

// Gives the size in pixels, unlike GetBitmapDimension, which returns the figures last stored with
// SetBitmapDimension.
CSize CBitmap::GetSize() const
{
    BITMAP info = {};
    if (!GetBitmap(&info))
        return CSize();
    return CSize(info.bmWidth, info.bmHeight);
}

DWORD CBitmap::SetBitmapBits(DWORD count, const void* bits)
{
    return m_hObject ? static_cast<DWORD>(::SetBitmapBits(static_cast<HBITMAP>(m_hObject), count, bits)) : 0;
}

DWORD CBitmap::GetBitmapBits(DWORD count, void* bits) const
{
    return m_hObject ? static_cast<DWORD>(::GetBitmapBits(static_cast<HBITMAP>(m_hObject), static_cast<LONG>(count), bits)) : 0;
}

// Stores a size for the caller's own use, by convention in tenths of a millimetre, and returns the
// previous one. The pixels do not change.
CSize CBitmap::SetBitmapDimension(int width, int height)
{
    SIZE old = {};
    if (m_hObject)
        ::SetBitmapDimensionEx(static_cast<HBITMAP>(m_hObject), width, height, &old);
    return CSize(old);
}

CSize CBitmap::GetBitmapDimension() const
{
    SIZE size = {};
    if (m_hObject)
        ::GetBitmapDimensionEx(static_cast<HBITMAP>(m_hObject), &size);
    return CSize(size);
}

// ---- CRgn

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2)
{
    // The right and bottom edges are left out: a region from 0, 0 to 10, 10 covers the pixels 0 to
    // 9 each way.
    return Adopt(::CreateRectRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT rect)
{
    return rect ? Adopt(::CreateRectRgnIndirect(rect)) : FALSE;
}

BOOL CRgn::CreateEllipticRgn(int x1, int y1, int x2, int y2)
{
    return Adopt(::CreateEllipticRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateEllipticRgnIndirect(LPCRECT rect)
{
    return rect ? Adopt(::CreateEllipticRgnIndirect(rect)) : FALSE;
}

BOOL CRgn::CreateRoundRectRgn(int x1, int y1, int x2, int y2, int cornerWidth, int cornerHeight)
{
    return Adopt(::CreateRoundRectRgn(x1, y1, x2, y2, cornerWidth, cornerHeight));
}

BOOL CRgn::CreatePolygonRgn(const POINT* points, int count, int fillMode)
{
    if (!points || count < 2)
        return FALSE;
    return Adopt(::CreatePolygonRgn(points, count, fillMode));
}

BOOL CRgn::CreateFromPath(CDC* dc)
{
    if (!dc || !dc->m_hDC)
        return FALSE;
    // The path must be finished and closed in the DC beforehand. The conversion uses it up, so it
    // cannot be drawn afterwards.
    return Adopt(::PathToRegion(dc->m_hDC));
}

// Writes the result into the region this object already holds, so one must have been created
// first, even an empty one. The same region may also be a source. The result tells the kind of
// region, or ERROR.
int CRgn::CombineRgn(const CRgn* a, const CRgn* b, int mode)
{
    if (!m_hObject || !a || !a->m_hObject)
        return ERROR;
    HRGN second = b ? static_cast<HRGN>(b->m_hObject) : nullptr;
    // Only a plain copy works with a single source; the other modes need both.
    if (!second && mode != RGN_COPY)
        return ERROR;
    return ::CombineRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(a->m_hObject), second, mode);
}

int CRgn::CopyRgn(const CRgn* source)
{
    // The target must already hold a region, whose contents are replaced while its handle stays
    // the same.
    return CombineRgn(source, nullptr, RGN_COPY);
}

BOOL CRgn::EqualRgn(const CRgn* other) const
{
    if (!m_hObject || !other || !other->m_hObject)
        return FALSE;
    return ::EqualRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(other->m_hObject));
}

int CRgn::OffsetRgn(int dx, int dy)
{
    return m_hObject ? ::OffsetRgn(static_cast<HRGN>(m_hObject), dx, dy) : ERROR;
}

void CRgn::SetRectRgn(int x1, int y1, int x2, int y2)
{
    // Changes the existing region in place, without creating a new handle; an empty wrapper stays
    // empty.
    if (m_hObject)
        ::SetRectRgn(static_cast<HRGN>(m_hObject), x1, y1, x2, y2);
}

void CRgn::SetRectRgn(LPCRECT rect)
{
    if (rect)
        SetRectRgn(rect->left, rect->top, rect->right, rect->bottom);
}

int CRgn::GetRgnBox(LPRECT rect) const
{
    return m_hObject && rect ? ::GetRgnBox(static_cast<HRGN>(m_hObject), rect) : ERROR;
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    return m_hObject ? ::PtInRegion(static_cast<HRGN>(m_hObject), x, y) : FALSE;
}

BOOL CRgn::RectInRegion(LPCRECT rect) const
{
    return m_hObject && rect ? ::RectInRegion(static_cast<HRGN>(m_hObject), rect) : FALSE;
}

// ---- CPalette

BOOL CPalette::CreatePalette(const LOGPALETTE* logPalette)
{
    return logPalette ? Adopt(::CreatePalette(logPalette)) : FALSE;
}

BOOL CPalette::CreateHalftonePalette(CDC* dc)
{
    if (!dc || !dc->m_hDC)
        return FALSE;
    return Adopt(::CreateHalftonePalette(dc->m_hDC));
}

int CPalette::GetEntryCount() const
{
    // For a palette, GetObject stores just a 16-bit entry count, which is why a WORD is enough
    // here.
    WORD count = 0;
    return GetObject(sizeof count, &count) ? count : 0;
}

UINT CPalette::GetPaletteEntries(UINT start, UINT count, PALETTEENTRY* entries) const
{
    return m_hObject ? ::GetPaletteEntries(static_cast<HPALETTE>(m_hObject), start, count, entries) : 0;
}

UINT CPalette::SetPaletteEntries(UINT start, UINT count, const PALETTEENTRY* entries)
{
    return m_hObject ? ::SetPaletteEntries(static_cast<HPALETTE>(m_hObject), start, count, entries) : 0;
}

UINT CPalette::GetNearestPaletteIndex(COLORREF color) const
{
    // Index 0 is a real palette entry, so an empty wrapper answers CLR_INVALID, the value GDI
    // itself returns on failure.
    return m_hObject ? ::GetNearestPaletteIndex(static_cast<HPALETTE>(m_hObject), color) : CLR_INVALID;
}
