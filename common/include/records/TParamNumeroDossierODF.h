#pragma once
// TParamNumeroDossierODF: the single record of the orthodontic file-number
// ranges (table of GetBtrieveParamNumeroDossierODF). Ranges are numbered 1
// to 5; index 0 of each array is range 1.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TParamNumeroDossierODF {
    std::uint32_t Numero;
    std::uint32_t Debut[5];                  // first number of each range
    std::uint32_t Fin[5];                    // last number of each range
    std::int16_t TrancheDefaut;              // 1..5
    // 0 = one after the highest number used, any other value = the lowest
    // free number.
    std::int16_t ModeProposition;
    std::uint8_t m_Reserve030[0x151 - 0x030];
    std::uint32_t Couleur[5];                // RGB colour of each range
    std::uint8_t m_Reserve165[400 - 0x165];
};
#pragma pack(pop)

static_assert(sizeof(TParamNumeroDossierODF) == 400);
static_assert(offsetof(TParamNumeroDossierODF, Numero) == 0x00);
static_assert(offsetof(TParamNumeroDossierODF, Debut) == 0x04);
static_assert(offsetof(TParamNumeroDossierODF, Debut) + 4 * 4 == 0x14);
static_assert(offsetof(TParamNumeroDossierODF, Fin) == 0x18);
static_assert(offsetof(TParamNumeroDossierODF, Fin) + 4 * 4 == 0x28);
static_assert(offsetof(TParamNumeroDossierODF, TrancheDefaut) == 0x2C);
static_assert(offsetof(TParamNumeroDossierODF, ModeProposition) == 0x2E);
static_assert(offsetof(TParamNumeroDossierODF, Couleur) == 0x151);
static_assert(offsetof(TParamNumeroDossierODF, Couleur) + 4 * 4 == 0x161);
