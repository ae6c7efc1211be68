// The identity page's two links to a head patient. A patient is attached to
// a head through one of two fields of his record; the head is chosen in the
// patient search, which offers neither the patient himself nor a patient
// already attached by that link.

#include "DlgModuleDEtatCivilPage1.h"

#include "ControlesDePage.h"
#include "DlgRecherchePatient.h"
#include "EtatDuModule.h"
#include "PatientChoisi.h"
#include "common32.h"
#include "datastore.h"

// What tells the two links apart.
struct CDlgModuleDEtatCivilPage1::TLien {
    int nLien;                          // 1 or 2
    int idCase;
    int idLibelle;
    std::uint32_t TPatient::*champ;
    TPatient* tete;                     // the head record of the module window
    TPatient* teteInitiale;             // its display copy
    BOOL (*estTete)(DWORD);
    UINT idRefus;
    int modeAppel;
    bool videSurAnnulation;             // the field becomes 0 after a cancel or a refusal
};

namespace {

constexpr int kModeModification = 3;

// A key-only equal read of that number on that key of the patients table.
BOOL EstTete(int cle, DWORD numero)
{
    CBtrieveLesPatients* table = GetBtrieveLesPatients();
    if (!table || !table->IsOpen() || numero == 0)
        return FALSE;
    CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
    return table->GetEqual(cle, static_cast<long>(numero)) == BT_OK;
}

CString NomsDe(const TPatient& patient)
{
    CString texte;
    texte.Format("%s %s", AfxFieldText(patient.Nom).GetString(), AfxFieldText(patient.Prenom).GetString());
    return texte;
}

} // namespace

BOOL CDlgModuleDEtatCivilPage1::EstTeteDeLien2(DWORD nNumero) { return EstTete(2, nNumero); }
BOOL CDlgModuleDEtatCivilPage1::EstTeteDeLien3(DWORD nNumero) { return EstTete(3, nNumero); }

static const CDlgModuleDEtatCivilPage1::TLien* LesLiens()
{
    static const CDlgModuleDEtatCivilPage1::TLien liens[2] = {
        {1, 7022, 7971, &TPatient::NumeroLien1, &g_PatientLie2, &g_PatientLie2Initial,
         &CDlgModuleDEtatCivilPage1::EstTeteDeLien2, 7807, MODE_APPEL_LIEN_1, false},
        {2, 7021, 7970, &TPatient::NumeroLien2, &g_PatientLie1, &g_PatientLie1Initial,
         &CDlgModuleDEtatCivilPage1::EstTeteDeLien3, 7808, MODE_APPEL_LIEN_2, true},
    };
    return liens;
}

void CDlgModuleDEtatCivilPage1::AfficheLesLiens()
{
    // The English interface has no links.
    if (GetPrimaryLangID() == LANG_ENGLISH)
        return;
    for (int i = 0; i < 2; ++i) {
        const TLien& lien = LesLiens()[i];
        Montrer(*this, lien.idCase, true);
        const bool lie = lien.teteInitiale->Numero != 0 && g_Patient.*lien.champ != 0;
        CheckDlgButton(lien.idCase, lie ? BST_CHECKED : BST_UNCHECKED);
        SetDlgItemText(lien.idLibelle, lie ? NomsDe(*lien.teteInitiale) : QLLoadString(static_cast<UINT>(lien.idLibelle)));
    }
}

void CDlgModuleDEtatCivilPage1::OnCheckLien1() { CocheLeLien(LesLiens()[0]); }
void CDlgModuleDEtatCivilPage1::OnCheckLien2() { CocheLeLien(LesLiens()[1]); }

void CDlgModuleDEtatCivilPage1::CocheLeLien(const TLien& lien)
{
    auto defaire = [&] {
        CheckDlgButton(lien.idCase, BST_UNCHECKED);
        SetDlgItemText(lien.idLibelle, QLLoadString(static_cast<UINT>(lien.idLibelle)));
        if (lien.videSurAnnulation)
            g_Patient.*lien.champ = 0;
    };
    if (IsDlgButtonChecked(lien.idCase) != BST_CHECKED) {
        SetDlgItemText(lien.idLibelle, QLLoadString(static_cast<UINT>(lien.idLibelle)));
        lien.tete->Numero = 0;
        lien.teteInitiale->Numero = 0;
        g_Patient.*lien.champ = 0;
        return;
    }
    // Others are attached to this patient by that link: he cannot have a
    // head of his own.
    if (Mode() == kModeModification && lien.estTete(static_cast<DWORD>(g_Patient.Numero))) {
        AfxMessageBox(QLLoadString(lien.idRefus), MB_OK | MB_ICONEXCLAMATION);
        defaire();
        return;
    }
    CDlgRecherchePatient recherche(this);
    recherche.m_nModeAppel = lien.modeAppel;
    const INT_PTR resultat = recherche.DoModal();
    if (resultat == IDCANCEL || resultat == 0 || g_PatientChoisi.Numero == 0) {
        defaire();
        return;
    }
    const TPatient choisi = g_PatientChoisi;
    CopieAdresseLien(static_cast<DWORD>(choisi.Numero), lien.nLien);
    g_Patient.*lien.champ = static_cast<std::uint32_t>(choisi.Numero);
    for (TPatient* tete : {lien.tete, lien.teteInitiale}) {
        tete->Numero = choisi.Numero;
        AfxCopyField(tete->Nom, choisi.Nom);
        AfxCopyField(tete->Prenom, choisi.Prenom);
    }
    SetDlgItemText(lien.idLibelle, NomsDe(choisi));
    CheckDlgButton(lien.idCase, BST_CHECKED);
}

void CDlgModuleDEtatCivilPage1::CopieAdresseLien(DWORD nTete, int nLien)
{
    if (AfxMessageBox(QLLoadString(nLien == 1 ? 7804 : 7805), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    CBtrieveLesPatients* table = GetBtrieveLesPatients();
    if (!table || !table->IsOpen())
        return;
    TPatient tete{};
    {
        CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE);
        if (table->GetEqual(0, static_cast<long>(nTete)) != BT_OK)
            return;
        tete = table->Patient();
    }
    AfxCopyField(g_Patient.Telephone1, tete.Telephone1);
    AfxCopyField(g_Patient.Adresse1, tete.Adresse1);
    AfxCopyField(g_Patient.Adresse2, tete.Adresse2);
    AfxCopyField(g_Patient.Adresse3, tete.Adresse3);
    AfxCopyField(g_Patient.CodePostal, tete.CodePostal);
    AfxCopyField(g_Patient.Ville, tete.Ville);
    AfxCopyField(g_Patient.Telephone2, tete.Telephone2);
    const bool affichage = m_bAffichage;
    m_bAffichage = true;
    SetDlgItemText(IDC_ADRESSE1, AfxFieldText(g_Patient.Adresse1));
    SetDlgItemText(IDC_ADRESSE2, AfxFieldText(g_Patient.Adresse2));
    SetDlgItemText(IDC_ADRESSE3, AfxFieldText(g_Patient.Adresse3));
    SetDlgItemText(IDC_CODE_POSTAL, AfxFieldText(g_Patient.CodePostal));
    SetDlgItemText(IDC_VILLE, AfxFieldText(g_Patient.Ville));
    m_bAffichage = affichage;
    for (int ligne = 1; ligne <= 3; ++ligne)
        AfficheLigne(ligne);
}
