// Sidexis: the patient goes to the program through its exchange file, which
// is rewritten before the program is started.
#include "QUARTELIS32Doc.h"

#include "common32.h"
#include "fichier_sidexis.h"
#include "lancement_programme.h"

namespace {

constexpr char kSection[] = "Liaison\\Sidexis";

// Writes the new content over the existing file in one write and cuts what
// is left of the old one. The file usually lies at a drive root, where a new
// file often cannot be created: it is never created here. A file that cannot
// be opened keeps its old content; the class library's file-error message is
// shown. TRUE when the file holds the new content.
bool EcrireFichierEchange(const CString& chemin, const std::string& contenu)
{
    CFile fichier;
    CFileException erreur;
    if (!fichier.Open(chemin, CFile::modeReadWrite | CFile::shareDenyWrite, &erreur)) {
        erreur.ReportError();
        return false;
    }
    try {
        fichier.SeekToBegin();
        fichier.Write(contenu.data(), static_cast<UINT>(contenu.size()));
        fichier.SetLength(static_cast<LONGLONG>(contenu.size()));
        fichier.Close();
    } catch (CFileException& e) {
        fichier.Abort();
        e.ReportError();
        return false;
    }
    return true;
}

} // namespace

void CQUARTELIS32Doc::LiaisonSidexis()
{
    const CString fichier = LireApplicationIni(kSection, "FichierSIEMENS_IN", "C:\\SIOMIN.SDX");
    TDemandeSidexis demande;
    demande.parNumeroSecu = LireApplicationIni(kSection, "ModeNumeroSS", 0) != 0;
    demande.station = LireApplicationIni(kSection, "NomStationSIEMENS", "STATION");
    ::GetLocalTime(&demande.instant);

    const std::optional<std::string> contenu = ConstruitFichierSidexis(Patient(), m_Praticien, demande);
    if (!contenu) {
        // A wrapped length would make Sidexis misread both records.
        LogFileGestion("Sidexis : enregistrement de plus de 65535 octets, fichier d'échange non écrit");
        return;
    }
    if (!EcrireFichierEchange(fichier, *contenu))
        return;
    DemarrerEtAttendreInactif(LireApplicationIni(kSection, "Executable", "SIDEXIS.EXE"));
}
