#pragma once
// The Trophy link settings: "Repertoire", "SousRepertoire", "Executable" of its section.

#include "DlgParamLiaisonProgramme.h"

class CDlgParamLiaisonTrophyW : public CDlgParamLiaisonProgramme {
public:
    explicit CDlgParamLiaisonTrophyW(CWnd* pParent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnParcourirRepertoire();
    afx_msg void OnParcourirExecutable();
    DECLARE_MESSAGE_MAP()
};
