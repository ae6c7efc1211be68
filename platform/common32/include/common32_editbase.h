#pragma once
// CQLEditBase: the suite's masked edit. Each position of the mask says which
// character the text may hold there: '9' a digit, 'L' a letter, 'P' a letter
// or a digit, 'X' any printable character; the text is at most as long as
// the mask. A key or a paste that would leave a text the mask does not allow
// is refused with a beep and changes nothing.

#include "afx.h"

class CQLEditBase : public CEdit {
public:
    CQLEditBase() = default;
    explicit CQLEditBase(const char* masque) : m_strMasque(masque ? masque : "") {}

    void SetMasque(const char* masque);
    const CString& GetMasque() const { return m_strMasque; }

    // Whether a character may stand at a position of that mask character.
    static bool CaractereAdmis(char masque, char c);
    // Whether the whole text fits the mask (an empty mask allows anything).
    BOOL TexteAdmis(const char* texte) const;

protected:
    void PreSubclassWindow() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The text with the current selection replaced by the insert.
    CString TexteApres(const CString& insertion) const;
    void AppliquerLimite();

    CString m_strMasque;
};
