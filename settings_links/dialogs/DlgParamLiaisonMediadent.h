#pragma once
// The Mediadent link settings: "Repertoire", "Executable" of its section.

#include "DlgParamLiaisonProgramme.h"

class CDlgParamLiaisonMediadent : public CDlgParamLiaisonProgramme {
public:
    explicit CDlgParamLiaisonMediadent(CWnd* pParent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnParcourirRepertoire();
    afx_msg void OnParcourirExecutable();
    DECLARE_MESSAGE_MAP()
};
