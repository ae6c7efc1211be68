#pragma once
// The practice's text-message account with the suite's provider.

#include "afx.h"

// Top-up of the account of that identifier. The provider's top-up service is
// not reached from this workstation: the user is told so, with the account
// named, and FALSE is answered; an empty identifier is told as an account
// that is not set up.
BOOL charger_compte(const char* identifiant);
