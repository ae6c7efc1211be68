/*
 * Builds the byte keys by which rows are found and ordered. EncoderCle walks through a key's
 * segments and lets AjouterSegment choose the encoding by type. The EncoderValeur functions encode
 * a lone search value with the same helpers, so its bytes equal those a record would give for its
 * first field. Any change to a helper therefore alters stored and searched keys alike.
 */
#include "key_encoding.h"

#include "datastore_api.h"

#include <cstring>

unsigned char MajusculeCp1252(unsigned char c)
{
    if (c >= 'a' && c <= 'z')
        return static_cast<unsigned char>(c - 0x20);
    // Capitals lie 0x20 below their small letters here. The division sign is left out because the
    // same step would turn it into the multiplication sign.
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)  // à..þ without ÷
        return static_cast<unsigned char>(c - 0x20);
    switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;
    }
}

namespace {

void AjouterTexte(const std::uint8_t* champ, int largeur, std::string& resultat)
{
    // Stops at the first zero, so leftover bytes behind a text don't change its key.
    for (int i = 0; i < largeur && champ[i] != 0; ++i)
        resultat += static_cast<char>(MajusculeCp1252(champ[i]));
    // The zero sorts a short text before its extensions: 41 42 00 for "AB" comes before 41 42 43
    // for "ABC".
    resultat += '\0';
}

void AjouterNombre(unsigned long long valeur, int largeur, bool signe, std::string& resultat)
{
    // Flipping the sign bit puts negatives first: in four bytes, -1 becomes 7F FF FF FF and 5
    // becomes 80 00 00 05.
    if (signe)
        valeur ^= 1ULL << (8 * largeur - 1);
    for (int i = largeur - 1; i >= 0; --i)
        resultat += static_cast<char>((valeur >> (8 * i)) & 0xFF);
}

unsigned long long LireNombre(const std::uint8_t* champ, int largeur)
{
    unsigned long long v = 0;
    // Records hold numbers with the low byte first, so reading starts from the last byte: 34 12
    // gives 0x1234.
    for (int i = largeur - 1; i >= 0; --i)
        v = (v << 8) | champ[i];
    return v;
}

void AjouterSegment(const TSegmentCle& seg, const std::uint8_t* enregistrement, std::string& resultat)
{
    const std::uint8_t* champ = enregistrement + seg.offset;
    switch (seg.type) {
    case TypeSegment::Texte:
        AjouterTexte(champ, seg.largeur, resultat);
        break;
    case TypeSegment::Entier:
    case TypeSegment::Montant:
        AjouterNombre(LireNombre(champ, seg.largeur), seg.largeur, true, resultat);
        break;
    case TypeSegment::Date:
        AjouterNombre(LireNombre(champ, seg.largeur), seg.largeur, false, resultat);
        break;
    }
}

}  // namespace

void EncoderCle(const TDescripteurCle& cle, const std::uint8_t* enregistrement, std::string& resultat)
{
    resultat.clear();
    for (const TSegmentCle& seg : cle.segments)
        AjouterSegment(seg, enregistrement, resultat);
}

void EncoderPremierSegment(const TDescripteurCle& cle, const std::uint8_t* enregistrement, std::string& resultat)
{
    // The key must have at least one segment, as front() on an empty list is undefined.
    resultat.clear();
    AjouterSegment(cle.segments.front(), enregistrement, resultat);
}

int EncoderValeurTexte(const TDescripteurCle& cle, const char* valeur, std::string& resultat)
{
    const TSegmentCle& seg = cle.segments.front();
    if (seg.type != TypeSegment::Texte)
        return BT_NUMERO_CLE_INVALIDE;
    const std::size_t longueur = valeur ? std::strlen(valeur) : 0;
    // One byte of the field is kept for the ending zero: a field of 5 bytes takes at most 4
    // characters.
    if (longueur > static_cast<std::size_t>(seg.largeur - 1))
        return BT_VALEUR_CLE_TROP_LONGUE;
    resultat.clear();
    AjouterTexte(reinterpret_cast<const std::uint8_t*>(valeur ? valeur : ""), static_cast<int>(longueur), resultat);
    return BT_OK;
}

int EncoderValeurNombre(const TDescripteurCle& cle, long long valeur, std::string& resultat)
{
    const TSegmentCle& seg = cle.segments.front();
    if (seg.type == TypeSegment::Texte)
        return BT_NUMERO_CLE_INVALIDE;
    const int bits = 8 * seg.largeur;
    if (seg.type == TypeSegment::Date) {
        // Day and time words are unsigned; a negative value stands for its
        // 32-bit pattern, as the records store it.
        if (bits < 64 && (valeur >= (1LL << bits) || valeur < -(1LL << (bits - 1))))
            return BT_VALEUR_CLE_TROP_LONGUE;
    } else if (bits < 64 && (valeur >= (1LL << (bits - 1)) || valeur < -(1LL << (bits - 1)))) {
        // Unsigned fields hold numbers up to 2^32 - 1: accept their bit pattern too.
        if (!(bits == 32 && valeur >= 0 && valeur < (1LL << 32)))
            return BT_VALEUR_CLE_TROP_LONGUE;
    }
    resultat.clear();
    // Shifting by 64 is undefined, hence the separate case. In 32 bits, -1 and 4294967295 both
    // become FFFFFFFF and so give the same key.
    const unsigned long long masque = bits >= 64 ? ~0ULL : (1ULL << bits) - 1;
    AjouterNombre(static_cast<unsigned long long>(valeur) & masque, seg.largeur,
                  seg.type != TypeSegment::Date, resultat);
    return BT_OK;
}

bool CommencePar(const std::string& texte, const std::string& prefixe)
{
    // The size is compared first so that memcmp stays inside texte. An empty prefix matches any
    // text.
    return texte.size() >= prefixe.size() && std::memcmp(texte.data(), prefixe.data(), prefixe.size()) == 0;
}
