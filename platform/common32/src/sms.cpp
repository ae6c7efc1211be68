/*
 * Tells the user in a message box that the SMS account cannot be reloaded here, or that none is
 * defined when the identifier is null or empty, and returns FALSE in both cases.
 */
#include "common32_sms.h"

BOOL charger_compte(const char* identifiant)
{
    const CString compte = identifiant ? identifiant : "";
    CString texte;
    if (compte.IsEmpty())
        texte = "Aucun compte SMS n'est défini pour ce cabinet.";
    else
        texte.Format("Le rechargement du compte SMS « %s » n'est pas disponible sur ce poste.", compte.GetString());
    AfxMessageBox(texte, MB_OK | MB_ICONINFORMATION);
    return FALSE;
}
