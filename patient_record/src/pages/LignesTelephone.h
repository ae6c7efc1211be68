#pragma once
// The telephone lines of the identity page: the record holds six numbers,
// one per kind of telephone; each of the page's three lines shows the
// number of the kind chosen in its combo.

#include <array>

#include "records.h"

inline constexpr int kNombreTypesTelephone = 6;

// The record field of a kind (0 to 5, in combo order); nullptr otherwise.
char* ChampDuTelephone(TPatient& patient, int type);
const char* ChampDuTelephone(const TPatient& patient, int type);

// The kinds lines 1, 2 and 3 show when the page is built: the filled kinds
// first, then the lowest others.
std::array<int, 3> TypesAffiches(const TPatient& patient);

// A number typed on a line (0 to 2) of that kind (-1: no selection): put in
// the kind's field with at most 19 characters. A line showing the same kind
// as another is stored all the same: the other line then shows it too.
// FALSE when nothing was stored.
bool StockeTelephone(TPatient& patient, int type, const char* texte);
