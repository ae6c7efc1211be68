/*
 * Checks and reads mail addresses, alone or in a list, and writes them as mail headers.
 * AnalyserListe cuts a list into entries and hands each non-blank one to Analyser, which splits
 * name from address and accepts the result through EstValide. Both leave the caller's result
 * untouched when they refuse. On the way out, EnTete joins name and address again and passes the
 * name through EncoderTexteEnTete, which turns to EncoderBase64 for text that cannot stand as it
 * is.
 */
#include "common32_smtp_address.h"

#include <cstring>

namespace {

// Characters that delimit or quote addresses in headers and commands.
const char kDelimiteurs[] = "<>()[]\\,;:\"";
// Characters that keep a display name a plain phrase of words.
const char kSpeciauxEnTete[] = "()<>@,;:\\\".[]=?";

bool EstSautDeLigne(char c)
{
    return c == '\r' || c == '\n';
}

bool ContientSautDeLigne(const CString& texte)
{
    for (int i = 0; i < texte.GetLength(); ++i)
        if (EstSautDeLigne(texte[i]))
            return true;
    return false;
}

CString Rogner(const CString& texte)
{
    CString copie = texte;
    copie.Trim();
    return copie;
}

} // namespace

BOOL CSMTPAddress::AdresseValide(const CString& adresse)
{
    const int longueur = adresse.GetLength();
    if (longueur == 0 || longueur > 254)
        return FALSE;
    int arobase = -1;
    for (int i = 0; i < longueur; ++i) {
        const unsigned char c = static_cast<unsigned char>(adresse[i]);
        // Printable ASCII only, without space or delimiters, so the address can stand between
        // angle brackets in a command.
        if (c <= 0x20 || c >= 0x7F || std::strchr(kDelimiteurs, c))
            return FALSE;
        if (c == '@') {
            if (arobase >= 0)
                return FALSE;
            arobase = i;
        }
    }
    if (arobase <= 0 || arobase == longueur - 1)
        return FALSE;
    // A domain of labels: no empty label.
    const CString domaine = adresse.Mid(arobase + 1);
    // The @ is not last, so the domain has at least one character; a leading, trailing or doubled
    // dot would mean an empty label.
    return domaine[0] != '.' && domaine[domaine.GetLength() - 1] != '.' && domaine.Find("..") < 0;
}

BOOL CSMTPAddress::EstValide() const
{
    // A line break in the name would end the header line it is written into.
    return AdresseValide(m_sEmailAddress) && !ContientSautDeLigne(m_sFriendlyName);
}

BOOL CSMTPAddress::Analyser(const CString& entree, CSMTPAddress& resultat)
{
    // Tested before trimming, which could drop a line break at either end and hide it.
    if (ContientSautDeLigne(entree))
        return FALSE;
    const CString texte = Rogner(entree);
    CSMTPAddress lue;
    const int ouvrant = texte.Find('<');
    if (ouvrant < 0) {
        lue.m_sEmailAddress = texte;
    } else {
        // The brackets only as the delimiters of the address, at the end.
        if (texte[texte.GetLength() - 1] != '>' || texte.Find('<', ouvrant + 1) >= 0)
            return FALSE;
        // The length leaves out both brackets: in 9 characters with the opening one at 4, this
        // takes 3 characters from position 5.
        lue.m_sEmailAddress = texte.Mid(ouvrant + 1, texte.GetLength() - ouvrant - 2);
        CString nom = Rogner(texte.Left(ouvrant));
        if (nom.GetLength() >= 2 && nom[0] == '"' && nom[nom.GetLength() - 1] == '"')
            nom = nom.Mid(1, nom.GetLength() - 2);
        if (nom.Find('<') >= 0 || nom.Find('>') >= 0 || nom.Find('"') >= 0)
            return FALSE;
        lue.m_sFriendlyName = nom;
    }
    if (!lue.EstValide())
        return FALSE;
    resultat = lue;
    return TRUE;
}

// All or nothing: the addresses are added to resultat only once the whole list has been accepted.
// On refusal, pEntreeRefusee, when given, receives the entry untrimmed.
BOOL CSMTPAddress::AnalyserListe(const CString& liste, std::vector<CSMTPAddress>& resultat, CString* pEntreeRefusee)
{
    std::vector<CSMTPAddress> lues;
    CString entree;
    bool entreGuillemets = false;
    auto prendre = [&]() {
        // Blank entries, as between two separators or after the last one, are skipped.
        if (Rogner(entree).IsEmpty() && !ContientSautDeLigne(entree)) {
            entree.Empty();
            return true;
        }
        CSMTPAddress adresse;
        if (!Analyser(entree, adresse)) {
            if (pEntreeRefusee)
                *pEntreeRefusee = entree;
            return false;
        }
        lues.push_back(adresse);
        entree.Empty();
        return true;
    };
    for (int i = 0; i < liste.GetLength(); ++i) {
        const char c = liste[i];
        if (c == '"')
            entreGuillemets = !entreGuillemets;
        // A separator inside quotes belongs to the name, as in "A, B".
        if (!entreGuillemets && (c == ',' || c == ';')) {
            if (!prendre())
                return FALSE;
            continue;
        }
        entree += c;
    }
    // The last entry has no separator after it, so it is taken here; a quote still open refuses
    // the list.
    if (entreGuillemets || !prendre()) {
        if (entreGuillemets && pEntreeRefusee)
            *pEntreeRefusee = entree;
        return FALSE;
    }
    resultat.insert(resultat.end(), lues.begin(), lues.end());
    return TRUE;
}

std::string EncoderBase64(const std::string& octets)
{
    static const char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string sortie;
    sortie.reserve((octets.size() + 2) / 3 * 4);
    size_t i = 0;
    for (; i + 2 < octets.size(); i += 3) {
        const unsigned v = (static_cast<unsigned char>(octets[i]) << 16) |
                           (static_cast<unsigned char>(octets[i + 1]) << 8) | static_cast<unsigned char>(octets[i + 2]);
        sortie += kAlphabet[(v >> 18) & 63];
        sortie += kAlphabet[(v >> 12) & 63];
        sortie += kAlphabet[(v >> 6) & 63];
        sortie += kAlphabet[v & 63];
    }
    // One byte left gives two characters and "==", two bytes give three and "=".
    if (i < octets.size()) {
        unsigned v = static_cast<unsigned char>(octets[i]) << 16;
        const bool deux = i + 1 < octets.size();
        if (deux)
            v |= static_cast<unsigned char>(octets[i + 1]) << 8;
        sortie += kAlphabet[(v >> 18) & 63];
        sortie += kAlphabet[(v >> 12) & 63];
        sortie += deux ? kAlphabet[(v >> 6) & 63] : '=';
        sortie += '=';
    }
    return sortie;
}

// Plain words pass unchanged; other text becomes one base64 word marked as windows-1252, so its
// bytes must be in that code page. The single byte E9 (é) gives =?windows-1252?B?6Q==?=.
std::string EncoderTexteEnTete(const CString& texte)
{
    bool simple = true;
    for (int i = 0; i < texte.GetLength() && simple; ++i) {
        const unsigned char c = static_cast<unsigned char>(texte[i]);
        simple = c >= 0x20 && c < 0x7F && !std::strchr(kSpeciauxEnTete, c);
    }
    const std::string octets(texte.GetString(), static_cast<size_t>(texte.GetLength()));
    if (simple)
        return octets;
    return "=?windows-1252?B?" + EncoderBase64(octets) + "?=";
}

std::string CSMTPAddress::EnTete() const
{
    const std::string adresse = "<" + std::string(m_sEmailAddress.GetString()) + ">";
    if (m_sFriendlyName.IsEmpty())
        return adresse;
    return EncoderTexteEnTete(m_sFriendlyName) + " " + adresse;
}
