/*
 * Replaces a password after checking the current one and comparing the new one with its
 * confirmation. OnOK takes the three texts out of their fields through Prendre, copies an accepted
 * password to m_szNouveau and wipes its local strings with Effacer before reporting the result.
 * The caller must keep the current password's buffer alive while the dialog runs, and read
 * m_szNouveau before the dialog object is destroyed, as the destructor clears it.
 */
#include "DlgModificationMotDePasse.h"

#include <windows.h>

#include <cstring>

#include "common32.h"

namespace {

void Effacer(CString& texte)
{
    // The characters are overwritten before the length is set to 0, because shortening alone would
    // leave them in the buffer. SecureZeroMemory is used since a plain memset may be optimised
    // away.
    if (!texte.IsEmpty())
        ::SecureZeroMemory(texte.GetBuffer(texte.GetLength()), static_cast<SIZE_T>(texte.GetLength()));
    texte.ReleaseBuffer(0);
}

} // namespace

CDlgModificationMotDePasse::CDlgModificationMotDePasse(CWnd* pParent, const char* pszActuel)
    : CQLDialogBase(IDD_MODIFICATION_MOT_DE_PASSE, pParent), m_pszActuel(pszActuel ? pszActuel : "")
{
}

CDlgModificationMotDePasse::~CDlgModificationMotDePasse()
{
    ::SecureZeroMemory(m_szNouveau, sizeof m_szNouveau);
}

BOOL CDlgModificationMotDePasse::OnInitDialog()
{
    CQLDialogBase::OnInitDialog();
    if (const CString titre = QLLoadString(IDD_MODIFICATION_MOT_DE_PASSE); !titre.IsEmpty())
        SetWindowText(titre);
    for (int id : {IDC_LIBELLE_ANCIEN, IDC_LIBELLE_NOUVEAU, IDC_LIBELLE_CONFIRMATION})
        if (const CString texte = QLLoadString(id); !texte.IsEmpty())
            SetDlgItemText(id, texte);
    for (int id : {IDC_ANCIEN, IDC_NOUVEAU, IDC_CONFIRMATION})
        SendDlgItemMessage(id, EM_LIMITTEXT, LONGUEUR_MAX_MOT_DE_PASSE, 0);
    const bool sansActuel = *m_pszActuel == '\0';
    if (sansActuel) {
        // Nothing to prove for a password that was never given.
        for (int id : {IDC_LIBELLE_ANCIEN, IDC_ANCIEN})
            if (CWnd* controle = GetDlgItem(id))
                controle->ShowWindow(SW_HIDE);
    }
    if (CWnd* premier = GetDlgItem(sansActuel ? IDC_NOUVEAU : IDC_ANCIEN))
        premier->SetFocus();
    return FALSE;
}

CString CDlgModificationMotDePasse::Prendre(int id)
{
    CString texte;
    GetDlgItemText(id, texte);
    // The field is emptied on each attempt, so after any refusal all visible fields must be typed
    // again.
    SetDlgItemText(id, "");
    return texte;
}

void CDlgModificationMotDePasse::OnOK()
{
    CString ancien = Prendre(IDC_ANCIEN);
    CString nouveau = Prendre(IDC_NOUVEAU);
    CString confirmation = Prendre(IDC_CONFIRMATION);
    const bool ancienBon = *m_pszActuel == '\0' || ancien == m_pszActuel;
    // Two empty entries also agree; the dialog then ends with IDOK and an empty m_szNouveau.
    const bool confirme = nouveau == confirmation;
    if (ancienBon && confirme) {
        // Capped at the maximum length, so the terminator lands at worst in the last element of
        // m_szNouveau, which has one more than that maximum.
        const size_t longueur = strnlen(nouveau.GetString(), LONGUEUR_MAX_MOT_DE_PASSE);
        std::memcpy(m_szNouveau, nouveau.GetString(), longueur);
        m_szNouveau[longueur] = '\0';
    }
    Effacer(ancien);
    Effacer(nouveau);
    Effacer(confirmation);
    // The message boxes come after the wiping, so the texts do not stay in memory while a box
    // waits. A wrong current password is reported first, even if the confirmation differs too.
    if (!ancienBon) {
        AfxMessageBox(QLLoadString(IDS_ANCIEN_INCORRECT), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!confirme) {
        AfxMessageBox(QLLoadString(IDS_CONFIRMATION_DIFFERENTE), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    EndDialog(IDOK);
}
