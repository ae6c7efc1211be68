#pragma once
// TRegimeObligatoire: a compulsory health-insurance scheme, 1000 bytes,
// table of GetBtrieveRegimeObligatoire. Only the fields below are used; the
// rest of the record is kept as it is.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TRegimeObligatoire {
    std::uint32_t Numero;               // scheme number (TPatient::NumeroRegime)
    std::uint8_t m_Reserve004[5];
    char Code[21];                      // a chooser's answer counts when not empty
    char Nom[51];                       // name shown in the lists
    std::uint8_t m_Reserve051[0x233 - 0x051];
    std::uint32_t TauxA[3];             // rates 1 to 3, hundredths of a percent
    std::uint16_t TypeTauxA;            // kind of rates 1 to 3
    std::uint32_t TauxB[3];             // rates 4 to 6
    std::uint16_t TypeTauxB;            // kind of rates 4 to 6
    std::uint8_t m_Reserve24F[1000 - 0x24F];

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

static_assert(sizeof(TRegimeObligatoire) == 1000);
static_assert(offsetof(TRegimeObligatoire, Numero) == 0x000);
static_assert(offsetof(TRegimeObligatoire, Code) == 0x009);
static_assert(offsetof(TRegimeObligatoire, Nom) == 0x01E);
static_assert(offsetof(TRegimeObligatoire, TauxA) == 0x233);
static_assert(offsetof(TRegimeObligatoire, TypeTauxA) == 0x23F);
static_assert(offsetof(TRegimeObligatoire, TauxB) == 0x241);
static_assert(offsetof(TRegimeObligatoire, TypeTauxB) == 0x24D);
