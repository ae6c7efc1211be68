#pragma once
// TPostIt: a note of a patient (table of GetBtrievePostIt, key 1 = patient).

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TPostIt {
    std::uint32_t Numero;
    std::uint32_t NumeroPatient;
    std::uint16_t Genre;                     // the identity page writes 3
    // How the contra-indication alert treats the note: 1 = its text is
    // shown, 2 = it is announced by a fixed message.
    std::uint16_t Affichage;
    std::uint32_t Date;                      // whole OLE day
    std::uint8_t m_Reserve010[0x020 - 0x010];
    char Texte[2048];                        // at most 2047 characters
};
#pragma pack(pop)

static_assert(sizeof(TPostIt) == 2080);
static_assert(offsetof(TPostIt, Numero) == 0x00);
static_assert(offsetof(TPostIt, NumeroPatient) == 0x04);
static_assert(offsetof(TPostIt, Genre) == 0x08);
static_assert(offsetof(TPostIt, Affichage) == 0x0A);
static_assert(offsetof(TPostIt, Date) == 0x0C);
static_assert(offsetof(TPostIt, Texte) == 0x20);
