// The deletion of a patient with everything that hangs on it (acts, patient
// file entries, notes), in one exclusive transaction of the data file.
#include "MainFrm.h"

#include <cstdint>
#include <cstring>

#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "qx_ids.h"
#include "wmu_messages.h"

namespace {

constexpr int kDroitPatients = 29;
constexpr int kNiveauSuppression = 3;
constexpr int kTypeMotDePasseSuppression = 3;
constexpr UINT kTexteDroitRefuse = 30750;
constexpr UINT kTitreConfirmation = 30200;
constexpr UINT kTexteConfirmation = 30201;
constexpr UINT kTextePatientIntrouvable = 32924;
constexpr UINT kTextePatientNonSupprime = 32925;
constexpr UINT kTexteActeNonSupprime = 32928;
constexpr UINT kTexteFicheNonSupprimee = 32930;
constexpr UINT kTexteNoteNonSupprimee = 32932;
constexpr UINT kTexteNotesIlisibles = 32933;
constexpr const char* kTexteActesClos = "Il existe des actes clos pour ce patient.\n\nLa suppression de sa fiche est impossible !";

// Offsets common to the acts, patient-file and notes records.
constexpr std::size_t kOffsetPatient = 4;
constexpr std::size_t kOffsetJour = 8;
constexpr std::size_t kOffsetHeure = 12;

std::uint32_t LireU32(const void* record, std::size_t offset)
{
    std::uint32_t valeur = 0;
    std::memcpy(&valeur, static_cast<const char*>(record) + offset, sizeof valeur);
    return valeur;
}

// The record's date as the common library writes it.
CString DateDuRecord(const void* record)
{
    return FormateDateStr(UINT32toDATE(LireU32(record, kOffsetJour), LireU32(record, kOffsetHeure)), 1);
}

bool ActeClos(const void* fiche)
{
    return static_cast<const TFichePatient*>(fiche)->Zone55 != 0;
}

// A delete the engine refused, whether it raised or answered its status.
bool SupprimerCourant(CBTrieveRecordset& table)
{
    try {
        return table.Delete() == BT_OK;
    } catch (const CBtrieveException&) {
        return false;
    }
}

// The text shown when one of the patient's records of that table could not
// go; bTexteDuRecord false gives the message with empty texts.
CString TexteEchec(UINT nTexte, const void* record, std::size_t offsetTexte, std::size_t tailleTexte,
                   bool bTexteDuRecord)
{
    CString texte;
    if (offsetTexte == 0) {
        texte = QLLoadString(nTexte);
        return texte;
    }
    CString libelle;
    CString date;
    if (bTexteDuRecord && record) {
        const char* debut = static_cast<const char*>(record) + offsetTexte;
        libelle = CString(debut, static_cast<int>(strnlen(debut, tailleTexte)));
        date = DateDuRecord(record);
    }
    texte.Format(QLLoadString(nTexte), libelle.GetString(), date.GetString());
    return texte;
}

struct TTableDuPatient {
    CBTrieveRecordset* table;
    UINT nTexteEchec;           // a refused delete
    UINT nTexteLectureEchouee;  // a read that failed
    std::size_t offsetTexte;    // 0: no text in the message
    std::size_t tailleTexte;
    bool bTexteSurLecture;      // the failed read shows the current record
};

// Deletes every record of the patient in the table; false (message shown)
// when one could not go or the walk could not read on.
bool SupprimerRecordsDuPatient(const TTableDuPatient& t, std::uint32_t nPatient)
{
    CBTrieveRecordset& table = *t.table;
    table.NePasAfficher(BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER, 0);
    int statut = table.GetEqual(1, static_cast<long>(nPatient), BT_VERROU_ATTENTE);
    bool bSucces = true;
    while (statut == BT_OK && LireU32(table.GetRecord(), kOffsetPatient) == nPatient) {
        if (!SupprimerCourant(table)) {
            AfxMessageBox(TexteEchec(t.nTexteEchec, table.GetRecord(), t.offsetTexte, t.tailleTexte, true));
            bSucces = false;
            break;
        }
        statut = table.GetNext(BT_VERROU_ATTENTE);
    }
    table.NePasAfficher(0);
    if (!bSucces)
        return false;
    if (statut != BT_OK && statut != BT_CLE_NON_TROUVEE && statut != BT_FIN_DE_FICHIER) {
        AfxMessageBox(TexteEchec(t.nTexteLectureEchouee, table.GetRecord(), t.offsetTexte, t.tailleTexte,
                                 t.bTexteSurLecture));
        return false;
    }
    table.FinEcritures();
    return true;
}

} // namespace

BOOL CMainFrame::PatientAActesClos(int nNumero)
{
    CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
    if (!fiches)
        return FALSE;
    CPtrArray records;
    fiches->LireEnregistrementsPatient(nNumero, records);
    BOOL bClos = FALSE;
    for (INT_PTR i = 0; i < records.GetSize() && !bClos; ++i)
        bClos = ActeClos(records[i]);
    CBTrieveRecordset::LibereEnregistrements(records);
    return bClos;
}

LRESULT CMainFrame::OnSupprimerDossierPatient(WPARAM wParam, LPARAM)
{
    const auto nPatient = static_cast<std::uint32_t>(wParam);
    if (!VerifierDroitPatient(kDroitPatients, kNiveauSuppression))
        return 0;
    if (PatientAActesClos(static_cast<int>(nPatient))) {
        AfxMessageBox(kTexteActesClos);
        return 0;
    }
    const CString confirmation = QLLoadString(kTexteConfirmation);
    const CString titre = QLLoadString(kTitreConfirmation);
    if (::MessageBoxA(GetSafeHwnd(), confirmation.GetString(), titre.GetString(),
                      MB_YESNO | MB_ICONSTOP | MB_DEFBUTTON2) != IDYES)
        return 0;
    if (!SaisirMotDePassePraticien(0, kTypeMotDePasseSuppression))
        return 0;

    // No module may hold the record while it goes, whichever patient it is:
    // a module that refuses to be left stops the deletion, nothing deleted.
    OnCommandeAction(static_cast<int>(ID_ACTION_FERMER_PATIENT), 0);
    CQUARTELIS32Doc* document = Document();
    if (!document || !document->DossierPatientFerme())
        return 0;

    CBTrieveDatabase* base = GetBTrieveDatabase();
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    CBtrieveActesSPO* actes = GetBtrieveActesSPO();
    CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
    CBtrievePostIt* notes = GetBtrievePostIt();
    if (!base || !patients || !actes || !fiches || !notes)
        return 0;
    if (base->BeginExclusiveTransaction() != BT_OK)
        return 0;

    patients->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
    const int statut = patients->GetEqual(0, static_cast<long>(nPatient), BT_VERROU_ATTENTE);
    patients->NePasAfficher(0);
    if (statut != BT_OK) {
        AfxMessageBox(QLLoadString(kTextePatientIntrouvable));
        base->AbortTransaction();
        return 0;
    }
    if (!SupprimerCourant(*patients)) {
        AfxMessageBox(QLLoadString(kTextePatientNonSupprime));
        base->AbortTransaction();
        return 0;
    }

    const TTableDuPatient tables[] = {
        {actes, kTexteActeNonSupprime, kTexteActeNonSupprime, offsetof(TActesSPO, Libelle),
         sizeof(TActesSPO::Libelle), false},
        {fiches, kTexteFicheNonSupprimee, kTexteFicheNonSupprimee, offsetof(TFichePatient, Titre),
         sizeof(TFichePatient::Titre), true},
        {notes, kTexteNoteNonSupprimee, kTexteNotesIlisibles, 0, 0, false},
    };
    for (const TTableDuPatient& table : tables) {
        if (!SupprimerRecordsDuPatient(table, nPatient)) {
            base->AbortTransaction();
            return 0;
        }
    }
    if (base->EndTransaction() != BT_OK)
        return 0;

    CString ligne;
    ligne.Format("Suppression du dossier patient n°%ld", static_cast<long>(nPatient));
    LogFileGestion(ligne.GetString());
    return 1;
}

void CMainFrame::OnSupprimerPatient()
{
    const auto nPatient = static_cast<int>(SendMessage(WMU_NUMERO_PATIENT_COURANT, 0, 0));
    if (nPatient > 0)
        OnSupprimerDossierPatient(static_cast<WPARAM>(nPatient), 0);
}

void CMainFrame::OnUpdateSupprimerPatient(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(static_cast<int>(SendMessage(WMU_NUMERO_PATIENT_COURANT, 0, 0)) > 0);
}
