// The workstation's folders, kept in the settings store.
#include "common32_folders.h"
#include "module_protocol.h"

#include "common32_edition.h"
#include "common32_settings.h"
#include "registry_key.h"

#include "wmu_messages.h"


namespace {

constexpr char kSection[] = "CHEMIN";

// The values index the table in Description, so both must keep the same order and gain entries
// together.
enum class Dossier { Data, Radios, Textes, SonActes, SonParamActes, SonObservations, SonMemoAgenda, Backup, BackupFull,
                     Palette, Filtre };

struct DescriptionDossier {
    const char* cle;          // key in "CHEMIN"; set n adds n
    const char* parDefaut;    // inside the application folder (set n: inside "Jeu<n>\")
    bool parJeu;              // one folder per data set
};

// The table is built once and shared by all calls. There is no bounds check: a new Dossier value
// without its row would read past the end.
const DescriptionDossier& Description(Dossier d)
{
    static const DescriptionDossier table[] = {
        {"Data", "Data\\", true},
        {"Radios", "Radios\\", true},
        {"Textes", "Textes\\", true},
        {"SonActes", "Sons\\Actes\\", true},
        {"SonParamActes", "Sons\\ParamActes\\", true},
        {"SonObservations", "Sons\\Observations\\", true},
        {"SonMemoAgenda", "Sons\\MemoAgenda\\", true},
        {"Backup", "Backup\\", true},
        {"BackupFull", "BackupFull\\", true},
        {"Palette", "Palettes\\", false},
        {"Filtre", "Filtres\\", false},
    };
    return table[static_cast<int>(d)];
}

// A file of that name, or a path that cannot be reached, gives false.
bool EstDossier(const CString& chemin)
{
    DWORD attributs = GetFileAttributesA(chemin);
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY);
}

// Empty stays empty. AddBackSlash alone would turn it into "\", the root of the current drive, and
// Donne would no longer see that no folder was given.
CString AvecSeparateur(CString chemin)
{
    if (!chemin.IsEmpty())
        AddBackSlash(chemin);
    return chemin;
}

// The folder of the program file of this process.
CString DossierDuProgramme()
{
    char chemin[MAX_PATH] = "";
    DWORD n = GetModuleFileNameA(nullptr, chemin, MAX_PATH);
    CString texte(chemin, static_cast<int>(n));
    int separateur = texte.ReverseFind('\\');
    return separateur >= 0 ? texte.Left(separateur + 1) : CString();
}

// Where folders never given are placed.
CString DossierDeBase()
{
    CString application = DonneCheminApplication(0);
    // Empty covers both an application folder never given and one that no longer exists; the
    // program's own folder then serves.
    return application.IsEmpty() ? DossierDuProgramme() : application;
}

// Data with set 2 gives "Data2" and with set 0 plain "Data". Palette and Filtre ignore the set and
// keep their bare key.
CString CleDuJeu(Dossier d, int jeu)
{
    CString cle = Description(d).cle;
    if (Description(d).parJeu && jeu > 0)
        cle.AppendFormat("%d", jeu);
    return cle;
}

// Folders shared by the data sets always give 0. For the others, anything but 1 or 2 falls back to
// the standard set 0.
int JeuValide(Dossier d, int jeu)
{
    if (!Description(d).parJeu)
        return 0;
    return jeu == 1 || jeu == 2 ? jeu : 0;
}

// jeu -1: the current data set.
CString Donne(Dossier d, int jeu, int bCreer)
{
    // The current set is asked for only when the folder depends on it, because finding it means
    // searching the windows and sending a message.
    if (Description(d).parJeu && jeu < 0)
        jeu = DonneJeuDeDonneesCourant();
    jeu = JeuValide(d, jeu);
    CString dossier = AvecSeparateur(LireApplicationIni(kSection, CleDuJeu(d, jeu), "").Trim());
    if (dossier.IsEmpty()) {
        // With the base "C:\Appli\", Data gives "C:\Appli\Data\" for set 0 and
        // "C:\Appli\Jeu2\Data\" for set 2. The default is not written to the store, so it follows
        // the application folder when that moves.
        dossier = DossierDeBase();
        if (jeu > 0)
            dossier.AppendFormat("Jeu%d\\", jeu);
        dossier += Description(d).parDefaut;
    }
    // A failed creation is not reported; the path is returned all the same, and a caller that
    // needs the folder must check it.
    if (bCreer)
        CreeRepertoire(dossier);
    return dossier;
}

// Null or blank text stores an empty value, which makes Donne return to the default folder. Other
// text is stored with its final separator, since callers append file names directly.
void Fixe(Dossier d, int jeu, const char* dossier)
{
    CString texte = dossier ? dossier : "";
    EcrireApplicationIni(kSection, CleDuJeu(d, JeuValide(d, jeu)), AvecSeparateur(texte.Trim()));
}

// Patient 125 under "C:\Appli\Radios\" gives "C:\Appli\Radios\125\". Patient 0 has a folder too;
// only a negative number means the root itself.
CString DossierDuPatient(CString racine, int patient, int bCreer)
{
    if (patient >= 0)
        racine.AppendFormat("%d\\", patient);
    if (bCreer)
        CreeRepertoire(racine);
    return racine;
}

// Carries the process sought into the window enumeration and the window found back out, through
// the LPARAM.
struct RechercheFenetre {
    DWORD processus;
    HWND trouvee;
};

// Called by EnumWindows for each top-level window: TRUE goes on to the next, FALSE ends the
// search. Windows of other processes are passed over, so a second running copy of the program
// cannot answer for this one.
BOOL CALLBACK ChercherFenetrePrincipale(HWND fenetre, LPARAM param)
{
    auto* recherche = reinterpret_cast<RechercheFenetre*>(param);
    DWORD processus = 0;
    GetWindowThreadProcessId(fenetre, &processus);
    if (processus != recherche->processus)
        return TRUE;
    char classe[64] = "";
    GetClassNameA(fenetre, classe, sizeof classe);
    if (lstrcmpiA(classe, kClasseFenetrePrincipale) != 0)
        return TRUE;
    recherche->trouvee = fenetre;
    return FALSE;
}

} // namespace

// The argument is ignored. The stored folder is returned with a final separator, or an empty
// string when there is none.
CString DonneCheminApplication(int)
{
    CString stocke = AvecSeparateur(LireApplicationIni(kSection, "Application", "").Trim());
    // A folder that moved away counts as not given, so that the program gives it again.
    return !stocke.IsEmpty() && EstDossier(stocke) ? stocke : CString();
}

// Accepts the path of the program or of its folder: "C:/Appli/Gestion.exe" and an existing folder
// "C:\Appli" both store "C:\Appli\". Null or blank input changes nothing.
void FixeCheminApplication(const char* cheminProgrammeOuDossier)
{
    CString chemin = cheminProgrammeOuDossier ? cheminProgrammeOuDossier : "";
    chemin.Trim();
    chemin.Replace('/', '\\');
    if (chemin.IsEmpty())
        return;
    CString dossier;
    // A final backslash marks a folder even if it does not exist yet. Without one, only an
    // existing directory counts as a folder; otherwise the last part is taken as a file name and
    // cut off.
    if (chemin.Right(1) == "\\" || EstDossier(chemin)) {
        dossier = AvecSeparateur(chemin);
    } else {
        int separateur = chemin.ReverseFind('\\');
        if (separateur < 0)
            return; // a bare file name says nothing about a folder
        dossier = chemin.Left(separateur + 1);
    }
    EcrireApplicationIni(kSection, "Application", dossier);
    // The suite's other programs find the application there.
    common32::CleRegistre racine;
    if (racine.Creer(HKEY_CURRENT_USER, DonneRacineRegistreEdition())) {
        // Both branches above leave a final backslash, so there is always one character to remove.
        // The value written next counts the terminator in its size, as REG_SZ data requires.
        CString sansSeparateur = dossier.Left(dossier.GetLength() - 1);
        RegSetValueExA(racine.get(), "QuartAppPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(sansSeparateur.GetString()),
                       static_cast<DWORD>(sansSeparateur.GetLength() + 1));
    }
}

// Asks this process's main window which data set is open. Without such a window, without an answer
// in time, or with an answer other than 1 or 2, the standard set 0 is assumed.
int DonneJeuDeDonneesCourant()
{
    RechercheFenetre recherche{GetCurrentProcessId(), nullptr};
    EnumWindows(ChercherFenetrePrincipale, reinterpret_cast<LPARAM>(&recherche));
    if (!recherche.trouvee)
        return 0;
    DWORD_PTR jeu = 0;
    // Waits at most two seconds and gives up at once on a hung window, so that asking for a folder
    // cannot block the caller for good.
    if (!SendMessageTimeoutA(recherche.trouvee, WMU_JEU_DE_DONNEES_COURANT, 0, 0, SMTO_ABORTIFHUNG, 2000, &jeu))
        return 0;
    return jeu == 1 || jeu == 2 ? static_cast<int>(jeu) : 0;
}

// Data.
CString DonneCheminData(int bCreer) { return Donne(Dossier::Data, -1, bCreer); }
// Names set 0 outright, so it needs no main window and does not depend on the set that is open.
// The variants ending in 1 and 2 do the same for their sets.
CString DonneCheminDataStd(int bCreer) { return Donne(Dossier::Data, 0, bCreer); }
CString DonneCheminData1(int bCreer) { return Donne(Dossier::Data, 1, bCreer); }
CString DonneCheminData2(int bCreer) { return Donne(Dossier::Data, 2, bCreer); }
// Writes the standard set, whichever set is current. While set 1 or 2 is open, DonneCheminData
// reads that set's own key and does not show this change.
void FixeCheminData(const char* dossier) { Fixe(Dossier::Data, 0, dossier); }
void FixeCheminData1(const char* dossier) { Fixe(Dossier::Data, 1, dossier); }
void FixeCheminData2(const char* dossier) { Fixe(Dossier::Data, 2, dossier); }

CString DonneFichierData(const char* nom, int bCreer)
{
    // A null name gives the folder alone, with its final separator.
    return DonneCheminData(bCreer) + (nom ? nom : "");
}

// Radiographs.
CString DonneCheminRadios(int patient, int bCreer)
{
    // The root is asked for without creating it, because creating the patient's folder also
    // creates its missing parents. A negative patient gives the root.
    return DossierDuPatient(Donne(Dossier::Radios, -1, 0), patient, bCreer);
}
CString DonneCheminRadiosStd(int bCreer) { return Donne(Dossier::Radios, 0, bCreer); }
CString DonneCheminRadios1(int bCreer) { return Donne(Dossier::Radios, 1, bCreer); }
CString DonneCheminRadios2(int bCreer) { return Donne(Dossier::Radios, 2, bCreer); }
// As with the data folder, this sets the standard set and not the current one.
void FixeCheminRadios(const char* dossier) { Fixe(Dossier::Radios, 0, dossier); }
void FixeCheminRadios1(const char* dossier) { Fixe(Dossier::Radios, 1, dossier); }
void FixeCheminRadios2(const char* dossier) { Fixe(Dossier::Radios, 2, dossier); }

CString DonneFichierRadios(int patient, int bCreer, int nPhoto)
{
    CString dossier = DonneCheminRadios(patient, bCreer);
    // Photo 3 of patient 125 ends in "125\3.zdf". Zero or a negative number gives the pattern
    // "*.*", meant for a file search and not for opening.
    if (nPhoto > 0)
        dossier.AppendFormat("%d.zdf", nPhoto);
    else
        dossier += "*.*";
    return dossier;
}

// Texts.
CString DonneCheminTextes(int bCreer) { return Donne(Dossier::Textes, -1, bCreer); }
CString DonneCheminTextesStd(int bCreer) { return Donne(Dossier::Textes, 0, bCreer); }
CString DonneCheminTextes1(int bCreer) { return Donne(Dossier::Textes, 1, bCreer); }
CString DonneCheminTextes2(int bCreer) { return Donne(Dossier::Textes, 2, bCreer); }
void FixeCheminTextes(const char* dossier) { Fixe(Dossier::Textes, 0, dossier); }
void FixeCheminTextes1(const char* dossier) { Fixe(Dossier::Textes, 1, dossier); }
void FixeCheminTextes2(const char* dossier) { Fixe(Dossier::Textes, 2, dossier); }

// Act sounds.
CString DonneCheminSonActes(int bCreer) { return Donne(Dossier::SonActes, -1, bCreer); }
CString DonneCheminSonActesStd(int bCreer) { return Donne(Dossier::SonActes, 0, bCreer); }
CString DonneCheminSonActes1(int bCreer) { return Donne(Dossier::SonActes, 1, bCreer); }
CString DonneCheminSonActes2(int bCreer) { return Donne(Dossier::SonActes, 2, bCreer); }
void FixeCheminSonActes(const char* dossier) { Fixe(Dossier::SonActes, 0, dossier); }
void FixeCheminSonActes1(const char* dossier) { Fixe(Dossier::SonActes, 1, dossier); }
void FixeCheminSonActes2(const char* dossier) { Fixe(Dossier::SonActes, 2, dossier); }

// Act-definition sounds.
CString DonneCheminSonParamActes(int bCreer) { return Donne(Dossier::SonParamActes, -1, bCreer); }
CString DonneCheminSonParamActesStd(int bCreer) { return Donne(Dossier::SonParamActes, 0, bCreer); }
CString DonneCheminSonParamActes1(int bCreer) { return Donne(Dossier::SonParamActes, 1, bCreer); }
CString DonneCheminSonParamActes2(int bCreer) { return Donne(Dossier::SonParamActes, 2, bCreer); }
void FixeCheminSonParamActes(const char* dossier) { Fixe(Dossier::SonParamActes, 0, dossier); }
void FixeCheminSonParamActes1(const char* dossier) { Fixe(Dossier::SonParamActes, 1, dossier); }
void FixeCheminSonParamActes2(const char* dossier) { Fixe(Dossier::SonParamActes, 2, dossier); }

// Observation sounds.
CString DonneCheminSonObservations(int patient, int bCreer)
{
    // Observation sounds are split by patient like the radiographs, whereas the variants for a
    // fixed set return the root without a patient folder.
    return DossierDuPatient(Donne(Dossier::SonObservations, -1, 0), patient, bCreer);
}
CString DonneCheminSonObservationsStd(int bCreer) { return Donne(Dossier::SonObservations, 0, bCreer); }
CString DonneCheminSonObservations1(int bCreer) { return Donne(Dossier::SonObservations, 1, bCreer); }
CString DonneCheminSonObservations2(int bCreer) { return Donne(Dossier::SonObservations, 2, bCreer); }
void FixeCheminSonObservations(const char* dossier) { Fixe(Dossier::SonObservations, 0, dossier); }
void FixeCheminSonObservations1(const char* dossier) { Fixe(Dossier::SonObservations, 1, dossier); }
void FixeCheminSonObservations2(const char* dossier) { Fixe(Dossier::SonObservations, 2, dossier); }

// Agenda memo sounds.
CString DonneCheminSonMemoAgenda(int bCreer) { return Donne(Dossier::SonMemoAgenda, -1, bCreer); }
CString DonneCheminSonMemoAgendaStd(int bCreer) { return Donne(Dossier::SonMemoAgenda, 0, bCreer); }
CString DonneCheminSonMemoAgenda1(int bCreer) { return Donne(Dossier::SonMemoAgenda, 1, bCreer); }
CString DonneCheminSonMemoAgenda2(int bCreer) { return Donne(Dossier::SonMemoAgenda, 2, bCreer); }
void FixeCheminSonMemoAgenda(const char* dossier) { Fixe(Dossier::SonMemoAgenda, 0, dossier); }
void FixeCheminSonMemoAgenda1(const char* dossier) { Fixe(Dossier::SonMemoAgenda, 1, dossier); }
void FixeCheminSonMemoAgenda2(const char* dossier) { Fixe(Dossier::SonMemoAgenda, 2, dossier); }

// Backups.
CString DonneCheminBackup(int bCreer) { return Donne(Dossier::Backup, -1, bCreer); }
CString DonneCheminBackupStd(int bCreer) { return Donne(Dossier::Backup, 0, bCreer); }
CString DonneCheminBackup1(int bCreer) { return Donne(Dossier::Backup, 1, bCreer); }
CString DonneCheminBackup2(int bCreer) { return Donne(Dossier::Backup, 2, bCreer); }
void FixeCheminBackup(const char* dossier) { Fixe(Dossier::Backup, 0, dossier); }
void FixeCheminBackup1(const char* dossier) { Fixe(Dossier::Backup, 1, dossier); }
void FixeCheminBackup2(const char* dossier) { Fixe(Dossier::Backup, 2, dossier); }

// Full backups have their own key and default folder, so moving the ordinary backups leaves them
// in place.
CString DonneCheminBackupFull(int bCreer) { return Donne(Dossier::BackupFull, -1, bCreer); }
CString DonneCheminBackupFullStd(int bCreer) { return Donne(Dossier::BackupFull, 0, bCreer); }
CString DonneCheminBackupFull1(int bCreer) { return Donne(Dossier::BackupFull, 1, bCreer); }
CString DonneCheminBackupFull2(int bCreer) { return Donne(Dossier::BackupFull, 2, bCreer); }
void FixeCheminBackupFull(const char* dossier) { Fixe(Dossier::BackupFull, 0, dossier); }
void FixeCheminBackupFull1(const char* dossier) { Fixe(Dossier::BackupFull, 1, dossier); }
void FixeCheminBackupFull2(const char* dossier) { Fixe(Dossier::BackupFull, 2, dossier); }

// Palettes and filters.
CString DonneCheminPalette(int bCreer) { return Donne(Dossier::Palette, 0, bCreer); }
// Palettes and filters are shared by the data sets, so set 0 is passed and the main window is
// never asked.
void FixeCheminPalette(const char* dossier) { Fixe(Dossier::Palette, 0, dossier); }
CString DonneCheminFiltre(int bCreer) { return Donne(Dossier::Filtre, 0, bCreer); }
void FixeCheminFiltre(const char* dossier) { Fixe(Dossier::Filtre, 0, dossier); }

CString DonneCheminTemp(int bCreer)
{
    char chemin[MAX_PATH + 1] = "";
    DWORD n = GetTempPathA(sizeof chemin, chemin);
    // GetTempPathA returns 0 on failure and the size needed when the buffer is too small. Either
    // case falls back to "Temp\" in the base folder.
    CString dossier = n > 0 && n < sizeof chemin ? CString(chemin, static_cast<int>(n)) : DossierDeBase() + "Temp\\";
    dossier = AvecSeparateur(dossier);
    if (bCreer)
        CreeRepertoire(dossier);
    return dossier;
}

int DonneFormatDatabase()
{
    return LireApplicationIni("BASE", "Format", 0);
}

void FixeFormatDatabase(int format)
{
    EcrireApplicationIni("BASE", "Format", format);
}

int Donne_Numero_Poste()
{
    // A workstation without a stored number counts as number 1. The error log writes this number
    // in each line.
    return LireApplicationIni("POSTE", "Numero", 1);
}

CString DonneFiltreImages(int type)
{
    // A type outside the known range gives an empty filter and FixeFiltreImages ignores it, so no
    // stray "Images" keys are read or written.
    if (type < TYPE_IMAGE_TOUS || type > TYPE_IMAGE_USAGE3)
        return CString();
    CString cle;
    cle.Format("Images%d", type);
    return LireApplicationIni("FILTRES", cle, "");
}

void FixeFiltreImages(int type, const char* filtre)
{
    if (type < TYPE_IMAGE_TOUS || type > TYPE_IMAGE_USAGE3)
        return;
    CString cle;
    cle.Format("Images%d", type);
    // Null is stored as an empty filter, which reads back the same as one never given.
    EcrireApplicationIni("FILTRES", cle, filtre ? filtre : "");
}

// Changes the caller's string and returns it. A final "/" also counts as a separator, and an empty
// string becomes "\".
CString& AddBackSlash(CString& chemin)
{
    if (chemin.IsEmpty() || (chemin.Right(1) != "\\" && chemin.Right(1) != "/"))
        chemin += '\\';
    return chemin;
}

// Succeeds when the folder exists at the end, whether or not this call made it. For
// "C:\Appli\Jeu2\Data\" with only "C:\Appli" present, it calls itself for "C:\Appli\Jeu2", then
// creates "Data".
BOOL CreeRepertoire(const char* dossier)
{
    CString chemin = dossier ? dossier : "";
    chemin.Replace('/', '\\');
    // Without this, the last separator would be the final one, and the parent would be the folder
    // itself.
    chemin.TrimRight('\\');
    if (chemin.IsEmpty())
        return FALSE;
    if (EstDossier(chemin))
        return TRUE;
    // Parents first. The root of a drive ("C:") or of a share ("\\server\share")
    // is never created.
    int separateur = chemin.ReverseFind('\\');
    // A bare name has no separator and "\Data" has it at 0; neither has a parent to create.
    if (separateur > 0) {
        CString parent = chemin.Left(separateur);
        // For the parent "\\server\share" the search from 2 finds the backslash at 8 and the
        // search from 9 finds none, so it is a root. "\\server\share\a" has one more, at 14, and
        // is an ordinary folder.
        bool racine = (parent.GetLength() == 2 && parent[1] == ':') ||
                      (parent.Left(2) == "\\\\" && parent.Find('\\', parent.Find('\\', 2) + 1) < 0);
        if (!racine && !EstDossier(parent) && !CreeRepertoire(parent))
            return FALSE;
    }
    // The second test covers another process creating the same folder in the meantime, when
    // CreateDirectoryA fails although the folder is there.
    return CreateDirectoryA(chemin, nullptr) || EstDossier(chemin);
}
