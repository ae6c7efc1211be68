// Resources of the interface language: the language library first, then the
// class library's resource chain.
#include "common32_resources.h"

#include "afx_resource.h"
#include "icon_cache.h"

#include <atomic>

namespace {

std::atomic<HINSTANCE> g_langue{nullptr};

bool ContientChaine(HINSTANCE module, UINT id)
{
    char essai[2];
    return module && FindResourceA(module, MAKEINTRESOURCEA((id >> 4) + 1), RT_STRING) &&
           LoadStringA(module, id, essai, sizeof essai) > 0;
}

HINSTANCE ModuleDeLaChaine(UINT id)
{
    HINSTANCE langue = g_langue.load();
    if (ContientChaine(langue, id))
        return langue;
    return AfxFindStringResourceHandle(id);
}

} // namespace

void FixeRessourcesLangue(HINSTANCE bibliotheque)
{
    HINSTANCE ancienne = g_langue.exchange(bibliotheque);
    if (ancienne != bibliotheque)
        OublierIconesGardees(ancienne);
}

HINSTANCE DonneRessourcesLangue()
{
    return g_langue.load();
}

HINSTANCE QLFindResourceHandle(UINT id, LPCSTR type)
{
    HINSTANCE langue = g_langue.load();
    if (langue && FindResourceA(langue, MAKEINTRESOURCEA(id), type))
        return langue;
    return AfxFindResourceHandle(MAKEINTRESOURCEA(id), type);
}

CString QLLoadString(UINT id)
{
    // String ids are 16 bits; the system reads the low word of a larger one
    // (action 82000 is string 16464), and so must the search for its module.
    id = LOWORD(id);
    HINSTANCE module = ModuleDeLaChaine(id);
    if (!module)
        return CString();
    // A string of the table holds at most 65535 characters; grow until it fits.
    CString texte;
    for (int taille = 512;; taille *= 2) {
        char* tampon = texte.GetBuffer(taille);
        int lus = LoadStringA(module, id, tampon, taille + 1);
        texte.ReleaseBuffer(lus > 0 ? lus : 0);
        if (lus < taille || taille >= 65536)
            return texte;
    }
}

HMENU QLLoadMenu(UINT id)
{
    HINSTANCE module = QLFindResourceHandle(id, RT_MENU);
    return module ? LoadMenuA(module, MAKEINTRESOURCEA(id)) : nullptr;
}

HCURSOR QLLoadCursor(UINT id)
{
    HINSTANCE module = QLFindResourceHandle(id, RT_GROUP_CURSOR);
    HCURSOR curseur = module ? LoadCursorA(module, MAKEINTRESOURCEA(id)) : nullptr;
    return curseur ? curseur : LoadCursorA(nullptr, IDC_ARROW);
}

HICON QLLoadIcon(UINT id, int taille)
{
    HINSTANCE module = QLFindResourceHandle(id, RT_GROUP_ICON);
    return module ? ChargerIcone(module, id, taille) : nullptr;
}

HBITMAP QLLoadBitmap(UINT id)
{
    HINSTANCE module = QLFindResourceHandle(id, RT_BITMAP);
    return module ? static_cast<HBITMAP>(LoadImageA(module, MAKEINTRESOURCEA(id), IMAGE_BITMAP, 0, 0, 0)) : nullptr;
}
