#pragma once
// The help file of a run, by edition and interface language.

#include "afx.h"

// dossierApplication ends with a backslash; languePrincipale is the primary
// language (PRIMARYLANGID) of the interface language.
CString CheminFichierAide(int edition, WORD languePrincipale, const CString& dossierApplication);
