// Brings the running program to one scene for a screenshot, as a user would:
//   pilote_captures session          waits for the session opening dialog
//   pilote_captures fiche <patient> [tab]
//                                    logs in, opens the patient and the
//                                    patient record module, on that tab
//                                    of its sheet (counted from 0)
//   pilote_captures recherche <text> logs in, opens the patient search and
//                                    searches the surnames starting so
//   pilote_captures numero <patient> the same, then modification and the
//                                    file-number dialog of the identity page
//   pilote_captures liaisons [id]    logs in, opens the link settings dialog
//                                    and, given a button id, the program
//                                    dialog that button opens
//   pilote_captures email <page>     logs in, opens the e-mail settings
//                                    wizard and goes on to that page
//   pilote_captures modele <patient> logs in, opens the patient and the
//                                    template choice of document printing
//   pilote_captures application <tab>|jeux
//                                    logs in, opens the application settings
//                                    on that tab, or gives the first data-set
//                                    password and opens its folder set
//   pilote_captures controle-tarifs  logs in, then starts the tariff check's
//                                    preview, which runs the job on a small
//                                    fee table and shows its summary
//   pilote_captures apercu-vidal pathologie|allergie
//                                    logs in, then starts a drug-database
//                                    picker with a search typed into it
//   pilote_captures medical <patient> logs in, opens the patient record on
//                                    its medical tab and starts modifying
//   pilote_captures medical-vidal <patient>
//                                    the same with the drug database's path
//                                    set: the drug-database medical page
// Answers 0 once the scene is on the screen, 1 when it could not be reached.
#include <windows.h>
#include <commctrl.h>
#include <prsht.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "qx_ids.h"
#include "support/remote_dialog.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

constexpr char kClassePrincipale[] = "FENETRE_QUARTELIS32";
constexpr UINT kCommandeDossierPatient = 30036;
constexpr UINT kCommandeParametresLiaisons = 32812;
constexpr UINT kCommandeParametresBarreModule = 32780;
constexpr UINT kCommandeParametresApplication = 32800;
// The modules page's position in the application settings sheet.
constexpr int kOngletModules = 5;
// The modules page of the application settings: the password change and the
// folder sets, with the fields of their dialogs.
constexpr int kBoutonMotDePasse = 30443;
constexpr int kBoutonCheminsProteges = 30447;
constexpr int kChampNouveauMotDePasse = 25164;
constexpr int kChampConfirmation = 25166;
constexpr int kChampMotDePasseJeu = 25172;
constexpr int kBoutonNumeroDossier = 10108;
constexpr UINT kActionRecherchePatient = 24527;
constexpr int kChampNom = 7451;
constexpr UINT kCommandeImprimerDocument = 32799;
// The e-mail wizard: its server field and its Next button.
constexpr int kChampServeurEmail = 26410;
constexpr int kBoutonSuivant = 0x3024;

struct TRechercheControle {
    int id;
    HWND trouve = nullptr;
};

BOOL CALLBACK ChercherControle(HWND fenetre, LPARAM parametre)
{
    auto* recherche = reinterpret_cast<TRechercheControle*>(parametre);
    if (GetDlgCtrlID(fenetre) == recherche->id && IsWindowVisible(fenetre)) {
        recherche->trouve = fenetre;
        return FALSE;
    }
    return TRUE;
}

// A visible control of that id anywhere inside the window.
HWND ControleVisible(HWND fenetre, int id)
{
    TRechercheControle recherche{id};
    EnumChildWindows(fenetre, ChercherControle, reinterpret_cast<LPARAM>(&recherche));
    return recherche.trouve;
}

BOOL CALLBACK ChercherOnglets(HWND fenetre, LPARAM parametre)
{
    char classe[32] = {};
    GetClassNameA(fenetre, classe, sizeof classe);
    if (lstrcmpiA(classe, WC_TABCONTROLA) == 0 && IsWindowVisible(fenetre)) {
        *reinterpret_cast<HWND*>(parametre) = fenetre;
        return FALSE;
    }
    return TRUE;
}

// The correspondents page's demo: the demo patient given correspondents and
// appointments by a program of the tests, on the data file the program uses.
bool PreparerRendezVousDemo(int patient)
{
    char dossierData[MAX_PATH] = {};
    DWORD taille = sizeof dossierData;
    if (RegGetValueA(HKEY_CURRENT_USER, "Software\\QUARTELIS-40C\\QUARTELIS\\CHEMIN", "Data", RRF_RT_REG_SZ,
                     nullptr, dossierData, &taille) != ERROR_SUCCESS)
        return false;
    char dossier[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, dossier, MAX_PATH);
    std::string programme = dossier;
    programme = programme.substr(0, programme.find_last_of('\\') + 1) + "patient_record_demo_rendez_vous.exe";
    std::string ligne = "\"" + programme + "\" \"" + std::string(dossierData) + "\\DATAS.dex\" " + std::to_string(patient);
    STARTUPINFOA si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessA(programme.c_str(), ligne.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
        return false;
    WaitForSingleObject(pi.hProcess, 30000);
    DWORD code = 1;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return code == 0;
}

// Shows that page of the first visible property sheet inside the window,
// as a click on its tab does.
bool ChoisirOnglet(HWND fenetre, int onglet)
{
    HWND onglets = nullptr;
    EnumChildWindows(fenetre, ChercherOnglets, reinterpret_cast<LPARAM>(&onglets));
    if (!onglets)
        return false;
    DWORD_PTR resultat = 0;
    SendMessageTimeoutA(GetParent(onglets), PSM_SETCURSEL, static_cast<WPARAM>(onglet), 0, SMTO_NORMAL, 10000,
                        &resultat);
    return resultat != 0;
}

HWND AttendreFenetrePrincipale(DWORD delaiMs)
{
    const DWORD debut = GetTickCount();
    while (GetTickCount() - debut < delaiMs) {
        if (HWND principale = FindWindowA(kClassePrincipale, nullptr); principale && IsWindowVisible(principale))
            return principale;
        Sleep(100);
    }
    return nullptr;
}

// Answers every dialog of the program with OK until none comes for a while
// (the session opening, then the choices and tips that may follow it).
int RepondreJusquAuCalme(DWORD pid, HANDLE processus, DWORD calmeMs)
{
    int reponses = 0;
    while (RemoteDialog dialogue = WaitForRemoteDialog(pid, processus, calmeMs)) {
        std::printf("dialogue \"%s\": OK\n", dialogue.title.c_str());
        PressRemote(dialogue, IDOK);
        ++reponses;
        Sleep(300);
    }
    return reponses;
}

// Logs in: the session opening, then whatever dialogs follow it.
bool OuvrirSession(DWORD pid, HANDLE processus)
{
    if (RepondreJusquAuCalme(pid, processus, 20000) == 0)
        return false;
    RepondreJusquAuCalme(pid, processus, 3000);
    return true;
}

// Opens the patient and the patient record module.
void OuvrirFiche(HWND principale, DWORD pid, HANDLE processus, int patient)
{
    DWORD_PTR resultat = 0;
    SendMessageTimeoutA(principale, WMU_OUVRIR_PATIENT, static_cast<WPARAM>(patient), 0, SMTO_NORMAL, 20000,
                        &resultat);
    RepondreJusquAuCalme(pid, processus, 2000);
    SendMessageTimeoutA(principale, WMU_OUVRIR_MODULE, kCommandeDossierPatient, 0, SMTO_NORMAL, 20000, &resultat);
    RepondreJusquAuCalme(pid, processus, 2000);
}

// Lets the program paint what the last request changed.
void AttendreAffichage(HWND principale)
{
    DWORD_PTR resultat = 0;
    SendMessageTimeoutA(principale, WM_NULL, 0, 0, SMTO_NORMAL, 10000, &resultat);
    Sleep(1500);
}

} // namespace

namespace {

void Saisir(HWND dialogue, int id, const char* texte)
{
    DWORD_PTR resultat = 0;
    SendMessageTimeoutA(GetDlgItem(dialogue, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(texte), SMTO_NORMAL, 10000,
                        &resultat);
}

void Cliquer(HWND page, int id)
{
    PostMessageA(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(page, id)));
}

// A dialog of the program by its title, once it is shown; nullptr after the delay.
HWND AttendreDialogue(const char* titre, DWORD delaiMs)
{
    const DWORD debut = GetTickCount();
    while (GetTickCount() - debut < delaiMs) {
        if (HWND dialogue = FindWindowA(MAKEINTATOM(32770), titre); dialogue && IsWindowVisible(dialogue))
            return dialogue;
        Sleep(100);
    }
    return nullptr;
}

// On the modules page: the first data-set password given (the demo data have
// none), then typed to open that set's folders.
bool DonnerMotDePasseEtOuvrirJeu(HWND parametres)
{
    HWND onglets = nullptr;
    EnumChildWindows(parametres, ChercherOnglets, reinterpret_cast<LPARAM>(&onglets));
    DWORD_PTR resultat = 0;
    if (!onglets || !SendMessageTimeoutA(GetParent(onglets), PSM_GETCURRENTPAGEHWND, 0, 0, SMTO_NORMAL, 10000, &resultat))
        return false;
    HWND page = reinterpret_cast<HWND>(resultat);
    Cliquer(page, kBoutonMotDePasse);
    HWND changement = AttendreDialogue("Modification du mot de passe", 10000);
    if (!changement)
        return false;
    Saisir(changement, kChampNouveauMotDePasse, "demo");
    Saisir(changement, kChampConfirmation, "demo");
    Cliquer(changement, IDOK);
    Sleep(800);
    if (IsWindow(changement) && IsWindowVisible(changement))
        return false;
    Cliquer(page, kBoutonCheminsProteges);
    HWND saisie = AttendreDialogue("Mot de passe", 10000);
    if (!saisie)
        return false;
    Saisir(saisie, kChampMotDePasseJeu, "demo");
    Cliquer(saisie, IDOK);
    return AttendreDialogue("Répertoires protégés : jeu de données 1", 10000) != nullptr;
}

} // namespace

int main(int argc, char** argv)
{
    const std::string scene = argc > 1 ? argv[1] : "session";
    // The program runs in a desktop of its own (a Wine virtual desktop):
    // its windows are found and answered there.
    // The desktop appears with the program's start, which may still be on
    // its way.
    if (const char* bureau = std::getenv("QX_BUREAU"); bureau && *bureau) {
        HDESK hBureau = nullptr;
        for (int essai = 0; !hBureau && essai < 300; ++essai) {
            hBureau = OpenDesktopA(bureau, 0, FALSE, GENERIC_ALL);
            if (!hBureau)
                Sleep(100);
        }
        if (!hBureau || !SetThreadDesktop(hBureau)) {
            std::fprintf(stderr, "pilote_captures: no desktop %s\n", bureau);
            return 1;
        }
    }
    HWND principale = AttendreFenetrePrincipale(60000);
    if (!principale) {
        std::fprintf(stderr, "pilote_captures: no main window\n");
        return 1;
    }
    DWORD pid = 0;
    GetWindowThreadProcessId(principale, &pid);
    HANDLE processus = OpenProcess(SYNCHRONIZE, FALSE, pid);

    int statut = 1;
    if (scene == "session") {
        if (RemoteDialog dialogue = WaitForRemoteDialog(pid, processus, 60000)) {
            AttendreAffichage(principale);
            statut = 0;
        }
    } else if (scene == "fiche" && argc > 2) {
        if (OuvrirSession(pid, processus)) {
            OuvrirFiche(principale, pid, processus, std::atoi(argv[2]));
            if (argc <= 3 || ChoisirOnglet(principale, std::atoi(argv[3]))) {
                AttendreAffichage(principale);
                statut = 0;
            }
        }
    } else if (scene == "recherche" && argc > 2) {
        if (OuvrirSession(pid, processus)) {
            PostMessageA(principale, WMU_ACTION_BUTTON_LEFT_CLICK, kActionRecherchePatient, 0);
            if (RemoteDialog recherche = WaitForRemoteDialog(pid, processus, 10000)) {
                // Typed into the name field, then Enter, which leaves the
                // field and so searches.
                HWND nom = GetDlgItem(recherche.hwnd, kChampNom);
                for (const char* c = argv[2]; *c; ++c)
                    SendMessageA(nom, WM_CHAR, static_cast<unsigned char>(*c), 1);
                SendMessageA(recherche.hwnd, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(recherche.hwnd, IDOK)));
                AttendreAffichage(principale);
                statut = 0;
            }
        }
    } else if (scene == "identite" && argc > 2) {
        // The identity page, viewed, or being modified with "modif".
        if (OuvrirSession(pid, processus)) {
            OuvrirFiche(principale, pid, processus, std::atoi(argv[2]));
            if (argc > 3 && std::string(argv[3]) == "modif") {
                DWORD_PTR resultat = 0;
                SendMessageTimeoutA(principale, WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_MODIFIER, 0, SMTO_NORMAL,
                                    20000, &resultat);
            }
            AttendreAffichage(principale);
            statut = 0;
        }
    } else if (scene == "numero" && argc > 2) {
        if (OuvrirSession(pid, processus)) {
            OuvrirFiche(principale, pid, processus, std::atoi(argv[2]));
            // The action bar's click, as the shell passes it to the module.
            DWORD_PTR resultat = 0;
            SendMessageTimeoutA(principale, WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_MODIFIER, 0, SMTO_NORMAL, 20000,
                                &resultat);
            if (HWND bouton = ControleVisible(principale, kBoutonNumeroDossier)) {
                PostMessageA(GetParent(bouton), WM_COMMAND, MAKEWPARAM(kBoutonNumeroDossier, BN_CLICKED),
                             reinterpret_cast<LPARAM>(bouton));
                if (WaitForRemoteDialog(pid, processus, 10000)) {
                    AttendreAffichage(principale);
                    statut = 0;
                }
            }
        }
    } else if (scene == "liaisons") {
        if (OuvrirSession(pid, processus)) {
            PostMessageA(principale, WM_COMMAND, kCommandeParametresLiaisons, 0);
            if (RemoteDialog liaisons = WaitForRemoteDialog(pid, processus, 10000)) {
                statut = 0;
                if (argc > 2) {
                    PressRemote(liaisons, std::atoi(argv[2]));
                    statut = WaitForRemoteDialog(pid, processus, 10000) ? 0 : 1;
                }
                AttendreAffichage(principale);
            }
        }
    } else if (scene == "barre" && argc > 2) {
        // The module-bar settings on one page (its position in the sheet).
        if (OuvrirSession(pid, processus)) {
            PostMessageA(principale, WM_COMMAND, kCommandeParametresBarreModule, 0);
            if (RemoteDialog barre = WaitForRemoteDialog(pid, processus, 10000)) {
                if (ChoisirOnglet(barre.hwnd, std::atoi(argv[2]))) {
                    AttendreAffichage(principale);
                    statut = 0;
                }
            }
        }
    } else if (scene == "barre-action" && argc > 2) {
        // The action-bar settings from the frame's command, on one page.
        if (OuvrirSession(pid, processus)) {
            PostMessageA(principale, WM_COMMAND, 32795, 0);
            if (RemoteDialog barre = WaitForRemoteDialog(pid, processus, 10000)) {
                if (ChoisirOnglet(barre.hwnd, std::atoi(argv[2]))) {
                    AttendreAffichage(principale);
                    statut = 0;
                }
            }
        }
    } else if (scene == "email" && argc > 2) {
        if (OuvrirSession(pid, processus)) {
            PostMessageA(principale, WMU_PARAMETRER_EMAIL, 1, 0);
            if (RemoteDialog assistant = WaitForRemoteDialog(pid, processus, 10000)) {
                statut = 0;
                for (int page = 0; page < std::atoi(argv[2]) && statut == 0; ++page) {
                    // A server is needed to go past the first page.
                    if (HWND serveur = ControleVisible(assistant.hwnd, kChampServeurEmail))
                        SendMessageTimeoutA(serveur, WM_SETTEXT, 0,
                                            reinterpret_cast<LPARAM>("smtp.cabinet-exemple.fr"), SMTO_NORMAL,
                                            10000, nullptr);
                    PostMessageA(assistant.hwnd, WM_COMMAND, MAKEWPARAM(kBoutonSuivant, BN_CLICKED),
                                 reinterpret_cast<LPARAM>(GetDlgItem(assistant.hwnd, kBoutonSuivant)));
                    Sleep(800);
                    statut = IsWindow(assistant.hwnd) ? 0 : 1;
                }
                AttendreAffichage(principale);
            }
        }
    } else if (scene == "modele" && argc > 2) {
        if (OuvrirSession(pid, processus)) {
            DWORD_PTR resultat = 0;
            SendMessageTimeoutA(principale, WMU_OUVRIR_PATIENT, static_cast<WPARAM>(std::atoi(argv[2])), 0,
                                SMTO_NORMAL, 20000, &resultat);
            RepondreJusquAuCalme(pid, processus, 2000);
            PostMessageA(principale, WM_COMMAND, kCommandeImprimerDocument, 0);
            if (WaitForRemoteDialog(pid, processus, 10000)) {
                AttendreAffichage(principale);
                statut = 0;
            }
        }
    } else if (scene == "application" && argc > 2) {
        if (OuvrirSession(pid, processus)) {
            PostMessageA(principale, WM_COMMAND, kCommandeParametresApplication, 0);
            if (RemoteDialog parametres = WaitForRemoteDialog(pid, processus, 10000)) {
                if (std::string(argv[2]) != "jeux") {
                    statut = ChoisirOnglet(parametres.hwnd, std::atoi(argv[2])) ? 0 : 1;
                } else if (ChoisirOnglet(parametres.hwnd, kOngletModules)) {
                    statut = DonnerMotDePasseEtOuvrirJeu(parametres.hwnd) ? 0 : 1;
                }
                AttendreAffichage(principale);
            }
        }
    } else if (scene == "medical" && argc > 2) {
        // The classic medical page (the third tab), being modified.
        if (OuvrirSession(pid, processus)) {
            OuvrirFiche(principale, pid, processus, std::atoi(argv[2]));
            if (ChoisirOnglet(principale, 2)) {
                DWORD_PTR resultat = 0;
                SendMessageTimeoutA(principale, WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_MODIFIER, 0, SMTO_NORMAL,
                                    20000, &resultat);
                AttendreAffichage(principale);
                statut = 0;
            }
        }
    } else if (scene == "medical-vidal" && argc > 2) {
        // The drug-database medical page (the third tab), being modified: the
        // drug database's path is set once the program has checked it at its
        // start, so that the record sheet takes that page.
        if (OuvrirSession(pid, processus)) {
            HKEY cle = nullptr;
            const char chemin[] = "C:\\Vidal\\";
            if (RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\QUARTELIS-40C\\QUARTELIS\\Propri\xE9t\xE9s\\Vidal", 0,
                                nullptr, 0, KEY_SET_VALUE, nullptr, &cle, nullptr) == ERROR_SUCCESS) {
                RegSetValueExA(cle, "Chemin", 0, REG_SZ, reinterpret_cast<const BYTE*>(chemin), sizeof chemin);
                RegCloseKey(cle);
            }
            OuvrirFiche(principale, pid, processus, std::atoi(argv[2]));
            if (ChoisirOnglet(principale, 2)) {
                DWORD_PTR resultat = 0;
                SendMessageTimeoutA(principale, WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_MODIFIER, 0, SMTO_NORMAL,
                                    20000, &resultat);
                AttendreAffichage(principale);
                statut = 0;
            }
        }
    } else if (scene == "examen" && argc > 2) {
        // The contra-indication examination over the patient's record, as
        // its action button opens it.
        if (OuvrirSession(pid, processus)) {
            OuvrirFiche(principale, pid, processus, std::atoi(argv[2]));
            PostMessageA(principale, WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_CISEXAMEN, 0);
            if (WaitForRemoteDialog(pid, processus, 10000)) {
                AttendreAffichage(principale);
                statut = 0;
            }
        }
    } else if (scene == "apercu-vidal" && argc > 2) {
        // No page of the program opens the pickers yet: a program of its own
        // shows one over the main window, in the program's desktop.
        if (OuvrirSession(pid, processus)) {
            char dossier[MAX_PATH] = {};
            GetModuleFileNameA(nullptr, dossier, MAX_PATH);
            std::string apercu = dossier;
            apercu = apercu.substr(0, apercu.find_last_of('\\') + 1) + "patient_record_apercu_vidal.exe";
            std::string bureau = std::getenv("QX_BUREAU") ? std::getenv("QX_BUREAU") : "";
            STARTUPINFOA si{};
            si.cb = sizeof si;
            si.lpDesktop = bureau.empty() ? nullptr : bureau.data();
            PROCESS_INFORMATION pi{};
            std::string ligne = "\"" + apercu + "\" " + argv[2];
            if (CreateProcessA(apercu.c_str(), ligne.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
                if (WaitForRemoteDialog(pi.dwProcessId, pi.hProcess, 30000)) {
                    AttendreAffichage(principale);
                    statut = 0;
                }
                CloseHandle(pi.hThread);
                CloseHandle(pi.hProcess);
            }
        }
    } else if (scene == "correspondants" && argc > 2) {
        // The correspondents page (the fourth tab) of a demo patient given
        // correspondents and appointments; with "rappel", its reminder-mode
        // dialog opened while the record is modified.
        if (OuvrirSession(pid, processus) && PreparerRendezVousDemo(std::atoi(argv[2]))) {
            OuvrirFiche(principale, pid, processus, std::atoi(argv[2]));
            if (ChoisirOnglet(principale, 3)) {
                if (argc > 3 && std::string(argv[3]) == "rappel") {
                    DWORD_PTR resultat = 0;
                    SendMessageTimeoutA(principale, WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_MODIFIER, 0, SMTO_NORMAL,
                                        20000, &resultat);
                    if (HWND bouton = ControleVisible(principale, 10066)) {
                        Cliquer(GetParent(bouton), 10066);
                        statut = AttendreDialogue("Modes de rappel", 10000) ? 0 : 1;
                    }
                } else {
                    statut = 0;
                }
                AttendreAffichage(principale);
            }
        }
    } else if (scene == "controle-tarifs") {
        // Nothing in the program opens the summary: a program of its own
        // shows it over the main window, in the program's desktop.
        if (OuvrirSession(pid, processus)) {
            char dossier[MAX_PATH] = {};
            GetModuleFileNameA(nullptr, dossier, MAX_PATH);
            std::string apercu = dossier;
            apercu = apercu.substr(0, apercu.find_last_of('\\') + 1) + "app_settings_apercu_tarifs.exe";
            std::string bureau = std::getenv("QX_BUREAU") ? std::getenv("QX_BUREAU") : "";
            STARTUPINFOA si{};
            si.cb = sizeof si;
            si.lpDesktop = bureau.empty() ? nullptr : bureau.data();
            PROCESS_INFORMATION pi{};
            std::string ligne = "\"" + apercu + "\"";
            if (CreateProcessA(apercu.c_str(), ligne.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi)) {
                if (WaitForRemoteDialog(pi.dwProcessId, pi.hProcess, 30000)) {
                    AttendreAffichage(principale);
                    statut = 0;
                }
                CloseHandle(pi.hThread);
                CloseHandle(pi.hProcess);
            }
        }
    } else {
        std::fprintf(stderr, "pilote_captures: unknown scene %s\n", scene.c_str());
    }
    if (processus)
        CloseHandle(processus);
    return statut;
}
