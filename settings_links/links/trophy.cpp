// Trophy: the program finds the patient's pictures in a folder of its own,
// named after the patient's number, which is created before it starts.
#include "QUARTELIS32Doc.h"

#include "common32.h"
#include "lancement_programme.h"
#include "mots_de_commande.h"

namespace {

constexpr char kSection[] = "Liaison\\TrophyW";

} // namespace

void CQUARTELIS32Doc::LiaisonTrophy()
{
    const CString repertoire = LireApplicationIni(kSection, "Repertoire", "C:\\TW\\RADIOS.rvg");
    const CString sousRepertoire = LireApplicationIni(kSection, "SousRepertoire", "V");
    // Folders that cannot be created are left to the program to report.
    CreeRepertoire(repertoire + "\\");
    CString dossierPatient;
    dossierPatient.Format("%s\\%s%07d", repertoire.GetString(), sousRepertoire.GetString(),
                          static_cast<int>(Patient().Numero));
    CreeRepertoire(dossierPatient + "\\");

    CString suite;
    suite.Format("-P%s -N%s %s", TexteDeCommande(dossierPatient).GetString(), ChampDeCommande(Patient().Nom).GetString(),
                 ChampDeCommande(Patient().Prenom).GetString());
    DemarrerEtAttendreInactif(LireApplicationIni(kSection, "Executable", "C:\\TW\\TW.EXE"), suite);
}
