/*
 * Edits one on/off alert setting per practitioner, working on a copy until the dialog is
 * confirmed. OnInitDialog loads the practitioners and their settings into m_praticiens and
 * m_alertes, OnAlerte changes the copy as the box is clicked, and OnOK writes the differences. The
 * list row serves as index into m_praticiens, so the two must keep the same order.
 */
#include "DlgParamPraticiens.h"

#include "common32.h"
#include "praticiens_ids.h"

namespace {

const char kCleAlerte[] = "Alerte pour les contre indications";

CString Section(int numero)
{
    CString section;
    section.Format("Praticiens\\%d", numero);
    return section;
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgParamPraticiens, CDialog)
    ON_LBN_SELCHANGE(IDC_LISTE_PRATICIENS, &CDlgParamPraticiens::OnChoixPraticien)
    ON_BN_CLICKED(IDC_ALERTE_CONTRE_INDICATIONS, &CDlgParamPraticiens::OnAlerte)
END_MESSAGE_MAP()

CDlgParamPraticiens::CDlgParamPraticiens(CWnd* pParent) : CDialog(IDD_PARAM_PRATICIENS, pParent) {}

int CDlgParamPraticiens::LireAlerte(int numero)
{
    // Any nonzero value is brought to 1, so that OnOK can compare it with the 0 or 1 of the check
    // box. A stored 5 reads as 1 and is not rewritten while the box stays ticked.
    return LireApplicationIni(Section(numero), kCleAlerte, 1) != 0 ? 1 : 0;
}

BOOL CDlgParamPraticiens::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_praticiens = CandidatsPraticiens();
    CWnd* liste = GetDlgItem(IDC_LISTE_PRATICIENS);
    for (const CCandidat& praticien : m_praticiens) {
        liste->SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(praticien.libelle.GetString()));
        m_alertes[praticien.numero] = LireAlerte(praticien.numero);
    }
    // LB_ADDSTRING of an unsorted list keeps the order of m_praticiens.
    if (!m_praticiens.empty())
        liste->SendMessage(LB_SETCURSEL, 0, 0);
    // Called directly because LB_SETCURSEL sends no LBN_SELCHANGE; without it the box would not
    // reflect the first practitioner.
    AfficherChoix();
    return TRUE;
}

void CDlgParamPraticiens::AfficherChoix()
{
    const int choisi = static_cast<int>(GetDlgItem(IDC_LISTE_PRATICIENS)->SendMessage(LB_GETCURSEL, 0, 0));
    CWnd* alerte = GetDlgItem(IDC_ALERTE_CONTRE_INDICATIONS);
    // Without a selection LB_GETCURSEL gives LB_ERR, which is -1; the box is then disabled and
    // unticked, and m_praticiens is not indexed.
    const bool valable = choisi >= 0 && choisi < static_cast<int>(m_praticiens.size());
    alerte->EnableWindow(valable);
    CheckDlgButton(IDC_ALERTE_CONTRE_INDICATIONS,
                   valable && m_alertes[m_praticiens[static_cast<size_t>(choisi)].numero] ? BST_CHECKED : BST_UNCHECKED);
}

void CDlgParamPraticiens::OnChoixPraticien()
{
    AfficherChoix();
}

void CDlgParamPraticiens::OnAlerte()
{
    const int choisi = static_cast<int>(GetDlgItem(IDC_LISTE_PRATICIENS)->SendMessage(LB_GETCURSEL, 0, 0));
    if (choisi < 0 || choisi >= static_cast<int>(m_praticiens.size()))
        return;
    // Kept under the practitioner's number, so the change survives moving to another row and back.
    m_alertes[m_praticiens[static_cast<size_t>(choisi)].numero] =
        IsDlgButtonChecked(IDC_ALERTE_CONTRE_INDICATIONS) == BST_CHECKED ? 1 : 0;
}

void CDlgParamPraticiens::OnOK()
{
    // Compares with the setting as stored now, and leaves unchanged ones unwritten.
    for (const auto& [numero, alerte] : m_alertes)
        if (alerte != LireAlerte(numero))
            EcrireApplicationIni(Section(numero), kCleAlerte, alerte);
    EndDialog(IDOK);
}
