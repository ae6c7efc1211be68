#pragma once
// The Digora link settings: "Executable", "CheminIni", "Timer" of its section.

#include "DlgParamLiaisonProgramme.h"

class CDlgParamLiaisonDigora : public CDlgParamLiaisonProgramme {
public:
    explicit CDlgParamLiaisonDigora(CWnd* pParent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnParcourirExecutable();
    afx_msg void OnParcourirCheminIni();
    DECLARE_MESSAGE_MAP()
};
