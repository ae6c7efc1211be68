#pragma once
// TUtilisateur: a user of the practice, 300 bytes, table of
// GetBtrieveUtilisateurs. Number -1 = nobody logged in; a record of zeros
// (number 0) is the "no user" that the shell takes when users are off.
// The password is plain text: the record is shared as it stands with the
// suite's other libraries, so its format forces it.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TUtilisateur {
    std::int32_t Numero;
    char Code[4];
    char Nom[51];
    char MotDePasse[25];
    // 1 = exempt from the rights checks of the patient-record module.
    std::uint8_t ExempteDroits;
    std::uint8_t m_Reserve085[3];
    // Rights granted, one byte per right number 0..199: bit l set = level l
    // granted (levels 0 to 7). Read by the data library's rights check.
    std::uint8_t Droits[200];
    std::uint8_t m_Reserve288[300 - 288];
};
#pragma pack(pop)

static_assert(sizeof(TUtilisateur) == 300);
static_assert(offsetof(TUtilisateur, Numero) == 0);
static_assert(offsetof(TUtilisateur, Code) == 4);
static_assert(offsetof(TUtilisateur, Nom) == 8);
static_assert(offsetof(TUtilisateur, MotDePasse) == 59);
