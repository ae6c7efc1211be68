/*
 * Keeps the panes of a status bar in m_panes and mirrors them into the Windows common control. The
 * setters change the stored pane first, then send it on: UpdateParts computes the pane edges and
 * ShowPaneText sends the text and its drawing flags. A resize repeats both steps from the stored
 * panes, so the control never has to be read back for them. Command updates take the same path,
 * since the CStatusCmdUI helper calls the public pane setters. Methods that take a pane index
 * check it against GetCount() and leave the panes alone when it is out of range.
 */
#include "afx_ui_bars.h"
#include "afx_ui_wndmsg.h"

#include <algorithm>
#include <commctrl.h>

IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

BEGIN_MESSAGE_MAP(CStatusBar, CControlBar)
    ON_WM_SIZE()
    ON_MESSAGE(WM_SETTEXT, &CStatusBar::OnSetTextMessage)
    ON_MESSAGE(WM_GETTEXT, &CStatusBar::OnGetTextMessage)
    ON_MESSAGE(WM_GETTEXTLENGTH, &CStatusBar::OnGetTextLengthMessage)
END_MESSAGE_MAP()

namespace {

// Room around a pane's text, on each side.
constexpr int kPaneMargin = 4;

// The state of a pane as an update handler sets it.
class CStatusCmdUI : public CCmdUI {
public:
    explicit CStatusCmdUI(CStatusBar* bar) : m_bar(bar) {}

    // Disabling a pane only sets a style bit: ShowPaneText then sends an empty string while the
    // stored text stays, so enabling the pane brings the text back.
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        UINT style = m_bar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~SBPS_DISABLED;
        m_bar->SetPaneStyle(static_cast<int>(m_nIndex), bOn ? style : (style | SBPS_DISABLED));
    }
    // A check mark is shown as a raised pane. Any nonzero value counts as checked, so 1 and 2 look
    // the same.
    void SetCheck(int nCheck) override
    {
        UINT style = m_bar->GetPaneStyle(static_cast<int>(m_nIndex)) & ~SBPS_POPOUT;
        m_bar->SetPaneStyle(static_cast<int>(m_nIndex), nCheck ? (style | SBPS_POPOUT) : style);
    }
    void SetRadio(BOOL bOn) override { SetCheck(bOn ? 1 : 0); }
    void SetText(LPCSTR lpszText) override { m_bar->SetPaneText(static_cast<int>(m_nIndex), lpszText); }

private:
    CStatusBar* m_bar;
};

} // namespace

CStatusBar::CStatusBar() = default;

CStatusBar::~CStatusBar() = default;

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, nID);
}

// Fails when the bar already has a window or the parent has none. The window must exist before the
// font and borders can be measured.
BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, UINT nID)
{
    if (m_hWnd || !pParentWnd || !pParentWnd->m_hWnd)
        return FALSE;
    // Registers the status bar window class, without which the creation below would fail.
    INITCOMMONCONTROLSEX init{sizeof init, ICC_BAR_CLASSES};
    ::InitCommonControlsEx(&init);
    // The CBRS bits describe the bar to its frame. They are kept here and masked out of the window
    // style below, where the same bits would mean something else.
    m_dwStyle = dwStyle & CBRS_ALL;
    m_pDockSite = dynamic_cast<CFrameWnd*>(pParentWnd);
    if (!m_pDockSite)
        m_pDockSite = pParentWnd->GetParentFrame();
    // The frame places the bar: the control neither moves nor sizes itself.
    DWORD style = (dwStyle & ~CBRS_ALL) | WS_CHILD | dwCtrlStyle | CCS_NOPARENTALIGN | CCS_NORESIZE | CCS_NODIVIDER;
    if (!CWnd::CreateEx(0, STATUSCLASSNAMEA, nullptr, style, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    HDC dc = ::GetDC(m_hWnd);
    HFONT font = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    // A null answer to WM_GETFONT means no font was set, so the stock GUI font is measured
    // instead. The previous font is selected back before the device context is released.
    HGDIOBJ previous = ::SelectObject(dc, font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    TEXTMETRICA metrics{};
    ::GetTextMetricsA(dc, &metrics);
    ::SelectObject(dc, previous);
    ::ReleaseDC(m_hWnd, dc);
    int borders[3] = {0, 0, 0};
    SendMessage(SB_GETBORDERS, 0, reinterpret_cast<LPARAM>(borders));
    // borders[1] is the width of the horizontal edges at top and bottom, hence twice. A text
    // height of 16 with a border of 2 gives 16 + 4 + 6 = 26.
    m_cyDefault = metrics.tmHeight + 2 * borders[1] + 6;
    // The bar is handed to the frame last, when m_cyDefault already holds the height that
    // CalcFixedLayout reports.
    if (m_pDockSite)
        m_pDockSite->AddControlBar(this);
    return TRUE;
}

// Width in pixels in the control's own font. Without a window the answer is 0, so SetIndicators
// gives its text panes a real width only once the bar has been created.
int CStatusBar::TextWidth(const char* text) const
{
    if (!m_hWnd || !text)
        return 0;
    HDC dc = ::GetDC(m_hWnd);
    HFONT font = reinterpret_cast<HFONT>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0));
    HGDIOBJ previous = ::SelectObject(dc, font ? font : ::GetStockObject(DEFAULT_GUI_FONT));
    SIZE size{};
    ::GetTextExtentPoint32A(dc, text, lstrlenA(text), &size);
    ::SelectObject(dc, previous);
    ::ReleaseDC(m_hWnd, dc);
    return size.cx;
}

// The new panes are built aside and replace the old ones in one step, so bad arguments leave the
// bar as it was. A string that cannot be loaded makes the result FALSE, but the panes are
// installed all the same.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    if (nIDCount < 0 || (nIDCount > 0 && !lpIDArray))
        return FALSE;
    std::vector<Pane> panes(static_cast<std::size_t>(nIDCount));
    BOOL complete = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        Pane& pane = panes[static_cast<std::size_t>(i)];
        pane.id = lpIDArray[i];
        // A separator loads no string and keeps the default width. In first place it becomes the
        // borderless message pane that takes up the spare room.
        if (pane.id == ID_SEPARATOR) {
            if (i == 0)
                pane.style = SBPS_NOBORDERS | SBPS_STRETCH;
            continue;
        }
        if (!pane.text.LoadString(pane.id))
            complete = FALSE;
        pane.width = TextWidth(pane.text);
    }
    m_panes = std::move(panes);
    UpdateParts();
    for (int i = 0; i < GetCount(); ++i)
        ShowPaneText(i);
    return complete;
}

// With duplicate ids, such as several separators, the first match wins; -1 means none.
int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        if (m_panes[i].id == nIDFind)
            return static_cast<int>(i);
    }
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return 0;
    return m_panes[static_cast<std::size_t>(nIndex)].id;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    if (!lpRect)
        return;
    ::SetRectEmpty(lpRect);
    if (nIndex >= 0 && nIndex < GetCount() && m_hWnd)
        ::SendMessageA(m_hWnd, SB_GETRECT, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(lpRect));
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    nID = 0;
    nStyle = 0;
    cxWidth = 0;
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    const Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    nID = pane.id;
    nStyle = pane.style;
    cxWidth = pane.width;
}

// Sends only what changed: new edges when the width or the stretch bit differs, and the text when
// the edges or the style differ. A change of id alone sends nothing.
void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    // The exclusive or leaves the bits that differ between the old and new style, so the mask
    // tells whether stretching was switched on or off.
    const bool layout = pane.width != cxWidth || ((pane.style ^ nStyle) & SBPS_STRETCH);
    const bool look = pane.style != nStyle;
    pane.id = nID;
    pane.style = nStyle;
    pane.width = cxWidth;
    if (layout)
        UpdateParts();
    if (layout || look)
        ShowPaneText(nIndex);
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return 0;
    return m_panes[static_cast<std::size_t>(nIndex)].style;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    // Update handlers set the same state over and over; leaving here spares the control a redraw
    // each time.
    if (pane.style == nStyle)
        return;
    const bool layout = (pane.style ^ nStyle) & SBPS_STRETCH;
    pane.style = nStyle;
    if (layout)
        UpdateParts();
    ShowPaneText(nIndex);
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return CString();
    return m_panes[static_cast<std::size_t>(nIndex)].text;
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const
{
    rString = GetPaneText(nIndex);
}

// Returns TRUE also when the text was already the same. With bUpdate FALSE the text is only
// stored, and appears the next time ShowPaneText runs for the pane, for example after a resize.
BOOL CStatusBar::SetPaneText(int nIndex, LPCSTR lpszNewText, BOOL bUpdate)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    CString text(lpszNewText);
    if (pane.text == text)
        return TRUE;
    pane.text = text;
    if (bUpdate)
        ShowPaneText(nIndex);
    return TRUE;
}

// The tip is kept in the pane so that UpdateParts can send it again. The control shows tips only
// if it was created with SBARS_TOOLTIPS, which CreateEx accepts in dwCtrlStyle.
void CStatusBar::SetPaneTipText(int nIndex, LPCSTR lpszText)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    pane.tip = lpszText;
    if (m_hWnd)
        ::SendMessageA(m_hWnd, SB_SETTIPTEXTA, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(pane.tip.GetString()));
}

CString CStatusBar::GetPaneTipText(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return CString();
    return m_panes[static_cast<std::size_t>(nIndex)].tip;
}

void CStatusBar::ShowPaneText(int nIndex)
{
    if (!m_hWnd || nIndex < 0 || nIndex >= GetCount())
        return;
    const Pane& pane = m_panes[static_cast<std::size_t>(nIndex)];
    // SB_SETTEXT takes the pane index in the low byte and the drawing flags above it, so both
    // travel in one value.
    UINT drawing = static_cast<UINT>(nIndex);
    if (pane.style & SBPS_NOBORDERS)
        drawing |= SBT_NOBORDERS;
    if (pane.style & SBPS_POPOUT)
        drawing |= SBT_POPOUT;
    // A disabled pane shows no text (an indicator that is off).
    const char* shown = (pane.style & SBPS_DISABLED) ? "" : pane.text.GetString();
    ::SendMessageA(m_hWnd, SB_SETTEXTA, drawing, reinterpret_cast<LPARAM>(shown));
}

// Fixed panes take their width plus a margin on both sides; stretching panes share what is left
// equally. In a client area 500 wide, a stretching pane followed by panes of 40 and 30 gives fixed
// = 48 + 38 = 86 and spare = 414, so the edges are 414, 462 and 500.
void CStatusBar::UpdateParts()
{
    if (!m_hWnd || m_panes.empty())
        return;
    CRect client = GetClientRect();
    int fixed = 0;
    int stretching = 0;
    for (const Pane& pane : m_panes) {
        if (pane.style & SBPS_STRETCH)
            ++stretching;
        else
            fixed += pane.width + 2 * kPaneMargin;
    }
    // When the fixed panes need more than the bar has, the stretching panes shrink to 0 and the
    // last panes run past the right edge.
    const int spare = std::max(0, static_cast<int>(client.Width()) - fixed);
    std::vector<int> edges;
    int x = 0;
    for (const Pane& pane : m_panes) {
        int width = (pane.style & SBPS_STRETCH) ? (stretching ? spare / stretching : 0)
                                                : pane.width + 2 * kPaneMargin;
        x += width;
        // SB_SETPARTS expects the right edge of each pane, not its width, hence the running sum.
        edges.push_back(x);
    }
    ::SendMessageA(m_hWnd, SB_SETPARTS, static_cast<WPARAM>(edges.size()), reinterpret_cast<LPARAM>(edges.data()));
    // A tip that was set while there was no window reaches the control here.
    for (std::size_t i = 0; i < m_panes.size(); ++i) {
        if (!m_panes[i].tip.IsEmpty())
            ::SendMessageA(m_hWnd, SB_SETTIPTEXTA, i, reinterpret_cast<LPARAM>(m_panes[i].tip.GetString()));
    }
}

void CStatusBar::OnSize(UINT nType, int cx, int cy)
{
    CControlBar::OnSize(nType, cx, cy);
    UpdateParts();
    for (int i = 0; i < GetCount(); ++i)
        ShowPaneText(i);
}

LRESULT CStatusBar::OnSetTextMessage(WPARAM, LPARAM lParam)
{
    // The window text of a status bar is its first pane: the message pane.
    if (GetCount() == 0)
        return FALSE;
    // The text goes through SetPaneText, so the stored pane and the control stay in step.
    SetPaneText(0, reinterpret_cast<LPCSTR>(lParam));
    return TRUE;
}

// wParam is the buffer size, with room for the terminating null. The length returned is measured
// in the buffer after the copy, so it matches what the caller received.
LRESULT CStatusBar::OnGetTextMessage(WPARAM wParam, LPARAM lParam)
{
    CString text = GetPaneText(0);
    auto* buffer = reinterpret_cast<char*>(lParam);
    if (!buffer || wParam == 0)
        return 0;
    AfxCopyField(buffer, static_cast<std::size_t>(wParam), text);
    return lstrlenA(buffer);
}

LRESULT CStatusBar::OnGetTextLengthMessage(WPARAM, LPARAM)
{
    return GetPaneText(0).GetLength();
}

CSize CStatusBar::CalcFixedLayout(BOOL bStretch, BOOL)
{
    int width = 0;
    for (const Pane& pane : m_panes)
        width += pane.width + 2 * kPaneMargin;
    // When stretched, the width does not depend on the panes. Otherwise each pane counts with its
    // own width and margins, stretching ones included.
    return CSize(bStretch ? 32767 : width, m_cyDefault);
}

void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    CStatusCmdUI state(this);
    state.m_pOther = this;
    state.m_nIndexMax = static_cast<UINT>(GetCount());
    // The loop runs on the state's own m_nIndex because the CStatusCmdUI methods use it to find
    // the pane to change. Separators are passed over, so the message pane's text is not touched by
    // command updates.
    for (state.m_nIndex = 0; state.m_nIndex < state.m_nIndexMax; ++state.m_nIndex) {
        state.m_nID = GetItemID(static_cast<int>(state.m_nIndex));
        if (state.m_nID != ID_SEPARATOR)
            state.DoUpdate(pTarget, FALSE);
    }
}
