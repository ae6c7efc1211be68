/*
 * Lets one person be picked from a list of candidates and accepts the choice only with that
 * person's password. OnInitDialog fills the list and stores each candidate's number as item data;
 * OnOK reads the number back, fetches the expected password through LireMotDePasseAttendu and
 * compares. The settings button ends the dialog by a separate route, and m_nChoisi tells the
 * caller which one was taken.
 */
#include "DlgChoixEtSaisieMotDePasse.h"

#include "clinicians_ids.h"
#include "common32.h"

BEGIN_MESSAGE_MAP(CDlgChoixEtSaisieMotDePasse, CQLDialogBase)
    ON_BN_CLICKED(IDC_PARAMETRAGE_PRATICIENS, &CDlgChoixEtSaisieMotDePasse::OnParametragePraticiens)
END_MESSAGE_MAP()

CDlgChoixEtSaisieMotDePasse::CDlgChoixEtSaisieMotDePasse(CWnd* pParent, int nType, int nPropose,
                                                         std::vector<CCandidat> candidats)
    : CQLDialogBase(IDD_CHOIX_ET_SAISIE_MOT_DE_PASSE, pParent)
    , m_nType(nType)
    , m_nPropose(nPropose)
    , m_Candidats(std::move(candidats))
{
}

void CDlgChoixEtSaisieMotDePasse::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTE_CHOIX, m_lbChoix);
    DDX_Control(pDX, IDC_MOT_DE_PASSE, m_edMotDePasse);
}

BOOL CDlgChoixEtSaisieMotDePasse::OnInitDialog()
{
    CQLDialogBase::OnInitDialog();
    const bool utilisateurs = EstTypeUtilisateur(m_nType);
    SetWindowText(QLLoadString(utilisateurs ? IDS_TITRE_CHOIX_UTILISATEUR : IDD_CHOIX_ET_SAISIE_MOT_DE_PASSE));
    SetDlgItemText(IDC_LIBELLE_CHOIX, QLLoadString(utilisateurs ? IDS_LIBELLE_CHOIX_UTILISATEUR : IDC_LIBELLE_CHOIX));
    SetDlgItemText(IDC_LIBELLE_MOT_DE_PASSE, QLLoadString(IDC_LIBELLE_MOT_DE_PASSE));
    SetDlgItemText(IDC_PARAMETRAGE_PRATICIENS, QLLoadString(IDC_PARAMETRAGE_PRATICIENS));
    if (CWnd* parametrage = GetDlgItem(IDC_PARAMETRAGE_PRATICIENS); parametrage && utilisateurs)
        parametrage->ShowWindow(SW_HIDE);

    // The first row stays selected when no candidate carries the proposed number.
    int selection = 0;
    for (const CCandidat& c : m_Candidats) {
        const int index = m_lbChoix.AddString(c.libelle);
        if (index < 0)
            continue;
        // Widened through the signed LONG_PTR so that negative numbers, such as the
        // pseudo-practitioners' -1 to -3, come back intact in OnOK.
        m_lbChoix.SetItemData(index, static_cast<DWORD_PTR>(static_cast<LONG_PTR>(c.numero)));
        if (c.numero == m_nPropose)
            selection = index;
    }
    m_lbChoix.SetCurSel(selection);
    m_edMotDePasse.SetFocus();
    // FALSE keeps the focus just set on the password field; TRUE would let Windows move it to the
    // default control.
    return FALSE;
}

void CDlgChoixEtSaisieMotDePasse::OnOK()
{
    const int index = m_lbChoix.GetCurSel();
    if (index < 0) {
        m_lbChoix.SetFocus();
        return;
    }
    const int numero = static_cast<int>(static_cast<LONG_PTR>(m_lbChoix.GetItemData(index)));
    CString attendu;
    CString saisi;
    m_edMotDePasse.GetWindowText(saisi);
    const bool lu = LireMotDePasseAttendu(m_nType, numero, attendu);
    // The read must have succeeded: after a failed one attendu is empty and would equal an empty
    // entry. A password that is stored empty does accept an empty entry.
    const bool accepte = lu && saisi == attendu;
    // Neither text outlives the comparison.
    attendu.Empty();
    saisi.Empty();
    if (!accepte) {
        AfxMessageBox(QLLoadString(IDS_MOT_DE_PASSE_INCORRECT), MB_OK | MB_ICONEXCLAMATION);
        // The dialog stays open after a mismatch, with the selection kept, so another attempt can
        // follow.
        m_edMotDePasse.SetWindowText("");
        m_edMotDePasse.SetFocus();
        return;
    }
    m_nChoisi = numero;
    EndDialog(IDOK);
}

void CDlgChoixEtSaisieMotDePasse::OnParametragePraticiens()
{
    // Ends with IDOK without reading a password, so the caller must test m_nChoisi for this value
    // before taking it as a person's number.
    m_nChoisi = kParametragePraticiens;
    EndDialog(IDOK);
}
