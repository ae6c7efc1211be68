#pragma once
// TParamGeneraux: a general-parameter entry (table of GetBtrieveParamGeneraux),
// 119 bytes. Entries are grouped by category; the category's own entry has an
// empty code. Combos and lists show the code, a tab and the label. The bytes
// from offset 54 on take a form that depends on the category.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)

// Civilities: the sex that goes with the civility.
struct TParamCivilite {
    std::uint8_t Sexe;                       // 1 female, 2 male
    std::uint8_t m_Reserve037[119 - 0x037];
};

// Categories whose entries carry a colour (appointment codes A and B).
struct TParamCouleur {
    std::uint8_t m_Reserve036[2];
    std::uint32_t Couleur;                   // COLORREF
    std::uint8_t m_Reserve03C[119 - 0x03C];
};

// Appointment statuses ("EREN").
struct TParamStatut {
    std::uint8_t m_Reserve036[4];
    std::uint8_t Drapeau;
    std::uint8_t m_Reserve03B[119 - 0x03B];
};

// Key letters: the current value with the day its period started, and the
// new value with the day it takes effect. Amounts are 64-bit money values.
struct TParamLettreCle {
    std::uint32_t DateDebut;                 // first day of the current value
    std::int64_t Valeur;                     // current value
    std::uint32_t DateNouvelleValeur;        // day the new value applies from
    std::int64_t NouvelleValeur;
    char Devise[5];                          // currency of the value (second code)
    std::uint8_t m_Reserve053[119 - 0x053];
};

// Act categories: the act definition that an entry stands for.
struct TParamActe {
    std::uint32_t NumeroActe;                // number of a TParamActes
    std::uint8_t m_Reserve03A[119 - 0x03A];
};

struct TParamGeneraux {
    char Categorie[5];
    char Code[5];                            // empty in the category's own entry
    char Libelle[33];
    char Texte2[11];                         // second text (for example a currency's label)
    union {
        std::uint8_t Donnees[119 - 0x036];
        TParamCivilite Civilite;
        TParamCouleur Couleur;
        TParamStatut Statut;
        TParamLettreCle LettreCle;
        TParamActe Acte;
    };
};

#pragma pack(pop)

static_assert(sizeof(TParamGeneraux) == 119);
static_assert(sizeof(TParamCivilite) == 119 - 0x036);
static_assert(sizeof(TParamCouleur) == 119 - 0x036);
static_assert(sizeof(TParamStatut) == 119 - 0x036);
static_assert(sizeof(TParamLettreCle) == 119 - 0x036);
static_assert(sizeof(TParamActe) == 119 - 0x036);
static_assert(offsetof(TParamGeneraux, Categorie) == 0);
static_assert(offsetof(TParamGeneraux, Code) == 5);
static_assert(offsetof(TParamGeneraux, Libelle) == 10);
static_assert(offsetof(TParamGeneraux, Texte2) == 43);
static_assert(offsetof(TParamGeneraux, Donnees) == 54);
static_assert(54 + offsetof(TParamCivilite, Sexe) == 54);
static_assert(54 + offsetof(TParamCouleur, Couleur) == 56);
static_assert(54 + offsetof(TParamStatut, Drapeau) == 58);
static_assert(54 + offsetof(TParamLettreCle, DateDebut) == 0x36);
static_assert(54 + offsetof(TParamLettreCle, Valeur) == 0x3A);
static_assert(54 + offsetof(TParamLettreCle, DateNouvelleValeur) == 0x42);
static_assert(54 + offsetof(TParamLettreCle, NouvelleValeur) == 0x46);
static_assert(54 + offsetof(TParamLettreCle, Devise) == 0x4E);
static_assert(54 + offsetof(TParamActe, NumeroActe) == 0x36);
