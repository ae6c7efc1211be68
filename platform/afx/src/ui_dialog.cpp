#include "afx.h"
#include "ui_dialog_template.h"

// The dialog procedure ------------------------------------------------------------

INT_PTR CALLBACK QxDialogProc(HWND hWnd, UINT message, WPARAM, LPARAM)
{
    // Every other message went through the object's map before it reached
    // the dialog manager, which calls us only for what nobody handled.
    if (message != WM_INITDIALOG)
        return FALSE;
    CWnd* wnd = CWnd::FromHandlePermanent(hWnd);
    if (!wnd)
        return TRUE;
    auto* sheet = dynamic_cast<CPropertySheet*>(wnd);
    auto* dialog = dynamic_cast<CDialog*>(wnd);
    try {
        if (sheet) {
            sheet->BuildSheet();
            return sheet->OnInitDialog();
        }
        if (dialog) {
            BOOL focusFirst = dialog->OnInitDialog();
            // A modal dialog ended in its opening is never shown: it does
            // not take the focus (which would activate it) either.
            if (dialog->m_bInDoModal && !(dialog->m_nFlags & WF_CONTINUEMODAL))
                return FALSE;
            return focusFirst;
        }
        return TRUE;
    } catch (...) {
        AfxReportCurrentException();
    }
    // A half-initialised dialog is not shown: its creator destroys it.
    if (dialog)
        dialog->m_bInitFailed = TRUE;
    if (sheet)
        sheet->m_bInitFailed = TRUE;
    return FALSE;
}

namespace qxdlg {

HWND CreateDialogWindow(CWnd* wnd, HINSTANCE module, LPCDLGTEMPLATEA data, HWND parent)
{
    AfxInitCommonControls();
    AfxHookWindowCreate(wnd);
    HWND hWnd = ::CreateDialogIndirectParamA(module, data, parent, &QxDialogProc, 0);
    // A window that was attached and failed went through PostNcDestroy.
    if (!AfxUnhookWindowCreate())
        wnd->PostNcDestroy();
    return hWnd;
}

HWND ModalOwner(CWnd* pParent)
{
    HWND hWnd = CWnd::GetSafeHwnd(pParent);
    if (!hWnd) {
        CWnd* main = AfxGetMainWnd();
        hWnd = CWnd::GetSafeHwnd(main);
    }
    if (!hWnd || !::IsWindow(hWnd))
        return nullptr;
    while (::GetWindowLongA(hWnd, GWL_STYLE) & WS_CHILD) {
        HWND up = ::GetParent(hWnd);
        if (!up)
            break;
        hWnd = up;
    }
    // A modal window already open on that window owns the new one.
    HWND popup = ::GetLastActivePopup(hWnd);
    if (popup && popup != hWnd && ::IsWindowVisible(popup) && ::IsWindowEnabled(popup))
        return popup;
    return hWnd;
}

OwnerDisabler::OwnerDisabler(HWND owner) : m_owner(owner)
{
    if (m_owner && ::IsWindowEnabled(m_owner)) {
        ::EnableWindow(m_owner, FALSE);
        m_disabled = true;
    }
}

OwnerDisabler::~OwnerDisabler()
{
    Release();
}

void OwnerDisabler::Release()
{
    if (m_disabled && ::IsWindow(m_owner))
        ::EnableWindow(m_owner, TRUE);
    m_disabled = false;
}

}  // namespace qxdlg

// CDialog -------------------------------------------------------------------------

IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()

CDialog::CDialog() = default;

CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_lpszTemplateName(MAKEINTRESOURCEA(nIDTemplate)), m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd)
{
    m_nIDHelp = nIDTemplate;
}

CDialog::CDialog(LPCSTR lpszTemplateName, CWnd* pParentWnd) : m_pParentWnd(pParentWnd)
{
    if (IS_INTRESOURCE(lpszTemplateName)) {
        m_nIDTemplate = static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszTemplateName));
        m_lpszTemplateName = lpszTemplateName;
        m_nIDHelp = m_nIDTemplate;
    } else {
        m_strTemplateName = lpszTemplateName;
        m_lpszTemplateName = m_strTemplateName;
    }
}

CDialog::~CDialog()
{
    // A modeless dialog still open goes with its object.
    if (m_hWnd && FromHandlePermanent(m_hWnd) == this)
        DestroyWindow();
}

BOOL CDialog::InitModalIndirect(LPCDLGTEMPLATEA lpDialogTemplate, CWnd* pParentWnd)
{
    m_lpDialogTemplate = lpDialogTemplate;
    m_pParentWnd = pParentWnd;
    return lpDialogTemplate != nullptr;
}

BOOL CDialog::CreateDlgIndirect(LPCDLGTEMPLATEA lpDialogTemplate, CWnd* pParentWnd, HINSTANCE hInst)
{
    if (m_hWnd || !lpDialogTemplate)
        return FALSE;
    m_bInitFailed = FALSE;
    HWND hWnd = qxdlg::CreateDialogWindow(this, hInst ? hInst : AfxGetResourceHandle(), lpDialogTemplate,
                                          GetSafeHwnd(pParentWnd));
    if (!hWnd)
        return FALSE;
    if (m_bInitFailed) {
        if (m_hWnd == hWnd)
            DestroyWindow();
        else
            ::DestroyWindow(hWnd);
        return FALSE;
    }
    return m_hWnd == hWnd;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    if (!m_nIDHelp)
        m_nIDHelp = nIDTemplate;
    return Create(MAKEINTRESOURCEA(nIDTemplate), pParentWnd);
}

BOOL CDialog::Create(LPCSTR lpszTemplateName, CWnd* pParentWnd)
{
    if (IS_INTRESOURCE(lpszTemplateName)) {
        m_lpszTemplateName = lpszTemplateName;
        m_nIDTemplate = static_cast<UINT>(reinterpret_cast<UINT_PTR>(lpszTemplateName));
    } else {
        m_strTemplateName = lpszTemplateName;
        m_lpszTemplateName = m_strTemplateName;
    }
    if (!pParentWnd)
        pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    qxdlg::FoundTemplate found = qxdlg::FindDialogTemplate(m_lpszTemplateName);
    if (!found.data) {
        TRACE("CDialog::Create: dialog template not found in the resource chain\n");
        return FALSE;
    }
    return CreateDlgIndirect(found.data, pParentWnd, found.module);
}

BOOL CDialog::CreateIndirect(LPCDLGTEMPLATEA lpDialogTemplate, CWnd* pParentWnd)
{
    if (!pParentWnd)
        pParentWnd = AfxGetMainWnd();
    m_pParentWnd = pParentWnd;
    return CreateDlgIndirect(lpDialogTemplate, pParentWnd, AfxGetResourceHandle());
}

INT_PTR CDialog::DoModal()
{
    if (m_hWnd)
        return -1;
    LPCDLGTEMPLATEA data = m_lpDialogTemplate;
    HINSTANCE module = AfxGetResourceHandle();
    if (!data) {
        qxdlg::FoundTemplate found = qxdlg::FindDialogTemplate(m_lpszTemplateName);
        if (!found.data) {
            TRACE("CDialog::DoModal: dialog template not found in the resource chain\n");
            return -1;
        }
        data = found.data;
        module = found.module;
    }

    HWND owner = qxdlg::ModalOwner(m_pParentWnd);
    qxdlg::OwnerDisabler disabler(owner);
    m_nModalResult = -1;
    m_nFlags |= WF_CONTINUEMODAL;
    m_bInDoModal = TRUE;
    BOOL created = CreateDlgIndirect(data, owner ? CWnd::FromHandle(owner) : nullptr, module);
    if (created && (m_nFlags & WF_CONTINUEMODAL)) {
        // Shown before the loop runs, so that whatever the first messages
        // do (a test answering the dialog, a posted command) finds it on
        // the screen.
        if (!(GetStyle() & WS_VISIBLE))
            ShowWindow(SW_SHOWNORMAL);
        // The showing (activation) may already have ended the dialog.
        if (m_nFlags & WF_CONTINUEMODAL)
            RunModalLoop((GetStyle() & DS_NOIDLEMSG) ? MLF_NOIDLEMSG : 0);
    }
    m_nFlags &= ~(WF_MODALLOOP | WF_CONTINUEMODAL);

    if (m_hWnd) {
        // Hidden before the owner is enabled again, so the owner gets the
        // activation back instead of some other window.
        ::SetWindowPos(m_hWnd, nullptr, 0, 0, 0, 0,
                       SWP_HIDEWINDOW | SWP_NOSIZE | SWP_NOMOVE | SWP_NOACTIVATE | SWP_NOZORDER);
    }
    disabler.Release();
    if (owner && ::IsWindow(owner) && (!m_hWnd || ::GetActiveWindow() == m_hWnd || !::GetActiveWindow()))
        ::SetActiveWindow(owner);
    if (m_hWnd)
        DestroyWindow();
    m_bInDoModal = FALSE;
    return created ? m_nModalResult : -1;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::EndDialog(int nResult)
{
    if (m_nFlags & (WF_MODALLOOP | WF_CONTINUEMODAL)) {
        // DoModal hides and destroys the window once its loop has ended.
        EndModalLoop(nResult);
        return;
    }
    m_nModalResult = nResult;
    if (m_hWnd)
        ::ShowWindow(m_hWnd, SW_HIDE);
}

void CDialog::NextDlgCtrl() const
{
    ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 0, 0);
}

void CDialog::PrevDlgCtrl() const
{
    ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, 1, 0);
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (pWndCtrl && pWndCtrl->m_hWnd)
        ::SendMessageA(m_hWnd, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(pWndCtrl->m_hWnd), 1);
}

void CDialog::SetDefID(UINT nID)
{
    ::SendMessageA(m_hWnd, DM_SETDEFID, nID, 0);
}

DWORD CDialog::GetDefID() const
{
    return static_cast<DWORD>(::SendMessageA(m_hWnd, DM_GETDEFID, 0, 0));
}

void CDialog::MapDialogRect(LPRECT lpRect) const
{
    ::MapDialogRect(m_hWnd, lpRect);
}

BOOL CDialog::PreTranslateMessage(MSG* pMsg)
{
    if (!m_hWnd || pMsg->message < WM_KEYFIRST || pMsg->message > WM_KEYLAST)
        return FALSE;
    // A dialog embedded in another one (a page, a child sheet) leaves its keys
    // to the outer dialog, which tabs through both.
    if ((GetStyle() & WS_CHILD) && (GetExStyle() & WS_EX_CONTROLPARENT)) {
        HWND parent = ::GetParent(m_hWnd);
        char className[16] = {};
        if (parent && ::GetClassNameA(parent, className, sizeof className) && lstrcmpA(className, "#32770") == 0)
            return FALSE;
    }
    return ::IsDialogMessageA(m_hWnd, pMsg);
}

BOOL CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (lParam && m_hWnd && qxdlg::NotifyLockoutWindow() == m_hWnd)
        return TRUE;
    return CWnd::OnCommand(wParam, lParam);
}
