#pragma once
// The amount edit: an edit control that shows an amount of money to the
// cent with the separators of the interface language and reads back what the
// user typed. Bound to an edit of a dialog template (DDX_Control or
// SubclassDlgItem).

#include "afx.h"
#include "common32_money.h"

class CEditMontant : public CEdit {
public:
    // Shows the amount (FormateMontantStr).
    void SetMontant(Montant montant);
    // The typed amount (DeformateMontantStr); FALSE, with the amount left as
    // it was, when the text is not an amount.
    BOOL GetMontant(Montant& montant) const;

    // Keys an amount cannot hold (letters, other signs) are refused as they
    // are typed.
    static BOOL EstCaractereDeMontant(char caractere);

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

// Data exchange of an amount edit: on showing, the amount to the cent; on
// saving, the typed amount, or the validation fails on that control (the
// focus goes back to it and it keeps what was typed).
void DDX_Montant(CDataExchange* pDX, int nIDC, Montant& montant);
