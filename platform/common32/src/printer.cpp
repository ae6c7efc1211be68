/*
 * Reads and sets the Windows default printer. The CString form calls the buffer form twice, first
 * for the size and then for the name.
 */
#include "common32_printer.h"

#include <winspool.h>

#include <vector>

BOOL DPGetDefaultPrinter(char* nom, DWORD* taille)
{
    if (!taille)
        return FALSE;
    if (nom && *taille > 0)
        nom[0] = '\0';
    DWORD voulu = *taille;
    // On failure voulu holds the size the system asks for, which is handed back through taille.
    if (!::GetDefaultPrinterA(*taille > 0 ? nom : nullptr, &voulu)) {
        *taille = voulu;
        if (nom && *taille > 0)
            nom[0] = '\0';
        return FALSE;
    }
    *taille = voulu;
    return TRUE;
}

CString DPGetDefaultPrinter()
{
    DWORD taille = 0;
    // Without a buffer the call is expected to fail and leave the needed size; zero means there is
    // no name to fetch.
    if (DPGetDefaultPrinter(nullptr, &taille) || taille == 0)
        return CString();
    std::vector<char> nom(taille + 1, '\0');
    DWORD capacite = static_cast<DWORD>(nom.size());
    if (!DPGetDefaultPrinter(nom.data(), &capacite))
        return CString();
    return CString(nom.data());
}

BOOL DPSetDefaultPrinter(const char* nom)
{
    // A null name would make the system choose a printer of its own.
    if (!nom || !*nom)
        return FALSE;
    return ::SetDefaultPrinterA(nom);
}
