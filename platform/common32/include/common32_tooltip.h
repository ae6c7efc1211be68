#pragma once
// The suite's tooltip control: tips for whole windows, their text given once
// or asked of the window each time the tip shows.

#include "afx.h"

class CQLToolTip : public CToolTipCtrl {
public:
    // A tip over the whole of pOutil. A null text means that pOutil answers
    // TTN_GETDISPINFO with the text when the tip shows. The owner relays the
    // mouse messages (RelayEvent) from its message loop.
    BOOL AddWindowTool(CWnd* pOutil, LPCSTR pszTexte = nullptr);
    BOOL AddWindowTool(HWND hOutil, LPCSTR pszTexte = nullptr);
    // Replaces the text of a window's tip.
    void SetWindowToolText(HWND hOutil, LPCSTR pszTexte);
};
