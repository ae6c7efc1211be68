#pragma once
// The action-bar settings: a picture on the left and, beside it, the sheet
// of the colour and font pages. The action bar runs it modally and, after
// OK, takes the colour chosen on the colour page as its background.

#include "DlgParamBarreDeBoutonDActionSheets.h"
#include "QLDialogBase.h"
#include "afx.h"

constexpr UINT IDD_PARAM_BARRE_ACTION = 30169;

class CDlgParamBarreDeBoutonDAction : public CQLDialogBase {
public:
    // The colour page opens on couleurInitiale, the bar's present colour.
    explicit CDlgParamBarreDeBoutonDAction(CWnd* pParent = nullptr, COLORREF couleurInitiale = RGB(0, 0, 0));

    // The colour chosen on the colour page; also after the dialog has closed.
    COLORREF GetCouleur() const { return m_Feuille.GetCouleur(); }

    CDlgParamBarreDeBoutonDActionSheets& Feuille() { return m_Feuille; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()

private:
    CDlgParamBarreDeBoutonDActionSheets m_Feuille;
};
