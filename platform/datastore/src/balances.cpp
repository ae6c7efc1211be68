// A patient's balance.

#include "datastore.h"

#include "table_state.h"

#include <cstring>

extern "C" int CalculSoldesPatient(int patient, int reserve, int praticien, __int64* total1, __int64* total2,
                                   __int64* total3, int reserve2)
{
    __int64 actes = 0, paiementsPatient = 0, paiementsTiers = 0;
    std::vector<std::string> lignes;
    int st = GetBtrieveActesSPO()->Etat().LireDuPatient(patient, -1, lignes);
    if (st == BT_OK) {
        for (const std::string& d : lignes) {
            TActesSPO acte;
            std::memcpy(&acte, d.data(), sizeof acte);
            if (praticien == 0 || static_cast<int>(acte.NumeroPraticien) == praticien)
                actes += acte.Montant;
        }
        st = GetBtrieveFichesPatient()->Etat().LireDuPatient(patient, -1, lignes);
    }
    if (st == BT_OK) {
        for (const std::string& d : lignes) {
            const TFichePatient& fiche = *reinterpret_cast<const TFichePatient*>(d.data());
            if (praticien != 0 && fiche.NumeroPraticien != praticien)
                continue;
            if (fiche.Type == 0)
                paiementsPatient += fiche.MontantDate.Montant;
            else if (fiche.Type == 0xC0)
                paiementsTiers += fiche.MontantDate.Montant;
        }
    }
    if (st != BT_OK)
        actes = paiementsPatient = paiementsTiers = 0;
    if (total1)
        *total1 = actes;
    if (total2)
        *total2 = -paiementsPatient;
    if (total3)
        *total3 = -paiementsTiers;
    return st;
}
