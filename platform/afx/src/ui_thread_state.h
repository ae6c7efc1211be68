#pragma once
// State of the user-interface part that belongs to one thread: the message
// being handled, the window being created, the creation hook.

#include "afx_ui_wnd.h"

struct AfxThreadState {
    const MSG* currentMessage = nullptr;   // the message AfxCallWndProc handles now
    // Windows being created, innermost last: the creation hook attaches the
    // next window made on the thread to the innermost one not yet attached.
    struct Creation {
        CWnd* wnd;
        BOOL attached;
    };
    static constexpr int kMaxCreations = 32;
    Creation creations[kMaxCreations] = {};
    int creationDepth = 0;
    HHOOK creationHook = nullptr;
};

AfxThreadState& AfxGetThreadState();
