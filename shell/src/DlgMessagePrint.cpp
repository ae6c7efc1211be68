/*
 * Lets the user edit a short text kept in the shared exchange buffer, under the name of the main
 * window's current patient. Remplir reads the buffer into the controls and OnOK writes it back; a
 * cancel leaves the buffer untouched.
 */
#include "DlgMessagePrint.h"

#include "LectureDiscrete.h"
#include "common32.h"
#include "datastore.h"
#include "records/TZoneEchange.h"
#include "wmu_messages.h"

CDlgMessagePrint::CDlgMessagePrint(CWnd* pCadre)
    : CDialog(IDD, pCadre)
    , m_pCadre(pCadre)
{
}

void CDlgMessagePrint::Remplir()
{
    const auto numero =
        m_pCadre && m_pCadre->GetSafeHwnd() ? static_cast<long>(m_pCadre->SendMessage(WMU_NUMERO_PATIENT_COURANT, 0, 0))
                                            : 0L;
    // Starts zeroed, so a patient that cannot be read gives empty names.
    TPatient patient{};
    if (CBtrieveLesPatients* patients = GetBtrieveLesPatients()) {
        CLectureDiscrete lecture(patients);
        if (patients->GetEqual(0, numero) == BT_OK)
            patient = patients->Patient();
    }
    CString ligne;
    ligne.Format(QLLoadString(IDS_PATIENT), AfxFieldText(patient.Prenom).GetString(),
                 AfxFieldText(patient.Nom).GetString());
    SetDlgItemText(IDC_PATIENT, ligne);

    m_strTitre = "QUARTELIS";
    SetDlgItemText(IDOK, QLLoadString(IDS_OK));
    SetDlgItemText(IDC_LIBELLE, QLLoadString(IDS_LIBELLE));
    const auto* zone = reinterpret_cast<const TZoneEchange*>(DonneZoneEchange());
    SetDlgItemText(IDC_TEXTE, zone ? AfxFieldText(zone->Texte) : CString());
    SendDlgItemMessage(IDC_TEXTE, EM_LIMITTEXT, kLongueurMaximale, 0);
}

BOOL CDlgMessagePrint::OnInitDialog()
{
    CDialog::OnInitDialog();
    Remplir();
    SetWindowText(m_strTitre);
    return TRUE;
}

void CDlgMessagePrint::OnOK()
{
    CString texte;
    GetDlgItemText(IDC_TEXTE, texte);
    // Cut again here because EM_LIMITTEXT restrains typing, not a text set by the program. A null
    // buffer loses the text, yet the dialog still closes with IDOK.
    if (auto* zone = reinterpret_cast<TZoneEchange*>(DonneZoneEchange()))
        AfxCopyField(zone->Texte, texte.Left(kLongueurMaximale));
    EndDialog(IDOK);
}
