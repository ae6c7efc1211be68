#pragma once
// The Planmeca link settings: "Executable" of its section.

#include "DlgParamLiaisonProgramme.h"

class CDlgParamLiaisonPlanmeca : public CDlgParamLiaisonProgramme {
public:
    explicit CDlgParamLiaisonPlanmeca(CWnd* pParent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnParcourirExecutable();
    DECLARE_MESSAGE_MAP()
};
