/*
 * Wraps comctl32 image lists in CImageList objects and keeps a handle map that leads from a raw
 * HIMAGELIST back to its object. The Create overloads build or load a list and hand it to Attach,
 * which records the object as the handle's permanent owner. DeleteImageList, also run by the
 * destructor, goes through Detach so that the map entry is gone before the list is. The methods
 * that work on images test m_hImageList first and give a failure value when no list is attached.
 */
#include "afx_util_imagelist.h"
#include "afx_resource.h"

namespace {

CObject* MakeImageListWrapper(void* handle)
{
    CImageList* wrapper = new CImageList;
    wrapper->m_hImageList = static_cast<HIMAGELIST>(handle);
    return wrapper;
}

void ReleaseImageListWrapper(CObject* wrapper)
{
    // A map wrapper borrows its list. With the handle cleared, the destructor's DeleteImageList
    // finds nothing to destroy; otherwise it would destroy a list that belongs to someone else.
    static_cast<CImageList*>(wrapper)->m_hImageList = nullptr;
}

CHandleMap& ImageListMap()
{
    static CHandleMap map(&MakeImageListWrapper, &ReleaseImageListWrapper);
    return map;
}

HBITMAP BitmapOf(CBitmap* bitmap)
{
    return bitmap ? static_cast<HBITMAP>(bitmap->m_hObject) : nullptr;
}

} // namespace

IMPLEMENT_DYNCREATE(CImageList, CObject)

CImageList::~CImageList()
{
    DeleteImageList();
}

CImageList* CImageList::FromHandle(HIMAGELIST handle)
{
    return static_cast<CImageList*>(ImageListMap().FromHandle(handle));
}

void CImageList::DeleteTempMap()
{
    ImageListMap().DeleteTemp();
}

BOOL CImageList::Attach(HIMAGELIST handle)
{
    ASSERT(m_hImageList == nullptr);
    if (!handle)
        return FALSE;
    // Reached with a list attached if ASSERT lets execution go on; the old list is then destroyed
    // instead of leaked.
    if (m_hImageList)
        DeleteImageList();
    m_hImageList = handle;
    ImageListMap().SetPermanent(handle, this);
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    HIMAGELIST handle = m_hImageList;
    if (handle)
        ImageListMap().RemovePermanent(handle, this);
    m_hImageList = nullptr;
    return handle;
}

BOOL CImageList::DeleteImageList()
{
    if (!m_hImageList)
        return FALSE;
    // Detach runs first, as the argument, so the map holds no entry for a dead handle that Windows
    // may give out again.
    return ImageList_Destroy(Detach());
}

BOOL CImageList::Create(int cx, int cy, UINT flags, int initial, int grow)
{
    // A failed creation returns null, which Attach turns into FALSE.
    return Attach(ImageList_Create(cx, cy, flags, initial, grow));
}

BOOL CImageList::Create(UINT bitmapId, int cx, int grow, COLORREF mask)
{
    return Create(MAKEINTRESOURCEA(bitmapId), cx, grow, mask);
}

BOOL CImageList::Create(LPCSTR bitmapName, int cx, int grow, COLORREF mask)
{
    HINSTANCE module = AfxFindResourceHandle(bitmapName, RT_BITMAP);
    if (!module)
        return FALSE;
    // Here cx is the width of one image; the count follows from the bitmap, so a 64-pixel strip
    // with cx 16 gives four.
    return Attach(ImageList_LoadImageA(module, bitmapName, cx, grow, mask, IMAGE_BITMAP, LR_CREATEDIBSECTION));
}

int CImageList::GetImageCount() const
{
    return m_hImageList ? ImageList_GetImageCount(m_hImageList) : 0;
}

BOOL CImageList::GetImageInfo(int image, IMAGEINFO* info) const
{
    return m_hImageList && info ? ImageList_GetImageInfo(m_hImageList, image, info) : FALSE;
}

BOOL CImageList::GetIconSize(int& cx, int& cy) const
{
    return m_hImageList ? ImageList_GetIconSize(m_hImageList, &cx, &cy) : FALSE;
}

COLORREF CImageList::SetBkColor(COLORREF color)
{
    // CLR_NONE is also a real answer, meaning no background colour, so it does not prove failure.
    return m_hImageList ? ImageList_SetBkColor(m_hImageList, color) : CLR_NONE;
}

COLORREF CImageList::GetBkColor() const
{
    return m_hImageList ? ImageList_GetBkColor(m_hImageList) : CLR_NONE;
}

int CImageList::Add(CBitmap* bitmap, CBitmap* mask)
{
    return m_hImageList && bitmap ? ImageList_Add(m_hImageList, BitmapOf(bitmap), BitmapOf(mask)) : -1;
}

int CImageList::Add(CBitmap* bitmap, COLORREF mask)
{
    return m_hImageList && bitmap ? ImageList_AddMasked(m_hImageList, BitmapOf(bitmap), mask) : -1;
}

int CImageList::Add(HICON icon)
{
    return m_hImageList && icon ? ImageList_AddIcon(m_hImageList, icon) : -1;
}

BOOL CImageList::Replace(int image, CBitmap* bitmap, CBitmap* mask)
{
    return m_hImageList ? ImageList_Replace(m_hImageList, image, BitmapOf(bitmap), BitmapOf(mask)) : FALSE;
}

int CImageList::Replace(int image, HICON icon)
{
    // Index -1 appends the icon instead of replacing one.
    return m_hImageList ? ImageList_ReplaceIcon(m_hImageList, image, icon) : -1;
}

BOOL CImageList::Remove(int image)
{
    return m_hImageList ? ImageList_Remove(m_hImageList, image) : FALSE;
}

HICON CImageList::ExtractIcon(int image) const
{
    // The icon is a new one that the caller must free with DestroyIcon.
    return m_hImageList ? ImageList_GetIcon(m_hImageList, image, ILD_NORMAL) : nullptr;
}

BOOL CImageList::Draw(CDC* dc, int image, POINT point, UINT style) const
{
    if (!m_hImageList || !dc || !dc->m_hDC)
        return FALSE;
    return ImageList_Draw(m_hImageList, image, dc->m_hDC, point.x, point.y, style);
}

BOOL CImageList::SetOverlayImage(int image, int overlay)
{
    return m_hImageList ? ImageList_SetOverlayImage(m_hImageList, image, overlay) : FALSE;
}
