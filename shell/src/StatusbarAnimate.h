#pragma once
// The little animation that stands in a pane of the main window's status
// bar while a module works: a click on it is a command of the main window
// with the control's id, a right click on the status animation offers to
// hide it.

#include "afx.h"

class CStatusbarAnimate : public CAnimateCtrl {
    DECLARE_DYNAMIC(CStatusbarAnimate)
public:
    CStatusbarAnimate();
    ~CStatusbarAnimate() override;

    // Creates the control, visible, in the main window's status bar with the
    // control id and opens the animation of the program's resources. FALSE
    // without a status bar or when the control cannot be created; a missing
    // animation leaves the control empty.
    BOOL Creer(UINT nIdAnimation, UINT nIdControle);

protected:
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnRButtonUp(UINT nFlags, CPoint point);
    afx_msg LRESULT OnNcHitTest(CPoint point);
    afx_msg void OnMasquer();
    DECLARE_MESSAGE_MAP()
};

// The main window's message bar as a status bar; null when it has none.
CStatusBar* BarreDeStatusPrincipale();
