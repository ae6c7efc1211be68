#pragma once
// The DXIS link settings: "Repertoire", "Executable" of its section.

#include "DlgParamLiaisonProgramme.h"

class CDlgParamLiaisonDxis : public CDlgParamLiaisonProgramme {
public:
    explicit CDlgParamLiaisonDxis(CWnd* pParent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnParcourirRepertoire();
    afx_msg void OnParcourirExecutable();
    DECLARE_MESSAGE_MAP()
};
