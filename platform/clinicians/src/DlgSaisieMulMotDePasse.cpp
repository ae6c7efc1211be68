/*
 * Checks one typed entry against several passwords and reports which one matched. OnOK leaves the
 * position in m_nIndex, which follows the order of the vector given to the constructor; the
 * strings themselves remain the caller's and must outlive the dialog.
 */
#include "DlgSaisieMulMotDePasse.h"

#include <windows.h>

#include "clinicians_ids.h"
#include "common32.h"
#include "mots_de_passe_ids.h"

CDlgSaisieMulMotDePasse::CDlgSaisieMulMotDePasse(CWnd* pParent, const std::vector<const char*>& attendus)
    : CQLDialogBase(IDD_SAISIE_MUL_MOT_DE_PASSE, pParent), m_attendus(attendus)
{
}

BOOL CDlgSaisieMulMotDePasse::OnInitDialog()
{
    CQLDialogBase::OnInitDialog();
    if (const CString titre = QLLoadString(IDD_SAISIE_MUL_MOT_DE_PASSE); !titre.IsEmpty())
        SetWindowText(titre);
    if (const CString libelle = QLLoadString(IDC_LIBELLE_MOT_DE_PASSE); !libelle.IsEmpty())
        SetDlgItemText(IDC_LIBELLE_MUL, libelle);
    SendDlgItemMessage(IDC_MUL_MOT_DE_PASSE, EM_LIMITTEXT, LONGUEUR_MAX_MOT_DE_PASSE, 0);
    if (CWnd* champ = GetDlgItem(IDC_MUL_MOT_DE_PASSE))
        champ->SetFocus();
    return FALSE;
}

void CDlgSaisieMulMotDePasse::OnOK()
{
    CString saisi;
    GetDlgItemText(IDC_MUL_MOT_DE_PASSE, saisi);
    SetDlgItemText(IDC_MUL_MOT_DE_PASSE, "");
    m_nIndex = -1;
    // The first match wins: with "", "abc", "abc" the entry "abc" gives 1. Null and empty
    // passwords are passed over but keep their position, so an empty entry matches nothing.
    for (size_t i = 0; i < m_attendus.size() && m_nIndex < 0; ++i)
        if (m_attendus[i] && *m_attendus[i] && saisi == m_attendus[i])
            m_nIndex = static_cast<int>(i);
    // Wiped before the message box, which would otherwise hold the text in memory while it waits.
    if (!saisi.IsEmpty())
        ::SecureZeroMemory(saisi.GetBuffer(saisi.GetLength()), static_cast<SIZE_T>(saisi.GetLength()));
    saisi.ReleaseBuffer(0);
    if (m_nIndex < 0) {
        AfxMessageBox(QLLoadString(IDS_MOT_DE_PASSE_INCORRECT), MB_OK | MB_ICONEXCLAMATION);
        EndDialog(0);
        return;
    }
    EndDialog(IDOK);
}
