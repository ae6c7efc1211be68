/*
 * Implements OLE automation dates and spans, which are doubles counting days from 30 December 1899
 * with the time of day as the fraction. SetDateTime checks calendar fields and stores them through
 * MakeDate, while the getters and formatters go back through SplitDate. Before the epoch the
 * stored fraction runs against the sign, so sums, differences and comparisons first convert to a
 * plain number line with ToLinear. Each object carries a status beside its number, and in
 * arithmetic invalid wins over null and null over valid. ParseDateTime splits text into words and
 * ends in SetDateTime, which makes the final range check.
 */
#include "afx_util_oledate.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <cstdio>
#include <string>
#include <vector>

namespace {

// OLE day numbers of the first and last valid days (1 January 100 and
// 31 December 9999).
constexpr long kFirstDay = -657434;
constexpr long kLastDay = 2958465;
// Days from 30 December 1899 to 1 January 1970.
constexpr long kUnixEpochDay = 25569;

// Filled by SplitDate. Both day counts start at 1, whereas SYSTEMTIME and struct tm count from 0,
// so code that copies them subtracts one.
struct DateParts {
    int year, month, day, hour, minute, second;
    int dayOfWeek;  // 1 = Sunday
    int dayOfYear;  // 1 = 1 January
};

bool IsLeap(long year)
{
    // By these rules 2000 is a leap year and 1900 is not.
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The month indexes the table, so it must already be known to lie between 1 and 12.
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Days since 1 January 1970 of a proleptic Gregorian date, and back.
long DaysFromCivil(long y, unsigned m, unsigned d)
{
    // The year is taken to begin in March, which puts the leap day at its very end; January and
    // February therefore belong to the year before.
    y -= m <= 2;
    // Eras are blocks of 400 years with 146097 days each. The adjustment for negative years makes
    // the division round down, so yoe stays between 0 and 399.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    // Day of the March-based year, from 0. For 1 January the month term is 10, so (153 * 10 + 2) /
    // 5 = 306, the number of days from 1 March. For March the unsigned sum wraps round to 0.
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 719468 is the day number of 1 January 1970 counted from 1 March of year 0: era 4 gives
    // 584388 and doe is 135080, together 719468, so the result is 0.
    return era * 146097 + static_cast<long>(doe) - 719468;
}

void CivilFromDays(long z, int& year, int& month, int& day)
{
    z += 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    // The corrections take out the leap days, so that dividing by 365 does not run into the next
    // year. On the last day of an era, doe 146096, they give 145999 / 365 = 399 and not 400.
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long y = static_cast<long>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month counted from March as 0. For doy 306 this is 1532 / 153 = 10, which the next lines
    // turn into day 1 of month 1.
    const unsigned mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February go back to the calendar year they were moved out of.
    year = static_cast<int>(y + (month <= 2));
}

bool PartsAreValid(int year, int month, int day, int hour, int minute, int second)
{
    // The order matters: the month is checked before DaysInMonth uses it as an index. A leap
    // second, 60, is refused.
    return year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour <= 23 && minute >= 0 &&
           minute <= 59 && second >= 0 && second <= 59;
}

// The scale's value as a plain number line: before the epoch the fraction of
// an OLE date counts forward from its (negative) whole day.
double ToLinear(double dt)
{
    // From here on the value is negative: -1.25 is 29 December 1899 at 06:00, and becomes -1 +
    // 0.25 = -0.75. Day zero has two spellings, as -0.25 and 0.25 both give 0.25.
    if (dt >= 0)
        return dt;
    double whole = std::trunc(dt);
    return whole + (whole - dt);
}

double FromLinear(double linear)
{
    if (linear >= 0)
        return linear;
    // Floor, not trunc, finds the day on the number line: -0.75 lies in day -1 with fraction 0.25
    // and goes back to -1.25.
    double whole = std::floor(linear);
    double fraction = linear - whole;
    return fraction == 0 ? whole : whole - fraction;
}

bool DateIsInRange(double dt)
{
    // The margin of one day on either side lets in the times of the first and last days, such as
    // -657434.9 and 2958465.9. Infinity and NaN are refused, so SplitDate can convert to long.
    return std::isfinite(dt) && dt > static_cast<double>(kFirstDay) - 1 &&
           dt < static_cast<double>(kLastDay) + 1;
}

DATE MakeDate(int year, int month, int day, int hour, int minute, int second)
{
    long days = DaysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) + kUnixEpochDay;
    double time = (hour * 3600 + minute * 60 + second) / 86400.0;
    // Before day zero the time is subtracted, so 06:00 on day -1 is stored as -1.25.
    return days >= 0 ? days + time : days - time;
}

bool SplitDate(double dt, DateParts& parts)
{
    if (!DateIsInRange(dt))
        return false;
    long days = static_cast<long>(std::trunc(dt));
    // The size of the fraction is the time of day on both sides of the epoch. Rounding to whole
    // seconds absorbs the small error of the double.
    long long seconds = std::llround(std::fabs(dt - std::trunc(dt)) * 86400.0);
    // Rounding can fill up the day: 1.999999 gives 86400 seconds, which becomes midnight of day 2.
    // The day goes up for negative dates too, as time runs forward there as well.
    if (seconds >= 86400) {
        seconds -= 86400;
        ++days;
    }
    // Needed after the range test above because the carry may have gone past the last day.
    if (days < kFirstDay || days > kLastDay)
        return false;
    CivilFromDays(days - kUnixEpochDay, parts.year, parts.month, parts.day);
    parts.hour = static_cast<int>(seconds / 3600);
    parts.minute = static_cast<int>(seconds / 60 % 60);
    parts.second = static_cast<int>(seconds % 60);
    // Adding 7 keeps the remainder positive before the epoch. Day 0 gives 6 + 1 = 7, Saturday, and
    // day -1 gives 6, Friday.
    parts.dayOfWeek = static_cast<int>(((days % 7) + 7 + 6) % 7) + 1;  // day 0 was a Saturday
    parts.dayOfYear = static_cast<int>(days - (DaysFromCivil(parts.year, 1, 1) + kUnixEpochDay)) + 1;
    return true;
}

// Common body of the field getters: splits the date anew at each call and lets the functor pick
// one member. A null or invalid date gives -1.
template <class Field>
int Part(const COleDateTime& date, Field field)
{
    DateParts parts;
    if (date.GetStatus() != COleDateTime::valid || !SplitDate(date.m_dt, parts))
        return -1;
    return field(parts);
}

// Order of day, month and year in the locale's short dates: 0 month-day-year,
// 1 day-month-year, 2 year-month-day.
int DateOrder(LCID locale)
{
    char order[4] = "";
    if (GetLocaleInfoA(locale, LOCALE_IDATE, order, sizeof order) > 0 && order[0] >= '0' && order[0] <= '2')
        return order[0] - '0';
    // Day-month-year when the locale gives no usable answer.
    return 1;
}

// The digit count includes leading zeros, so FullYear can tell "24", a short year, from "0024".
struct Number {
    int value;
    int digits;
};

// Reads the numbers of one part of the text ("31/12/2024", "10:30:00"); false
// on anything else than digits and the separators given.
bool ReadNumbers(const std::string& text, const char* separators, std::vector<Number>& numbers)
{
    numbers.clear();
    std::size_t i = 0;
    while (i < text.size()) {
        if (!std::isdigit(static_cast<unsigned char>(text[i])))
            return false;
        Number n = {0, 0};
        while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
            // Five digits at most, which keeps the value below 100000 and clear of overflow.
            if (n.digits >= 5)
                return false;
            n.value = n.value * 10 + (text[i] - '0');
            ++n.digits;
            ++i;
        }
        numbers.push_back(n);
        if (i < text.size()) {
            // A separator at the end, as in "31/12/", is refused here; a doubled one fails the
            // digit test on the next turn.
            if (!std::strchr(separators, text[i]) || i + 1 == text.size())
                return false;
            ++i;
        }
    }
    return !numbers.empty();
}

int FullYear(const Number& year)
{
    // Short years fall between 1930 and 2029: 29 is 2029 and 30 is 1930.
    if (year.digits <= 2)
        return year.value < 30 ? 2000 + year.value : 1900 + year.value;
    return year.value;
}

bool ParseDatePart(const std::string& text, LCID locale, int& year, int& month, int& day)
{
    std::vector<Number> n;
    // A single number is not a date, and the three separators may be mixed.
    if (!ReadNumbers(text, "/-.", n) || n.size() < 2 || n.size() > 3)
        return false;
    int order = DateOrder(locale);
    // Three or more digits in front can just be a year, so "2024-12-31" reads the same in each
    // locale.
    if (n.size() == 3 && n[0].digits >= 3)
        order = 2;
    if (n.size() == 2) {
        // Day and month of this year.
        SYSTEMTIME now;
        GetLocalTime(&now);
        year = now.wYear;
        // Orders 0 and 2 both put the month before the day, so they share the other branch.
        if (order == 1) {
            day = n[0].value;
            month = n[1].value;
        } else {
            month = n[0].value;
            day = n[1].value;
        }
        return true;
    }
    switch (order) {
    case 0: month = n[0].value; day = n[1].value; year = FullYear(n[2]); break;
    case 1: day = n[0].value; month = n[1].value; year = FullYear(n[2]); break;
    default: year = FullYear(n[0]); month = n[1].value; day = n[2].value; break;
    }
    // Ranges are not checked here; a month of 13 passes and is refused by SetDateTime.
    return true;
}

bool ParseTimePart(const std::string& text, int& hour, int& minute, int& second)
{
    std::vector<Number> n;
    if (!ReadNumbers(text, ":", n) || n.size() < 2 || n.size() > 3)
        return false;
    hour = n[0].value;
    minute = n[1].value;
    second = n.size() == 3 ? n[2].value : 0;
    // Upper limits are enough, since ReadNumbers yields no negative values.
    return hour <= 23 && minute <= 59 && second <= 59;
}

std::string Upper(std::string text)
{
    // The cast to unsigned char matters because toupper is undefined for other negative values.
    for (char& ch : text)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    return text;
}

} // namespace

// ---- COleDateTimeSpan

void COleDateTimeSpan::SetDateTimeSpan(LONG days, int hours, int minutes, int seconds)
{
    // The parts need not be in their usual ranges: 0 days and 36 hours give 1.5. Multiplying by
    // doubles avoids integer overflow for large hour counts.
    m_span = days + (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
    m_status = valid;
}

namespace {

long long SpanSeconds(double span)
{
    // A minute or an hour is rarely exact as a fraction of a day; cutting off instead of rounding
    // could lose a second.
    return std::llround(span * 86400.0);
}

} // namespace

// The four getters take their shares from one rounded total, so they agree with each other. A span
// of 1.5 is 129600 seconds: 1 day, and 43200 / 3600 = 12 hours. Division truncates toward zero, so
// -1.5 gives -1 and -12. The status is not tested.
LONG COleDateTimeSpan::GetDays() const { return static_cast<LONG>(SpanSeconds(m_span) / 86400); }
LONG COleDateTimeSpan::GetHours() const { return static_cast<LONG>(SpanSeconds(m_span) % 86400 / 3600); }
LONG COleDateTimeSpan::GetMinutes() const { return static_cast<LONG>(SpanSeconds(m_span) % 3600 / 60); }
LONG COleDateTimeSpan::GetSeconds() const { return static_cast<LONG>(SpanSeconds(m_span) % 60); }

CString COleDateTimeSpan::Format(const char* format) const
{
    if (m_status != valid)
        return CString();
    long long total = SpanSeconds(m_span);
    // The same codes as CTimeSpan, from the span rounded to the second.
    return CTimeSpan(static_cast<__time64_t>(total)).Format(format);
}

CString COleDateTimeSpan::Format(UINT formatId) const
{
    CString format;
    format.LoadString(formatId);
    return Format(format);
}

namespace {

// Invalid outranks null, so an error in one operand is not hidden by a missing value in the other.
COleDateTimeSpan::DateTimeSpanStatus Worst(COleDateTimeSpan::DateTimeSpanStatus a,
                                           COleDateTimeSpan::DateTimeSpanStatus b)
{
    if (a == COleDateTimeSpan::invalid || b == COleDateTimeSpan::invalid)
        return COleDateTimeSpan::invalid;
    if (a == COleDateTimeSpan::null || b == COleDateTimeSpan::null)
        return COleDateTimeSpan::null;
    return COleDateTimeSpan::valid;
}

} // namespace

COleDateTimeSpan COleDateTimeSpan::operator+(const COleDateTimeSpan& other) const
{
    COleDateTimeSpan result(m_span + other.m_span);
    result.m_status = Worst(m_status, other.m_status);
    // A result that is not valid carries no leftover number.
    if (result.m_status != valid)
        result.m_span = 0;
    return result;
}

COleDateTimeSpan COleDateTimeSpan::operator-(const COleDateTimeSpan& other) const
{
    // Subtraction by way of negation keeps the status rule in operator+ alone.
    return *this + (-other);
}

COleDateTimeSpan COleDateTimeSpan::operator-() const
{
    COleDateTimeSpan result(-m_span);
    result.m_status = m_status;
    return result;
}

bool COleDateTimeSpan::operator==(const COleDateTimeSpan& other) const
{
    // Two null or two invalid spans are equal whatever their numbers. Valid ones are compared
    // exactly, without tolerance for rounding.
    return m_status == other.m_status && (m_status != valid || m_span == other.m_span);
}

// ---- COleDateTime

COleDateTime::COleDateTime(DATE value) : m_dt(value), m_status(DateIsInRange(value) ? valid : invalid)
{
    if (m_status == invalid)
        m_dt = 0;
}

COleDateTime::COleDateTime(const SYSTEMTIME& time)
{
    // Milliseconds are dropped, and the day of the week is left to be worked out from the date.
    SetDateTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond);
}

COleDateTime::COleDateTime(const FILETIME& time)
{
    // FILETIME is UTC while this class holds local time, so the conversion comes before the split
    // into fields.
    FILETIME local = {};
    SYSTEMTIME parts = {};
    if (FileTimeToLocalFileTime(&time, &local) && FileTimeToSystemTime(&local, &parts))
        SetDateTime(parts.wYear, parts.wMonth, parts.wDay, parts.wHour, parts.wMinute, parts.wSecond);
    else
        m_status = invalid;
}

COleDateTime::COleDateTime(const CTime& time)
{
    struct tm parts;
    if (time.GetLocalTm(&parts))
        SetDateTime(parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec);
    else
        m_status = invalid;
}

COleDateTime::COleDateTime(WORD dosDate, WORD dosTime)
{
    // A DOS date packs years from 1980 into the top seven bits, then four for the month and five
    // for the day: 0x5921 is 44, 9, 1, so 1 September 2024. Seconds are stored halved. A zero date
    // has month 0 and ends up invalid.
    SetDateTime(((dosDate >> 9) & 0x7F) + 1980, (dosDate >> 5) & 0x0F, dosDate & 0x1F,
                (dosTime >> 11) & 0x1F, (dosTime >> 5) & 0x3F, (dosTime & 0x1F) * 2);
}

COleDateTime COleDateTime::GetCurrentTime()
{
    SYSTEMTIME now;
    GetLocalTime(&now);
    return COleDateTime(now);
}

int COleDateTime::SetDateTime(int year, int month, int day, int hour, int minute, int second)
{
    // Returns 1 for failure and 0 for success, so the result must not be read as a truth value.
    if (!PartsAreValid(year, month, day, hour, minute, second)) {
        m_dt = 0;
        m_status = invalid;
        return 1;
    }
    m_dt = MakeDate(year, month, day, hour, minute, second);
    m_status = valid;
    return 0;
}

int COleDateTime::GetYear() const { return Part(*this, [](const DateParts& p) { return p.year; }); }
int COleDateTime::GetMonth() const { return Part(*this, [](const DateParts& p) { return p.month; }); }
int COleDateTime::GetDay() const { return Part(*this, [](const DateParts& p) { return p.day; }); }
int COleDateTime::GetHour() const { return Part(*this, [](const DateParts& p) { return p.hour; }); }
int COleDateTime::GetMinute() const { return Part(*this, [](const DateParts& p) { return p.minute; }); }
int COleDateTime::GetSecond() const { return Part(*this, [](const DateParts& p) { return p.second; }); }
int COleDateTime::GetDayOfWeek() const { return Part(*this, [](const DateParts& p) { return p.dayOfWeek; }); }
int COleDateTime::GetDayOfYear() const { return Part(*this, [](const DateParts& p) { return p.dayOfYear; }); }

bool COleDateTime::GetAsSystemTime(SYSTEMTIME& time) const
{
    DateParts parts;
    // SYSTEMTIME starts with the year 1601. On failure the caller's structure is left untouched.
    if (m_status != valid || !SplitDate(m_dt, parts) || parts.year < 1601)
        return false;
    time = {};
    time.wYear = static_cast<WORD>(parts.year);
    time.wMonth = static_cast<WORD>(parts.month);
    time.wDayOfWeek = static_cast<WORD>(parts.dayOfWeek - 1);
    time.wDay = static_cast<WORD>(parts.day);
    time.wHour = static_cast<WORD>(parts.hour);
    time.wMinute = static_cast<WORD>(parts.minute);
    time.wSecond = static_cast<WORD>(parts.second);
    return true;
}

bool COleDateTime::ParseDateTime(const char* text, DWORD flags, LCID locale)
{
    // Set first, so that each early return below leaves the object invalid.
    m_dt = 0;
    m_status = invalid;
    if (!text)
        return false;

    // Words: a date, a time, and AM/PM.
    std::vector<std::string> words;
    std::string word;
    // The loop also visits the terminator, which is what stores the last word.
    for (const char* p = text;; ++p) {
        if (!*p || std::isspace(static_cast<unsigned char>(*p))) {
            if (!word.empty())
                words.push_back(word);
            word.clear();
            if (!*p)
                break;
        } else {
            word += *p;
        }
    }
    bool haveDate = false, haveTime = false, pm = false, am = false;
    // The defaults are day zero, so a time alone becomes a pure fraction: "06:00" gives 0.25.
    int year = 1899, month = 12, day = 30, hour = 0, minute = 0, second = 0;
    for (const std::string& w : words) {
        std::string upper = Upper(w);
        if (upper == "AM" || upper == "PM") {
            // The mark must be a word of its own after the time, and may appear once.
            if (!haveTime || am || pm)
                return false;
            (upper == "PM" ? pm : am) = true;
        } else if (w.find(':') != std::string::npos) {
            if (haveTime || !ParseTimePart(w, hour, minute, second))
                return false;
            haveTime = true;
        } else {
            // The date has to come before the time, so "10:30 31/12/2024" is refused.
            if (haveDate || haveTime || !ParseDatePart(w, locale, year, month, day))
                return false;
            haveDate = true;
        }
    }
    if (!haveDate && !haveTime)
        return false;
    if (am || pm) {
        if (hour < 1 || hour > 12)
            return false;
        // The remainder turns 12 into 0 first: 12 AM is hour 0, 12 PM is 12 and 1 PM is 13.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    // The flags act after parsing, so the part that is dropped must still be well formed.
    if (flags & VAR_DATEVALUEONLY)
        hour = minute = second = 0;
    if (flags & VAR_TIMEVALUEONLY) {
        year = 1899;
        month = 12;
        day = 30;
    }
    // Catches dates that no month has, such as 31 February.
    return SetDateTime(year, month, day, hour, minute, second) == 0;
}

CString COleDateTime::Format(DWORD flags, LCID locale) const
{
    DateParts parts;
    if (m_status != valid || !SplitDate(m_dt, parts))
        return CString();
    bool dayZero = parts.year == 1899 && parts.month == 12 && parts.day == 30;
    bool midnight = parts.hour == 0 && parts.minute == 0 && parts.second == 0;
    // Day zero stands for a time without a date: 0.25 shows just the time. A whole day shows just
    // the date, while 0.0 shows midnight so that the text is not empty. With both flags set
    // neither part is shown.
    bool showDate = !(flags & VAR_TIMEVALUEONLY) && (!dayZero || (flags & VAR_DATEVALUEONLY));
    bool showTime = !(flags & VAR_DATEVALUEONLY) && (!midnight || !showDate);

    SYSTEMTIME st = {};
    st.wYear = static_cast<WORD>(parts.year);
    st.wMonth = static_cast<WORD>(parts.month);
    st.wDay = static_cast<WORD>(parts.day);
    st.wDayOfWeek = static_cast<WORD>(parts.dayOfWeek - 1);
    st.wHour = static_cast<WORD>(parts.hour);
    st.wMinute = static_cast<WORD>(parts.minute);
    st.wSecond = static_cast<WORD>(parts.second);

    CString result;
    if (showDate) {
        char text[128] = "";
        if (parts.year < 1601 || GetDateFormatA(locale, DATE_SHORTDATE, &st, nullptr, text, sizeof text) <= 0) {
            // Windows formats no year before 1601: the locale's order by hand.
            int order = DateOrder(locale);
            if (order == 0)
                std::snprintf(text, sizeof text, "%02d/%02d/%04d", parts.month, parts.day, parts.year);
            else if (order == 1)
                std::snprintf(text, sizeof text, "%02d/%02d/%04d", parts.day, parts.month, parts.year);
            else
                std::snprintf(text, sizeof text, "%04d/%02d/%02d", parts.year, parts.month, parts.day);
        }
        result = text;
    }
    if (showTime) {
        char text[64] = "";
        if (GetTimeFormatA(locale, 0, &st, nullptr, text, sizeof text) <= 0)
            std::snprintf(text, sizeof text, "%02d:%02d:%02d", parts.hour, parts.minute, parts.second);
        if (!result.IsEmpty())
            result += ' ';
        result += text;
    }
    return result;
}

CString COleDateTime::Format(const char* format) const
{
    DateParts parts;
    if (m_status != valid || !SplitDate(m_dt, parts))
        return CString();
    struct tm t = {};
    // Negative for years before 1900.
    t.tm_year = parts.year - 1900;
    t.tm_mon = parts.month - 1;
    t.tm_mday = parts.day;
    t.tm_hour = parts.hour;
    t.tm_min = parts.minute;
    t.tm_sec = parts.second;
    t.tm_wday = parts.dayOfWeek - 1;
    t.tm_yday = parts.dayOfYear - 1;
    // Tells the C library that it is not known whether daylight saving applies.
    t.tm_isdst = -1;
    return AfxFormatTm(format, t);
}

CString COleDateTime::Format(UINT formatId) const
{
    CString format;
    format.LoadString(formatId);
    return Format(format);
}

namespace {

// Common body of adding and subtracting a span. A sum outside the range of dates becomes invalid
// in the DATE constructor.
COleDateTime Shifted(const COleDateTime& date, double days, COleDateTimeSpan::DateTimeSpanStatus spanStatus)
{
    COleDateTime result;
    if (date.GetStatus() == COleDateTime::invalid || spanStatus == COleDateTimeSpan::invalid) {
        result.SetStatus(COleDateTime::invalid);
        return result;
    }
    if (date.GetStatus() == COleDateTime::null || spanStatus == COleDateTimeSpan::null) {
        result.SetStatus(COleDateTime::null);
        return result;
    }
    // On the number line a step across the epoch is plain addition: 0.25 less 0.5 is -0.25, which
    // goes back to -1.75, 29 December at 18:00.
    return COleDateTime(FromLinear(ToLinear(date.m_dt) + days));
}

} // namespace

COleDateTime COleDateTime::operator+(const COleDateTimeSpan& span) const
{
    return Shifted(*this, span.m_span, span.m_status);
}

COleDateTime COleDateTime::operator-(const COleDateTimeSpan& span) const
{
    return Shifted(*this, -span.m_span, span.m_status);
}

COleDateTimeSpan COleDateTime::operator-(const COleDateTime& other) const
{
    // The difference is taken on the number line: from -1.25 to 0.25 is exactly one day, where the
    // raw values would give 1.5.
    COleDateTimeSpan result;
    if (m_status == invalid || other.m_status == invalid)
        result.SetStatus(COleDateTimeSpan::invalid);
    else if (m_status == null || other.m_status == null)
        result.SetStatus(COleDateTimeSpan::null);
    else
        result.m_span = ToLinear(m_dt) - ToLinear(other.m_dt);
    return result;
}

bool COleDateTime::operator==(const COleDateTime& other) const
{
    return m_status == other.m_status && (m_status != valid || ToLinear(m_dt) == ToLinear(other.m_dt));
}

bool COleDateTime::operator<(const COleDateTime& other) const
{
    // Raw values would sort wrongly before the epoch: -1.25 is 06:00 and -1.75 is 18:00 of the
    // same day. The status plays no part.
    return ToLinear(m_dt) < ToLinear(other.m_dt);
}
