// Act cycles: closing a practitioner's open acts and sheet entries into a
// numbered cycle, opening them again, the per-type sequence numbers and the
// balance journal of the closings.

#include "datastore.h"

#include "common32.h"
#include "table_state.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Closings take only records whose Etat is this blank, and the balance entries written further
// down carry it too.
constexpr char kEtatOrdinaire = ' ';

// Rewrites the patient's records that the rule changes, one by one by their
// number; the rule sees the record as it stands in the table and answers
// whether it changed it. false on the first read or write that fails; the
// table's buffer and position come back as they were in every case.
template <class T, class Regle>
bool ReecrireDuPatient(CBTrieveRecordset& table, int patient, Regle regle)
{
    // The work takes two passes: the whole list is read and sifted first, then only the records
    // that need it are fetched again and rewritten.
    std::vector<std::string> lignes;
    if (table.Etat().Signaler(table.Etat().LireDuPatient(patient, -1, lignes), "lecture du patient") != BT_OK)
        return false;
    std::vector<std::uint32_t> numeros;
    for (const std::string& d : lignes) {
        // The rule changes its argument, so this pass runs it on a throwaway copy and keeps
        // nothing but the number.
        T copie;
        std::memcpy(&copie, d.data(), sizeof copie);
        if (regle(copie))
            numeros.push_back(copie.Numero);
    }
    // Having nothing to change counts as success, and the table has not been moved at this point.
    if (numeros.empty())
        return true;

    // From here on GetEqual moves the table, so every way out of the loop, exceptions included,
    // has to reach the RestorePosition below.
    table.SavePosition();
    bool reussi = true;
    try {
        for (std::uint32_t numero : numeros) {
            // Key 0 is the record number in both tables that use this template.
            if (table.GetEqual(0, static_cast<long>(numero)) != BT_OK) {
                reussi = false;
                break;
            }
            // This is a reference into the table's own buffer, so what the rule writes there is
            // what Update sends. A record that no longer meets the rule is skipped without
            // counting as a failure. Nothing here undoes records already rewritten, but the rules
            // pass over them, so running the same call again picks up the rest.
            T& enregistrement = table.Record<T>();
            // Another workstation may have changed it since the list was read.
            if (regle(enregistrement) && table.Update() != BT_OK) {
                reussi = false;
                break;
            }
        }
    } catch (const CBtrieveException&) {
        reussi = false;
    }
    table.RestorePosition(-1);
    return reussi;
}

bool DansLaPeriode(std::uint32_t jour, UINT32 jourFin)
{
    // Zero means no end day; otherwise the end day itself is included, so with jourFin 500 a
    // record dated 500 passes and one dated 501 does not.
    return jourFin == 0 || jour <= jourFin;
}

bool EntreeSuivieParLesCycles(std::uint32_t type)
{
    // EcrireSolde writes its entries with FICHE_IGNOREE_CYCLES, so closings and cancellations
    // leave the balance journal with the cycle number it was given.
    return type != FICHE_IGNOREE_CYCLES && type != FICHE_BILAN_MEDICAL;
}

}  // namespace

// Stamps the cycle number on the acts still open, that is those with NumeroCycle 0. The
// practitioner must match exactly: 0 does not stand for all of them here, unlike in the balance
// totals. The number is stored in one byte, so usable cycles run from 1 to 255.
BOOL CBtrieveActesSPO::FermetureDuCycleCourant(int cycle, int patient, int praticien, UINT32 jourFin)
{
    const auto numeroCycle = static_cast<std::uint8_t>(cycle);
    return ReecrireDuPatient<TActesSPO>(*this, patient, [&](TActesSPO& acte) {
        if (acte.NumeroCycle != 0 || acte.Etat != kEtatOrdinaire ||
            static_cast<int>(acte.NumeroPraticien) != praticien || !DansLaPeriode(acte.Date, jourFin))
            return false;
        acte.NumeroCycle = numeroCycle;
        return true;
    });
}

BOOL CBtrieveActesSPO::AnnulationDuDernierCycle(int cycle, int patient, int praticien)
{
    const auto numeroCycle = static_cast<std::uint8_t>(cycle);
    // Zero marks open records, so cancelling cycle 0 would match acts that were never closed. The
    // test comes after the narrowing to one byte, which also stops 256, since that becomes 0.
    if (numeroCycle == 0)
        return FALSE;
    return ReecrireDuPatient<TActesSPO>(*this, patient, [&](TActesSPO& acte) {
        // Etat is not looked at, so an act whose state changed after the closing is reopened like
        // the others.
        if (acte.NumeroCycle != numeroCycle || static_cast<int>(acte.NumeroPraticien) != praticien)
            return false;
        acte.NumeroCycle = 0;
        return true;
    });
}

// Takes the highest number in use for that type plus one, so gaps are not filled: 1, 2 and 5 give
// 6, and a patient with no entry gets 1. Zero is never a valid number here; it tells the caller
// that the read failed.
UINT32 CBtrieveFichesPatient::NumeroSequenceSuivant(int patient, UINT32 type)
{
    std::vector<std::string> lignes;
    if (Etat().Signaler(Etat().LireDuPatient(patient, static_cast<int>(type), lignes), "lecture du patient") != BT_OK)
        return 0;
    UINT32 plusGrand = 0;
    for (const std::string& d : lignes)
        plusGrand = std::max(plusGrand, reinterpret_cast<const TFichePatient*>(d.data())->NumeroSequence);
    return plusGrand + 1;
}

// Follows the same rule as the closing of acts, with the entry types that stay outside the cycles
// left out as well.
BOOL CBtrieveFichesPatient::FermetureDuCycleCourant(int cycle, int patient, int praticien, UINT32 jourFin)
{
    const auto numeroCycle = static_cast<std::uint8_t>(cycle);
    return ReecrireDuPatient<TFichePatient>(*this, patient, [&](TFichePatient& fiche) {
        if (fiche.NumeroCycle != 0 || fiche.Etat != kEtatOrdinaire || fiche.NumeroPraticien != praticien ||
            !EntreeSuivieParLesCycles(fiche.Type) || !DansLaPeriode(fiche.Date, jourFin))
            return false;
        fiche.NumeroCycle = numeroCycle;
        return true;
    });
}

BOOL CBtrieveFichesPatient::AnnulationDuDernierCycle(int cycle, int patient, int praticien)
{
    const auto numeroCycle = static_cast<std::uint8_t>(cycle);
    if (numeroCycle == 0)
        return FALSE;
    return ReecrireDuPatient<TFichePatient>(*this, patient, [&](TFichePatient& fiche) {
        // Entries of type FICHE_TOTAUX_CYCLE keep their cycle number when the cycle is cancelled;
        // only the other followed entries go back to 0.
        if (fiche.NumeroCycle != numeroCycle || fiche.NumeroPraticien != praticien ||
            !EntreeSuivieParLesCycles(fiche.Type) || fiche.Type == FICHE_TOTAUX_CYCLE)
            return false;
        fiche.NumeroCycle = 0;
        return true;
    });
}

namespace {

// Adds one journal entry and returns a status rather than throwing from the insert, leaving the
// table's position as it was.
int EcrireSolde(CBtrieveFichesPatient& table, int patient, int praticien, __int64 total1, __int64 total2,
                __int64 total3, const char* devise, int cycle)
{
    TFichePatient fiche{};
    fiche.Numero = static_cast<std::uint32_t>(DonneNumeroSuivant(&table));
    // A zero number means none could be drawn. The table's status may still read BT_OK then, so
    // another error replaces it and the caller cannot mistake this for success.
    if (fiche.Numero == 0)
        return table.GetStatus() != BT_OK ? table.GetStatus() : BT_FICHIER_NON_OUVERT;
    fiche.NumeroPatient = static_cast<std::uint32_t>(patient);
    DATEtoUINT32(fiche.Date, fiche.Heure);
    fiche.Type = FICHE_IGNOREE_CYCLES;
    fiche.NumeroPraticien = praticien;
    fiche.Etat = kEtatOrdinaire;
    fiche.NumeroSequence = static_cast<std::uint32_t>(cycle);
    fiche.NumeroCycle = static_cast<std::uint8_t>(cycle);
    fiche.NumeroUtilisateur = -1;
    fiche.TotauxCycle.Total1 = total1;
    fiche.TotauxCycle.Total2 = total2;
    fiche.TotauxCycle.Total3 = total3;
    // The totals are summed with their signs: 10000, -6000 and -3000 give 1000.
    fiche.TotauxCycle.Somme = total1 + total2 + total3;
    // A null currency is stored as an empty text, and a longer one is cut to four characters.
    AfxCopyField(fiche.TotauxCycle.Devise, CString(devise ? devise : "").Left(4));

    table.SavePosition();
    int statut;
    try {
        statut = table.Insert(fiche);
    } catch (const CBtrieveException& e) {
        statut = e.GetStatus() != BT_OK ? e.GetStatus() : BT_ERREUR_ES;
    }
    table.RestorePosition(-1);
    return statut;
}

}  // namespace

int CBtrieveFichesPatient::EnregistrerSoldeCloture(int patient, int praticien, __int64 total1, __int64 total2,
                                                   __int64 total3, const char* devise, int cycle)
{
    return EcrireSolde(*this, patient, praticien, total1, total2, total3, devise, cycle);
}

// Reverses a closing balance by adding an entry with the opposite signs under the same cycle
// number; the first entry is not touched. A sum of 1000 is answered by one of -1000, so the pair
// adds up to zero.
int CBtrieveFichesPatient::ExtournerSoldeCloture(int patient, int praticien, __int64 total1, __int64 total2,
                                                 __int64 total3, const char* devise, int cycle)
{
    return EcrireSolde(*this, patient, praticien, -total1, -total2, -total3, devise, cycle);
}
