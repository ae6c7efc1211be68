#pragma once
// Tooth lists and 64-bit tooth masks.
//
// Teeth are numbered the international (FDI) way: permanent teeth 11 to 18,
// 21 to 28, 31 to 38, 41 to 48 (bits 0 to 31: (quadrant - 1) * 8 + tooth - 1),
// deciduous teeth 51 to 55, 61 to 65, 71 to 75, 81 to 85 (bits 32 to 51:
// 32 + (quadrant - 5) * 5 + tooth - 1).

#include "afx.h"

// Bit of one tooth number, or -1 when the number is not a tooth.
int BitDeLaDent(int dent);
// A tooth list ("11 12 21", "11,12;21", ranges "11-14" within one quadrant)
// to its mask; numbers that are not teeth are ignored.
unsigned __int64 DeformateToutesLesDentsStr(const char* texte);
// The mask back to a list of tooth numbers separated by blanks, in bit order.
CString FormateToutesLesDentsStr(unsigned __int64 masque);
