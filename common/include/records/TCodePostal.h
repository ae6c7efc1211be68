#pragma once
// TCodePostal: a zip code and its town, 44 bytes, table of GetBtrieveCodePostal.
// The zip-code chooser leaves one in the exchange buffer.

#include <cstddef>

#pragma pack(push, 1)
struct TCodePostal {
    char CodePostal[11];
    char Ville[33];
};
#pragma pack(pop)

static_assert(sizeof(TCodePostal) == 44);
static_assert(offsetof(TCodePostal, CodePostal) == 0x00);
static_assert(offsetof(TCodePostal, Ville) == 0x0B);
