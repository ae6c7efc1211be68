#pragma once
// Text helpers.

#include "afx.h"

// One field of a text cut at each occurrence of the separator (a text of one
// or more characters). Fields count from 0; a negative field counts from the
// end (-1 is the last). A field that does not exist gives an empty text; an
// empty separator makes the whole text field 0.
CString SousChaine(const char* texte, int champ, const char* separateur);
CString SousChaine(const char* texte, int champ, char separateur);

// Replaces every occurrence of aChercher by remplacement in place; returns the
// number of replacements (an empty aChercher replaces nothing).
int ReplaceSeparator(CString& texte, const char* aChercher, const char* remplacement);

// Number of non-overlapping occurrences of the motif in the text.
int NombreDOccurences(const char* texte, const char* motif);
int NombreDOccurences(const char* texte, char motif);

// The number of characters of the longest line of a text (lines cut at "\n";
// a "\r" before the cut is not counted).
int NbCaracMaxSurLigne(const char* texte);

// The part of a path after its last folder separator ('\', '/' or a drive's ':').
CString GetFileNameOnly(const char* chemin);

// Capitals, in place, by the user's code page (accented letters included).
// mode 0: the first letter of the text becomes upper case, the rest is kept.
// mode 1: each word (after a blank, a hyphen or an apostrophe) starts with a
// capital and the rest of it is lower case ("jean-pierre" -> "Jean-Pierre").
CString& MakeFirstUpper(CString& texte, int mode = 0);
// The whole text in upper case.
CString ConvertStringMinusculeToMajuscule(const char* texte);

// A French telephone number of ten digits (blanks, dots and dashes ignored)
// grouped by two ("01 23 45 67 89"); any other text comes back trimmed.
CString FormateTelephoneStr(const char* telephone);
