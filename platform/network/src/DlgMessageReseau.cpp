/*
 * Lists the connected workstations once, at opening, and sends the text through the CFileReseau it
 * refers to, which must outlive the dialog. An empty text, a missing connection or no recipient
 * each leave the dialog open with the text still there.
 */
#include "DlgMessageReseau.h"

#include <string>
#include <vector>

#include "FileReseau.h"
#include "boite_reseau.h"
#include "network_ids.h"

CDlgMessageReseau::CDlgMessageReseau(CWnd* pParent, CFileReseau& reseau)
    : CDialog(IDD_MESSAGE_RESEAU, pParent), m_reseau(reseau)
{
}

BOOL CDlgMessageReseau::OnInitDialog()
{
    CDialog::OnInitDialog();
    // The same limit as FormaterMessage applies, so no typed text is cut on sending.
    SendDlgItemMessage(IDC_TEXTE_MESSAGE, EM_LIMITTEXT, reseau::kLongueurMessageMax, 0);
    for (const std::string& poste : m_reseau.AutresPostes())
        SendDlgItemMessage(IDC_POSTES_CONNECTES, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(poste.c_str()));
    return TRUE;
}

void CDlgMessageReseau::OnOK()
{
    CString texte;
    GetDlgItemText(IDC_TEXTE_MESSAGE, texte);
    // Trim changes the string itself: the text is sent without its surrounding blanks.
    if (texte.Trim().IsEmpty()) {
        GetDlgItem(IDC_TEXTE_MESSAGE)->SetFocus();
        return;
    }
    if (!m_reseau.EstConnecte()) {
        MessageBox("Ce poste n'est pas connecté au réseau : le message n'est pas envoyé.", "Message réseau",
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (m_reseau.EnvoyerMessage(texte) == 0) {
        MessageBox("Aucun autre poste n'est connecté : le message n'est pas envoyé.", "Message réseau",
                   MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    EndDialog(IDOK);
}
