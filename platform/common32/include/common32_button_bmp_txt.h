#pragma once
// CQLButtonBmpAndTxt: an owner-drawn push button (BS_OWNERDRAW) that shows a
// bitmap of the interface language or of the program and its own caption.
// The bitmap is drawn at a size the owner gives (stretched from the
// resource), on the left of the caption with a small gap, the pair centred
// on the face; without a caption the bitmap alone is centred. The bitmap's
// top-left pixel colour is transparent; the face sinks while the button is
// held and the picture and caption grey while it is disabled.

#include "afx.h"

class CQLButtonBmpAndTxt : public CButton {
public:
    // The bitmap shown (0: none) and the size it is drawn at (0 by 0: its
    // own). Repaints a button that exists.
    void SetIdImage(UINT nIdImage, int cx = 0, int cy = 0);
    UINT GetIdImage() const { return m_nIdImage; }
    // The size the bitmap is drawn at; its own size while none was given
    // (0 by 0 when it cannot be loaded).
    CSize GetTailleImage() const;
    void FixeTailleImage(int cx, int cy);
    // Fits the bitmap to the button's client area less nMarge pixels in
    // width and in height (at least one pixel each way).
    void AjusteImageAuBouton(int nMarge);

    // Where DrawItem puts the bitmap and the caption on a face of that
    // rectangle (the caption's rectangle is empty without a caption).
    void DispositionSur(const RECT& face, CRect& image, CRect& texte, HDC dc) const;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    // The gap between the bitmap and the caption, in pixels.
    static constexpr int kEcart = 4;

private:
    UINT m_nIdImage = 0;
    CSize m_taille{0, 0};
};
