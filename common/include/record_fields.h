#pragma once
// Values of the record fields that are not texts: birth dates, money
// amounts, reimbursement rates. Texts are copied with AfxCopyField and read
// with AfxFieldText (afx_string.h).

#include "records/TDateNaissance.h"

#include <cstdint>

// ---------------------------------------------------------------------------
// Birth dates

// A record without a birth date: year 0 or -1 (four zero bytes when the
// record was made without one, four 0xFF bytes in older records).
constexpr bool EstSansDateNaissance(const TDateNaissance& date)
{
    return date.Annee == 0 || date.Annee == -1;
}

constexpr bool EstAnneeBissextile(int annee)
{
    return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
}

// A day that exists in the calendar, years 1 to 9999.
constexpr bool EstDateNaissanceValide(int jour, int mois, int annee)
{
    if (annee < 1 || annee > 9999 || mois < 1 || mois > 12 || jour < 1)
        return false;
    constexpr int joursParMois[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    int dernier = joursParMois[mois - 1];
    if (mois == 2 && EstAnneeBissextile(annee))
        dernier = 29;
    return jour <= dernier;
}

constexpr bool EstDateNaissanceValide(const TDateNaissance& date)
{
    return EstDateNaissanceValide(date.Jour, date.Mois, date.Annee);
}

// The birth date of a calendar day; four zero bytes ("no birth date") for a
// day that does not exist, which also rejects the years 0 and -1.
constexpr TDateNaissance FaireDateNaissance(int jour, int mois, int annee)
{
    if (!EstDateNaissanceValide(jour, mois, annee))
        return TDateNaissance{0, 0, 0};
    return TDateNaissance{static_cast<std::uint8_t>(jour), static_cast<std::uint8_t>(mois),
                          static_cast<std::int16_t>(annee)};
}

// The four bytes read as one little-endian 32-bit word, the form in which
// the common library's birth-date functions take them: day in the low byte,
// then the month, then the year in the high half.
constexpr std::uint32_t DateNaissanceEnMot(const TDateNaissance& date)
{
    return static_cast<std::uint32_t>(date.Jour) | (static_cast<std::uint32_t>(date.Mois) << 8) |
           (static_cast<std::uint32_t>(static_cast<std::uint16_t>(date.Annee)) << 16);
}

constexpr TDateNaissance DateNaissanceDepuisMot(std::uint32_t mot)
{
    return TDateNaissance{static_cast<std::uint8_t>(mot & 0xFF), static_cast<std::uint8_t>((mot >> 8) & 0xFF),
                          static_cast<std::int16_t>(static_cast<std::uint16_t>(mot >> 16))};
}

// ---------------------------------------------------------------------------
// Money

// Amounts in the data library's records: 64-bit signed values in
// ten-thousandths of the currency unit (10000 = 1.00); a whole cent is a
// multiple of 100.
using Montant = std::int64_t;
inline constexpr Montant MONTANT_UNITE = 10000;
inline constexpr Montant MONTANT_CENTIME = 100;

constexpr bool EstAuCentimePres(Montant montant) { return montant % MONTANT_CENTIME == 0; }

// A 64-bit amount handed over as two 32-bit halves, the low half first.
constexpr Montant MontantDepuisMoities(std::uint32_t basse, std::uint32_t haute)
{
    return static_cast<Montant>((static_cast<std::uint64_t>(haute) << 32) | basse);
}
constexpr std::uint32_t MoitieBasse(Montant montant) { return static_cast<std::uint32_t>(montant); }
constexpr std::uint32_t MoitieHaute(Montant montant)
{
    return static_cast<std::uint32_t>(static_cast<std::uint64_t>(montant) >> 32);
}

// ---------------------------------------------------------------------------
// Rates

// Reimbursement rates: 32-bit, hundredths of a percent (7000 = 70.00 %).
inline constexpr std::uint32_t TAUX_CENT_POUR_CENT = 10000;
// Scheme rate used when no setting gives one.
inline constexpr std::uint32_t TAUX_SECU_DEFAUT = 7000;
// The six rates of a coverage are numbered 1 to 6.
inline constexpr int NOMBRE_DE_TAUX = 6;
