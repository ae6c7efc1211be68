#pragma once
// The rate edit: an edit control that shows a reimbursement rate kept in
// hundredths of a percent (7000 = 70 %) as "70,00" and reads back what the
// user typed: a whole number or one with at most two decimals after a comma
// or a point. A rate is never negative and must fit the record's 32 bits.

#include <cstdint>

#include "afx.h"

class CEditPourcent : public CEdit {
public:
    // Shows the rate.
    void SetTaux(std::uint32_t taux);
    // The typed rate; FALSE, with the rate left as it was, when the text is
    // not a rate.
    BOOL GetTaux(std::uint32_t& taux) const;

    // The text of a rate, and a rate from a text (blanks around ignored,
    // empty = 0).
    static CString FormateTaux(std::uint32_t taux);
    static BOOL LireTaux(const char* texte, std::uint32_t& taux);
    // Keys a rate cannot hold are refused as they are typed.
    static BOOL EstCaractereDeTaux(char caractere);

protected:
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()
};

// Data exchange of a rate edit: on showing, the rate; on saving, the typed
// rate, or a message naming the field (nomDuChamp) and the validation fails
// on that control, which keeps what was typed.
void DDX_Pourcent(CDataExchange* pDX, int nIDC, std::uint32_t& taux, const char* nomDuChamp);
