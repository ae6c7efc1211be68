#pragma once
// The main frame's own handlers over a window of a plain class, in the test's
// process: the bars are not created, the message map and routing are the
// program's.

#include "MainFrm.h"

namespace qxtest {

class CCadreDeTest : public CMainFrame {
public:
    bool Creer()
    {
        HWND fenetre = ::CreateWindowExA(0, AfxRegisterWndClass(0), "cadre", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480,
                                         nullptr, nullptr, AfxGetInstanceHandle(), nullptr);
        return fenetre && SubclassWindow(fenetre);
    }
    ~CCadreDeTest() override
    {
        if (HWND fenetre = UnsubclassWindow()) {
            ::SetMenu(fenetre, nullptr); // the frame's menus stay the frame's
            ::DestroyWindow(fenetre);
        }
    }
    LRESULT Commande(UINT id) { return ::SendMessageA(m_hWnd, WM_COMMAND, id, 0); }
    LRESULT Envoyer(UINT message, WPARAM w = 0, LPARAM l = 0) { return ::SendMessageA(m_hWnd, message, w, l); }
};

} // namespace qxtest
