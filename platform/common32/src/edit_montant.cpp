/*
 * An edit for amounts: typed keys are filtered one by one, and the whole text is parsed only when
 * the value is read. DDX_Montant does the same exchange for dialog data.
 */
#include "common32_edit_montant.h"

#include <cctype>

BEGIN_MESSAGE_MAP(CEditMontant, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

void CEditMontant::SetMontant(Montant montant)
{
    SetWindowText(FormateMontantStr(montant));
}

BOOL CEditMontant::GetMontant(Montant& montant) const
{
    CString texte;
    GetWindowText(texte);
    Montant lu = 0;
    // Parsed into a local first, so the caller's amount is unchanged when the text cannot be read.
    if (!DeformateMontantStr(texte, lu))
        return FALSE;
    montant = lu;
    return TRUE;
}

BOOL CEditMontant::EstCaractereDeMontant(char caractere)
{
    const auto c = static_cast<unsigned char>(caractere);
    // Control keys (backspace, clipboard keys) pass; blanks, the
    // no-break space and the two marks are separators in one language or
    // another.
    return c < 0x20 || std::isdigit(c) || c == ',' || c == '.' || c == '-' || c == ' ' || c == 0xA0;
}

void CEditMontant::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // Returning without calling the base class is what keeps the character out of the edit.
    if (nChar > 0xFF || !EstCaractereDeMontant(static_cast<char>(nChar))) {
        ::MessageBeep(MB_OK);
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

void DDX_Montant(CDataExchange* pDX, int nIDC, Montant& montant)
{
    HWND edit = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        ::SetWindowTextA(edit, FormateMontantStr(montant));
        return;
    }
    char texte[64] = {};
    ::GetWindowTextA(edit, texte, sizeof texte);
    Montant lu = 0;
    if (!DeformateMontantStr(texte, lu)) {
        ::MessageBeep(MB_ICONEXCLAMATION);
        // Fail throws, so the assignment below is reached only with an amount that was read.
        pDX->Fail();
    }
    montant = lu;
}
