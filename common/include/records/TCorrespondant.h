#pragma once
// TCorrespondant: a referring correspondent (table of GetBtrieveCorrespondants).
// A chooser's answer in the exchange buffer counts as a choice when the first
// character of the surname (offset 14) is not zero.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TCorrespondant {
    std::uint32_t Numero;
    std::uint8_t m_Reserve004[14 - 4];
    char Nom[33];
    char Prenom[33];
    char CodeCategorie[5];                   // general-parameter code (identity page's category)
    std::uint8_t m_Reserve055[512 - 85];
};
#pragma pack(pop)

static_assert(sizeof(TCorrespondant) == 512);
static_assert(offsetof(TCorrespondant, Numero) == 0);
static_assert(offsetof(TCorrespondant, Nom) == 14);
static_assert(offsetof(TCorrespondant, Prenom) == 47);
static_assert(offsetof(TCorrespondant, CodeCategorie) == 80);
