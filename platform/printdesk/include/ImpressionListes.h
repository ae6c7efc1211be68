#pragma once
// PrintDesk.dll: printing of the suite's multi-column lists through the
// shell's print flow. The caller loads the library for one print flow and
// binds these entries by their plain names:
//   PrepareImpression (print info, window): a list given here is printed
//     with the window that owns it; other windows add nothing;
//   CalculNombrePages (device context, print info): the page count of the
//     lists prepared, set as the print's last page;
//   ImprimeListBoxMC (device context, print info, window): the current page
//     of the lists of that window (or of that list);
//   FreeInfoListes (): forgets the lists prepared.
// A printed list shows, above its rows, the three texts that its owner gives
// for WMU_DEMANDE_TEXTE (-1, part 0 to 2), then its column titles, each
// column between its edges in the order of the list's current layout.

#include "afx.h"

class CDC;
class CPrintInfo;

using PFN_PREPARE_IMPRESSION = void(__stdcall*)(CPrintInfo*, CWnd*);
using PFN_CALCUL_NOMBRE_PAGES = void(__stdcall*)(CDC*, CPrintInfo*);
using PFN_IMPRIME_LISTBOXMC = void(__stdcall*)(CDC*, CPrintInfo*, CWnd*);
using PFN_FREE_INFO_LISTES = void(__stdcall*)();
