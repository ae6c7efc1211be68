#pragma once
// Texts, menus, cursors, icons and bitmaps of the interface language.
//
// They come from the language library that the program loaded at start-up
// (given with FixeRessourcesLangue); what it lacks is looked up along the
// class library's resource chain (the program, its extension libraries).

#include "afx.h"

// The loaded language library; nullptr when none was given.
void FixeRessourcesLangue(HINSTANCE bibliotheque);
HINSTANCE DonneRessourcesLangue();

// The text of a numbered string; empty when no module holds it.
CString QLLoadString(UINT id);
// A menu the caller destroys; nullptr when absent.
HMENU QLLoadMenu(UINT id);
// A cursor; the standard arrow when absent, so that the mouse never vanishes.
HCURSOR QLLoadCursor(UINT id);
// An icon of the given size in pixels (0: the system's large icon size) that
// the caller destroys; nullptr when absent.
HICON QLLoadIcon(UINT id, int taille = 0);
// An icon of the program or of the language library at that size, loaded
// once and kept for drawing: the caller never destroys it. The language
// library's icons are let go when another library is given. nullptr when the
// icon is absent or lies in another module (an extension library, which may
// be freed): QLLoadIcon loads that one.
HICON QLIconeGardee(UINT id, int taille = 0);
// A bitmap the caller deletes; nullptr when absent.
HBITMAP QLLoadBitmap(UINT id);

// The module that holds a resource of that type (language library first), or nullptr.
HINSTANCE QLFindResourceHandle(UINT id, LPCSTR type);
