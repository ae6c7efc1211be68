// Starting the programs of other vendors: finding the program file, the
// process start with its start-up information, the shell's "open" and the
// start-failure message.
#include "lancement_programme.h"

#include <shellapi.h>

#include <string>
#include <vector>

#include "attente_lancement.h"
#include "common32.h"

namespace {

bool EstFichier(const CString& chemin)
{
    const DWORD attributs = ::GetFileAttributesA(chemin);
    return attributs != INVALID_FILE_ATTRIBUTES && (attributs & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

// An empty folder stays empty instead of becoming "\", the root of the current drive;
// TrouveProgramme skips empty folders.
CString AvecSeparateur(CString dossier)
{
    if (!dossier.IsEmpty() && dossier.Right(1) != "\\" && dossier.Right(1) != "/")
        dossier += "\\";
    return dossier;
}

// Both system calls return the length without the NUL on success, 0 on failure, and the size
// needed when the buffer is too small. Only a result from 1 to MAX_PATH - 1 is therefore a usable
// path.
CString DossierSysteme(UINT (WINAPI* donne)(LPSTR, UINT))
{
    char dossier[MAX_PATH] = "";
    const UINT n = donne(dossier, MAX_PATH);
    return n > 0 && n < MAX_PATH ? AvecSeparateur(CString(dossier, static_cast<int>(n))) : CString();
}

CString DossierApplication()
{
    CString dossier = DonneCheminApplication(0);
    // Without a configured folder, the one that holds the running executable is used. The + 1
    // keeps the last backslash, and when there is none ReverseFind's -1 turns into an empty
    // folder.
    if (dossier.IsEmpty()) {
        char module[MAX_PATH] = "";
        const DWORD n = ::GetModuleFileNameA(nullptr, module, MAX_PATH);
        CString chemin(module, static_cast<int>(n));
        dossier = chemin.Left(chemin.ReverseFind('\\') + 1);
    }
    return AvecSeparateur(dossier);
}

// "C:\..." or "\\server\...": a path that names its folder itself.
bool EstAbsolu(const CString& chemin)
{
    // The separator after the colon is required: "C:prog.exe" depends on the current folder of
    // drive C and is not absolute.
    if (chemin.GetLength() >= 3 && chemin[1] == ':' && (chemin[2] == '\\' || chemin[2] == '/'))
        return true;
    return chemin.GetLength() >= 2 && (chemin[0] == '\\' || chemin[0] == '/') && (chemin[1] == '\\' || chemin[1] == '/');
}

// The folders a bare program name is looked for in, in order. Entries of
// the search path that are not absolute would name the current folder.
std::vector<CString> DossiersDeRecherche()
{
    std::vector<CString> dossiers{DossierApplication(), DossierSysteme(::GetSystemDirectoryA),
                                  DossierSysteme(::GetWindowsDirectoryA)};
    const DWORD taille = ::GetEnvironmentVariableA("PATH", nullptr, 0);
    std::string chemins(taille, '\0');
    // The first call counts the final NUL and the second does not, so this resize drops it from
    // the text.
    if (taille > 0)
        chemins.resize(::GetEnvironmentVariableA("PATH", chemins.data(), taille));
    size_t debut = 0;
    // With "C:\A;.;D:\B" the entries start at 0, 5 and 7; "." is rejected, and the next start, 12,
    // passes the size of 11 and ends the loop. An empty entry is rejected by EstAbsolu too.
    while (debut <= chemins.size()) {
        size_t fin = chemins.find(';', debut);
        if (fin == std::string::npos)
            fin = chemins.size();
        CString dossier(chemins.substr(debut, fin - debut));
        dossier.Trim();
        dossier.Remove('"');
        if (EstAbsolu(dossier))
            dossiers.push_back(AvecSeparateur(dossier));
        debut = fin + 1;
    }
    return dossiers;
}

// The name as given, then with ".exe" when it has no extension.
std::vector<CString> NomsPossibles(const CString& nom)
{
    std::vector<CString> noms{nom};
    if (nom.Find('.') < 0)
        noms.push_back(nom + ".exe");
    return noms;
}

// Closes the process and thread handles of a start when it goes.
class ProcessusDemarre {
public:
    explicit ProcessusDemarre(const PROCESS_INFORMATION& info) : m_info(info) {}
    ~ProcessusDemarre()
    {
        ::CloseHandle(m_info.hThread);
        ::CloseHandle(m_info.hProcess);
    }
    // A copy would close the same two handles a second time.
    ProcessusDemarre(const ProcessusDemarre&) = delete;
    ProcessusDemarre& operator=(const ProcessusDemarre&) = delete;
    HANDLE Processus() const { return m_info.hProcess; }

private:
    PROCESS_INFORMATION m_info;
};

} // namespace

CString TrouveProgramme(const char* programme)
{
    CString chemin = programme ? programme : "";
    chemin.Remove('"');
    chemin.Trim();
    if (chemin.IsEmpty())
        return CString();
    // A path with a root or a drive is tested only where it points; it is never searched for in
    // other folders.
    if (EstAbsolu(chemin) || chemin[0] == '\\' || chemin[0] == '/' || chemin.Find(':') >= 0) {
        for (const CString& nom : NomsPossibles(chemin))
            if (EstFichier(nom))
                return nom;
        return CString();
    }
    // A relative path with a folder in it, such as "outils\prog.exe", is looked for under the
    // application's folder only. The system folders and PATH serve bare names.
    const bool nomSeul = chemin.FindOneOf("\\/") < 0;
    const std::vector<CString> dossiers = nomSeul ? DossiersDeRecherche() : std::vector<CString>{DossierApplication()};
    // The folder order wins over the name order: both forms of the name are tried in one folder
    // before the next is looked at.
    for (const CString& dossier : dossiers)
        for (const CString& nom : NomsPossibles(chemin))
            if (!dossier.IsEmpty() && EstFichier(dossier + nom))
                return dossier + nom;
    return CString();
}

BOOL DemarrerProgramme(const char* programme, const char* suite, const TFaconDeDemarrer& facon, DWORD* codeDeFin)
{
    CString nomDonne = programme ? programme : "";
    nomDonne.Remove('"');
    nomDonne.Trim();
    const CString chemin = TrouveProgramme(nomDonne);
    if (chemin.IsEmpty()) {
        ::SetLastError(ERROR_FILE_NOT_FOUND);
        LogLastErrorFileGestion("Lancement de " + nomDonne);
        return FALSE;
    }
    // Only the program path is quoted: the rest is the link's own text.
    std::string ligne = ConstruitLigneDeCommande(chemin, {}).str();
    // The arguments are added as they are after one blank, so the caller must already have quoted
    // any value that contains blanks.
    if (suite && *suite)
        ligne += std::string(" ") + suite;

    STARTUPINFOA demarrage{};
    demarrage.cb = sizeof demarrage;
    demarrage.dwFlags = facon.dwFlags;
    demarrage.wShowWindow = facon.wShowWindow;
    PROCESS_INFORMATION info{};
    // The program's path is also passed on its own, so Windows does not have to work out from the
    // command line where the name ends. The line must be a writable buffer, hence data() on a
    // std::string.
    if (!::CreateProcessA(chemin, ligne.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &demarrage, &info)) {
        // The program, never its command line: it may carry a patient's data.
        LogLastErrorFileGestion("Lancement de " + chemin);
        return FALSE;
    }
    // From here on each return closes both handles. Closing them does not end the program, which
    // goes on running after a start without waiting.
    ProcessusDemarre processus(info);
    if (facon.attente != AttenteDuLancement::SansAttente)
        AttendreProgrammeDemarre(processus.Processus(), facon.attente);
    // The code is final only if the program has ended. After a shorter wait, or none, a program
    // still running gives STILL_ACTIVE (259).
    if (codeDeFin) {
        *codeDeFin = 0;
        ::GetExitCodeProcess(processus.Processus(), codeDeFin);
    }
    return TRUE;
}

// Nothing is returned, so the caller does not learn of a failure. No flag turns off the shell's
// own error messages, and it may show one itself.
void OuvrirParLeShell(const char* programme)
{
    SHELLEXECUTEINFOA execution{};
    execution.cbSize = sizeof execution;
    execution.hwnd = nullptr;
    execution.lpVerb = "open";
    execution.lpFile = programme;
    execution.nShow = SW_SHOWNORMAL;
    ::ShellExecuteExA(&execution);
}

void AfficherEchecDemarrage(const char* programme)
{
    // Read before any other call can replace it. For the same reason the caller must come here
    // directly after the failed start.
    const DWORD erreur = ::GetLastError();
    // FormatMessageA allocates the text and stores its address here, hence the cast of the
    // pointer's own address. It stays null when the system has no text for the code; otherwise it
    // must be released with LocalFree.
    char* texteSysteme = nullptr;
    ::FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, erreur, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<char*>(&texteSysteme),
                     0, nullptr);
    CString message;
    message.Format("Error %d : %s\n%s", static_cast<int>(erreur), texteSysteme ? texteSysteme : "",
                   programme ? programme : "");
    if (texteSysteme)
        ::LocalFree(texteSysteme);
    AfxMessageBox(message, MB_OK);
}
