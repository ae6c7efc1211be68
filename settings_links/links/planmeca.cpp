// Planmeca: the patient's number, name and birth date on the program's
// command line, each between quotation marks.
#include "QUARTELIS32Doc.h"

#include <cstring>
#include <vector>

#include "common32.h"
#include "lancement_programme.h"

void CQUARTELIS32Doc::LiaisonPlanmeca()
{
    const TPatient& patient = Patient();
    UINT32 naissance = 0;
    std::memcpy(&naissance, &patient.DateNaissance, sizeof naissance);
    CString numero;
    numero.Format("%d", static_cast<int>(patient.Numero));
    // The values stay inside their quotation marks: a quotation mark or a
    // final backslash of theirs is escaped the way the program reads it.
    const CString suite = RemplaceParametresLigneDeCommande(
        "\"%1\" \"%2\" \"%3\" \"%4\"",
        {numero, AfxFieldText(patient.Nom), AfxFieldText(patient.Prenom), FormateDateNaissanceStr(naissance)});
    DemarrerEtAttendreInactif(LireApplicationIni("Liaison\\Planmeca", "Executable", "DXSTART.EXE"), suite);
}
