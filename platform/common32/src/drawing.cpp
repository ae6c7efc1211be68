// Icons, bitmaps and the start-up message area.
#include "common32_drawing.h"

#include "common32_resources.h"
#include "common32_text.h"

#include <cstdint>
#include <vector>

namespace {

// Owns an icon handle and destroys it at the end of the scope; a null handle is allowed. Copying
// is deleted because two owners would destroy the same icon twice.
class Icone {
public:
    explicit Icone(HICON h) : m_h(h) {}
    ~Icone()
    {
        if (m_h)
            DestroyIcon(m_h);
    }
    Icone(const Icone&) = delete;
    Icone& operator=(const Icone&) = delete;
    HICON get() const { return m_h; }

private:
    HICON m_h;
};

// Owns a GDI bitmap in the same way. The bitmap must no longer be selected into a device context
// when this object goes, so declare it before the ContexteMemoire that uses it.
class Bitmap {
public:
    explicit Bitmap(HBITMAP h) : m_h(h) {}
    ~Bitmap()
    {
        if (m_h)
            DeleteObject(m_h);
    }
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    HBITMAP get() const { return m_h; }

private:
    HBITMAP m_h;
};

// A memory device context with a bitmap selected into it for its whole life. It does not own the
// bitmap. If the context cannot be created, get() returns null and callers must test it.
class ContexteMemoire {
public:
    ContexteMemoire(HDC modele, HBITMAP bitmap) : m_dc(CreateCompatibleDC(modele))
    {
        if (m_dc)
            m_ancien = SelectObject(m_dc, bitmap);
    }
    ~ContexteMemoire()
    {
        if (m_dc) {
            // The former bitmap goes back first, which frees ours to be deleted by its owner
            // afterwards.
            SelectObject(m_dc, m_ancien);
            DeleteDC(m_dc);
        }
    }
    ContexteMemoire(const ContexteMemoire&) = delete;
    ContexteMemoire& operator=(const ContexteMemoire&) = delete;
    HDC get() const { return m_dc; }

private:
    HDC m_dc;
    HGDIOBJ m_ancien = nullptr;
};

void Icone16Ou32(HDC dc, int x, int y, int taille, UINT id)
{
    // An icon from QLIconeGardee is drawn and left alone; only one loaded by QLLoadIcon below is
    // destroyed after drawing.
    if (HICON gardee = QLIconeGardee(id, taille)) {
        DrawIconEx(dc, x, y, gardee, taille, taille, 0, nullptr, DI_NORMAL);
        return;
    }
    Icone icone(QLLoadIcon(id, taille));
    if (icone.get())
        DrawIconEx(dc, x, y, icone.get(), taille, taille, 0, nullptr, DI_NORMAL);
}

template <class Dessin>
void AvecBitmap(HDC dc, UINT id, Dessin dessin)
{
    Bitmap bitmap(QLLoadBitmap(id));
    if (!dc || !bitmap.get())
        return;
    BITMAP infos{};
    GetObjectA(bitmap.get(), sizeof infos, &infos);
    // Declared after bitmap, so destroyed before it: the picture is deselected, then deleted. The
    // source context is valid only during the call to dessin.
    ContexteMemoire source(dc, bitmap.get());
    if (source.get())
        dessin(source.get(), infos.bmWidth, infos.bmHeight);
}

} // namespace

void DessineUneIcone(HDC dc, const RECT& rect, UINT idIcone)
{
    if (!dc)
        return;
    int largeur = rect.right - rect.left;
    int hauteur = rect.bottom - rect.top;
    // The large size needs 32 pixels both ways. A 40 by 24 rectangle gets the 16-pixel icon, at 12
    // from the left and 4 from the top.
    int taille = largeur >= 32 && hauteur >= 32 ? 32 : 16;
    Icone16Ou32(dc, rect.left + (largeur - taille) / 2, rect.top + (hauteur - taille) / 2, taille, idIcone);
}

void DessineUneIconeATexte(HDC dc, const RECT& rect, UINT idIcone, const char* texte)
{
    if (!dc)
        return;
    // Without a text, the caption is taken from the string resource with the same number as the
    // icon.
    CString legende = texte ? CString(texte) : SousChaine(QLLoadString(idIcone), 0, "\n");
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    int hauteurTexte = tm.tmHeight;
    int largeur = rect.right - rect.left;
    int hauteur = rect.bottom - rect.top;
    int ancienFond = SetBkMode(dc, TRANSPARENT);
    RECT zoneTexte = rect;
    // Stacking needs the icon, a gap of 2 and one line of text. With a text height of 13 that is
    // 47: a rectangle 60 high puts the icon at 6 and the caption from 40 to 53. A lower rectangle
    // gets the small icon with the caption beside it.
    if (hauteur >= 32 + hauteurTexte + 2) {
        // Icon above, caption below, the pair centred vertically.
        int haut = rect.top + (hauteur - 32 - 2 - hauteurTexte) / 2;
        Icone16Ou32(dc, rect.left + (largeur - 32) / 2, haut, 32, idIcone);
        zoneTexte.top = haut + 32 + 2;
        zoneTexte.bottom = zoneTexte.top + hauteurTexte;
        DrawTextA(dc, legende, -1, &zoneTexte, DT_CENTER | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    } else {
        Icone16Ou32(dc, rect.left + 2, rect.top + (hauteur - 16) / 2, 16, idIcone);
        zoneTexte.left = rect.left + 2 + 16 + 4;
        DrawTextA(dc, legende, -1, &zoneTexte, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    SetBkMode(dc, ancienFond);
}

void DessineUnBitmap(HDC dc, const RECT& rect, UINT idBitmap)
{
    AvecBitmap(dc, idBitmap, [&](HDC source, int l, int h) {
        // Halftone smooths a reduced picture; an enlarged one keeps its pixels sharp.
        bool reduit = rect.right - rect.left < l || rect.bottom - rect.top < h;
        int ancien = SetStretchBltMode(dc, reduit ? HALFTONE : COLORONCOLOR);
        StretchBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source, 0, 0, l, h,
                   SRCCOPY);
        SetStretchBltMode(dc, ancien);
    });
}

// One pass over a copy of the destination: the system's transparent copy
// makes a stretched copy, a mask and three more full-size copies, which for
// a picture stretched over a whole window costs many times a plain paint.
void DessineUnBitmapAMasque(HDC dc, const RECT& rect, UINT idBitmap)
{
    // The picture is never selected into a device context here, since GetDIBits requires a bitmap
    // that is not selected.
    Bitmap bitmap(QLLoadBitmap(idBitmap));
    const int largeur = rect.right - rect.left;
    const int hauteur = rect.bottom - rect.top;
    if (!dc || !bitmap.get() || largeur <= 0 || hauteur <= 0)
        return;
    BITMAP infos{};
    GetObjectA(bitmap.get(), sizeof infos, &infos);
    const int l = infos.bmWidth;
    const int h = infos.bmHeight;
    if (l <= 0 || h <= 0)
        return;

    // 32-bit pixels, top row first, for the picture and for the destination.
    auto format = [](int x, int y) {
        BITMAPINFO bi{};
        bi.bmiHeader.biSize = sizeof bi.bmiHeader;
        bi.bmiHeader.biWidth = x;
        // A negative height asks for rows from top to bottom, so that row 0 of the buffer is the
        // top of the picture.
        bi.bmiHeader.biHeight = -y;
        bi.bmiHeader.biPlanes = 1;
        bi.bmiHeader.biBitCount = 32;
        bi.bmiHeader.biCompression = BI_RGB;
        return bi;
    };
    BITMAPINFO bi = format(l, h);
    std::vector<std::uint32_t> image(static_cast<std::size_t>(l) * static_cast<std::size_t>(h));
    // GetDIBits returns the number of rows read; anything short of the full height leaves the
    // destination untouched.
    if (GetDIBits(dc, bitmap.get(), 0, static_cast<UINT>(h), image.data(), &bi, DIB_RGB_COLORS) != h)
        return;
    BITMAPINFO bd = format(largeur, hauteur);
    void* bits = nullptr;
    Bitmap surface(CreateDIBSection(dc, &bd, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!surface.get() || !bits)
        return;
    ContexteMemoire copie(dc, surface.get());
    // The copy starts as what is already on the destination, so the pixels skipped below keep
    // their background.
    if (!copie.get() || !BitBlt(copie.get(), 0, 0, largeur, hauteur, dc, rect.left, rect.top, SRCCOPY))
        return;
    // GDI may still hold the BitBlt in its batch; it must be finished before the pixels are
    // written directly through bits.
    GdiFlush();

    // The top-left pixel's colour is the transparent one.
    constexpr std::uint32_t kCouleur = 0x00FFFFFF;
    // The top byte of a 32-bit BI_RGB pixel carries no colour, so it is masked off before colours
    // are compared.
    const std::uint32_t transparente = image.front() & kCouleur;
    std::vector<int> colonnes(static_cast<std::size_t>(largeur));
    // The source column of each destination column, worked out once for all rows. A picture 2 wide
    // drawn 4 wide gives 0, 0, 1, 1. The product is taken in 64 bits, and since x stays below
    // largeur the result stays below l.
    for (int x = 0; x < largeur; ++x)
        colonnes[static_cast<std::size_t>(x)] = static_cast<int>(static_cast<long long>(x) * l / largeur);
    auto* destination = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < hauteur; ++y) {
        const std::uint32_t* ligne = image.data() + static_cast<std::size_t>(static_cast<long long>(y) * h / hauteur) * l;
        // Rows of 32-bit pixels need no padding, so each one is exactly largeur elements long.
        std::uint32_t* sortie = destination + static_cast<std::size_t>(y) * static_cast<std::size_t>(largeur);
        for (int x = 0; x < largeur; ++x) {
            const std::uint32_t pixel = ligne[colonnes[static_cast<std::size_t>(x)]] & kCouleur;
            if (pixel != transparente)
                sortie[x] = pixel;
        }
    }
    BitBlt(dc, rect.left, rect.top, largeur, hauteur, copie.get(), 0, 0, SRCCOPY);
}

void InvalidateStartupMessagesArea(const RECT* rect)
{
    RECT zone;
    if (rect) {
        zone = *rect;
    } else {
        zone = {0, 0, GetSystemMetrics(SM_CXSCREEN), 40};
    }
    // A null window means the desktop, so zone is in screen coordinates; by default it is a strip
    // 40 pixels high across the top of the main screen. RDW_UPDATENOW has the repainting done
    // before the call returns.
    RedrawWindow(nullptr, &zone, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
