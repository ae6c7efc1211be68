// CTime and CTimeSpan: local parts, strftime formatting, arithmetic.
#include "afx.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CTimeTest, LocalPartsAndDayOfWeek)
{
    CTime t(2024, 12, 31, 23, 59, 58);
    EXPECT_EQ(t.GetYear(), 2024);
    EXPECT_EQ(t.GetMonth(), 12);
    EXPECT_EQ(t.GetDay(), 31);
    EXPECT_EQ(t.GetHour(), 23);
    EXPECT_EQ(t.GetMinute(), 59);
    EXPECT_EQ(t.GetSecond(), 58);
    EXPECT_EQ(t.GetDayOfWeek(), 3);    // Tuesday; 1 is Sunday

    SYSTEMTIME st = {};
    ASSERT_TRUE(t.GetAsSystemTime(st));
    EXPECT_EQ(st.wYear, 2024);
    // SYSTEMTIME numbers the days from 0 for Sunday while CTime starts at 1, so the same Tuesday
    // is 2 here and 3 above.
    EXPECT_EQ(st.wDayOfWeek, 2);
    EXPECT_EQ(CTime(st).GetTime(), t.GetTime());
}

TEST(CTimeTest, FormatWithStrftimeCodes)
{
    CTime t(2024, 3, 5, 7, 8, 9);
    struct Case { const char* format; const char* expected; };
    // The doubled percent sign must come out as a single one without the Y after it being read as
    // a year code. Text between the codes, accents included, passes through unchanged.
    const Case cases[] = {
        {"%Y-%m-%d %H:%M:%S", "2024-03-05 07:08:09"},
        {"%d/%m/%y", "05/03/24"},
        {"le %d à %Hh%M", "le 05 à 07h08"},
        {"%%Y", "%Y"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(t.Format(c.format), c.expected) << c.format;

    // Results longer than any first buffer come out whole.
    std::string format, expected;
    // Each turn adds 9 characters of format and 11 of result, so 100 turns ask for 1100 characters
    // of output.
    for (int i = 0; i < 100; ++i) {
        format += "%Y-%m-%d;";
        expected += "2024-03-05;";
    }
    EXPECT_EQ(std::string(t.Format(format.c_str()).GetString()), expected);
}

TEST(CTimeTest, ArithmeticWithSpans)
{
    CTime t(2024, 12, 31, 23, 0, 0);
    // 23:00 plus 2 h 30 is 01:30 the next day, which carries into the day, the month and the year
    // at once.
    CTime next = t + CTimeSpan(0, 2, 30, 0);
    EXPECT_EQ(next.GetYear(), 2025);
    EXPECT_EQ(next.GetMonth(), 1);
    EXPECT_EQ(next.GetDay(), 1);
    EXPECT_EQ(next.GetHour(), 1);
    EXPECT_EQ(next.GetMinute(), 30);

    CTimeSpan gap = next - t;
    // 2 x 3600 + 30 x 60 = 9000 seconds. The total getters convert the whole span (150 minutes),
    // while GetMinutes gives only what is left after the hours (30).
    EXPECT_EQ(gap.GetTotalSeconds(), 9000);
    EXPECT_EQ(gap.GetTotalMinutes(), 150);
    EXPECT_EQ(gap.GetHours(), 2);
    EXPECT_EQ(gap.GetMinutes(), 30);
    EXPECT_TRUE(next > t);
    EXPECT_TRUE(next - gap == t);

    CTimeSpan span(3, 4, 5, 6);
    EXPECT_EQ(span.GetDays(), 3);
    // 3 days x 24 + 4 hours = 76.
    EXPECT_EQ(span.GetTotalHours(), 76);
    EXPECT_EQ(span.GetSeconds(), 6);
    EXPECT_STREQ(span.Format("%D jours %H:%M:%S (100%%)"), "3 jours 04:05:06 (100%)");
}

TEST(CTimeTest, ImpossiblePartsGiveTimeZero)
{
    // A month of 13, a year before 1970 and an hour of 25 are refused with time 0, not rolled over
    // into a neighbouring date.
    EXPECT_EQ(CTime(2024, 13, 1, 0, 0, 0).GetTime(), 0);
    EXPECT_EQ(CTime(1960, 1, 1, 0, 0, 0).GetTime(), 0);
    EXPECT_EQ(CTime(2024, 1, 1, 25, 0, 0).GetTime(), 0);
}

TEST(CTimeTest, CurrentTimeAndFileTimes)
{
    __time64_t before = _time64(nullptr);
    CTime now = CTime::GetCurrentTime();
    EXPECT_GE(now.GetTime(), before);
    // The two seconds of slack allow the clock to tick between the two readings.
    EXPECT_LE(now.GetTime(), before + 2);

    // A file time (UTC) read back as the same moment.
    FILETIME ft;
    // A FILETIME counts 100 ns steps from 1601, so the seconds are multiplied by 10,000,000 and
    // the distance from 1601 to 1970 is added. The result is then split into two 32-bit halves.
    ULONGLONG ticks = static_cast<ULONGLONG>(now.GetTime()) * 10000000ULL + 116444736000000000ULL;
    ft.dwLowDateTime = static_cast<DWORD>(ticks);
    ft.dwHighDateTime = static_cast<DWORD>(ticks >> 32);
    EXPECT_EQ(CTime(ft).GetTime(), now.GetTime());
}

} // namespace
