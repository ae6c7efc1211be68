#pragma once
// The balloon: a small speech bubble next to a point of the main window, its
// first line a bold title with a warning icon, the other lines the body.
// One balloon at a time; it deletes itself with its window.

#include "afx.h"

class CFenetreBulle : public CFrameWnd {
public:
    ~CFenetreBulle() override;

    // Builds, places and shows a balloon for the anchor (screen coordinates)
    // within the reference rectangle; null while another balloon is shown.
    static CFenetreBulle* Afficher(const RECT* pAncre, const RECT* pReference, int nLargeurCaractere,
                                   int nHauteurLigne, const char* pszTexte, int nSecondes, BOOL bAuDessus);

    void Montrer(BOOL bMontrer);
    BOOL EstVisible() const { return m_bVisible; }
    // Follows the anchor: moves by the difference of the anchors' corners.
    void Deplacer(const RECT* pAncre);

    // Whether a balloon is shown (built and not yet closed).
    static bool BulleAffichee();
    void ArreterMinuterie();

    RECT m_rcAncre{};
    CString m_strTexte;
    BOOL m_bVisible = TRUE;
    BOOL m_bAuDessus = TRUE;
    RECT m_rcTexte{};
    RECT m_rcFenetre{};
    CFont m_PoliceNormale;
    CFont m_PoliceGras;
    CRgn m_RgnPointe;
    CRgn m_RgnCorps;
    int m_nHauteurLigne = 0;

protected:
    CFenetreBulle(const char* pszTexte, BOOL bAuDessus);
    BOOL Creer(const RECT& rectangle);
    void DemarrerMinuterie(int nSecondes);

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void PostNcDestroy() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    // The bubble's outline: body and tail together; false when the regions
    // cannot be combined.
    bool Contour(CRgn& contour);
    bool m_bMinuterie = false;
};

// The balloon of a text next to an anchor (screen coordinates), with the
// main window's font metrics and a display of 15 seconds; null when a
// balloon is already shown.
CFenetreBulle* AfficherBulleTexte(RECT rcAncre, const char* pszTexte);
// Closes the balloon when one is shown.
void FermerBulle(CFenetreBulle* pBulle);
