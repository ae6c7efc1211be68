#pragma once
// Drawing helpers and the interface colours.

#include "afx.h"

// The icon of that id centred in the rectangle (32 pixels when the rectangle
// holds it, else 16).
void DessineUneIcone(HDC dc, const RECT& rect, UINT idIcone);
// The icon with a caption: field 0 (separator "\n") of the string of the same
// id unless a text is given. In a rectangle high enough for a 32-pixel icon
// and a line of text, the icon is centred above the text; otherwise a 16-pixel
// icon stands at the left and the text follows it on one line. The text is
// drawn in the DC's current colour and font, with a transparent background.
void DessineUneIconeATexte(HDC dc, const RECT& rect, UINT idIcone, const char* texte = nullptr);
// The bitmap of that id stretched over the rectangle.
void DessineUnBitmap(HDC dc, const RECT& rect, UINT idBitmap);
// The same, the bitmap's top-left pixel colour being transparent.
void DessineUnBitmapAMasque(HDC dc, const RECT& rect, UINT idBitmap);

// For a class library drawing context (anything with GetSafeHdc).
template <class Contexte>
    requires requires(Contexte* c) { c->GetSafeHdc(); }
inline void DessineUneIcone(Contexte* pDC, const RECT& rect, UINT idIcone)
{
    DessineUneIcone(pDC->GetSafeHdc(), rect, idIcone);
}
template <class Contexte>
    requires requires(Contexte* c) { c->GetSafeHdc(); }
inline void DessineUneIconeATexte(Contexte* pDC, const RECT& rect, UINT idIcone, const char* texte = nullptr)
{
    DessineUneIconeATexte(pDC->GetSafeHdc(), rect, idIcone, texte);
}
template <class Contexte>
    requires requires(Contexte* c) { c->GetSafeHdc(); }
inline void DessineUnBitmap(Contexte* pDC, const RECT& rect, UINT idBitmap)
{
    DessineUnBitmap(pDC->GetSafeHdc(), rect, idBitmap);
}
template <class Contexte>
    requires requires(Contexte* c) { c->GetSafeHdc(); }
inline void DessineUnBitmapAMasque(Contexte* pDC, const RECT& rect, UINT idBitmap)
{
    DessineUnBitmapAMasque(pDC->GetSafeHdc(), rect, idBitmap);
}

// Black or white, whichever reads better on the background.
COLORREF DonneCouleurDeTexteInversee(COLORREF fond);
// The library's colour of that name (COLOR_DEFAULTBKG,
// COLOR_INTERFACE_DEFAULTACTIVE, COLOR_INTERFACE_DEFAULTINACTIVE,
// COLOR_INTERFACE_DEFAULTCURRENT, COLOR_LISTBOXMC_FRGCOLOR1,
// COLOR_LISTBOXMC_FRGCOLOR2, COLOR_LISTBOXMC_BKGCOLOR, COLOR_BOSSE,
// COLOR_CREUX; case ignored); the system's button face for other names.
COLORREF DonneCouleurDuLogiciel(const char* nom);
// The colours of the interface scheme, from the settings store.
COLORREF DonneCouleurDeFondBosse();       // bars: "Propriétés\BarreDeBoutonDeModule" "BkgColor"
COLORREF DonneCouleurDeFondCreux();       // sunken areas: "Propriétés\Interface" "CouleurFondCreux"
COLORREF DonneCouleurDeFondDialogue();    // dialogs and view: "Propriétés\Dialogues" "BkgColor"
COLORREF DonneCouleurDeFondEditActif();   // "Propriétés\Interface" "CouleurChampActif"
COLORREF DonneCouleurDeFondEditInactif(); // "Propriétés\Interface" "CouleurChampInactif"
COLORREF DonneCouleurDeFondEditCourant(); // "Propriétés\Interface" "CouleurChampCourant"

// Has the screen repaint the area where start-up messages are drawn straight
// onto the screen: the rectangle, or with none the strip 40 pixels high at the
// top of the screen.
void InvalidateStartupMessagesArea(const RECT* rect = nullptr);
