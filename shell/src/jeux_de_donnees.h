#pragma once
// The data sets of the practice: the standard set (0) and the two sets
// protected by the practice record's passwords (1 and 2).

#include "afx.h"

// Copies every file of the current data folder (folders and the engine's
// lock file excepted) into szDestination, which ends with its separator.
// With a drawing context, each source path is drawn in rect first. The first
// copy that fails is logged and ends the copying.
void CopierFichiersDonnees(const char* szDestination, CDC* pDC, const CRect& rect);

// The text handed to the practitioners library's multi-password dialog: the
// password of set 1, one byte 0xFF, the password of set 2.
CString TexteMotsDePasseJeux(const char* szMotDePasse1, const char* szMotDePasse2);
