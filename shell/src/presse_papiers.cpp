// Text on the clipboard for the programs that ask the shell for a value.
#include "presse_papiers.h"

#include <cstring>

BOOL CopierTexteDansPressePapiers(HWND proprietaire, const char* texte)
{
    if (!texte)
        texte = "";
    if (!::OpenClipboard(proprietaire))
        return FALSE;
    ::EmptyClipboard();
    const size_t taille = std::strlen(texte) + 1;
    HGLOBAL bloc = ::GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE | GMEM_ZEROINIT, taille);
    BOOL place = FALSE;
    if (bloc) {
        if (void* donnees = ::GlobalLock(bloc)) {
            std::memcpy(donnees, texte, taille);
            ::GlobalUnlock(bloc);
            place = ::SetClipboardData(CF_TEXT, bloc) != nullptr;
        }
        // The clipboard owns the block once it took it.
        if (!place)
            ::GlobalFree(bloc);
    }
    ::CloseClipboard();
    return place;
}
