// A word-processor module for the tests: its window answers the print and
// edit requests and leaves what it received in the process environment
// (variable QX_TRAITEMENT_TEXTE: "message wParam path"), since the shell
// frees the library before the test can ask it anything.
//
// For each print request it also notes the records that it would merge, as
// the data library's tables hold them at that moment (QX_TRAITEMENT_TEXTE_FUSION,
// one "P<patient> C<correspondent> M<practitioner> F<sheet entry>;" per
// request). When QX_TRAITEMENT_TEXTE_QUESTIONNAIRE holds a count, it asks the
// main window that many times for the questionnaire lists, as while printing
// a document that holds the questionnaire, and notes the lists it was given:
// QX_TRAITEMENT_TEXTE_LISTES holds the runs "<list id>/<rows>x<requests>",
// QX_TRAITEMENT_TEXTE_LIGNES the rows of each list the first time it came,
// "<list id>:" then one "<column 0>|<column 1>" line per row.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "afx.h"
#include "common32_listboxmc.h"
#include "datastore.h"
#include "wmu_messages.h"

namespace {

constexpr char kClasse[] = "FixtureTraitementTexte";
constexpr LRESULT kReponseImpression = 77;
CWnd g_fenetre;
HINSTANCE g_instance = nullptr;

std::string Variable(const char* nom)
{
    std::string valeur(32767, '\0');
    const DWORD longueur = ::GetEnvironmentVariableA(nom, valeur.data(), static_cast<DWORD>(valeur.size()));
    valeur.resize(longueur < valeur.size() ? longueur : 0);
    return valeur;
}

void Ajouter(const char* nom, const std::string& texte)
{
    ::SetEnvironmentVariableA(nom, (Variable(nom) + texte).c_str());
}

void NoterFusion()
{
    char ligne[120];
    std::snprintf(ligne, sizeof ligne, "P%d C%u M%d F%u;", static_cast<int>(GetBtrieveLesPatients()->Patient().Numero),
                  static_cast<unsigned>(GetBtrieveCorrespondants()->Correspondant().Numero),
                  static_cast<int>(GetBtrievePraticiens()->Praticien().Numero),
                  static_cast<unsigned>(GetBtrieveFichesPatient()->Fiche().Numero));
    Ajouter("QX_TRAITEMENT_TEXTE_FUSION", ligne);
}

void DemanderQuestionnaire()
{
    const int demandes = std::atoi(Variable("QX_TRAITEMENT_TEXTE_QUESTIONNAIRE").c_str());
    CWnd* principale = AfxGetMainWnd();
    if (demandes <= 0 || !principale)
        return;
    std::string runs, lignes, vues;
    int idPrecedent = -1, lignesPrecedentes = -1, repetitions = 0;
    auto fermerRun = [&] {
        if (repetitions > 0)
            runs += (runs.empty() ? "" : " ") + std::to_string(idPrecedent) + "/" + std::to_string(lignesPrecedentes) +
                    "x" + std::to_string(repetitions);
    };
    for (int i = 0; i < demandes; ++i) {
        auto* liste = reinterpret_cast<CQLListBoxMC*>(principale->SendMessage(WMU_TXTHE_DEMANDE_IMPRESSION_LISTBOXMC, 0, 0));
        const int id = liste && liste->m_hWnd ? liste->GetDlgCtrlID() : 0;
        const int nombre = liste && liste->m_hWnd ? liste->GetCount() : -1;
        if (id != idPrecedent || nombre != lignesPrecedentes) {
            fermerRun();
            idPrecedent = id;
            lignesPrecedentes = nombre;
            repetitions = 0;
        }
        ++repetitions;
        const std::string cle = "[" + std::to_string(id) + "]";
        if (liste && vues.find(cle) == std::string::npos) {
            vues += cle;
            lignes += std::to_string(id) + ":\n";
            for (int l = 0; l < nombre; ++l)
                lignes += std::string(liste->TexteCellule(l, 0).GetString()) + "|" +
                          (liste->GetNombreColonnes() > 1 ? liste->TexteCellule(l, 1).GetString() : "") + "\n";
        }
    }
    fermerRun();
    ::SetEnvironmentVariableA("QX_TRAITEMENT_TEXTE_LISTES", runs.c_str());
    ::SetEnvironmentVariableA("QX_TRAITEMENT_TEXTE_LIGNES", lignes.c_str());
}

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WMU_OUVRIR_DOCUMENT_TEXTE) {
        NoterFusion();
        DemanderQuestionnaire();
    }
    if (message == WMU_OUVRIR_DOCUMENT_TEXTE || message == WMU_EDITER_DOCUMENT_TEXTE) {
        char trace[600];
        const char* chemin = reinterpret_cast<const char*>(lParam);
        std::snprintf(trace, sizeof trace, "%u %u %s", message - WM_USER, static_cast<unsigned>(wParam),
                      chemin ? chemin : "(0)");
        ::SetEnvironmentVariableA("QX_TRAITEMENT_TEXTE", trace);
        return message == WMU_OUVRIR_DOCUMENT_TEXTE ? kReponseImpression : 1;
    }
    // Loaded as a module, it may always be left.
    if (message == WMU_ACTIVATE_MODULE)
        return 1;
    return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace

extern "C" {

__declspec(dllexport) CWnd* __stdcall CreerModule(DWORD)
{
    if (!g_fenetre.m_hWnd) {
        WNDCLASSA classe{};
        classe.lpfnWndProc = Procedure;
        classe.hInstance = g_instance;
        classe.lpszClassName = kClasse;
        ::RegisterClassA(&classe);
        HWND hwnd = ::CreateWindowExA(0, kClasse, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, g_instance, nullptr);
        if (!hwnd)
            return nullptr;
        g_fenetre.Attach(hwnd);
    }
    return &g_fenetre;
}

__declspec(dllexport) void __stdcall DetruireModule()
{
    if (HWND hwnd = g_fenetre.Detach())
        ::DestroyWindow(hwnd);
}

} // extern "C"

BOOL WINAPI DllMain(HINSTANCE instance, DWORD raison, LPVOID)
{
    if (raison == DLL_PROCESS_ATTACH)
        g_instance = instance;
    if (raison == DLL_PROCESS_DETACH)
        ::UnregisterClassA(kClasse, instance);
    return TRUE;
}
