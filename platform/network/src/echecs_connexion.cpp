#include "echecs_connexion.h"

#include <windows.h>

#include <cstdio>
#include <cstdlib>

namespace reseau {

namespace {

// The count as written: a decimal number, blanks and line ends around it
// allowed; anything else counts as 0.
long LireCompte(const std::string& texte)
{
    const char* debut = texte.c_str();
    while (*debut == ' ' || *debut == '\t' || *debut == '\r' || *debut == '\n')
        ++debut;
    char* fin = nullptr;
    long compte = std::strtol(debut, &fin, 10);
    if (fin == debut)
        return 0;
    while (*fin == ' ' || *fin == '\t' || *fin == '\r' || *fin == '\n')
        ++fin;
    return *fin == '\0' ? compte : 0;
}

} // namespace

bool ConsommerEchecConnexion(const std::string& dossierDonnees)
{
    const std::string chemin = dossierDonnees + kFichierEchecs;
    HANDLE fichier = INVALID_HANDLE_VALUE;
    // A test may be rewriting it at this very moment: wait a little.
    for (int essai = 0; essai < 50; ++essai) {
        fichier = CreateFileA(chemin.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
        if (fichier != INVALID_HANDLE_VALUE || GetLastError() != ERROR_SHARING_VIOLATION)
            break;
        Sleep(20);
    }
    if (fichier == INVALID_HANDLE_VALUE)
        return false;

    char tampon[64] = {};
    DWORD lus = 0;
    ReadFile(fichier, tampon, sizeof tampon - 1, &lus, nullptr);
    const long compte = LireCompte(std::string(tampon, lus));
    if (compte > 0) {
        char texte[32];
        int longueur = std::snprintf(texte, sizeof texte, "%ld\r\n", compte - 1);
        DWORD ecrits = 0;
        SetFilePointer(fichier, 0, nullptr, FILE_BEGIN);
        WriteFile(fichier, texte, static_cast<DWORD>(longueur), &ecrits, nullptr);
        SetEndOfFile(fichier);
    }
    CloseHandle(fichier);
    return compte != 0;
}

} // namespace reseau
