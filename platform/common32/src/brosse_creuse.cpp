#include "common32_brosse_creuse.h"

HBRUSH DonneBrosseDeFondCreux()
{
    // A stock object: the system owns it, DeleteObject on it does nothing.
    return static_cast<HBRUSH>(::GetStockObject(HOLLOW_BRUSH));
}

HBRUSH FondCreuxPourTexte(HDC dc)
{
    if (dc)
        ::SetBkMode(dc, TRANSPARENT);
    return DonneBrosseDeFondCreux();
}
