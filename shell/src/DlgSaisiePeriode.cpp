/*
 * Shows the inherited date-range dialog with its start and end fields enabled or greyed by two
 * flags, which the caller must set before the dialog opens because OnInitDialog reads them once.
 */
#include "DlgSaisiePeriode.h"

#include "common32.h"
#include "qx_ids.h"

CDlgSaisiePeriode::CDlgSaisiePeriode() : CDlgDateEnter(1, 1, "", "", nullptr) {}

BOOL CDlgSaisiePeriode::OnInitDialog()
{
    if (CWnd* debut = GetDlgItem(IDC_DATE_DEBUT))
        debut->EnableWindow(m_bDebutActif);
    if (CWnd* fin = GetDlgItem(IDC_DATE_FIN))
        fin->EnableWindow(m_bFinActive);
    const BOOL resultat = CDlgDateEnter::OnInitDialog();
    // The caption is the first line of the cycle texts.
    SetWindowText(SousChaine(QLLoadString(IDS_LIBELLE_CYCLE), 0, '\n'));
    return resultat;
}
