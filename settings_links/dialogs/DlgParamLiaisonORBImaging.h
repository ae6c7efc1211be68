#pragma once
// The ORB-Imaging link settings: "Executable" of its section.

#include "DlgParamLiaisonProgramme.h"

class CDlgParamLiaisonORBImaging : public CDlgParamLiaisonProgramme {
public:
    explicit CDlgParamLiaisonORBImaging(CWnd* pParent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnParcourirExecutable();
    DECLARE_MESSAGE_MAP()
};
