/*
 * Converts between calendar dates, Windows and DOS time stamps and a 64-bit count of seconds, and
 * formats times and time spans as text. The constructors that take date parts, or break a stamp
 * into them, go through LocalToTime, which reads the parts as local time. In the other direction
 * the getters and Format go through GetLocalTm, and FormatGmt through GetGmtTm, before AfxFormatTm
 * produces the text. A time that cannot be broken down gives -1 from the getters and an empty
 * string from the formatters.
 */
#include "afx_util_time.h"

#include <cstdio>
#include <string>

namespace {

bool PartsInRange(int year, int month, int day, int hour, int minute, int second)
{
    // Days are checked against 31 whatever the month: 31 April passes here and _mktime64 then
    // normalises it to 1 May.
    return year >= 1970 && year <= 3000 && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
           hour >= 0 && hour <= 23 && minute >= 0 && minute <= 59 && second >= 0 && second <= 59;
}

__time64_t LocalToTime(int year, int month, int day, int hour, int minute, int second, int dst)
{
    if (!PartsInRange(year, month, day, hour, minute, second)) {
        ASSERT(!"date outside what CTime holds");
        return 0;
    }
    struct tm parts = {};
    parts.tm_year = year - 1900;
    parts.tm_mon = month - 1;
    parts.tm_mday = day;
    parts.tm_hour = hour;
    parts.tm_min = minute;
    parts.tm_sec = second;
    parts.tm_isdst = dst;
    // A dst below zero lets the C runtime decide whether daylight saving applies to that date;
    // zero means standard time and a positive value daylight time.
    __time64_t t = _mktime64(&parts);
    // The range check alone is not enough: 1 January 1970 00:00 in a zone east of Greenwich lies
    // before the epoch, and _mktime64 refuses it.
    if (t == -1) {
        ASSERT(!"date outside what CTime holds");
        return 0;
    }
    return t;
}

} // namespace

CString AfxFormatTm(const char* format, const struct tm& parts)
{
    if (!format || !*format)
        return CString();
    // strftime gives 0 when the buffer is too small: grow until it fits.
    for (std::size_t size = 128; size <= 65536; size *= 4) {
        std::string buffer(size, '\0');
        std::size_t n = std::strftime(buffer.data(), size, format, &parts);
        if (n > 0) {
            // Cuts the zero padding, so the string holds just the n characters written.
            buffer.resize(n);
            return CString(std::move(buffer));
        }
    }
    return CString();
}

// ---- CTimeSpan

CTimeSpan::CTimeSpan(LONG days, int hours, int minutes, int seconds)
    : m_span(static_cast<__time64_t>(days) * 86400 + static_cast<__time64_t>(hours) * 3600 +
             static_cast<__time64_t>(minutes) * 60 + seconds)
{
}

CString CTimeSpan::Format(const char* format) const
{
    CString result;
    if (!format)
        return result;
    for (const char* p = format; *p; ++p) {
        // A lone % at the end of the format is copied as it is, since no letter follows it to
        // read.
        if (*p != '%' || !p[1]) {
            result += *p;
            continue;
        }
        ++p;
        char part[32];
        switch (*p) {
        case 'D': std::snprintf(part, sizeof part, "%lld", static_cast<long long>(GetDays())); break;
        case 'H': std::snprintf(part, sizeof part, "%02ld", static_cast<long>(GetHours())); break;
        case 'M': std::snprintf(part, sizeof part, "%02ld", static_cast<long>(GetMinutes())); break;
        case 'S': std::snprintf(part, sizeof part, "%02ld", static_cast<long>(GetSeconds())); break;
        case '%': std::snprintf(part, sizeof part, "%%"); break;
        // An unknown letter keeps its percent sign: "%Y" comes out as "%Y". The letters are
        // case-sensitive, so "%h" is unknown too.
        default: std::snprintf(part, sizeof part, "%%%c", *p); break;
        }
        result += part;
    }
    return result;
}

CString CTimeSpan::Format(UINT formatId) const
{
    CString format;
    format.LoadString(formatId);
    return Format(format);
}

// ---- CTime

CTime::CTime(int year, int month, int day, int hour, int minute, int second, int dst)
    : m_time(LocalToTime(year, month, day, hour, minute, second, dst))
{
}

CTime::CTime(const SYSTEMTIME& time, int dst)
    : m_time(LocalToTime(time.wYear, time.wMonth, time.wDay, time.wHour, time.wMinute, time.wSecond, dst))
{
}

CTime::CTime(const FILETIME& time, int dst)
{
    // File times are UTC: to local time first, then as a local date.
    FILETIME local = {};
    SYSTEMTIME parts = {};
    // LocalToTime expects local parts; giving it the UTC breakdown would shift the result by the
    // zone offset. Fractions of a second are dropped, and m_time is not assigned here when either
    // conversion fails.
    if (FileTimeToLocalFileTime(&time, &local) && FileTimeToSystemTime(&local, &parts))
        m_time = LocalToTime(parts.wYear, parts.wMonth, parts.wDay, parts.wHour, parts.wMinute, parts.wSecond, dst);
}

// Unpacks the DOS bit fields: seven bits of years since 1980, four of month, five of day, then
// five of hour, six of minute and five of two-second units. For example 0x5A6F and 0x6C8A give 45,
// 3, 15 and 13, 36, 10, that is 15 March 2025, 13:36:20. A zero date has month 0 and is refused by
// LocalToTime.
CTime::CTime(WORD dosDate, WORD dosTime, int dst)
    : m_time(LocalToTime(((dosDate >> 9) & 0x7F) + 1980, (dosDate >> 5) & 0x0F, dosDate & 0x1F,
                         (dosTime >> 11) & 0x1F, (dosTime >> 5) & 0x3F, (dosTime & 0x1F) * 2, dst))
{
}

CTime CTime::GetCurrentTime()
{
    return CTime(_time64(nullptr));
}

struct tm* CTime::GetLocalTm(struct tm* result) const
{
    if (!result)
        return nullptr;
    // The runtime returns a buffer that later time calls reuse, so the parts are copied to the
    // caller's structure.
    struct tm* parts = _localtime64(&m_time);
    if (!parts)
        return nullptr;
    *result = *parts;
    return result;
}

struct tm* CTime::GetGmtTm(struct tm* result) const
{
    if (!result)
        return nullptr;
    struct tm* parts = _gmtime64(&m_time);
    if (!parts)
        return nullptr;
    *result = *parts;
    return result;
}

bool CTime::GetAsSystemTime(SYSTEMTIME& time) const
{
    struct tm parts;
    if (!GetLocalTm(&parts))
        return false;
    // Clears the milliseconds as well, which struct tm cannot supply.
    time = {};
    time.wYear = static_cast<WORD>(parts.tm_year + 1900);
    time.wMonth = static_cast<WORD>(parts.tm_mon + 1);
    time.wDayOfWeek = static_cast<WORD>(parts.tm_wday);
    time.wDay = static_cast<WORD>(parts.tm_mday);
    time.wHour = static_cast<WORD>(parts.tm_hour);
    time.wMinute = static_cast<WORD>(parts.tm_min);
    time.wSecond = static_cast<WORD>(parts.tm_sec);
    return true;
}

namespace {

template <class Field>
int LocalPart(const CTime& time, Field field)
{
    struct tm parts;
    return time.GetLocalTm(&parts) ? field(parts) : -1;
}

} // namespace

int CTime::GetYear() const { return LocalPart(*this, [](const tm& t) { return t.tm_year + 1900; }); }
int CTime::GetMonth() const { return LocalPart(*this, [](const tm& t) { return t.tm_mon + 1; }); }
int CTime::GetDay() const { return LocalPart(*this, [](const tm& t) { return t.tm_mday; }); }
int CTime::GetHour() const { return LocalPart(*this, [](const tm& t) { return t.tm_hour; }); }
int CTime::GetMinute() const { return LocalPart(*this, [](const tm& t) { return t.tm_min; }); }
int CTime::GetSecond() const { return LocalPart(*this, [](const tm& t) { return t.tm_sec; }); }
// Counts from 1 for Sunday to 7 for Saturday, while tm_wday and the wDayOfWeek of GetAsSystemTime
// count from 0.
int CTime::GetDayOfWeek() const { return LocalPart(*this, [](const tm& t) { return t.tm_wday + 1; }); }

CString CTime::Format(const char* format) const
{
    struct tm parts;
    return GetLocalTm(&parts) ? AfxFormatTm(format, parts) : CString();
}

CString CTime::Format(UINT formatId) const
{
    CString format;
    format.LoadString(formatId);
    return Format(format);
}

CString CTime::FormatGmt(const char* format) const
{
    struct tm parts;
    return GetGmtTm(&parts) ? AfxFormatTm(format, parts) : CString();
}

CString CTime::FormatGmt(UINT formatId) const
{
    CString format;
    format.LoadString(formatId);
    return FormatGmt(format);
}
