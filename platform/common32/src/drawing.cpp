// Icons, bitmaps and the start-up message area.
#include "common32_drawing.h"

#include "common32_resources.h"
#include "common32_text.h"

namespace {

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
    int taille = largeur >= 32 && hauteur >= 32 ? 32 : 16;
    Icone16Ou32(dc, rect.left + (largeur - taille) / 2, rect.top + (hauteur - taille) / 2, taille, idIcone);
}

void DessineUneIconeATexte(HDC dc, const RECT& rect, UINT idIcone, const char* texte)
{
    if (!dc)
        return;
    CString legende = texte ? CString(texte) : SousChaine(QLLoadString(idIcone), 0, "\n");
    TEXTMETRICA tm{};
    GetTextMetricsA(dc, &tm);
    int hauteurTexte = tm.tmHeight;
    int largeur = rect.right - rect.left;
    int hauteur = rect.bottom - rect.top;
    int ancienFond = SetBkMode(dc, TRANSPARENT);
    RECT zoneTexte = rect;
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

void DessineUnBitmapAMasque(HDC dc, const RECT& rect, UINT idBitmap)
{
    AvecBitmap(dc, idBitmap, [&](HDC source, int l, int h) {
        COLORREF transparente = GetPixel(source, 0, 0);
        TransparentBlt(dc, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, source, 0, 0, l, h,
                       transparente);
    });
}

void InvalidateStartupMessagesArea(const RECT* rect)
{
    RECT zone;
    if (rect) {
        zone = *rect;
    } else {
        zone = {0, 0, GetSystemMetrics(SM_CXSCREEN), 40};
    }
    RedrawWindow(nullptr, &zone, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
}
