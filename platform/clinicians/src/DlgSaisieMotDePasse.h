#pragma once
// The check of one password: the name of whom it belongs to, the password
// typed, one attempt. Ends with IDOK when the password typed matched, 0 when
// it did not (after saying so), IDCANCEL when cancelled.

#include "afx.h"
#include "QLDialogBase.h"

class CDlgSaisieMotDePasse : public CQLDialogBase {
public:
    // pszAttendu: the stored password (not copied); nom: the name shown.
    CDlgSaisieMotDePasse(CWnd* pParent, const char* pszAttendu, const CString& nom);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    const char* m_pszAttendu;
    CString m_strNom;
    CEdit m_edMotDePasse;
};
