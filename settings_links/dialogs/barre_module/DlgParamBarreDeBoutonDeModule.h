#pragma once
// The module-bar settings: a picture on the left and, beside it, the sheet
// of one page per group that the bar shows. The module bar runs it on the
// page of its current group and reads its own settings again after OK.

#include "afx.h"
#include "DlgParamBarreDeBoutonDeModuleSheets.h"
#include "QLDialogBase.h"
#include "common32_statics.h"

class CDlgParamBarreDeBoutonDeModule : public CQLDialogBase {
public:
    CDlgParamBarreDeBoutonDeModule(int nPageInitiale, CWnd* pParent);

    // "ItemsMask" followed by the position (-1: the active page's).
    CString& DonneNomItemsMask(CString& nom, int nPosition);

    CDlgParamBarreDeBoutonDeModuleSheets& Feuille() { return m_Feuille; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()

private:
    CWndStatic m_Image;
    int m_nPageInitiale;
    CDlgParamBarreDeBoutonDeModuleSheets m_Feuille;
};
