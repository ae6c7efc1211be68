/*
 * Builds the path of the help file without checking that it exists; editions 3 and 4 ignore the
 * language.
 */
#include "help_file.h"

CString CheminFichierAide(int edition, WORD languePrincipale, const CString& dossierApplication)
{
    if (edition == 3)
        return dossierApplication + "POLYMAR2000.CHM";
    if (edition == 4)
        return dossierApplication + "QUARTEX.CHM";
    switch (languePrincipale) {
    case LANG_GERMAN:
    case LANG_ENGLISH:
    case LANG_SPANISH:
    case LANG_ITALIAN:
    case LANG_SWEDISH: {
        // The translated interfaces share the English help.
        CString dossier;
        // With "C:\App\" the result is "C:\App\Help\Help-409\QUARTEX.CHM"; the folder name is
        // fixed for all five languages.
        dossier.Format("%s%sHelp-%s", static_cast<const char*>(dossierApplication), "Help\\", "409");
        return dossier + "\\QUARTEX.CHM";
    }
    default:
        return dossierApplication + "QUARTEX.CHM";
    }
}
