#pragma once
// CQLIconListBox: an owner-drawn list of the icons held in a file (a program
// or a library), one row per icon in the file's order. The list owns the
// icons it shows and frees them when it is filled again or destroyed.

#include <vector>

#include "afx.h"

class CQLIconListBox : public CListBox {
public:
    CQLIconListBox() = default;
    ~CQLIconListBox() override;

    // Empties the list, then adds every icon of the file; answers how many
    // were added (0 for a file without icons or a missing file).
    int PopulateIconsFromFile(const char* fichier);
    // The icon of a row, nullptr outside the list.
    HICON GetIcon(int nIndex) const;
    int GetIconCount() const { return static_cast<int>(m_icones.size()); }
    // The file the icons came from.
    const CString& Fichier() const { return m_strFichier; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void LibererIcones();

    std::vector<HICON> m_icones;
    CString m_strFichier;
};
