/*
 * Keeps the timing tester's settings in an INI file, through one reader and one writer per value.
 * DemanderParametresTesteur runs the dialog and then takes the values from the file, not from the
 * dialog object.
 */
#include "testeur_parametres.h"

#include "DlgParamTesteur.h"
#include "common32.h"

namespace {

constexpr char kSection[] = "Testeur";
// Room for the 100 flags and a few more, so that a longer text is seen as such.
constexpr DWORD kLongueurListe = 110;

CString FichierTesteur()
{
    return DonneCheminApplication() + "TESTEUR.INI";
}

void EcrireEntier(const char* cle, int valeur)
{
    CString texte;
    texte.Format("%d", valeur);
    ::WritePrivateProfileStringA(kSection, cle, texte, FichierTesteur());
}

} // namespace

CString LireListeModulesTesteur()
{
    // The size includes the terminating zero, so at most 109 characters are read.
    char liste[kLongueurListe]{};
    ::GetPrivateProfileStringA(kSection, "ListeModules", "", liste, kLongueurListe, FichierTesteur());
    return liste;
}

int LireNbCyclesTesteur()
{
    return static_cast<int>(::GetPrivateProfileIntA(kSection, "NbCycles", 0, FichierTesteur()));
}

int LireTempoTesteur()
{
    // Profile key names ignore case, so this reads what EcrireTempoTesteur writes under "Tempo".
    return static_cast<int>(::GetPrivateProfileIntA(kSection, "tempo", 0, FichierTesteur()));
}

void EcrireListeModulesTesteur(const char* szListe)
{
    ::WritePrivateProfileStringA(kSection, "ListeModules", szListe, FichierTesteur());
}

void EcrireNbCyclesTesteur(int nNbCycles)
{
    EcrireEntier("NbCycles", nNbCycles);
}

void EcrireTempoTesteur(int nTempo)
{
    EcrireEntier("Tempo", nTempo);
}

void DemanderParametresTesteur(int* pNbCycles, BOOL abModules[TESTEUR_NOMBRE_DE_LIGNES], int* pTempo)
{
    CDlgParamTesteur dialogue;
    if (dialogue.DoModal() != IDOK)
        return;
    const CString liste = LireListeModulesTesteur();
    // A list shorter than 100 characters leaves the remaining flags off: "101" turns on rows 0 and
    // 2 alone.
    for (int i = 0; i < TESTEUR_NOMBRE_DE_LIGNES; ++i)
        abModules[i] = i < liste.GetLength() && liste[i] == '1';
    *pNbCycles = LireNbCyclesTesteur();
    *pTempo = LireTempoTesteur();
}
