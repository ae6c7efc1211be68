// A drug-database picker on the screen, for the screenshots: the stand-in
// made usable in this program's own settings, the picker opened and a search
// typed into it as a user would, until it is closed or the program is ended.
//   patient_record_apercu_vidal pathologie|allergie

#include <windows.h>

#include <cstring>
#include <string>

#include "afx.h"
#include "common32.h"
#include "druglink.h"
#include "vidal/DlgChoixAllergieVidal.h"
#include "vidal/DlgChoixPathologieVidal.h"

namespace {

struct TScene {
    UINT titre;
    int champ;
    const char* texte;
    int bouton;
    int liste;
};

TScene g_scene{};

// Types the search once the picker is up, then selects the first line.
void CALLBACK Chercher(HWND, UINT, UINT_PTR id, DWORD)
{
    HWND dialogue = FindWindowA(MAKEINTATOM(32770), QLLoadString(g_scene.titre));
    if (!dialogue)
        return; // not up yet: the timer comes again
    KillTimer(nullptr, id);
    SetDlgItemTextA(dialogue, g_scene.champ, g_scene.texte);
    SendMessageA(dialogue, WM_COMMAND, MAKEWPARAM(g_scene.bouton, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(dialogue, g_scene.bouton)));
    if (g_scene.liste)
        SendMessageA(GetDlgItem(dialogue, g_scene.liste), LB_SETSEL, TRUE, 0);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string choix = argc > 1 ? argv[1] : "pathologie";
    CWinApp application("apercu_choix_vidal");
    char programme[MAX_PATH] = {};
    ::GetModuleFileNameA(nullptr, programme, MAX_PATH);
    std::string binaires = programme;
    binaires.erase(binaires.find_last_of('\\') + 1);
    HINSTANCE langue = ::LoadLibraryExA((binaires + "UiText40C.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (!langue)
        return 2;
    FixeRessourcesLangue(langue);
    EcrireApplicationIni(DRUGLINK_SECTION, DRUGLINK_CLE_ETAT, DRUGLINK_ETAT_UTILISABLE);

    if (choix == "allergie") {
        g_scene = {10038, CDlgChoixAllergieVidal::IDC_RECHERCHE, "pénicilline", CDlgChoixAllergieVidal::IDC_RECHERCHER,
                   CDlgChoixAllergieVidal::IDC_LISTE};
        SetTimer(nullptr, 0, 300, Chercher);
        CDlgChoixAllergieVidal dialogue;
        dialogue.DoModal();
    } else {
        g_scene = {14974, CDlgChoixPathologieVidal::IDC_RECHERCHE, "as", CDlgChoixPathologieVidal::IDC_RECHERCHER, 0};
        SetTimer(nullptr, 0, 300, Chercher);
        CDlgChoixPathologieVidal dialogue;
        dialogue.DoModal();
    }
    return 0;
}
