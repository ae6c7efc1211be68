/*
 * Finds the drug database in two steps: the environment library names its common folder, then the
 * library in that folder gives the version.
 */
#include "installation_vidal.h"

#include "bibliotheque_temporaire.h"

namespace {

using FonctionCheminCommun = const char*(__stdcall*)(const char*);
using FonctionIni = int(__stdcall*)(const char*);
using FonctionVersion = const char*(__stdcall*)();

} // namespace

BOOL DonneCheminCommunVidal(CString* pChemin)
{
    CBibliothequeChargee environnement(CheminBibliothequeApplication("VIDAL32envir.dll"));
    if (!environnement.Chargee())
        return FALSE;
    auto cheminCommun = environnement.Entree<FonctionCheminCommun>("VDL_GetCommonPath");
    if (!cheminCommun)
        return FALSE;
    if (pChemin) {
        // The text is copied before the library that returned it is freed on return.
        const char* chemin = cheminCommun("");
        *pChemin = chemin ? chemin : "";
    }
    return TRUE;
}

BOOL DonneVersionVidalInstallee(CString* pVersion)
{
    CString dossier;
    if (!DonneCheminCommunVidal(&dossier))
        return FALSE;
    CBibliothequeChargee base(dossier + "\\Hmk32.dll");
    if (!base.Chargee())
        return FALSE;
    auto ini = base.Entree<FonctionIni>("VDL_Ini");
    auto version = base.Entree<FonctionVersion>("VDL_Version");
    // The answer depends on VDL_Version alone: without VDL_Ini the result is still TRUE but
    // pVersion stays untouched.
    if (ini && version && pVersion) {
        ini("");
        const char* texte = version();
        *pVersion = texte ? texte : "";
    }
    return version != nullptr;
}
