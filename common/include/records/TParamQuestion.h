#pragma once
// TParamQuestion: a question of the medical questionnaire (table of
// GetBtrieveParamQuestion).

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TParamQuestion {
    std::uint32_t Numero;                    // next free number of the table when created
    std::uint32_t Defaut;                    // 1 in the default questions the page creates
    char Texte[101];
    std::uint8_t Genre;                      // 9 = default question
    std::uint8_t m_Reserve06E[128 - 0x6E];
};
#pragma pack(pop)

static_assert(sizeof(TParamQuestion) == 128);
static_assert(offsetof(TParamQuestion, Numero) == 0x00);
static_assert(offsetof(TParamQuestion, Defaut) == 0x04);
static_assert(offsetof(TParamQuestion, Texte) == 0x08);
static_assert(offsetof(TParamQuestion, Genre) == 0x6D);
