/*
 * Draws a push button that shows a bitmap and its caption side by side, the pair centred on the
 * face. The setters record the image id and wanted size, then invalidate the window; nothing is
 * loaded until the size is asked for or the button is painted. DrawItem selects the control's
 * font, has DispositionSur compute both rectangles, shifts them if the button is held, and draws
 * into them. The layout therefore has to run after the font selection, because it measures the
 * caption with whatever font the DC holds.
 */
#include "common32_button_bmp_txt.h"

#include "common32_resources.h"

namespace {

// Natural size of the resource, (0, 0) when the id is 0 or the load fails. The bitmap is loaded
// just for this measure and deleted at once.
CSize TailleDuBitmap(UINT id)
{
    HBITMAP image = id ? QLLoadBitmap(id) : nullptr;
    if (!image)
        return CSize(0, 0);
    BITMAP infos{};
    ::GetObjectA(image, sizeof infos, &infos);
    ::DeleteObject(image);
    return CSize(infos.bmWidth, infos.bmHeight);
}

// The bitmap stretched into the rectangle, its top-left colour left out;
// greyed as an embossed shape when the button is disabled.
void DessinerImage(HDC dc, HBITMAP image, const CRect& rect, bool inactif)
{
    BITMAP infos{};
    ::GetObjectA(image, sizeof infos, &infos);
    HDC source = ::CreateCompatibleDC(dc);
    HGDIOBJ ancienne = ::SelectObject(source, image);
    const COLORREF transparente = ::GetPixel(source, 0, 0);
    if (inactif) {
        // The shape at the drawn size: every pixel but the transparent ones.
        HDC etiree = ::CreateCompatibleDC(dc);
        // Made compatible with the destination DC, not the new memory DC, whose initial one-pixel
        // bitmap is monochrome and would lose the colours. COLORONCOLOR then drops or repeats
        // pixels without blending, so the transparent colour still compares equal after
        // stretching.
        HBITMAP copie = ::CreateCompatibleBitmap(dc, rect.Width(), rect.Height());
        HGDIOBJ ancienneCopie = ::SelectObject(etiree, copie);
        ::SetStretchBltMode(etiree, COLORONCOLOR);
        ::StretchBlt(etiree, 0, 0, rect.Width(), rect.Height(), source, 0, 0, infos.bmWidth, infos.bmHeight, SRCCOPY);
        HBITMAP forme = ::CreateBitmap(rect.Width(), rect.Height(), 1, 1, nullptr);
        HDC masque = ::CreateCompatibleDC(dc);
        // The mask must leave this DC before DrawState uses it, since a bitmap can be selected
        // into only one DC at a time.
        HGDIOBJ ancienMasque = ::SelectObject(masque, forme);
        ::SetBkColor(etiree, transparente);
        ::BitBlt(masque, 0, 0, rect.Width(), rect.Height(), etiree, 0, 0, SRCCOPY);
        ::SelectObject(masque, ancienMasque);
        ::DeleteDC(masque);
        ::SelectObject(etiree, ancienneCopie);
        ::DeleteObject(copie);
        ::DeleteDC(etiree);
        ::DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(forme), 0, rect.left, rect.top, rect.Width(),
                     rect.Height(), DST_BITMAP | DSS_DISABLED);
        ::DeleteObject(forme);
    } else {
        ::TransparentBlt(dc, rect.left, rect.top, rect.Width(), rect.Height(), source, 0, 0, infos.bmWidth,
                         infos.bmHeight, transparente);
    }
    ::SelectObject(source, ancienne);
    ::DeleteDC(source);
}

} // namespace

void CQLButtonBmpAndTxt::SetIdImage(UINT nIdImage, int cx, int cy)
{
    m_nIdImage = nIdImage;
    // Negative sizes become 0, and a 0 in either direction makes GetTailleImage fall back to the
    // bitmap's natural size: (-1, 20) is stored as (0, 20) and has no effect on the drawing.
    m_taille = CSize(cx > 0 ? cx : 0, cy > 0 ? cy : 0);
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

CSize CQLButtonBmpAndTxt::GetTailleImage() const
{
    if (m_taille.cx > 0 && m_taille.cy > 0)
        return m_taille;
    return TailleDuBitmap(m_nIdImage);
}

void CQLButtonBmpAndTxt::FixeTailleImage(int cx, int cy)
{
    m_taille = CSize(cx > 0 ? cx : 0, cy > 0 ? cy : 0);
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

// Sizes the image from the current client area, so it needs an existing window and must be called
// again after a resize. nMarge is the total for both sides: a client of 80 by 24 with a margin of
// 6 gives 74 by 18.
void CQLButtonBmpAndTxt::AjusteImageAuBouton(int nMarge)
{
    if (!m_hWnd)
        return;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const int cx = client.right - client.left - nMarge;
    const int cy = client.bottom - client.top - nMarge;
    // The floor of 1 matters: a 0 would be read as no size set and bring back the natural size.
    FixeTailleImage(cx < 1 ? 1 : cx, cy < 1 ? 1 : cy);
}

// Computes where image and caption go without drawing. With an image of 16 by 16, text of 40 by
// 13, a face of 100 by 30 and supposing a gap of 4, the pair is 60 wide and starts at 20: image 20
// to 36, text 40 to 80.
void CQLButtonBmpAndTxt::DispositionSur(const RECT& face, CRect& image, CRect& texte, HDC dc) const
{
    CString legende;
    if (m_hWnd)
        GetWindowText(legende);
    const CSize taille = m_nIdImage ? GetTailleImage() : CSize(0, 0);
    SIZE tailleTexte{0, 0};
    if (!legende.IsEmpty() && dc)
        ::GetTextExtentPoint32A(dc, legende, legende.GetLength(), &tailleTexte);
    // The gap counts only when both parts exist, so an image or a caption alone is truly centred.
    const int ecart = (taille.cx > 0 && tailleTexte.cx > 0) ? kEcart : 0;
    const int largeur = taille.cx + ecart + tailleTexte.cx;
    // The pair centred; a pair wider than the face starts at its left edge.
    int gauche = face.left + (face.right - face.left - largeur) / 2;
    if (gauche < face.left)
        gauche = face.left;
    const int milieu = face.top + (face.bottom - face.top) / 2;
    image = CRect(gauche, milieu - taille.cy / 2, gauche + taille.cx, milieu - taille.cy / 2 + taille.cy);
    if (tailleTexte.cx > 0) {
        const int debut = gauche + taille.cx + ecart;
        // The text is cut at the right edge of the face. If the image already reaches past it, the
        // rectangle ends before it starts, IsRectEmpty reports it empty and DrawItem skips the
        // caption.
        const int fin = debut + tailleTexte.cx < face.right ? debut + tailleTexte.cx : face.right;
        texte = CRect(debut, milieu - tailleTexte.cy / 2, fin, milieu - tailleTexte.cy / 2 + tailleTexte.cy);
    } else {
        texte = CRect();
    }
}

void CQLButtonBmpAndTxt::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!lpDrawItemStruct || !lpDrawItemStruct->hDC)
        return;
    HDC dc = lpDrawItemStruct->hDC;
    RECT face = lpDrawItemStruct->rcItem;
    const bool enfonce = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const bool inactif = (lpDrawItemStruct->itemState & ODS_DISABLED) != 0;
    ::DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (enfonce ? DFCS_PUSHED : 0));

    HGDIOBJ ancienne = nullptr;
    if (m_hWnd)
        if (HGDIOBJ police = reinterpret_cast<HGDIOBJ>(::SendMessageA(m_hWnd, WM_GETFONT, 0, 0)))
            ancienne = ::SelectObject(dc, police);
    CRect image, texte;
    DispositionSur(face, image, texte, dc);
    // A held button's content moves with the face.
    if (enfonce) {
        image.OffsetRect(1, 1);
        texte.OffsetRect(1, 1);
    }
    if (!image.IsRectEmpty())
        if (HBITMAP bitmap = QLLoadBitmap(m_nIdImage)) {
            DessinerImage(dc, bitmap, image, inactif);
            ::DeleteObject(bitmap);
        }
    if (!texte.IsRectEmpty()) {
        CString legende;
        GetWindowText(legende);
        // The previous mode, text colour and font are put back after use, as the DC belongs to the
        // caller.
        const int fond = ::SetBkMode(dc, TRANSPARENT);
        if (inactif) {
            ::DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(legende.GetString()), legende.GetLength(),
                         texte.left, texte.top, texte.Width(), texte.Height(), DST_TEXT | DSS_DISABLED);
        } else {
            const COLORREF couleur = ::SetTextColor(dc, ::GetSysColor(COLOR_BTNTEXT));
            RECT zone = texte;
            ::DrawTextA(dc, legende, -1, &zone, DT_LEFT | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
            ::SetTextColor(dc, couleur);
        }
        ::SetBkMode(dc, fond);
    }
    if (ancienne)
        ::SelectObject(dc, ancienne);
    if (lpDrawItemStruct->itemState & ODS_FOCUS) {
        RECT focus = face;
        ::InflateRect(&focus, -3, -3);
        ::DrawFocusRect(dc, &focus);
    }
}
