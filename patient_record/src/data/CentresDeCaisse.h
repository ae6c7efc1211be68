#pragma once
// The fund and centre table "Tables\An3_421.tab" of the application folder:
// one centre per line, fields separated by commas: fund code, centre code
// (or several joined by " ou "), the code that goes with the centre, label.
// A line without a comma is not an entry. The insurance page lists the
// centres of the patient's fund; each entry's text is the centre code, a
// tab, the label, a tab and the associated code.

#include <vector>

#include "afx.h"

// The longest line the reader takes; a longer one is skipped whole.
inline constexpr int kLongueurMaxLigneCentres = 512;
// The record holds centre and associated codes of four characters: an entry
// whose code is longer could not be stored, so it is not listed.
inline constexpr int kLongueurMaxCodeCentre = 4;

// The table's path in that application folder (ending with its separator).
CString CheminTableDesCentres(const CString& dossierApplication);

// The file's lines without their line ends; none when the file is missing.
std::vector<CString> LireTableDesCentres(const CString& chemin);

// The entries of the fund's centres, in the file's order, each text once.
// A centre code of several alternatives gives its first two only (the
// second step keeps one alternative, never the rest of the text).
std::vector<CString> EntreesDesCentres(const std::vector<CString>& lignes, const CString& caisse);

// The associated code of the first line of that fund with that label;
// FALSE when no line has them.
bool CodeAssocieDuCentre(const std::vector<CString>& lignes, const CString& caisse, const CString& libelle,
                         CString& code);
