#pragma once
// The application settings dialog: a picture on the left and the settings
// sheet beside it. OK saves every page the user opened and tells the main
// window that the application settings changed.

#include "afx.h"
#include "DlgParamApplicationSheets.h"
#include "QLDialogBase.h"
#include "common32_statics.h"

class CDlgParamApplication : public CQLDialogBase {
public:
    explicit CDlgParamApplication(CWnd* pParent = nullptr);

    CDlgParamApplicationSheets& Feuille() { return m_Feuille; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()

private:
    CWndStatic m_Image;
    CDlgParamApplicationSheets m_Feuille;
};
