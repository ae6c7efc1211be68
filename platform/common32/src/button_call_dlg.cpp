/*
 * A button that asks the main window to open a dialog and then tells its own parent that the
 * dialog has closed. SetNewDlgToCall must have given a nonzero dialog number first, otherwise a
 * click sends nothing.
 */
#include "common32_button_call_dlg.h"

#include "wmu_messages.h"

void CQLButtonCallDlg::SetNewDlgToCall(int nDialogue, LPARAM argument)
{
    m_nDialogue = nDialogue;
    m_argument = argument;
}

BOOL CQLButtonCallDlg::AppelerDialogue()
{
    CWnd* principale = AfxGetMainWnd();
    if (m_nDialogue == 0 || !principale || !principale->m_hWnd || !m_hWnd)
        return FALSE;
    // The dialog is modal: once the send returns, the choice is in the
    // exchange buffer.
    principale->SendMessage(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, static_cast<WPARAM>(m_nDialogue), m_argument);
    // The handle is tested again because the button may have been destroyed while the dialog was
    // open.
    if (m_hWnd)
        if (HWND proprietaire = ::GetParent(m_hWnd))
            ::SendMessageA(proprietaire, WMU_RETOUR_DISPLAY_DIALOG, static_cast<WPARAM>(::GetDlgCtrlID(m_hWnd)), 0);
    return TRUE;
}

BOOL CQLButtonCallDlg::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        AppelerDialogue();
        if (pResult)
            *pResult = 0;
        // TRUE reports the click as handled, even when AppelerDialogue refused to send.
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, pResult);
}
