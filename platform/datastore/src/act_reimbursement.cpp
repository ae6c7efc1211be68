// The reimbursement of an act by the patient's compulsory scheme.

#include "datastore.h"

#include "common32.h"
#include "table_state.h"

#include <cstring>
#include <string>

namespace {

// The scheme's rate that an act is paid back at: the first of the six.
constexpr int kTauxActe = 1;

// The patient of that number, read without moving the patients table nor
// touching the record it holds.
int LirePatient(std::uint32_t numero, TPatient& patient)
{
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    if (!patients->IsOpen())
        return BT_FICHIER_NON_OUVERT;
    std::string donnees;
    const int st = patients->Etat().ChercherNombre(0, static_cast<long long>(numero), donnees);
    if (st == BT_OK)
        std::memcpy(&patient, donnees.data(), sizeof patient);
    return st;
}

}  // namespace

int CBtrieveActesSPO::CalculRmbt(TActesSPO* acte, const TPatient* patient, int /*reserve*/)
{
    if (!acte)
        return BT_TAILLE_ENREGISTREMENT;
    acte->BaseRemboursement = 0;
    acte->TauxRemboursement = 0;
    acte->MontantRembourse = 0;

    TPatient lu{};
    if (!patient) {
        const int st = LirePatient(acte->NumeroPatient, lu);
        if (st != BT_OK)
            return st;
        patient = &lu;
    }

    const CString lettreCle = AfxFieldText(acte->CodeLettreCle);
    const Montant base =
        lettreCle.IsEmpty()
            ? 0
            : GetBtrieveParamGeneraux()->CalculBaseSS(lettreCle, acte->Coefficient, acte->Devise, acte->Date);
    const std::uint32_t taux = patient->NumeroRegime > 0 ? patient->DonneTauxRegime(kTauxActe) : 0;
    acte->BaseRemboursement = base;
    acte->TauxRemboursement = taux;
    acte->MontantRembourse = ArrondirMontant(CalculTaux(base, static_cast<int>(taux)));
    return BT_OK;
}
