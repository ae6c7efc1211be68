/*
 * Checks one typed password against the expected one and closes after a single attempt, whatever
 * the outcome. The dialog keeps only a pointer to the expected text, so the caller's buffer must
 * stay valid until OnOK has run.
 */
#include "DlgSaisieMotDePasse.h"

#include "clinicians_ids.h"
#include "common32.h"

CDlgSaisieMotDePasse::CDlgSaisieMotDePasse(CWnd* pParent, const char* pszAttendu, const CString& nom)
    : CQLDialogBase(IDD_SAISIE_MOT_DE_PASSE, pParent)
    , m_pszAttendu(pszAttendu ? pszAttendu : "")
    , m_strNom(nom)
{
}

void CDlgSaisieMotDePasse::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MOT_DE_PASSE, m_edMotDePasse);
}

BOOL CDlgSaisieMotDePasse::OnInitDialog()
{
    CQLDialogBase::OnInitDialog();
    SetWindowText(QLLoadString(IDD_SAISIE_MOT_DE_PASSE));
    SetDlgItemText(IDC_NOM_SAISIE, m_strNom);
    SetDlgItemText(IDC_LIBELLE_MOT_DE_PASSE, QLLoadString(IDC_LIBELLE_MOT_DE_PASSE));
    m_edMotDePasse.SetFocus();
    return FALSE;
}

void CDlgSaisieMotDePasse::OnOK()
{
    CString saisi;
    m_edMotDePasse.GetWindowText(saisi);
    // A null expected password became "" in the constructor, so an empty entry matches it.
    const bool accepte = saisi == m_pszAttendu;
    saisi.Empty();
    m_edMotDePasse.SetWindowText("");
    if (!accepte) {
        AfxMessageBox(QLLoadString(IDS_MOT_DE_PASSE_INCORRECT), MB_OK | MB_ICONEXCLAMATION);
        // 0 differs from both IDOK and IDCANCEL, which lets the caller tell a wrong password from
        // a cancelled entry.
        EndDialog(0);
        return;
    }
    EndDialog(IDOK);
}
