// The image archiver: the suite's picture-archiving program of the
// application folder, told the logged-in user while per-user rights are on.
#include <vector>

#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "lancement_programme.h"

namespace {

constexpr char kProgramme[] = "PictureVault.exe";
constexpr int kDroitArchivage = 71;
constexpr UINT kTexteDroitRefuse = 30750;

} // namespace

void CQUARTELIS32Doc::LiaisonPictureVault()
{
    const CString programme = DonneCheminApplication(0) + kProgramme;
    std::vector<CString> arguments;
    CFileCabinet* cabinet = GetFileCabinet();
    if (cabinet && cabinet->Cabinet().DroitsUtilisateurs != 0) {
        if (m_Utilisateur.Numero != -1 && !VerifieDroitUtilisateur(kDroitArchivage, 0, &m_Utilisateur)) {
            AfxMessageBox(QLLoadString(kTexteDroitRefuse));
            return;
        }
        CString utilisateur;
        utilisateur.Format("/user:%d", LireApplicationIni("Utilisateur", "Index", 0));
        arguments.push_back(utilisateur);
    }
    if (!RunExternalProcess(programme, arguments))
        AfficherEchecDemarrage(programme);
}
