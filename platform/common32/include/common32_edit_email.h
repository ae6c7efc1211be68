#pragma once
// CQLEditEMail: the edit of an e-mail address. It never refuses a text (an
// address of an unusual form may still be right, and a record's address must
// show as it was kept); when the text left in it does not have the form
// "name@domain.tld" it warns by showing it in the warning colour. The owner
// sets the longest text its field keeps.

#include "afx.h"

class CQLEditEMail : public CEdit {
public:
    CQLEditEMail() = default;

    // The longest text in characters (0: no limit), applied to the window
    // now or when it is attached.
    void FixeLongueurMax(int nLongueur);
    int GetLongueurMax() const { return m_nLongueurMax; }

    // The form the edit expects: one '@', a name before it, a domain after it
    // holding a dot that neither starts nor ends it, and no blank or control
    // character anywhere.
    static BOOL AdresseDeFormeAttendue(const char* texte);
    // Whether the edit warns: a text that is not empty and not of that form.
    // Weighed when a text is set and when the edit loses the focus, not while
    // an address is being typed.
    BOOL Avertit() const { return m_bAvertit; }
    // The colour of a warned text.
    static COLORREF CouleurDAvertissement() { return RGB(192, 0, 0); }

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void PeserLaForme();

    int m_nLongueurMax = 0;
    BOOL m_bAvertit = FALSE;
};
