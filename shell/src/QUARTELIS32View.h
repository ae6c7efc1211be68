#pragma once
// The view: the module area of the main window, behind the module windows.
// It paints the background while no module is current, keeps the module
// windows fitted to its size and hands the print steps to the document.

#include "afx.h"

class CQUARTELIS32Doc;

class CQUARTELIS32View : public CView {
    DECLARE_DYNCREATE(CQUARTELIS32View)
public:
    CQUARTELIS32View();
    CQUARTELIS32Doc* GetDocument() const;

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrintPreview(CDC* pDC, CPrintInfo* pInfo, POINT point, CView* pView) override;

    afx_msg BOOL OnEraseBkgnd(CDC* pDC);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnImprimer();
    afx_msg void OnApercu();
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg void OnCouleurDeFond();
    afx_msg void OnCouleurPredefinie1();
    afx_msg void OnCouleurPredefinie2();
    afx_msg void OnCouleurPredefinie3();
    afx_msg void OnCouleurPredefinie4();
    afx_msg void OnEditCopy();
    afx_msg void OnEditCut();
    afx_msg void OnEditPaste();
    afx_msg void OnUpdateEditCopyCut(CCmdUI* pCmdUI);
    afx_msg void OnUpdateEditPaste(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

public:
    // Stores the colour as the background, repaints and has the main window
    // recolour its bars with preset n (1 to 4).
    void AppliquerCouleurPredefinie(COLORREF couleur, int n);
};

// A window whose class name, read up to five characters, is "Edit".
bool EstUnEdit(HWND fenetre);
