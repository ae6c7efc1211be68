#include "BarreDeBoutonDeModule.h"

void CBarreDeBoutonDeModule::FixerCouleurs()
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
}
