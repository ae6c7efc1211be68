/*
 * Carries a picker's choice out of the dialog and cuts database results into lines. A caller
 * cleans its fields with ChampDeSelection, appends the line to the selection file and only then
 * calls InformerModule, because the page reads the file during that notice.
 */
#include "vidal/SelectionVidal.h"

#include "FenetrePrincipale.h"
#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "wmu_messages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>

namespace {

// unique_ptr calls this only for a non-null pointer, so a failed fopen closes nothing.
struct FermeFichier {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

} // namespace

CString CheminFichierSelection(const char* nomFichier)
{
    return DonneCheminApplication(0) + nomFichier;
}

BOOL EcrireFichierSelection(const char* nomFichier, const CString& texte)
{
    std::unique_ptr<std::FILE, FermeFichier> fichier(std::fopen(CheminFichierSelection(nomFichier), "a"));
    if (!fichier)
        return FALSE;
    const size_t taille = static_cast<size_t>(texte.GetLength());
    return std::fwrite(texte.GetString(), 1, taille, fichier.get()) == taille;
}

void EcrireZoneEchange(const CString& texte)
{
    char* zone = DonneZoneEchange();
    if (!zone)
        return;
    // For 1500 characters, 1023 are copied and the NUL lands at index 1023, so the buffer must
    // hold 1024 bytes.
    const size_t taille = std::min(static_cast<size_t>(texte.GetLength()), size_t{kTailleTexteZoneEchange});
    std::memcpy(zone, texte.GetString(), taille);
    zone[taille] = '\0';
}

void InformerModule(int nDetail)
{
    EnvoyerPrincipale(WMU_INFORME_MODULE, INFORME_PARAMETRES_MODIFIES, nDetail);
}

std::vector<CString> LignesDuResultat(const char* resultat)
{
    std::vector<CString> lignes;
    if (!resultat)
        return lignes;
    const char* debut = resultat;
    // "a\n\nb" gives "a" and an empty line; "b" has no line feed and is left out.
    for (const char* p = resultat; *p; ++p) {
        if (*p != '\n')
            continue;
        lignes.emplace_back(debut, static_cast<int>(p - debut));
        debut = p + 1;
    }
    return lignes;
}

CString ChampDeSelection(const CString& texte)
{
    CString champ = texte;
    champ.Replace('\t', ' ');
    champ.Replace('\r', ' ');
    champ.Replace('\n', ' ');
    return champ;
}
