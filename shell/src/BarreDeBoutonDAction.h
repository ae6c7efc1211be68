#pragma once
// The action button bar: the row of at most eleven buttons that the current
// module fills with its actions. Modules reach it through the main window's
// private messages; a click goes back to the main window, which hands it to
// the current module or runs the shell's own action.

#include "afx.h"

#include <vector>

class CBarreDeBoutonDAction : public CDialogBar {
public:
    static constexpr size_t kNombreMaximumDeBoutons = 11;
    // Button states, as reported and set.
    static constexpr int kInactif = 0;   // disabled
    static constexpr int kEnfonce = 1;   // enabled and down
    static constexpr int kRelache = 2;   // enabled and up

    CBarreDeBoutonDAction();

    // Appends the action in the next slot, which keeps the state bits it had;
    // FALSE without change when the eleven slots are taken.
    BOOL AjouterBouton(int nIdAction);
    // Removes the first slot holding the action: the following actions move
    // down one slot, the state bits stay with the slots. FALSE only when the
    // bar is empty (an absent action is no failure).
    BOOL SupprimerBouton(int nIdAction);
    // State of the first slot holding the action; FALSE when the action is
    // not on the bar or the state is none of the three.
    BOOL FixerEtatBouton(int nIdAction, int nEtat);
    // State of the first slot holding the action; "up" for an absent action.
    int EtatBouton(int nIdAction) const;
    // No buttons, no hovered slot, every state bit cleared; bCouleurs also
    // re-reads the colours.
    void Reinitialiser(BOOL bCouleurs);
    // Colours from the interface scheme again, whole bar repainted.
    void FixerCouleurs();
    // The action-bar settings (the frame's colour command for this bar).
    void ChoisirCouleurs();

    // The action ids in slot order.
    std::vector<int> IdsDesBoutons() const;

    // Geometry: the rectangle of a slot in client coordinates (empty for -1),
    // the slot under a client point (-1 for none), and whether a slot holds
    // a button.
    CRect RectBouton(int nSlot) const;
    int BoutonSousPoint(CPoint point) const;
    bool EstBoutonValide(int nSlot) const;

    int BoutonSurvole() const { return m_nBoutonSurvole; }
    const CString& Libelle() const { return m_strLibelle; }
    COLORREF CouleurDeFond() const { return m_couleurFond; }
    COLORREF CouleurDeTexte() const { return m_couleurTexte; }

    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;

protected:
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnBulle(UINT nId, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnCouleurDeFond();
    afx_msg void OnPolice();
    afx_msg void OnParametres();
    afx_msg void OnCouleurPredefinie1();
    afx_msg void OnCouleurPredefinie2();
    afx_msg void OnCouleurPredefinie3();
    afx_msg void OnCouleurPredefinie4();
    DECLARE_MESSAGE_MAP()

private:
    // The first slot holding the action, -1 when none.
    int SlotDe(int nIdAction) const;
    int EtatDuSlot(int nSlot) const;
    void FixerEtatDuSlot(int nSlot, int nEtat);
    void RedessinerBouton(int nSlot);
    // Press on a slot the bar accepts: capture, press cursor, pressed slot.
    void Enfoncer(int nSlot);
    // The texts of the hovered button go to the status bar and the tooltip.
    void MajLibelleSurvol();
    void DessinerBoutons(HDC dc) const;
    void DessinerJeuDeDonnees(HDC dc) const;
    void DessinerPoignee(HDC dc) const;
    void DessinerDegrade(HDC dc) const;
    void AppliquerCouleurPredefinie(int n, COLORREF couleur);
    // The main window: the application's, or this bar's frame before it is set.
    CWnd* FenetrePrincipale() const;

    COLORREF m_couleurFond = 0;
    COLORREF m_couleurTexte = 0;
    LOGFONT m_logFont{};
    std::vector<UINT> m_IdBoutons;
    int m_nBoutonSurvole = -1;
    WORD m_wBoutonsActifs = 0;
    WORD m_wBoutonsEnfonces = 0;
    CString m_strLibelle;
    // The tip text handed to the tooltip; it must outlive the notification.
    CString m_strBulle;
    // The tooltip that last asked for a text: told when the hovered button changes.
    HWND m_hBulle = nullptr;
};
