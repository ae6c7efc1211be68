#pragma once
// CListBoxCatalogs: the list box of general-parameter lines and of the lists
// built like them, each line a code followed by a tab, then the label (and
// possibly further tab-separated fields). Owner-drawn lists
// (LBS_OWNERDRAWFIXED | LBS_HASSTRINGS) show the code in a column as wide as
// the widest code of the list, then the rest of the line.

#include "afx.h"

class CListBoxCatalogs : public CListBox {
public:
    CListBoxCatalogs() = default;

    using CListBox::GetText;
    // The first line after nApres (-1: from the start) that begins with the
    // text, case ignored, going round to the start once; -1 when none.
    int FindString(int nApres, const char* texte) const;
    // Adds the line where the list's order puts it; its index, -1 on failure.
    int AjouteLigne(const char* ligne);
    // The first tab-separated field of a line: its code.
    static CString CodeDeLaLigne(const CString& ligne);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
};
