/*
 * Shows the application settings as one sheet of pages placed inside a dialog, behind a check of
 * the user's right. OnInitDialog asks for the right first and creates the sheet once it is
 * granted. OK then runs in a fixed order: the opened pages are checked, the sheet saves them, the
 * main window is notified and the dialog closes. A failed check leaves the dialog open with
 * nothing saved.
 */
#include "DlgParamApplication.h"

#include <iterator>

#include "common32.h"
#include "dialogue_liaison.h"
#include "droit_parametres.h"
#include "informe_codes.h"
#include "wmu_messages.h"

namespace {

constexpr UINT IDD_PARAM_APPLICATION = 30172;
constexpr UINT kTexteDroitRefuse = 30750;
// Where the sheet sits, in dialog units: right of the picture, above OK.
constexpr RECT kPlaceFeuille = {145, 7, 419, 250};

} // namespace

BEGIN_MESSAGE_MAP(CDlgParamApplication, CQLDialogBase)
    ON_WM_CTLCOLOR()
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CDlgParamApplication::CDlgParamApplication(CWnd* pParent) : CQLDialogBase(IDD_PARAM_APPLICATION, pParent)
{
    m_nEtat2 = STYLE_DIALOGUE_PARAMETRES;
    m_Image.SetIdBitmap(IDB_IMAGE_LIAISON);
}

void CDlgParamApplication::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMAGE_LIAISON, m_Image);
}

BOOL CDlgParamApplication::OnInitDialog()
{
    CQLDialogBase::OnInitDialog();
    // A refusal ends the dialog before the sheet exists, so no page is built for this user, and
    // the caller gets IDCANCEL.
    if (!DroitParametresApplication(0)) {
        AfxMessageBox(QLLoadString(kTexteDroitRefuse), MB_OK);
        EndDialog(IDCANCEL);
        return FALSE;
    }
    m_Feuille.Create(this, WS_CHILD | WS_VISIBLE, 0);
    RECT place = kPlaceFeuille;
    ::MapDialogRect(m_hWnd, &place);
    // Only the mapped left and top are used: SWP_NOSIZE leaves the sheet at the size it was
    // created with.
    m_Feuille.SetWindowPos(nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    SetWindowText(QLLoadString(IDD_PARAM_APPLICATION));
    CenterWindow();
    return TRUE;
}

void CDlgParamApplication::OnOK()
{
    // Nothing is written unless every opened page holds: the user corrects
    // the field the message named and presses OK again.
    if (!m_Feuille.VerifierPages())
        return;
    m_Feuille.OnOk();
    // Posted after the pages are saved, so the new values are already stored when the main window
    // handles it; OnOK does not wait for that.
    if (CWnd* principale = AfxGetMainWnd())
        ::PostMessageA(principale->GetSafeHwnd(), WMU_INFORME_MODULE, INFORME_PARAMETRES_MODIFIES, PARAM_APPLICATION);
    CQLDialogBase::OnOK();
}

HBRUSH CDlgParamApplication::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    return CQLDialogBase::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CDlgParamApplication::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!lpDrawItemStruct || !DessineBoutonDeValidation(nIDCtl, *lpDrawItemStruct))
        CQLDialogBase::OnDrawItem(nIDCtl, lpDrawItemStruct);
}
