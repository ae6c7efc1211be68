#pragma once
// CComboBoxCatalogs: the combo of general-parameter entries and of the
// lists built like them, whose entries' texts begin with a code followed by
// a tab (then the label, and possibly further tab-separated fields). Codes
// compare exactly, case included.

#include "common32_combobox.h"

class CComboBoxCatalogs : public CQLComboBox {
public:
    CComboBoxCatalogs() = default;

    // How the entries are shown (kept for the drawing of the entries; 2 =
    // the code and the label).
    void SetAffichage(int nAffichage) { m_nAffichage = nAffichage; }
    int GetAffichage() const { return m_nAffichage; }

    // The first entry after nApres (-1: from the start) whose whole text is
    // exactly that text; -1 when none.
    int ChercheTexteExact(int nApres, const char* texte) const;
    // The first entry after nApres whose text begins with the code and a tab,
    // going round to the start once; -1 when none.
    int ChercheCode(int nApres, const char* code) const;
    // Field n (from 0, tab-separated) of an entry's text.
    CString ChampDeLEntree(int nIndex, int nChamp) const;

    // Owner-drawn combos (CBS_OWNERDRAWFIXED | CBS_HASSTRINGS): the code in
    // a column as wide as the widest code of the list, then the rest of the
    // entry's fields separated by blanks, instead of the tab as a box.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

private:
    int m_nAffichage = 0;
};

// Data exchange of a code with such a combo (the code field of a record,
// taille bytes with its terminator): on showing, the entry of that code is
// selected (none when the list does not hold it); on saving, the selected
// entry's code, and with no selection the field keeps the code it held, so a
// code the list no longer offers is not lost.
void DDX_CBCatalogs(CDataExchange* pDX, int nIDC, char* champ, int taille);
