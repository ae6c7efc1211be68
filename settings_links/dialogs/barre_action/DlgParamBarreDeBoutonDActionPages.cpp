/*
 * Binds the two pages to their dialog templates and passes the starting colour on.
 */
#include "DlgParamBarreDeBoutonDActionPages.h"

// Creation through the runtime class needs a constructor without arguments; the default colour
// provides it.
IMPLEMENT_DYNCREATE(CDlgParamBarreDeBoutonDActionPage1, CPropertyPage)
IMPLEMENT_DYNCREATE(CDlgParamBarreDeBoutonDActionPage2, CPropertyPage)

CDlgParamBarreDeBoutonDActionPage1::CDlgParamBarreDeBoutonDActionPage1(COLORREF couleur)
    : CQLColorPropertyPage(IDD_PARAM_BARRE_ACTION_COULEUR, couleur)
{
}

// No initial font: the page opens on its own.
CDlgParamBarreDeBoutonDActionPage2::CDlgParamBarreDeBoutonDActionPage2()
    : CQLFontPropertyPage(IDD_PARAM_BARRE_ACTION_POLICE, nullptr)
{
}
