// A second workstation on the agenda of the tests' data file:
//   poste_agenda <data file> <appointment key> <status code>
// holds the appointment (waiting at most half a second for another
// workstation to release it) and gives it that status code. The exit code is
// the status of the read, or of the update once read.

#include "datastore.h"

#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc < 4)
        return 100;
    FixeModeSansFenetre(TRUE);
    FixeFichierDonnees(argv[1]);
    FixeDelaiAttenteVerrou(500);
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    if (!agenda->OpenTable(1))
        return 101;
    agenda->NePasAfficher(BT_ENREGISTREMENT_VERROUILLE, BT_CLE_NON_TROUVEE, 0);
    const int st = agenda->GetEqual(0, std::atol(argv[2]), BT_VERROU_ATTENTE);
    if (st != BT_OK)
        return st;
    TAgenda rdv = agenda->RendezVous();
    AfxCopyField(rdv.CodeStatut, argv[3]);
    return agenda->Update(rdv);
}
