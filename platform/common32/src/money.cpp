// Amounts of money as texts of the interface language.
#include "common32_money.h"

#include "common32_edition.h"

#include <limits>
#include <string>

namespace {

struct Separateurs {
    char milliers;
    char decimales;
};

// FormateMontantStr and DeformateMontantStr both take their marks from here, so a written text can
// be read back while the language stays the same.
Separateurs SeparateursDeLaLangue()
{
    switch (GetPrimaryLangID()) {
    case LANG_ENGLISH:
        return {',', '.'};
    case LANG_GERMAN:
    case LANG_ITALIAN:
    case LANG_SPANISH:
    case LANG_DUTCH:
    case LANG_PORTUGUESE:
    case LANG_GREEK:
        return {'.', ','};
    default: // French, Swedish, Polish, Russian...
        return {' ', ','};
    }
}

using NonSigne = unsigned long long;

// The magnitude as unsigned, so that the most negative amount has one too.
NonSigne Grandeur(Montant montant)
{
    return montant < 0 ? 0 - static_cast<NonSigne>(montant) : static_cast<NonSigne>(montant);
}

// Inverse of Grandeur. The subtraction is unsigned and wraps, so the magnitude of the most
// negative amount is never negated as a signed value.
Montant AvecSigne(NonSigne grandeur, bool negatif)
{
    return negatif ? static_cast<Montant>(0 - grandeur) : static_cast<Montant>(grandeur);
}

// a / b rounded, halves away from zero, on magnitudes.
NonSigne DivisionArrondie(NonSigne a, NonSigne b)
{
    // Comparing with b - b / 2 avoids doubling the remainder. With b = 100, 250 leaves 50 and
    // gives 3, while 249 leaves 49 and gives 2.
    return a / b + (a % b >= b - b / 2 ? 1 : 0);
}

} // namespace

CString FormateMontantStr(Montant montant, int bSeparateurMilliers)
{
    Separateurs sep = SeparateursDeLaLangue();
    NonSigne centimes = DivisionArrondie(Grandeur(montant), MONTANT_CENTIME);
    std::string entiers = std::to_string(centimes / 100);
    unsigned decimales = static_cast<unsigned>(centimes % 100);
    std::string groupe;
    for (size_t i = 0; i < entiers.size(); ++i) {
        // A separator goes in where a multiple of three digits remains: 1234567 gets one before
        // the 2 and one before the 5.
        if (bSeparateurMilliers && i > 0 && (entiers.size() - i) % 3 == 0)
            groupe += sep.milliers;
        groupe += entiers[i];
    }
    CString texte;
    // An amount that rounds to zero loses its minus sign. The decimals are padded, so 1205
    // centimes ends in 05, not 5.
    texte.Format("%s%s%c%02u", montant < 0 && centimes > 0 ? "-" : "", groupe.c_str(), sep.decimales, decimales);
    return texte;
}

CString FormateMontantStrDC(Montant montant)
{
    return FormateMontantStr(montant, 1);
}

BOOL DeformateMontantStr(const char* texte, Montant& montant)
{
    Separateurs sep = SeparateursDeLaLangue();
    CString t = texte ? texte : "";
    t.Trim();
    std::string s = t.str();
    bool negatif = false;
    size_t i = 0;
    if (i < s.size() && (s[i] == '-' || s[i] == '+')) {
        negatif = s[i] == '-';
        ++i;
    }
    // The decimal mark is the last ',' or '.' followed by at most two digits;
    // any other mark can only be the language's thousands separator.
    size_t marque = s.find_last_of(",.");
    if (marque != std::string::npos && marque >= i) {
        // "1,50" has two digits after the comma, so it is decimal even in English. "1,234" has
        // three, so its comma is left to the thousands test below, which accepts it in English and
        // refuses it in French.
        bool decimales = s.size() - marque - 1 <= 2 &&
                         s.find_first_not_of("0123456789", marque + 1) == std::string::npos;
        if (!decimales)
            marque = std::string::npos;
    }
    const NonSigne limite = static_cast<NonSigne>(std::numeric_limits<Montant>::max()) + (negatif ? 1 : 0);
    NonSigne unites = 0;
    NonSigne centimes = 0;
    int nombreDecimales = 0;
    bool unChiffre = false;
    for (; i < s.size(); ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            unsigned chiffre = static_cast<unsigned>(c - '0');
            unChiffre = true;
            if (marque != std::string::npos && i > marque) {
                centimes = centimes * 10 + chiffre;
                ++nombreDecimales;
            } else {
                // Tested before multiplying, so that unites cannot pass limite / MONTANT_UNITE.
                // Were that quotient 922, 92 followed by 2 would pass (920 / 10 is 92) and 92
                // followed by 3 would fail (919 / 10 is 91).
                if (unites > (limite / MONTANT_UNITE - chiffre) / 10)
                    return FALSE;
                unites = unites * 10 + chiffre;
            }
        } else if (i == marque) {
            continue;
        } else if (c == ' ' || c == '\xA0' || c == sep.milliers) {
            if (marque != std::string::npos && i > marque)
                return FALSE;
        } else {
            return FALSE;
        }
    }
    if (!unChiffre)
        return FALSE;
    // A single decimal counts tenths: "1,5" means 50 centimes, not 5.
    if (nombreDecimales == 1)
        centimes *= 10;
    NonSigne total = unites * MONTANT_UNITE + centimes * MONTANT_CENTIME;
    // The units alone fit, but the centimes can still push the total past the limit. A refused
    // text leaves the caller's montant as it was.
    if (total > limite)
        return FALSE;
    montant = AvecSigne(total, negatif);
    return TRUE;
}

Montant ArrondirMontant(Montant montant)
{
    // The largest magnitudes end in 07 and 08: rounding never leaves the range.
    NonSigne centimes = DivisionArrondie(Grandeur(montant), MONTANT_CENTIME);
    return AvecSigne(centimes * MONTANT_CENTIME, montant < 0);
}

Montant CalculTaux(Montant montant, int tauxCentiemes)
{
    // Split so that the product cannot overflow where the result does not.
    Montant quotient = montant / 10000;
    Montant reste = montant % 10000;
    Montant partReste = reste * tauxCentiemes; // below 10^4 * 2^31
    // Only the remainder's part needs rounding, as the quotient's part is exact. For 12345 at 250:
    // 2345 * 250 = 586250 rounds to 59, and 1 * 250 + 59 = 309.
    Montant arrondiReste = (partReste >= 0 ? partReste + 5000 : partReste - 5000) / 10000;
    return quotient * tauxCentiemes + arrondiReste;
}
