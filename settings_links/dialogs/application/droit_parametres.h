#pragma once
// Right 18 of the application settings, as every part of that dialog asks
// it: only while the practice record checks per-user rights and somebody is
// logged in; otherwise granted.

#include "afx.h"

// Level 0: open the settings; level 2: change them.
BOOL DroitParametresApplication(int nNiveau);
