#pragma once
// Dialogs built from templates of the resource chain.
//
// Modal: construct with the template id and the parent (or none), DoModal
// returns the code given to EndDialog (-1 when the template is missing or the
// dialog could not open). The dialog runs its own message loop, also before
// the application has a main window, and keeps its owner disabled while open.
//
// Modeless: Create(id, parent) builds the window and returns at once; a
// template with WS_CHILD gives a child dialog (the module windows inside the
// view). Its keys (Tab, Enter, Esc, arrows) are handled through
// PreTranslateMessage, which the application's message loop calls.
//
// OnInitDialog runs inside the creation and shows the data (UpdateData(FALSE));
// OnOK stores it (UpdateData(TRUE)) and ends with IDOK only when that
// succeeded; OnCancel ends with IDCANCEL. An exception of a handler never
// leaves the dialog procedure: it is reported and the dialog goes on.

#include "afx_ui_wnd.h"
#include "afx_ui_dialog_ddx.h"

class AFX_API CDialog : public CWnd {
    DECLARE_DYNAMIC(CDialog)
public:
    CDialog();
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    explicit CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    ~CDialog() override;

    // Modal run. InitModalIndirect makes DoModal use an in-memory template.
    virtual INT_PTR DoModal();
    BOOL InitModalIndirect(LPCDLGTEMPLATEA lpDialogTemplate, CWnd* pParentWnd = nullptr);

    // Modeless window; with no parent the application's main window is used.
    using CWnd::Create;
    virtual BOOL Create(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    BOOL Create(LPCSTR lpszTemplateName, CWnd* pParentWnd = nullptr);
    BOOL CreateIndirect(LPCDLGTEMPLATEA lpDialogTemplate, CWnd* pParentWnd = nullptr);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();

    // Ends a modal run with nResult (also from OnInitDialog, before the loop
    // starts); a modeless dialog is only hidden, its owner destroys it.
    void EndDialog(int nResult);

    // Focus moves as the Tab key would, or to one control.
    void NextDlgCtrl() const;
    void PrevDlgCtrl() const;
    void GotoDlgCtrl(CWnd* pWndCtrl);

    void SetDefID(UINT nID);
    DWORD GetDefID() const;
    // Dialog units of this dialog's font to pixels.
    void MapDialogRect(LPRECT lpRect) const;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    // Control notifications that arrive while the dialog exchanges data
    // (UpdateData) are dropped.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    // The template, for code that opens it itself.
    LPCSTR GetTemplateName() const { return m_lpszTemplateName; }
    UINT GetTemplateID() const { return m_nIDTemplate; }

    UINT m_nIDHelp = 0;

protected:
    // Builds the window from a template of module hInst; every creation path
    // of the dialogs goes through here.
    BOOL CreateDlgIndirect(LPCDLGTEMPLATEA lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst);

    LPCSTR m_lpszTemplateName = nullptr;   // an id through MAKEINTRESOURCE, or a name
    UINT m_nIDTemplate = 0;
    CString m_strTemplateName;               // keeps a named template's text
    LPCDLGTEMPLATEA m_lpDialogTemplate = nullptr;
    CWnd* m_pParentWnd = nullptr;
    BOOL m_bInitFailed = FALSE;              // OnInitDialog threw
    BOOL m_bInDoModal = FALSE;               // DoModal is creating or running it

    friend INT_PTR CALLBACK QxDialogProc(HWND, UINT, WPARAM, LPARAM);

    DECLARE_MESSAGE_MAP()
};

#include "afx_ui_dialog_sheet.h"
#include "afx_ui_dialog_common.h"
