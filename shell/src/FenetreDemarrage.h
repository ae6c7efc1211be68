#pragma once
// The splash window: the edition's picture while the start-up prepares the
// document and the main window, shown only when the user holds Shift.

#include "afx.h"

class CFenetreDemarrage : public CWnd {
public:
    static void Activer(BOOL bAffichable);
    static void Afficher(CWnd* pParent);
    // Closes the window on a key or mouse-button press; TRUE when it did.
    static BOOL FiltrerMessage(const MSG* pMsg);
    // The window shown now, or nullptr.
    static CFenetreDemarrage* Instance();

    BOOL Creer(CWnd* pParent);
    void Masquer();

    ~CFenetreDemarrage() override;

protected:
    void PostNcDestroy() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnPaint();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    CFenetreDemarrage() = default;
    CBitmap m_bmpImage;
};
