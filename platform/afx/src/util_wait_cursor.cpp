#include "afx_util_waitcursor.h"

namespace {

// Nested waits of this thread: the hourglass stays until the outermost ends.
thread_local int t_waitDepth = 0;

HCURSOR Hourglass()
{
    return LoadCursorA(nullptr, MAKEINTRESOURCEA(32514) /* IDC_WAIT */);
}

} // namespace

CWaitCursor::CWaitCursor()
{
    ++t_waitDepth;
    m_previous = SetCursor(Hourglass());
}

CWaitCursor::~CWaitCursor()
{
    --t_waitDepth;
    SetCursor(m_previous);
}

void CWaitCursor::Restore()
{
    SetCursor(Hourglass());
}

bool AfxIsWaitCursorShown()
{
    return t_waitDepth > 0;
}
