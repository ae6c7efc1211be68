#pragma once
// CQLComboBox: the suite's combo box whose entries carry a number (a
// command id, a record number, a language) as item data. Callers choose and
// read an entry by that number rather than by position, so a sorted list
// or a language that drops an entry never shifts what is chosen. -1 stands
// for "no entry".

#include "afx.h"

class CQLComboBox : public CComboBox {
public:
    CQLComboBox() = default;

    // Adds the text, or the string of that id, and gives the entry the
    // number; answers the entry's position or CB_ERR.
    int AddString(LPCSTR texte, DWORD_PTR donnee);
    int AddString(UINT idTexte, DWORD_PTR donnee);
    using CComboBox::AddString;

    // Position of the first entry carrying that number, -1 when none does.
    int FindItemData(DWORD_PTR donnee) const;
    // Selects the entry carrying that number; with none, clears the
    // selection. Answers the position chosen or -1.
    int SelItemData(DWORD_PTR donnee);
    // Number of the selected entry, -1 with no selection.
    DWORD_PTR GetSelItemData() const;
};
