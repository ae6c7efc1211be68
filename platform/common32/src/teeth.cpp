// Tooth lists and tooth masks.
#include "common32_teeth.h"

#include <string>
#include <vector>

namespace {

// Number of teeth in a quadrant: 8 permanent, 5 deciduous.
int DentsDuQuadrant(int quadrant)
{
    if (quadrant >= 1 && quadrant <= 4)
        return 8;
    if (quadrant >= 5 && quadrant <= 8)
        return 5;
    return 0;
}

} // namespace

// Maps a two-digit tooth number to its mask bit, or -1 when there is no such tooth. Permanent
// teeth take bits 0 to 31, deciduous ones 32 to 51: 11 gives 0, 48 gives 3 * 8 + 8 - 1 = 31, 51
// gives 32 and 85 gives 32 + 15 + 4 = 51.
int BitDeLaDent(int dent)
{
    int quadrant = dent / 10;
    int position = dent % 10;
    if (dent < 11 || dent > 85 || position < 1 || position > DentsDuQuadrant(quadrant))
        return -1;
    return quadrant <= 4 ? (quadrant - 1) * 8 + position - 1 : 32 + (quadrant - 5) * 5 + position - 1;
}

unsigned __int64 DeformateToutesLesDentsStr(const char* texte)
{
    // Numbers, each possibly followed by "-number" for a range.
    std::string s = texte ? texte : "";
    unsigned __int64 masque = 0;
    size_t i = 0;
    auto lireNombre = [&](int& n) {
        size_t debut = i;
        n = 0;
        // Stopping at four digits keeps n far from overflow. When no digit is found, i does not
        // move and the caller must step over the character itself.
        while (i < s.size() && s[i] >= '0' && s[i] <= '9' && i - debut < 4)
            n = n * 10 + (s[i++] - '0');
        return i > debut;
    };
    while (i < s.size()) {
        int premiere = 0;
        if (!lireNombre(premiere)) {
            ++i;
            continue;
        }
        int derniere = premiere;
        size_t apres = i;
        while (apres < s.size() && s[apres] == ' ')
            ++apres;
        if (apres < s.size() && s[apres] == '-') {
            i = apres + 1;
            while (i < s.size() && s[i] == ' ')
                ++i;
            int fin = 0;
            if (lireNombre(fin)) {
                if (fin / 10 == premiere / 10) {
                    derniere = fin;
                } else if (int bit = BitDeLaDent(fin); bit >= 0) {
                    // Not a range within one quadrant: two separate teeth.
                    masque |= 1ULL << bit;
                }
            }
        }
        // A range may be written backwards: "18-11" is walked as 11 to 18. Numbers in it that are
        // no tooth are skipped, so "10-19" also gives the eight teeth 11 to 18.
        if (derniere < premiere)
            std::swap(premiere, derniere);
        for (int dent = premiere; dent <= derniere; ++dent) {
            int bit = BitDeLaDent(dent);
            if (bit >= 0)
                masque |= 1ULL << bit;
        }
    }
    return masque;
}

CString FormateToutesLesDentsStr(unsigned __int64 masque)
{
    CString texte;
    for (int quadrant = 1; quadrant <= 8; ++quadrant) {
        for (int position = 1; position <= DentsDuQuadrant(quadrant); ++position) {
            int dent = quadrant * 10 + position;
            // The loops produce only numbers BitDeLaDent accepts, so the shift count is never
            // negative. The constant must be 64 bits wide since bits go up to 51.
            if (masque & (1ULL << BitDeLaDent(dent))) {
                if (!texte.IsEmpty())
                    texte += ' ';
                texte.AppendFormat("%d", dent);
            }
        }
    }
    return texte;
}
