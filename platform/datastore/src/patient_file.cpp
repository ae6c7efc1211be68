// The shell's patient area, filled in one call.

#include "datastore.h"

#include "table_state.h"

#include <cstring>

namespace {

// A record by its number (key 0) into the destination, zeros when there is
// none; the table's buffer and position stay as they were.
template <class T>
int LireParNumero(CBTrieveRecordset* table, long long numero, T& destination)
{
    std::memset(&destination, 0, sizeof destination);
    if (numero == 0)
        return BT_OK;
    std::string donnees;
    const int st = table->Etat().ChercherNombre(0, numero, donnees);
    if (st == BT_OK)
        std::memcpy(&destination, donnees.data(), sizeof destination);
    return st;
}

}  // namespace

extern "C" int LireDossierPatient(int numero, TDossierPatient* dossier)
{
    if (!dossier)
        return BT_TAILLE_ENREGISTREMENT;
    std::memset(dossier, 0, sizeof *dossier);
    if (numero == 0) {
        dossier->m_Patient.Numero = -1;  // a new record, numbered at its insertion
        return BT_OK;
    }
    const int st = LireParNumero(GetBtrieveLesPatients(), numero, dossier->m_Patient);
    if (st != BT_OK) {
        std::memset(dossier, 0, sizeof *dossier);
        return st;
    }
    const TPatient& p = dossier->m_Patient;
    // The head of the first link goes in the second slot, the head of the
    // second link in the first, as the patient-record module reads them.
    LireParNumero(GetBtrieveLesPatients(), p.NumeroLien1, dossier->m_PatientLie2);
    LireParNumero(GetBtrieveLesPatients(), p.NumeroLien2, dossier->m_PatientLie1);
    LireParNumero(GetBtrieveMutuelle(), p.NumeroMutuelle1, dossier->m_Couverture1);
    LireParNumero(GetBtrieveMutuelle(), p.NumeroMutuelle2, dossier->m_Couverture2);
    if (p.NumeroRegime > 0)
        LireParNumero(GetBtrieveRegimeObligatoire(), p.NumeroRegime, dossier->m_Couverture3);
    return BT_OK;
}
