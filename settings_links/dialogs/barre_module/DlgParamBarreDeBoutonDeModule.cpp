#include "DlgParamBarreDeBoutonDeModule.h"

#include "common32.h"
#include "dialogue_liaison.h"

namespace {

constexpr UINT IDD_PARAM_BARRE_MODULE = 30154;
constexpr UINT kTexteDroitRefuse = 30750;
// Where the sheet stands in the dialog, in dialog units: right of the picture.
constexpr int kFeuilleGauche = 145;
constexpr int kFeuilleHaut = 7;

} // namespace

BEGIN_MESSAGE_MAP(CDlgParamBarreDeBoutonDeModule, CQLDialogBase)
    ON_BN_CLICKED(IDOK, &CDlgParamBarreDeBoutonDeModule::OnOK)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CDlgParamBarreDeBoutonDeModule::CDlgParamBarreDeBoutonDeModule(int nPageInitiale, CWnd* pParent)
    : CQLDialogBase(IDD_PARAM_BARRE_MODULE, pParent), m_nPageInitiale(nPageInitiale)
{
    m_nEtat2 = STYLE_DIALOGUE_PARAMETRES;
    m_Image.SetIdBitmap(IDB_IMAGE_LIAISON);
}

void CDlgParamBarreDeBoutonDeModule::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_IMAGE_LIAISON, m_Image);
}

BOOL CDlgParamBarreDeBoutonDeModule::OnInitDialog()
{
    CQLDialogBase::OnInitDialog();
    SetWindowText(QLLoadString(IDD_PARAM_BARRE_MODULE));
    // A page the sheet does not have leaves the first one active; set before
    // the sheet exists, so that no other page is shown (and saved) first.
    m_Feuille.SetActivePage(m_nPageInitiale);
    if (m_Feuille.Create(this, WS_CHILD | WS_VISIBLE | WS_TABSTOP, WS_EX_CONTROLPARENT)) {
        CRect place(kFeuilleGauche, kFeuilleHaut, kFeuilleGauche, kFeuilleHaut);
        MapDialogRect(&place);
        m_Feuille.SetWindowPos(nullptr, place.left, place.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    if (!DroitBarreModule(0)) {
        AfxMessageBox(QLLoadString(kTexteDroitRefuse), MB_OK);
        EndDialog(IDCANCEL);
        return FALSE;
    }
    return TRUE;
}

void CDlgParamBarreDeBoutonDeModule::OnOK()
{
    m_Feuille.OnOk();
    CQLDialogBase::OnOK();
}

CString& CDlgParamBarreDeBoutonDeModule::DonneNomItemsMask(CString& nom, int nPosition)
{
    nom.Format("ItemsMask%d", nPosition < 0 ? m_Feuille.GetActiveIndex() : nPosition);
    return nom;
}

void CDlgParamBarreDeBoutonDeModule::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!lpDrawItemStruct || !DessineBoutonDeValidation(nIDCtl, *lpDrawItemStruct))
        CQLDialogBase::OnDrawItem(nIDCtl, lpDrawItemStruct);
}
