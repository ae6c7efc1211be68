#pragma once
// The suite's static controls: a picture, a web link and a digital display.
// Each is bound to a static of a dialog template (DDX_Control or
// SubclassDlgItem) and draws itself.

#include "afx.h"

// A static that shows one bitmap of the interface language or of the program,
// stretched over the whole control.
class CWndStatic : public CStatic {
public:
    // The bitmap shown; 0 = nothing but the dialog's background. Repaints a
    // control that exists.
    void SetIdBitmap(UINT nIdBitmap);
    UINT GetIdBitmap() const { return m_nIdBitmap; }

protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    UINT m_nIdBitmap = 0;
};

// A static that shows its caption as an underlined link and opens its target
// with the system's handler for web addresses when clicked.
class CStaticHyperlink : public CStatic {
public:
    // Caption and target; an empty caption shows the target itself.
    void SetLien(const char* pszTexte, const char* pszCible);
    const CString& GetCible() const { return m_strCible; }
    void SetCouleurDeFond(COLORREF couleur);
    COLORREF GetCouleurDeFond() const { return m_couleurFond; }

    // Only http and https addresses are opened: the target comes from the
    // settings, and a path or another scheme could start a program.
    static BOOL EstCibleWeb(const char* pszCible);
    // Opens the target; FALSE when it is not a web address or the system
    // could not open it.
    BOOL Ouvrir() const;

protected:
    void PreSubclassWindow() override;
    afx_msg void OnPaint();
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message);
    DECLARE_MESSAGE_MAP()

private:
    CString m_strCible;
    COLORREF m_couleurFond = ::GetSysColor(COLOR_BTNFACE);
};

// A static that shows its caption as the figures of a digital display: light
// green on black, in a fixed-pitch font.
class CDigitalStatic : public CStatic {
protected:
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()
};
