#pragma once
// Birth date as the records store it: day, month, then the year as a 16-bit
// number. A year of 0 or -1 means "no birth date"; a record without one
// keeps all four bytes at zero.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TDateNaissance {
    std::uint8_t Jour;   // 1..31
    std::uint8_t Mois;   // 1..12
    std::int16_t Annee;  // 0 or -1 = none
};
#pragma pack(pop)

static_assert(sizeof(TDateNaissance) == 4);
static_assert(offsetof(TDateNaissance, Jour) == 0);
static_assert(offsetof(TDateNaissance, Mois) == 1);
static_assert(offsetof(TDateNaissance, Annee) == 2);
