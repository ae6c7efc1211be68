/*
 * Wraps the list view and the tree view, whose items, texts and states live in the Windows
 * control. A list is addressed by row index, which shifts as rows are inserted, deleted or sorted;
 * a tree by HTREEITEM, which stays valid until that item is deleted. Both let the program attach
 * one pointer-sized value to an item, the stable link to its own data. The list object also holds
 * a wrapper for its header, while the tree class declares no data.
 */
#pragma once
// List view (report view: columns, items, subitems, item data, selection)
// and tree view.

#include "afx_ui_controls_common.h"
#include "afx_util_collection.h"

class AFX_API CListCtrl : public CWnd {
    DECLARE_DYNAMIC(CListCtrl)
public:
    CListCtrl() = default;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // Columns. nWidth -1 leaves the control's default; nSubItem -1 makes the
    // column show subitem nCol. The new column's index, or -1.
    int InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1,
                     int nSubItem = -1);
    int InsertColumn(int nCol, const LVCOLUMNA* pColumn);
    BOOL DeleteColumn(int nCol);
    BOOL GetColumn(int nCol, LVCOLUMNA* pColumn) const;
    BOOL SetColumn(int nCol, const LVCOLUMNA* pColumn);
    int GetColumnCount() const;
    CString GetColumnHeading(int nCol) const;
    int GetColumnWidth(int nCol) const;
    // Besides pixel widths, LVM_SETCOLUMNWIDTH takes LVSCW_AUTOSIZE (-1) to fit the items and
    // LVSCW_AUTOSIZE_USEHEADER (-2) to fit the heading too.
    BOOL SetColumnWidth(int nCol, int cx);
    // The wrapper is a member of this list object: do not delete it or keep the pointer longer
    // than the list.
    CHeaderCtrl* GetHeaderCtrl() const;

    // Items. InsertItem returns the index the item got (the control may sort),
    // or -1.
    int InsertItem(int nItem, LPCSTR lpszItem);
    int InsertItem(int nItem, LPCSTR lpszItem, int nImage);
    int InsertItem(UINT nMask, int nItem, LPCSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                   LPARAM lParam);
    int InsertItem(const LVITEMA* pItem);
    BOOL DeleteItem(int nItem);
    BOOL DeleteAllItems();
    int GetItemCount() const;
    // Adds no rows to an ordinary list, where it only reserves room before many insertions; under
    // LVS_OWNERDATA it sets the number of virtual rows.
    BOOL SetItemCount(int nItems);
    BOOL GetItem(LVITEMA* pItem) const;
    BOOL SetItem(const LVITEMA* pItem);
    BOOL SetItem(int nItem, int nSubItem, UINT nMask, LPCSTR lpszItem, int nImage, UINT nState,
                 UINT nStateMask, LPARAM lParam);
    // Texts of any length; "" for an item or subitem that does not exist.
    CString GetItemText(int nItem, int nSubItem) const;
    int GetItemText(int nItem, int nSubItem, LPSTR lpszText, int nLen) const;
    BOOL SetItemText(int nItem, int nSubItem, LPCSTR lpszText);
    DWORD_PTR GetItemData(int nItem) const;
    BOOL SetItemData(int nItem, DWORD_PTR dwData);
    UINT GetItemState(int nItem, UINT nMask) const;
    // Only bits in nMask change. State LVIS_SELECTED with mask LVIS_SELECTED | LVIS_FOCUSED
    // selects the item and also takes its focus away.
    BOOL SetItemState(int nItem, UINT nState, UINT nMask);
    BOOL SetItemState(int nItem, LVITEMA* pItem);

    // Selection.
    UINT GetSelectedCount() const;
    int GetSelectionMark() const;
    int SetSelectionMark(int iIndex);
    // The search leaves out nItem itself, so -1 is the start that includes item 0.
    int GetNextItem(int nItem, int nFlags) const;
    // for (POSITION pos = list.GetFirstSelectedItemPosition(); pos; )
    //     int index = list.GetNextSelectedItem(pos);
    POSITION GetFirstSelectedItemPosition() const;
    // Returns the item at pos and moves pos to the next selected one; it becomes null after the
    // last, which ends the loop above.
    int GetNextSelectedItem(POSITION& pos) const;
    // Selects one item alone (and focuses it); -1 clears the selection.
    void SelectItemOnly(int nItem);

    int FindItem(LVFINDINFOA* pFindInfo, int nStart = -1) const;
    // LVM_SORTITEMS hands pfnCompare the item data of two rows, not their indexes, so give the
    // rows distinct data first. The callback returns a negative, zero or positive value and must
    // not send the list messages.
    BOOL SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData);
    BOOL EnsureVisible(int nItem, BOOL bPartialOK);
    BOOL GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const;
    // For subitem 0 with LVIR_BOUNDS the control gives the rectangle of the whole row, not of the
    // first column.
    BOOL GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const;
    int HitTest(LVHITTESTINFO* pHitTestInfo) const;
    int HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    int SubItemHitTest(LVHITTESTINFO* pInfo);
    int GetTopIndex() const;
    int GetCountPerPage() const;
    BOOL RedrawItems(int nFirst, int nLast);
    BOOL Update(int nItem);
    BOOL Scroll(CSize size);

    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD dwNewStyle);
    COLORREF GetBkColor() const;
    BOOL SetBkColor(COLORREF cr);
    COLORREF GetTextColor() const;
    BOOL SetTextColor(COLORREF cr);
    COLORREF GetTextBkColor() const;
    BOOL SetTextBkColor(COLORREF cr);
    HIMAGELIST SetImageList(HIMAGELIST hImageList, int nImageListType);
    // A bare nullptr fits this overload and the HIMAGELIST one equally and does not compile; cast
    // it. Without LVS_SHAREIMAGELISTS the control destroys its image lists along with itself, so a
    // list used elsewhere needs that style.
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    HIMAGELIST GetImageList(int nImageList) const;

    // Owner-drawn report views (LVS_OWNERDRAWFIXED).
    virtual void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    // The list's own header, adopted when first asked for.
    mutable CHeaderCtrl m_header;
};

class AFX_API CTreeCtrl : public CWnd {
    DECLARE_DYNAMIC(CTreeCtrl)
public:
    CTreeCtrl() = default;
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    HTREEITEM InsertItem(LPTVINSERTSTRUCTA lpInsertStruct);
    // nMask (TVIF_...) tells the control which of the item arguments count; values whose flag is
    // absent are ignored.
    HTREEITEM InsertItem(UINT nMask, LPCSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                         UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter);
    HTREEITEM InsertItem(LPCSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
    HTREEITEM InsertItem(LPCSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                         HTREEITEM hInsertAfter = TVI_LAST);
    // Deletes the item's whole subtree too, so every handle kept to a descendant becomes invalid.
    BOOL DeleteItem(HTREEITEM hItem);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    BOOL GetItem(TVITEMA* pItem) const;
    BOOL SetItem(TVITEMA* pItem);
    CString GetItemText(HTREEITEM hItem) const;
    BOOL SetItemText(HTREEITEM hItem, LPCSTR lpszItem);
    DWORD_PTR GetItemData(HTREEITEM hItem) const;
    BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
    UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
    BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
    BOOL GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const;
    BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
    BOOL ItemHasChildren(HTREEITEM hItem) const;
    // Check boxes (TVS_CHECKBOXES).
    BOOL GetCheck(HTREEITEM hItem) const;
    // The check is kept as a state image index in bits 12 to 15: 1 is unchecked and 2 checked, so
    // a checked item has 2 << 12 = 0x2000 there.
    BOOL SetCheck(HTREEITEM hItem, BOOL fCheck = TRUE);

    HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const;
    HTREEITEM GetRootItem() const;
    HTREEITEM GetChildItem(HTREEITEM hItem) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const;
    HTREEITEM GetParentItem(HTREEITEM hItem) const;
    HTREEITEM GetFirstVisibleItem() const;
    HTREEITEM GetNextVisibleItem(HTREEITEM hItem) const;
    HTREEITEM GetSelectedItem() const;
    HTREEITEM GetDropHilightItem() const;
    // nCode picks what is set: TVGN_CARET the selection, TVGN_DROPHILITE the drop target,
    // TVGN_FIRSTVISIBLE the top item.
    BOOL Select(HTREEITEM hItem, UINT nCode);
    BOOL SelectItem(HTREEITEM hItem);
    BOOL SelectDropTarget(HTREEITEM hItem);
    // TVM_EXPAND sends the parent its expanding notifications only until the item carries
    // TVIS_EXPANDEDONCE, so code that fills children on demand cannot count on one per call.
    BOOL Expand(HTREEITEM hItem, UINT nCode);
    BOOL EnsureVisible(HTREEITEM hItem);
    // TVM_SORTCHILDREN sorts the direct children by text; deeper levels need calls of their own.
    BOOL SortChildren(HTREEITEM hItem);
    HTREEITEM HitTest(CPoint pt, UINT* pFlags = nullptr) const;
    HTREEITEM HitTest(TVHITTESTINFO* pHitTestInfo) const;
    // Fails for an item hidden under a collapsed parent, so use lpRect only after TRUE.
    BOOL GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const;
    UINT GetIndent() const;
    void SetIndent(UINT nIndent);
    HIMAGELIST SetImageList(HIMAGELIST hImageList, int nImageListType);
    CImageList* SetImageList(CImageList* pImageList, int nImageListType);
    COLORREF SetBkColor(COLORREF clr);
    COLORREF SetTextColor(COLORREF clr);
};
