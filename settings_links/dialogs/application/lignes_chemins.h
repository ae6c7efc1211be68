#pragma once
// The eleven folder rows shared by the folders page and the folder-set
// dialog: each row's label, field and "..." button, and the common library's
// read and write functions of the standard set and of data sets 1 and 2
// (the palette and filter folders exist once, in the standard set only).

#include <array>

#include "afx.h"

struct TLigneChemin {
    UINT idLibelle;
    UINT idEdit;
    UINT idParcourir;
    CString (*lireStd)(int);
    void (*ecrireStd)(const char*);
    CString (*lire1)(int);   // nullptr: the row has no folder in the sets
    void (*ecrire1)(const char*);
    CString (*lire2)(int);
    void (*ecrire2)(const char*);
};

extern const std::array<TLigneChemin, 11> g_LignesChemins;

// The row of a field or of a button; nullptr for any other id.
const TLigneChemin* LigneDuChamp(UINT idEdit);
const TLigneChemin* LigneDuBouton(UINT idParcourir);

// The folder chooser of one row over a field of the window: titled with
// debutTitre without its last three characters ("..."), a blank and the
// row's label in lower case; opened on the field's folder without its
// trailing backslash. TRUE when a folder was chosen, which is then in the
// field with its trailing backslash.
BOOL ParcourirChemin(CWnd& fenetre, const TLigneChemin& ligne, const CString& debutTitre, const CString& libelle);

// The field's text after leaving it: with a trailing backslash, except an
// empty text when bVideReste.
void CompleterChemin(CWnd& fenetre, UINT idEdit, bool bVideReste);
