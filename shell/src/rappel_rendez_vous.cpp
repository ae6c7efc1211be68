/*
 * Decides whether a patient's appointments call for a reminder. It first collects the state codes
 * from the general parameters, then counts the patient's appointments per code, and finally looks
 * for a count above zero outside the ordinary state.
 */
#include "rappel_rendez_vous.h"

#include <cstring>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "LectureDiscrete.h"
#include "datastore.h"
#include "edition_registry.h"

namespace {

constexpr char kCategorieEtatsRendezVous[] = "EREN";
constexpr char kEtatOrdinaire[] = "01";

} // namespace

bool RappelRendezVousApplicable(std::uint32_t nPatient, bool bPatientsAussi)
{
    CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    if (!parametres || !agenda)
        return false;
    CLectureDiscrete lectureParametres(parametres);
    CLectureDiscrete lectureAgenda(agenda);
    // Declared at function level so that, when asked for, it lasts until the return like the two
    // above.
    std::optional<CLectureDiscrete> lecturePatients;
    if (bPatientsAussi)
        lecturePatients.emplace(GetBtrieveLesPatients());

    // The appointment states, each with the number of the patient's
    // appointments in it.
    std::vector<std::pair<std::string, int>> etats;
    // GetEqual finds the first record of the category and GetNext walks on; the first record of
    // another category ends the list.
    for (int statut = parametres->GetEqual(0, kCategorieEtatsRendezVous); statut == BT_OK;
         statut = parametres->GetNext()) {
        const TParamGeneraux& parametre = parametres->Parametre();
        if (AfxFieldText(parametre.Categorie).CompareNoCase(kCategorieEtatsRendezVous) != 0)
            break;
        const CString code = AfxFieldText(parametre.Code);
        if (!code.IsEmpty())
            etats.emplace_back(code.GetString(), 0);
    }
    // Without declared states no appointment could match, so the agenda is not read.
    if (etats.empty())
        return false;

    for (int statut = agenda->GetEqual(2, static_cast<long>(nPatient)); statut == BT_OK; statut = agenda->GetNext()) {
        const TAgenda& rendezVous = agenda->RendezVous();
        if (rendezVous.NumeroPatient != nPatient)
            break;
        const CString code = AfxFieldText(rendezVous.CodeStatut);
        // A code that is not among the declared states is counted nowhere and cannot trigger the
        // reminder. Unlike the category test, this comparison is case-sensitive.
        for (auto& [etat, nombre] : etats) {
            if (code.Compare(etat.c_str()) == 0) {
                ++nombre;
                break;
            }
        }
    }

    for (const auto& [etat, nombre] : etats)
        if (nombre > 0 && etat != kEtatOrdinaire)
            return true;
    return false;
}

bool RappelRendezVousDemande()
{
    return LireValeurRacineEdition("Afficher_RDV").CompareNoCase("Yes") == 0;
}
