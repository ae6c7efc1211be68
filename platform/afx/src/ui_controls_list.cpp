/*
 * Turns calls on a list or tree object into LVM_ and TVM_ messages for the control window behind
 * it. The convenience overloads fill a Windows structure and hand it to the overload that sends
 * the message, so shortcuts for text, image and data end in the same place. Items, texts,
 * selection and colours live in the control; the state used here is m_header, the wrapper that the
 * list binds to its header window on request. A window has to be created or attached before the
 * other calls mean anything. List items are addressed by index, which shifts on insertion and
 * deletion, tree items by an HTREEITEM that holds until the item is deleted.
 */
#include "afx.h"

#include <cstring>
#include <string>

namespace {

// Message parameters are plain integers, so the cast also drops const: the compiler no longer
// notices if a read-only structure goes to a message that writes. The handles HIMAGELIST and
// HTREEITEM are pointer types and pass through here too.
template <class T>
LPARAM AsLParam(T* pointer)
{
    return reinterpret_cast<LPARAM>(pointer);
}

}  // namespace

// CListCtrl ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // The list view window class has to be registered before a window of that class can be
    // created.
    AfxInitCommonControls();
    return CWnd::Create(WC_LISTVIEWA, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

// The value -1 means "not given" for the last two arguments. InsertColumn(2, "Size", LVCFMT_RIGHT,
// -1, -1) sends iSubItem 2 and leaves LVCF_WIDTH out of the mask, so the control picks the width.
int CListCtrl::InsertColumn(int nCol, LPCSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMNA column{};
    column.mask = LVCF_FMT | LVCF_TEXT | LVCF_SUBITEM;
    column.fmt = nFormat;
    // The structure serves reading and writing and so wants a non-const pointer; on insertion the
    // control only reads the text. A null heading becomes an empty one.
    column.pszText = const_cast<LPSTR>(lpszColumnHeading ? lpszColumnHeading : "");
    column.iSubItem = nSubItem == -1 ? nCol : nSubItem;
    if (nWidth != -1) {
        column.mask |= LVCF_WIDTH;
        column.cx = nWidth;
    }
    return InsertColumn(nCol, &column);
}

int CListCtrl::InsertColumn(int nCol, const LVCOLUMNA* pColumn)
{
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNA, static_cast<WPARAM>(nCol), AsLParam(pColumn)));
}

BOOL CListCtrl::DeleteColumn(int nCol) { return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, static_cast<WPARAM>(nCol))); }

BOOL CListCtrl::GetColumn(int nCol, LVCOLUMNA* pColumn) const
{
    return static_cast<BOOL>(SendMessage(LVM_GETCOLUMNA, static_cast<WPARAM>(nCol), AsLParam(pColumn)));
}

BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMNA* pColumn)
{
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNA, static_cast<WPARAM>(nCol), AsLParam(pColumn)));
}

// The list view is not asked itself: its header window holds one item per column. A list without a
// header window reports 0.
int CListCtrl::GetColumnCount() const
{
    HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
    return header ? static_cast<int>(::SendMessageA(header, HDM_GETITEMCOUNT, 0, 0)) : 0;
}

CString CListCtrl::GetColumnHeading(int nCol) const
{
    char buffer[512] = {};
    LVCOLUMNA column{};
    column.mask = LVCF_TEXT;
    column.pszText = buffer;
    // The control is told one byte less than the buffer has, and the last byte is zeroed again
    // below, so the text ends inside the buffer whatever was copied. Longer headings come back
    // cut.
    column.cchTextMax = sizeof buffer - 1;
    if (!GetColumn(nCol, &column))
        return CString();
    buffer[sizeof buffer - 1] = '\0';
    // Read through the structure and not from the buffer, since pszText is the field that names
    // the text after the call.
    return CString(column.pszText ? column.pszText : "");
}

int CListCtrl::GetColumnWidth(int nCol) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol))); }

BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    // The width travels in the low word, so only 16 bits of cx reach the control.
    return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), MAKELPARAM(cx, 0)));
}

// Returns the list's own m_header member, so the caller must not delete it and it lives no longer
// than the list object. The handle is asked for anew on every call and compared with the bound
// one; a changed header window is therefore picked up by the next call, while an unchanged one
// costs no second subclassing. Null means no header window or a failed subclassing.
CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
    HWND header = reinterpret_cast<HWND>(SendMessage(LVM_GETHEADER));
    if (!header)
        return nullptr;
    if (m_header.m_hWnd != header) {
        // Subclassed, so the wrapper lets the handle go when the list
        // destroys its header.
        if (m_header.m_hWnd)
            m_header.UnsubclassWindow();
        if (!m_header.SubclassWindow(header))
            return nullptr;
    }
    return &m_header;
}

int CListCtrl::InsertItem(int nItem, LPCSTR lpszItem)
{
    return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0);
}

int CListCtrl::InsertItem(int nItem, LPCSTR lpszItem, int nImage)
{
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0);
}

// The control looks only at the fields named in nMask: an image or lParam passed without
// LVIF_IMAGE or LVIF_PARAM is ignored. State counts only for the bits set in nStateMask.
int CListCtrl::InsertItem(UINT nMask, int nItem, LPCSTR lpszItem, UINT nState, UINT nStateMask, int nImage,
                          LPARAM lParam)
{
    LVITEMA item{};
    item.mask = nMask;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(lpszItem ? lpszItem : "");
    item.state = nState;
    item.stateMask = nStateMask;
    item.iImage = nImage;
    item.lParam = lParam;
    return InsertItem(&item);
}

// The other InsertItem overloads end here. The result is the index the item really got, or -1 on
// failure; in a list with a sort style it can differ from the requested one, so later calls should
// use the result.
int CListCtrl::InsertItem(const LVITEMA* pItem)
{
    return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, AsLParam(pItem)));
}

BOOL CListCtrl::DeleteItem(int nItem) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(nItem))); }
BOOL CListCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
int CListCtrl::GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
// For an ordinary list this only reserves room ahead of many insertions. For a list with
// LVS_OWNERDATA it sets the number of items shown.
BOOL CListCtrl::SetItemCount(int nItems) { return static_cast<BOOL>(SendMessage(LVM_SETITEMCOUNT, static_cast<WPARAM>(nItems))); }

BOOL CListCtrl::GetItem(LVITEMA* pItem) const { return static_cast<BOOL>(SendMessage(LVM_GETITEMA, 0, AsLParam(pItem))); }
BOOL CListCtrl::SetItem(const LVITEMA* pItem) { return static_cast<BOOL>(SendMessage(LVM_SETITEMA, 0, AsLParam(pItem))); }

// Unlike InsertItem, a null text is passed on as null. SetItemData relies on this overload with
// LVIF_PARAM alone, where the text field is not looked at.
BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCSTR lpszItem, int nImage, UINT nState,
                        UINT nStateMask, LPARAM lParam)
{
    LVITEMA item{};
    item.mask = nMask;
    item.iItem = nItem;
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    item.iImage = nImage;
    item.state = nState;
    item.stateMask = nStateMask;
    item.lParam = lParam;
    return SetItem(&item);
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    // The count is asked of the control each time, so an index kept from before a deletion gives
    // an empty string once it lies past the end.
    if (nItem < 0 || nItem >= GetItemCount())
        return CString();
    // The control says how much it copied, not how long the text is: grow
    // until the text fits with room to spare.
    for (int size = 256;; size *= 4) {
        // A fresh zero-filled buffer for every round: if the control copies nothing, the text
        // reads as empty, so the message result need not be checked.
        std::string buffer(static_cast<size_t>(size), '\0');
        LVITEMA item{};
        item.iSubItem = nSubItem;
        item.pszText = buffer.data();
        item.cchTextMax = size;
        item.cchTextMax = size - 1;
        SendMessage(LVM_GETITEMTEXTA, static_cast<WPARAM>(nItem), AsLParam(&item));
        int length = static_cast<int>(strlen(buffer.c_str()));
        // With size - 1 as the limit, terminator included, at most size - 2 characters arrive, and
        // a text of just that length may have been cut. A text of 300 characters fills the first
        // round with 254, which is not below 254, so the buffer grows to 1024, where 300 is below
        // 1022 and is returned. The sizes run 256, 1024, 4096 and so on to 1048576; there the loop
        // ends even if the text was cut.
        if (length < size - 2 || size >= (1 << 20))
            return CString(buffer.c_str());
    }
}

// Copies into the caller's buffer without growing: nLen counts the terminator, so a buffer of 10
// takes 9 characters and the rest is lost. The result is the length after cutting, which does not
// tell whether something was cut.
int CListCtrl::GetItemText(int nItem, int nSubItem, LPSTR lpszText, int nLen) const
{
    if (!lpszText || nLen <= 0)
        return 0;
    // Terminated beforehand, so a message that copies nothing leaves an empty string and not the
    // caller's old bytes.
    lpszText[0] = '\0';
    LVITEMA item{};
    item.iSubItem = nSubItem;
    item.pszText = lpszText;
    item.cchTextMax = nLen;
    SendMessage(LVM_GETITEMTEXTA, static_cast<WPARAM>(nItem), AsLParam(&item));
    // Some versions fill the whole buffer without a terminator.
    lpszText[nLen - 1] = '\0';
    return static_cast<int>(strlen(lpszText));
}

// The item index goes in the message parameter and only the column in the structure. A null text
// clears the cell.
BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCSTR lpszText)
{
    LVITEMA item{};
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPSTR>(lpszText ? lpszText : "");
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTA, static_cast<WPARAM>(nItem), AsLParam(&item)));
}

// A result of 0 can mean a stored zero as well as a failed query; callers that store 0 cannot tell
// the two apart.
DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    LVITEMA item{};
    item.mask = LVIF_PARAM;
    item.iItem = nItem;
    if (!GetItem(&item))
        return 0;
    return static_cast<DWORD_PTR>(item.lParam);
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData)
{
    // The data belongs to the whole row, hence column 0.
    return SetItem(nItem, 0, LVIF_PARAM, nullptr, 0, 0, 0, static_cast<LPARAM>(dwData));
}

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), nMask));
}

// Only the bits in nMask change. With nMask LVIS_SELECTED and nState 0 an item is deselected and
// keeps its focus. An index of -1 applies the change to all items, which SelectItemOnly uses.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    LVITEMA item{};
    item.state = nState;
    item.stateMask = nMask;
    return SetItemState(nItem, &item);
}

BOOL CListCtrl::SetItemState(int nItem, LVITEMA* pItem)
{
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), AsLParam(pItem)));
}

UINT CListCtrl::GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }
int CListCtrl::GetSelectionMark() const { return static_cast<int>(SendMessage(LVM_GETSELECTIONMARK)); }
// Returns the previous mark. The mark is the item from which a multiple selection is extended;
// setting it selects nothing.
int CListCtrl::SetSelectionMark(int iIndex) { return static_cast<int>(SendMessage(LVM_SETSELECTIONMARK, 0, iIndex)); }

// The search starts after nItem and does not test nItem itself, so -1 is the way to include item
// 0. The result is -1 when nothing matches.
int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), MAKELPARAM(nFlags, 0)));
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    int first = GetNextItem(-1, LVNI_SELECTED);
    // A position is the index plus one, because item 0 would otherwise look like the null that
    // ends the walk.
    return first < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<INT_PTR>(first) + 1);
}

// Returns the item pos stands for and moves pos on to the next selected one. With items 0 and 4
// selected the walk starts at position 1, returns 0 and leaves 5, then returns 4 and leaves null.
int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    if (!pos)
        return -1;
    int index = static_cast<int>(reinterpret_cast<INT_PTR>(pos) - 1);
    // The next item is looked up before the current one is returned. A caller that deletes the
    // returned item shifts the later indexes while pos keeps the old number, so collect the
    // indexes first and delete from the highest down.
    int next = GetNextItem(index, LVNI_SELECTED);
    pos = next < 0 ? nullptr : reinterpret_cast<POSITION>(static_cast<INT_PTR>(next) + 1);
    return index;
}

void CListCtrl::SelectItemOnly(int nItem)
{
    // Clears the selection on all items first; done after the selection below, it would wipe that
    // out too. The focus is not in the mask and stays where it was, so a negative nItem means
    // "select nothing" without moving the focus.
    SetItemState(-1, 0, LVIS_SELECTED);
    if (nItem < 0)
        return;
    SetItemState(nItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // Moves the anchor along, so that a following Shift selection extends from this item and not
    // from an older one.
    SetSelectionMark(nItem);
}

// The search begins after nStart; -1 searches from the first item.
int CListCtrl::FindItem(LVFINDINFOA* pFindInfo, int nStart) const
{
    return static_cast<int>(SendMessage(LVM_FINDITEMA, static_cast<WPARAM>(nStart), AsLParam(pFindInfo)));
}

// The callback is given the item data of the two rows, not their indexes, so SetItemData must have
// stored something comparable beforehand. dwData reaches the callback unchanged as its third
// argument. Indexes held by the caller are stale after a sort.
BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
{
    return static_cast<BOOL>(SendMessage(LVM_SORTITEMS, static_cast<WPARAM>(dwData), reinterpret_cast<LPARAM>(pfnCompare)));
}

BOOL CListCtrl::EnsureVisible(int nItem, BOOL bPartialOK)
{
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), MAKELPARAM(bPartialOK, 0)));
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT nCode) const
{
    if (!lpRect)
        return FALSE;
    // The message reads the wanted part of the item (an LVIR_ code) from the left field and then
    // overwrites the whole rectangle with the answer.
    lpRect->left = static_cast<LONG>(nCode);
    return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(nItem), AsLParam(lpRect)));
}

BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int nArea, CRect& ref) const
{
    RECT rect{};
    // On the way in, top holds the column and left the wanted area; the control replaces both with
    // coordinates. The local rectangle keeps these inputs out of ref, which changes only on
    // success.
    rect.top = iSubItem;
    rect.left = nArea;
    BOOL done = static_cast<BOOL>(SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(iItem), AsLParam(&rect)));
    if (done)
        ref = CRect(rect);
    return done;
}

int CListCtrl::HitTest(LVHITTESTINFO* pHitTestInfo) const
{
    return static_cast<int>(SendMessage(LVM_HITTEST, 0, AsLParam(pHitTestInfo)));
}

// The point is in client coordinates of the list. The flags are written on a miss too, when the
// index is -1, and then tell where the point lies.
int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    LVHITTESTINFO info{};
    info.pt = pt;
    int index = HitTest(&info);
    if (pFlags)
        *pFlags = info.flags;
    return index;
}

// The control writes the column it found back into pInfo, along with the item and flags.
int CListCtrl::SubItemHitTest(LVHITTESTINFO* pInfo)
{
    return static_cast<int>(SendMessage(LVM_SUBITEMHITTEST, 0, AsLParam(pInfo)));
}

int CListCtrl::GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
int CListCtrl::GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }
// Marks the rows for repainting; they are drawn with the next paint message and not inside this
// call.
BOOL CListCtrl::RedrawItems(int nFirst, int nLast) { return static_cast<BOOL>(SendMessage(LVM_REDRAWITEMS, static_cast<WPARAM>(nFirst), nLast)); }
BOOL CListCtrl::Update(int nItem) { return static_cast<BOOL>(SendMessage(LVM_UPDATE, static_cast<WPARAM>(nItem))); }
BOOL CListCtrl::Scroll(CSize size) { return static_cast<BOOL>(SendMessage(LVM_SCROLL, static_cast<WPARAM>(size.cx), size.cy)); }
DWORD CListCtrl::GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }

// The zero mask in the first parameter makes the new value replace the whole extended style. To
// add one style, pass GetExtendedStyle() combined with the new bit; passing the bit alone switches
// the others off. Returns the previous style.
DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(dwNewStyle)));
}

COLORREF CListCtrl::GetBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETBKCOLOR)); }
BOOL CListCtrl::SetBkColor(COLORREF cr) { return static_cast<BOOL>(SendMessage(LVM_SETBKCOLOR, 0, static_cast<LPARAM>(cr))); }
COLORREF CListCtrl::GetTextColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETTEXTCOLOR)); }
BOOL CListCtrl::SetTextColor(COLORREF cr) { return static_cast<BOOL>(SendMessage(LVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(cr))); }
COLORREF CListCtrl::GetTextBkColor() const { return static_cast<COLORREF>(SendMessage(LVM_GETTEXTBKCOLOR)); }
BOOL CListCtrl::SetTextBkColor(COLORREF cr) { return static_cast<BOOL>(SendMessage(LVM_SETTEXTBKCOLOR, 0, static_cast<LPARAM>(cr))); }

// Returns the list that was set before, which the caller may have to destroy. The control destroys
// its current image lists along with itself unless it has LVS_SHAREIMAGELISTS.
HIMAGELIST CListCtrl::SetImageList(HIMAGELIST hImageList, int nImageListType)
{
    return reinterpret_cast<HIMAGELIST>(SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType), AsLParam(hImageList)));
}

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    // A null object is sent as a null handle, which takes the image list away from the control.
    return CImageList::FromHandle(SetImageList(pImageList ? pImageList->GetSafeHandle() : nullptr, nImageListType));
}

HIMAGELIST CListCtrl::GetImageList(int nImageList) const
{
    return reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, static_cast<WPARAM>(nImageList)));
}

// Does nothing by default; a derived class overrides it to paint rows in an owner-draw list.
// Without an override the drawing message still counts as handled.
void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

// Windows sends WM_DRAWITEM to the owner of the control, and this call brings it back to the list
// that has to paint. FALSE for other messages says that they were not handled here.
BOOL CListCtrl::OnChildNotify(UINT message, WPARAM, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return FALSE;
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult)
        *pResult = TRUE;
    return TRUE;
}

// CTreeCtrl ------------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)

BOOL CTreeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    // As for the list view, the class must be registered before the window is created.
    AfxInitCommonControls();
    return CWnd::Create(WC_TREEVIEWA, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

HTREEITEM CTreeCtrl::InsertItem(LPTVINSERTSTRUCTA lpInsertStruct)
{
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMA, 0, AsLParam(lpInsertStruct)));
}

// Only the fields named in nMask take effect. hParent and hInsertAfter lie outside the item part
// and count regardless of the mask; TVI_ROOT as the parent makes a top-level item.
HTREEITEM CTreeCtrl::InsertItem(UINT nMask, LPCSTR lpszItem, int nImage, int nSelectedImage, UINT nState,
                                UINT nStateMask, LPARAM lParam, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    TVINSERTSTRUCTA insert{};
    insert.hParent = hParent;
    insert.hInsertAfter = hInsertAfter;
    insert.item.mask = nMask;
    insert.item.pszText = const_cast<LPSTR>(lpszItem ? lpszItem : "");
    insert.item.iImage = nImage;
    insert.item.iSelectedImage = nSelectedImage;
    insert.item.state = nState;
    insert.item.stateMask = nStateMask;
    insert.item.lParam = lParam;
    return InsertItem(&insert);
}

HTREEITEM CTreeCtrl::InsertItem(LPCSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT, lpszItem, 0, 0, 0, 0, 0, hParent, hInsertAfter);
}

// An item has one image for its normal and one for its selected state, and both are set here. Pass
// the same index twice if the picture should not change on selection.
HTREEITEM CTreeCtrl::InsertItem(LPCSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
    return InsertItem(TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE, lpszItem, nImage, nSelectedImage, 0, 0, 0, hParent,
                      hInsertAfter);
}

// Takes the children of the item along. The control reads a null handle like TVI_ROOT and empties
// the whole tree, so check a handle from a failed lookup before passing it on.
BOOL CTreeCtrl::DeleteItem(HTREEITEM hItem) { return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, AsLParam(hItem))); }
BOOL CTreeCtrl::DeleteAllItems() { return DeleteItem(TVI_ROOT); }
UINT CTreeCtrl::GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }
BOOL CTreeCtrl::GetItem(TVITEMA* pItem) const { return static_cast<BOOL>(SendMessage(TVM_GETITEMA, 0, AsLParam(pItem))); }
BOOL CTreeCtrl::SetItem(TVITEMA* pItem) { return static_cast<BOOL>(SendMessage(TVM_SETITEMA, 0, AsLParam(pItem))); }

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
    if (!hItem)
        return CString();
    for (int size = 256;; size *= 4) {
        std::string buffer(static_cast<size_t>(size), '\0');
        TVITEMA item{};
        item.mask = TVIF_TEXT;
        item.hItem = hItem;
        item.pszText = buffer.data();
        item.cchTextMax = size - 1;
        if (!GetItem(&item))
            return CString();
        CString text(buffer.c_str());
        // Same growth rule as for list items: the limit of size - 1 includes the terminator, so
        // 254 characters in the 256 byte round may be a cut text and lead to a round with 1024. A
        // text of 253 is accepted at once. At 1048576 bytes the text is returned as it is.
        if (text.GetLength() < size - 2 || size >= (1 << 20))
            return text;
    }
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCSTR lpszItem)
{
    TVITEMA item{};
    item.mask = TVIF_TEXT;
    item.hItem = hItem;
    item.pszText = const_cast<LPSTR>(lpszItem ? lpszItem : "");
    return SetItem(&item);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
    TVITEMA item{};
    item.mask = TVIF_PARAM;
    item.hItem = hItem;
    // The null handle is caught before the query. As with list items, 0 stands for both a failed
    // query and a stored zero.
    if (!hItem || !GetItem(&item))
        return 0;
    return static_cast<DWORD_PTR>(item.lParam);
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
    TVITEMA item{};
    item.mask = TVIF_PARAM;
    item.hItem = hItem;
    item.lParam = static_cast<LPARAM>(dwData);
    return SetItem(&item);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
    return static_cast<UINT>(SendMessage(TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(hItem), nStateMask));
}

// Bits outside nStateMask keep their value, so the check mark can change without touching
// selection or expansion.
BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
    TVITEMA item{};
    item.mask = TVIF_STATE;
    item.hItem = hItem;
    item.state = nState;
    item.stateMask = nStateMask;
    return SetItem(&item);
}

// Both references keep their old values when the query fails.
BOOL CTreeCtrl::GetItemImage(HTREEITEM hItem, int& nImage, int& nSelectedImage) const
{
    TVITEMA item{};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = hItem;
    if (!GetItem(&item))
        return FALSE;
    nImage = item.iImage;
    nSelectedImage = item.iSelectedImage;
    return TRUE;
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
    TVITEMA item{};
    item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
    item.hItem = hItem;
    item.iImage = nImage;
    item.iSelectedImage = nSelectedImage;
    return SetItem(&item);
}

// Looks for a child that is really inserted. An item that only shows an expand button and gets its
// children later counts as having none.
BOOL CTreeCtrl::ItemHasChildren(HTREEITEM hItem) const { return GetChildItem(hItem) != nullptr; }

BOOL CTreeCtrl::GetCheck(HTREEITEM hItem) const
{
    // State image 1 is "unchecked", 2 "checked".
    UINT state = GetItemState(hItem, TVIS_STATEIMAGEMASK) >> 12;
    // The state image index sits in bits 12 to 15, so 0x2000 shifted by 12 gives 2. An item
    // without a state image gives 0 and counts as not checked.
    return state == 2;
}

BOOL CTreeCtrl::SetCheck(HTREEITEM hItem, BOOL fCheck)
{
    // Index 2 becomes 0x2000 and index 1 becomes 0x1000. The full mask replaces the old index;
    // without it, bits of both could mix.
    return SetItemState(hItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), TVIS_STATEIMAGEMASK);
}

// The navigation methods below differ only in the code they pass. Null means there is no such
// item, which ends a walk over siblings or parents.
HTREEITEM CTreeCtrl::GetNextItem(HTREEITEM hItem, UINT nCode) const
{
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, nCode, AsLParam(hItem)));
}

HTREEITEM CTreeCtrl::GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
HTREEITEM CTreeCtrl::GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
HTREEITEM CTreeCtrl::GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
HTREEITEM CTreeCtrl::GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
HTREEITEM CTreeCtrl::GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
HTREEITEM CTreeCtrl::GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
HTREEITEM CTreeCtrl::GetNextVisibleItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXTVISIBLE); }
// The caret item is the selected one; a tree view has a single selection.
HTREEITEM CTreeCtrl::GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
HTREEITEM CTreeCtrl::GetDropHilightItem() const { return GetNextItem(nullptr, TVGN_DROPHILITE); }

// With TVGN_CARET this changes the selection, with TVGN_DROPHILITE only the highlight of a drop
// target. A null handle removes the selection or the highlight.
BOOL CTreeCtrl::Select(HTREEITEM hItem, UINT nCode)
{
    return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, nCode, AsLParam(hItem)));
}

BOOL CTreeCtrl::SelectItem(HTREEITEM hItem) { return Select(hItem, TVGN_CARET); }
BOOL CTreeCtrl::SelectDropTarget(HTREEITEM hItem) { return Select(hItem, TVGN_DROPHILITE); }
BOOL CTreeCtrl::Expand(HTREEITEM hItem, UINT nCode) { return static_cast<BOOL>(SendMessage(TVM_EXPAND, nCode, AsLParam(hItem))); }
BOOL CTreeCtrl::EnsureVisible(HTREEITEM hItem) { return static_cast<BOOL>(SendMessage(TVM_ENSUREVISIBLE, 0, AsLParam(hItem))); }
// Orders the direct children of hItem by text; deeper levels keep their order.
BOOL CTreeCtrl::SortChildren(HTREEITEM hItem) { return static_cast<BOOL>(SendMessage(TVM_SORTCHILDREN, 0, AsLParam(hItem))); }

// The point is in client coordinates. The flags are filled in on a miss as well, when the result
// is null.
HTREEITEM CTreeCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    TVHITTESTINFO info{};
    info.pt = pt;
    HTREEITEM item = HitTest(&info);
    if (pFlags)
        *pFlags = info.flags;
    return item;
}

HTREEITEM CTreeCtrl::HitTest(TVHITTESTINFO* pHitTestInfo) const
{
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_HITTEST, 0, AsLParam(pHitTestInfo)));
}

BOOL CTreeCtrl::GetItemRect(HTREEITEM hItem, LPRECT lpRect, BOOL bTextOnly) const
{
    if (!lpRect)
        return FALSE;
    *reinterpret_cast<HTREEITEM*>(lpRect) = hItem;
    // The control reads the item handle from the start of the rectangle and then overwrites it
    // with coordinates. In a 64-bit build the handle covers both left and top. FALSE also comes
    // back for an item that is not visible, for instance under a collapsed parent, and then the
    // rectangle holds no usable coordinates.
    return static_cast<BOOL>(SendMessage(TVM_GETITEMRECT, static_cast<WPARAM>(bTextOnly), AsLParam(lpRect)));
}

UINT CTreeCtrl::GetIndent() const { return static_cast<UINT>(SendMessage(TVM_GETINDENT)); }
void CTreeCtrl::SetIndent(UINT nIndent) { SendMessage(TVM_SETINDENT, nIndent); }

// Returns the previous image list. Unlike the list view, the tree does not destroy its image list,
// so the owner has to do so after the control is gone.
HIMAGELIST CTreeCtrl::SetImageList(HIMAGELIST hImageList, int nImageListType)
{
    return reinterpret_cast<HIMAGELIST>(SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType), AsLParam(hImageList)));
}

CImageList* CTreeCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    return CImageList::FromHandle(SetImageList(pImageList ? pImageList->GetSafeHandle() : nullptr, nImageListType));
}

// Returns the previous colour, where the list view's setters return success or failure.
COLORREF CTreeCtrl::SetBkColor(COLORREF clr) { return static_cast<COLORREF>(SendMessage(TVM_SETBKCOLOR, 0, static_cast<LPARAM>(clr))); }
COLORREF CTreeCtrl::SetTextColor(COLORREF clr) { return static_cast<COLORREF>(SendMessage(TVM_SETTEXTCOLOR, 0, static_cast<LPARAM>(clr))); }
