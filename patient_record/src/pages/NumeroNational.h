#pragma once
// The national number of the identity page: the masks of the French and
// Swedish numbers, the French pre-fill and key, the Swedish check digit.

#include "afx.h"

inline constexpr char kMasqueNIR[] = "P PP PP PP PPP PPP PP";
inline constexpr char kMasqueSuedois[] = "99999999-9999";

// The typed characters of a masked text, without the mask's separators.
CString ChampsDuMasque(const char* masque, const CString& texte);
// The typed characters shown through the mask, separators put back.
CString TexteDuMasque(const char* masque, const CString& champs);

// The French number as the field should become, or the same text when the
// pre-fill has nothing to do: an empty number starts with the sex digit and,
// with a birth date (packed, neither 0 nor all bits set), the year's last
// two digits and the month; thirteen characters beginning with 1 or 2 get
// their key. bEcrit tells whether the number changed.
CString PreRemplissageNIR(const CString& champs, bool bFemme, UINT32 dateNaissance, bool& bEcrit);
// A French number of 15 characters whose last two are the key of the first
// 13 (drawn black); anything else is drawn red.
bool CleNIRJuste(const CString& champs);

// The Luhn digit of a Swedish number of 11 or 12 digits (century first).
int CleNumeroSuedois(const char* numero);
