#pragma once
// What the link settings dialog and the twelve program link dialogs share:
// their picture, their owner-drawn OK and Cancel, and the change message
// that their OK posts.

#include "afx.h"

// The picture control of every link dialog and the bitmap it shows.
constexpr UINT IDC_IMAGE_LIAISON = 30199;
constexpr UINT IDB_IMAGE_LIAISON = 30199;
// The base's style value that gives every settings dialog the same frame.
constexpr DWORD STYLE_DIALOGUE_PARAMETRES = 1;

// Draws OK or Cancel: a push-button face with the button's caption, sunk
// while held, greyed while disabled. FALSE for any other control, which the
// caller hands on.
BOOL DessineBoutonDeValidation(int nIDCtl, const DRAWITEMSTRUCT& dessin);

// Tells the main window, and through it the other workstations and the
// loaded modules, that the link settings changed.
void PosteParametresLiaisonsModifies();
