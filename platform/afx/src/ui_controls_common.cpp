/*
 * Wraps the Windows common controls in thin CWnd subclasses. A typical method packs its arguments
 * into one SendMessage call and casts the answer back, so the control window itself holds the
 * state and has to exist before the call means anything. The tooltip class also keeps its own
 * record of tool texts in m_texts, which must stay in step with the tools registered in the
 * control. The calendar and date picker classes convert between SYSTEMTIME, which the controls
 * speak, and the date classes callers use. Text goes through the ANSI forms of the messages and
 * structures.
 */
#include "afx.h"

namespace {

// Shared by the Create methods of the plain child controls; the tooltip, a popup, builds its
// window itself. The window class has to be registered before the window is made, hence the order
// of the two calls. WS_CHILD is added here, so callers pass just the remaining styles.
BOOL CreateControl(CWnd& wnd, LPCSTR className, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    AfxInitCommonControls();
    // The qualified name picks the base class Create directly, with no virtual dispatch.
    return wnd.CWnd::Create(className, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

// Taking a typed pointer keeps integers out of this cast; number arguments are passed to
// SendMessage separately.
template <class T>
LPARAM AsLParam(T* pointer)
{
    return reinterpret_cast<LPARAM>(pointer);
}

}  // namespace

// CTabCtrl ----------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

BOOL CTabCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(*this, WC_TABCONTROLA, dwStyle, rect, pParentWnd, nID);
}

int CTabCtrl::GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }

// The two short overloads differ from the full one in the mask alone: values passed for fields
// outside the mask are ignored by the control, so the zeros are fillers.
LONG CTabCtrl::InsertItem(int nItem, LPCSTR lpszItem)
{
    return InsertItem(TCIF_TEXT, nItem, lpszItem, 0, 0);
}

LONG CTabCtrl::InsertItem(int nItem, LPCSTR lpszItem, int nImage)
{
    return InsertItem(TCIF_TEXT | TCIF_IMAGE, nItem, lpszItem, nImage, 0);
}

LONG CTabCtrl::InsertItem(UINT nMask, int nItem, LPCSTR lpszItem, int nImage, LPARAM lParam)
{
    TCITEMA item{};
    item.mask = nMask;
    // The structure wants a non-const pointer because it also serves for reading, but insertion
    // does not write through it. A null text becomes an empty label.
    item.pszText = const_cast<LPSTR>(lpszItem ? lpszItem : "");
    item.iImage = nImage;
    item.lParam = lParam;
    // The answer is the index of the new tab, or -1 on failure.
    return static_cast<LONG>(SendMessage(TCM_INSERTITEMA, static_cast<WPARAM>(nItem), AsLParam(&item)));
}

BOOL CTabCtrl::DeleteItem(int nItem) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, static_cast<WPARAM>(nItem))); }
BOOL CTabCtrl::DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }

// The caller fills in mask first, since it decides which fields are read, and supplies pszText and
// cchTextMax when asking for text.
BOOL CTabCtrl::GetItem(int nItem, TCITEMA* pTabCtrlItem) const
{
    return static_cast<BOOL>(SendMessage(TCM_GETITEMA, static_cast<WPARAM>(nItem), AsLParam(pTabCtrlItem)));
}

BOOL CTabCtrl::SetItem(int nItem, TCITEMA* pTabCtrlItem)
{
    return static_cast<BOOL>(SendMessage(TCM_SETITEMA, static_cast<WPARAM>(nItem), AsLParam(pTabCtrlItem)));
}

// Returns an empty string both for a tab without text and for a failed query. Labels longer than
// the local buffer are cut.
CString CTabCtrl::GetItemText(int nItem) const
{
    char buffer[512] = {};
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = buffer;
    // One byte is held back, so 511 is announced for the 512-byte buffer and the last byte can
    // hold the terminator set below.
    item.cchTextMax = sizeof buffer - 1;
    if (!GetItem(nItem, &item))
        return CString();
    buffer[sizeof buffer - 1] = '\0';
    // The control may point pszText at its own text instead of filling the buffer, so the result
    // is read through the item and not from buffer.
    return CString(item.pszText ? item.pszText : "");
}

BOOL CTabCtrl::SetItemText(int nItem, LPCSTR lpszText)
{
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPSTR>(lpszText ? lpszText : "");
    return SetItem(nItem, &item);
}

int CTabCtrl::GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
// Returns the previously selected index, or -1 if there was none. The control sends no
// selection-change notification for this message, so a caller that swaps pages has to do it
// itself.
int CTabCtrl::SetCurSel(int nItem) { return static_cast<int>(SendMessage(TCM_SETCURSEL, static_cast<WPARAM>(nItem))); }
void CTabCtrl::SetCurFocus(int nItem) { SendMessage(TCM_SETCURFOCUS, static_cast<WPARAM>(nItem)); }
int CTabCtrl::GetCurFocus() const { return static_cast<int>(SendMessage(TCM_GETCURFOCUS)); }

BOOL CTabCtrl::GetItemRect(int nItem, LPRECT lpRect) const
{
    return static_cast<BOOL>(SendMessage(TCM_GETITEMRECT, static_cast<WPARAM>(nItem), AsLParam(lpRect)));
}

int CTabCtrl::GetRowCount() const { return static_cast<int>(SendMessage(TCM_GETROWCOUNT)); }
// Converts in place: TRUE turns a display area into the window rectangle needed around it, FALSE
// turns a window rectangle into the display area inside it.
void CTabCtrl::AdjustRect(BOOL bLarger, LPRECT lpRect) { SendMessage(TCM_ADJUSTRECT, static_cast<WPARAM>(bLarger), AsLParam(lpRect)); }

HIMAGELIST CTabCtrl::SetImageList(HIMAGELIST hImageList)
{
    return reinterpret_cast<HIMAGELIST>(SendMessage(TCM_SETIMAGELIST, 0, AsLParam(hImageList)));
}

// Returns the list that was set before. A null argument detaches the current list; the conditional
// has type HIMAGELIST, which selects the handle overload above.
CImageList* CTabCtrl::SetImageList(CImageList* pImageList)
{
    return CImageList::FromHandle(SetImageList(pImageList ? pImageList->GetSafeHandle() : nullptr));
}

int CTabCtrl::HitTest(TCHITTESTINFO* pHitTestInfo) const
{
    return static_cast<int>(SendMessage(TCM_HITTEST, 0, AsLParam(pHitTestInfo)));
}

// CToolTipCtrl --------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CToolTipCtrl, CWnd)

CToolTipCtrl::~CToolTipCtrl() = default;

BOOL CToolTipCtrl::Create(CWnd* pParentWnd, DWORD dwStyle)
{
    AfxInitCommonControls();
    BOOL created = CreateEx(WS_EX_TOPMOST, TOOLTIPS_CLASSA, nullptr, WS_POPUP | dwStyle, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, GetSafeHwnd(pParentWnd), nullptr);
    if (created)
        SendMessage(TTM_SETMAXTIPWIDTH, 0, SHRT_MAX);
    return created;
}

// Builds the pair (hwnd, uId) that identifies a tool, both to the control and as the key of
// m_texts. Adding, finding, updating and deleting must all go through it, or they would address
// different tools. For a button in a dialog, ID 0 gives the dialog's handle and the button's
// handle; ID 5 gives the button's handle and 5.
void CToolTipCtrl::FillInToolInfo(TOOLINFOA& ti, CWnd* pWnd, UINT_PTR nIDTool) const
{
    ti = TOOLINFOA{};
    ti.cbSize = sizeof ti;
    HWND tool = GetSafeHwnd(pWnd);
    if (nIDTool == 0) {
        // The whole window is the tool; its parent receives the tip's
        // notifications.
        HWND parent = tool ? ::GetParent(tool) : nullptr;
        // A window without a parent stands in as its own owner.
        ti.hwnd = parent ? parent : tool;
        ti.uFlags = TTF_IDISHWND;
        // TTF_IDISHWND tells the control to read uId as a window handle, not as a number.
        ti.uId = reinterpret_cast<UINT_PTR>(tool);
    } else {
        ti.hwnd = tool;
        ti.uId = nIDTool;
    }
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, LPCSTR lpszText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    if (!m_hWnd || !GetSafeHwnd(pWnd))
        return FALSE;
    TOOLINFOA ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    // Lets the control watch the tool window's mouse messages by subclassing it, so tools added
    // here work without RelayEvent.
    ti.uFlags |= TTF_SUBCLASS;
    // The rectangle matters for numbered tools, which cover part of a window; without one they get
    // the whole client area. A whole-window tool needs none, as the control takes the area from
    // the window.
    if (lpRectTool)
        ti.rect = *lpRectTool;
    else if (nIDTool != 0)
        ::GetClientRect(pWnd->m_hWnd, &ti.rect);
    ti.hinst = nullptr;
    ti.lpszText = const_cast<LPSTR>(lpszText ? lpszText : "");
    if (!SendMessage(TTM_ADDTOOLA, 0, AsLParam(&ti)))
        return FALSE;
    // Recorded after the control has accepted the tool, so a refused tool leaves no entry.
    m_texts[{ti.hwnd, ti.uId}] = ti.lpszText;
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* pWnd, UINT nIDText, LPCRECT lpRectTool, UINT_PTR nIDTool)
{
    CString text;
    text.LoadString(nIDText);
    return AddTool(pWnd, text, lpRectTool, nIDTool);
}

void CToolTipCtrl::DelTool(CWnd* pWnd, UINT_PTR nIDTool)
{
    if (!m_hWnd)
        return;
    TOOLINFOA ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    SendMessage(TTM_DELTOOLA, 0, AsLParam(&ti));
    // Without this, a tool registered later under the same key by a direct message would be
    // reported by GetText with the old text.
    m_texts.erase({ti.hwnd, ti.uId});
}

void CToolTipCtrl::UpdateTipText(LPCSTR lpszText, CWnd* pWnd, UINT_PTR nIDTool)
{
    if (!m_hWnd)
        return;
    TOOLINFOA ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    ti.lpszText = const_cast<LPSTR>(lpszText ? lpszText : "");
    SendMessage(TTM_UPDATETIPTEXTA, 0, AsLParam(&ti));
    // The update message returns nothing useful, so the tool is looked up before recording.
    // Otherwise an unknown tool would gain an entry in m_texts.
    if (HasTool(pWnd, nIDTool))
        m_texts[{ti.hwnd, ti.uId}] = ti.lpszText;
}

void CToolTipCtrl::UpdateTipText(UINT nIDText, CWnd* pWnd, UINT_PTR nIDTool)
{
    CString text;
    text.LoadString(nIDText);
    UpdateTipText(text, pWnd, nIDTool);
}

BOOL CToolTipCtrl::HasTool(CWnd* pWnd, UINT_PTR nIDTool) const
{
    if (!m_hWnd)
        return FALSE;
    TOOLINFOA ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    // No text buffer is supplied, because just the found or not found answer matters here.
    return static_cast<BOOL>(SendMessage(TTM_GETTOOLINFOA, 0, AsLParam(&ti)));
}

void CToolTipCtrl::GetText(CString& str, CWnd* pWnd, UINT_PTR nIDTool) const
{
    str.Empty();
    // Asks the control first, so an entry in m_texts counts only while its tool is still
    // registered. An unknown tool yields the empty string set above.
    if (!HasTool(pWnd, nIDTool))
        return;
    TOOLINFOA ti;
    FillInToolInfo(ti, pWnd, nIDTool);
    auto known = m_texts.find({ti.hwnd, ti.uId});
    if (known != m_texts.end()) {
        str = known->second;
        return;
    }
    // A tool added by someone else: what the control gives back.
    const int size = 4096;
    ti.lpszText = str.GetBuffer(size);
    // Terminated beforehand so that ReleaseBuffer, which measures the string, finds length zero if
    // the control writes nothing.
    ti.lpszText[0] = '\0';
    SendMessage(TTM_GETTEXTA, size, AsLParam(&ti));
    str.ReleaseBuffer();
}

int CToolTipCtrl::GetToolCount() const { return static_cast<int>(SendMessage(TTM_GETTOOLCOUNT)); }
void CToolTipCtrl::Activate(BOOL bActivate) { SendMessage(TTM_ACTIVATE, static_cast<WPARAM>(bActivate)); }
// TTDT_AUTOMATIC derives the initial, reshow and display delays from this one value.
void CToolTipCtrl::SetDelayTime(UINT nDelay) { SendMessage(TTM_SETDELAYTIME, TTDT_AUTOMATIC, static_cast<LPARAM>(nDelay)); }
// Despite its name, dwDuration is the TTDT_ selector of the delay to change. The milliseconds are
// in iTime and travel in the low word, so they must fit in 16 bits.
void CToolTipCtrl::SetDelayTime(DWORD dwDuration, int iTime) { SendMessage(TTM_SETDELAYTIME, dwDuration, MAKELPARAM(iTime, 0)); }
int CToolTipCtrl::SetMaxTipWidth(int iWidth) { return static_cast<int>(SendMessage(TTM_SETMAXTIPWIDTH, 0, iWidth)); }
void CToolTipCtrl::SetTipBkColor(COLORREF clr) { SendMessage(TTM_SETTIPBKCOLOR, clr); }
void CToolTipCtrl::SetTipTextColor(COLORREF clr) { SendMessage(TTM_SETTIPTEXTCOLOR, clr); }
// Needed for tools registered without TTF_SUBCLASS, whose mouse messages the control does not see
// by itself.
void CToolTipCtrl::RelayEvent(LPMSG lpMsg) { SendMessage(TTM_RELAYEVENT, 0, AsLParam(lpMsg)); }
void CToolTipCtrl::Pop() { SendMessage(TTM_POP); }

// CSpinButtonCtrl ----------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CSpinButtonCtrl, CWnd)

BOOL CSpinButtonCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(*this, UPDOWN_CLASSA, dwStyle, rect, pParentWnd, nID);
}

void CSpinButtonCtrl::SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
// A negative lower limit survives the trip through WPARAM, since the control takes it back as a
// signed int.
void CSpinButtonCtrl::SetRange32(int nLower, int nUpper) { SendMessage(UDM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper); }
// Packs two 16-bit limits, the upper in the low word and the lower in the high word: 0 to 100
// comes back as 0x00000064. Use the overload below for wider ranges.
DWORD CSpinButtonCtrl::GetRange() const { return static_cast<DWORD>(SendMessage(UDM_GETRANGE)); }

void CSpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    SendMessage(UDM_GETRANGE32, reinterpret_cast<WPARAM>(&lower), AsLParam(&upper));
}

int CSpinButtonCtrl::SetPos(int nPos) { return static_cast<int>(SendMessage(UDM_SETPOS32, 0, nPos)); }
int CSpinButtonCtrl::GetPos() const { return GetPos32(nullptr); }

int CSpinButtonCtrl::GetPos32(LPBOOL lpbError) const
{
    // The local variable gives the control a valid place to report an error even when the caller
    // passes null, as GetPos does. The position should not be relied on if the flag is set.
    BOOL error = FALSE;
    int pos = static_cast<int>(SendMessage(UDM_GETPOS32, 0, AsLParam(&error)));
    if (lpbError)
        *lpbError = error;
    return pos;
}

// Returns the previous buddy window, not the new one.
CWnd* CSpinButtonCtrl::SetBuddy(CWnd* pWndBuddy)
{
    return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_SETBUDDY, reinterpret_cast<WPARAM>(GetSafeHwnd(pWndBuddy)))));
}

CWnd* CSpinButtonCtrl::GetBuddy() const { return CWnd::FromHandle(reinterpret_cast<HWND>(SendMessage(UDM_GETBUDDY))); }
int CSpinButtonCtrl::SetBase(int nBase) { return static_cast<int>(SendMessage(UDM_SETBASE, static_cast<WPARAM>(nBase))); }
UINT CSpinButtonCtrl::GetBase() const { return static_cast<UINT>(SendMessage(UDM_GETBASE)); }

// nAccel is the number of entries in pAccel, which should be sorted by ascending nSec.
BOOL CSpinButtonCtrl::SetAccel(int nAccel, UDACCEL* pAccel)
{
    return static_cast<BOOL>(SendMessage(UDM_SETACCEL, static_cast<WPARAM>(nAccel), AsLParam(pAccel)));
}

// CProgressCtrl ----------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CProgressCtrl, CWnd)

BOOL CProgressCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(*this, PROGRESS_CLASSA, dwStyle, rect, pParentWnd, nID);
}

void CProgressCtrl::SetRange(short nLower, short nUpper) { SetRange32(nLower, nUpper); }
void CProgressCtrl::SetRange32(int nLower, int nUpper) { SendMessage(PBM_SETRANGE32, static_cast<WPARAM>(nLower), nUpper); }

void CProgressCtrl::GetRange(int& nLower, int& nUpper) const
{
    PBRANGE range{};
    // The message's return value carries one limit only, so both are taken from the structure.
    SendMessage(PBM_GETRANGE, TRUE, AsLParam(&range));
    nLower = range.iLow;
    nUpper = range.iHigh;
}

int CProgressCtrl::GetPos() const { return static_cast<int>(SendMessage(PBM_GETPOS)); }
int CProgressCtrl::SetPos(int nPos) { return static_cast<int>(SendMessage(PBM_SETPOS, static_cast<WPARAM>(nPos))); }
int CProgressCtrl::OffsetPos(int nPos) { return static_cast<int>(SendMessage(PBM_DELTAPOS, static_cast<WPARAM>(nPos))); }
int CProgressCtrl::SetStep(int nStep) { return static_cast<int>(SendMessage(PBM_SETSTEP, static_cast<WPARAM>(nStep))); }
// Moves by the amount given to SetStep. Like the other position setters it returns the old
// position, not the new one.
int CProgressCtrl::StepIt() { return static_cast<int>(SendMessage(PBM_STEPIT)); }

// CSliderCtrl ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CSliderCtrl, CWnd)

BOOL CSliderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(*this, TRACKBAR_CLASSA, dwStyle, rect, pParentWnd, nID);
}

void CSliderCtrl::SetRange(int nMin, int nMax, BOOL bRedraw)
{
    // Two messages carry full int limits, where the combined range message has 16 bits for each.
    // The first suppresses redrawing so that the slider is painted at most once.
    SendMessage(TBM_SETRANGEMIN, FALSE, nMin);
    SendMessage(TBM_SETRANGEMAX, static_cast<WPARAM>(bRedraw), nMax);
}

void CSliderCtrl::GetRange(int& nMin, int& nMax) const
{
    nMin = GetRangeMin();
    nMax = GetRangeMax();
}

int CSliderCtrl::GetRangeMin() const { return static_cast<int>(SendMessage(TBM_GETRANGEMIN)); }
int CSliderCtrl::GetRangeMax() const { return static_cast<int>(SendMessage(TBM_GETRANGEMAX)); }
void CSliderCtrl::SetRangeMin(int nMin, BOOL bRedraw) { SendMessage(TBM_SETRANGEMIN, static_cast<WPARAM>(bRedraw), nMin); }
void CSliderCtrl::SetRangeMax(int nMax, BOOL bRedraw) { SendMessage(TBM_SETRANGEMAX, static_cast<WPARAM>(bRedraw), nMax); }
int CSliderCtrl::GetPos() const { return static_cast<int>(SendMessage(TBM_GETPOS)); }
void CSliderCtrl::SetPos(int nPos) { SendMessage(TBM_SETPOS, TRUE, nPos); }
int CSliderCtrl::GetLineSize() const { return static_cast<int>(SendMessage(TBM_GETLINESIZE)); }
int CSliderCtrl::SetLineSize(int nSize) { return static_cast<int>(SendMessage(TBM_SETLINESIZE, 0, nSize)); }
int CSliderCtrl::GetPageSize() const { return static_cast<int>(SendMessage(TBM_GETPAGESIZE)); }
int CSliderCtrl::SetPageSize(int nSize) { return static_cast<int>(SendMessage(TBM_SETPAGESIZE, 0, nSize)); }
// Has an effect only on a slider created with TBS_AUTOTICKS; otherwise ticks are placed one by one
// with SetTic.
void CSliderCtrl::SetTicFreq(int nFreq) { SendMessage(TBM_SETTICFREQ, static_cast<WPARAM>(nFreq)); }
BOOL CSliderCtrl::SetTic(int nTic) { return static_cast<BOOL>(SendMessage(TBM_SETTIC, 0, nTic)); }
void CSliderCtrl::ClearTics(BOOL bRedraw) { SendMessage(TBM_CLEARTICS, static_cast<WPARAM>(bRedraw)); }

// CAnimateCtrl --------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CAnimateCtrl, CWnd)

BOOL CAnimateCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(*this, ANIMATE_CLASSA, dwStyle, rect, pParentWnd, nID);
}

BOOL CAnimateCtrl::Open(LPCSTR lpszFileName)
{
    return static_cast<BOOL>(SendMessage(ACM_OPENA, 0, AsLParam(lpszFileName)));
}

// Plays from a resource of type AVI. The module that holds it must be passed along, and if none is
// found the call fails before the control is touched, so a clip already open stays open.
BOOL CAnimateCtrl::Open(UINT nID)
{
    LPCSTR name = MAKEINTRESOURCEA(nID);
    HINSTANCE module = AfxFindResourceHandle(name, "AVI");
    if (!module)
        return FALSE;
    return static_cast<BOOL>(SendMessage(ACM_OPENA, reinterpret_cast<WPARAM>(module), reinterpret_cast<LPARAM>(name)));
}

BOOL CAnimateCtrl::Play(UINT nFrom, UINT nTo, UINT nRep)
{
    // Both frame numbers share one 32-bit value, start in the low word and end in the high word.
    // Passing -1 as nTo means the last frame, and -1 as nRep means repeat until stopped.
    return static_cast<BOOL>(SendMessage(ACM_PLAY, nRep, MAKELONG(nFrom, nTo)));
}

BOOL CAnimateCtrl::Stop() { return static_cast<BOOL>(SendMessage(ACM_STOP)); }
// Opening a null name is how the control unloads its clip.
BOOL CAnimateCtrl::Close() { return static_cast<BOOL>(SendMessage(ACM_OPENA, 0, 0)); }
// Playing a single frame once leaves it on display: Seek(5) plays from 5 to 5.
BOOL CAnimateCtrl::Seek(UINT nTo) { return Play(nTo, nTo, 1); }

// CMonthCalCtrl -------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CMonthCalCtrl, CWnd)

BOOL CMonthCalCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(*this, MONTHCAL_CLASSA, dwStyle, rect, pParentWnd, nID);
}

BOOL CMonthCalCtrl::GetCurSel(LPSYSTEMTIME pDateTime) const
{
    return static_cast<BOOL>(SendMessage(MCM_GETCURSEL, 0, AsLParam(pDateTime)));
}

// The const applies to the pointer, not to the date it points to, so a const SYSTEMTIME cannot be
// passed.
BOOL CMonthCalCtrl::SetCurSel(const LPSYSTEMTIME pDateTime)
{
    return static_cast<BOOL>(SendMessage(MCM_SETCURSEL, 0, AsLParam(pDateTime)));
}

BOOL CMonthCalCtrl::GetCurSel(COleDateTime& refDateTime) const
{
    SYSTEMTIME time{};
    if (!GetCurSel(&time))
        return FALSE;
    // The calendar leaves the time of day undefined: midnight.
    time.wHour = time.wMinute = time.wSecond = time.wMilliseconds = 0;
    refDateTime = COleDateTime(time);
    // The control may succeed and the conversion still fail; refDateTime has been overwritten by
    // then.
    return refDateTime.GetStatus() == COleDateTime::valid;
}

BOOL CMonthCalCtrl::SetCurSel(const COleDateTime& refDateTime)
{
    SYSTEMTIME time{};
    // A date that cannot be converted leaves the current selection unchanged.
    if (!refDateTime.GetAsSystemTime(time))
        return FALSE;
    return SetCurSel(&time);
}

BOOL CMonthCalCtrl::SetRange(const LPSYSTEMTIME pMinRange, const LPSYSTEMTIME pMaxRange)
{
    // Slot 0 is the minimum and slot 1 the maximum, even if just one is given. With a maximum
    // alone, slot 0 stays zeroed and the flags hold GDTR_MAX, so the control does not read it as a
    // limit.
    SYSTEMTIME range[2] = {};
    DWORD flags = 0;
    if (pMinRange) {
        range[0] = *pMinRange;
        flags |= GDTR_MIN;
    }
    if (pMaxRange) {
        range[1] = *pMaxRange;
        flags |= GDTR_MAX;
    }
    return static_cast<BOOL>(SendMessage(MCM_SETRANGE, flags, AsLParam(range)));
}

BOOL CMonthCalCtrl::SetToday(const LPSYSTEMTIME pDateTime)
{
    // A null date puts the control back to following the system date. The message has no result to
    // pass on, hence the constant TRUE.
    SendMessage(MCM_SETTODAY, 0, AsLParam(pDateTime));
    return TRUE;
}

// CDateTimeCtrl -------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CDateTimeCtrl, CWnd)

BOOL CDateTimeCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(*this, DATETIMEPICK_CLASSA, dwStyle, rect, pParentWnd, nID);
}

// Returns a GDT_ code, not a truth value: GDT_VALID is 0, so testing the result as a BOOL reads
// success as failure.
DWORD CDateTimeCtrl::GetTime(LPSYSTEMTIME pTimeDest) const
{
    return static_cast<DWORD>(SendMessage(DTM_GETSYSTEMTIME, 0, AsLParam(pTimeDest)));
}

// Null clears the date, which works only on a picker created with DTS_SHOWNONE.
BOOL CDateTimeCtrl::SetTime(LPSYSTEMTIME pTimeNew)
{
    if (pTimeNew)
        return static_cast<BOOL>(SendMessage(DTM_SETSYSTEMTIME, GDT_VALID, AsLParam(pTimeNew)));
    // Some versions of the control want a date even to clear it.
    SYSTEMTIME unused{};
    ::GetLocalTime(&unused);
    return static_cast<BOOL>(SendMessage(DTM_SETSYSTEMTIME, GDT_NONE, AsLParam(&unused)));
}

BOOL CDateTimeCtrl::GetTime(COleDateTime& timeDest) const
{
    SYSTEMTIME time{};
    switch (GetTime(&time)) {
    case GDT_VALID:
        timeDest = COleDateTime(time);
        return timeDest.GetStatus() == COleDateTime::valid;
    case GDT_NONE:
        timeDest = COleDateTime();
        timeDest.SetStatus(COleDateTime::null);
        // An empty picker counts as a successful read, so callers must check for the null status
        // before using the date.
        return TRUE;
    default:
        timeDest = COleDateTime();
        timeDest.SetStatus(COleDateTime::invalid);
        return FALSE;
    }
}

BOOL CDateTimeCtrl::SetTime(const COleDateTime& timeNew)
{
    if (timeNew.GetStatus() == COleDateTime::null)
        return SetTime(static_cast<LPSYSTEMTIME>(nullptr));
    SYSTEMTIME time{};
    if (!timeNew.GetAsSystemTime(time))
        return FALSE;
    return SetTime(&time);
}

DWORD CDateTimeCtrl::GetTime(CTime& timeDest) const
{
    SYSTEMTIME time{};
    DWORD result = GetTime(&time);
    // On any other code timeDest keeps its former value, so the caller has to look at the result
    // first.
    if (result == GDT_VALID)
        timeDest = CTime(time);
    return result;
}

BOOL CDateTimeCtrl::SetTime(const CTime* pTimeNew)
{
    if (!pTimeNew)
        return SetTime(static_cast<LPSYSTEMTIME>(nullptr));
    SYSTEMTIME time{};
    if (!pTimeNew->GetAsSystemTime(time))
        return FALSE;
    return SetTime(&time);
}

BOOL CDateTimeCtrl::SetFormat(LPCSTR pstrFormat)
{
    // A null format restores the default for the control's style.
    return static_cast<BOOL>(SendMessage(DTM_SETFORMATA, 0, AsLParam(pstrFormat)));
}

BOOL CDateTimeCtrl::SetRange(const LPSYSTEMTIME pMinRange, const LPSYSTEMTIME pMaxRange)
{
    SYSTEMTIME range[2] = {};
    DWORD flags = 0;
    if (pMinRange) {
        range[0] = *pMinRange;
        flags |= GDTR_MIN;
    }
    if (pMaxRange) {
        range[1] = *pMaxRange;
        flags |= GDTR_MAX;
    }
    return static_cast<BOOL>(SendMessage(DTM_SETRANGE, flags, AsLParam(range)));
}

DWORD CDateTimeCtrl::GetRange(LPSYSTEMTIME pMinRange, LPSYSTEMTIME pMaxRange) const
{
    SYSTEMTIME range[2] = {};
    // The flags tell which limits are set. Both slots are copied out regardless, so check GDTR_MIN
    // and GDTR_MAX before using either date.
    DWORD flags = static_cast<DWORD>(SendMessage(DTM_GETRANGE, 0, AsLParam(range)));
    if (pMinRange)
        *pMinRange = range[0];
    if (pMaxRange)
        *pMaxRange = range[1];
    return flags;
}

COLORREF CDateTimeCtrl::SetMonthCalColor(int iColor, COLORREF ref)
{
    return static_cast<COLORREF>(SendMessage(DTM_SETMCCOLOR, static_cast<WPARAM>(iColor), static_cast<LPARAM>(ref)));
}

// CHeaderCtrl ---------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

BOOL CHeaderCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CreateControl(*this, WC_HEADERA, dwStyle, rect, pParentWnd, nID);
}

int CHeaderCtrl::GetItemCount() const { return static_cast<int>(SendMessage(HDM_GETITEMCOUNT)); }

BOOL CHeaderCtrl::GetItem(int nPos, HDITEMA* pHeaderItem) const
{
    return static_cast<BOOL>(SendMessage(HDM_GETITEMA, static_cast<WPARAM>(nPos), AsLParam(pHeaderItem)));
}

BOOL CHeaderCtrl::SetItem(int nPos, HDITEMA* pHeaderItem)
{
    return static_cast<BOOL>(SendMessage(HDM_SETITEMA, static_cast<WPARAM>(nPos), AsLParam(pHeaderItem)));
}

// Returns the index of the new column, or -1 on failure. A position at or past the item count
// appends.
int CHeaderCtrl::InsertItem(int nPos, HDITEMA* phdi)
{
    return static_cast<int>(SendMessage(HDM_INSERTITEMA, static_cast<WPARAM>(nPos), AsLParam(phdi)));
}

BOOL CHeaderCtrl::DeleteItem(int nPos) { return static_cast<BOOL>(SendMessage(HDM_DELETEITEM, static_cast<WPARAM>(nPos))); }

BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const
{
    return static_cast<BOOL>(SendMessage(HDM_GETITEMRECT, static_cast<WPARAM>(nIndex), AsLParam(lpRect)));
}
