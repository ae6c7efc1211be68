// Birth dates, money halves and the birth-date word shared with the common
// library.

#include "record_fields.h"
#include "records.h"

#include <gtest/gtest.h>

#include <cstring>

TEST(RecordFields, BirthDateOfACalendarDayOrNone)
{
    struct Cas {
        int jour, mois, annee;
        bool valide;
    };
    const Cas cas[] = {
        {14, 7, 1962, true},
        {1, 1, 1, true},
        {31, 12, 9999, true},
        {29, 2, 2000, true},   // divisible by 400
        {29, 2, 2024, true},
        {29, 2, 1900, false},  // divisible by 100 only
        {29, 2, 2023, false},
        {31, 4, 1980, false},
        {0, 5, 1980, false},
        {1, 0, 1980, false},
        {1, 13, 1980, false},
        {1, 1, 0, false},      // year 0: "no birth date"
        {1, 1, -1, false},     // year -1: "no birth date"
        {1, 1, 10000, false},
        {1, 1, 70000, false},  // would not fit the 16-bit year
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.jour << "/" << c.mois << "/" << c.annee);
        const TDateNaissance date = FaireDateNaissance(c.jour, c.mois, c.annee);
        if (c.valide) {
            EXPECT_EQ(c.jour, date.Jour);
            EXPECT_EQ(c.mois, date.Mois);
            EXPECT_EQ(c.annee, date.Annee);
            EXPECT_FALSE(EstSansDateNaissance(date));
            EXPECT_TRUE(EstDateNaissanceValide(date));
        } else {
            // Rejected: all four bytes zero, which reads as "no birth date".
            EXPECT_EQ(0u, DateNaissanceEnMot(date));
            EXPECT_TRUE(EstSansDateNaissance(date));
            EXPECT_FALSE(EstDateNaissanceValide(date));
        }
    }
}

TEST(RecordFields, StoredBirthDatesWithoutADate)
{
    // Zero bytes (records made without a date) and 0xFF bytes (older
    // records) both mean "none"; so does a year of 0 or -1 with a day.
    struct Cas {
        std::uint32_t mot;
        bool sansDate;
    };
    const Cas cas[] = {
        {0x00000000u, true},
        {0xFFFFFFFFu, true},
        {0x0000070Eu, true},   // 14/07, year 0
        {0xFFFF070Eu, true},   // 14/07, year -1
        {0x07AA070Eu, false},  // 14/07/1962
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.mot);
        EXPECT_EQ(c.sansDate, EstSansDateNaissance(DateNaissanceDepuisMot(c.mot)));
    }
}

TEST(RecordFields, BirthDateWordIsTheRecordsFourBytes)
{
    // The word form that the common library takes must be the four bytes of
    // the record read as one little-endian number.
    TPatient patient;
    std::memset(&patient, 0, sizeof patient);
    patient.DateNaissance = FaireDateNaissance(14, 7, 1962);
    std::uint32_t lu = 0;
    std::memcpy(&lu, reinterpret_cast<const char*>(&patient) + 0x1EA, 4);
    EXPECT_EQ(lu, DateNaissanceEnMot(patient.DateNaissance));
    EXPECT_EQ(14u | (7u << 8) | (1962u << 16), lu);

    const TDateNaissance retour = DateNaissanceDepuisMot(lu);
    EXPECT_EQ(14, retour.Jour);
    EXPECT_EQ(7, retour.Mois);
    EXPECT_EQ(1962, retour.Annee);
}

TEST(RecordFields, AmountsAcrossTwoHalves)
{
    const Montant cas[] = {0, 1, -1, 123456789012345LL, -123456789012345LL, INT64_MAX, INT64_MIN};
    for (Montant m : cas) {
        SCOPED_TRACE(m);
        EXPECT_EQ(m, MontantDepuisMoities(MoitieBasse(m), MoitieHaute(m)));
        // The low half comes first in memory, as the two words are handed over.
        std::uint32_t moities[2];
        std::memcpy(moities, &m, sizeof m);
        EXPECT_EQ(moities[0], MoitieBasse(m));
        EXPECT_EQ(moities[1], MoitieHaute(m));
    }
}

TEST(RecordFields, WholeCentsOfAmounts)
{
    EXPECT_TRUE(EstAuCentimePres(12 * MONTANT_UNITE + 34 * MONTANT_CENTIME));
    EXPECT_TRUE(EstAuCentimePres(-MONTANT_CENTIME));
    EXPECT_FALSE(EstAuCentimePres(12 * MONTANT_UNITE + 1));
    EXPECT_FALSE(EstAuCentimePres(-150));
}
