#pragma once
// The shell's main window as the module reaches it: its requests are sent,
// and the ones that must run after the current handler are posted.

#include "afx.h"

inline LRESULT EnvoyerPrincipale(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
{
    CWnd* principale = AfxGetMainWnd();
    return principale && principale->m_hWnd ? principale->SendMessage(message, wParam, lParam) : 0;
}

inline void PosterPrincipale(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (CWnd* principale = AfxGetMainWnd(); principale && principale->m_hWnd)
        principale->PostMessage(message, wParam, lParam);
}
