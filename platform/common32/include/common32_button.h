#pragma once
// The suite's picture button: an owner-drawn push button (BS_OWNERDRAW) that
// shows one bitmap of the interface language or of the program, centred at
// its own size, on a raised face that sinks while the button is held and
// greys the picture while it is disabled. The bitmap's top-left pixel colour
// is transparent.

#include "afx.h"

class CQLButton : public CButton {
public:
    // The bitmap shown; 0 = a plain face. Repaints a button that exists.
    void SetIdImage(UINT nIdImage);
    UINT GetIdImage() const { return m_nIdImage; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    UINT m_nIdImage = 0;
};
