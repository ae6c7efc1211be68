#pragma once
// Dates of the records.
//
// The records keep a date as a day number and a time number (both 32-bit):
// the day is the whole-day part of the OLE date scale (days since
// 30 December 1899, negative days stored as their 32-bit two's complement),
// the time is the number of seconds since midnight. Day 0 is "no date".
// Birth dates are four bytes: u8 day, u8 month, u16 year, read as one 32-bit
// number day | month << 8 | year << 16; 0 and 0xFFFFFFFF mean no birth date.

#include "afx.h"

#include <concepts>

struct TJourHeure {
    UINT32 jour;
    UINT32 heure;
};

// Splits an OLE date into day and time numbers and returns the day. The date
// 0 stands for now (today and the current time). A date outside the OLE range
// (years 100 to 9999) gives day 0 and time 0.
UINT32 DATEtoUINT32(UINT32& jour, UINT32& heure, DATE date = 0);
UINT32 DATEtoUINT32(UINT32* jour, UINT32* heure, DATE date = 0);
TJourHeure DATEtoJourHeure(DATE date = 0);
// For callers whose day and time fields are other 32-bit integers.
template <std::integral T>
    requires(sizeof(T) == 4 && !std::same_as<T, UINT32>)
inline UINT32 DATEtoUINT32(T& jour, T& heure, DATE date = 0)
{
    TJourHeure j = DATEtoJourHeure(date);
    jour = static_cast<T>(j.jour);
    heure = static_cast<T>(j.heure);
    return j.jour;
}

// Day and time numbers back to an OLE date; day 0 and time 0 give 0 (no date).
// Times of a day or more count as the last second of the day.
DATE UINT32toDATE(UINT32 jour, UINT32 heure = 0);

// The date as "dd/mm/yyyy" (with " hh:mm" when bAvecHeure); an empty text for
// the date 0 and for a date outside the OLE range.
CString FormateDateStr(DATE date, int bAvecHeure = 0);
// A typed date back to an OLE date: day, month and year separated by '/', '.',
// '-' or a blank, or written as 6 or 8 digits; two-digit years 00 to 29 are
// 2000 to 2029, 30 to 99 are 1930 to 1999; an optional time "hh:mm[:ss]"
// follows after a blank. FALSE (and the date 0) for anything else, an
// impossible date such as 31/02 included.
BOOL DeformateDateStr(const char* texte, DATE& date);
DATE DeformateDateStr(const char* texte);

// Today's date at midnight.
DATE DonneDateDuJour();
// The date of a calendar day at midnight; 0 when the day does not exist.
DATE DonneDate(int jour, int mois, int annee);
// Splits an OLE date; FALSE outside the OLE range.
BOOL DecomposeDate(DATE date, int& jour, int& mois, int& annee, int& heure, int& minute, int& seconde);

// Birth dates.
UINT32 CompacteDateNaissance(int jour, int mois, int annee);
// TRUE for a date that exists in the calendar (years 1 to 9999).
BOOL DecompacteDateNaissance(UINT32 dateNaissance, int& jour, int& mois, int& annee);
// "dd/mm/yyyy"; empty when there is no birth date or it does not exist.
CString FormateDateNaissanceStr(UINT32 dateNaissance);
// A typed birth date (the forms DeformateDateStr reads) packed as a birth
// date; 0 (no birth date) for a text that is no date.
UINT32 DeformateDateNaissanceStr(const char* texte);
// The age in completed years on the given day (0: today), or -1 when there is
// no birth date, it does not exist or it lies after that day. The text:
// mode 0 "42 ans" ("1 an"; under a year "5 mois", under a month "12 jours");
// mode 1 adds the months to the years ("42 ans 3 mois"). Empty for -1.
int AgeDunPatient(UINT32 dateNaissance, CString& texte, int mode = 0, DATE leJour = 0);
