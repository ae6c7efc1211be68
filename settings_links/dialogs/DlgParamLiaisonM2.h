#pragma once
// The settings of the external-patient link that reads the other program's
// window: the hot key that starts it, and for each of the five fields the
// path from the other program's top-level window down to the field. The user
// does not type a path: after a capture button, holding Escape with the
// mouse over the field writes the path of the window under the cursor into
// that button's edit.

#include "afx.h"
#include "QLDialogBase.h"
#include "common32_statics.h"

class CDlgParamLiaisonM2 : public CQLDialogBase {
public:
    static constexpr UINT kTimerCapture = 1000;
    static constexpr UINT kPeriodeCaptureMs = 100;

    explicit CDlgParamLiaisonM2(CWnd* pParent);

    BOOL CaptureEnCours() const { return m_bCaptureEnCours != 0; }
    // The edit that receives the next captured path, 0 before any capture.
    UINT EditCible() const { return m_nEditCible; }

    // The path of a window as the link reads it back: the top-level
    // window's class, then one element per child level down to the window.
    // bRectangle: every child by its screen rectangle; else bPosition or an
    // id that is not positive: by its rank among its parent's children;
    // else by its control id.
    static CString CheminDeFenetre(HWND hFenetre, BOOL bRectangle, BOOL bPosition);
    // The deepest window under a screen point, hidden and disabled children
    // included; nullptr when there is none.
    static HWND FenetreSousLePoint(POINT ecran);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    afx_msg void OnCapturerDossier();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg void OnCapturerDateNaissance();
    afx_msg void OnCapturerCivilite();
    afx_msg void OnCapturerNom();
    afx_msg void OnCapturerPrenom();
    afx_msg void OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct);
    DECLARE_MESSAGE_MAP()

private:
    void DemarrerCapture(UINT nEdit);
    void ArreterCapture();

    CWndStatic m_Image;
    CHotKeyCtrl m_HotKey;
    DWORD m_bCaptureEnCours = 0;
    UINT m_nEditCible = 0;
};
