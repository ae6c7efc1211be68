#pragma once
// CQLEditTelephone: the telephone edit of the identity pages. It takes the
// characters a telephone number is written with (digits, blanks, '+', '.',
// '-', '/', parentheses), at most 19, as the record's fields hold, and
// reports every change of its text to its owner with WMU_CHAMP_MODIFIE and
// its own id.

#include "common32_editbase.h"

class CQLEditTelephone : public CQLEditBase {
public:
    CQLEditTelephone();

    void SetChamps(const char* texte) { SetWindowText(texte ? texte : ""); }
    CString GetChamps() const;

    static bool CaractereTelephone(char c);

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
