#pragma once
// The modules page of the application settings: which module the module bar
// offers for the agenda, imaging and accounting places, the drug-database
// prescriptions, the two practice passwords and the folder sets behind them,
// and the reset of the information boxes.

#include "afx.h"
#include "QLPropertySheet.h"
#include "common32_combobox.h"

class CDlgParamApplicationPage6 : public CQLPropertyPage {
    DECLARE_DYNCREATE(CDlgParamApplicationPage6)
public:
    CDlgParamApplicationPage6();

    // Writes the module choices, then the drug-database setting.
    void OnOk() override;

    // Nonzero when the installed drug database's version entry was found;
    // its version text is then in *pVersion when given.
    BOOL DonneVersionVidal(CString* pVersion);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnModificationMotDePasse();
    afx_msg void OnSelchangeImagerie();
    afx_msg void OnInformationBoxResetAll();
    afx_msg void OnCheminsProteges();
    afx_msg void OnVidalOui();
    afx_msg void OnVidalNon();
    DECLARE_MESSAGE_MAP()

private:
    void RemplirAgenda();
    void RemplirCompta();
    void RemplirImagerie();
    void Afficher(UINT id, bool bVisible);

    CButton m_BasculeAgenda;
    CButton m_BasculeRadio;
    CQLComboBox m_Agenda;
    CQLComboBox m_Imagerie;
    CQLComboBox m_Compta;
    CButton m_VidalNon;
    CButton m_VidalOui;
    // The drug-database choice while the page lives (TRUE: prescriptions
    // use the drug database).
    BOOL m_bVidal = FALSE;
};
