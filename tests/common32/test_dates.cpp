// Dates of the records, date texts, birth dates and ages.
#include <gtest/gtest.h>

#include "common32.h"

#include <cmath>

namespace {

// The last second of a day counted from midnight: 24 * 3600 - 1.
constexpr UINT32 kUnSecondeAvantMinuit = 86399;

}  // namespace

// Builds each DATE by hand, splits it into a day number and seconds with DATEtoUINT32, then joins
// them again with UINT32toDATE, so that an error in either direction shows against the table.
TEST(Dates, DayAndTimeNumbersOfTheOleScale)
{
    struct Cas {
        int jour, mois, annee, heure, minute, seconde;
        INT32 numeroDuJour;
    };
    // Day 0 of the scale is 30/12/1899, so 31/12/1899 is 1 and 1/1/1900 is 2. The last two rows
    // lie before it and have negative numbers.
    const Cas cas[] = {
        {31, 12, 1899, 0, 0, 0, 1},
        {1, 1, 1900, 12, 0, 0, 2},
        {1, 3, 1900, 0, 0, 0, 61},      // 1900 is not a leap year
        {29, 2, 2000, 23, 59, 59, 36585},
        {1, 1, 2002, 0, 0, 0, 37257},
        {19, 8, 1972, 10, 15, 0, 26530},
        {31, 12, 9999, 23, 59, 59, 2958465},
        {29, 12, 1899, 6, 0, 0, -1},    // before the scale's day 0
        {1, 1, 100, 0, 0, 0, -657434},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.jour << "/" << c.mois << "/" << c.annee);
        UINT32 secondes = c.heure * 3600 + c.minute * 60 + c.seconde;
        DATE date = DonneDate(c.jour, c.mois, c.annee);
        // Before day 0 the fraction still counts the time forward from midnight, but is taken away
        // from the number. 29/12/1899 at 6:00 is -1 - 0.25 = -1.25; adding would give -0.75, which
        // reads as day 0 at 18:00.
        date = date >= 0 ? date + secondes / 86400.0 : date - secondes / 86400.0;
        UINT32 jour = 0, heure = 0;
        // A day before the scale's start comes back as its two's complement in the unsigned type:
        // -1 is 0xFFFFFFFF. The cast gives the expected value the same form. The function returns
        // the day as well as storing it.
        EXPECT_EQ(DATEtoUINT32(jour, heure, date), static_cast<UINT32>(c.numeroDuJour));
        EXPECT_EQ(jour, static_cast<UINT32>(c.numeroDuJour));
        EXPECT_EQ(heure, secondes);
        // And back again, to the second.
        DATE retour = UINT32toDATE(jour, heure);
        int j, m, a, h, mi, s;
        // The six values have no initial value, so a failed split must stop the test before they
        // are read.
        ASSERT_TRUE(DecomposeDate(retour, j, m, a, h, mi, s));
        EXPECT_EQ(j, c.jour);
        EXPECT_EQ(m, c.mois);
        EXPECT_EQ(a, c.annee);
        EXPECT_EQ(h * 3600 + mi * 60 + s, static_cast<int>(secondes));
    }
}

TEST(Dates, DateZeroStandsForNow)
{
    // The clock is read before the conversions, which makes it a lower bound for what they return.
    SYSTEMTIME avant;
    GetLocalTime(&avant);
    TJourHeure maintenant = DATEtoJourHeure(0);
    UINT32 jour = 0, heure = 0;
    // Either half can be asked for alone, with a null pointer in place of the other.
    DATEtoUINT32(&jour, nullptr, 0);
    DATEtoUINT32(nullptr, &heure, 0);
    DATE aujourdhui = DonneDate(avant.wDay, avant.wMonth, avant.wYear);
    // A run across midnight may see the next day.
    EXPECT_LE(aujourdhui, static_cast<double>(maintenant.jour));
    EXPECT_LE(static_cast<double>(maintenant.jour), aujourdhui + 1);
    EXPECT_EQ(DonneDateDuJour(), static_cast<double>(maintenant.jour));
    UINT32 secondesAvant = avant.wHour * 3600u + avant.wMinute * 60u + avant.wSecond;
    // The times can be compared only within one day: after midnight the seconds start again from 0
    // and would be less than those read before.
    EXPECT_TRUE(maintenant.jour > aujourdhui || maintenant.heure >= secondesAvant);
    EXPECT_LE(heure, kUnSecondeAvantMinuit);
    EXPECT_NE(jour, 0u);
}

TEST(Dates, NullAndInvalidDates)
{
    // Day 0 with time 0 is the null date. It is written as an empty text, not as 30/12/1899.
    EXPECT_EQ(UINT32toDATE(0, 0), 0.0);
    EXPECT_EQ(FormateDateStr(UINT32toDATE(0, 0)), "");
    // The last day of the scale is 2958465, so 3000000 lies outside. Both halves then come back as
    // 0, the same pair as the null date.
    TJourHeure hors = DATEtoJourHeure(3e6); // after 9999
    EXPECT_EQ(hors.jour, 0u);
    EXPECT_EQ(hors.heure, 0u);
    EXPECT_EQ(DATEtoJourHeure(NAN).jour, 0u);
    // Below -657434, the number of 1/1/100, there is no date to write.
    EXPECT_EQ(FormateDateStr(-700000.0), "");
    EXPECT_EQ(FormateDateStr(NAN), "");
    EXPECT_EQ(UINT32toDATE(3000000, 0), 0.0);
    // A time of a day or more is the last second of that day.
    int j, m, a, h, mi, s;
    // 100000 seconds is 13600 more than a day. The time is held at 86399 and does not carry over,
    // so the day is still 1/1/2002 and not the 2nd.
    ASSERT_TRUE(DecomposeDate(UINT32toDATE(37257, 100000), j, m, a, h, mi, s));
    EXPECT_EQ(j, 1);
    EXPECT_EQ(h * 3600 + mi * 60 + s, 86399);
}

TEST(Dates, TextsWrittenAndReadBack)
{
    DATE date = DonneDate(19, 8, 1972) + (10 * 3600 + 15 * 60) / 86400.0;
    EXPECT_EQ(FormateDateStr(date), "19/08/1972");
    EXPECT_EQ(FormateDateStr(date, 1), "19/08/1972 10:15");
    EXPECT_EQ(FormateDateStr(DonneDate(1, 1, 2002)), "01/01/2002");

    struct Cas {
        const char* texte;
        bool valide;
        int jour, mois, annee, secondes;
    };
    // Accepted are the separators / . and -, blanks around the text, and six or eight digits
    // without separators. A year has two or four digits: 72 gives 1972 and 05 gives 2005, while
    // 199 is refused. A time is optional, but 24:00 is refused.
    const Cas cas[] = {
        {"19/08/1972", true, 19, 8, 1972, 0},
        {" 1/2/2003 ", true, 1, 2, 2003, 0},
        {"19.08.1972", true, 19, 8, 1972, 0},
        {"19-08-72", true, 19, 8, 1972, 0},
        {"01/01/05", true, 1, 1, 2005, 0},
        {"190872", true, 19, 8, 1972, 0},
        {"19081972", true, 19, 8, 1972, 0},
        {"19/08/1972 10:15", true, 19, 8, 1972, 36900},
        {"19/08/1972 23:59:59", true, 19, 8, 1972, 86399},
        {"29/02/2000", true, 29, 2, 2000, 0},
        {"29/02/1900", false, 0, 0, 0, 0},   // not a leap year
        {"31/04/2020", false, 0, 0, 0, 0},
        {"00/01/2020", false, 0, 0, 0, 0},
        {"12/13/2020", false, 0, 0, 0, 0},
        {"1/1/199", false, 0, 0, 0, 0},
        {"19/08/1972 24:00", false, 0, 0, 0, 0},
        {"19/08", false, 0, 0, 0, 0},
        {"demain", false, 0, 0, 0, 0},
        {"", false, 0, 0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.texte);
        // A value other than 0 to start with, so that the check below proves a refused text clears
        // the result.
        DATE lue = 123;
        EXPECT_EQ(DeformateDateStr(c.texte, lue) != FALSE, c.valide);
        if (!c.valide) {
            EXPECT_EQ(lue, 0.0);
            // The form that returns the date has no separate sign of failure: 0.0 stands for it.
            EXPECT_EQ(DeformateDateStr(c.texte), 0.0);
            continue;
        }
        // Compared as whole days and seconds, because a fraction such as 36900 / 86400 need not be
        // exact in a double.
        TJourHeure jh = DATEtoJourHeure(lue);
        EXPECT_EQ(static_cast<double>(jh.jour), DonneDate(c.jour, c.mois, c.annee));
        EXPECT_EQ(jh.heure, static_cast<UINT32>(c.secondes));
    }
    // What FormateDateStr writes, DeformateDateStr reads.
    EXPECT_EQ(FormateDateStr(DeformateDateStr(FormateDateStr(date, 1)), 1), "19/08/1972 10:15");
}

TEST(BirthDates, FourBytesDayMonthYear)
{
    UINT32 naissance = CompacteDateNaissance(19, 8, 1972);
    // The order of the bytes in memory is what counts here: day, month, then the year with its low
    // byte first. 1972 is 180 + 7 * 256, so bytes 2 and 3 hold 180 and 7.
    const unsigned char* octets = reinterpret_cast<const unsigned char*>(&naissance);
    EXPECT_EQ(octets[0], 19);
    EXPECT_EQ(octets[1], 8);
    EXPECT_EQ(octets[2] | (octets[3] << 8), 1972);
    EXPECT_EQ(FormateDateNaissanceStr(naissance), "19/08/1972");

    // Values that must count as no birth date: all bits clear, all bits set, 31 February, day 0,
    // month 13 and year 0.
    const UINT32 sansDate[] = {0u, 0xFFFFFFFFu, CompacteDateNaissance(31, 2, 1980), CompacteDateNaissance(0, 5, 1980),
                               CompacteDateNaissance(5, 13, 1980), CompacteDateNaissance(5, 5, 0)};
    for (UINT32 d : sansDate) {
        SCOPED_TRACE(d);
        EXPECT_EQ(FormateDateNaissanceStr(d), "");
        // Filled beforehand to prove that the text is emptied when there is no age. The result is
        // then -1, since 0 is the age of a child under one year.
        CString texte = "x";
        EXPECT_EQ(AgeDunPatient(d, texte, 1), -1);
        EXPECT_EQ(texte, "");
    }
}

TEST(BirthDates, AgesOnAGivenDay)
{
    struct Cas {
        int jn, mn, an;       // birth
        int j, m, a;          // day of the age
        int age;
        const char* court;    // mode 0
        const char* long_;    // mode 1
    };
    // Only completed units count. From 10/1 to 9/6 is 4 months, the fifth being complete on the
    // 10th; from 10/5 to 9/6 is 21 + 9 = 30 days. Months are given under one year and days under
    // one month. Born on 29 February, a person turns one on 1 March 2001, not on 28 February.
    const Cas cas[] = {
        {19, 8, 1972, 18, 8, 2014, 41, "41 ans", "41 ans 11 mois"},
        {19, 8, 1972, 19, 8, 2014, 42, "42 ans", "42 ans"},
        {19, 8, 1972, 20, 11, 2014, 42, "42 ans", "42 ans 3 mois"},
        {1, 3, 2013, 15, 3, 2014, 1, "1 an", "1 an"},
        {1, 3, 2013, 1, 5, 2014, 1, "1 an", "1 an 2 mois"},
        {10, 1, 2014, 9, 6, 2014, 0, "4 mois", "4 mois"},
        {10, 5, 2014, 9, 6, 2014, 0, "30 jours", "30 jours"},
        {9, 6, 2014, 9, 6, 2014, 0, "0 jour", "0 jour"},
        {29, 2, 2000, 28, 2, 2001, 0, "11 mois", "11 mois"},
        {29, 2, 2000, 1, 3, 2001, 1, "1 an", "1 an"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.jn << "/" << c.mn << "/" << c.an << " on " << c.j << "/" << c.m << "/"
                                        << c.a);
        UINT32 naissance = CompacteDateNaissance(c.jn, c.mn, c.an);
        DATE jour = DonneDate(c.j, c.m, c.a);
        CString texte;
        // Both modes return the same age in years and differ in the text alone. The same string
        // serves twice, so the second call must replace what the first one wrote.
        EXPECT_EQ(AgeDunPatient(naissance, texte, 0, jour), c.age);
        EXPECT_EQ(texte, c.court);
        EXPECT_EQ(AgeDunPatient(naissance, texte, 1, jour), c.age);
        EXPECT_EQ(texte, c.long_);
    }
    // Born after the day: no age.
    CString texte;
    EXPECT_EQ(AgeDunPatient(CompacteDateNaissance(2, 1, 2020), texte, 0, DonneDate(1, 1, 2020)), -1);
    EXPECT_EQ(texte, "");
}
