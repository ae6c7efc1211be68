/*
 * Paints an owner-drawn push button whose face carries a centred picture. SetIdImage stores a
 * bitmap resource id and requests a repaint if the window exists; DrawItem later turns that id
 * into pixels. The bitmap is loaded afresh at each paint and deleted before returning, so no GDI
 * handle outlives a draw.
 */
#include "common32_button.h"

#include "common32_resources.h"

void CQLButton::SetIdImage(UINT nIdImage)
{
    m_nIdImage = nIdImage;
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CQLButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!lpDrawItemStruct || !lpDrawItemStruct->hDC)
        return;
    HDC dc = lpDrawItemStruct->hDC;
    RECT face = lpDrawItemStruct->rcItem;
    const bool enfonce = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const bool inactif = (lpDrawItemStruct->itemState & ODS_DISABLED) != 0;
    ::DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (enfonce ? DFCS_PUSHED : 0));

    // An id of 0 means a plain face, and a failed load ends the same way: only the frame and the
    // focus mark are drawn.
    HBITMAP image = m_nIdImage ? QLLoadBitmap(m_nIdImage) : nullptr;
    if (image) {
        BITMAP infos{};
        ::GetObjectA(image, sizeof infos, &infos);
        // A held button's picture moves with the face.
        const int decalage = enfonce ? 1 : 0;
        // A 32-pixel picture on a face 100 wide starts at 34, or 35 while held. A picture larger
        // than the face gets a negative offset and overhangs equally on both sides.
        const int x = face.left + (face.right - face.left - infos.bmWidth) / 2 + decalage;
        const int y = face.top + (face.bottom - face.top - infos.bmHeight) / 2 + decalage;
        HDC source = ::CreateCompatibleDC(dc);
        HGDIOBJ ancienne = ::SelectObject(source, image);
        // The top-left pixel decides which colour is left out, so a picture must have background
        // in that corner.
        const COLORREF transparente = ::GetPixel(source, 0, 0);
        if (inactif) {
            // Greyed: the picture's shape (every pixel but the transparent
            // ones, black in a monochrome copy) embossed.
            HBITMAP forme = ::CreateBitmap(infos.bmWidth, infos.bmHeight, 1, 1, nullptr);
            // Copying colour to monochrome turns pixels equal to the source's background colour
            // white and the others black, which is why SetBkColor comes before the BitBlt.
            HDC masque = ::CreateCompatibleDC(dc);
            HGDIOBJ ancienMasque = ::SelectObject(masque, forme);
            ::SetBkColor(source, transparente);
            ::BitBlt(masque, 0, 0, infos.bmWidth, infos.bmHeight, source, 0, 0, SRCCOPY);
            ::SelectObject(masque, ancienMasque);
            ::DeleteDC(masque);
            ::DrawStateA(dc, nullptr, nullptr, reinterpret_cast<LPARAM>(forme), 0, x, y, infos.bmWidth,
                         infos.bmHeight, DST_BITMAP | DSS_DISABLED);
            ::DeleteObject(forme);
        } else {
            ::TransparentBlt(dc, x, y, infos.bmWidth, infos.bmHeight, source, 0, 0, infos.bmWidth, infos.bmHeight,
                             transparente);
        }
        ::SelectObject(source, ancienne);
        ::DeleteDC(source);
        ::DeleteObject(image);
    }
    if (lpDrawItemStruct->itemState & ODS_FOCUS) {
        RECT focus = face;
        ::InflateRect(&focus, -3, -3);
        ::DrawFocusRect(dc, &focus);
    }
}
