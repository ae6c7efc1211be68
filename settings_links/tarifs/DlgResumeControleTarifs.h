#pragma once
// CDlgResumeControleTarifs: the summary of a tariff check (template 30329):
// the report in a white read-only edit, and a button that prints the report
// file "CONTROLTARIFS.LOG" of the data folder with the system's "print" action.

#include "QLDialogBase.h"

#include <memory>

class CDlgResumeControleTarifs : public CQLDialogBase {
public:
    // The report shown: the corrections, then the anomalies.
    CDlgResumeControleTarifs(const CString& corrections, const CString& anomalies, CWnd* pParent = nullptr);
    ~CDlgResumeControleTarifs() override;

    // The path of the report file that the print button hands to the system.
    static CString FichierRapport();

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnDestroy();
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnImprimer();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strCorrections;
    CString m_strAnomalies;
    std::unique_ptr<CFont> m_pFont;  // fixed pitch, so that the report's columns line up
};
