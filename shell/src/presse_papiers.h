#pragma once
// The clipboard answers of the shell: the word processor and the office
// programs read the text the shell leaves there.
#include "afx.h"

// Replaces the clipboard's contents by the text (CF_TEXT) with that window as
// owner. Nothing is placed when the clipboard cannot be opened; FALSE then.
BOOL CopierTexteDansPressePapiers(HWND proprietaire, const char* texte);
