#pragma once
// The entry of either of several passwords: one field, one attempt. Ends
// with IDOK and the index of the password typed in m_nIndex, 0 when it
// matched none (after saying so), IDCANCEL when cancelled.

#include <string>
#include <vector>

#include "afx.h"
#include "QLDialogBase.h"

class CDlgSaisieMulMotDePasse : public CQLDialogBase {
public:
    // The passwords (not copied); an empty one matches nothing.
    CDlgSaisieMulMotDePasse(CWnd* pParent, const std::vector<const char*>& attendus);

    int m_nIndex = -1;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<const char*> m_attendus;
};
