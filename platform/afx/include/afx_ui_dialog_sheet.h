#pragma once
// Property sheets: a tab control over pages, each page a child dialog from a
// template of the resource chain.
//
// A sheet runs modally (DoModal: OK, Cancel and Apply buttons; OK and Apply
// ask every page that has a window to apply) or as a modeless window
// (Create): with WS_CHILD in the style it is a child of a dialog, without
// buttons. A page's window, and with it its OnInitDialog, is made the first
// time the page becomes active; pages that never became active have no window.
//
// Page events, as the sheet calls them:
//   OnSetActive   the page is about to show (FALSE: it is not shown);
//                 the first time after OnInitDialog, later with UpdateData(FALSE)
//   OnKillActive  the page is about to be left (FALSE keeps it): UpdateData(TRUE)
//   OnApply       OK or Apply, for every page with a window: calls OnOK
//   OnCancel      Cancel, for every page with a window (OnReset calls it)
//   OnQueryCancel Cancel pressed: FALSE keeps the sheet open

#include "afx_ui_wnd.h"
#include "afx_ui_controls_common.h"

#include <vector>

class CPropertySheet;

// Ids of the sheet's own windows.
#define AFX_IDC_TAB_CONTROL 0x3020
#define ID_APPLY_NOW 0x3021
// Buttons of a sheet in wizard mode (SetWizardMode).
#define ID_WIZBACK 0x3023
#define ID_WIZNEXT 0x3024
#define ID_WIZFINISH 0x3025

class AFX_API CPropertyPage : public CDialog {
    DECLARE_DYNAMIC(CPropertyPage)
public:
    CPropertyPage();
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    explicit CPropertyPage(LPCSTR lpszTemplateName, UINT nIDCaption = 0);
    ~CPropertyPage() override;
    void Construct(UINT nIDTemplate, UINT nIDCaption = 0);
    void Construct(LPCSTR lpszTemplateName, UINT nIDCaption = 0);

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    virtual BOOL OnApply();
    virtual void OnReset();
    virtual BOOL OnQueryCancel();
    // Wizard mode: Back and Next answer 0 to move to the previous or next
    // page, -1 to stay; Finish answers FALSE to keep the wizard open.
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    virtual BOOL OnWizardFinish();
    void OnOK() override;
    void OnCancel() override;

    // Marks the page changed: the sheet's Apply button is enabled while a
    // page is marked.
    void SetModified(BOOL bChanged = TRUE);
    BOOL IsModified() const { return m_bModified; }

    // The tab title: the caption string given at construction, else the
    // template's caption.
    CString GetCaption() const;
    void SetCaption(LPCSTR lpszCaption) { m_strCaption = lpszCaption; }

    // The sheet the page was added to, or nullptr.
    CPropertySheet* GetSheet() const { return m_pSheet; }

    PROPSHEETPAGEA m_psp{};

protected:
    BOOL m_bFirstSetActive = TRUE;

private:
    friend class CPropertySheet;
    CPropertySheet* m_pSheet = nullptr;
    CString m_strCaption;
    BOOL m_bModified = FALSE;
};

class AFX_API CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;
    void Construct(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    void Construct(LPCSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);

    // Pages stay owned by the caller; a page belongs to one sheet at a time.
    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // Before the window exists: the first page shown.
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    CTabCtrl* GetTabControl() const;
    void SetTitle(LPCSTR lpszText, UINT nStyle = 0);
    CString GetTitle() const { return m_strCaption; }

    // Modal run: IDOK or IDCANCEL (-1 when it could not open); in wizard mode
    // ID_WIZFINISH or IDCANCEL.
    virtual INT_PTR DoModal();

    // Wizard mode, set before the window exists: no tabs, the pages in
    // order with Back, Next, Finish and Cancel buttons (PSH_WIZARD).
    void SetWizardMode();
    BOOL IsWizard() const { return (m_psh.dwFlags & PSH_WIZARD) != 0; }
    // PSWIZB_BACK, PSWIZB_NEXT, PSWIZB_FINISH: the buttons enabled.
    void SetWizardButtons(DWORD dwFlags);
    // Modeless window. dwStyle -1: a popup window with a caption; with
    // WS_CHILD: a child window of pParentWnd without buttons.
    virtual BOOL Create(CWnd* pParentWnd = nullptr, DWORD dwStyle = static_cast<DWORD>(-1), DWORD dwExStyle = 0);
    using CWnd::Create;

    // Runs once the tabs, pages and buttons exist and the first page is shown.
    virtual BOOL OnInitDialog();

    // Acts as if the user pressed a button (PSBTN_OK, PSBTN_CANCEL,
    // PSBTN_APPLYNOW); FALSE when the sheet was kept open by a page.
    BOOL PressButton(int nButton);
    void EndDialog(int nEndID);
    // Applies the active and every created page; FALSE when a page refused.
    BOOL Apply();

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

    // The header as callers set flags on it (PSH_NOAPPLYNOW hides Apply).
    PROPSHEETHEADERA m_psh{};

    // The rectangle of the pages inside the sheet's client area.
    CRect GetPageRect() const;

protected:
    void OnPageModified();
    BOOL IsModeless() const { return m_bModeless; }

    // The sheet messages (PSM_) that code written for the Windows sheets
    // sends: current page, tab control, page changed, button pressed, title.
    afx_msg LRESULT OnPsmSetCurSel(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPsmGetCurrentPageHwnd(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPsmGetTabControl(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPsmChanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPsmUnchanged(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPsmPressButton(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnPsmSetTitle(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    friend class CPropertyPage;
    friend INT_PTR CALLBACK QxDialogProc(HWND, UINT, WPARAM, LPARAM);

    BOOL CreateSheetWindow(CWnd* pParentWnd, DWORD dwStyle, DWORD dwExStyle);
    void BuildSheet();
    void LayoutSheet();
    BOOL ActivatePage(int nPage);
    BOOL SwitchToPage(int nPage);
    // Drops a page that is being destroyed, without showing another one.
    void ForgetPage(CPropertyPage* pPage);
    BOOL CreatePageWindow(CPropertyPage* pPage);
    BOOL LeaveActivePage();
    void CancelSheet();
    CSize PageSizeOf(CPropertyPage* pPage) const;
    void UpdateApplyButton();
    void BuildWizardButtons();
    void ResetWizardButtons(int nPage);
    BOOL OnWizardCommand(UINT nId);

    std::vector<CPropertyPage*> m_pages;
    mutable CTabCtrl m_tabCtrl;
    CString m_strCaption;
    CWnd* m_pParentWnd = nullptr;
    int m_nActivePage = -1;
    int m_nStartPage = 0;
    BOOL m_bModeless = FALSE;
    BOOL m_bChild = FALSE;
    BOOL m_bBuilt = FALSE;
    BOOL m_bInitFailed = FALSE;
    HFONT m_hFont = nullptr;
    CRect m_rectPage;
};
