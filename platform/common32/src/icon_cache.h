#pragma once
// The kept icons' side that the language resources use.

#include <windows.h>

// Lets go of the icons kept from a module that stops being the language
// library.
void OublierIconesGardees(HINSTANCE module);
