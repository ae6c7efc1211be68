#pragma once
// The Dent-A-View link settings: "BaseVide", "Executable" of its section.

#include "DlgParamLiaisonProgramme.h"

class CDlgParamLiaisonDentAView : public CDlgParamLiaisonProgramme {
public:
    explicit CDlgParamLiaisonDentAView(CWnd* pParent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnParcourirBaseVide();
    afx_msg void OnParcourirExecutable();
    DECLARE_MESSAGE_MAP()
};
