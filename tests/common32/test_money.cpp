// Amounts of money in cents, and tooth masks.
#include <gtest/gtest.h>

#include "common32.h"

#include <limits>

namespace {

// TearDown sets the language to 0x40C after each test, because the separators depend on a setting
// that outlives the test that changed it. Without it, the last row of a language table would
// decide how later tests read and write amounts. There is no SetUp, so tests that need a given
// language from their first line set it themselves.
class Langue : public ::testing::Test {
protected:
    void TearDown() override { FixeLangID(0x40C); }
};

}  // namespace

using Amounts = Langue;

// Amounts are in ten-thousandths of the currency unit, as in the records.
constexpr Montant kUnCentime = 100;

TEST_F(Amounts, FrenchTexts)
{
    FixeLangID(0x40C);
    struct Cas {
        Montant montant;
        const char* avecMilliers;
        const char* sansMilliers;
    };
    // A cent is 100 and the unit 10000, so -123456 cents is -12345600 and shows as -1234,56. The
    // last two rows are the largest whole-cent amounts a signed 64-bit value can hold:
    // 92233720368547758 * 100 is 9223372036854775800, only 7 below the maximum.
    const Cas cas[] = {
        {0, "0,00", "0,00"},
        {5 * kUnCentime, "0,05", "0,05"},
        {-5 * kUnCentime, "-0,05", "-0,05"},
        {MONTANT_UNITE, "1,00", "1,00"},
        {-123456 * kUnCentime, "-1 234,56", "-1234,56"},
        {99999999 * kUnCentime, "999 999,99", "999999,99"},
        {100000000 * kUnCentime, "1 000 000,00", "1000000,00"},
        {92233720368547758LL * kUnCentime, "922 337 203 685 477,58", "922337203685477,58"},
        {-92233720368547758LL * kUnCentime, "-922 337 203 685 477,58", "-922337203685477,58"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.avecMilliers);
        EXPECT_EQ(FormateMontantStr(c.montant), c.avecMilliers);
        // A second argument of 0 drops the thousands separators only; the decimal comma and the
        // sign stay.
        EXPECT_EQ(FormateMontantStr(c.montant, 0), c.sansMilliers);
        EXPECT_EQ(FormateMontantStrDC(c.montant), c.avecMilliers);
        // Read back to the same amount.
        Montant lu = 1;
        // lu starts at 1, which no row expects, so the zero row passes only if the function really
        // writes its result. A refused text ends the test here, before a stale amount is compared.
        ASSERT_TRUE(DeformateMontantStr(c.avecMilliers, lu));
        EXPECT_EQ(lu, c.montant);
        ASSERT_TRUE(DeformateMontantStr(c.sansMilliers, lu));
        EXPECT_EQ(lu, c.montant);
    }
}

TEST_F(Amounts, TextsShowTheAmountRoundedToTheCent)
{
    FixeLangID(0x40C);
    struct Cas {
        Montant montant;
        const char* texte;
    };
    // Halves go away from zero: 161050 would give 16,11 and -161050 gives -16,11, while 161049
    // falls to 16,10. An amount that rounds to zero loses its sign. At the limits the last two
    // digits (07 and 08) round towards zero, but adding 50 to the maximum before dividing would
    // overflow.
    const Cas cas[] = {
        {161070, "16,11"},   // 70 % of 23,01
        {161049, "16,10"},
        {-161050, "-16,11"},
        {-49, "0,00"},       // no "-0,00"
        {std::numeric_limits<Montant>::max(), "922 337 203 685 477,58"},
        {std::numeric_limits<Montant>::min(), "-922 337 203 685 477,58"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(FormateMontantStr(c.montant), c.texte) << c.montant;
}

TEST_F(Amounts, SeparatorsFollowTheInterfaceLanguage)
{
    struct Cas {
        LANGID langue;
        const char* texte;
    };
    // Each row is -123456789 cents, that is -1234567.89 units. The same character changes its role
    // with the language: the point marks decimals for 0x409 and thousands for 0x407 and 0xC0A.
    const Cas cas[] = {
        {0x409, "-1,234,567.89"}, {0x407, "-1.234.567,89"}, {0xC0A, "-1.234.567,89"},
        {0x41D, "-1 234 567,89"}, {0x40C, "-1 234 567,89"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        // The language must be set before both calls below, since formatting and reading each take
        // their separators from it.
        FixeLangID(c.langue);
        EXPECT_EQ(FormateMontantStr(-123456789 * kUnCentime), c.texte);
        Montant lu = 0;
        ASSERT_TRUE(DeformateMontantStr(c.texte, lu));
        EXPECT_EQ(lu, -123456789 * kUnCentime);
    }
}

TEST_F(Amounts, TypedAmounts)
{
    FixeLangID(0x40C);
    struct Cas {
        const char* texte;
        bool valide;
        Montant montant;
    };
    // In French both the comma and the point are taken as the decimal mark, with at most two
    // digits after it, so 12.5 is accepted and 1.234 is not. At the upper limit, ,58 gives
    // 9223372036854775800, which fits, while ,59 would give 9223372036854775900, above the maximum
    // of 9223372036854775807.
    const Cas cas[] = {
        {"12", true, 12 * MONTANT_UNITE},
        {"12,5", true, 1250 * kUnCentime},
        {"12.5", true, 1250 * kUnCentime},
        {" -0,01 ", true, -kUnCentime},
        {"+3,10", true, 310 * kUnCentime},
        {"1 234 567,8", true, 123456780 * kUnCentime},
        {"12,345", false, 0},                  // three decimals
        {"1.234", false, 0},                   // not a French thousands separator
        {"12a", false, 0},
        {"1-2", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {",", false, 0},
        {"922337203685477,58", true, 92233720368547758LL * kUnCentime},
        {"922337203685477,59", false, 0},     // past the 64-bit limit
        {"999999999999999999999", false, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        Montant lu = 0;
        // The comparison with FALSE turns the BOOL into a bool that can be compared with the
        // table. For refused texts only the return value is checked, so callers cannot count on
        // what the amount then holds.
        EXPECT_EQ(DeformateMontantStr(c.texte, lu) != FALSE, c.valide);
        if (c.valide) {
            EXPECT_EQ(lu, c.montant);
        }
    }
}

TEST_F(Amounts, RoundingAndRates)
{
    struct Arrondi {
        Montant avant;
        Montant apres;
    };
    // ArrondirMontant gives a multiple of 100, the nearest one, with halves going away from zero.
    // The two extreme values have their nearest multiple inside the 64-bit range, so they must
    // come out without wrapping.
    const Arrondi arrondis[] = {
        {161070, 161100}, {161049, 161000}, {161050, 161100}, {-161050, -161100}, {-161049, -161000},
        {0, 0}, {std::numeric_limits<Montant>::max(), 9223372036854775800LL},
        {std::numeric_limits<Montant>::min(), -9223372036854775800LL},
    };
    for (const Arrondi& a : arrondis)
        EXPECT_EQ(ArrondirMontant(a.avant), a.apres) << a.avant;

    struct Cas {
        Montant montant;
        int taux;
        Montant attendu;
    };
    // A rate of 10000 is 100 %, so the result is montant * taux / 10000, rounded with halves away
    // from zero: 15 * 5000 / 10000 is 7.5 and gives 8. In the last two rows the product exceeds 64
    // bits although the result fits (4e18 * 20000 is 8e22), so the multiplication cannot be done
    // in a plain Montant.
    const Cas cas[] = {
        {230100, 7000, 161070},  // 70 % of 23,01 is 16,107
        {15, 5000, 8},           // 7,5 ten-thousandths -> 8
        {-15, 5000, -8},
        {1000, 0, 0},
        {1000, 10000, 1000},
        {std::numeric_limits<Montant>::max(), 10000, std::numeric_limits<Montant>::max()},
        {4000000000000000000LL, 20000, 8000000000000000000LL},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.montant);
        EXPECT_EQ(CalculTaux(c.montant, c.taux), c.attendu);
    }
    // The whole chain on one amount: 230100 at 70 % is 161070, rounded to 161100, shown as 16,11.
    EXPECT_EQ(FormateMontantStr(ArrondirMontant(CalculTaux(230100, 7000))), "16,11");
}

TEST(Teeth, ListsAndMasks)
{
    // Quadrants 1 to 4 take eight bits each, from 0 to 31, and quadrants 5 to 8 five bits each,
    // from 32 to 51. Tooth 48 is 3 * 8 + 7 = 31, and tooth 85 is 32 + 3 * 5 + 4 = 51.
    EXPECT_EQ(BitDeLaDent(11), 0);
    EXPECT_EQ(BitDeLaDent(48), 31);
    EXPECT_EQ(BitDeLaDent(51), 32);
    EXPECT_EQ(BitDeLaDent(85), 51);
    for (int pasUneDent : {0, 10, 19, 20, 49, 56, 66, 86, 90, 111})
        EXPECT_EQ(BitDeLaDent(pasUneDent), -1) << pasUneDent;

    struct Cas {
        const char* texte;
        const char* relu;
    };
    // The text read back is in bit order with single blanks, whatever the order and separators of
    // the input. A range works in either direction, but only inside one quadrant; otherwise just
    // its two ends are kept. Numbers that are not teeth and words add nothing to the mask.
    const Cas cas[] = {
        {"11 12 21", "11 12 21"},
        {"21,11;12", "11 12 21"},
        {"14-11", "11 12 13 14"},
        {"16 - 18 , 55", "16 17 18 55"},
        {"18-21", "18 21"},            // not a range across quadrants
        {"19 99 11", "11"},            // not teeth
        {"", ""},
        {"toutes", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        unsigned __int64 masque = DeformateToutesLesDentsStr(c.texte);
        EXPECT_EQ(FormateToutesLesDentsStr(masque), c.relu);
        EXPECT_EQ(DeformateToutesLesDentsStr(FormateToutesLesDentsStr(masque)), masque);
    }
    // The 32 teeth of the first four quadrants fill the low half of the mask, and the 20 others
    // the bits from 32 up. The second constant therefore has to be 64 bits wide before it is
    // shifted.
    EXPECT_EQ(DeformateToutesLesDentsStr("11-18 21-28 31-38 41-48"), 0xFFFFFFFFull);
    EXPECT_EQ(DeformateToutesLesDentsStr("51-55 61-65 71-75 81-85"), 0xFFFFFull << 32);
}
