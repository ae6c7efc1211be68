// FrameGrab, the capture program of the suite: before it starts, the
// program's INI entries, its sensor configuration file for the kind of
// capture device, the practitioner's and patient's folders and the patient
// file it reads are put in place.
#include "QUARTELIS32Doc.h"

#include <optional>
#include <string>
#include <vector>

#include "common32.h"
#include "common32_textfile.h"
#include "lancement_programme.h"

namespace {

constexpr char kSection[] = "Liaison\\FrameGrab";
constexpr int kEditionPolymar = 3;

// A folder number that 32 bits cannot hold would name another patient's
// folder once wrapped.
constexpr char kTexteNumeroDossierTropGrand[] =
    "Le numéro de dossier de ce patient est trop grand pour le programme de capture : "
    "rien n'a été préparé ni lancé.";

// The patient's folder number: the leading digits of the file number when
// it is not empty, otherwise the patient number. Nothing when the digits
// exceed 32 bits.
std::optional<unsigned long> NumeroDossier(const TPatient& patient)
{
    const CString texte = AfxFieldText(patient.NumeroDossier);
    if (texte.IsEmpty())
        return static_cast<unsigned long>(static_cast<std::uint32_t>(patient.Numero));
    unsigned long long numero = 0;
    for (int i = 0; i < texte.GetLength() && texte[i] >= '0' && texte[i] <= '9'; ++i) {
        numero = numero * 10 + static_cast<unsigned>(texte[i] - '0');
        if (numero > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return static_cast<unsigned long>(numero);
}

struct TFichierTexte {
    CString chemin;
    std::vector<CString> lignes;
};

std::vector<CString> LignesCapteur(const CString& genre, const CString& dossierPraticien, const CString& port,
                                   const CString& poste)
{
    if (genre.CompareNoCase("V") == 0)
        return {"IO=300", "IRQ=3", "PATH=" + dossierPraticien, "RVGMODEL=2", "HERTZ=50", "INTERLACE=0",
                "PATIENT=CDEXTERN"};
    if (genre == "R")
        return {"PRINTER=" + port, "PATH=" + dossierPraticien, "PATIENT=CDEXTERN." + poste};
    if (genre == "S")
        return {"PATH=" + dossierPraticien, "MODEL=SENS_A_RAY", "PATIENT=CDEXTERN." + poste, "SWAP=C:\\",
                "PATH SENS_A_RAY=C:\\SRAY\\EXE\\", "SONY=" + port};
    return {};
}

// Each line followed by CR LF; a file that cannot be written shows the
// class library's file-error message. FALSE then.
bool EcrireFichierTexte(const TFichierTexte& fichier)
{
    CTextFileWrite ecriture(fichier.chemin, 0);
    for (const CString& ligne : fichier.lignes) {
        ecriture << ligne;
        ecriture.WriteEndl();
    }
    if (ecriture.Close())
        return true;
    const LONG erreur = static_cast<LONG>(::GetLastError());
    CFileException(CFileException::OsErrorToException(erreur), erreur, fichier.chemin).ReportError();
    return false;
}

} // namespace

void CQUARTELIS32Doc::LiaisonFrameGrab()
{
    const bool polymar = m_nTypeProjet == kEditionPolymar;
    const CString executable = LireApplicationIni(kSection, "Executable", DonneCheminApplication(0) + "FRAMEGRAB.EXE");
    const CString images =
        LireApplicationIni(kSection, "Images", polymar ? CString("C:\\POLYMARW\\") : DonneCheminRadios(-1, 1));
    const CString genre = LireApplicationIni(kSection, "TypeRadio", "S");
    const CString port = LireApplicationIni(kSection, "TypePort", "LPT1");

    const TPatient& patient = Patient();
    const std::optional<unsigned long> numeroDossier = NumeroDossier(patient);
    if (!numeroDossier) {
        AfxMessageBox(kTexteNumeroDossierTropGrand, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    CString poste;
    poste.Format("%02.2d", Donne_Numero_Poste());
    CString dossier;
    dossier.Format("%lu", *numeroDossier);
    const CString dossierPraticien = images + AfxFieldText(m_Praticien.CodeCourt) + "\\";

    const char* fichierIni = polymar ? "polymarw.ini" : "quartex.ini";
    EcrireFichierIni("Dir", "Fichiers", images, fichierIni);
    EcrireFichierIni("NumConsole", "NumCons", poste, fichierIni);
    EcrireFichierIni("NumeroConsole", "NumCons", poste, fichierIni);

    // Folders that cannot be created are left to the program to report.
    for (const CString& a : {dossierPraticien, dossierPraticien + "FILM\\", dossierPraticien + "XRAY\\",
                             dossierPraticien + "XRAY\\" + dossier + "\\"})
        CreeRepertoire(a);

    const bool video = genre.CompareNoCase("V") == 0;
    const TFichierTexte capteur{images + (video ? CString("XRAY.CFG") : "XRAY" + poste + ".CFG"),
                                LignesCapteur(genre, dossierPraticien, port, poste)};
    const TFichierTexte fichePatient{
        images + (video ? CString("CDEXTERN") : "CDEXTERN." + poste),
        {dossier, AfxFieldText(patient.Nom) + " " + AfxFieldText(patient.Prenom), AfxFieldText(m_Praticien.CodeCourt),
         AfxFieldText(m_Praticien.Nom)}};
    if (!EcrireFichierTexte(capteur) || !EcrireFichierTexte(fichePatient))
        return;

    DemarrerEtAttendreInactif(executable, polymar ? "POLYMARW-R" : "QUARTEX-R");
}
