/*
 * Picks the language resource library by testing candidate files in a fixed order, from the most
 * specific to the fallback.
 */
#include "language_library.h"

namespace {

bool FichierExiste(const CString& chemin)
{
    DWORD attributs = GetFileAttributesA(chemin);
    return attributs != INVALID_FILE_ATTRIBUTES && !(attributs & FILE_ATTRIBUTE_DIRECTORY);
}

CString NomBibliotheque(const CString& dossier, WORD langue)
{
    CString nom;
    nom.Format("%sUiText%X.dll", static_cast<const char*>(dossier), static_cast<unsigned>(langue));
    return nom;
}

} // namespace

CString ChoisirFichierRessourcesLangue(const CString& dossierApplication, WORD langue)
{
    CString candidat = dossierApplication + "UiTextLOC.dll";
    if (FichierExiste(candidat))
        return candidat;
    candidat = NomBibliotheque(dossierApplication, langue);
    // Keeps the primary language and forces sublanguage 1: 0x80C gives 0x00C + 0x400 = 0x40C,
    // hence UiText40C.dll. Codes below 0x500 skip this step.
    if (!FichierExiste(candidat) && langue >= 0x500)
        candidat = NomBibliotheque(dossierApplication, static_cast<WORD>((langue & 0x3FF) + 0x400));
    if (!FichierExiste(candidat))
        candidat = dossierApplication + "UiText40C.dll";
    return candidat;
}
