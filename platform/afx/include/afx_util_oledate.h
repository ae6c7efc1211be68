#pragma once
// COleDateTime: a date and time on the OLE scale, a double counting whole days
// since 30 December 1899 (so 2.0 is 1 January 1900 at midnight) with the time
// of day as the fraction, plus a status. Before the epoch the whole part
// counts back and the fraction still counts forward: -1.25 is 29 December
// 1899 at 6:00. Dates from 1 January 100 to 31 December 9999 are valid;
// anything else gives the status invalid, never a crash.
//
// COleDateTimeSpan: a signed length of time in days.
//
// Both are 12 bytes (value, then status) so that they can sit at fixed
// places in objects read by position.

#include "afx_util_time.h"

#ifndef VAR_TIMEVALUEONLY
#define VAR_TIMEVALUEONLY 0x00000001
#endif
#ifndef VAR_DATEVALUEONLY
#define VAR_DATEVALUEONLY 0x00000002
#endif

#pragma pack(push, 4)

class AFX_API COleDateTimeSpan {
public:
    enum DateTimeSpanStatus { valid = 0, invalid = 1, null = 2 };

    double m_span = 0;
    DateTimeSpanStatus m_status = valid;

    COleDateTimeSpan() = default;
    COleDateTimeSpan(double days) : m_span(days) {}
    COleDateTimeSpan(LONG days, int hours, int minutes, int seconds) { SetDateTimeSpan(days, hours, minutes, seconds); }

    DateTimeSpanStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeSpanStatus status) { m_status = status; }
    void SetDateTimeSpan(LONG days, int hours, int minutes, int seconds);

    double GetTotalDays() const { return m_span; }
    double GetTotalHours() const { return m_span * 24; }
    double GetTotalMinutes() const { return m_span * 24 * 60; }
    double GetTotalSeconds() const { return m_span * 24 * 60 * 60; }
    // Parts of the span rounded to the second; negative for a negative span.
    LONG GetDays() const;
    LONG GetHours() const;    // -23 to 23
    LONG GetMinutes() const;  // -59 to 59
    LONG GetSeconds() const;  // -59 to 59

    // %D days, %H hours, %M minutes, %S seconds, %% a percent sign; empty
    // when the span is not valid.
    CString Format(const char* format) const;
    CString Format(UINT formatId) const;

    operator double() const { return m_span; }
    COleDateTimeSpan operator+(const COleDateTimeSpan& other) const;
    COleDateTimeSpan operator-(const COleDateTimeSpan& other) const;
    COleDateTimeSpan& operator+=(const COleDateTimeSpan& other) { return *this = *this + other; }
    COleDateTimeSpan& operator-=(const COleDateTimeSpan& other) { return *this = *this - other; }
    COleDateTimeSpan operator-() const;
    bool operator==(const COleDateTimeSpan& other) const;
    bool operator!=(const COleDateTimeSpan& other) const { return !(*this == other); }
    bool operator<(const COleDateTimeSpan& other) const { return m_span < other.m_span; }
    bool operator>(const COleDateTimeSpan& other) const { return m_span > other.m_span; }
    bool operator<=(const COleDateTimeSpan& other) const { return m_span <= other.m_span; }
    bool operator>=(const COleDateTimeSpan& other) const { return m_span >= other.m_span; }
};

class AFX_API COleDateTime {
public:
    enum DateTimeStatus { valid = 0, invalid = 1, null = 2 };

    DATE m_dt = 0;
    DateTimeStatus m_status = valid;

    COleDateTime() = default;
    COleDateTime(DATE value);
    COleDateTime(int year, int month, int day, int hour, int minute, int second)
    {
        SetDateTime(year, month, day, hour, minute, second);
    }
    COleDateTime(const SYSTEMTIME& time);
    // A file time is UTC; the date holds it as local time.
    COleDateTime(const FILETIME& time);
    COleDateTime(const CTime& time);
    COleDateTime(WORD dosDate, WORD dosTime);

    // Now, local time, to the second.
    static COleDateTime GetCurrentTime();

    DateTimeStatus GetStatus() const { return m_status; }
    void SetStatus(DateTimeStatus status) { m_status = status; }
    operator DATE() const { return m_dt; }
    COleDateTime& operator=(DATE value) { return *this = COleDateTime(value); }

    // Each returns 0 when the date is set, 1 when the parts make no valid
    // date (the status is then invalid). SetDate gives midnight, SetTime the
    // day 0 (30 December 1899).
    int SetDateTime(int year, int month, int day, int hour, int minute, int second);
    int SetDate(int year, int month, int day) { return SetDateTime(year, month, day, 0, 0, 0); }
    int SetTime(int hour, int minute, int second) { return SetDateTime(1899, 12, 30, hour, minute, second); }

    // Parts, rounded to the second; -1 when the status is not valid.
    int GetYear() const;
    int GetMonth() const;      // 1 to 12
    int GetDay() const;        // 1 to 31
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const;  // 1 = Sunday to 7 = Saturday
    int GetDayOfYear() const;  // 1 = 1 January
    // false when the status is not valid or the year is outside 1601-30827.
    bool GetAsSystemTime(SYSTEMTIME& time) const;

    // Reads a date and/or a time: day, month and year in the locale's order
    // ("31/12/2024" for French), or year first when it has four digits
    // ("2024-12-31"); two-digit years 00-29 are 2000-2029, 30-99 are
    // 1930-1999; a missing year is this year; "hh:mm[:ss]" with an optional
    // AM/PM. VAR_DATEVALUEONLY drops the time, VAR_TIMEVALUEONLY the date.
    // Text that is no date leaves the status invalid and returns false.
    bool ParseDateTime(const char* text, DWORD flags = 0, LCID locale = LANG_USER_DEFAULT);

    // The locale's short date and time; only the date at midnight, only the
    // time on day 0. Empty when the status is not valid.
    CString Format(DWORD flags = 0, LCID locale = LANG_USER_DEFAULT) const;
    // strftime codes.
    CString Format(const char* format) const;
    CString Format(UINT formatId) const;

    // Arithmetic keeps the scale's rules before the epoch. A result outside
    // the valid range is invalid; an invalid operand makes the result
    // invalid, a null one null.
    COleDateTime operator+(const COleDateTimeSpan& span) const;
    COleDateTime operator-(const COleDateTimeSpan& span) const;
    COleDateTimeSpan operator-(const COleDateTime& other) const;
    COleDateTime& operator+=(const COleDateTimeSpan& span) { return *this = *this + span; }
    COleDateTime& operator-=(const COleDateTimeSpan& span) { return *this = *this - span; }

    bool operator==(const COleDateTime& other) const;
    bool operator!=(const COleDateTime& other) const { return !(*this == other); }
    bool operator<(const COleDateTime& other) const;
    bool operator>(const COleDateTime& other) const { return other < *this; }
    bool operator<=(const COleDateTime& other) const { return !(other < *this); }
    bool operator>=(const COleDateTime& other) const { return !(*this < other); }
};

#pragma pack(pop)

static_assert(sizeof(COleDateTime) == 12, "value and status, packed as the records expect");
static_assert(sizeof(COleDateTimeSpan) == 12, "value and status");
