#pragma once
// The two pages of the action-bar settings: the dialog library's colour and
// font pages on this program's templates, unchanged.

#include "QLColorPropertyPage.h"
#include "QLFontPropertyPage.h"
#include "afx.h"

constexpr UINT IDD_PARAM_BARRE_ACTION_COULEUR = 30170;
constexpr UINT IDD_PARAM_BARRE_ACTION_POLICE = 30171;

class CDlgParamBarreDeBoutonDActionPage1 : public CQLColorPropertyPage {
    DECLARE_DYNCREATE(CDlgParamBarreDeBoutonDActionPage1)
public:
    explicit CDlgParamBarreDeBoutonDActionPage1(COLORREF couleur = RGB(0, 0, 0));
};

class CDlgParamBarreDeBoutonDActionPage2 : public CQLFontPropertyPage {
    DECLARE_DYNCREATE(CDlgParamBarreDeBoutonDActionPage2)
public:
    CDlgParamBarreDeBoutonDActionPage2();
};
