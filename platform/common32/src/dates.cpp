// Dates on the OLE scale (days since 30 December 1899), the records' day and
// time numbers, date texts, birth dates and ages.
#include "common32_dates.h"

#include <algorithm>
#include <cstring>
#include <cmath>
#include <string>
#include <vector>

namespace {

// Day 0 of the OLE scale counted from 1 January 1970.
constexpr long kEpoqueOle = -25569;
// Both bounds are OLE day numbers; the lower one is included.
constexpr double kPremierJourOle = -657434.0;  // 1 January 100
constexpr double kDernierJourOle = 2958466.0;  // 1 January 10000, excluded
constexpr long kSecondesParJour = 86400;

// Days since 1 January 1970 of a proleptic Gregorian date.
long JoursDepuis1970(int annee, int mois, int jour)
{
    // The year is taken to start in March, which puts the leap day at its very end and keeps the
    // month lengths before it regular. The caller must have checked the date, as nothing is
    // validated here.
    long a = annee - (mois <= 2 ? 1 : 0);
    // Whole 400-year cycles of 146097 days, rounded down for negative years too.
    long ere = (a >= 0 ? a : a - 399) / 400;
    long anneeDansEre = a - ere * 400;
    // The fraction gives the days before each month counted from March: 0, 31, 61 and so on. For 1
    // January 1970 this yields 306, the day in the cycle is 135080, and 4 * 146097 + 135080 -
    // 719468 = 0.
    long jourDansAnnee = (153 * (mois + (mois > 2 ? -3 : 9)) + 2) / 5 + jour - 1;
    long jourDansEre = anneeDansEre * 365 + anneeDansEre / 4 - anneeDansEre / 100 + jourDansAnnee;
    return ere * 146097 + jourDansEre - 719468;
}

// Exact inverse of JoursDepuis1970, with the same March-based year.
void DateDepuis1970(long jours, int& annee, int& mois, int& jour)
{
    jours += 719468;
    long ere = (jours >= 0 ? jours : jours - 146096) / 146097;
    long jourDansEre = jours - ere * 146097;
    // Leap days are taken out before dividing by 365. The last term keeps day 146096, the cycle's
    // final 29 February, in year 399 instead of 400.
    long anneeDansEre = (jourDansEre - jourDansEre / 1460 + jourDansEre / 36524 - jourDansEre / 146096) / 365;
    long jourDansAnnee = jourDansEre - (365 * anneeDansEre + anneeDansEre / 4 - anneeDansEre / 100);
    long mp = (5 * jourDansAnnee + 2) / 153;
    jour = static_cast<int>(jourDansAnnee - (153 * mp + 2) / 5 + 1);
    mois = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    annee = static_cast<int>(anneeDansEre + ere * 400 + (mois <= 2 ? 1 : 0));
}

bool Bissextile(int annee)
{
    return (annee % 4 == 0 && annee % 100 != 0) || annee % 400 == 0;
}

// anneeMin is 100 for dates on the OLE scale and 1 for packed birth dates. 29 February is accepted
// in 2000 and refused in 1900.
bool JourExiste(int jour, int mois, int annee, int anneeMin)
{
    static const int longueurs[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (annee < anneeMin || annee > 9999 || mois < 1 || mois > 12 || jour < 1)
        return false;
    int longueur = longueurs[mois - 1] + (mois == 2 && Bissextile(annee) ? 1 : 0);
    return jour <= longueur;
}

bool DansLaPlageOle(DATE date)
{
    // Refusing NaN and infinities here keeps the later conversions to long within range.
    return std::isfinite(date) && date >= kPremierJourOle && date < kDernierJourOle;
}

// A date split into its calendar day (OLE day number) and seconds of the day.
// Negative OLE dates count their fraction forwards from the day, as the scale
// wants (-1.25 is 29 December 1899 at 06:00).
bool Separer(DATE date, long& jour, long& secondes)
{
    if (!DansLaPlageOle(date))
        return false;
    double partieJour = std::trunc(date);
    double fraction = std::fabs(date - partieJour);
    jour = static_cast<long>(partieJour);
    secondes = std::lround(fraction * kSecondesParJour);
    // Rounding to the nearest second can reach 86400, as for 23:59:59.7; that becomes midnight of
    // the next day.
    if (secondes >= kSecondesParJour) {
        secondes = 0;
        ++jour;
    }
    return true;
}

// Inverse of Separer: below zero the fraction is subtracted, so day -1 with 21600 seconds gives
// -1.25.
DATE Assembler(long jour, long secondes)
{
    double fraction = static_cast<double>(secondes) / kSecondesParJour;
    return jour >= 0 ? jour + fraction : jour - fraction;
}

TJourHeure Maintenant()
{
    // Day and seconds come from a single reading of the local clock, so they cannot fall on
    // different sides of midnight.
    SYSTEMTIME st;
    GetLocalTime(&st);
    long jour = JoursDepuis1970(st.wYear, st.wMonth, st.wDay) - kEpoqueOle;
    long secondes = st.wHour * 3600L + st.wMinute * 60L + st.wSecond;
    return {static_cast<UINT32>(jour), static_cast<UINT32>(secondes)};
}

// Empty pieces are dropped, so doubled separators count as one; callers that care must check for
// it themselves.
std::vector<std::string> Morceaux(const std::string& texte, const char* separateurs)
{
    std::vector<std::string> morceaux;
    std::string courant;
    for (char c : texte) {
        if (std::strchr(separateurs, c)) {
            if (!courant.empty())
                morceaux.push_back(courant);
            courant.clear();
        } else {
            courant += c;
        }
    }
    if (!courant.empty())
        morceaux.push_back(courant);
    return morceaux;
}

bool QueDesChiffres(const std::string& texte)
{
    if (texte.empty())
        return false;
    for (char c : texte)
        if (c < '0' || c > '9')
            return false;
    return true;
}

bool LireHeure(const std::string& texte, long& secondes)
{
    std::vector<std::string> parties = Morceaux(texte, ":");
    // Comparing the number of colons with the number of pieces rejects 12::30 and :12:30, which
    // Morceaux alone would let through. Seconds are optional.
    if (parties.size() < 2 || parties.size() > 3 || std::count(texte.begin(), texte.end(), ':') + 1 !=
                                                        static_cast<long>(parties.size()))
        return false;
    int valeurs[3] = {0, 0, 0};
    for (size_t i = 0; i < parties.size(); ++i) {
        if (!QueDesChiffres(parties[i]) || parties[i].size() > 2)
            return false;
        valeurs[i] = std::stoi(parties[i]);
    }
    if (valeurs[0] > 23 || valeurs[1] > 59 || valeurs[2] > 59)
        return false;
    secondes = valeurs[0] * 3600L + valeurs[1] * 60L + valeurs[2];
    return true;
}

bool LireJour(const std::string& texte, int& jour, int& mois, int& annee)
{
    std::string j, m, a;
    // Digits alone are read as day, month, year by position: 010299 is 1 February 1999. With
    // separators, day and month may have a single digit.
    if (QueDesChiffres(texte)) {
        if (texte.size() != 6 && texte.size() != 8)
            return false;
        j = texte.substr(0, 2);
        m = texte.substr(2, 2);
        a = texte.substr(4);
    } else {
        std::vector<std::string> parties = Morceaux(texte, "/.- ");
        if (parties.size() != 3)
            return false;
        j = parties[0];
        m = parties[1];
        a = parties[2];
        if (!QueDesChiffres(j) || !QueDesChiffres(m) || !QueDesChiffres(a) || j.size() > 2 || m.size() > 2 ||
            (a.size() != 2 && a.size() != 4))
            return false;
    }
    jour = std::stoi(j);
    mois = std::stoi(m);
    annee = std::stoi(a);
    if (a.size() == 2)
        annee += annee < 30 ? 2000 : 1900;
    return JourExiste(jour, mois, annee, 100);
}

} // namespace

UINT32 DATEtoUINT32(UINT32& jour, UINT32& heure, DATE date)
{
    TJourHeure j = DATEtoJourHeure(date);
    jour = j.jour;
    heure = j.heure;
    return j.jour;
}

// Same result as the reference form, but either pointer may be null when that part is not wanted.
UINT32 DATEtoUINT32(UINT32* jour, UINT32* heure, DATE date)
{
    TJourHeure j = DATEtoJourHeure(date);
    if (jour)
        *jour = j.jour;
    if (heure)
        *heure = j.heure;
    return j.jour;
}

TJourHeure DATEtoJourHeure(DATE date)
{
    // A zero date stands for the present moment, not for 30 December 1899. A date outside the
    // range gives day 0 and time 0.
    if (date == 0)
        return Maintenant();
    long jour = 0;
    long secondes = 0;
    if (!Separer(date, jour, secondes))
        return {0, 0};
    // Days before the scale's origin wrap round as unsigned numbers; UINT32toDATE recovers them
    // through its signed cast, 0xFFFFFFFF being day -1.
    return {static_cast<UINT32>(jour), static_cast<UINT32>(secondes)};
}

DATE UINT32toDATE(UINT32 jour, UINT32 heure)
{
    long j = static_cast<INT32>(jour);
    if (j < kPremierJourOle || j >= kDernierJourOle)
        return 0;
    // A time beyond the day is held at 86399, that is 23:59:59, so it never spills into the next
    // day.
    long secondes = heure < static_cast<UINT32>(kSecondesParJour) ? static_cast<long>(heure) : kSecondesParJour - 1;
    return Assembler(j, secondes);
}

// On FALSE none of the outputs has been written.
BOOL DecomposeDate(DATE date, int& jour, int& mois, int& annee, int& heure, int& minute, int& seconde)
{
    long j = 0;
    long s = 0;
    if (!Separer(date, j, s))
        return FALSE;
    DateDepuis1970(j + kEpoqueOle, annee, mois, jour);
    heure = static_cast<int>(s / 3600);
    minute = static_cast<int>(s / 60 % 60);
    seconde = static_cast<int>(s % 60);
    return TRUE;
}

// Midnight of the given day, for instance 25569 for 1 January 1970, or 0 if the day does not
// exist.
DATE DonneDate(int jour, int mois, int annee)
{
    if (!JourExiste(jour, mois, annee, 100))
        return 0;
    return static_cast<DATE>(JoursDepuis1970(annee, mois, jour) - kEpoqueOle);
}

DATE DonneDateDuJour()
{
    return static_cast<DATE>(static_cast<INT32>(Maintenant().jour));
}

CString FormateDateStr(DATE date, int bAvecHeure)
{
    int j, m, a, h, mi, s;
    // Zero is treated as no date and gives an empty text, like a date out of range.
    if (date == 0 || !DecomposeDate(date, j, m, a, h, mi, s))
        return CString();
    CString texte;
    if (bAvecHeure)
        texte.Format("%02d/%02d/%04d %02d:%02d", j, m, a, h, mi);
    else
        texte.Format("%02d/%02d/%04d", j, m, a);
    return texte;
}

BOOL DeformateDateStr(const char* texte, DATE& date)
{
    // Cleared first, so every failure leaves 0, which the one-argument form returns as its only
    // sign of error.
    date = 0;
    CString t = texte ? texte : "";
    t.Trim();
    std::string s = t.str();
    long secondes = 0;
    size_t deuxPoints = s.find(':');
    if (deuxPoints != std::string::npos) {
        // The last blank before the first colon separates day and time, so the day itself may be
        // written with blanks. In 15/03/2024 08:30 the time is 30600 seconds and the day is 45366.
        size_t blanc = s.rfind(' ', deuxPoints);
        if (blanc == std::string::npos || !LireHeure(s.substr(blanc + 1), secondes))
            return FALSE;
        s = s.substr(0, blanc);
        while (!s.empty() && s.back() == ' ')
            s.pop_back();
    }
    int j, m, a;
    if (!LireJour(s, j, m, a))
        return FALSE;
    date = Assembler(JoursDepuis1970(a, m, j) - kEpoqueOle, secondes);
    return TRUE;
}

DATE DeformateDateStr(const char* texte)
{
    DATE date = 0;
    DeformateDateStr(texte, date);
    return date;
}

// Day in the low byte, month in the next, year in the upper half: 15 March 1980 is 0x07BC030F.
// Values are masked but not checked.
UINT32 CompacteDateNaissance(int jour, int mois, int annee)
{
    return (static_cast<UINT32>(jour) & 0xFF) | ((static_cast<UINT32>(mois) & 0xFF) << 8) |
           ((static_cast<UINT32>(annee) & 0xFFFF) << 16);
}

BOOL DecompacteDateNaissance(UINT32 dateNaissance, int& jour, int& mois, int& annee)
{
    jour = static_cast<int>(dateNaissance & 0xFF);
    mois = static_cast<int>((dateNaissance >> 8) & 0xFF);
    annee = static_cast<int>(dateNaissance >> 16);
    // 0 and all bits set both mean no birth date. The outputs are already filled at this point, so
    // they must be ignored on FALSE.
    if (dateNaissance == 0 || dateNaissance == 0xFFFFFFFF)
        return FALSE;
    return JourExiste(jour, mois, annee, 1);
}

CString FormateDateNaissanceStr(UINT32 dateNaissance)
{
    int j, m, a;
    if (!DecompacteDateNaissance(dateNaissance, j, m, a))
        return CString();
    CString texte;
    texte.Format("%02d/%02d/%04d", j, m, a);
    return texte;
}

// Returns the completed years and writes a readable age; -1 with an empty text means an unusable
// date or a birth after leJour. A leJour of 0 means today.
int AgeDunPatient(UINT32 dateNaissance, CString& texte, int mode, DATE leJour)
{
    texte.Empty();
    int jn, mn, an;
    if (!DecompacteDateNaissance(dateNaissance, jn, mn, an))
        return -1;
    if (leJour == 0)
        leJour = DonneDateDuJour();
    int j, m, a, h, mi, s;
    if (!DecomposeDate(leJour, j, m, a, h, mi, s))
        return -1;
    long naissance = JoursDepuis1970(an, mn, jn);
    long aujourdhui = JoursDepuis1970(a, m, j);
    if (naissance > aujourdhui)
        return -1;
    // Completed months: a month counts once its day of the month is reached.
    int mois = (a - an) * 12 + (m - mn) - (j < jn ? 1 : 0);
    // Born 20 May 1990, seen on 15 March 2024: 34 * 12 - 2 - 1 = 405 months, so 33 years and 9
    // months.
    int ans = mois / 12;
    int resteMois = mois % 12;
    if (ans > 0) {
        texte.Format("%d %s", ans, ans == 1 ? "an" : "ans");
        // Only mode 1 adds the remaining months, and only from one year on.
        if (mode == 1 && resteMois > 0)
            texte.AppendFormat(" %d mois", resteMois);
    } else if (mois > 0) {
        texte.Format("%d mois", mois);
    } else {
        // Under one month the age is given in days, while the return value is 0 as for any age
        // below a year.
        long jours = aujourdhui - naissance;
        texte.Format("%ld %s", jours, jours > 1 ? "jours" : "jour");
    }
    return ans;
}

UINT32 DeformateDateNaissanceStr(const char* texte)
{
    DATE date = 0;
    int jour = 0, mois = 0, annee = 0, heure = 0, minute = 0, seconde = 0;
    // Passing through a DATE applies the same text rules as other dates, including the two-digit
    // years; a time in the text is accepted and then dropped. The 0 returned on failure reads back
    // as no birth date.
    if (!texte || !DeformateDateStr(texte, date) || !DecomposeDate(date, jour, mois, annee, heure, minute, seconde))
        return 0;
    return CompacteDateNaissance(jour, mois, annee);
}
