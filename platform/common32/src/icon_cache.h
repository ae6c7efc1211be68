#pragma once
// What the kept icons and the language resources share.

#include <windows.h>

// An icon of a module at a size in pixels (0: the system's large icon
// size) that the caller destroys; nullptr when absent.
HICON ChargerIcone(HINSTANCE module, UINT id, int taille);

// Lets go of the icons kept from a module that stops being the language
// library.
void OublierIconesGardees(HINSTANCE module);
