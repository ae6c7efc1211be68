#pragma once
// TImprimante: a printer choice (table of GetBtrieveImprimantes), found by the
// key (document file name, practitioner number).

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TImprimante {
    char NomDocument[60];                    // key: document file name ...
    std::int32_t NumeroPraticien;            // ... and practitioner number
    char SousDossier[5];                     // subfolder of filed copies; " " = none
    std::uint8_t ImpressionDirecte;          // print directly on the stored printer
    std::uint8_t m_Reserve046[74 - 70];
    std::uint8_t NumeroTraitementTexte;      // handed to the word processor with the printer
    char NomImprimante[200];
    std::uint8_t ClasserCopie;               // file a copy of the printed document
    std::uint8_t m_Reserve114[300 - 276];
};
#pragma pack(pop)

static_assert(sizeof(TImprimante) == 300);
static_assert(offsetof(TImprimante, SousDossier) == 64);
static_assert(offsetof(TImprimante, ImpressionDirecte) == 69);
static_assert(offsetof(TImprimante, NumeroTraitementTexte) == 74);
static_assert(offsetof(TImprimante, NomImprimante) == 75);
static_assert(offsetof(TImprimante, ClasserCopie) == 275);
