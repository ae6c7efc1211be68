#pragma once
// The Sidexis link settings: "FichierSIEMENS_IN", "Executable", "NomStationSIEMENS", "ModeNumeroSS" of its section.

#include "DlgParamLiaisonProgramme.h"

class CDlgParamLiaisonSidexis : public CDlgParamLiaisonProgramme {
public:
    explicit CDlgParamLiaisonSidexis(CWnd* pParent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnParcourirFichierSDX();
    afx_msg void OnParcourirExecutable();
    DECLARE_MESSAGE_MAP()
};
