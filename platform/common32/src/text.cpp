// Text helpers.
#include "common32_text.h"

#include <algorithm>

#include <string>
#include <string_view>
#include <vector>

namespace {

// Cuts the text at each separator and keeps empty fields: "a;b;" gives "a", "b" and "". There is
// always at least one field, even for an empty text. The views point into the caller's text, which
// must outlive them.
std::vector<std::string_view> Decouper(std::string_view texte, std::string_view separateur)
{
    std::vector<std::string_view> champs;
    // An empty separator would be found at every position without advancing, so the loop would not
    // end; the whole text is one field instead.
    if (separateur.empty()) {
        champs.push_back(texte);
        return champs;
    }
    size_t debut = 0;
    for (;;) {
        size_t fin = texte.find(separateur, debut);
        if (fin == std::string_view::npos) {
            champs.push_back(texte.substr(debut));
            return champs;
        }
        champs.push_back(texte.substr(debut, fin - debut));
        debut = fin + separateur.size();
    }
}

// The conversion goes through the Windows ANSI call rather than ASCII arithmetic, so accented
// letters of the code page are converted too.
char EnMajuscule(char c)
{
    char texte[2] = {c, 0};
    CharUpperBuffA(texte, 1);
    return texte[0];
}

char EnMinuscule(char c)
{
    char texte[2] = {c, 0};
    CharLowerBuffA(texte, 1);
    return texte[0];
}

} // namespace

// Fields count from 0, and negative numbers count from the end: in "a;b;c", -1 becomes 3 - 1 = 2,
// the field "c". A number outside the list gives an empty string, which looks the same as an empty
// field.
CString SousChaine(const char* texte, int champ, const char* separateur)
{
    std::vector<std::string_view> champs = Decouper(texte ? texte : "", separateur ? separateur : "");
    int nombre = static_cast<int>(champs.size());
    int index = champ < 0 ? nombre + champ : champ;
    if (index < 0 || index >= nombre)
        return CString();
    return CString(champs[static_cast<size_t>(index)]);
}

CString SousChaine(const char* texte, int champ, char separateur)
{
    // A zero character makes an empty separator, so the whole text is then field 0.
    char sep[2] = {separateur, 0};
    return SousChaine(texte, champ, sep);
}

int ReplaceSeparator(CString& texte, const char* aChercher, const char* remplacement)
{
    if (!aChercher || !*aChercher)
        return 0;
    return texte.Replace(aChercher, remplacement ? remplacement : "");
}

int NombreDOccurences(const char* texte, const char* motif)
{
    if (!texte || !motif || !*motif)
        return 0;
    std::string_view t(texte);
    std::string_view m(motif);
    int nombre = 0;
    // The search resumes after the whole match, so overlapping matches are not counted: "aa"
    // occurs twice in "aaaa", not three times.
    for (size_t pos = t.find(m); pos != std::string_view::npos; pos = t.find(m, pos + m.size()))
        ++nombre;
    return nombre;
}

int NombreDOccurences(const char* texte, char motif)
{
    char m[2] = {motif, 0};
    return NombreDOccurences(texte, m);
}

int NbCaracMaxSurLigne(const char* texte)
{
    std::string_view t(texte ? texte : "");
    size_t plusLongue = 0;
    while (true) {
        const size_t fin = t.find('\n');
        std::string_view ligne = t.substr(0, fin);
        // The '\r' of a Windows line end does not count as a character of the line.
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.remove_suffix(1);
        plusLongue = std::max(plusLongue, ligne.size());
        if (fin == std::string_view::npos)
            break;
        t.remove_prefix(fin + 1);
    }
    return static_cast<int>(plusLongue);
}

CString GetFileNameOnly(const char* chemin)
{
    std::string_view c(chemin ? chemin : "");
    // The colon counts as a separator, so "C:x.txt" gives "x.txt". A path that ends with a
    // separator gives an empty name.
    size_t pos = c.find_last_of("\\/:");
    return CString(pos == std::string_view::npos ? c : c.substr(pos + 1));
}

// Mode 0 raises the first character and leaves the rest alone. Any other mode also lowers the rest
// of each word, so "JEAN-PIERRE d'arc" becomes "Jean-Pierre D'Arc". The caller's string is changed
// in place and returned.
CString& MakeFirstUpper(CString& texte, int mode)
{
    std::string resultat = texte.str();
    if (mode == 0) {
        if (!resultat.empty())
            resultat[0] = EnMajuscule(resultat[0]);
    } else {
        bool debutDeMot = true;
        for (char& c : resultat) {
            bool separateur = c == ' ' || c == '-' || c == '\'' || c == '\t';
            if (separateur) {
                debutDeMot = true;
                continue;
            }
            c = debutDeMot ? EnMajuscule(c) : EnMinuscule(c);
            debutDeMot = false;
        }
    }
    texte = resultat;
    return texte;
}

CString ConvertStringMinusculeToMajuscule(const char* texte)
{
    CString resultat = texte ? texte : "";
    resultat.MakeUpper();
    return resultat;
}

// Groups exactly ten digits in pairs, whatever spaces, dots or dashes were typed: "01.02.03.0405"
// becomes "01 02 03 04 05". Any other content or length comes back ungrouped, with only the outer
// blanks trimmed.
CString FormateTelephoneStr(const char* telephone)
{
    CString texte = telephone ? telephone : "";
    texte.Trim();
    std::string chiffres;
    for (char c : texte.str()) {
        if (c >= '0' && c <= '9')
            chiffres += c;
        else if (c != ' ' && c != '.' && c != '-')
            return texte; // not a plain number: shown as typed
    }
    if (chiffres.size() != 10)
        return texte;
    std::string groupe;
    for (size_t i = 0; i < chiffres.size(); i += 2) {
        if (i)
            groupe += ' ';
        groupe += chiffres.substr(i, 2);
    }
    return CString(groupe);
}
