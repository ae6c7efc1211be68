#pragma once
// The general options page of the application settings: the module opened
// first for a patient, the recent-patients list, the patient search, the
// practice balance, the differential backup, the telephone prefix, and two
// start-up switches under the edition's registry root (the language choice
// at every start, the appointment reminder).

#include "afx.h"
#include "QLPropertySheet.h"
#include "common32_combobox.h"

class CDlgParamApplicationPage7 : public CQLPropertyPage {
    DECLARE_DYNCREATE(CDlgParamApplicationPage7)
public:
    CDlgParamApplicationPage7();

    // Writes the default module, then every other value of the page.
    void OnOk() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnModification();
    DECLARE_MESSAGE_MAP()

private:
    void Lire();
    // Every value but the default module, the two registry values included.
    void Enregistrer();

    CQLComboBox m_ModuleParDefaut;
    CButton m_Demo;
    CButton m_AfficherRdv;

    int m_nNombreMaximum = 0;
    int m_bDemo = 0;
    int m_bAfficherRdv = 0;
    int m_bSoldeCabinet = 0;
    int m_bPreRemplir = 0;
    int m_bSelParSimpleClic = 0;
    int m_nNbPatientMax = 0;
    int m_bSauvegardeDifferentielle = 0;
    int m_bUtilisePrefixTel = 0;
    CString m_strPrefixTel;
    // TRUE while the fields are being filled: their change notices are not
    // the user's.
    bool m_bRemplissage = false;
};
