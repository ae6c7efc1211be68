#pragma once
// The change of one practice password: the current one (asked only when
// there is one), the new one and its confirmation. Ends with IDOK once the
// new password is in m_szNouveau, IDCANCEL when cancelled.

#include "afx.h"
#include "QLDialogBase.h"
#include "mots_de_passe_ids.h"

class CDlgModificationMotDePasse : public CQLDialogBase {
public:
    // pszActuel: the password in force (not copied, may be empty).
    CDlgModificationMotDePasse(CWnd* pParent, const char* pszActuel);
    ~CDlgModificationMotDePasse() override;

    char m_szNouveau[LONGUEUR_MAX_MOT_DE_PASSE + 1] = {};

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // The text of a field, wiped from the field.
    CString Prendre(int id);

    const char* m_pszActuel;
};
