#pragma once
// The data file, the practice record and the data folders checked at start-up.

#include "afx.h"

// 1: the path exists; -1: it did not and the user chose a folder, now in
// chemin with a trailing backslash; 0: it did not and the user cancelled.
int VerifierOuChoisirRepertoire(CString& chemin, UINT idMessage, UINT idTitre);

// Every check in order, with the folder picker for a missing folder. A folder
// the user chooses is kept by the common library and checked again. FALSE
// stops the start-up.
bool VerifierDossiersDonnees(int edition);
