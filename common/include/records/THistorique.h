#pragma once
// THistorique: a closed period of a key letter's value (table of
// GetBtrieveHistoriques), 32 bytes.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct THistorique {
    std::uint32_t DateDebut;                 // first day of the period
    std::uint32_t DateFin;                   // last day of the period
    std::uint32_t Genre;                     // 10 = a key-letter value
    char CodeLettreCle[5];
    std::int64_t Valeur;                     // value valid during the period
    char Devise[5];                          // currency of the value
    std::uint8_t m_Reserve01E[32 - 0x1E];
};
#pragma pack(pop)

static_assert(sizeof(THistorique) == 32);
static_assert(offsetof(THistorique, DateDebut) == 0x00);
static_assert(offsetof(THistorique, DateFin) == 0x04);
static_assert(offsetof(THistorique, Genre) == 0x08);
static_assert(offsetof(THistorique, CodeLettreCle) == 0x0C);
static_assert(offsetof(THistorique, Valeur) == 0x11);
static_assert(offsetof(THistorique, Devise) == 0x19);
