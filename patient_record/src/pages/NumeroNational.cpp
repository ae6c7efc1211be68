/*
 * Converts national numbers between masked text and bare characters, and computes or checks their
 * key digits. The pre-fill and the key check work on bare characters, so masked text goes through
 * ChampsDuMasque first and comes back through TexteDuMasque.
 */
#include "NumeroNational.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "common32.h"

namespace {

bool PositionSaisie(char m)
{
    return m == '9' || m == 'L' || m == 'P' || m == 'X';
}

} // namespace

// Characters are picked by position, not by kind: under the French mask "1 85" gives "185". Those
// beyond the mask's end are kept.
CString ChampsDuMasque(const char* masque, const CString& texte)
{
    const int n = static_cast<int>(std::strlen(masque));
    CString champs;
    for (int i = 0; i < texte.GetLength(); ++i)
        if (i >= n || PositionSaisie(masque[i]))
            champs += texte[i];
    return champs;
}

// The loop stops with the last character, so no separator trails: "185" gives "1 85".
CString TexteDuMasque(const char* masque, const CString& champs)
{
    const int n = static_cast<int>(std::strlen(masque));
    CString texte;
    int c = 0;
    for (int i = 0; i < n && c < champs.GetLength(); ++i)
        texte += PositionSaisie(masque[i]) ? champs[c++] : masque[i];
    // What the mask cannot hold is not thrown away silently: it stays
    // visible, and the edit refuses it where it would not fit.
    if (c < champs.GetLength())
        texte += champs.Mid(c);
    return texte;
}

CString PreRemplissageNIR(const CString& champs, bool bFemme, UINT32 dateNaissance, bool& bEcrit)
{
    bEcrit = false;
    if (champs.IsEmpty()) {
        CString texte = bFemme ? "2" : "1";
        int mois = 0, annee = 0;
        if (dateNaissance != 0 && dateNaissance != 0xFFFFFFFFu) {
            // The year sits in the upper 16 bits, signed, and the month in bits 8 to 15:
            // 0x07C10500 is May 1985 and adds "8505".
            mois = static_cast<int>((dateNaissance >> 8) & 0xFF);
            annee = static_cast<int>(static_cast<std::int16_t>(dateNaissance >> 16));
            char partie[8];
            // The second modulo keeps a negative year within two digits: -1 gives 99.
            std::snprintf(partie, sizeof partie, "%02d", ((annee % 100) + 100) % 100);
            texte += partie;
            std::snprintf(partie, sizeof partie, "%02d", mois % 100);
            texte += partie;
        }
        bEcrit = true;
        return texte;
    }
    if (champs.GetLength() == 13 && (champs[0] == '1' || champs[0] == '2')) {
        const int cle = CalculeLaClefINSEE(champs);
        if (cle < 0)
            return champs;
        char partie[8];
        std::snprintf(partie, sizeof partie, "%02d", cle);
        bEcrit = true;
        return champs + partie;
    }
    return champs;
}

bool CleNIRJuste(const CString& champs)
{
    if (champs.GetLength() != 15)
        return false;
    const CString cle = champs.Mid(13);
    // Both characters must be digits because atoi would also accept a blank or a sign.
    if (cle[0] < '0' || cle[0] > '9' || cle[1] < '0' || cle[1] > '9')
        return false;
    const int calculee = CalculeLaClefINSEE(champs.Left(13));
    return calculee >= 0 && calculee == std::atoi(cle);
}

int CleNumeroSuedois(const char* numero)
{
    const size_t n = numero ? std::strlen(numero) : 0;
    int somme = 0;
    // The two century characters are skipped and a twelfth character is never read. Weights
    // alternate 2, 1, and a product's digits are added: 8 doubled is 16, counted as 7.
    for (size_t i = 0; i < 9 && i + 2 < n; ++i) {
        const char c = numero[i + 2];
        const int chiffre = (c >= '0' && c <= '9') ? c - '0' : 0;
        const int produit = chiffre * (i % 2 == 0 ? 2 : 1);
        somme += produit / 10 + produit % 10;
    }
    return somme % 10 == 0 ? 0 : 10 - somme % 10;
}
