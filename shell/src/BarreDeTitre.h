#pragma once
// The title bar across the top of the main window: the current patient, the
// appointment arrows. The frame creates it, lays it out and shows or hides it.

#include "afx.h"

class CBarreDeTitre : public CDialogBar {
public:
    // Re-reads the background colour and repaints the bar.
    void FixerCouleur();

    // Resource id of the state icon shown in the patient box, 0 = none.
    UINT m_nIdIcone = 0;
};
