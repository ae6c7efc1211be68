// The workstation's error log.
#include "common32_log.h"

#include "common32_folders.h"
#include "common32_process.h"

#include <mutex>
#include <string>

namespace {

// Size in bytes (1,048,576) above which the log is set aside before the next line is written.
constexpr DWORD kTailleMaximale = 1024 * 1024;

// The lock guards the file name and also keeps the size check, renaming and writing of one line
// together among the threads of this process.
struct EtatLog {
    std::mutex verrou;
    CString fichier; // given; empty = the default file
};

EtatLog& Log()
{
    // Built at first use, so logging also works from the initialisers of other static objects.
    static EtatLog etat;
    return etat;
}

// Owns a file handle and closes it at the end of the scope. Copying is forbidden, as two owners
// would close the same handle twice.
class Fichier {
public:
    explicit Fichier(HANDLE h) : m_h(h) {}
    ~Fichier()
    {
        if (m_h != INVALID_HANDLE_VALUE)
            CloseHandle(m_h);
    }
    Fichier(const Fichier&) = delete;
    Fichier& operator=(const Fichier&) = delete;
    HANDLE get() const { return m_h; }
    bool valide() const { return m_h != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_h;
};

CString FichierParDefaut()
{
    CString dossier = DonneCheminApplication(0);
    if (dossier.IsEmpty()) {
        char module[MAX_PATH] = "";
        DWORD n = GetModuleFileNameA(nullptr, module, MAX_PATH);
        CString chemin(module, static_cast<int>(n));
        // Without a backslash ReverseFind gives -1, so Left(0) leaves the folder empty and the
        // name relative.
        dossier = chemin.Left(chemin.ReverseFind('\\') + 1);
    }
    return dossier + "Gestion.log";
}

// One line of text: line breaks and other control characters become blanks.
std::string UneLigne(const char* texte)
{
    std::string ligne = texte ? texte : "";
    for (char& c : ligne)
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    // Drops trailing blanks, including those made from the line break that ends a system message.
    while (!ligne.empty() && ligne.back() == ' ')
        ligne.pop_back();
    return ligne;
}

void Ecrire(const std::string& ligne)
{
    // Asked for before the lock is taken: DonneFichierLog locks the same mutex, which is not
    // recursive.
    CString chemin = DonneFichierLog();
    std::lock_guard<std::mutex> garde(Log().verrou);
    WIN32_FILE_ATTRIBUTE_DATA infos{};
    if (GetFileAttributesExA(chemin, GetFileExInfoStandard, &infos) &&
        (infos.nFileSizeHigh > 0 || infos.nFileSizeLow > kTailleMaximale)) {
        CString ancien = chemin;
        int point = ancien.ReverseFind('.');
        // "C:\Appli\Gestion.log" becomes "C:\Appli\Gestion.old". A dot that belongs to a folder
        // name does not count, so "C:\Appli.d\journal" becomes "C:\Appli.d\journal.old".
        ancien = (point > ancien.ReverseFind('\\') ? ancien.Left(point) : ancien) + ".old";
        // Replaces the previous ".old", so one older log is kept at most. If the move fails, the
        // line goes into the big file.
        MoveFileExA(chemin, ancien, MOVEFILE_REPLACE_EXISTING);
    }
    // Appends even while another workstation process writes.
    Fichier f(CreateFileA(chemin, FILE_APPEND_DATA, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                          OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.valide())
        return;
    DWORD ecrits = 0;
    // The whole line goes out in one call, so that lines of several processes do not mix.
    WriteFile(f.get(), ligne.data(), static_cast<DWORD>(ligne.size()), &ecrits, nullptr);
}

} // namespace

CString DonneFichierLog()
{
    {
        std::lock_guard<std::mutex> garde(Log().verrou);
        if (!Log().fichier.IsEmpty())
            return Log().fichier;
    }
    return FichierParDefaut();
}

void FixeFichierLog(const char* fichier)
{
    // Null or an empty name brings back the default file.
    std::lock_guard<std::mutex> garde(Log().verrou);
    Log().fichier = fichier ? fichier : "";
}

void LogFileGestion(const char* texte)
{
    // Saved first and restored last, so that logging does not disturb the caller's error code.
    DWORD erreur = GetLastError();
    SYSTEMTIME st;
    GetLocalTime(&st);
    CString entete;
    entete.Format("%04u-%02u-%02u %02u:%02u:%02u poste %d : ", st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute,
                  st.wSecond, Donne_Numero_Poste());
    Ecrire(entete.str() + UneLigne(texte) + "\r\n");
    SetLastError(erreur);
}

void LogLastErrorFileGestion(const char* contexte)
{
    // Must come first, as the calls below may change the error code. Context "Lecture" with error
    // 5 gives "Lecture : erreur 5 : " and the system's text.
    DWORD erreur = GetLastError();
    char* message = nullptr;
    DWORD n = FormatMessageA(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, erreur, MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT),
                             reinterpret_cast<char*>(&message), 0, nullptr);
    CString texte;
    if (contexte && *contexte)
        texte.Format("%s : ", contexte);
    texte.AppendFormat("erreur %lu", static_cast<unsigned long>(erreur));
    if (n && message)
        texte.AppendFormat(" : %s", message);
    if (message)
        LocalFree(message);
    LogFileGestion(texte);
    SetLastError(erreur);
}

BOOL AfficheLogFileGestion()
{
    char systeme[MAX_PATH] = "";
    // A result of MAX_PATH or more is the size needed, not a path written.
    UINT n = GetSystemDirectoryA(systeme, MAX_PATH);
    if (n == 0 || n >= MAX_PATH)
        return FALSE;
    CString editeur = CString(systeme) + "\\notepad.exe";
    return RunExternalProcess(editeur, std::vector<CString>{DonneFichierLog()});
}
