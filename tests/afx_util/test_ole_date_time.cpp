// COleDateTime and COleDateTimeSpan: the OLE date scale, statuses, parsing,
// formatting and arithmetic.
#include "afx.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace {

// The locales are passed explicitly because they change the reading: "05/03/2024" is 5 March in
// the first and 3 May in the second.
constexpr LCID kFrench = MAKELCID(MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH), SORT_DEFAULT);
constexpr LCID kEnglishUs = MAKELCID(MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US), SORT_DEFAULT);

struct Moment {
    int year, month, day, hour, minute, second;
};

// The status is asserted first, so a date that is not valid gives one failure instead of six more
// about parts that read -1. The label tells which case failed when several share a test.
void ExpectParts(const COleDateTime& d, const Moment& m, const char* what)
{
    ASSERT_EQ(d.GetStatus(), COleDateTime::valid) << what;
    EXPECT_EQ(d.GetYear(), m.year) << what;
    EXPECT_EQ(d.GetMonth(), m.month) << what;
    EXPECT_EQ(d.GetDay(), m.day) << what;
    EXPECT_EQ(d.GetHour(), m.hour) << what;
    EXPECT_EQ(d.GetMinute(), m.minute) << what;
    EXPECT_EQ(d.GetSecond(), m.second) << what;
}

// The same row is used in both directions: the parts have to give the value, and the value has to
// give the parts.
struct ScaleCase {
    Moment moment;
    double value;
};

class OleDateScale : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(OleDateScale, PartsToValueAndBack)
{
    const ScaleCase& c = GetParam();
    const Moment& m = c.moment;
    COleDateTime d;
    // SetDateTime returns the resulting status as a number: 0 for valid, 1 for invalid.
    ASSERT_EQ(d.SetDateTime(m.year, m.month, m.day, m.hour, m.minute, m.second), 0);
    EXPECT_DOUBLE_EQ(d.m_dt, c.value);
    ExpectParts(COleDateTime(c.value), m, "from the value");
}

// Day 0 is 30 December 1899. Below zero the whole part counts days backwards, but the fraction
// still counts the time forwards from midnight: -1.25 is 29 December at 06:00 and -1.75 is the
// same day at 18:00. The last two rows are the ends of the accepted range, 31 December 9999 and 1
// January of the year 100.
INSTANTIATE_TEST_SUITE_P(Table, OleDateScale, ::testing::Values(
    ScaleCase{{1899, 12, 30, 0, 0, 0}, 0.0},
    ScaleCase{{1899, 12, 31, 0, 0, 0}, 1.0},
    ScaleCase{{1900, 1, 1, 0, 0, 0}, 2.0},
    ScaleCase{{1900, 1, 1, 12, 0, 0}, 2.5},
    ScaleCase{{1899, 12, 29, 6, 0, 0}, -1.25},
    ScaleCase{{1899, 12, 29, 18, 0, 0}, -1.75},
    ScaleCase{{1970, 1, 1, 0, 0, 0}, 25569.0},
    ScaleCase{{2000, 1, 1, 0, 0, 0}, 36526.0},
    ScaleCase{{2000, 2, 29, 0, 0, 0}, 36585.0},
    ScaleCase{{2024, 12, 31, 18, 0, 0}, 45657.75},
    ScaleCase{{9999, 12, 31, 0, 0, 0}, 2958465.0},
    ScaleCase{{100, 1, 1, 0, 0, 0}, -657434.0}));

TEST(OleDateTime, DayOfWeekAndDayOfYear)
{
    struct Case { Moment m; int dayOfWeek; int dayOfYear; };
    // Weekdays run from 1 for Sunday to 7 for Saturday, and the day of the year starts at 1. In
    // the leap year 2024, 19 December is 366 - 12 = 354.
    const Case cases[] = {
        {{2024, 12, 19, 10, 0, 0}, 5, 354},   // a Thursday
        {{2024, 12, 31, 0, 0, 0}, 3, 366},    // a Tuesday of a leap year
        {{1900, 1, 1, 0, 0, 0}, 2, 1},        // a Monday
        {{1899, 12, 30, 0, 0, 0}, 7, 364},    // a Saturday
        {{1899, 12, 29, 23, 0, 0}, 6, 363},   // before the epoch
    };
    for (const Case& c : cases) {
        COleDateTime d(c.m.year, c.m.month, c.m.day, c.m.hour, c.m.minute, c.m.second);
        EXPECT_EQ(d.GetDayOfWeek(), c.dayOfWeek) << c.m.year << "-" << c.m.month << "-" << c.m.day;
        EXPECT_EQ(d.GetDayOfYear(), c.dayOfYear) << c.m.year << "-" << c.m.month << "-" << c.m.day;
    }
}

TEST(OleDateTime, PartsRoundToTheNearestSecond)
{
    // 1 January 1900 23:59:59.6 reads as 2 January 00:00:00.
    ExpectParts(COleDateTime(3.0 - 0.4 / 86400), {1900, 1, 2, 0, 0, 0}, "rounded up");
    // One second is 1/86400 of a day, so 0.4 second past midnight is below the half second and is
    // dropped.
    ExpectParts(COleDateTime(2.0 + 0.4 / 86400), {1900, 1, 1, 0, 0, 0}, "rounded down");
}

TEST(OleDateTime, ImpossibleDatesAreInvalidNeverACrash)
{
    // Each row breaks a single rule: the length of the month, with and without a leap year, a
    // month or day outside its range, a year just outside 100 to 9999, or a time part one step too
    // far.
    const Moment cases[] = {
        {2023, 2, 29, 0, 0, 0}, {2024, 2, 30, 0, 0, 0}, {2024, 4, 31, 0, 0, 0},
        {2024, 13, 1, 0, 0, 0}, {2024, 0, 1, 0, 0, 0}, {2024, 1, 0, 0, 0, 0},
        {99, 12, 31, 0, 0, 0}, {10000, 1, 1, 0, 0, 0}, {2024, 1, 1, 24, 0, 0},
        {2024, 1, 1, 0, 60, 0}, {2024, 1, 1, 0, 0, 60}, {2024, 1, 1, -1, 0, 0},
    };
    for (const Moment& m : cases) {
        // The date starts valid, so the invalid status checked below can only come from the
        // refused call.
        COleDateTime d(2024, 6, 1, 0, 0, 0);
        EXPECT_EQ(d.SetDateTime(m.year, m.month, m.day, m.hour, m.minute, m.second), 1)
            << m.year << "-" << m.month << "-" << m.day << " " << m.hour << ":" << m.minute << ":" << m.second;
        EXPECT_EQ(d.GetStatus(), COleDateTime::invalid);
        // An invalid date answers -1 for its parts and an empty text when formatted, so callers
        // can tell it from a real date without reading the status.
        EXPECT_EQ(d.GetYear(), -1);
        EXPECT_EQ(d.GetDayOfWeek(), -1);
        EXPECT_TRUE(d.Format(0, kFrench).IsEmpty());
        SYSTEMTIME st;
        EXPECT_FALSE(d.GetAsSystemTime(st));
    }
    // 2958466 and -657435 lie one day beyond the two ends of the range. NaN compares false with
    // every number, so a test written as "below the minimum or above the maximum" would let it
    // through.
    const double values[] = {1e7, -1e7, 2958466.0, -657435.0,
                             std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity()};
    for (double v : values)
        EXPECT_EQ(COleDateTime(v).GetStatus(), COleDateTime::invalid) << v;
}

TEST(OleDateTime, NullStatus)
{
    COleDateTime d(2024, 1, 1, 0, 0, 0);
    // Setting the status is enough to hide the parts, even though the object was built from a real
    // date.
    d.SetStatus(COleDateTime::null);
    EXPECT_EQ(d.GetMonth(), -1);
    EXPECT_TRUE(d.Format("%Y").IsEmpty());
    // Arithmetic passes the status on instead of computing: null plus a span stays null, invalid
    // plus a span stays invalid, and subtracting an invalid date gives an invalid span.
    EXPECT_EQ((d + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::null);
    COleDateTime invalid;
    invalid.SetStatus(COleDateTime::invalid);
    EXPECT_EQ((invalid + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::invalid);
    EXPECT_EQ((COleDateTime(2.0) - invalid).GetStatus(), COleDateTimeSpan::invalid);
}

// The expected moment is read only when the parse should succeed, so the refused rows leave it
// empty.
struct ParseCase {
    const char* text;
    LCID locale;
    DWORD flags;
    bool ok;
    Moment expected;
};

class OleDateParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(OleDateParse, ReadsDatesAndTimes)
{
    const ParseCase& c = GetParam();
    // Starting from a valid date shows that a failed parse marks the object invalid and does not
    // keep the old value.
    COleDateTime d(2.0);
    EXPECT_EQ(d.ParseDateTime(c.text, c.flags, c.locale), c.ok) << "'" << c.text << "'";
    if (c.ok) {
        ExpectParts(d, c.expected, c.text);
    } else {
        EXPECT_EQ(d.GetStatus(), COleDateTime::invalid) << "'" << c.text << "'";
    }
}

// The order of day and month follows the locale, but a four-digit number in front is read as the
// year. Two-digit years are split between centuries: 24 gives 2024 and 45 gives 1945. A time alone
// falls on day 0, 30 December 1899, and so does a full text read with VAR_TIMEVALUEONLY. A French
// "12/31/2024" is refused, not read with day and month swapped, and so are leftover words, missing
// parts and "13:00 PM".
INSTANTIATE_TEST_SUITE_P(Table, OleDateParse, ::testing::Values(
    ParseCase{"31/12/2024", kFrench, 0, true, {2024, 12, 31, 0, 0, 0}},
    ParseCase{"05/03/2024", kFrench, 0, true, {2024, 3, 5, 0, 0, 0}},
    ParseCase{"05/03/2024", kEnglishUs, 0, true, {2024, 5, 3, 0, 0, 0}},
    ParseCase{"1/2/24", kFrench, 0, true, {2024, 2, 1, 0, 0, 0}},
    ParseCase{"1/2/45", kFrench, 0, true, {1945, 2, 1, 0, 0, 0}},
    ParseCase{"31.12.2024", kFrench, 0, true, {2024, 12, 31, 0, 0, 0}},
    ParseCase{"31-12-2024 14:30", kFrench, 0, true, {2024, 12, 31, 14, 30, 0}},
    ParseCase{"  31/12/2024   08:05:09 ", kFrench, 0, true, {2024, 12, 31, 8, 5, 9}},
    ParseCase{"2024-12-31", kFrench, 0, true, {2024, 12, 31, 0, 0, 0}},
    ParseCase{"14:30:15", kFrench, 0, true, {1899, 12, 30, 14, 30, 15}},
    ParseCase{"2:30 PM", kEnglishUs, 0, true, {1899, 12, 30, 14, 30, 0}},
    ParseCase{"12:05 AM", kEnglishUs, 0, true, {1899, 12, 30, 0, 5, 0}},
    ParseCase{"31/12/2024 14:30", kFrench, VAR_DATEVALUEONLY, true, {2024, 12, 31, 0, 0, 0}},
    ParseCase{"31/12/2024 14:30", kFrench, VAR_TIMEVALUEONLY, true, {1899, 12, 30, 14, 30, 0}},
    ParseCase{"31/02/2024", kFrench, 0, false, {}},
    ParseCase{"29/02/2023", kFrench, 0, false, {}},
    ParseCase{"12/31/2024", kFrench, 0, false, {}},
    ParseCase{"abc", kFrench, 0, false, {}},
    ParseCase{"", kFrench, 0, false, {}},
    ParseCase{"   ", kFrench, 0, false, {}},
    ParseCase{"31/12/2024/1", kFrench, 0, false, {}},
    ParseCase{"31//2024", kFrench, 0, false, {}},
    ParseCase{"31/12/", kFrench, 0, false, {}},
    ParseCase{"25:00", kFrench, 0, false, {}},
    ParseCase{"12:61", kFrench, 0, false, {}},
    ParseCase{"13:00 PM", kEnglishUs, 0, false, {}},
    ParseCase{"31/12/2024 suite", kFrench, 0, false, {}},
    ParseCase{"99999999/1/1", kFrench, 0, false, {}}));

TEST(OleDateTime, ParseDayAndMonthOnlyTakesThisYear)
{
    SYSTEMTIME now;
    // The text "14/07" has no year, so the expected one comes from the local clock.
    GetLocalTime(&now);
    COleDateTime d;
    ASSERT_TRUE(d.ParseDateTime("14/07", 0, kFrench));
    ExpectParts(d, {now.wYear, 7, 14, 0, 0, 0}, "14/07");
    EXPECT_FALSE(d.ParseDateTime(nullptr));
}

TEST(OleDateTime, FormatsWithTheLocaleAndWithCodes)
{
    struct Case { COleDateTime date; DWORD flags; const char* expected; };
    // With no flags the value decides what is shown: midnight gives the date alone, day 0 gives
    // the time alone, and other values give both. The two flags force one half.
    const Case cases[] = {
        {COleDateTime(2024, 12, 31, 0, 0, 0), 0, "31/12/2024"},
        {COleDateTime(2024, 12, 31, 14, 30, 5), 0, "31/12/2024 14:30:05"},
        {COleDateTime(2024, 12, 31, 14, 30, 5), VAR_DATEVALUEONLY, "31/12/2024"},
        {COleDateTime(2024, 12, 31, 14, 30, 5), VAR_TIMEVALUEONLY, "14:30:05"},
        {COleDateTime(1899, 12, 30, 9, 15, 0), 0, "09:15:00"},
        {COleDateTime(1500, 6, 2, 0, 0, 0), 0, "02/06/1500"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.date.Format(c.flags, kFrench), c.expected) << c.expected;

    COleDateTime d(2024, 3, 5, 7, 8, 9);
    EXPECT_STREQ(d.Format("%d/%m/%Y %H:%M:%S"), "05/03/2024 07:08:09");
    // 5 March 2024 is day 31 + 29 + 5 = 65, padded to three digits.
    EXPECT_STREQ(d.Format("%j"), "065");
}

TEST(OleDateTime, ArithmeticKeepsTheScaleRulesBeforeTheEpoch)
{
    COleDateTime later = COleDateTime(1900, 1, 1, 0, 0, 0) + COleDateTimeSpan(1.5);
    EXPECT_DOUBLE_EQ(later.m_dt, 3.5);

    // 30 December 1899 06:00 minus 12 hours is 29 December 18:00 (-1.75).
    COleDateTime before = COleDateTime(0.25) - COleDateTimeSpan(0, 12, 0, 0);
    // Plain subtraction would give 0.25 - 0.5 = -0.25, which the scale reads as 06:00 on day 0.
    // The true moment is one day back plus 0.75 of a day, written -1.75.
    EXPECT_NEAR(before.m_dt, -1.75, 1e-9);
    ExpectParts(before, {1899, 12, 29, 18, 0, 0}, "before the epoch");

    EXPECT_NEAR((COleDateTime(-1.25) - COleDateTime(0.0)).m_span, -0.75, 1e-9);
    EXPECT_NEAR((COleDateTime(-1.75) - COleDateTime(-1.25)).m_span, 0.5, 1e-9);

    // On the scale -1.25 (06:00) comes before -1.75 (18:00) of the same day.
    EXPECT_TRUE(COleDateTime(-1.25) < COleDateTime(-1.75));
    EXPECT_TRUE(COleDateTime(2.0) > COleDateTime(-1.75));
    EXPECT_TRUE(COleDateTime(2024, 1, 1, 0, 0, 0) == COleDateTime(45292.0));

    COleDateTime last(9999, 12, 31, 0, 0, 0);
    // One day after the last accepted date leaves the range, so the sum is invalid and does not
    // wrap round.
    EXPECT_EQ((last + COleDateTimeSpan(1.0)).GetStatus(), COleDateTime::invalid);

    COleDateTime d(2024, 2, 28, 23, 0, 0);
    d += COleDateTimeSpan(0, 2, 0, 0);
    ExpectParts(d, {2024, 2, 29, 1, 0, 0}, "leap day");
    // From 29 February 2024 back to 28 February 2023 is 366 days, because the leap day itself is
    // counted.
    d -= COleDateTimeSpan(366, 0, 0, 0);
    ExpectParts(d, {2023, 2, 28, 1, 0, 0}, "a year back");
}

TEST(OleDateTime, SystemTimeAndCTimeConversions)
{
    // The weekday is left at 0, which means Sunday. The 2 read back below therefore has to be
    // computed from the date. SYSTEMTIME counts from 0, so this Tuesday is 2 here and 3 in
    // GetDayOfWeek.
    SYSTEMTIME st = {};
    st.wYear = 2024;
    st.wMonth = 12;
    st.wDay = 31;
    st.wHour = 14;
    st.wMinute = 30;
    st.wSecond = 15;
    COleDateTime d(st);
    ExpectParts(d, {2024, 12, 31, 14, 30, 15}, "from SYSTEMTIME");
    SYSTEMTIME back = {};
    ASSERT_TRUE(d.GetAsSystemTime(back));
    EXPECT_EQ(back.wYear, 2024);
    EXPECT_EQ(back.wMonth, 12);
    EXPECT_EQ(back.wDay, 31);
    EXPECT_EQ(back.wDayOfWeek, 2);   // Tuesday
    EXPECT_EQ(back.wHour, 14);
    EXPECT_EQ(back.wSecond, 15);
    // SYSTEMTIME covers years from 1601 only, so a date that is valid on the OLE scale can still
    // fail to convert.
    EXPECT_FALSE(COleDateTime(1500, 1, 1, 0, 0, 0).GetAsSystemTime(back)) << "before 1601";

    ExpectParts(COleDateTime(CTime(2024, 7, 14, 8, 0, 1)), {2024, 7, 14, 8, 0, 1}, "from CTime");

    SYSTEMTIME now;
    GetLocalTime(&now);
    COleDateTime current = COleDateTime::GetCurrentTime();
    EXPECT_EQ(current.GetStatus(), COleDateTime::valid);
    // The clock is read twice, so the two values may differ a little; five seconds are allowed.
    EXPECT_NEAR(current.m_dt, COleDateTime(now).m_dt, 5.0 / 86400);
}

TEST(OleDateTimeSpan, PartsTotalsAndFormat)
{
    // The arguments are days, hours, minutes and seconds: 86400 + 7200 + 180 + 4 = 93784 seconds
    // in total.
    COleDateTimeSpan span(1, 2, 3, 4);
    EXPECT_EQ(span.GetDays(), 1);
    EXPECT_EQ(span.GetHours(), 2);
    EXPECT_EQ(span.GetMinutes(), 3);
    EXPECT_EQ(span.GetSeconds(), 4);
    EXPECT_NEAR(span.GetTotalHours(), 26 + 3 / 60.0 + 4 / 3600.0, 1e-9);
    EXPECT_NEAR(span.GetTotalSeconds(), 93784, 1e-6);
    EXPECT_STREQ(span.Format("%D j %H:%M:%S"), "1 j 02:03:04");

    COleDateTimeSpan negative = -span;
    // Each part takes the sign of the span. The result is -1 day and -2 hours, not -2 days with a
    // positive remainder.
    EXPECT_EQ(negative.GetDays(), -1);
    EXPECT_EQ(negative.GetHours(), -2);
    EXPECT_EQ(negative.GetSeconds(), -4);
    EXPECT_TRUE(negative < span);
    EXPECT_NEAR((span + negative).m_span, 0.0, 1e-12);

    COleDateTimeSpan invalid;
    invalid.SetStatus(COleDateTimeSpan::invalid);
    EXPECT_TRUE(invalid.Format("%D").IsEmpty());
    EXPECT_EQ((span + invalid).GetStatus(), COleDateTimeSpan::invalid);
}

TEST(OleDateTime, LayoutIsValueThenStatus)
{
    COleDateTime d(2024, 1, 1, 0, 0, 0);
    d.SetStatus(COleDateTime::null);
    // Copying the bytes out reads the layout without going through the members: the value in the
    // first 8 bytes, the status in the next 4. The value is still 45292 although the status is
    // null (2), so setting a status leaves the number alone.
    unsigned char bytes[sizeof d];
    std::memcpy(bytes, &d, sizeof d);
    double value;
    int status;
    std::memcpy(&value, bytes, 8);
    std::memcpy(&status, bytes + 8, 4);
    EXPECT_DOUBLE_EQ(value, 45292.0);
    EXPECT_EQ(status, 2);
}

} // namespace
