// The health-card side of the frame: the teletransmission dialogs of
// HealthCard.dll, and the command lines with which the health-card software
// asks the running program to pass a one-letter command to its window.
#include "MainFrm.h"

#include <cstdlib>
#include <cstring>

#include "BibliothequeTemporaire.h"
#include "common32.h"
#include "wmu_messages.h"

namespace {

constexpr char kSection[] = "SESAM";
constexpr UINT kQuestionTeletransmission = 32621;
// How long the health-card software may take to show it runs (its "\Start"
// or "\Stop" file) before a command line is given up; a setting, so that a
// slow workstation can wait longer.
constexpr int kAttenteInterfaceParDefautMs = 30000;
constexpr DWORD kPasAttenteMs = 100;

struct TCommutateur {
    const char* textes[4];
    char commande; // posted as wParam
};

// In test order: the first switch found anywhere in the line wins, so the
// longer forms come before their prefixes.
constexpr TCommutateur kCommutateurs[] = {
    {{"-SV_2", "/SV_2"}, '2'},
    {{"-SV_R", "/SV_R"}, 'R'},
    {{"-SV_T", "/SV_T"}, 'T'},
    {{"-SV_P", "/SV_P"}, 'P'},
    {{"-SV_V", "/SV_V"}, 'V'},
    {{"-SV_L", "/SV_L"}, 'L'},
    {{"-SV_S", "/SV_S"}, 'S'},
    {{"-SV_@_", "/SV_@_", "-SV_A_", "/SV_A_"}, 'A'},
    {{"-SV_@", "/SV_@", "-SV_A", "/SV_A"}, 'M'},
    {{"-SV_W", "/SV_W"}, 'W'},
    {{"-SV_E", "/SV_E"}, 'E'},
    {{"-SV_K", "/SV_K"}, 'K'},
    {{"-SV_D", "/SV_D"}, 'D'},
    {{"-SV_F", "/SV_F"}, 'F'},
    {{"-SV_?O", "/SV_?O"}, 'Y'},
    {{"-SV_?N", "/SV_?N"}, 'N'},
};

bool Existe(const CString& fichier) { return ::GetFileAttributesA(fichier) != INVALID_FILE_ATTRIBUTES; }

// The platform's NT family has the version's high bit clear.
int TempoSecuParDefaut() { return (::GetVersion() & 0x80000000u) == 0 ? 0 : 100; }

} // namespace

char CMainFrame::CommandeSesamDeLaLigne(const char* pszLigne, WPARAM& cCommande, LPARAM& nNombre)
{
    cCommande = 0;
    nNombre = 0;
    const char* ligne = pszLigne ? pszLigne : "";
    for (const TCommutateur& commutateur : kCommutateurs) {
        for (const char* texte : commutateur.textes) {
            if (!texte || !std::strstr(ligne, texte))
                continue;
            cCommande = static_cast<WPARAM>(commutateur.commande);
            if (commutateur.commande == 'A' && std::strlen(ligne) > 6) {
                long nombre = 0;
                for (const char* c = ligne + 6; *c >= '0' && *c <= '9'; ++c)
                    nombre = nombre * 10 + (*c - '0');
                nNombre = static_cast<LPARAM>(nombre);
            }
            return 'P';
        }
    }
    if (std::strchr(ligne, 'Y'))
        return 'Y';
    return 0;
}

void CMainFrame::TraiterLigneDeCommandeSesam(const CString& ligne)
{
    if (LireApplicationIni(kSection, "UseLogicMAX", 0) != 0)
        return;
    const HWND cible = reinterpret_cast<HWND>(static_cast<INT_PTR>(LireApplicationIni(kSection, "Fenetre", 0)));

    const CString dossierApplication = DonneCheminApplication(0);
    const CString ini = LireApplicationIni("CHEMIN", "SVINI", dossierApplication + "pyxvital.ini");
    const CString dossierInterface = LireFichierIni("Répertoires", "Interface", dossierApplication + "INTERF", ini);

    // The health-card software shows it runs by one of these files. Without
    // them it will not take the command: after the bounded wait the line is
    // dropped rather than keeping this window frozen for good.
    const int attente = LireApplicationIni(kSection, "AttenteInterface", kAttenteInterfaceParDefautMs);
    const DWORD debut = ::GetTickCount();
    while (!Existe(dossierInterface + "\\Start") && !Existe(dossierInterface + "\\Stop")) {
        if (::GetTickCount() - debut >= static_cast<DWORD>(attente > 0 ? attente : 0))
            return;
        ::Sleep(kPasAttenteMs);
    }

    int tempo = LireApplicationIni(kSection, "TempoSecu", TempoSecuParDefaut());
    if (tempo < 0)
        tempo = 0;
    EcrireApplicationIni(kSection, "TempoSecu", tempo);
    if (tempo > 0)
        ::Sleep(static_cast<DWORD>(tempo));

    EcrireApplicationIni(kSection, "Erreur", ligne.GetLength() > 5 ? static_cast<const char*>(ligne.Mid(5)) : "");

    WPARAM commande = 0;
    LPARAM nombre = 0;
    switch (CommandeSesamDeLaLigne(ligne, commande, nombre)) {
    case 'P': ::PostMessageA(cible, WMU_COMMANDE_SESAM_VITALE, commande, nombre); break;
    case 'Y': OnTraductionArl(); break;
    default: break;
    }
}

void CMainFrame::AppelerDialogueCarteVitale(const char* pszEntree)
{
    CBibliothequeTemporaire bibliotheque("HealthCard.dll");
    using Entree = int(__stdcall*)(CWnd*);
    if (auto dialogue = bibliotheque.Entree<Entree>(pszEntree))
        dialogue(this);
}

void CMainFrame::OnTeletransmissionFSE()
{
    if (AfxMessageBox(QLLoadString(kQuestionTeletransmission), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    EcrireApplicationIni(kSection, "Fenetre", static_cast<int>(reinterpret_cast<INT_PTR>(m_hWnd)));
    AppelerDialogueCarteVitale("ExecDlgTeletransmissionFSE");
}

void CMainFrame::OnReceptionArl()
{
    EcrireApplicationIni(kSection, "Fenetre", static_cast<int>(reinterpret_cast<INT_PTR>(m_hWnd)));
    AppelerDialogueCarteVitale("ExecDlgReceptionArlTeletrans");
}

void CMainFrame::OnTraductionArl()
{
    EcrireApplicationIni(kSection, "Fenetre", static_cast<int>(reinterpret_cast<INT_PTR>(m_hWnd)));
    AppelerDialogueCarteVitale("ExecDlgTraductionARLTeletrans");
}

void CMainFrame::OnProprietesTeletransmission() { AppelerDialogueCarteVitale("ExecDlgProprietesTeletrans"); }
