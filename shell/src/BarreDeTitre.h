#pragma once
// The title bar across the top of the main window: the current patient in a
// framed box with its state icon, the arrows to the patients of the previous
// and next appointments, and the bars' colour menu. The bar never calls the
// frame: it asks the main window for the current patient at each paint and
// tells it of the clicks with private messages; its arrows' clicks reach the
// frame as ordinary commands.

#include "afx.h"
#include "common32_button.h"

class CBarreDeTitre : public CDialogBar {
public:
    CBarreDeTitre();
    ~CBarreDeTitre() override;

    // A third of the main window's client width (plus 4) by 68 pixels.
    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;

    // The patient box in the bar's client coordinates; returns pRect.
    RECT* RectPatient(RECT* pRect) const;
    // Takes the bars' background colour again and repaints the bar.
    void FixerCouleur();
    // The patient box's colour (the practitioner's), its text colour follows.
    void RelireCouleurs(COLORREF couleur);

    // The two lines of the patient box for the main window's current patient:
    // the surname, and the first name with the age when the settings ask for
    // it. FALSE (and empty lines) when no patient is open.
    BOOL TextesPatient(CString& nom, CString& prenom) const;

    // When 0 the state icon and the patient texts are not drawn.
    BOOL m_bAfficheTexte = TRUE;
    CQLButton m_BoutonSuivant;
    CQLButton m_BoutonPrecedent;
    CAnimateCtrl m_Animation;
    // Resource id of the state icon shown in the patient box, 0 = none.
    UINT m_nIdIcone = 0;
    COLORREF m_clrFond = 0;
    COLORREF m_clrTexte = 0;
    COLORREF m_clrCadrePatient = 0;
    // Created empty and hidden: nothing fills it.
    CTabCtrl m_Onglets;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnCouleurDeFond();
    afx_msg BOOL OnCouleurPredefinie(UINT nId);
    afx_msg void OnChangementOnglet(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The patient box's texts and icon over the filled box.
    void DessinerPatient(CDC& dc);
};
