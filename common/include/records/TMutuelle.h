#pragma once
// TMutuelle: a complementary insurer, 1000 bytes, table of GetBtrieveMutuelle.
// Only the fields below are used; the rest of the record is kept as it is.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TMutuelle {
    std::uint32_t Numero;               // insurer number (TPatient::NumeroMutuelle1/2)
    char Code[11];                      // a chooser's answer counts when not empty
    char Nom[51];                       // name shown in the lists
    std::uint8_t m_Reserve042[0x224 - 0x042];
    std::uint32_t TauxA[3];             // rates 1 to 3, hundredths of a percent
    std::uint8_t m_Reserve230[8];
    std::uint8_t OptionTaux;            // copied into TPatient::OptionTauxMutuelle1/2
    std::uint16_t TypeTauxA;            // kind of rates 1 to 3
    std::uint32_t TauxB[3];             // rates 4 to 6
    std::uint8_t m_Reserve247[9];
    std::uint16_t TypeTauxB;            // kind of rates 4 to 6
    std::uint8_t m_Reserve252[1000 - 0x252];

    // Rates numbered 1 to 6; outside 1..6 reads 0 and writes nothing.
    std::uint32_t DonneTaux(int n) const
    {
        return n >= 1 && n <= 3 ? TauxA[n - 1] : n >= 4 && n <= 6 ? TauxB[n - 4] : 0;
    }
    void FixeTaux(int n, std::uint32_t taux)
    {
        if (n >= 1 && n <= 3) TauxA[n - 1] = taux;
        else if (n >= 4 && n <= 6) TauxB[n - 4] = taux;
    }
};
#pragma pack(pop)

static_assert(sizeof(TMutuelle) == 1000);
static_assert(offsetof(TMutuelle, Numero) == 0x000);
static_assert(offsetof(TMutuelle, Code) == 0x004);
static_assert(offsetof(TMutuelle, Nom) == 0x00F);
static_assert(offsetof(TMutuelle, TauxA) == 0x224);
static_assert(offsetof(TMutuelle, OptionTaux) == 0x238);
static_assert(offsetof(TMutuelle, TypeTauxA) == 0x239);
static_assert(offsetof(TMutuelle, TauxB) == 0x23B);
static_assert(offsetof(TMutuelle, TypeTauxB) == 0x250);
