#pragma once
// CQLButtonCallDlg: the "..." button beside a field of the record pages that
// opens one of the suite's reference-data dialogs (zip codes, insurers,
// correspondents, general parameters, ...). The main window opens the dialog
// (WMU_OUVRIR_DIALOGUE_PARAMETRAGE with the dialog's number and argument),
// which leaves the user's choice in the data library's exchange buffer; the
// button then tells its owner with WMU_RETOUR_DISPLAY_DIALOG and its own id,
// so the page reads the choice.

#include "afx.h"

class CQLButtonCallDlg : public CButton {
public:
    // The dialog the button opens and its argument (for the general
    // parameters, the numbered string whose field 0 names the category).
    // A button without a dialog (0) opens nothing and tells nobody.
    void SetNewDlgToCall(int nDialogue, LPARAM argument = 0);
    int GetDlgToCall() const { return m_nDialogue; }
    LPARAM GetArgument() const { return m_argument; }

    // What a click does: opens the dialog through the main window, then
    // tells the owner. FALSE when there was nothing to open.
    BOOL AppelerDialogue();

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    int m_nDialogue = 0;
    LPARAM m_argument = 0;
};
