/*
 * Turns a local change into a notice for the network: the event code decides whether anything is
 * sent and whether the key is zero, the document's patient or the patient of the current sheet
 * record.
 */
#include "change_relay.h"

#include <cstring>

#include "FileReseau.h"
#include "QUARTELIS32Doc.h"
#include "datastore.h"
#include "informe_codes.h"

namespace {

// The patient of the patient-sheets table's current record.
DWORD PatientDeLaFicheCourante()
{
    auto* fiches = static_cast<CBTrieveRecordset*>(GetBtrieveFichesPatient());
    if (!fiches || !fiches->GetRecord())
        return 0;
    DWORD numero = 0;
    // The number starts four bytes into the raw record; copying it out avoids reading through a
    // misaligned pointer.
    std::memcpy(&numero, static_cast<const char*>(fiches->GetRecord()) + 4, sizeof numero);
    return numero;
}

} // namespace

BOOL DiffuserModification(CFileReseau* pReseau, const CQUARTELIS32Doc* pDocument, DWORD nCode, DWORD nDetail)
{
    if (!pReseau)
        return FALSE;
    DWORD cle = 0;
    switch (DiffusionDuCode(nCode)) {
    case DiffusionInforme::Aucune:
        return FALSE;
    case DiffusionInforme::CleZero:
        break;
    case DiffusionInforme::ClePatientCourant:
        // Without a document the notice still goes out, under key 0.
        cle = pDocument ? static_cast<DWORD>(const_cast<CQUARTELIS32Doc*>(pDocument)->Patient().Numero) : 0;
        break;
    case DiffusionInforme::CleFichePatient:
        cle = PatientDeLaFicheCourante();
        break;
    }
    pReseau->SendMessages(cle, nCode, nDetail);
    return TRUE;
}
