#pragma once
// The Visrad link settings: "Executable" of its section.

#include "DlgParamLiaisonProgramme.h"

class CDlgParamLiaisonVisrad : public CDlgParamLiaisonProgramme {
public:
    explicit CDlgParamLiaisonVisrad(CWnd* pParent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnParcourirExecutable();
    DECLARE_MESSAGE_MAP()
};
