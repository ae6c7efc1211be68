// bench_demarrage <runs> <title> <program> [arguments...]: starts the program
// that many times and times each start to its first interactive window:
// a visible top-level window of the process with that title whose thread
// answers messages. Each run is ended by force once timed. Prints each time
// and the median in ms ("median_ms=...").

#include "common32.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

double Maintenant()
{
    // Queried on the first call only; the counter's frequency is fixed while the system runs.
    static LARGE_INTEGER frequence = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequence.QuadPart);
}

// Passed through EnumWindows as its LPARAM: the process and title go in, the window comes out, and
// stays null when none matches.
struct CRecherche {
    DWORD processus;
    const char* titre;
    HWND trouvee;
};

// Returning TRUE goes on to the next window; FALSE ends the enumeration at the first match.
BOOL CALLBACK Examiner(HWND fenetre, LPARAM contexte)
{
    auto* r = reinterpret_cast<CRecherche*>(contexte);
    DWORD processus = 0;
    GetWindowThreadProcessId(fenetre, &processus);
    if (processus != r->processus || !IsWindowVisible(fenetre))
        return TRUE;
    char titre[256] = "";
    GetWindowTextA(fenetre, titre, sizeof titre);
    if (lstrcmpA(titre, r->titre) != 0)
        return TRUE;
    r->trouvee = fenetre;
    return FALSE;
}

// ms to the window, or a negative number when it did not come.
double UnDemarrage(const std::string& programme, const std::string& ligne, const char* titre)
{
    // Keeps the trailing separator: "bin\p.exe" gives "bin\". Without a separator npos + 1 is 0,
    // the folder is empty, and the child inherits the current directory.
    std::string dossier = programme.substr(0, programme.find_last_of("\\/") + 1);
    // CreateProcessA takes the command line as a non-const pointer, hence a writable copy with its
    // own terminator.
    std::vector<char> tampon(ligne.begin(), ligne.end());
    tampon.push_back('\0');
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    const double debut = Maintenant();
    if (!CreateProcessA(programme.c_str(), tampon.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        dossier.empty() ? nullptr : dossier.c_str(), &si, &pi))
        return -1;
    // Stays -2 if the window does not come within 60 seconds, the process ends first or the window
    // does not answer; -1 above means that the process was not created. main words its error by
    // this difference.
    double duree = -2;
    CRecherche r{pi.dwProcessId, titre, nullptr};
    while (Maintenant() - debut < 60000) {
        EnumWindows(Examiner, reinterpret_cast<LPARAM>(&r));
        if (r.trouvee) {
            DWORD_PTR reponse = 0;
            // WM_NULL does nothing in the window, so a reply only shows that its thread handles
            // messages. The time is taken after the reply.
            if (SendMessageTimeoutA(r.trouvee, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 30000, &reponse))
                duree = Maintenant() - debut;
            break;
        }
        // Serves both as the 1 ms pause between two searches and as the check that the process
        // still runs.
        if (WaitForSingleObject(pi.hProcess, 1) == WAIT_OBJECT_0)
            break;
    }
    TerminateProcess(pi.hProcess, 0);
    // Waits up to 10 seconds for the process to be gone, so that the next start does not overlap
    // it.
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return duree;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_demarrage <runs> <title> <program> [arguments...]\n");
        return 2;
    }
    // atoi gives 0 for text that is no number, which becomes one run.
    const int fois = std::max(1, std::atoi(argv[1]));
    const char* titre = argv[2];
    const std::string programme = argv[3];
    std::vector<CString> arguments;
    for (int i = 4; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    const std::string ligne = ConstruitLigneDeCommande(programme.c_str(), arguments).str();

    std::vector<double> durees;
    for (int i = 0; i < fois; ++i) {
        const double d = UnDemarrage(programme, ligne, titre);
        // One failed run ends the program without a median.
        if (d < 0) {
            std::fprintf(stderr, "bench_demarrage: run %d: %s\n", i + 1,
                         d == -1 ? "the program did not start" : "no such window came");
            return 1;
        }
        std::printf("run %d: %.1f ms\n", i + 1, d);
        durees.push_back(d);
        Sleep(300);
    }
    std::sort(durees.begin(), durees.end());
    const std::size_t n = durees.size();
    // An even count takes the mean of the two middle times: 10, 20, 30, 40 gives 25.
    const double mediane = n % 2 ? durees[n / 2] : (durees[n / 2 - 1] + durees[n / 2]) / 2;
    std::printf("median_ms=%.1f\n", mediane);
    return 0;
}
