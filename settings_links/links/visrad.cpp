// Visrad: the patient's number and name on the program's command line.
#include "QUARTELIS32Doc.h"

#include "common32.h"
#include "lancement_programme.h"
#include "mots_de_commande.h"

void CQUARTELIS32Doc::LiaisonVisrad()
{
    const CString programme =
        LireApplicationIni("Liaison\\Visrad", "Executable", DonneCheminApplication(0) + "VISRAD3.EXE");
    CString suite;
    suite.Format("%d %s %s", static_cast<int>(Patient().Numero), ChampDeCommande(Patient().Nom).GetString(),
                 ChampDeCommande(Patient().Prenom).GetString());
    DemarrerEtAttendreInactif(programme, suite);
}
