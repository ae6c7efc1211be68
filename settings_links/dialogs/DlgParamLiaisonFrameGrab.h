#pragma once
// The FrameGrab capture link settings: the kind of capture device, its port
// and drive letter, the capture program and the folder of its pictures, whose
// defaults follow the edition.

#include "DlgParamLiaisonProgramme.h"

class CDlgParamLiaisonFrameGrab : public CDlgParamLiaisonProgramme {
public:
    explicit CDlgParamLiaisonFrameGrab(CWnd* pParent);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnParcourirExecutable();
    afx_msg void OnParcourirImages();
    DECLARE_MESSAGE_MAP()
};
