// An act filed on its patient's sheet.

#include "datastore.h"

#include "table_state.h"

namespace {

// The same blank that the cycle closings require before they take an entry.
constexpr char kEtatOrdinaire = ' ';

}  // namespace

int CBtrieveFichesPatient::ClasserActe(const TActesSPO& acte, int utilisateur)
{
    if (acte.Numero == 0 || acte.NumeroPatient == 0)
        return BT_POSITION_INVALIDE;
    // Zeroing the record leaves NumeroCycle at 0, which marks the new entry as open.
    TFichePatient fiche{};
    fiche.Numero = static_cast<std::uint32_t>(DonneNumeroSuivant(this));
    // Guards against a BT_OK status when no number was drawn, so a failure is never returned as
    // success.
    if (fiche.Numero == 0)
        return GetStatus() != BT_OK ? GetStatus() : BT_FICHIER_NON_OUVERT;
    fiche.NumeroPatient = acte.NumeroPatient;
    fiche.Date = acte.Date;
    fiche.Heure = acte.Heure;
    fiche.Type = FICHE_DATEE_60;
    fiche.NumeroPraticien = static_cast<std::int32_t>(acte.NumeroPraticien);
    fiche.Etat = kEtatOrdinaire;
    fiche.NumeroUtilisateur = utilisateur;
    // The entry refers back to its act by number, hence the refusal of act number 0 above.
    fiche.Acte.NumeroActe = acte.Numero;

    SavePosition();
    int statut;
    try {
        statut = Insert(fiche);
    } catch (const CBtrieveException& e) {
        statut = e.GetStatus() != BT_OK ? e.GetStatus() : BT_ERREUR_ES;
    }
    RestorePosition(-1);
    return statut;
}
