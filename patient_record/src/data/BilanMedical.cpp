/*
 * Prepares medical assessment records in memory; storing them is left to the caller. The code
 * writers share one template that takes row count and row width from the array type, so a field of
 * another size needs only one more overload.
 */
#include "data/BilanMedical.h"

#include <cstring>

#include "common32.h"

namespace {

template <std::size_t N, std::size_t L>
void Ecrire(char (&codes)[N][L], const std::vector<CString>& valeurs)
{
    // Clearing first keeps rows of a longer earlier list from surviving: 3 values in a 20-row
    // field leave rows 3 to 19 zero.
    std::memset(codes, 0, sizeof codes);
    std::size_t n = 0;
    for (const CString& v : valeurs) {
        // Surplus values are dropped without notice: with N = 5, a sixth is ignored.
        if (n == N)
            break;
        AfxCopyField(codes[n++], v);
    }
}

} // namespace

TFichePatient NouveauBilanMedical(std::uint32_t numero, std::uint32_t patient, std::int32_t praticien,
                                  std::int32_t utilisateur)
{
    TFichePatient fiche{};
    fiche.Numero = numero;
    fiche.NumeroPatient = patient;
    DATEtoUINT32(fiche.Date, fiche.Heure, 0);
    fiche.Type = FICHE_BILAN_MEDICAL;
    fiche.NumeroPraticien = praticien;
    fiche.Etat = 0x20;
    fiche.Zone4C = 0;
    fiche.NumeroCycle = 0;
    fiche.Zone55 = 0;
    fiche.NumeroUtilisateur = utilisateur;
    return fiche;
}

void EcrireCodes(char (&codes)[kContreIndicationsMax][5], const std::vector<CString>& valeurs) { Ecrire(codes, valeurs); }
void EcrireCodes(char (&codes)[kContreIndicationsMax][15], const std::vector<CString>& valeurs) { Ecrire(codes, valeurs); }
void EcrireCodes(char (&codes)[kCodesMedicauxMax][5], const std::vector<CString>& valeurs) { Ecrire(codes, valeurs); }
