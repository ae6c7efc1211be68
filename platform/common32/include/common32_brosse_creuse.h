#pragma once
// The hollow brush of the labels drawn over a picture or a coloured area: a
// WM_CTLCOLOR handler sets the transparent background mode on the control's
// device context and answers this brush, so nothing is painted behind the
// text.

#include <windows.h>

// The system's hollow brush: shared, never to be deleted.
HBRUSH DonneBrosseDeFondCreux();
// The whole answer of such a handler: the transparent mode set on dc, the
// hollow brush returned.
HBRUSH FondCreuxPourTexte(HDC dc);
