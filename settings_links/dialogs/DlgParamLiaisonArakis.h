#pragma once
// The Arakis link settings: "Executable" of its section.

#include "DlgParamLiaisonProgramme.h"

class CDlgParamLiaisonArakis : public CDlgParamLiaisonProgramme {
public:
    explicit CDlgParamLiaisonArakis(CWnd* pParent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnParcourirExecutable();
    DECLARE_MESSAGE_MAP()
};
