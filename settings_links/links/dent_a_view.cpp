// Dent-A-View: the program keeps its own patient database in the
// radiographs folder, started from an empty one, and is told through its
// control program when the current patient is closed.
#include "QUARTELIS32Doc.h"

#include "common32.h"
#include "lancement_programme.h"
#include "mots_de_commande.h"

namespace {

constexpr char kSection[] = "Liaison\\DentAView";
constexpr char kProgrammeParDefaut[] = "C:\\PROGRA~1\\DIGIDENT\\DENT-A~1.0\\DVCONT~1.EXE";

bool FichierExiste(const CString& chemin)
{
    const DWORD attributs = ::GetFileAttributesA(chemin);
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

} // namespace

void CQUARTELIS32Doc::LiaisonDentAView()
{
    const CString dossier = DonneCheminRadios(-1, 1) + "DAV_MDB\\";
    CreeRepertoire(dossier);
    const CString base = dossier + "DAV.mdb";
    if (!FichierExiste(base)) {
        const CString baseVide =
            LireApplicationIni(kSection, "BaseVide", "C:\\PROGRA~1\\DIGIDENT\\DENT-A~1.0\\Blankdb.MDB");
        // Without its database the program has nothing to open.
        if (!::CopyFileA(baseVide, base, TRUE))
            return;
    }
    const TPatient& patient = Patient();
    CWnd* principale = AfxGetMainWnd();
    const HWND fenetre = principale ? principale->m_hWnd : nullptr;
    CString suite;
    suite.Format("/D:%s /P:%06u:%s:%s /B:%d", TexteDeCommande(base).GetString(), static_cast<unsigned>(patient.Numero),
                 ChampDeCommande(patient.Prenom).GetString(), ChampDeCommande(patient.Nom).GetString(),
                 static_cast<int>(reinterpret_cast<INT_PTR>(fenetre)));
    if (DemarrerEtAttendreInactif(LireApplicationIni(kSection, "Executable", kProgrammeParDefaut), suite))
        EcrireApplicationIni(kSection, "EnCours", 1);
}

void CQUARTELIS32Doc::LancerControleDentAView()
{
    // "EnCours" reads 1 when missing: a link that is on but was never
    // launched on this workstation is told as well.
    if (LireApplicationIni(kSection, "Active", 0) == 0 || LireApplicationIni(kSection, "EnCours", 1) == 0)
        return;
    // Nothing waits for the control program: the patient is already closed.
    DemarrerProgramme(LireApplicationIni(kSection, "Executable", kProgrammeParDefaut), "/C", kDemarrageSansAttente);
    EcrireApplicationIni(kSection, "EnCours", 0);
}
