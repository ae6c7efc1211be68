// A patient's balance: acts against the patient's and third parties'
// payments, for one practitioner or all (0), now or as it stood at the end of
// a day (the totals a cycle closed up to that day freezes).

#include "datastore.h"

#include "table_state.h"

#include <cstring>
#include <limits>

namespace {

// Adds up the acts and the two kinds of payment dated up to and including jourFin. Any of the
// three result pointers may be null.
int Soldes(UINT32 jourFin, int patient, int praticien, __int64* total1, __int64* total2, __int64* total3)
{
    __int64 actes = 0, paiementsPatient = 0, paiementsTiers = 0;
    std::vector<std::string> lignes;
    int st = GetBtrieveActesSPO()->Etat().LireDuPatient(patient, -1, lignes);
    if (st == BT_OK) {
        for (const std::string& d : lignes) {
            TActesSPO acte;
            std::memcpy(&acte, d.data(), sizeof acte);
            if ((praticien == 0 || static_cast<int>(acte.NumeroPraticien) == praticien) && acte.Date <= jourFin)
                actes += acte.Montant;
        }
        st = GetBtrieveFichesPatient()->Etat().LireDuPatient(patient, -1, lignes);
    }
    if (st == BT_OK) {
        for (const std::string& d : lignes) {
            const TFichePatient& fiche = *reinterpret_cast<const TFichePatient*>(d.data());
            if ((praticien != 0 && fiche.NumeroPraticien != praticien) || fiche.Date > jourFin)
                continue;
            // Just these two entry types count as payments; the rest of the sheet has no effect on
            // the balance.
            if (fiche.Type == FICHE_DATEE)
                paiementsPatient += fiche.MontantDate.Montant;
            else if (fiche.Type == FICHE_DATEE_C0)
                paiementsTiers += fiche.MontantDate.Montant;
        }
    }
    // If the sheet cannot be read after the acts were summed, the acts are dropped too, so a
    // partial balance is not handed out.
    if (st != BT_OK)
        actes = paiementsPatient = paiementsTiers = 0;
    if (total1)
        *total1 = actes;
    // Payments are returned negative so that the three totals add up to what is still due: acts of
    // 10000 with 6000 and 3000 paid give 10000, -6000 and -3000, which leaves 1000.
    if (total2)
        *total2 = -paiementsPatient;
    if (total3)
        *total3 = -paiementsTiers;
    return st;
}

} // namespace

extern "C" int CalculSoldesPatient(int patient, int, int praticien, __int64* total1, __int64* total2,
                                   __int64* total3, int)
{
    // The largest possible day lets every record through.
    return Soldes(std::numeric_limits<UINT32>::max(), patient, praticien, total1, total2, total3);
}

extern "C" int CalculSoldesCycle(UINT32 jourFin, int patient, int, int praticien, __int64* total1, __int64* total2,
                                 __int64* total3, int)
{
    // Day 0 is a real limit here, not the open end it means for the cycle closings.
    return Soldes(jourFin, patient, praticien, total1, total2, total3);
}
