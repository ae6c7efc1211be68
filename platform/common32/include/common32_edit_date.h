#pragma once
// The date edits of the record pages.
//
// CQLEditDate holds a calendar date written "dd/mm/yyyy" (the forms that
// DeformateDateStr reads may be typed). CQLEditDateNaiss holds a birth date
// as the records keep it, four bytes: day, month, year on 16 bits. A birth
// date the user insists on may lie outside the calendar (31/02/1980 is kept
// as typed), so the birth-date edit tells three states apart: a calendar
// date, a date of three numbers that fit the bytes but name no day, and a
// text that is no date at all.
//
// Both report to their owner, with WMU_CHAMP_MODIFIE and their own id, when
// the user leaves them: the date is complete only then.

#include "afx.h"

class CQLEditDate : public CEdit {
public:
    // Shows the date; 0 empties the edit.
    void SetDate(DATE date);
    // The date typed: TRUE with 0 for an empty edit, TRUE with the date for
    // a calendar date, FALSE for anything else.
    BOOL GetDate(DATE& date) const;
    // The record's day number (whole OLE days); 0 for an empty edit. FALSE
    // for a text that is no calendar date or a day the record cannot hold.
    BOOL GetJour(UINT32& jour) const;
    void SetJour(UINT32 jour);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};

class CQLEditDateNaiss : public CEdit {
public:
    enum class Etat {
        Vide,        // nothing typed: no birth date
        Valide,      // a day of the calendar
        HorsCalendrier, // three numbers that fit the bytes, no such day
        Illisible,   // not three numbers, or numbers too large for the bytes
    };

    // The birth date packed as the record holds it (day | month << 8 |
    // year << 16); 0 and 0xFFFFFFFF show nothing.
    void SetDateNaiss(UINT32 dateNaissance);
    // The packed birth date typed; 0 when the edit is empty or unreadable.
    UINT32 GetDateNaiss() const;
    Etat GetEtat() const;
    // A calendar date or nothing: what the age can be computed from.
    BOOL EstValide() const;
    // "yyyymmdd" digits (the start of a Swedish number) shown as a date;
    // any other text empties the edit.
    void SetChamps(const char* aaaammjj);

    // The reading of a typed text: day, month and year separated by '/',
    // '.', '-' or blanks, or 8 digits "ddmmyyyy"; a two-digit year 00 to 29
    // is 2000 to 2029, 30 to 99 is 1930 to 1999, as for the other dates.
    static Etat LireTexte(const char* texte, UINT32& dateNaissance);
    // "dd/mm/yyyy" of a packed date, also of one outside the calendar;
    // empty for 0 and 0xFFFFFFFF.
    static CString TexteDeLaDate(UINT32 dateNaissance);

protected:
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
};
