#include "BarreDeTitre.h"

void CBarreDeTitre::FixerCouleur()
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
}
