#pragma once
// The suite's libraries that the start-up and shut-down reach by file name:
// each is looked up in the application folder, and a missing library or entry
// is skipped.

#include "afx.h"
#include "FileReseau.h"

// The library of the application folder, or nullptr (a handle of 32 or less
// counts as a failure).
HINSTANCE ChargerBibliothequeApplication(const char* nom);

// An entry of a loaded library as the function type the caller knows it by;
// nullptr without a library or without that entry.
template <class Fonction>
Fonction EntreeDeBibliotheque(HINSTANCE module, LPCSTR nom)
{
    // Through the generic function type, which converts to any other.
    return module ? reinterpret_cast<Fonction>(reinterpret_cast<void (*)()>(::GetProcAddress(module, nom))) : nullptr;
}

// UiText32.dll's entry of ordinal 1, called once before the language library
// is looked for.
void AppelerBaseRessourcesLangue();

// HealthCard.dll ExecuteCommandeSV(0, commande, code), library freed at once.
void ExecuterCommandeCarteVitale(const char* commande, int code);

// OrbScanning.dll: start with the main window, stop before the library is freed.
void DemarrerNumerisation(HINSTANCE bibliotheque, HWND fenetrePrincipale);
void ArreterNumerisation(HINSTANCE bibliotheque);

// The practice network: Network.dll's CFileReseau object (its entry of
// ordinal 1), loaded on first use and kept for the run; nullptr when the
// library or its entry is missing.
class CFileReseauAcces {
public:
    CFileReseau* Objet();

private:
    HINSTANCE m_module = nullptr;
    CFileReseau* m_objet = nullptr;
};
CFileReseau* DonneFileReseauProgramme();

// Nonzero = connected (also when this workstation has no network library).
BOOL ConnecterReseau();
void DeconnecterReseau();

// One byte of the practice record as the data library last read it.
BYTE LireCabinetOctet(unsigned offset);
