#pragma once
// Information boxes: messages that the user may ask never to see again. Each
// box has a name; the names the user silenced are kept in the settings store
// (section "InformationBox", one number per name), so that the reset brings
// every box back at once.

#include "afx.h"

// Nonzero when the user asked not to see that box again.
BOOL QLInformationBoxEstMasquee(const char* nom);
// Records that the box is not to be shown any more.
void QLInformationBoxMasquer(const char* nom);
// Shows every box again; answers how many boxes were silenced before.
int QLInformationBoxResetAll();
