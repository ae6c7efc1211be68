// Mediadent: the practitioner, the patient and the patient's picture folder
// on the program's command line.
#include "QUARTELIS32Doc.h"

#include "common32.h"
#include "lancement_programme.h"
#include "mots_de_commande.h"

namespace {

constexpr char kSection[] = "Liaison\\Mediadent";

} // namespace

void CQUARTELIS32Doc::LiaisonMediadent()
{
    const CString programme = LireApplicationIni(kSection, "Executable", "C:\\Mediadent\\XRV.EXE");
    // The number follows the folder directly: the setting carries the
    // separator when the program wants one.
    const CString repertoire = LireApplicationIni(kSection, "Repertoire", "C:\\Mediadent\\Patients\\");
    const TPatient& patient = Patient();
    CString suite;
    suite.Format("/D%s %s %s /P%s %s %s /F%s%d", ChampDeCommande(m_Praticien.Titre).GetString(),
                 ChampDeCommande(m_Praticien.Prenom).GetString(), ChampDeCommande(m_Praticien.Nom).GetString(),
                 ChampDeCommande(patient.Civilite).GetString(), ChampDeCommande(patient.Nom).GetString(),
                 ChampDeCommande(patient.Prenom).GetString(), TexteDeCommande(repertoire).GetString(),
                 static_cast<int>(patient.Numero));
    DemarrerEtAttendreInactif(programme, suite);
}
