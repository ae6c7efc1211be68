/*
 * Hosts a property sheet as a child window of the dialog, and tries the shared drawing of the
 * validation buttons before the default one.
 */
#include "DlgParamBarreDeBoutonDAction.h"

#include "common32.h"
#include "dialogue_liaison.h"

namespace {

// Where the sheet stands in the dialog, in dialog units: right of the picture.
constexpr int kFeuilleGauche = 145;
constexpr int kFeuilleHaut = 7;

} // namespace

BEGIN_MESSAGE_MAP(CDlgParamBarreDeBoutonDAction, CQLDialogBase)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CDlgParamBarreDeBoutonDAction::CDlgParamBarreDeBoutonDAction(CWnd* pParent, COLORREF couleurInitiale)
    : CQLDialogBase(IDD_PARAM_BARRE_ACTION, pParent), m_Feuille(couleurInitiale)
{
    m_nEtat2 = STYLE_DIALOGUE_PARAMETRES;
}

void CDlgParamBarreDeBoutonDAction::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
}

BOOL CDlgParamBarreDeBoutonDAction::OnInitDialog()
{
    CQLDialogBase::OnInitDialog();
    // WS_EX_CONTROLPARENT lets the Tab key move from the dialog into the sheet's controls.
    if (m_Feuille.Create(this, WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CONTROLPARENT)) {
        CRect place(kFeuilleGauche, kFeuilleHaut, kFeuilleGauche, kFeuilleHaut);
        // Turns dialog units into pixels for the dialog's font: with base units of 8 by 16, 145
        // and 7 become 290 and 14.
        MapDialogRect(&place);
        m_Feuille.SetWindowPos(nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    SetWindowText(QLLoadString(IDD_PARAM_BARRE_ACTION));
    return TRUE;
}

void CDlgParamBarreDeBoutonDAction::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // A null structure goes straight to the base class, because the helper needs an object to
    // refer to.
    if (!lpDrawItemStruct || !DessineBoutonDeValidation(nIDCtl, *lpDrawItemStruct))
        CQLDialogBase::OnDrawItem(nIDCtl, lpDrawItemStruct);
}
