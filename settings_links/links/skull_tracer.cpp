// The SkullTracer link: keeps the link file of the Windows folder current,
// writes the current patient (searched for when there is none) into
// "Lien.tmp" of the application folder and opens SkullTracer.
#include "skull_tracer.h"

#include <cstring>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "lancement_programme.h"
#include "wmu_messages.h"

namespace {

constexpr UINT kTexteLienIncomplet = 14;
constexpr UINT kTexteLienNonEcrit = 15;
constexpr UINT kTexteProgrammeAbsent = 16;
constexpr char kNumeroTropLong[] =
    "Le numéro de ce patient (%d) a plus de six chiffres : SkullTracer ne peut pas le recevoir. Le patient n'a pas "
    "été transmis à SkullTracer.";

constexpr char kFichierLien[] = "\\QuartelisSkull.ini";
constexpr char kFichierPatient[] = "\\Lien.tmp";
constexpr char kProgramme[] = "\\SkullTracer.exe";
constexpr char kSectionQuartelis[] = "[QUARTELIS]";
constexpr char kSectionSkullTracer[] = "[SKULLTRACER]";
constexpr char kCle[] = "Path=";
// The application folder's value holds at most this many bytes.
constexpr DWORD kLongueurCheminApplication = 50;
// The largest number that fills the six digits of kLargeurNumero: 999999 fits, 1000000 does not.
// The two constants change together.
constexpr int kNumeroMaximal = 999999;

// The fields of the record, in order, with their widths.
constexpr int kLargeurNomFixe = 35;
constexpr int kLargeurBlancs = 20;
constexpr int kLargeurSecu = 14;
constexpr int kLargeurNom = 35;
constexpr int kLargeurNumero = 6;

// The whole line has to be the section name: blanks around it and its case do not count, so "
// [quartelis] " matches, but "[QUARTELIS] x" does not.
bool EstSection(const CString& ligne, const char* section)
{
    CString texte = ligne;
    texte.Trim();
    return texte.CompareNoCase(section) == 0;
}

// The text up to and including the first "=" is "Path=", whatever its case.
bool EstLignePath(const CString& ligne)
{
    // A line without "=" gives -1 and is refused. "path=C:\X" is accepted, but a blank before or
    // after the word is part of the compared text, so "Path =C:\X" is not.
    const int egal = ligne.Find('=');
    return egal >= 0 && ligne.Left(egal + 1).CompareNoCase(kCle) == 0;
}

// To be called after EstLignePath has accepted the line: without an "=" the search gives -1 and
// the whole line would come back as the value.
CString ValeurPath(const CString& ligne) { return ligne.Mid(ligne.Find('=') + 1); }

// A text cut to its width or followed by blanks up to it.
CString Cadrer(const CString& texte, int largeur)
{
    return texte.GetLength() >= largeur ? texte.Left(largeur) : texte + Remplissage(largeur - texte.GetLength(), 0);
}

// A field that fills its array has no terminating zero, so the length search stops at the array's
// size.
CString Champ(const char* champ, size_t taille) { return CString(champ, static_cast<int>(strnlen(champ, taille))); }

bool EstFichier(const CString& chemin)
{
    // A folder of that name counts as no file, and so does a path whose attributes cannot be read.
    const DWORD attributs = ::GetFileAttributesA(chemin);
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// "QuartAppPath" of the edition's per-user root; empty when it cannot be
// read whole within its 50 bytes.
CString CheminApplicationPartage()
{
    HKEY cle = nullptr;
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, DonneRacineRegistreEdition(), 0, KEY_READ, &cle) != ERROR_SUCCESS)
        return CString();
    // One byte more than the size given to the registry call, and zeroed, so a value of exactly 50
    // bytes stored without its final zero still ends. A longer value makes the call fail, and the
    // folder comes back empty rather than cut.
    char valeur[kLongueurCheminApplication + 1] = {};
    DWORD taille = kLongueurCheminApplication;
    DWORD type = 0;
    const LONG resultat =
        ::RegQueryValueExA(cle, "QuartAppPath", nullptr, &type, reinterpret_cast<BYTE*>(valeur), &taille);
    ::RegCloseKey(cle);
    if (resultat != ERROR_SUCCESS || (type != REG_SZ && type != REG_EXPAND_SZ))
        return CString();
    return CString(valeur, static_cast<int>(strnlen(valeur, taille)));
}

CString DossierWindows()
{
    char dossier[MAX_PATH] = "";
    // For a buffer that is too small the call returns the length it needs, so a result of MAX_PATH
    // or more means that the buffer holds no usable path.
    const UINT n = ::GetWindowsDirectoryA(dossier, MAX_PATH);
    return n > 0 && n < MAX_PATH ? CString(dossier, static_cast<int>(n)) : CString();
}

// The lines, a line end between them and none after the last.
BOOL EcrireLignes(const CString& chemin, const std::vector<CString>& lignes)
{
    CTextFileWrite fichier(chemin, 0);
    if (!fichier.IsOpen())
        return FALSE;
    for (size_t i = 0; i < lignes.size(); ++i) {
        if (i > 0)
            fichier.WriteEndl();
        fichier << lignes[i];
    }
    // The result of the close is the function's result, so the caller's test covers the closing as
    // well as the opening.
    return fichier.Close();
}

} // namespace

CString Remplissage(int nNombre, int nType)
{
    // A padding count computed as width minus length may be 0 or negative: a six-digit number in a
    // six-character field needs 6 - 6 = 0 zeros and gets an empty text.
    if (nNombre <= 0 || (nType != 0 && nType != 1))
        return CString();
    return CString(nType == 0 ? ' ' : '0', nNombre);
}

BOOL MettreAJourLienSkull(std::vector<CString>& lignes, const CString& cheminApplication, CString& programme)
{
    programme.Empty();
    // The last "[SKULLTRACER]" line names SkullTracer's folder on the next one.
    BOOL trouve = FALSE;
    for (size_t i = lignes.size(); i-- > 0;) {
        if (!EstSection(lignes[i], kSectionSkullTracer))
            continue;
        if (i + 1 < lignes.size() && EstLignePath(lignes[i + 1])) {
            programme = ValeurPath(lignes[i + 1]) + kProgramme;
            trouve = TRUE;
        }
        // The last such section decides alone, even when no Path line follows it: an earlier one
        // is not tried.
        break;
    }

    const CString lignePath = CString(kCle) + cheminApplication;
    size_t section = 0;
    while (section < lignes.size() && !EstSection(lignes[section], kSectionQuartelis))
        ++section;
    // An empty list ends up here too, so an empty link file receives both lines.
    if (section == lignes.size()) {
        lignes.push_back(kSectionQuartelis);
        lignes.push_back(lignePath);
    } else if (section + 1 == lignes.size()) {
        lignes.push_back(lignePath);
    } else if (EstLignePath(lignes[section + 1])) {
        // The folder is compared without regard to case or outer blanks, so a line that already
        // names it keeps its own spelling.
        CString actuel = ValeurPath(lignes[section + 1]);
        actuel.Trim();
        if (actuel.CompareNoCase(cheminApplication) != 0)
            lignes[section + 1] = lignePath;
    } else {
        // Some other line follows the section: the Path line is put between them and nothing is
        // overwritten.
        lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(section) + 1, lignePath);
    }
    return trouve;
}

BOOL EnregistrementSkull(const TPatient& patient, CString& enregistrement)
{
    // Emptied before the number is checked, so a refusal never leaves the caller with an earlier
    // record.
    enregistrement.Empty();
    if (patient.Numero < 0 || patient.Numero > kNumeroMaximal)
        return FALSE;
    CString secu = Champ(patient.NumeroSecu, sizeof patient.NumeroSecu);
    // The first character is left out: a number of 15 characters gives 14, the width of its field.
    // A shorter one is filled up with blanks by Cadrer.
    secu = secu.IsEmpty() ? secu : secu.Mid(1);
    CString numero;
    numero.Format("%d", static_cast<int>(patient.Numero));
    const char sexe = patient.Sexe == 1 ? 'H' : patient.Sexe == 0 ? 'F' : 'I';
    // The reader finds the fields by position, so each part has a fixed width: 2 + 5 + 35 + 20 +
    // 14 + 35 + 6 + 1 + 2 = 120. The name starts at 2 + 5 + 35 + 20 + 14 = 76, the offset
    // LiaisonSkullTracer uses to see whether there is a name. Number 42 is written as "000042".
    enregistrement = CString("P1") + "INC01" + Cadrer("Inconnu", kLargeurNomFixe) + Remplissage(kLargeurBlancs, 0) +
                     Cadrer(secu, kLargeurSecu) +
                     Cadrer(Champ(patient.Nom, sizeof patient.Nom) + " " + Champ(patient.Prenom, sizeof patient.Prenom),
                            kLargeurNom) +
                     Remplissage(kLargeurNumero - numero.GetLength(), 1) + numero + CString(sexe, 1) + "00";
    return TRUE;
}

void CQUARTELIS32Doc::LiaisonSkullTracer()
{
    const CString texteLienIncomplet = QLLoadString(kTexteLienIncomplet);
    const CString texteLienNonEcrit = QLLoadString(kTexteLienNonEcrit);
    const CString texteProgrammeAbsent = QLLoadString(kTexteProgrammeAbsent);
    const CString cheminApplication = CheminApplicationPartage();
    const CString fichierLien = DossierWindows() + kFichierLien;
    const CString fichierPatient = cheminApplication + kFichierPatient;

    CString programme;
    // On this path programme stays empty, so the run prepares the link and patient files and then
    // ends with the message of the absent program.
    if (!EstFichier(fichierLien)) {
        // First run here: SkullTracer's side adds its own section later.
        std::vector<CString> lignes{kSectionQuartelis, CString(kCle) + cheminApplication};
        EcrireLignes(fichierLien, lignes);
    } else {
        CTextFileRead lecture(fichierLien);
        if (!lecture.IsOpen()) {
            // Rewriting a file that could not be read would lose SkullTracer's section.
            AfxMessageBox(texteLienIncomplet);
            return;
        }
        std::vector<CString> lignes;
        for (CString ligne; lecture.ReadLine(ligne);)
            lignes.push_back(ligne);
        // Closed before EcrireLignes opens the same file for writing.
        lecture.Close();
        const BOOL complet = MettreAJourLienSkull(lignes, cheminApplication, programme);
        if (!complet)
            AfxMessageBox(texteLienIncomplet);
        if (!EcrireLignes(fichierLien, lignes)) {
            AfxMessageBox(texteLienNonEcrit);
            return;
        }
        // The test comes after the write, so this program's own section reaches the file even when
        // SkullTracer's is still missing.
        if (!complet)
            return;
    }

    CWnd* principale = AfxGetMainWnd();
    // An answer of 0 means that no patient is current: the user is asked to choose one, and a
    // choice of 0 opens nothing.
    if (principale && principale->SendMessage(WMU_NUMERO_PATIENT_COURANT, 0, 0) == 0)
        if (auto* cadre = dynamic_cast<CMainFrame*>(principale))
            if (const UINT choisi = cadre->RechercherPatient())
                principale->SendMessage(WMU_OUVRIR_PATIENT, choisi, 0);
    // Stays blank when there is no main window or no current patient. The name field of the record
    // is then blank too, and no patient file is written.
    TPatient patient{};
    if (const auto* courant =
            principale ? reinterpret_cast<const TPatient*>(principale->SendMessage(WMU_PATIENT_COURANT, 0, 0)) : nullptr)
        patient = *courant;

    ::DeleteFileA(fichierPatient);
    // The earlier patient file is deleted before the new record is built, so a refused number or a
    // blank name does not leave the previous patient for SkullTracer to read.
    CString enregistrement;
    if (!EnregistrementSkull(patient, enregistrement)) {
        CString message;
        message.Format(kNumeroTropLong, static_cast<int>(patient.Numero));
        AfxMessageBox(message, MB_ICONEXCLAMATION);
    } else if (!cheminApplication.IsEmpty() && !CString(enregistrement.Mid(76, kLargeurNom)).Trim().IsEmpty()) {
        // Without the application folder there is no place SkullTracer looks in.
        CTextFileWrite fichier(fichierPatient, 0);
        fichier << enregistrement;
        fichier.Close();
    }

    // The path comes from a text file, so it is checked on the disk before it is opened.
    if (programme.IsEmpty() || !EstFichier(programme)) {
        AfxMessageBox(texteProgrammeAbsent);
        return;
    }
    OuvrirParLeShell(programme);
}
