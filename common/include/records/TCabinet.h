#pragma once
// TCabinet: the practice record of the practice file (GetFileCabinet).
// Passwords are plain text: the record is shared as it stands with the
// suite's other libraries (the practitioners library checks and changes
// them), so its format forces it; never log or show them.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TCabinet {
    char Identification[51];            // the practice's name; empty = practice not set up
    std::uint8_t m_Reserve033[0x61A - 0x033];
    char Devise1[5];                    // currency code of the practice
    char Devise2[5];                    // second currency code
    std::uint8_t PseudoPraticien1;      // nonzero = pseudo-practitioner -1 exists
    char MotDePassePseudoPraticien1[25];
    std::uint8_t PseudoPraticien2;      // nonzero = pseudo-practitioner -2 exists
    char MotDePassePseudoPraticien2[25];
    std::uint8_t m_Reserve658[0x66C - 0x658];
    char MotDePasseJeu1[25];            // password of data set 1 (at most 24 characters)
    char MotDePasseJeu2[25];            // password of data set 2
    std::uint8_t m_Reserve69E[0x70C - 0x69E];
    std::uint8_t ModePrescription;      // drug-database prescription mode, 0 = classic codes
    std::uint8_t AideOrdonnanceVidal;   // nonzero = help pages of the drug-database prescriptions
    std::uint8_t m_Reserve70E[1];
    std::uint8_t DroitsUtilisateurs;    // nonzero = per-user rights are checked
    char MotDePassePseudoUtilisateur[25];
    std::uint8_t m_Reserve729[0x730 - 0x729];
    std::uint8_t PasDArchivage;         // 0 = run the archive manager at shut-down
    char CodeLaboratoire[14];           // laboratory code, the "%1" of the user tools
    std::uint8_t PseudoPraticien3;      // nonzero = pseudo-practitioner -3 exists
    char MotDePassePseudoPraticien3[25];
    std::uint8_t m_Reserve759[2000 - 0x759];
};
#pragma pack(pop)

static_assert(sizeof(TCabinet) == 2000);
static_assert(offsetof(TCabinet, Identification) == 0x000);
static_assert(offsetof(TCabinet, Devise1) == 0x61A);
static_assert(offsetof(TCabinet, Devise2) == 0x61F);
static_assert(offsetof(TCabinet, PseudoPraticien1) == 0x624);
static_assert(offsetof(TCabinet, MotDePassePseudoPraticien1) == 0x625);
static_assert(offsetof(TCabinet, PseudoPraticien2) == 0x63E);
static_assert(offsetof(TCabinet, MotDePassePseudoPraticien2) == 0x63F);
static_assert(offsetof(TCabinet, MotDePasseJeu1) == 0x66C);
static_assert(offsetof(TCabinet, MotDePasseJeu2) == 0x685);
static_assert(offsetof(TCabinet, ModePrescription) == 0x70C);
static_assert(offsetof(TCabinet, AideOrdonnanceVidal) == 0x70D);
static_assert(offsetof(TCabinet, DroitsUtilisateurs) == 0x70F);
static_assert(offsetof(TCabinet, MotDePassePseudoUtilisateur) == 0x710);
static_assert(offsetof(TCabinet, PasDArchivage) == 0x730);
static_assert(offsetof(TCabinet, CodeLaboratoire) == 0x731);
static_assert(offsetof(TCabinet, PseudoPraticien3) == 0x73F);
static_assert(offsetof(TCabinet, MotDePassePseudoPraticien3) == 0x740);
