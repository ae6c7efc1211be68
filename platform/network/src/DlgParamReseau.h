#pragma once
// The network settings of the workstation: how often the idle time reads the
// changes of the other workstations, and the shortest interval between two
// of its other checks. Both in milliseconds, in the settings section
// "RESEAU" that the program reads.

#include "afx.h"

class CDlgParamReseau : public CDialog {
public:
    explicit CDlgParamReseau(CWnd* pParent);

    static constexpr int kDelaiMinimal = 250;
    static constexpr int kDelaiMaximal = 600000;

    int m_nDelaiLecture = 5000;
    int m_nIntervalleControle = 250;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
};
