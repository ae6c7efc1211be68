/*
 * Makes a list row out of a patient record. The constructor copies the record, then resolves the
 * short code of its practitioner: first from the current practitioner that the main window returns
 * by message, and only if the numbers differ by a read of the practitioners table.
 */
#include "ObjPatientLie.h"

#include "datastore.h"
#include "wmu_messages.h"

namespace {

// The short code of the practitioner numbered so, read from its table.
CString CodeDuPraticien(std::int32_t numero)
{
    CBtrievePraticiens* praticiens = GetBtrievePraticiens();
    if (!praticiens || !praticiens->IsOpen())
        return {};
    // A practitioner that is gone is an ordinary case, so these statuses are silenced for this one
    // read. There is no return before the reset below.
    praticiens->NePasAfficher(BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER, 0);
    CString code;
    if (praticiens->GetEqual(0, static_cast<long>(numero)) == BT_OK)
        code = AfxFieldText(praticiens->Praticien().CodeCourt);
    praticiens->NePasAfficher(0);
    return code;
}

} // namespace

CObjPatientLie::CObjPatientLie(const TPatient* record)
{
    // With a null record the member stays zeroed, so the number is 0 and no table read takes
    // place.
    if (record)
        m_Patient = *record;
    const std::int32_t numero = m_Patient.NumeroPraticien;
    // The current practitioner is known without reading the table.
    CWnd* principale = AfxGetMainWnd();
    const auto* courant = principale && principale->m_hWnd
                              ? reinterpret_cast<const TPraticien*>(principale->SendMessage(WMU_PRATICIEN_COURANT, 0, 0))
                              : nullptr;
    if (courant && courant->Numero == numero)
        m_strPraticien = AfxFieldText(courant->CodeCourt);
    else if (numero != 0)
        m_strPraticien = CodeDuPraticien(numero);
}
