#pragma once
// The ready-made page that edits one colour: 48 basic colours as owner-drawn
// buttons, three scroll bars for red, green and blue, and a sample. The
// caller's template holds the controls under the ids below; the page keeps
// the colour shown, which the caller reads with GetCouleur, also after the
// page's window has gone.

#include "QLPropertySheet.h"

class PANELS_API CQLColorPropertyPage : public CQLPropertyPage {
public:
    static constexpr UINT kPremierBouton = 5020;
    static constexpr int kNombreDeBoutons = 48;
    static constexpr UINT kDernierBouton = kPremierBouton + kNombreDeBoutons - 1;
    static constexpr UINT kEchantillon = 5074;
    static constexpr UINT kDefilementRouge = 5075;
    static constexpr UINT kDefilementVert = 5076;
    static constexpr UINT kDefilementBleu = 5077;

    explicit CQLColorPropertyPage(UINT nIDTemplate, COLORREF couleur = RGB(0, 0, 0));

    COLORREF GetCouleur() const { return m_couleur; }
    // Also moves the scroll bars and repaints, once the page has a window.
    void SetCouleur(COLORREF couleur);

    // The colour of a basic-colour button, or CLR_INVALID for another id.
    static COLORREF CouleurDuBouton(UINT nId);

protected:
    BOOL OnInitDialog() override;
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    afx_msg void OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnCouleurDeBase(UINT nId);
    DECLARE_MESSAGE_MAP()

private:
    // Scroll bars and drawn controls follow m_couleur.
    void MajControles();

    COLORREF m_couleur;
};
