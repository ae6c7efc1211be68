// The language resource library and the interface-language choice at start.
#include "QUARTELIS32App.h"

#include "DlgChoixLangue.h"
#include "app_state.h"
#include "common32.h"
#include "edition_registry.h"
#include "external_libraries.h"
#include "language_library.h"

BOOL CQUARTELIS32App::ChargerRessourcesLangue()
{
    AppelerBaseRessourcesLangue();

    CString candidat = ChoisirFichierRessourcesLangue(DonneCheminApplication(0), static_cast<WORD>(GetLangID()));
    HINSTANCE bibliotheque = LoadLibraryA(candidat);
    if (!bibliotheque) {
        CString message;
        message.Format("Impossible de charger les ressources graphiques pour la langue choisie.\n\n"
                       "Le fichier %s n'existe pas !\n\nVérifiez l'installation de l'application !",
                       candidat.GetString());
        AfxMessageBox(message, MB_OK | MB_ICONSTOP);
        return FALSE;
    }
    g_hRessourcesLangue = bibliotheque;
    // Templates and strings of the program and of the module libraries are
    // found in the language library as well.
    AfxAddResourceModule(bibliotheque);
    FixeRessourcesLangue(bibliotheque);
    using InitLibRes2 = void(__stdcall*)();
    if (auto entree = reinterpret_cast<InitLibRes2>(GetProcAddress(bibliotheque, "InitLibRes2")))
        entree();
    return TRUE;
}

BOOL CQUARTELIS32App::ChoisirLangueAuDemarrage()
{
    CString valeurParDefaut = LireValeurRacineEdition(nullptr);

    int nodemo = m_strLigneDeCommande.Find("NODEMO");
    if (nodemo >= 0) {
        // A restart after a language choice: do not ask again.
        m_strLigneDeCommande = m_strLigneDeCommande.Left(nodemo);
        return FALSE;
    }
    if (valeurParDefaut.CompareNoCase("DEMO") != 0)
        return FALSE;

    CDlgChoixLangue dialogue(nullptr);
    if (dialogue.DoModal() != IDOK)
        return FALSE;

    char programme[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, programme, sizeof programme);
    RunExternalProcess(programme, m_strLigneDeCommande + "NODEMO");
    // Even when the restart failed this instance ends: the choice is stored.
    g_bInstanceRelayee = TRUE;
    return TRUE;
}
