/*
 * Fills the sheet with its two pages and titles their tabs.
 */
#include "DlgParamBarreDeBoutonDActionSheets.h"

IMPLEMENT_DYNAMIC(CDlgParamBarreDeBoutonDActionSheets, CPropertySheet)

CDlgParamBarreDeBoutonDActionSheets::CDlgParamBarreDeBoutonDActionSheets(COLORREF couleurInitiale)
    : m_Page1(couleurInitiale)
{
    // This order fixes the indexes 0 and 1 used for the titles.
    AddPage(&m_Page1);
    AddPage(&m_Page2);
}

CDlgParamBarreDeBoutonDActionSheets::~CDlgParamBarreDeBoutonDActionSheets() = default;

BOOL CDlgParamBarreDeBoutonDActionSheets::OnInitDialog()
{
    const BOOL resultat = CQLPropertySheet::OnInitDialog();
    // Both titles are tried before the results are combined, so a failure on the first does not
    // skip the second.
    const BOOL titre1 = SetPageTitle(0, nullptr, IDD_PARAM_BARRE_ACTION_COULEUR);
    const BOOL titre2 = SetPageTitle(1, nullptr, IDD_PARAM_BARRE_ACTION_POLICE);
    return resultat && titre1 && titre2;
}
