#pragma once
// TParamActes: an act definition of the fee tables (table of
// GetBtrieveParamActes), 246 bytes. Amounts are 64-bit money values. The
// fields named Donnee... are copied into the acts made from the definition
// (see TActesSPO) without this system giving them a meaning.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TParamActes {
    std::uint32_t Numero;
    std::uint8_t m_Reserve004[0x0A - 0x04];
    char CodeLettreCle[5];                   // key letter of the act
    std::uint32_t NumeroActe;
    char CodeActe[8];                        // act code (looked up with the key letter)
    char Libelle[51];                        // at most 50 characters
    std::uint32_t Coefficient1;
    std::uint32_t Coefficient2;
    std::int64_t Montant1;                   // base amount for coefficient 1
    std::int64_t Montant2;                   // base amount for coefficient 2
    std::int64_t SecondMontant1;             // second amount for coefficient 1
    std::int64_t SecondMontant2;             // second amount for coefficient 2
    // From here on the further tariff data of the act, handed by address to
    // the base computation.
    char Devise[5];                          // currency of the amounts
    char CodeMontant1[5];
    char CodeMontant2[5];
    std::uint8_t Donnee85;
    std::uint8_t Donnee86;
    std::uint8_t Donnee87;
    std::uint16_t Donnee88;
    std::uint8_t m_Reserve08A[1];
    std::uint32_t Donnee8B;
    std::uint16_t Donnee8F;
    std::uint8_t m_Reserve091[0x94 - 0x91];
    std::uint32_t Donnee94;
    std::uint8_t m_Reserve098[0xA1 - 0x98];
    char TexteA1[11];
    char TexteAC[21];                        // searched for "FD" by the tariff check
    std::uint8_t m_Reserve0C1[246 - 0xC1];
};
#pragma pack(pop)

static_assert(sizeof(TParamActes) == 246);
static_assert(offsetof(TParamActes, Numero) == 0x00);
static_assert(offsetof(TParamActes, CodeLettreCle) == 0x0A);
static_assert(offsetof(TParamActes, NumeroActe) == 0x0F);
static_assert(offsetof(TParamActes, CodeActe) == 0x13);
static_assert(offsetof(TParamActes, Libelle) == 0x1B);
static_assert(offsetof(TParamActes, Coefficient1) == 0x4E);
static_assert(offsetof(TParamActes, Coefficient2) == 0x52);
static_assert(offsetof(TParamActes, Montant1) == 0x56);
static_assert(offsetof(TParamActes, Montant2) == 0x5E);
static_assert(offsetof(TParamActes, SecondMontant1) == 0x66);
static_assert(offsetof(TParamActes, SecondMontant2) == 0x6E);
static_assert(offsetof(TParamActes, Devise) == 0x76);
static_assert(offsetof(TParamActes, CodeMontant1) == 0x7B);
static_assert(offsetof(TParamActes, CodeMontant2) == 0x80);
static_assert(offsetof(TParamActes, Donnee85) == 0x85);
static_assert(offsetof(TParamActes, Donnee86) == 0x86);
static_assert(offsetof(TParamActes, Donnee87) == 0x87);
static_assert(offsetof(TParamActes, Donnee88) == 0x88);
static_assert(offsetof(TParamActes, Donnee8B) == 0x8B);
static_assert(offsetof(TParamActes, Donnee8F) == 0x8F);
static_assert(offsetof(TParamActes, Donnee94) == 0x94);
static_assert(offsetof(TParamActes, TexteA1) == 0xA1);
static_assert(offsetof(TParamActes, TexteAC) == 0xAC);
