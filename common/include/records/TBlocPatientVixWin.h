#pragma once
// TBlocPatientVixWin: the patient handed to VixWin over DDE (item "PATIENTS",
// format "CF_VXDATA"), 69 bytes, zeroed before it is filled.

#include <cstddef>

#pragma pack(push, 1)
struct TBlocPatientVixWin {
    char Nom[31];                            // at most 30 characters
    char Prenom[31];                         // at most 30 characters
    char Numero[7];                          // six decimal digits with leading zeros
};
#pragma pack(pop)

static_assert(sizeof(TBlocPatientVixWin) == 69);
static_assert(offsetof(TBlocPatientVixWin, Nom) == 0);
static_assert(offsetof(TBlocPatientVixWin, Prenom) == 31);
static_assert(offsetof(TBlocPatientVixWin, Numero) == 62);
