// Act cycles: the current cycle the act modules show (the open acts, all
// cycles or one closed cycle), the closing of the current practitioner's
// open acts and sheet entries into a new cycle, and the cancelling of the
// patient's last cycle. Every change is announced to the modules.
#include "MainFrm.h"

#include <cstring>
#include <vector>

#include "DlgSaisiePeriode.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "qx_ids.h"
#include "wmu_messages.h"

namespace {

// "Courant" in this section holds 0 for the open acts, -1 for all cycles, or the number of a
// closed cycle. "Total" holds the number of the latest cycle after a closing or a cancelling.
constexpr char kSectionCycle[] = "Propriétés\\Cycle";
constexpr char kEtatOrdinaire = ' ';
// An act in this state is not open for ActeOuvert: it is never counted for closing, but it makes
// OnFermerCycle ask one more question.
constexpr char kEtatAConfirmer = '@';
constexpr int kDroitCycles = 76;
constexpr int kMotDePasseCycles = 4;   // the practitioner's fifth password
constexpr UINT IDS_CYCLE_ZERO = 30605;
constexpr UINT IDS_CLOTURE_ECHOUEE = 30606;
constexpr UINT IDS_ACTES_A_CONFIRMER = 30661;
constexpr UINT IDS_CONFIRMER_CLOTURE = 30662;
constexpr UINT IDS_CONFIRMER_ANNULATION = 30663;
constexpr UINT IDS_ANNULATION_ECHOUEE = 30665;
constexpr UINT IDS_RIEN_A_CLOTURER = 30751;
constexpr UINT IDS_CLOTURE_DEPUIS_EN_COURS = 70165;

// The records of a patient read from a table, freed on every way out.
template <class T>
class CEnregistrementsPatient {
public:
    CEnregistrementsPatient(CBTrieveRecordset* table, int patient, int type = -1)
    {
        // A null table or a failed read gives Lu() false. Without a table the set is empty, so
        // loops over it simply do not run.
        if (table)
            m_lu = table->LireEnregistrementsPatient(patient, m_tableau, type) >= 0;
    }
    // The records belong to this object: pointers and references obtained from it end here, and
    // needed values must be copied out before.
    ~CEnregistrementsPatient() { CBTrieveRecordset::LibereEnregistrements(m_tableau); }
    // A copy would hold the same record pointers and free them a second time.
    CEnregistrementsPatient(const CEnregistrementsPatient&) = delete;
    CEnregistrementsPatient& operator=(const CEnregistrementsPatient&) = delete;

    bool Lu() const { return m_lu; }
    INT_PTR Nombre() const { return m_tableau.GetSize(); }
    // The cast is unchecked, so T must be the record type of the table given to the constructor.
    const T& operator[](INT_PTR i) const { return *static_cast<const T*>(m_tableau[i]); }

private:
    CPtrArray m_tableau;
    bool m_lu = false;
};

// Cycle 0 marks an act not yet closed. An ordinary act with cycle 3 is closed, and an act with
// cycle 0 in state '@' is not open either.
bool ActeOuvert(const TActesSPO& acte)
{
    return acte.NumeroCycle == 0 && acte.Etat == kEtatOrdinaire;
}

bool FicheOuverte(const TFichePatient& fiche)
{
    // The two excluded types are never counted as open, so they neither justify a closing nor
    // block a cancelling.
    return fiche.NumeroCycle == 0 && fiche.Etat == kEtatOrdinaire && fiche.Type != FICHE_IGNOREE_CYCLES &&
           fiche.Type != FICHE_BILAN_MEDICAL;
}

int Question(UINT id)
{
    // No is the default button, so pressing Enter by habit changes nothing; callers go on only
    // after an explicit yes.
    return AfxMessageBox(QLLoadString(id), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
}

CString DeviseDuCabinet()
{
    CFileCabinet* cabinet = GetFileCabinet();
    return cabinet ? AfxFieldText(cabinet->Cabinet().Devise1).Left(4) : CString();
}

} // namespace

// --- the current cycle ----------------------------------------------------

void CMainFrame::FixerCycleCourant(int nCycle, WPARAM nCode)
{
    // The setting is written before the notice is posted, so a module that reads it on receiving
    // the notice finds the new cycle.
    EcrireApplicationIni(kSectionCycle, "Courant", nCycle);
    ::PostMessageA(m_hWnd, WMU_INFORME_MODULE, nCode, nCycle);
}

void CMainFrame::OnAucunCycle()
{
    FixerCycleCourant(0, INFORME_AUCUN_CYCLE);
}

void CMainFrame::OnTousLesCycles()
{
    FixerCycleCourant(-1, INFORME_TOUS_LES_CYCLES);
}

void CMainFrame::OnChoisirCycle(UINT nId)
{
    // The cycle is the distance from the first command of the range: ID_CHOISIR_CYCLE_PREMIER + 3
    // chooses cycle 3.
    FixerCycleCourant(static_cast<int>(nId - ID_CHOISIR_CYCLE_PREMIER), INFORME_CYCLE_CHOISI);
}

int CMainFrame::NumeroPatientCycles()
{
    CQUARTELIS32Doc* document = Document();
    return document ? static_cast<int>(document->Patient().Numero) : 0;
}

void CMainFrame::OnUpdateSiPatient(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(NumeroPatientCycles() != 0);
}

void CMainFrame::OnUpdateAnnulerDernierCycle(CCmdUI* pCmdUI)
{
    // The check reads the patient's records again at every update of the item, so its state
    // follows the tables.
    pCmdUI->Enable(DernierCycleAnnulable());
}

BOOL CMainFrame::DernierCycleAnnulable()
{
    const int patient = NumeroPatientCycles();
    if (patient == 0)
        return FALSE;
    const int praticien = static_cast<int>(IndexPraticienCourant());
    CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
    {
        CEnregistrementsPatient<TFichePatient> totaux(fiches, patient, FICHE_TOTAUX_CYCLE);
        // The last totals entry in reading order must be the current practitioner's.
        // OnAnnulerDernierCycle checks the owner again inside its transaction, by the highest
        // cycle number.
        if (totaux.Nombre() == 0 || totaux[totaux.Nombre() - 1].NumeroPraticien != praticien)
            return FALSE;
    }
    // A new open item of the practitioner would be left out of a reopened cycle's totals.
    CEnregistrementsPatient<TActesSPO> actes(GetBtrieveActesSPO(), patient);
    for (INT_PTR i = 0; i < actes.Nombre(); ++i)
        if (static_cast<int>(actes[i].NumeroPraticien) == praticien && ActeOuvert(actes[i]))
            return FALSE;
    CEnregistrementsPatient<TFichePatient> entrees(fiches, patient);
    for (INT_PTR i = 0; i < entrees.Nombre(); ++i)
        if (entrees[i].NumeroPraticien == praticien && FicheOuverte(entrees[i]))
            return FALSE;
    return TRUE;
}

// --- closing the current cycle ----------------------------------------------

void CMainFrame::OnFermerCycle()
{
    if (!VerifierDroitPatient(kDroitCycles, 1))
        return;
    const int praticien = static_cast<int>(IndexPraticienCourant());
    if (!SaisirMotDePassePraticien(praticien, kMotDePasseCycles))
        return;
    // Closing starts only from the view of the open acts: with -1 or a closed cycle as the current
    // one, the user gets a message and nothing is read or written.
    if (LireApplicationIni(kSectionCycle, "Courant", 0) != 0) {
        AfxMessageBox(QLLoadString(IDS_CLOTURE_DEPUIS_EN_COURS), MB_OK | MB_ICONINFORMATION);
        return;
    }
    const int patient = NumeroPatientCycles();
    CBtrieveActesSPO* actesTable = GetBtrieveActesSPO();
    CBtrieveFichesPatient* fichesTable = GetBtrieveFichesPatient();
    if (patient == 0 || !actesTable || !fichesTable)
        return;

    // The period: from the practitioner's latest closing, when there is one, to now.
    CDlgSaisiePeriode periode;
    {
        CEnregistrementsPatient<TFichePatient> totaux(fichesTable, patient, FICHE_TOTAUX_CYCLE);
        DATE derniere = 0;
        bool trouvee = false;
        for (INT_PTR i = 0; i < totaux.Nombre(); ++i) {
            if (totaux[i].NumeroPraticien != praticien)
                continue;
            const DATE date = UINT32toDATE(totaux[i].Date, totaux[i].Heure);
            // The latest date and time wins whatever the order of the records, and totals entries
            // of other practitioners are skipped.
            if (!trouvee || date > derniere)
                derniere = date;
            trouvee = true;
        }
        if (trouvee)
            periode.SetStartDate(COleDateTime(derniere));
    }
    periode.SetEndDate(COleDateTime::GetCurrentTime());
    // The start is shown for information: the tests below have no lower bound, so an open item
    // dated before it is closed as well.
    periode.ActiverDebut(FALSE);
    if (periode.DoModal() != IDOK)
        return;

    UINT32 jourFin = 0;
    UINT32 heureFin = 0;
    DATEtoUINT32(jourFin, heureFin, periode.GetEndDate().m_dt);
    UINT32 aujourdhui = 0;
    UINT32 maintenant = 0;
    // Today is taken after the dialog closes, in the same day format as the chosen end, so that
    // the two can be compared for equality.
    DATEtoUINT32(aujourdhui, maintenant);
    // Closing up to today takes every open item, whatever the day it bears.
    const bool limite = jourFin != aujourdhui;
    // The end day itself is included. With yesterday as the end, an act of today stays open; with
    // today as the end, even an act dated tomorrow is taken.
    auto dansLaPeriode = [&](UINT32 jour) { return !limite || jour <= jourFin; };

    bool aConfirmer = false;
    int ouvertsDuPraticien = 0;
    int ouvertsDesAutres = 0;
    {
        CEnregistrementsPatient<TActesSPO> actes(actesTable, patient);
        for (INT_PTR i = 0; i < actes.Nombre(); ++i) {
            const TActesSPO& acte = actes[i];
            // This is noted before the period filter, so an act to confirm raises the question
            // even when its date lies after the chosen end.
            aConfirmer = aConfirmer || acte.Etat == kEtatAConfirmer;
            if (!ActeOuvert(acte) || !dansLaPeriode(acte.Date))
                continue;
            ++(static_cast<int>(acte.NumeroPraticien) == praticien ? ouvertsDuPraticien : ouvertsDesAutres);
        }
        CEnregistrementsPatient<TFichePatient> entrees(fichesTable, patient);
        for (INT_PTR i = 0; i < entrees.Nombre(); ++i) {
            const TFichePatient& fiche = entrees[i];
            if (!FicheOuverte(fiche) || !dansLaPeriode(fiche.Date))
                continue;
            ++(fiche.NumeroPraticien == praticien ? ouvertsDuPraticien : ouvertsDesAutres);
        }
    }
    // Open items of other practitioners are enough to go on, although the balances and the closing
    // below are asked for the current practitioner alone.
    if (ouvertsDuPraticien == 0 && ouvertsDesAutres == 0) {
        AfxMessageBox(QLLoadString(IDS_RIEN_A_CLOTURER), MB_OK | MB_ICONINFORMATION);
        return;
    }
    if (aConfirmer && Question(IDS_ACTES_A_CONFIRMER) != IDYES)
        return;

    __int64 total1 = 0, total2 = 0, total3 = 0;
    if (limite)
        CalculSoldesCycle(jourFin, patient, 0, praticien, &total1, &total2, &total3, 0);
    else
        CalculSoldesPatient(patient, 0, praticien, &total1, &total2, &total3, 0);
    // Each total must be zero, not just their sum: 100, -100 and 0 add up to 0 but still get the
    // ordinary question.
    const bool totauxNuls = total1 == 0 && total2 == 0 && total3 == 0;
    if (Question(totauxNuls ? IDS_CYCLE_ZERO : IDS_CONFIRMER_CLOTURE) != IDYES)
        return;

    CBTrieveDatabase* base = GetBTrieveDatabase();
    const CString devise = DeviseDuCabinet();
    int cycle = 0;
    bool reussi = false;
    try {
        if (base->BeginExclusiveTransaction() == 0) {
            // The cycle number is one byte in the records: a number that does
            // not fit (or a sequence that could not be read) closes nothing.
            const UINT32 sequence = fichesTable->NumeroSequenceSuivant(patient, FICHE_TOTAUX_CYCLE);
            // The cast keeps the low byte, hence both tests below: 256 becomes 0 and fails the
            // first, while 257 becomes 1 and is stopped by the limit of 0xFF.
            cycle = static_cast<BYTE>(sequence);
            // A closing up to today passes 0 instead of a day, in step with dansLaPeriode, which
            // then accepts any date.
            const UINT32 jourLimite = limite ? jourFin : 0;
            // The chain stops at the first step that fails, and the abort below undoes the steps
            // already done. Acts, sheet entries and balance thus change together or not at all.
            reussi = cycle != 0 && sequence <= 0xFF &&
                     actesTable->FermetureDuCycleCourant(cycle, patient, praticien, jourLimite) &&
                     fichesTable->FermetureDuCycleCourant(cycle, patient, praticien, jourLimite) &&
                     fichesTable->EnregistrerSoldeCloture(patient, praticien, total1, total2, total3, devise,
                                                          cycle) == 0;
            if (reussi) {
                TFichePatient totaux{};
                totaux.Numero = static_cast<std::uint32_t>(DonneNumeroSuivant(fichesTable));
                totaux.NumeroPatient = static_cast<std::uint32_t>(patient);
                // The chosen end is stored, not the moment of writing; the next closing by this
                // practitioner proposes it as the start of its period.
                totaux.Date = jourFin;
                totaux.Heure = heureFin;
                totaux.Type = FICHE_TOTAUX_CYCLE;
                totaux.NumeroPraticien = praticien;
                totaux.Etat = kEtatOrdinaire;
                CString libelle;
                libelle.Format("%s%d", SousChaine(QLLoadString(IDS_LIBELLE_CYCLE), 2, '\n').GetString(), cycle);
                AfxCopyField(totaux.Titre, libelle.Left(50));
                totaux.NumeroSequence = static_cast<std::uint32_t>(cycle);
                // The nonzero cycle keeps the totals entry itself from passing for an open one in
                // FicheOuverte.
                totaux.NumeroCycle = static_cast<std::uint8_t>(cycle);
                // The frame asks itself through RepondreContexte, so the entry bears -1 when no
                // user is chosen.
                totaux.NumeroUtilisateur = static_cast<std::int32_t>(SendMessage(WMU_INDEX_UTILISATEUR_COURANT));
                totaux.TotauxCycle.Somme = total1 + total2 + total3;
                AfxCopyField(totaux.TotauxCycle.Devise, devise);
                totaux.TotauxCycle.Total1 = total1;
                totaux.TotauxCycle.Total2 = total2;
                totaux.TotauxCycle.Total3 = total3;
                // A record number of 0 means that none could be obtained: nothing is inserted and
                // the whole closing is undone.
                reussi = totaux.Numero != 0 && fichesTable->Insert(totaux) == 0;
            }
        }
    } catch (const CException&) {
        // An exception counts as an ordinary failure, so it takes the same path through the abort
        // and the message.
        reussi = false;
    }
    if (!reussi) {
        base->AbortTransaction();
        AfxMessageBox(QLLoadString(IDS_CLOTURE_ECHOUEE), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (base->EndTransaction() != 0)
        return;

    EcrireApplicationIni(kSectionCycle, "Total", cycle);
    // The dialogs have let other messages run since the first check, so the setting is read again.
    // A view of all cycles chosen meanwhile is kept; anything else returns to the open acts.
    int courant = LireApplicationIni(kSectionCycle, "Courant", 0);
    if (courant != -1) {
        courant = 0;
        EcrireApplicationIni(kSectionCycle, "Courant", courant);
    }
    ::PostMessageA(m_hWnd, WMU_INFORME_MODULE, INFORME_CYCLE_FERME, courant);
}

// --- cancelling the last cycle -------------------------------------------------

void CMainFrame::OnAnnulerDernierCycle()
{
    // Also when the command comes while its menu item is disabled.
    if (!DernierCycleAnnulable())
        return;
    const int praticien = static_cast<int>(IndexPraticienCourant());
    if (!SaisirMotDePassePraticien(praticien, kMotDePasseCycles))
        return;
    if (Question(IDS_CONFIRMER_ANNULATION) != IDYES)
        return;
    const int patient = NumeroPatientCycles();
    CBtrieveActesSPO* actesTable = GetBtrieveActesSPO();
    CBtrieveFichesPatient* fichesTable = GetBtrieveFichesPatient();
    if (patient == 0 || !actesTable || !fichesTable)
        return;

    CBTrieveDatabase* base = GetBTrieveDatabase();
    const CString devise = DeviseDuCabinet();
    int cycle = 0;
    bool reussi = false;
    try {
        if (base->BeginExclusiveTransaction() == 0) {
            std::uint32_t numeroEntree = 0;
            int praticienDuCycle = 0;
            __int64 totaux[3] = {};
            {
                CEnregistrementsPatient<TFichePatient> entrees(fichesTable, patient, FICHE_TOTAUX_CYCLE);
                const TFichePatient* dernier = nullptr;
                // The highest cycle number decides here, not the order of reading. The pointer
                // aims into the set, so the values are copied out before the block ends and frees
                // it.
                for (INT_PTR i = 0; i < entrees.Nombre(); ++i)
                    if (!dernier || entrees[i].NumeroCycle > dernier->NumeroCycle)
                        dernier = &entrees[i];
                if (dernier) {
                    numeroEntree = dernier->Numero;
                    praticienDuCycle = dernier->NumeroPraticien;
                    cycle = dernier->NumeroCycle;
                    const CString source = AfxFieldText(dernier->TotauxCycle.Devise);
                    const __int64 montants[3] = {dernier->TotauxCycle.Total1, dernier->TotauxCycle.Total2,
                                                 dernier->TotauxCycle.Total3};
                    // The totals were stored in the currency the cabinet had at the closing; they
                    // are converted to its present one, in which the balance is then reversed.
                    for (int k = 0; k < 3; ++k)
                        totaux[k] = CBtrieveParamGeneraux::ConvertiMontant(montants[k], source, devise, 0);
                }
            }
            // The order matters: the acts and entries are reopened and the balance reversed before
            // the totals entry is found, locked and deleted. A last cycle of another practitioner
            // fails at the third test, before anything is written.
            reussi = numeroEntree != 0 && cycle != 0 && praticienDuCycle == praticien &&
                     actesTable->AnnulationDuDernierCycle(cycle, patient, praticien) &&
                     fichesTable->AnnulationDuDernierCycle(cycle, patient, praticien) &&
                     fichesTable->ExtournerSoldeCloture(patient, praticien, totaux[0], totaux[1], totaux[2], devise,
                                                        0) == 0 &&
                     fichesTable->GetEqual(0, static_cast<long>(numeroEntree), BT_VERROU_ATTENTE) == 0 &&
                     fichesTable->Delete() == 0;
        }
    } catch (const CException&) {
        reussi = false;
    }
    if (!reussi) {
        base->AbortTransaction();
        AfxMessageBox(QLLoadString(IDS_ANNULATION_ECHOUEE), MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (base->EndTransaction() != 0)
        return;

    // Cancelling cycle 5 leaves 4 as the total, while the first notice below still carries 5, the
    // cycle that has gone.
    EcrireApplicationIni(kSectionCycle, "Total", cycle - 1);
    // Unlike a closing, a cancelling also leaves the view of all cycles, and the second notice
    // announces this return to the open acts.
    EcrireApplicationIni(kSectionCycle, "Courant", 0);
    ::PostMessageA(m_hWnd, WMU_INFORME_MODULE, INFORME_CYCLE_ANNULE, cycle);
    ::PostMessageA(m_hWnd, WMU_INFORME_MODULE, INFORME_CYCLE_CHOISI, 0);
}
