#pragma once
// CImageList: a common-controls image list (icons of list views, trees and
// buttons). Destroys its list when destroyed, unless detached.

#include "afx_util_dc.h"

class AFX_API CImageList : public CObject {
    DECLARE_DYNCREATE(CImageList)
public:
    HIMAGELIST m_hImageList = nullptr;

    CImageList() = default;
    ~CImageList() override;
    CImageList(const CImageList&) = delete;
    CImageList& operator=(const CImageList&) = delete;

    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }
    static CImageList* FromHandle(HIMAGELIST handle);
    static void DeleteTempMap();

    BOOL Attach(HIMAGELIST handle);
    HIMAGELIST Detach();
    BOOL DeleteImageList();

    // flags: ILC_COLOR..., ILC_MASK.
    BOOL Create(int cx, int cy, UINT flags, int initial, int grow);
    // From a bitmap of the resource chain cut in images cx wide; mask is the
    // colour shown transparent (CLR_NONE for none).
    BOOL Create(UINT bitmapId, int cx, int grow, COLORREF mask);
    BOOL Create(LPCSTR bitmapName, int cx, int grow, COLORREF mask);

    int GetImageCount() const;
    BOOL GetImageInfo(int image, IMAGEINFO* info) const;
    BOOL GetIconSize(int& cx, int& cy) const;
    COLORREF SetBkColor(COLORREF color);
    COLORREF GetBkColor() const;

    // Each returns the index of the first added image, or -1.
    int Add(CBitmap* bitmap, CBitmap* mask);
    int Add(CBitmap* bitmap, COLORREF mask);
    int Add(HICON icon);
    BOOL Replace(int image, CBitmap* bitmap, CBitmap* mask);
    int Replace(int image, HICON icon);
    BOOL Remove(int image);
    BOOL RemoveAll() { return Remove(-1); }
    HICON ExtractIcon(int image) const;

    // style: ILD_NORMAL, ILD_TRANSPARENT, ILD_SELECTED...
    BOOL Draw(CDC* dc, int image, POINT point, UINT style) const;
    BOOL SetOverlayImage(int image, int overlay);
};
