#pragma once
// How a drug-database picker hands its choice over to the medical page:
// lines appended to a selection file of the application folder, the last
// choice also in the data library's exchange buffer, and an inform notice to
// the main window, which relays it to the page (the page reads and deletes
// the file before the notice returns).

#include "afx.h"

#include <vector>

inline constexpr char kFichierSelectionPathologies[] = "FILE_TEMP_DCM10.TXT";
inline constexpr char kFichierSelectionAllergies[] = "FILE_TEMP_SELALLERGIES.TXT";
// The exchange buffer takes at most this many characters, then a NUL.
inline constexpr int kTailleTexteZoneEchange = 1023;

// The file's full path: application folder + name.
CString CheminFichierSelection(const char* nomFichier);
// Appends the text in text mode (a line feed becomes CR LF), creating the
// file when missing; FALSE when it cannot be written (nothing is changed).
BOOL EcrireFichierSelection(const char* nomFichier, const CString& texte);
// The first 1023 characters of the text and a NUL, into the exchange buffer.
void EcrireZoneEchange(const CString& texte);
// WMU_INFORME_MODULE (INFORME_PARAMETRES_MODIFIES, the detail) sent to the
// main window.
void InformerModule(int nDetail);

// The lines of a result of the drug database: each ends with a line feed,
// text after the last one is dropped.
std::vector<CString> LignesDuResultat(const char* resultat);
// A field of a selection line: a tab, CR or line feed inside it would split
// the line or shift its fields, so each becomes a blank.
CString ChampDeSelection(const CString& texte);
