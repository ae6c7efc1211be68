// Start-up checks of the data: engine settings, data file, practice record,
// data folders, help file.
#include "QUARTELIS32App.h"

#include "common32.h"
#include "data_folders.h"
#include "engine_settings.h"
#include "help_file.h"

void CQUARTELIS32App::ParametrerMoteurBase()
{
    // A missing entry counts as 1, so the settings are written unless the entry is explicitly 0.
    if (LireApplicationIni("RESEAU", "BTrieve", 1) == 0)
        return;
    MEMORYSTATUSEX memoire{};
    // GlobalMemoryStatusEx fails unless the size is filled in beforehand.
    memoire.dwLength = sizeof memoire;
    if (!GlobalMemoryStatusEx(&memoire))
        return;
    EcrireParametresMoteur(HKEY_LOCAL_MACHINE, memoire.ullTotalPhys);
}

BOOL CQUARTELIS32App::VerifierRepertoires()
{
    return VerifierDossiersDonnees(GetProjectType()) ? TRUE : FALSE;
}

void CQUARTELIS32App::InitialiserFichierAide()
{
    EcrireApplicationIni("Propriétés\\Dialogues", "HelpID", 0);
    m_strFichierAide = CheminFichierAide(GetProjectType(), static_cast<WORD>(GetPrimaryLangID()),
                                         DonneCheminApplication(0));
    // The help path points into the member string's text, so m_strFichierAide must stay alive and
    // unchanged while help is in use.
    m_pszHelpFilePath = m_strFichierAide;
}
