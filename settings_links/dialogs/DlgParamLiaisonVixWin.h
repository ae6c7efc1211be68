#pragma once
// The VixWin link settings: "Executable" of its section.

#include "DlgParamLiaisonProgramme.h"

class CDlgParamLiaisonVixWin : public CDlgParamLiaisonProgramme {
public:
    explicit CDlgParamLiaisonVixWin(CWnd* pParent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnParcourirExecutable();
    DECLARE_MESSAGE_MAP()
};
