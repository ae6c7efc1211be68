/*
 * Turns Up and Down into a notification to the parent and leaves other keys to the edit.
 */
#include "EditRecherchePatient.h"

BEGIN_MESSAGE_MAP(CEditRecherchePatient, CEdit)
    ON_WM_KEYDOWN()
END_MESSAGE_MAP()

void CEditRecherchePatient::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar != VK_UP && nChar != VK_DOWN) {
        CEdit::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    NMHDR entete{};
    entete.hwndFrom = m_hWnd;
    entete.idFrom = static_cast<UINT_PTR>(GetDlgCtrlID());
    entete.code = nChar == VK_UP ? NOTIF_RECHERCHE_HAUT : NOTIF_RECHERCHE_BAS;
    // Sent, not posted: the header lives on this stack frame and must outlast the parent's
    // handler.
    if (CWnd* parent = GetParent())
        parent->SendMessage(WM_NOTIFY, entete.idFrom, reinterpret_cast<LPARAM>(&entete));
}
