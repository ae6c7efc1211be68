#include "QUARTELIS32View.h"

#include "QUARTELIS32Doc.h"

IMPLEMENT_DYNCREATE(CQUARTELIS32View, CView)

BEGIN_MESSAGE_MAP(CQUARTELIS32View, CView)
END_MESSAGE_MAP()

CQUARTELIS32View::CQUARTELIS32View() = default;

CQUARTELIS32Doc* CQUARTELIS32View::GetDocument() const
{
    return static_cast<CQUARTELIS32Doc*>(m_pDocument);
}

void CQUARTELIS32View::OnDraw(CDC*)
{
    // The module windows paint the area; the background is the class's.
}
