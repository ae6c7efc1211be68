#pragma once
// The module button bar on the side of the main window: the way into the
// working modules, one group at a time. A header shows the current group;
// below it up to ten rows show the group's modules, or the list of groups
// while the header's list is open. The bar reaches the rest of the shell
// through private messages to the main window.

#include "afx.h"

#include <array>
#include <memory>
#include <vector>

#include "module_groups.h"
#include "records/TUtilisateur.h"

class CBarreDeBoutonDeModule : public CDialogBar {
public:
    // The bar's copy of the (group, module) pair table: pair p in words 2p
    // (group, 0 = no group) and 2p + 1 (module, 0 = free slot).
    static constexpr int kNombreDePaires = CGroupesDeModules::kNombreDePaires;
    using TablePaires = CGroupesDeModules::Mots;

    // Element codes: the header, row r (0x8000 + r), nothing; 255 after a reset.
    static constexpr WORD kEntete = 0;
    static constexpr WORD kLigne = 0x8000;
    static constexpr WORD kAucun = 0xFFFF;
    static constexpr WORD kReinitialise = 255;
    static constexpr int kNombreDeLignes = 10;
    // What the rows show.
    static constexpr BYTE kModeGroupes = 1;
    static constexpr BYTE kModeModules = 2;

    CBarreDeBoutonDeModule();
    ~CBarreDeBoutonDeModule() override;

    // Re-reads the colours and repaints the bar.
    void FixerCouleurs();
    // Forgets the current module, the hovered and pressed elements, and shows
    // the modules again.
    void Reinitialiser(BOOL bRedessiner);
    // The current group's id, 0 = none.
    int GroupeCourant() const;
    // Position of a group among the shown groups, 0 when it is not shown.
    int IndexGroupe(int nGroupe) const;
    // Makes a module the current one; answers the previous module as it was.
    int FixerModuleCourant(int nIdModule);
    int ModuleCourant() const { return static_cast<int>(m_nIdModuleCourant); }
    // Opens a module as its row would (the edition's return module goes
    // back to the home group and the module before).
    void SelectionnerModule(int nIdModule);
    void SelectionnerIndex(int i);
    // The slots of the home and accounting groups; with bRafraichir the
    // bar's copy and its current list follow the settings too.
    int ModuleAgenda(BOOL bRafraichir);
    int ModuleImagerie(BOOL bRafraichir);
    void ModuleCompta(BOOL bRafraichir);
    // The bar's settings.
    void Parametrer();
    // Makes a shown group current without asking anything (the group a
    // module belongs to); a group that is not shown changes nothing.
    void FixerGroupeCourant(int nGroupe);
    // The user group's slots from the settings into the copy (and the
    // current list when that group is current); answers the list's length.
    int ChargerGroupeUtilisateur(BOOL bDefauts, BOOL bSauver);
    // 0: repaint the header; 0x8000: rebuild the current list and repaint
    // the rows. Answers 0 for any other flag.
    int Recalculer(WORD nDrapeau);
    // May the bar leave the current group for shown group k (passwords)?
    BOOL ModuleAutorise(int k);
    // A choice of the bar's menu, or a group the frame switches to.
    BOOL OnChoixMenu(UINT nId);

    CSize CalcDynamicLayout(int nLength, DWORD dwMode) override;

    // Geometry of the client area: the header, row r (drawn over the whole
    // width; the mouse counts inside the insets).
    CRect RectEntete() const;
    CRect RectLigne(int r) const;
    WORD ElementSousLePoint(CPoint point) const;
    // What row r shows (0 = nothing) and, in the module list, its entry.
    UINT ElementDeLaLigne(int r, int* pEntree = nullptr) const;

    // The shown groups in the order of the group table, the position of the
    // current one among them, and the bar's pair table.
    std::vector<UINT> m_GroupesVisibles;
    int m_nGroupeCourant = 0;
    TablePaires m_TablePaires{};
    std::vector<UINT> m_TousLesGroupes;
    std::vector<UINT> m_ModulesCourants;
    int m_nNbModules = 0;
    int m_nNbGroupes = 0;
    int m_nDebutGroupeUtilisateur = -1;
    WORD m_wModulesMask = 0;
    WORD m_wItemsMask = 0x3FF;
    BYTE m_nMode = kModeModules;

    BOOL m_bElementActif = FALSE;
    WORD m_wElementSurvole = kReinitialise;
    WORD m_wElementPresse = kReinitialise;
    CRect m_rectSurvole;
    CRect m_rectPresse;
    UINT m_nIdModulePrecedent = 0;
    UINT m_nIdModuleCourant = 0;
    COLORREF m_clrFond = 0;
    COLORREF m_clrTexte = 0;
    LOGFONTA m_lfPolice{};
    CString m_strLibelle;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnPaint();
    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint pos);
    afx_msg void OnCouleurDeFond();
    afx_msg void OnPolice();
    afx_msg void OnCouleurPredefinie(UINT nId);
    afx_msg void OnParametrer();
    DECLARE_MESSAGE_MAP()

private:
    HWND FenetrePrincipale() const;
    LRESULT EnvoyerPrincipale(UINT message, WPARAM wParam, LPARAM lParam) const;
    void PosterPrincipale(UINT message, WPARAM wParam, LPARAM lParam) const;
    // The password of the current practitioner (0 to 5); nonzero = accepted.
    BOOL MotDePasse(int nType) const;
    // The logged-in user's record when the practice checks rights, else nullptr.
    const TUtilisateur* UtilisateurAControler() const;

    WORD LireItemsMask(int nPosition) const;
    void ChoisirGroupe(int nPosition);
    void ConstruireListeCourante();
    void Survoler(CPoint point);
    void Presser(CPoint point);
    void Cliquer(CPoint point);
    void ChangerTexte(WORD wCode);
    void LancerOutil(int nOutil);
    void Invalider(const CRect& rect);
    int LargeurPrincipale() const;

    std::unique_ptr<CGroupesDeModules> m_pGroupes;
    CString m_strBulle;
    int m_nEdition = 0;
};
