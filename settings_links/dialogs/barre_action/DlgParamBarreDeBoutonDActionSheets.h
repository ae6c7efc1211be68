#pragma once
// The sheet of the action-bar settings: the colour page, then the font page.

#include "DlgParamBarreDeBoutonDActionPages.h"
#include "QLPropertySheet.h"
#include "afx.h"

class CDlgParamBarreDeBoutonDActionSheets : public CQLPropertySheet {
    DECLARE_DYNAMIC(CDlgParamBarreDeBoutonDActionSheets)
public:
    // The colour page opens on this colour.
    explicit CDlgParamBarreDeBoutonDActionSheets(COLORREF couleurInitiale = RGB(0, 0, 0));
    ~CDlgParamBarreDeBoutonDActionSheets() override;

    BOOL OnInitDialog() override;
    // The colour the colour page shows.
    COLORREF GetCouleur() const { return m_Page1.GetCouleur(); }

    CDlgParamBarreDeBoutonDActionPage1 m_Page1;
    CDlgParamBarreDeBoutonDActionPage2 m_Page2;
};
