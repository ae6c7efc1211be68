#pragma once
// TPraticien: a practitioner of the practice, 1950 bytes, table of
// GetBtrievePraticiens. Texts are zero-terminated in fixed-width fields.
// Passwords are plain text here: the record is shared as it stands with
// the suite's other libraries, so its format forces it.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TPraticien {
    std::int32_t Numero;
    char CodeCourt[4];                  // short code: practitioner folders, labels
    char Titre[5];
    char Nom[33];
    char Prenom[33];
    char Adresse1[33];
    char Adresse2[33];
    std::uint8_t m_Reserve145[184 - 145];
    char Ville[33];
    char Telephone[20];
    std::uint8_t m_Reserve237[487 - 237];
    char LigneTitre[81];                // title line printed under the name
    std::uint8_t m_Reserve568[742 - 568];
    char MotDePasse[6][25];             // one per password kind 0..5
    std::uint8_t m_Reserve892[974 - 892];
    std::int32_t NumeroPraticienLie;    // linked practitioner, 0 or less = none
    std::uint8_t m_Reserve978[982 - 978];
    std::uint32_t Couleur;              // colour value (COLORREF) of the title bar's patient box
    std::uint8_t m_Reserve986[1147 - 986];
    std::uint32_t DateDerniereSession;  // day of the last session opening (OLE day)
    std::uint8_t m_Reserve1151[1158 - 1151];
    char CodePostal[11];
    char Specialite[5];                 // specialty code, for example "18"
    std::uint8_t m_Reserve1174[1349 - 1174];
    char NumeroIdentifiant[21];         // identity number; imaging links compare its last nine characters
    std::uint8_t m_Reserve1370[1950 - 1370];
};
#pragma pack(pop)

static_assert(sizeof(TPraticien) == 1950);
static_assert(offsetof(TPraticien, Numero) == 0);
static_assert(offsetof(TPraticien, CodeCourt) == 4);
static_assert(offsetof(TPraticien, Titre) == 8);
static_assert(offsetof(TPraticien, Nom) == 13);
static_assert(offsetof(TPraticien, Prenom) == 46);
static_assert(offsetof(TPraticien, Adresse1) == 79);
static_assert(offsetof(TPraticien, Adresse2) == 112);
static_assert(offsetof(TPraticien, Ville) == 184);
static_assert(offsetof(TPraticien, Telephone) == 217);
static_assert(offsetof(TPraticien, LigneTitre) == 487);
static_assert(offsetof(TPraticien, MotDePasse) == 742);
static_assert(offsetof(TPraticien, MotDePasse) + 5 * 25 == 867);  // password kind 5
static_assert(offsetof(TPraticien, NumeroPraticienLie) == 974);
static_assert(offsetof(TPraticien, Couleur) == 982);
static_assert(offsetof(TPraticien, DateDerniereSession) == 1147);
static_assert(offsetof(TPraticien, CodePostal) == 1158);
static_assert(offsetof(TPraticien, Specialite) == 1169);
static_assert(offsetof(TPraticien, NumeroIdentifiant) == 1349);
