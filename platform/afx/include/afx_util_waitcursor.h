#pragma once
// CWaitCursor: shows the hourglass while it lives and puts back the cursor
// that was there before. Windows that set their cursor on WM_SETCURSOR ask
// AfxIsWaitCursorShown() so that the hourglass stays during a long operation.

#include "afx_core.h"

class AFX_API CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

    // Shows the hourglass again (after a message box changed the cursor).
    void Restore();

private:
    HCURSOR m_previous = nullptr;
};

// Whether a CWaitCursor of the calling thread is alive.
AFX_API bool AfxIsWaitCursorShown();
