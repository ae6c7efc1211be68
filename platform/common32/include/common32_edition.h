#pragma once
// Edition of the product and interface language of the run. Both decide where
// the settings live: HKCU "Software\<class library key>\<application name>",
// the class library key being "QUARTELIS-%X" ("POLYMAR-%X", "KEVRA-%X" for the
// sibling editions) with the interface language in hexadecimal.

#include "afx.h"

// Edition: 0 QUARTELIS, 1 Quartelis XP, 2 Quartalign XP, 3 POLYMAR 2000, 4 KEVRA.
int GetProjectType();
// Chooses the edition of this run (values outside 0 to 4 are ignored).
void FixeProjectType(int edition);

// Drawing style of the bars: 1 = docking layout with gradient bars, 0 = fixed
// plain layout. Kept in the settings store ("Propriétés\Interface",
// "TypeBarreDeTitre", default 1).
int GetProjectTitleBarType();

// Interface language identifier of the run (0x40C French by default): the
// value "ThreadLocal" (upper-case hexadecimal) that the interface-language
// choice stores in the edition's per-user root, read once per run.
LANGID GetLangID();
// Primary language of GetLangID (0x0C French, 0x09 English...).
LANGID GetPrimaryLangID();
// Forces the interface language of this run without storing it; 0 goes back
// to the stored choice (read again at the next GetLangID).
void FixeLangID(LANGID langue);

// The edition's application name: "QUARTELIS", "Quartelis XP", "Quartalign XP",
// "POLYMAR 2000", "KEVRA". It is also the class library's profile name.
CString DonneNomApplication();
// The edition's per-user registry root below HKCU: "Software\QUARTELIS",
// "Software\QUARTELIS XP", "Software\QUARTALIGN XP", "Software\Polymar",
// "Software\KEVRA".
CString DonneRacineRegistreEdition();
// The class library's registry key of this run, for example "QUARTELIS-40C".
CString DonneCleRegistreClasse();
// HKCU path of the settings store, for example "Software\QUARTELIS-40C\QUARTELIS".
CString DonneCleParametres();
