/*
 * Loads a picture file into a bitmap and paints it scaled in the window. Both SetPhotoPatient
 * methods hand their bitmap to Remplacer, which swaps the shared state and asks for a repaint;
 * WM_PAINT then brings Dessiner to draw it.
 */
#include "PhotoWnd.h"

#include <windows.h>

#include "common32_folders.h"

CPhotoWnd::~CPhotoWnd()
{
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
}

void CPhotoWnd::Remplacer(HBITMAP bitmap, const CString& fichier, int largeur, int hauteur)
{
    // The window owns its bitmap: a caller must not delete the handle it passed in, nor pass the
    // one already shown.
    if (m_hBitmap)
        ::DeleteObject(m_hBitmap);
    m_hBitmap = bitmap;
    m_strFichier = bitmap ? fichier : CString();
    m_nLargeur = bitmap ? largeur : 0;
    m_nHauteur = bitmap ? hauteur : 0;
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CPhotoWnd::SetPhotoPatient(UINT32 nPatient, int nPhoto)
{
    if (nPatient == 0 || nPhoto <= 0) {
        Remplacer(nullptr, CString(), 0, 0);
        return;
    }
    const CString fichier = DonneFichierRadios(static_cast<int>(nPatient), 0, nPhoto);
    CNewZdfObject image;
    if (!image.ReadZdf(fichier)) {
        // Clearing keeps the previous patient's picture from staying on display for the new one.
        Remplacer(nullptr, CString(), 0, 0);
        return;
    }
    Remplacer(image.CreerBitmap(), fichier, image.GetLargeur(), image.GetHauteur());
}

BOOL CPhotoWnd::SetPhotoPatient(const char* chemin)
{
    CNewZdfObject image;
    if (!chemin || !image.ReadZdf(chemin))
        return FALSE;
    HBITMAP bitmap = image.CreerBitmap();
    // Tested before Remplacer, which takes a null bitmap as an order to clear the picture.
    if (!bitmap)
        return FALSE;
    Remplacer(bitmap, chemin, image.GetLargeur(), image.GetHauteur());
    return TRUE;
}

void CPhotoWnd::Dessiner(HDC dc)
{
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
    ::DrawEdge(dc, &client, EDGE_SUNKEN, BF_RECT);
    if (!m_hBitmap || m_nLargeur <= 0 || m_nHauteur <= 0)
        return;
    // The 4 leaves 2 pixels on each side for the sunken edge. A 204 x 104 client area leaves 200 x
    // 100; a 400 x 400 picture fitted to the width would be 200 high, so it is fitted to the
    // height instead: 100 x 100, drawn at (52, 2).
    const int largeur = client.right - client.left - 4;
    const int hauteur = client.bottom - client.top - 4;
    if (largeur <= 0 || hauteur <= 0)
        return;
    // The whole picture, its proportions kept.
    int l = largeur, h = MulDiv(m_nHauteur, largeur, m_nLargeur);
    if (h > hauteur) {
        h = hauteur;
        l = MulDiv(m_nLargeur, hauteur, m_nHauteur);
    }
    HDC memoire = ::CreateCompatibleDC(dc);
    // The former object is put back after drawing, because a bitmap still selected in a device
    // context cannot be deleted.
    HGDIOBJ ancien = ::SelectObject(memoire, m_hBitmap);
    ::SetStretchBltMode(dc, HALFTONE);
    ::StretchBlt(dc, 2 + (largeur - l) / 2, 2 + (hauteur - h) / 2, l, h, memoire, 0, 0, m_nLargeur, m_nHauteur, SRCCOPY);
    ::SelectObject(memoire, ancien);
    ::DeleteDC(memoire);
}

LRESULT CPhotoWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_PAINT) {
        PAINTSTRUCT ps{};
        HDC dc = ::BeginPaint(m_hWnd, &ps);
        Dessiner(dc);
        ::EndPaint(m_hWnd, &ps);
        return 0;
    }
    // Dessiner fills the whole client area itself, so a separate erase would only add flicker.
    if (message == WM_ERASEBKGND)
        return 1;
    // The static control under the window paints itself when enabled or
    // disabled, over the picture: the window is drawn again instead.
    if (message == WM_ENABLE) {
        ::InvalidateRect(m_hWnd, nullptr, FALSE);
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}
