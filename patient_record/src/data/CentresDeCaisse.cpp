/*
 * Reads the text table of funds and centres and turns it into list entries. The lines are loaded
 * once into a vector, which the caller then passes to the two lookups: one builds the entries of a
 * fund, the other finds the associated code from fund and label. Neither lookup touches the file
 * again.
 */
#include "CentresDeCaisse.h"

#include <fstream>
#include <string>

#include "common32.h"

namespace {

constexpr char kSeparateur[] = ",";
constexpr char kAlternative[] = " ou ";

CString Champ(const CString& ligne, int n)
{
    return SousChaine(ligne, n, kSeparateur);
}

bool EstUneEntree(const CString& ligne)
{
    return ligne.Find(',') >= 0;
}

void Ajouter(std::vector<CString>& entrees, const CString& centre, const CString& libelle, const CString& associe)
{
    if (centre.GetLength() > kLongueurMaxCodeCentre)
        return;
    // The same centre with the same label is listed once.
    const CString debut = centre + "\t" + libelle;
    // Only centre and label are compared. When two lines differ just by their associated code, the
    // first one read is kept.
    for (const CString& e : entrees)
        if (SousChaine(e, 0, "\t") + "\t" + SousChaine(e, 1, "\t") == debut)
            return;
    entrees.push_back(debut + "\t" + associe);
}

} // namespace

CString CheminTableDesCentres(const CString& dossierApplication)
{
    return dossierApplication + "Tables\\An3_421.tab";
}

std::vector<CString> LireTableDesCentres(const CString& chemin)
{
    std::vector<CString> lignes;
    // Binary mode leaves the carriage returns in place, so the loop removes them itself.
    std::ifstream fichier(chemin.GetString(), std::ios::binary);
    if (!fichier)
        return lignes;
    std::string ligne;
    while (std::getline(fichier, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        // Measured after the carriage return is gone: 512 characters plus a line end still pass,
        // 513 do not.
        if (ligne.size() > static_cast<std::size_t>(kLongueurMaxLigneCentres))
            continue;
        lignes.emplace_back(ligne.c_str());
    }
    return lignes;
}

std::vector<CString> EntreesDesCentres(const std::vector<CString>& lignes, const CString& caisse)
{
    std::vector<CString> entrees;
    for (const CString& ligne : lignes) {
        if (!EstUneEntree(ligne) || Champ(ligne, 0) != caisse)
            continue;
        const CString libelle = Champ(ligne, 3);
        const CString associe = Champ(ligne, 2);
        // Ajouter checks the length of the centre code only, so the associated code is checked
        // here, once for all alternatives of the line.
        if (associe.GetLength() > kLongueurMaxCodeCentre)
            continue;
        CString centre = Champ(ligne, 1);
        // For "12 ou 34" the first pass adds "12" and leaves "34", which has no second part, so
        // the loop ends and the call after it adds "34". A single code skips the loop and is added
        // by that same call.
        while (!SousChaine(centre, 1, kAlternative).IsEmpty()) {
            Ajouter(entrees, SousChaine(centre, 0, kAlternative), libelle, associe);
            centre = SousChaine(centre, 1, kAlternative);
        }
        Ajouter(entrees, centre, libelle, associe);
    }
    return entrees;
}

bool CodeAssocieDuCentre(const std::vector<CString>& lignes, const CString& caisse, const CString& libelle,
                         CString& code)
{
    for (const CString& ligne : lignes) {
        if (EstUneEntree(ligne) && Champ(ligne, 0) == caisse && Champ(ligne, 3) == libelle) {
            // Written only on a match; otherwise the caller's string keeps its earlier content.
            code = Champ(ligne, 2);
            return true;
        }
    }
    return false;
}
