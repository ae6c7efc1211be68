#pragma once
// The folders page of the application settings: the eleven folders of the
// standard set, each with its "..." chooser.

#include <array>

#include "afx.h"
#include "QLPropertySheet.h"

class CDlgParamApplicationPage1 : public CQLPropertyPage {
    DECLARE_DYNCREATE(CDlgParamApplicationPage1)
public:
    CDlgParamApplicationPage1();

    // Writes the eleven fields through the standard set's write functions.
    void OnOk() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnParcourir(UINT nID);
    afx_msg void OnKillfocusChemin(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    std::array<CString, 11> m_chemins;
};
