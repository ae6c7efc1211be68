#pragma once
// CQLCouleurButton: an owner-drawn push button (BS_OWNERDRAW) that shows one
// colour on its face and lets the user pick another in the colour dialog when
// it is clicked. Its caption, when it has one, is written over the colour in
// a text colour that stays readable on it.

#include "afx.h"

class CQLCouleurButton : public CButton {
public:
    COLORREF GetCouleur() const { return m_couleur; }
    // Repaints a button that exists.
    void SetCouleur(COLORREF couleur);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    // The click opens the colour dialog; the parent does not see it.
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

private:
    void ChoisirCouleur();

    COLORREF m_couleur = RGB(255, 255, 255);
};

// Data exchange of a colour with such a button, bound to its control first
// (DDX_Control): on showing, the button takes the value; on saving, the value
// takes the button's colour. A control that is not a bound colour button
// leaves the value as it is.
void DDX_BtnCouleur(CDataExchange* pDX, int nIDC, COLORREF& valeur);
