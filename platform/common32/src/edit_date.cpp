/*
 * Edits for calendar dates and for birth dates, each converting between the text shown and a
 * stored value. Calendar dates go through the shared date functions. Birth dates are parsed here
 * by LireTexte, which packs day, month and year into one UINT32 and reports how far the text could
 * be understood. Both edits tell their parent when the user leaves them.
 */
#include "common32_edit_date.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "common32_dates.h"
#include "wmu_messages.h"

namespace {

// The owner hears that the user left the edit; the edit's own notice still
// follows.
void SignalerSortie(CWnd& edit, UINT message, WPARAM wParam)
{
    if (message != WM_COMMAND || HIWORD(wParam) != EN_KILLFOCUS || !edit.m_hWnd)
        return;
    if (HWND proprietaire = ::GetParent(edit.m_hWnd))
        ::SendMessageA(proprietaire, WMU_CHAMP_MODIFIE, static_cast<WPARAM>(::GetDlgCtrlID(edit.m_hWnd)), 0);
}

// Completes a year typed with one or two digits: 29 becomes 2029 and 30 becomes 1930. A longer one
// is kept as typed, so 0062 stays the year 62.
int AnneeComplete(int annee, int chiffres)
{
    if (chiffres > 2)
        return annee;
    return annee < 30 ? 2000 + annee : 1900 + annee;
}

CString Texte(const CWnd& edit)
{
    CString texte;
    if (edit.m_hWnd)
        edit.GetWindowText(texte);
    texte.Trim();
    return texte;
}

} // namespace

// Calendar dates --------------------------------------------------------------------

void CQLEditDate::SetDate(DATE date) { SetWindowText(FormateDateStr(date)); }

BOOL CQLEditDate::GetDate(DATE& date) const
{
    // An empty edit is a success with the date at 0; callers tell "no date" by the value, not by
    // the result.
    date = 0;
    const CString texte = Texte(*this);
    if (texte.IsEmpty())
        return TRUE;
    return DeformateDateStr(texte, date);
}

BOOL CQLEditDate::GetJour(UINT32& jour) const
{
    jour = 0;
    DATE date = 0;
    if (!GetDate(date))
        return FALSE;
    if (date == 0)
        return TRUE;
    UINT32 heure = 0;
    // Day 0 is "no date": a typed day that the record cannot hold is refused.
    return DATEtoUINT32(jour, heure, date) != 0 ? TRUE : FALSE;
}

void CQLEditDate::SetJour(UINT32 jour) { SetDate(UINT32toDATE(jour)); }

BOOL CQLEditDate::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    SignalerSortie(*this, message, wParam);
    return CEdit::OnChildNotify(message, wParam, lParam, pResult);
}

// Birth dates -----------------------------------------------------------------------

CQLEditDateNaiss::Etat CQLEditDateNaiss::LireTexte(const char* brut, UINT32& dateNaissance)
{
    dateNaissance = 0;
    CString texte = brut ? brut : "";
    texte.Trim();
    if (texte.IsEmpty())
        return Etat::Vide;
    int j = 0, m = 0, a = 0, chiffresAnnee = 0;
    const int n = texte.GetLength();
    bool chiffres = true;
    for (int i = 0; i < n; ++i)
        chiffres = chiffres && std::isdigit(static_cast<unsigned char>(texte[i]));
    if (chiffres) {
        if (n != 8)
            return Etat::Illisible;
        std::sscanf(texte, "%2d%2d%4d", &j, &m, &a);
        chiffresAnnee = 4;
    } else {
        int debutAnnee = 0, finAnnee = 0;
        char reste = 0;
        // The two %n give the positions around the year and are not counted in the result. Three
        // conversions are wanted: a fourth means that something follows the year, which makes the
        // text unreadable.
        if (std::sscanf(texte, "%d%*[/.- ]%d%*[/.- ]%n%d%n%c", &j, &m, &debutAnnee, &a, &finAnnee, &reste) != 3)
            return Etat::Illisible;
        chiffresAnnee = finAnnee - debutAnnee;
    }
    // The day and month must each fit in a byte and the year in the upper 16 bits, or they would
    // run into one another when packed.
    if (j < 0 || j > 255 || m < 0 || m > 255 || a < 0 || a > 32767)
        return Etat::Illisible;
    a = AnneeComplete(a, chiffresAnnee);
    // 5/3/62 is completed to 1962 and packed as 0x07AA0305: year in the upper half, then month,
    // then day.
    dateNaissance = static_cast<UINT32>(j) | static_cast<UINT32>(m) << 8 | static_cast<UINT32>(a) << 16;
    int jj = 0, mm = 0, aa = 0;
    // The packed value stays filled even for a day outside the calendar, so GetDateNaiss can
    // return one; ask GetEtat or EstValide before relying on it.
    return DecompacteDateNaissance(dateNaissance, jj, mm, aa) ? Etat::Valide : Etat::HorsCalendrier;
}

CString CQLEditDateNaiss::TexteDeLaDate(UINT32 dateNaissance)
{
    // Both 0 and all bits set are shown as an empty edit.
    if (dateNaissance == 0 || dateNaissance == 0xFFFFFFFFu)
        return CString();
    CString texte;
    texte.Format("%02u/%02u/%04u", dateNaissance & 0xFFu, (dateNaissance >> 8) & 0xFFu, dateNaissance >> 16);
    return texte;
}

void CQLEditDateNaiss::SetDateNaiss(UINT32 dateNaissance) { SetWindowText(TexteDeLaDate(dateNaissance)); }

UINT32 CQLEditDateNaiss::GetDateNaiss() const
{
    UINT32 date = 0;
    LireTexte(Texte(*this), date);
    return date;
}

CQLEditDateNaiss::Etat CQLEditDateNaiss::GetEtat() const
{
    UINT32 date = 0;
    return LireTexte(Texte(*this), date);
}

BOOL CQLEditDateNaiss::EstValide() const
{
    const Etat etat = GetEtat();
    return etat == Etat::Vide || etat == Etat::Valide ? TRUE : FALSE;
}

void CQLEditDateNaiss::SetChamps(const char* aaaammjj)
{
    const CString n = aaaammjj ? aaaammjj : "";
    bool chiffres = n.GetLength() == 8;
    for (int i = 0; chiffres && i < 8; ++i)
        chiffres = std::isdigit(static_cast<unsigned char>(n[i])) != 0;
    // 19620305 is shown as 05/03/1962; anything but exactly eight digits clears the edit.
    SetWindowText(chiffres ? n.Mid(6, 2) + "/" + n.Mid(4, 2) + "/" + n.Left(4) : CString());
}

BOOL CQLEditDateNaiss::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    SignalerSortie(*this, message, wParam);
    return CEdit::OnChildNotify(message, wParam, lParam, pResult);
}
