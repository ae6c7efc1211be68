/*
 * Runs a form page that takes no data from the record. Creation captions the controls, shows or
 * hides the second group from the check box, then enables the inputs when the module's mode allows
 * entry. After that the entry callbacks switch the inputs and a click on the box switches the
 * group; the two states are kept apart.
 */
#include "DlgModuleDEtatCivilPage6.h"

#include "ModeDuModule.h"
#include "common32.h"

namespace {

// Controls captioned by the string of their own number.
constexpr UINT kPremierTitre = 7370;
constexpr UINT kDernierTitre = 7382;
constexpr UINT kTitreCase = 7329;

// The second group, shown while check box 7371 is checked.
constexpr int kGroupe[] = {7377, 7378, 7386, 7387, 7379, 7383, 7382};
// The inputs enabled and disabled with the mode (7388 apart).
constexpr int kSaisies[] = {7390, 7391, 7371, 7370, 7384, 7385, 7386, 7387, 7383, 7389, 7329};

// The lowest mode in which the page opens editable; higher ones count too.
constexpr int kModeNouveau = 2;

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleDEtatCivilPage6, CQLModulesPropertyPage)
    ON_BN_CLICKED(CDlgModuleDEtatCivilPage6::IDC_CASE_GROUPE, &CDlgModuleDEtatCivilPage6::OnCaseGroupe)
END_MESSAGE_MAP()

CDlgModuleDEtatCivilPage6::CDlgModuleDEtatCivilPage6()
    : CQLModulesPropertyPage(IDD_ETAT_CIVIL_PAGE6)
{
    m_nPageDeFiche = 1;
}

CDlgModuleDEtatCivilPage6::~CDlgModuleDEtatCivilPage6() = default;

void CDlgModuleDEtatCivilPage6::DoDataExchange(CDataExchange* pDX)
{
    CQLModulesPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CASE_GROUPE, m_caseGroupe);
    DDX_Control(pDX, IDC_EDIT_PROTEGE, m_editProtege);
    DDX_Check(pDX, IDC_CASE_GROUPE, m_nCaseGroupe);
}

BOOL CDlgModuleDEtatCivilPage6::OnInitDialog()
{
    CQLModulesPropertyPage::OnInitDialog();
    return TRUE;
}

void CDlgModuleDEtatCivilPage6::CreationDesControles()
{
    // Both ends are included: 7370 to 7382, thirteen numbers.
    for (UINT id = kPremierTitre; id <= kDernierTitre; ++id)
        SetDlgItemText(static_cast<int>(id), QLLoadString(id));
    // Run once by hand so that the group matches the box before any click.
    OnCaseGroupe();
    SetDlgItemText(static_cast<int>(kTitreCase), QLLoadString(kTitreCase));
    // A page first shown while the record is only viewed is not editable
    // either.
    ActiveLesControles(ModeDuModule() >= kModeNouveau);
}

void CDlgModuleDEtatCivilPage6::DesactiveLaSaisie()
{
    ActiveLesControles(FALSE);
}

void CDlgModuleDEtatCivilPage6::ActiveLaSaisie()
{
    ActiveLesControles(TRUE);
}

void CDlgModuleDEtatCivilPage6::ActiveLesControles(BOOL bActive)
{
    // The entry callbacks may come while the page has no window.
    if (!m_hWnd)
        return;
    if (m_editProtege.m_hWnd)
        m_editProtege.SetReadOnly(!bActive);
    // 7383, 7386 and 7387 are also in kGroupe: this sets whether they accept input, the check box
    // whether they are seen.
    for (int id : kSaisies)
        if (HWND controle = ::GetDlgItem(m_hWnd, id))
            ::EnableWindow(controle, bActive);
}

void CDlgModuleDEtatCivilPage6::OnCaseGroupe()
{
    // Brings the box's state into m_nCaseGroupe, which AfficheLeGroupe reads.
    UpdateData(TRUE);
    AfficheLeGroupe();
}

void CDlgModuleDEtatCivilPage6::AfficheLeGroupe()
{
    const int affichage = m_nCaseGroupe ? SW_SHOW : SW_HIDE;
    for (int id : kGroupe)
        if (HWND controle = ::GetDlgItem(m_hWnd, id))
            ::ShowWindow(controle, affichage);
}

int CDlgModuleDEtatCivilPage6::ModeDuModule() const
{
    return ModeDuModuleDeLaPage(*this);
}
