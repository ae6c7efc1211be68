#pragma once
// Icons taken from files: the common icon file shipped beside the program,
// and an icon drawn with a caption.

#include "afx.h"

// The icon file shipped beside the program ("IconesCommunes.dll" in the
// application folder), which the settings offer when a file holds no icon.
CString DonneFichierIconesCommunes();

// An icon given by its handle with a caption, laid out as the icons of the
// language library are (common32_drawing.h): a null icon draws the caption
// alone.
void DessineUneIconeATexte(HDC dc, const RECT& rect, HICON icone, const char* texte);
