#pragma once
// The data sets of the practice: the standard set (0) and the two sets
// protected by the practice record's passwords (1 and 2).

#include "afx.h"

#include <cstddef>

#include "MotDePasse.h"

// Copies every file of the current data folder (folders and the engine's
// lock file excepted) into szDestination, which ends with its separator.
// With a drawing context, each source path is drawn in rect first. The first
// copy that fails is logged and ends the copying.
void CopierFichiersDonnees(const char* szDestination, CDC* pDC, const CRect& rect);

// The text handed to the practitioners library's multi-password dialog: the
// password of set 1, one byte 0xFF, the password of set 2 (fields of 25
// bytes), with room for the index the dialog writes back. Wiped when it goes.
using CTexteMotsDePasseJeux = CTexteSecret<25 + 1 + 25 + 1>;
template <std::size_t N1, std::size_t N2>
void TexteMotsDePasseJeux(CTexteMotsDePasseJeux& texte, const char (&motDePasse1)[N1], const char (&motDePasse2)[N2])
{
    texte.Effacer();
    texte.Ajouter(motDePasse1);
    texte.Ajouter('\xFF');
    texte.Ajouter(motDePasse2);
}
