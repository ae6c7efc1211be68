/*
 * Runs tabbed property sheets and their pages on top of plain dialog windows. DoModal and Create
 * both go through CreateSheetWindow, which makes an empty dialog; BuildSheet then fills it with
 * the tab control and buttons and activates the first page. A page window is created from its
 * template only when the page is first activated. A page change has two halves, LeaveActivePage,
 * which may refuse, and then ActivatePage; SwitchToPage joins them, while a click on a tab runs
 * them from two notifications. Positions in m_pages match the tab indexes, so both must change
 * together, and m_nActivePage is -1 while no page is active. The sheet does not own its pages:
 * whichever object dies first clears the link in the other.
 */
#include "afx.h"
#include "ui_dialog_template.h"

#include <algorithm>
#include <span>

namespace {

// Texts of the sheet's buttons.
const char kOkText[] = "OK";
const char kCancelText[] = "Annuler";
const char kApplyText[] = "&Appliquer";

// Styles a page template loses and gets to live inside a sheet.
const DWORD kPageStylesRemoved = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_DISABLED | WS_VISIBLE |
                                 WS_MINIMIZEBOX | WS_MAXIMIZEBOX | DS_MODALFRAME | DS_CENTER | DS_CENTERMOUSE |
                                 DS_SYSMODAL | DS_CONTEXTHELP | DS_ABSALIGN;
// DS_CONTROL makes the dialog manager treat the page's controls as part of the sheet, so Tab moves
// between them and the sheet's buttons.
const DWORD kPageStylesAdded = WS_CHILD | WS_TABSTOP | DS_CONTROL | DS_3DLOOK;
const DWORD kPageExStylesRemoved = WS_EX_DLGMODALFRAME | WS_EX_WINDOWEDGE | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE |
                                   WS_EX_TOOLWINDOW | WS_EX_APPWINDOW | WS_EX_CONTEXTHELP;

// "#32770" is the window class of system dialog boxes. A longer class name is cut to fit the
// buffer and so cannot compare equal.
bool IsDialogWindow(HWND hWnd)
{
    char className[16] = {};
    return hWnd && ::GetClassNameA(hWnd, className, sizeof className) && lstrcmpA(className, "#32770") == 0;
}

// Converts a position and size in dialog units to pixels. MapDialogRect uses the font of the given
// dialog, so its window must already exist.
CRect DialogUnits(HWND dialog, int x, int y, int cx, int cy)
{
    CRect rect(x, y, x + cx, y + cy);
    ::MapDialogRect(dialog, &rect);
    return rect;
}

}  // namespace

// CPropertyPage ----------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPropertyPage, CDialog)

CPropertyPage::CPropertyPage()
{
    m_psp.dwSize = sizeof m_psp;
}

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption)
{
    Construct(nIDTemplate, nIDCaption);
}

CPropertyPage::CPropertyPage(LPCSTR lpszTemplateName, UINT nIDCaption)
{
    Construct(lpszTemplateName, nIDCaption);
}

// A page destroyed before its sheet takes itself out of m_pages, which would otherwise keep a
// dangling pointer.
CPropertyPage::~CPropertyPage()
{
    if (m_pSheet)
        m_pSheet->ForgetPage(this);
}

void CPropertyPage::Construct(UINT nIDTemplate, UINT nIDCaption)
{
    Construct(MAKEINTRESOURCEA(nIDTemplate), nIDCaption);
}

// An integer resource ID is not a pointer to text, so it is kept as it is and also serves as the
// help ID. A real name is copied, and m_lpszTemplateName points into that copy, so the caller's
// buffer may go away afterwards.
void CPropertyPage::Construct(LPCSTR lpszTemplateName, UINT nIDCaption)
{
    m_psp = PROPSHEETPAGEA{};
    m_psp.dwSize = sizeof m_psp;
    if (IS_INTRESOURCE(lpszTemplateName)) {
        m_lpszTemplateName = lpszTemplateName;
        m_nIDTemplate = static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszTemplateName));
        m_nIDHelp = m_nIDTemplate;
    } else {
        m_strTemplateName = lpszTemplateName;
        m_lpszTemplateName = m_strTemplateName;
    }
    m_psp.pszTemplate = m_lpszTemplateName;
    // With a caption ID of 0, m_strCaption stays empty and GetCaption falls back to the caption in
    // the template.
    if (nIDCaption) {
        m_strCaption.LoadString(nIDCaption);
        m_psp.dwFlags |= PSP_USETITLE;
    }
}

// An override that returns FALSE stops ActivatePage before the page is shown, and the previous
// page stays active.
BOOL CPropertyPage::OnSetActive()
{
    // The first time, OnInitDialog has just shown the data.
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

// Moves the control values into the members. When validation fails, the FALSE reaches
// LeaveActivePage, which keeps the user on this page and also stops Apply.
BOOL CPropertyPage::OnKillActive()
{
    return UpdateData(TRUE);
}

// An override that returns FALSE makes Apply stop at this page and bring it to the front.
BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset()
{
    OnCancel();
}

BOOL CPropertyPage::OnQueryCancel()
{
    return TRUE;
}

// A page does not end anything: the sheet's buttons decide.
void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel() {}

// The sheet does not take this flag as the button state: it looks at the flags of its pages again,
// so clearing one page leaves Apply enabled while another is still modified.
void CPropertyPage::SetModified(BOOL bChanged)
{
    m_bModified = bChanged;
    if (m_pSheet)
        m_pSheet->OnPageModified();
}

CString CPropertyPage::GetCaption() const
{
    if (!m_strCaption.IsEmpty())
        return m_strCaption;
    // Reads the caption straight from the template, because tabs are labelled before the page
    // windows exist. An unknown template gives an empty caption.
    qxdlg::FoundTemplate found = qxdlg::FindDialogTemplate(m_lpszTemplateName);
    return found.data ? qxdlg::ReadTemplateInfo(found.data).caption : CString();
}

// CPropertySheet ---------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
    ON_MESSAGE(PSM_SETCURSEL, &CPropertySheet::OnPsmSetCurSel)
    ON_MESSAGE(PSM_GETCURRENTPAGEHWND, &CPropertySheet::OnPsmGetCurrentPageHwnd)
    ON_MESSAGE(PSM_GETTABCONTROL, &CPropertySheet::OnPsmGetTabControl)
    ON_MESSAGE(PSM_CHANGED, &CPropertySheet::OnPsmChanged)
    ON_MESSAGE(PSM_UNCHANGED, &CPropertySheet::OnPsmUnchanged)
    ON_MESSAGE(PSM_PRESSBUTTON, &CPropertySheet::OnPsmPressButton)
    ON_MESSAGE(PSM_SETTITLEA, &CPropertySheet::OnPsmSetTitle)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet()
{
    m_psh.dwSize = sizeof m_psh;
}

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    Construct(nIDCaption, pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    Construct(pszCaption, pParentWnd, iSelectPage);
}

CPropertySheet::~CPropertySheet()
{
    // The window is destroyed only while the handle map still ties it to this object.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
    // Pages may outlive the sheet. Without this, their destructors would call ForgetPage on a dead
    // object.
    for (CPropertyPage* page : m_pages)
        page->m_pSheet = nullptr;
}

void CPropertySheet::Construct(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    CString caption;
    if (nIDCaption)
        caption.LoadString(nIDCaption);
    Construct(static_cast<LPCSTR>(caption), pParentWnd, iSelectPage);
}

// The header is cleared as a whole, so flags set in m_psh before this call are lost. The start
// page is not checked here, because pages are added later.
void CPropertySheet::Construct(LPCSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    m_psh = PROPSHEETHEADERA{};
    m_psh.dwSize = sizeof m_psh;
    m_strCaption = pszCaption ? pszCaption : "";
    m_pParentWnd = pParentWnd;
    m_nStartPage = static_cast<int>(iSelectPage);
}

// Null and already added pages are ignored. A page belongs to one sheet at a time, so it is first
// removed from its former one.
void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    if (!pPage || std::find(m_pages.begin(), m_pages.end(), pPage) != m_pages.end())
        return;
    if (pPage->m_pSheet && pPage->m_pSheet != this)
        pPage->m_pSheet->RemovePage(pPage);
    pPage->m_pSheet = this;
    m_pages.push_back(pPage);
    // Before the sheet is built, the list entry is enough, since BuildSheet inserts a tab for each
    // page. Afterwards the tab has to be added here, and a sheet with no active page shows the new
    // one at once.
    if (m_hWnd && m_bBuilt) {
        int index = static_cast<int>(m_pages.size()) - 1;
        m_tabCtrl.InsertItem(index, pPage->GetCaption());
        if (m_nActivePage < 0)
            SwitchToPage(index);
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage)
{
    int index = GetPageIndex(pPage);
    if (index >= 0)
        RemovePage(index);
}

// Removes a page without asking its OnKillActive. If page 0 of 3 is active and removed, page 1 is
// activated first; after the erase its index is too high by one, so m_nActivePage drops from 1 to
// 0.
void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return;
    CPropertyPage* page = m_pages[static_cast<size_t>(nPage)];
    if (m_hWnd && m_bBuilt && nPage == m_nActivePage) {
        // Another page takes its place first.
        int next = nPage > 0 ? nPage - 1 : (GetPageCount() > 1 ? 1 : -1);
        if (next >= 0)
            ActivatePage(next);
        // Still the same index: there was no other page, or the neighbour refused to be shown.
        if (m_nActivePage == nPage)
            m_nActivePage = -1;
    }
    // The window goes while the page is still linked to the sheet and its index is still valid.
    if (page->m_hWnd)
        page->DestroyWindow();
    page->m_pSheet = nullptr;
    m_pages.erase(m_pages.begin() + nPage);
    if (m_hWnd && m_bBuilt)
        m_tabCtrl.DeleteItem(nPage);
    if (m_nActivePage > nPage)
        --m_nActivePage;
    if (m_nActivePage >= 0 && m_tabCtrl.m_hWnd)
        m_tabCtrl.SetCurSel(m_nActivePage);
    if (m_nStartPage >= GetPageCount())
        m_nStartPage = 0;
}

// Called from the page's destructor, so it only unlinks: it activates no replacement, and the
// sheet may be left with m_nActivePage at -1.
void CPropertySheet::ForgetPage(CPropertyPage* pPage)
{
    int index = GetPageIndex(pPage);
    if (index < 0)
        return;
    m_pages.erase(m_pages.begin() + index);
    pPage->m_pSheet = nullptr;
    if (m_hWnd && m_bBuilt && m_tabCtrl.m_hWnd)
        m_tabCtrl.DeleteItem(index);
    if (m_nActivePage == index)
        m_nActivePage = -1;
    else if (m_nActivePage > index)
        --m_nActivePage;
}

int CPropertySheet::GetPageCount() const
{
    return static_cast<int>(m_pages.size());
}

CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    if (nPage < 0 || nPage >= GetPageCount())
        return nullptr;
    return m_pages[static_cast<size_t>(nPage)];
}

// Gives -1 for a page that is not in this sheet. The callers that take a page pointer rely on this
// to turn a foreign page into a refused index.
int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    auto it = std::find(m_pages.begin(), m_pages.end(), pPage);
    return it == m_pages.end() ? -1 : static_cast<int>(it - m_pages.begin());
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetPage(GetActiveIndex());
}

// Before the sheet is built, this is the page it would open with: a start page of 5 among 3 pages
// gives 0, and a sheet with no pages gives -1.
int CPropertySheet::GetActiveIndex() const
{
    if (m_hWnd && m_bBuilt)
        return m_nActivePage;
    return m_nStartPage < GetPageCount() ? m_nStartPage : (GetPageCount() ? 0 : -1);
}

// Before the sheet is built, this only records the start page and succeeds. Afterwards it is a
// real switch that either page can refuse.
BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= GetPageCount())
        return FALSE;
    if (!m_hWnd || !m_bBuilt) {
        m_nStartPage = nPage;
        return TRUE;
    }
    return SwitchToPage(nPage);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage)
{
    return SetActivePage(GetPageIndex(pPage));
}

CTabCtrl* CPropertySheet::GetTabControl() const
{
    return &m_tabCtrl;
}

// The text is kept even without a window, because CreateSheetWindow puts it in the template. A
// child sheet has no caption bar to update.
void CPropertySheet::SetTitle(LPCSTR lpszText, UINT)
{
    m_strCaption = lpszText ? lpszText : "";
    if (m_hWnd && !m_bChild)
        SetWindowText(m_strCaption);
}

// In client coordinates of the sheet, and set by LayoutSheet.
CRect CPropertySheet::GetPageRect() const
{
    return m_rectPage;
}

// Creation ---------------------------------------------------------------------------

INT_PTR CPropertySheet::DoModal()
{
    if (m_hWnd)
        return -1;
    m_bModeless = FALSE;
    m_bChild = FALSE;
    HWND owner = qxdlg::ModalOwner(m_pParentWnd);
    qxdlg::OwnerDisabler disabler(owner);
    m_nModalResult = -1;
    // Set before the window exists, so that EndDialog called during creation already takes the
    // modal path. The checks below then skip the loop.
    m_nFlags |= WF_CONTINUEMODAL;
    DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK | DS_CENTER;
    BOOL created = CreateSheetWindow(owner ? CWnd::FromHandle(owner) : nullptr, style, WS_EX_CONTROLPARENT);
    if (created && (m_nFlags & WF_CONTINUEMODAL)) {
        if (!(GetStyle() & WS_VISIBLE))
            ShowWindow(SW_SHOWNORMAL);
        // The showing (activation) may already have ended the sheet.
        if (m_nFlags & WF_CONTINUEMODAL)
            RunModalLoop(0);
    }
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);
    // The order matters: hide the sheet, enable the owner, activate it, and only then destroy the
    // sheet. If the owner were still disabled when the sheet went away, Windows would activate
    // some other window.
    if (m_hWnd)
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    disabler.Release();
    // The owner is activated only if the sheet was active or this thread has no active window, so
    // focus is not taken from another window.
    if (owner && ::IsWindow(owner) && (!m_hWnd || ::GetActiveWindow() == m_hWnd || !::GetActiveWindow()))
        ::SetActiveWindow(owner);
    if (m_hWnd)
        DestroyWindow();
    return created ? m_nModalResult : -1;
}

BOOL CPropertySheet::Create(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    if (m_hWnd)
        return FALSE;
    if (dwStyle == static_cast<DWORD>(-1))
        dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_3DLOOK | WS_VISIBLE;
    // Both flags must be set before the window is created, since CreateSheetWindow, BuildSheet and
    // LayoutSheet read them to choose caption, buttons and margins.
    m_bModeless = TRUE;
    m_bChild = (dwStyle & WS_CHILD) != 0;
    if (m_bChild) {
        // Inside a dialog: the outer dialog tabs through the sheet.
        dwStyle &= ~(WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_THICKFRAME);
        dwStyle |= DS_CONTROL | DS_3DLOOK;
        // A child window cannot exist without a parent, so this case fails, whereas a popup sheet
        // falls back to the main window.
        if (!pParentWnd || !pParentWnd->m_hWnd)
            return FALSE;
    } else if (!pParentWnd) {
        pParentWnd = AfxGetMainWnd();
    }
    if (pParentWnd)
        m_pParentWnd = pParentWnd;
    return CreateSheetWindow(pParentWnd, dwStyle, dwExStyle | WS_EX_CONTROLPARENT);
}

// The size of 100 by 50 in the template is provisional; LayoutSheet sets the real one once the
// pages have been measured.
BOOL CPropertySheet::CreateSheetWindow(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle)
{
    m_bInitFailed = FALSE;
    m_bBuilt = FALSE;
    m_nActivePage = -1;
    std::vector<std::uint8_t> data =
        qxdlg::BuildEmptyTemplate(dwStyle, dwExStyle, m_bChild ? "" : static_cast<const char*>(m_strCaption), 100, 50);
    HWND hWnd = qxdlg::CreateDialogWindow(this, AfxGetResourceHandle(), reinterpret_cast<LPCDLGTEMPLATEA>(data.data()),
                                          GetSafeHwnd(pParentWnd));
    if (!hWnd)
        return FALSE;
    // When initialisation failed, the object may already be detached from the window. In that case
    // the raw handle is destroyed instead.
    if (m_bInitFailed) {
        if (m_hWnd == hWnd)
            DestroyWindow();
        else
            ::DestroyWindow(hWnd);
        return FALSE;
    }
    return m_hWnd == hWnd;
}

// The order is fixed: tabs and buttons first, then the layout, which needs them and yields
// m_rectPage, then the first page, which is placed in that rectangle. m_bBuilt is set before the
// activation, so page code that calls the sheet finds it ready.
void CPropertySheet::BuildSheet()
{
    m_hFont = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT));
    CRect none(0, 0, 10, 10);
    // A wizard shows its pages in order, without tabs.
    const DWORD visible = IsWizard() ? 0 : WS_VISIBLE;
    m_tabCtrl.Create(WS_CHILD | visible | WS_TABSTOP | WS_CLIPSIBLINGS | TCS_TABS | TCS_SINGLELINE, none, this,
                     AFX_IDC_TAB_CONTROL);
    if (m_hFont)
        m_tabCtrl.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), FALSE);
    for (int i = 0; i < GetPageCount(); ++i)
        m_tabCtrl.InsertItem(i, m_pages[static_cast<size_t>(i)]->GetCaption());

    // Modeless sheets get no buttons of their own; the surrounding program ends or applies them.
    if (!m_bModeless && IsWizard()) {
        BuildWizardButtons();
    } else if (!m_bModeless) {
        struct Button {
            int id;
            const char* text;
            DWORD style;
        };
        const Button buttons[] = {
            {IDOK, kOkText, BS_DEFPUSHBUTTON},
            {IDCANCEL, kCancelText, BS_PUSHBUTTON},
            {ID_APPLY_NOW, kApplyText, BS_PUSHBUTTON | WS_DISABLED},
        };
        for (const Button& button : buttons) {
            if (button.id == ID_APPLY_NOW && (m_psh.dwFlags & PSH_NOAPPLYNOW))
                continue;
            HWND hWnd = ::CreateWindowExA(0, "BUTTON", button.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | button.style,
                                          0, 0, 10, 10, m_hWnd,
                                          reinterpret_cast<HMENU>(static_cast<UINT_PTR>(button.id)),
                                          AfxGetInstanceHandle(), nullptr);
            if (hWnd && m_hFont)
                ::SendMessageA(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), FALSE);
        }
        // Makes Enter press OK when no other push button has the focus.
        SendMessage(DM_SETDEFID, IDOK);
    }
    LayoutSheet();
    m_bBuilt = TRUE;
    if (GetPageCount() > 0) {
        // The start page was stored unchecked, so an index out of range falls back to 0.
        int start = m_nStartPage >= 0 && m_nStartPage < GetPageCount() ? m_nStartPage : 0;
        if (!ActivatePage(start)) {
            // A page that refuses to show leaves the first one that accepts.
            for (int i = 0; i < GetPageCount() && m_nActivePage < 0; ++i)
                if (i != start)
                    ActivatePage(i);
        }
    }
}

// Measures a page from its template, without creating its window. The units are converted with the
// sheet's font, and a missing template counts as 0 by 0.
CSize CPropertySheet::PageSizeOf(CPropertyPage* pPage) const
{
    qxdlg::FoundTemplate found = qxdlg::FindDialogTemplate(pPage->m_lpszTemplateName);
    if (!found.data)
        return CSize(0, 0);
    qxdlg::TemplateInfo info = qxdlg::ReadTemplateInfo(found.data);
    CRect rect = DialogUnits(m_hWnd, 0, 0, info.cx, info.cy);
    return CSize(rect.Width(), rect.Height());
}

// Sizes the sheet around its largest page. Width and height are maximised separately: pages of
// 200x100 and 150x140 pixels give an area of 200x140.
void CPropertySheet::LayoutSheet()
{
    CSize pageSize(0, 0);
    for (CPropertyPage* page : m_pages) {
        CSize size = PageSizeOf(page);
        pageSize.cx = std::max(pageSize.cx, size.cx);
        pageSize.cy = std::max(pageSize.cy, size.cy);
    }
    if (pageSize.cx == 0 || pageSize.cy == 0) {
        CRect fallback = DialogUnits(m_hWnd, 0, 0, 212, 114);
        pageSize = CSize(fallback.Width(), fallback.Height());
    }
    CRect margins = DialogUnits(m_hWnd, 0, 0, 4, 4);
    const int margin = m_bChild ? 0 : margins.Width();

    // The tab control around the page area.
    CRect tab(0, 0, pageSize.cx, pageSize.cy);
    // Grows the page area to the tab control's outer rectangle, whose left and top become
    // negative, then shifts it to the margin. For a 200x140 area grown to (-4,-24,204,144) and a
    // margin of 6, the shift is (10,30) and the result (6,6,214,174). The reverse AdjustRect below
    // then gives a page area of (10,30,210,170).
    m_tabCtrl.AdjustRect(TRUE, &tab);
    tab.OffsetRect(margin - tab.left, margin - tab.top);
    m_tabCtrl.SetWindowPos(nullptr, tab.left, tab.top, tab.Width(), tab.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
    m_rectPage = tab;
    m_tabCtrl.AdjustRect(FALSE, &m_rectPage);

    int clientWidth = tab.right + margin;
    int clientHeight = tab.bottom + margin;
    if (!m_bModeless) {
        CRect button = DialogUnits(m_hWnd, 0, 0, 50, 14);
        CRect gap = DialogUnits(m_hWnd, 0, 0, 4, 4);
        int top = tab.bottom + gap.Height() + 2;
        int right = tab.right;
        // Listed from right to left, the order in which the loop places them. An absent button is
        // skipped and leaves no gap. With right at 214, a width of 75 and a gap of 6, the first
        // button starts at 139 and the next at 58.
        static const int kIdsFeuille[] = {ID_APPLY_NOW, IDCANCEL, IDOK};
        static const int kIdsAssistant[] = {IDCANCEL, ID_WIZFINISH, ID_WIZNEXT, ID_WIZBACK};
        const std::span<const int> ids =
            IsWizard() ? std::span<const int>(kIdsAssistant) : std::span<const int>(kIdsFeuille);
        for (int id : ids) {
            HWND hWnd = ::GetDlgItem(m_hWnd, id);
            if (!hWnd)
                continue;
            ::SetWindowPos(hWnd, nullptr, right - button.Width(), top, button.Width(), button.Height(),
                           SWP_NOZORDER | SWP_NOACTIVATE);
            right -= button.Width() + gap.Width();
        }
        clientHeight = top + button.Height() + margin;
    }
    CRect window(0, 0, clientWidth, clientHeight);
    ::AdjustWindowRectEx(&window, GetStyle(), FALSE, GetExStyle());
    SetWindowPos(nullptr, 0, 0, window.Width(), window.Height(), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    // Centred again here, because the size has changed since the window was created.
    if (!m_bChild && (GetStyle() & DS_CENTER))
        CenterWindow();
}

// Creates the page as a hidden child of the sheet. WS_VISIBLE is stripped, so the page appears
// only when ActivatePage shows it after OnSetActive has agreed. Needs m_rectPage from LayoutSheet.
BOOL CPropertySheet::CreatePageWindow(CPropertyPage* pPage)
{
    qxdlg::FoundTemplate found = qxdlg::FindDialogTemplate(pPage->m_lpszTemplateName);
    if (!found.data) {
        TRACE("CPropertySheet: page template not found in the resource chain\n");
        return FALSE;
    }
    qxdlg::TemplateInfo info = qxdlg::ReadTemplateInfo(found.data);
    DWORD style = (info.style & ~kPageStylesRemoved) | kPageStylesAdded;
    DWORD exStyle = (info.exStyle & ~kPageExStylesRemoved) | WS_EX_CONTROLPARENT;
    // The resource itself must not be written to, so the styles are changed in a copy, which has
    // to live until the window has been created.
    std::vector<std::uint8_t> copy = qxdlg::CopyTemplateWithStyle(found.data, found.size, style, exStyle);
    pPage->m_pParentWnd = this;
    // Tells OnSetActive to skip its first UpdateData. It is set again whenever the window is
    // created anew.
    pPage->m_bFirstSetActive = TRUE;
    if (!pPage->CreateDlgIndirect(reinterpret_cast<LPCDLGTEMPLATEA>(copy.data()), this, found.module))
        return FALSE;
    pPage->SetWindowPos(&m_tabCtrl, m_rectPage.left, m_rectPage.top, m_rectPage.Width(), m_rectPage.Height(),
                        SWP_NOACTIVATE);
    // Above the tab control, which draws the frame around it.
    ::SetWindowPos(m_tabCtrl.m_hWnd, pPage->m_hWnd, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}

// Shows a page without asking the current one; callers that need its consent use LeaveActivePage
// first. On refusal the previous page stays visible and m_nActivePage is unchanged.
BOOL CPropertySheet::ActivatePage(int nPage)
{
    CPropertyPage* page = GetPage(nPage);
    if (!page || !m_hWnd)
        return FALSE;
    if (!page->m_hWnd && !CreatePageWindow(page))
        return FALSE;
    // Done before OnSetActive, so that a page can still change the wizard buttons there.
    if (IsWizard())
        ResetWizardButtons(nPage);
    if (!page->OnSetActive())
        return FALSE;
    // Read only after OnSetActive, since an override may itself have changed the active page.
    CPropertyPage* previous = GetPage(m_nActivePage);
    page->ShowWindow(SW_SHOW);
    if (previous && previous != page && previous->m_hWnd)
        previous->ShowWindow(SW_HIDE);
    m_nActivePage = nPage;
    // Setting the selection by message sends no TCN_SELCHANGING or TCN_SELCHANGE, so this does not
    // come back through OnNotify.
    if (m_tabCtrl.GetCurSel() != nPage)
        m_tabCtrl.SetCurSel(nPage);
    return TRUE;
}

BOOL CPropertySheet::SwitchToPage(int nPage)
{
    if (nPage == m_nActivePage && GetPage(nPage) && GetPage(nPage)->m_hWnd)
        return TRUE;
    if (!LeaveActivePage())
        return FALSE;
    if (ActivatePage(nPage))
        return TRUE;
    // The tab control may already show the refused tab, so its selection goes back to the page
    // that is still active.
    m_tabCtrl.SetCurSel(m_nActivePage);
    return FALSE;
}

// With no active page, or one without a window, there is nothing to validate and leaving is
// allowed.
BOOL CPropertySheet::LeaveActivePage()
{
    CPropertyPage* page = GetPage(m_nActivePage);
    if (!page || !page->m_hWnd)
        return TRUE;
    return page->OnKillActive();
}

BOOL CPropertySheet::OnInitDialog()
{
    // A sheet of its own puts the focus in its page; a child sheet leaves
    // the focus to the dialog around it.
    if (m_bChild)
        return FALSE;
    CPropertyPage* page = GetActivePage();
    if (page && page->m_hWnd) {
        HWND first = ::GetNextDlgTabItem(page->m_hWnd, nullptr, FALSE);
        if (first) {
            ::SetFocus(first);
            // FALSE tells the dialog manager that the focus is already set; TRUE below lets it
            // choose the first control.
            return FALSE;
        }
    }
    return TRUE;
}

// Buttons and keys ------------------------------------------------------------------

BOOL CPropertySheet::Apply()
{
    // OnKillActive brings the active page's control values into its members before any page is
    // applied. Other visited pages did this when they were left.
    if (!LeaveActivePage())
        return FALSE;
    for (int i = 0; i < GetPageCount(); ++i) {
        CPropertyPage* page = m_pages[static_cast<size_t>(i)];
        // A page that was never shown has no window and no input to apply.
        if (!page->m_hWnd)
            continue;
        if (!page->OnApply()) {
            // Pages before this one have already been applied and stay so. The modified flags are
            // not cleared either, so a later Apply calls all created pages again.
            SwitchToPage(i);
            return FALSE;
        }
    }
    for (CPropertyPage* page : m_pages)
        page->m_bModified = FALSE;
    UpdateApplyButton();
    return TRUE;
}

void CPropertySheet::CancelSheet()
{
    for (CPropertyPage* page : m_pages)
        if (page->m_hWnd)
            page->OnReset();
}

// Returns TRUE only if the action went through. OK leaves the sheet open when a page refuses, and
// Cancel asks only the active page but then resets every created one.
BOOL CPropertySheet::PressButton(int nButton)
{
    switch (nButton) {
    case PSBTN_OK:
        if (!Apply())
            return FALSE;
        EndDialog(IDOK);
        return TRUE;
    case PSBTN_APPLYNOW:
        return Apply();
    case PSBTN_CANCEL: {
        CPropertyPage* page = GetPage(m_nActivePage);
        if (page && page->m_hWnd && !page->OnQueryCancel())
            return FALSE;
        CancelSheet();
        EndDialog(IDCANCEL);
        return TRUE;
    }
    default:
        return FALSE;
    }
}

// In a modal run this only ends the loop, and DoModal destroys the window once the owner is
// enabled again. A modeless sheet is destroyed right here.
void CPropertySheet::EndDialog(int nEndID)
{
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) {
        EndModalLoop(nEndID);
        return;
    }
    m_nModalResult = nEndID;
    if (m_hWnd && m_bModeless)
        DestroyWindow();
}

void CPropertySheet::OnPageModified()
{
    UpdateApplyButton();
}

void CPropertySheet::UpdateApplyButton()
{
    if (!m_hWnd)
        return;
    HWND apply = ::GetDlgItem(m_hWnd, ID_APPLY_NOW);
    // The button is missing in modeless sheets, in wizards and with PSH_NOAPPLYNOW.
    if (!apply)
        return;
    bool modified = std::any_of(m_pages.begin(), m_pages.end(), [](CPropertyPage* p) { return p->m_bModified; });
    ::EnableWindow(apply, modified);
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The map of a derived sheet comes first.
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    // BN_CLICKED is 0, as is the high word of the commands that IsDialogMessage sends for Enter
    // and Esc, so those keys take the same path as a click.
    if (HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    if (IsWizard() && OnWizardCommand(LOWORD(wParam)))
        return TRUE;
    switch (LOWORD(wParam)) {
    case IDOK:
        // A modeless sheet has no OK or Cancel of its own, so the command is reported as not
        // handled.
        if (m_bModeless)
            return FALSE;
        PressButton(PSBTN_OK);
        return TRUE;
    case IDCANCEL:
        if (m_bModeless)
            return FALSE;
        PressButton(PSBTN_CANCEL);
        return TRUE;
    case ID_APPLY_NOW:
        PressButton(PSBTN_APPLYNOW);
        return TRUE;
    default:
        return FALSE;
    }
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    if (header && m_tabCtrl.m_hWnd && header->hwndFrom == m_tabCtrl.m_hWnd) {
        // A click on a tab arrives in two steps: before the change the old page may refuse, and
        // after it the new page is activated. Together they do what SwitchToPage does for changes
        // made by code or keys.
        if (header->code == TCN_SELCHANGING) {
            // Nonzero keeps the tab: the page refused to be left.
            *pResult = LeaveActivePage() ? FALSE : TRUE;
            return TRUE;
        }
        if (header->code == TCN_SELCHANGE) {
            // The selection has already moved, so a page that refuses to show has to be undone by
            // selecting the active tab again.
            int index = m_tabCtrl.GetCurSel();
            if (!ActivatePage(index))
                m_tabCtrl.SetCurSel(m_nActivePage);
            *pResult = 0;
            return TRUE;
        }
    }
    return CWnd::OnNotify(wParam, lParam, pResult);
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    if (!m_hWnd || pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    // Ctrl+Tab and Ctrl+PgDn go to the next page, with Shift or PgUp back.
    if (pMsg->message == WM_KEYDOWN && !IsWizard() && (::GetKeyState(VK_CONTROL) & 0x8000) && GetPageCount() > 1 &&
        (pMsg->wParam == VK_TAB || pMsg->wParam == VK_NEXT || pMsg->wParam == VK_PRIOR)) {
        bool back = pMsg->wParam == VK_PRIOR || (pMsg->wParam == VK_TAB && (::GetKeyState(VK_SHIFT) & 0x8000));
        int count = GetPageCount();
        // Adding count - 1 steps back without going negative: from page 0 of 4, back gives 3 % 4 =
        // 3, and forward from page 3 gives 4 % 4 = 0. With no active page, counting starts from 0.
        int next = ((m_nActivePage < 0 ? 0 : m_nActivePage) + (back ? count - 1 : 1)) % count;
        SwitchToPage(next);
        // The key is consumed even if a page refused the switch, so it does not also move the
        // focus.
        return TRUE;
    }
    // Inside another dialog, the outer one handles the keys and tabs through the sheet's controls
    // as well.
    if (m_bChild && IsDialogWindow(::GetParent(m_hWnd)))
        return FALSE;
    return ::IsDialogMessageA(m_hWnd, pMsg);
}

// Sheet messages ----------------------------------------------------------------------

namespace {

// Finds the page that a PSM message names by its window handle. For a handle that matches no page
// the result is null, and the callers ignore the message.
CPropertyPage* PageOfWindow(CPropertySheet& sheet, HWND hWnd)
{
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        if (sheet.GetPage(i)->m_hWnd == hWnd)
            return sheet.GetPage(i);
    return nullptr;
}

}  // namespace

// wParam is the page index; the result is FALSE if the index is out of range or a page refused the
// switch.
LRESULT CPropertySheet::OnPsmSetCurSel(WPARAM wParam, LPARAM)
{
    return SetActivePage(static_cast<int>(wParam));
}

// Returns null while no page is active.
LRESULT CPropertySheet::OnPsmGetCurrentPageHwnd(WPARAM, LPARAM)
{
    CPropertyPage* page = GetPage(m_nActivePage);
    return reinterpret_cast<LRESULT>(page ? page->m_hWnd : nullptr);
}

LRESULT CPropertySheet::OnPsmGetTabControl(WPARAM, LPARAM)
{
    return reinterpret_cast<LRESULT>(m_tabCtrl.m_hWnd);
}

LRESULT CPropertySheet::OnPsmChanged(WPARAM wParam, LPARAM)
{
    if (CPropertyPage* page = PageOfWindow(*this, reinterpret_cast<HWND>(wParam)))
        page->SetModified(TRUE);
    return 0;
}

LRESULT CPropertySheet::OnPsmUnchanged(WPARAM wParam, LPARAM)
{
    if (CPropertyPage* page = PageOfWindow(*this, reinterpret_cast<HWND>(wParam)))
        page->SetModified(FALSE);
    return 0;
}

LRESULT CPropertySheet::OnPsmPressButton(WPARAM wParam, LPARAM)
{
    PressButton(static_cast<int>(wParam));
    return 0;
}

LRESULT CPropertySheet::OnPsmSetTitle(WPARAM wParam, LPARAM lParam)
{
    auto text = reinterpret_cast<LPCSTR>(lParam);
    // lParam holds either a text pointer or a string resource ID, which must be loaded and never
    // read as a pointer.
    if (IS_INTRESOURCE(text)) {
        CString loaded;
        loaded.LoadString(static_cast<UINT>(reinterpret_cast<UINT_PTR>(text)));
        SetTitle(loaded, static_cast<UINT>(wParam));
    } else {
        SetTitle(text, static_cast<UINT>(wParam));
    }
    return 0;
}
