// bench_recherche <runs> <data file> nom|numero|vide [text]
// Times the patient search of the record library on a data file, from the
// typed text to the filled list: the search dialog is opened as the shell
// opens it (ExecDlgRecherchePatient), the text typed key by key into the
// name field, the field left (which searches), and the list painted. "vide"
// types nothing and gives the list the focus, which lists the first
// patients in number order up to the dialog's row limit. Each run opens the
// dialog anew; one run before the timed ones is not timed. Prints each time,
// then the median in ms with the rows of the last run ("median_ms=...
// lignes=... somme=...", somme the sum of their patient numbers) so that
// tools/bench can tell that its floor (bench_recherche_nue) listed the same.

#include "afx.h"
#include "common32.h"
#include "datastore.h"
#include "support/dialog_answerer.h"

#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace qxtest;

namespace {

enum : int {
    IDC_NOM = 7451,
    IDC_PRENOM = 7453,
    IDC_LISTE = 7455,
};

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

// An action run once the dialog's own message loop runs.
std::function<void()> g_action;

void CALLBACK LancerAction(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    auto action = std::move(g_action);
    g_action = nullptr;
    if (action)
        action();
}

struct CMesure {
    double ms = -1;
    int lignes = 0;
    long long somme = 0;
};

// The rows' patient numbers: the first cell of each row's text.
void LireLignes(HWND liste, CMesure& mesure)
{
    mesure.lignes = static_cast<int>(SendMessageA(liste, LB_GETCOUNT, 0, 0));
    mesure.somme = 0;
    for (int i = 0; i < mesure.lignes; ++i) {
        char texte[512] = "";
        if (SendMessageA(liste, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0) < static_cast<LRESULT>(sizeof texte))
            SendMessageA(liste, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(texte));
        mesure.somme += std::atoll(texte);
    }
}

// What one run does in the open dialog; the clock runs from the first key
// to the painted list.
void Chercher(HWND dialogue, const std::string& sorte, const std::string& texte, CMesure& mesure)
{
    HWND nom = GetDlgItem(dialogue, IDC_NOM);
    HWND liste = GetDlgItem(dialogue, IDC_LISTE);
    SetFocus(nom);
    const double debut = Maintenant();
    if (sorte == "vide") {
        SetFocus(liste);
    } else {
        for (char c : texte)
            SendMessageA(nom, WM_CHAR, static_cast<unsigned char>(c), 1);
        SetFocus(GetDlgItem(dialogue, IDC_PRENOM));
    }
    UpdateWindow(liste);
    mesure.ms = Maintenant() - debut;
    LireLignes(liste, mesure);
    // A search that found one patient has ended the dialog already.
    PostMessageA(dialogue, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: bench_recherche <runs> <data file> nom|numero|vide [text]\n");
        return 2;
    }
    const int fois = std::max(1, std::atoi(argv[1]));
    const std::string sorte = argv[3];
    const std::string texte = argc > 4 ? argv[4] : "";
    if ((sorte != "vide" && sorte != "nom" && sorte != "numero") || (sorte != "vide" && texte.empty())) {
        std::fprintf(stderr, "bench_recherche: no such search: %s \"%s\"\n", sorte.c_str(), texte.c_str());
        return 2;
    }
    CWinApp app("bench_recherche");
    FixeModeSansFenetre(TRUE);
    if (GetFileAttributesA(argv[2]) == INVALID_FILE_ATTRIBUTES) {
        std::fprintf(stderr, "bench_recherche: no data file %s\n", argv[2]);
        return 1;
    }
    FixeFichierDonnees(argv[2]);
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    if (!patients->OpenTable(1)) {
        std::fprintf(stderr, "bench_recherche: the patients table does not open\n");
        return 1;
    }
    char chemin[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, chemin, MAX_PATH);
    std::string dossier = chemin;
    dossier.erase(dossier.find_last_of("\\/") + 1);
    HMODULE bibliotheque = LoadLibraryA((dossier + "PatRec.dll").c_str());
    using Exec = int(__stdcall*)(CWnd*);
    auto exec = bibliotheque ? reinterpret_cast<Exec>(
                                   reinterpret_cast<void*>(GetProcAddress(bibliotheque, "ExecDlgRecherchePatient")))
                             : nullptr;
    if (!exec) {
        std::fprintf(stderr, "bench_recherche: PatRec.dll or its search export is missing\n");
        return 1;
    }

    int statut = 0;
    std::vector<double> durees;
    CMesure derniere;
    for (int i = 0; i <= fois; ++i) {
        CMesure mesure;
        {
            DialogAnswerer repondeur;
            repondeur.Then([&](DialogView& vue) {
                HWND dialogue = vue.Handle();
                g_action = [&, dialogue] { Chercher(dialogue, sorte, texte, mesure); };
                SetTimer(nullptr, 0, 1, LancerAction);
            });
            exec(nullptr);
            for (const DialogRecord& vu : repondeur.Seen())
                if (!vu.handled)
                    std::fprintf(stderr, "bench_recherche: unexpected \"%s\": %s\n", vu.title.c_str(),
                                 vu.message.c_str());
        }
        g_action = nullptr;
        if (mesure.ms < 0) {
            std::fprintf(stderr, "bench_recherche: run %d did not search\n", i);
            statut = 1;
            break;
        }
        if (i > 0) {
            std::printf("run %d: %d rows: %.1f ms\n", i, mesure.lignes, mesure.ms);
            durees.push_back(mesure.ms);
        }
        derniere = mesure;
    }
    FreeLibrary(bibliotheque);
    patients->Close();
    GetBTrieveDatabase()->Reset();
    FixeFichierDonnees(nullptr);
    if (statut != 0)
        return statut;
    std::sort(durees.begin(), durees.end());
    const std::size_t n = durees.size();
    std::printf("median_ms=%.1f lignes=%d somme=%lld\n", n % 2 ? durees[n / 2] : (durees[n / 2 - 1] + durees[n / 2]) / 2,
                derniere.lignes, derniere.somme);
    return 0;
}
