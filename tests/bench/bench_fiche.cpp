// bench_fiche <runs> quartex <QUARTEX.exe>
// bench_fiche <runs> nue <bench_fiche_nue.exe> <data file>
// Times the opening of a patient's record, from the request to the record on
// the screen: the patient's name in the identity page's name field, visible,
// and the program's thread answering again. The program is started, its
// session opened as a user would (every dialog answered with OK), then asked
// to open one patient after another, each run a change of patient
// (WMU_OUVRIR_PATIENT with the default module, as the recent-patients menu
// asks); the floor gets its own request with the number. One opening before
// the runs is not timed. Prints each time and the median in ms
// ("median_ms=...").

#include "common32.h"
#include "patients_du_banc.h"
#include "support/remote_dialog.h"
#include "wmu_messages.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

using namespace qxtest;

namespace {

constexpr int kChampNom = 7002;
constexpr UINT kOuvrirFicheNue = WM_APP + 1;
constexpr double kDelaiOuvertureMs = 30000;

double Maintenant()
{
    static LARGE_INTEGER frequence = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequence.QuadPart);
}

struct CProgramme {
    const char* classe;  // of its main window
    UINT demande;        // the request that opens a patient
    LPARAM parametre;
    bool session;        // a session to open first
};

const CProgramme kQuartex{"FENETRE_QUARTELIS32", WMU_OUVRIR_PATIENT, 1, true};
const CProgramme kNue{"BenchFicheNue", kOuvrirFicheNue, 0, false};

struct CRecherche {
    DWORD processus;
    const char* classe;
    HWND trouvee = nullptr;
};

BOOL CALLBACK ExaminerPrincipale(HWND fenetre, LPARAM contexte)
{
    auto* r = reinterpret_cast<CRecherche*>(contexte);
    DWORD processus = 0;
    GetWindowThreadProcessId(fenetre, &processus);
    char classe[64] = "";
    GetClassNameA(fenetre, classe, sizeof classe);
    if (processus != r->processus || !IsWindowVisible(fenetre) || lstrcmpA(classe, r->classe) != 0)
        return TRUE;
    r->trouvee = fenetre;
    return FALSE;
}

HWND AttendrePrincipale(DWORD processus, HANDLE hProcessus, const char* classe)
{
    const double debut = Maintenant();
    while (Maintenant() - debut < 60000) {
        CRecherche r{processus, classe};
        EnumWindows(ExaminerPrincipale, reinterpret_cast<LPARAM>(&r));
        if (r.trouvee)
            return r.trouvee;
        if (WaitForSingleObject(hProcessus, 20) == WAIT_OBJECT_0)
            break;
    }
    return nullptr;
}

struct CChamp {
    HWND trouve = nullptr;
};

BOOL CALLBACK ExaminerChamp(HWND fenetre, LPARAM contexte)
{
    if (GetDlgCtrlID(fenetre) != kChampNom || !IsWindowVisible(fenetre))
        return TRUE;
    reinterpret_cast<CChamp*>(contexte)->trouve = fenetre;
    return FALSE;
}

// The visible name field of the main window shows that name.
bool NomAffiche(HWND principale, const std::string& nom)
{
    CChamp champ;
    EnumChildWindows(principale, ExaminerChamp, reinterpret_cast<LPARAM>(&champ));
    if (!champ.trouve)
        return false;
    char texte[64] = "";
    DWORD_PTR reponse = 0;
    if (!SendMessageTimeoutA(champ.trouve, WM_GETTEXT, sizeof texte, reinterpret_cast<LPARAM>(texte),
                             SMTO_ABORTIFHUNG, 5000, &reponse))
        return false;
    return nom == texte;
}

// ms from the request to the record on the screen; negative when it did not come.
double UneOuverture(HWND principale, DWORD processus, HANDLE hProcessus, const CProgramme& programme, int numero)
{
    const std::string nom = banc::NomDuPatient(numero);
    const double debut = Maintenant();
    if (!PostMessageA(principale, programme.demande, static_cast<WPARAM>(numero), programme.parametre))
        return -1;
    while (Maintenant() - debut < kDelaiOuvertureMs) {
        if (NomAffiche(principale, nom)) {
            DWORD_PTR reponse = 0;
            if (!SendMessageTimeoutA(principale, WM_NULL, 0, 0, SMTO_ABORTIFHUNG, 30000, &reponse))
                return -1;
            return Maintenant() - debut;
        }
        if (WaitForSingleObject(hProcessus, 1) == WAIT_OBJECT_0)
            return -1;
    }
    // A dialog the opening asked the user, which no run expects.
    if (RemoteDialog d = WaitForRemoteDialog(processus, hProcessus, 0))
        std::fprintf(stderr, "bench_fiche: the opening of %d shows \"%s\": %s\n", numero, d.title.c_str(),
                     d.message.c_str());
    return -1;
}

// The session opening and whatever follows it, each answered with OK, until
// no dialog comes for a while.
bool OuvrirSession(DWORD processus, HANDLE hProcessus)
{
    DWORD attente = 20000;
    int reponses = 0;
    while (RemoteDialog dialogue = WaitForRemoteDialog(processus, hProcessus, attente)) {
        PressRemote(dialogue, IDOK);
        ++reponses;
        attente = 3000;
        Sleep(300);
    }
    return reponses > 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_fiche <runs> quartex|nue <program> [data file]\n");
        return 2;
    }
    const int fois = std::max(1, std::atoi(argv[1]));
    const std::string sorte = argv[2];
    if (sorte != "nue" && sorte != "quartex") {
        std::fprintf(stderr, "bench_fiche: no such program kind: %s\n", sorte.c_str());
        return 2;
    }
    const CProgramme& programme = sorte == "nue" ? kNue : kQuartex;
    const std::string chemin = argv[3];
    std::vector<CString> arguments;
    for (int i = 4; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    const std::string ligne = ConstruitLigneDeCommande(chemin.c_str(), arguments).str();
    std::vector<char> tampon(ligne.begin(), ligne.end());
    tampon.push_back('\0');
    const std::string dossier = chemin.substr(0, chemin.find_last_of("\\/") + 1);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessA(chemin.c_str(), tampon.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        dossier.empty() ? nullptr : dossier.c_str(), &si, &pi)) {
        std::fprintf(stderr, "bench_fiche: %s did not start\n", chemin.c_str());
        return 1;
    }
    int statut = 0;
    std::vector<double> durees;
    HWND principale = AttendrePrincipale(pi.dwProcessId, pi.hProcess, programme.classe);
    if (!principale) {
        std::fprintf(stderr, "bench_fiche: no main window\n");
        statut = 1;
    } else if (programme.session && !OuvrirSession(pi.dwProcessId, pi.hProcess)) {
        std::fprintf(stderr, "bench_fiche: no session dialog\n");
        statut = 1;
    }
    for (int i = 0; statut == 0 && i <= fois; ++i) {
        const int numero = banc::PatientDuPassage(i);
        const double d = UneOuverture(principale, pi.dwProcessId, pi.hProcess, programme, numero);
        if (d < 0) {
            std::fprintf(stderr, "bench_fiche: run %d: patient %d did not show\n", i, numero);
            statut = 1;
        } else if (i > 0) {
            std::printf("run %d: patient %d: %.1f ms\n", i, numero, d);
            durees.push_back(d);
        }
        Sleep(200);
    }
    TerminateProcess(pi.hProcess, 0);
    WaitForSingleObject(pi.hProcess, 10000);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    if (statut != 0)
        return statut;
    std::sort(durees.begin(), durees.end());
    const std::size_t n = durees.size();
    std::printf("median_ms=%.1f\n", n % 2 ? durees[n / 2] : (durees[n / 2 - 1] + durees[n / 2]) / 2);
    return 0;
}
