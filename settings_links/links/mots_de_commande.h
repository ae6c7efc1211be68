#pragma once
// The texts that the command-line imaging links put after their program.
// Those programs split their command line at blanks themselves, so a text
// goes in as it stands (a surname with a blank is two words for them), with
// one exception: a quotation mark would open or close a quoted part and let
// a patient's text add arguments of its own; it goes in as an apostrophe.

#include "afx.h"

CString TexteDeCommande(const char* texte);

// A fixed-width text field of a record, up to its first NUL.
template <size_t N>
CString ChampDeCommande(const char (&champ)[N])
{
    return TexteDeCommande(AfxFieldText(champ));
}
