/*
 * Defines the dialogs, pages and sheet that the dialog tests open, with counters in their
 * overrides that show which calls arrived. CDlgEchange and CFeuilleEssai run one queued step for
 * each WM_QX_SCRIPT and start a watchdog timer when they open. The DoDataExchange overrides carry
 * values both ways between controls and members, and CDlgHote holds a whole property sheet as a
 * child window.
 */
#include "fixture_dialogs.h"

#include "afx_ui_wndmsg.h"

namespace afxtest {

// CDlgEchange ------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgEchange, CDialog)
    ON_BN_CLICKED(IDC_BOUTON_ERREUR, &CDlgEchange::OnErreur)
    ON_BN_CLICKED(IDC_BOUTON_FIN, &CDlgEchange::OnFin)
    ON_EN_CHANGE(IDC_NOM, &CDlgEchange::OnChangeNom)
    ON_MESSAGE(WM_QX_SCRIPT, &CDlgEchange::OnScript)
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CDlgEchange::OnInitDialog()
{
    // Counted before the throw, so an opening that fails still shows up as one call.
    ++m_nInits;
    if (m_bThrowInInit)
        throw CSimpleException("Ouverture impossible");
    // The lists are filled before the base shows the members.
    for (const char* civilite : {"Madame", "Monsieur", "Mademoiselle", "Docteur"})
        SendDlgItemMessage(IDC_CIVILITE, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(civilite));
    for (const char* ville : {"Lyon", "Marseille", "Paris", "Toulouse"})
        SendDlgItemMessage(IDC_VILLES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(ville));
    BOOL result = CDialog::OnInitDialog();
    // Zero means "stay open", so it cannot be used here as a result code.
    if (m_nEndInInit)
        EndDialog(m_nEndInInit);
    SetTimer(kWatchdogTimer, kWatchdogMilliseconds, nullptr);
    return result;
}

void CDlgEchange::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Throws only when reading the controls back, so the dialog still opens and shows its values.
    if (m_bThrowInSave && pDX->m_bSaveAndValidate)
        throw CSimpleException("Lecture impossible");
    DDX_Text(pDX, IDC_NOM, m_strNom);
    // Each check directly follows the exchange of its own field, because a refused value sends the
    // focus back to the control exchanged last. Ten characters pass and eleven do not; ages 0 and
    // 120 both pass.
    DDV_MaxChars(pDX, m_strNom, 10);
    DDX_Text(pDX, IDC_AGE, m_nAge);
    DDV_MinMaxInt(pDX, m_nAge, 0, 120);
    DDX_Text(pDX, IDC_TAUX, m_dTaux);
    DDX_Text(pDX, IDC_CODE, m_szCode, sizeof m_szCode);
    DDX_Text(pDX, IDC_NOMBRE, m_nNombre);
    DDX_Check(pDX, IDC_ACTIF, m_bActif);
    // Given the first button of the group, the member holds the zero-based position of the checked
    // one, or -1 for none.
    DDX_Radio(pDX, IDC_SEXE_1, m_nSexe);
    DDX_CBString(pDX, IDC_CIVILITE, m_strCivilite);
    DDX_LBString(pDX, IDC_VILLES, m_strVille);
}

void CDlgEchange::OnErreur()
{
    if (m_onErreur)
        m_onErreur();
}

void CDlgEchange::OnFin()
{
    // Ends the dialog directly, without the data exchange that OK performs, so the members keep
    // their values.
    EndDialog(42);
}

void CDlgEchange::OnChangeNom()
{
    ++m_nChangementsNom;
}

LRESULT CDlgEchange::OnScript(WPARAM, LPARAM)
{
    m_script.RunNext();
    return 0;
}

void CDlgEchange::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kWatchdogTimer)
        EndDialog(kWatchdogResult);
}

// CDlgEnfant -------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgEnfant, CDialog)
    ON_BN_CLICKED(IDC_ENFANT_3, &CDlgEnfant::OnBouton)
END_MESSAGE_MAP()

BOOL CDlgEnfant::OnInitDialog()
{
    ++m_nInits;
    return CDialog::OnInitDialog();
}

void CDlgEnfant::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_ENFANT_1, m_edit1);
    DDX_Text(pDX, IDC_ENFANT_1, m_strTexte1);
    DDX_Text(pDX, IDC_ENFANT_2, m_strTexte2);
}

void CDlgEnfant::OnCancel()
{
    // The base is not called, as it would end the dialog; the cancel is only counted.
    ++m_nAnnulations;
}

void CDlgEnfant::OnBouton()
{
    ++m_nClics;
}

// Pages --------------------------------------------------------------------------

BOOL CPageEssai::OnInitDialog()
{
    ++m_nInits;
    return CPropertyPage::OnInitDialog();
}

BOOL CPageEssai::OnSetActive()
{
    ++m_nActivations;
    return CPropertyPage::OnSetActive();
}

BOOL CPageEssai::OnKillActive()
{
    // Counts attempts to leave the page: the base then reads and validates the fields, and a
    // refused value keeps the page active.
    ++m_nDesactivations;
    return CPropertyPage::OnKillActive();
}

void CPageEssai::OnOK()
{
    ++m_nApplications;
}

void CPageEssai::OnCancel()
{
    ++m_nAnnulations;
}

void CPageTexte::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_PAGE_1_TEXTE, m_strTexte);
}

void CPageNombre::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_PAGE_2_NOMBRE, m_nNombre);
    // Both limits are included: 1 and 10 pass, 0 and 11 are refused.
    DDV_MinMaxInt(pDX, m_nNombre, 1, 10);
}

void CPageMedical::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_PAGE_3_TEXTE, m_strTexte);
}

// Sheets ---------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CFeuilleEssai, CPropertySheet)
    ON_MESSAGE(WM_QX_SCRIPT, &CFeuilleEssai::OnScript)
    ON_WM_TIMER()
END_MESSAGE_MAP()

BOOL CFeuilleEssai::OnInitDialog()
{
    ++m_nInits;
    SetTimer(kWatchdogTimer, kWatchdogMilliseconds, nullptr);
    return CPropertySheet::OnInitDialog();
}

void CFeuilleEssai::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kWatchdogTimer)
        EndDialog(kWatchdogResult);
}

LRESULT CFeuilleEssai::OnScript(WPARAM, LPARAM)
{
    m_script.RunNext();
    return 0;
}

BOOL CDlgHote::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_sheet.AddPage(&m_page1);
    m_sheet.AddPage(&m_page2);
    m_sheet.AddPage(&m_page3);
    // The pages are added first, so the sheet is created with all three. WS_CHILD places it inside
    // this dialog instead of opening it as a window of its own.
    m_bSheetCreated = m_sheet.Create(this, WS_CHILD | WS_VISIBLE | WS_TABSTOP);
    if (m_bSheetCreated) {
        CRect place;
        GetDlgItem(IDC_HOTE_PLACE)->GetWindowRect(&place);
        // GetWindowRect gives screen coordinates, but a child is placed relative to its parent's
        // client area. The sheet goes 4 pixels below the placeholder, and SWP_NOSIZE makes the two
        // zeros for the size count for nothing.
        ScreenToClient(&place);
        m_sheet.SetWindowPos(nullptr, place.left, place.bottom + 4, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    return TRUE;
}

void CDlgListe::DoDataExchange(CDataExchange* pDX)
{
    DDX_Control(pDX, IDC_LISTE, m_liste);
}

}  // namespace afxtest
