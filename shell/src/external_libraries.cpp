/*
 * Reaches optional libraries by file name and turns an absent library or entry into a skipped call
 * or a default answer. Some helpers load a library for a single call, the scanning pair works on a
 * handle that the caller owns, and the network object is kept in one shared accessor that
 * connecting and disconnecting both go through.
 */
#include "external_libraries.h"

#include "BibliothequeTemporaire.h"

#include "common32.h"
#include "datastore.h"

HINSTANCE ChargerBibliothequeApplication(const char* nom)
{
    // By full path: never a library of the same name from the search path.
    CString chemin = DonneCheminApplication(0) + nom;
    HINSTANCE module = LoadLibraryA(chemin);
    if (reinterpret_cast<UINT_PTR>(module) <= 32)
        return nullptr;
    return module;
}

void AppelerBaseRessourcesLangue()
{
    CBibliothequeTemporaire base("UiText32.dll");
    using Entree = LONG(__stdcall*)();
    if (auto entree = base.Entree<Entree>(MAKEINTRESOURCEA(1)))
        entree();
}

void ExecuterCommandeCarteVitale(const char* commande, int code)
{
    CBibliothequeTemporaire carte("HealthCard.dll");
    using Entree = int(__stdcall*)(HWND, const char*, int);
    if (auto entree = carte.Entree<Entree>("ExecuteCommandeSV"))
        entree(nullptr, commande, code);
}

void DemarrerNumerisation(HINSTANCE bibliotheque, HWND fenetrePrincipale)
{
    if (!bibliotheque)
        return;
    using Entree = void(__stdcall*)(HWND);
    // The decorated name is that of a 32-bit __stdcall export: "@4" counts the argument bytes,
    // here one window handle, so it must agree with the function type above.
    if (auto entree = EntreeDeBibliotheque<Entree>(bibliotheque, "_StartOrbScanning@4"))
        entree(fenetrePrincipale);
}

void ArreterNumerisation(HINSTANCE bibliotheque)
{
    if (!bibliotheque)
        return;
    using Entree = void(__stdcall*)();
    if (auto entree = EntreeDeBibliotheque<Entree>(bibliotheque, "_StopOrbScanning@0"))
        entree();
}

namespace {

// Network.dll stays loaded from the first connection to the end of the run;
// its object belongs to the library.
CFileReseauAcces& Reseau()
{
    static CFileReseauAcces acces;
    return acces;
}

} // namespace

CFileReseau* CFileReseauAcces::Objet()
{
    // Only successes are remembered: after a failed load, or an entry that returned null, the next
    // call tries that step again.
    if (!m_module) {
        m_module = ChargerBibliothequeApplication("Network.dll");
        if (!m_module)
            return nullptr;
    }
    if (!m_objet) {
        if (auto entree = EntreeDeBibliotheque<PFN_DONNE_FILE_RESEAU>(m_module, MAKEINTRESOURCEA(1)))
            m_objet = entree();
    }
    return m_objet;
}

CFileReseau* DonneFileReseauProgramme()
{
    return Reseau().Objet();
}

BOOL ConnecterReseau()
{
    CFileReseau* reseau = DonneFileReseauProgramme();
    // A workstation without the network library works alone.
    return reseau ? reseau->Connection() : TRUE;
}

void DeconnecterReseau()
{
    if (CFileReseau* reseau = DonneFileReseauProgramme())
        reseau->Deconnection();
}

BYTE LireCabinetOctet(unsigned offset)
{
    CFileCabinet* cabinet = GetFileCabinet();
    // The last readable offset is sizeof(TCabinet) - 1. A 0 also stands for "no record" or "out of
    // range", so the caller cannot tell these from a stored zero.
    if (!cabinet || offset >= sizeof(TCabinet))
        return 0;
    return static_cast<const BYTE*>(cabinet->GetRecord())[offset];
}
