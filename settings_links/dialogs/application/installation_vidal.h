#pragma once
// The drug database of the other vendor as the settings see it: its
// environment library "VIDAL32envir.dll" (application folder) gives the
// database's common folder, whose "Hmk32.dll" gives the installed version.

#include "afx.h"

// Nonzero when the environment library offers its common folder (then in
// *pChemin when given).
BOOL DonneCheminCommunVidal(CString* pChemin);

// Nonzero when the installed database's version entry was found; the
// version text is then in *pVersion when given.
BOOL DonneVersionVidalInstallee(CString* pVersion);
