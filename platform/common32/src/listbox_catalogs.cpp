/*
 * Draws rows of tab-separated text as two aligned columns, the code before the first tab and the
 * remaining fields joined by blanks. The list box keeps the text itself, so it needs
 * LBS_HASSTRINGS when owner-drawn, and drawing reads it back to split it. Searching and adding
 * turn the list box's error values into -1.
 */
#include "common32_listbox_catalogs.h"

namespace {

constexpr int kMarge = 2;
constexpr int kEcart = 8;

// The line's fields after the code, one blank between them.
CString Reste(const CString& ligne)
{
    // A line without a tab is all code, as CodeDeLaLigne also takes it, so nothing remains for the
    // second column.
    const int tab = ligne.Find('\t');
    if (tab < 0)
        return CString();
    CString reste = ligne.Mid(tab + 1);
    reste.Replace('\t', ' ');
    reste.Trim();
    return reste;
}

} // namespace

int CListBoxCatalogs::FindString(int nApres, const char* texte) const
{
    if (!m_hWnd || !texte)
        return -1;
    // Finds a row that begins with the text, whatever the case, starting after nApres and going
    // round to the top; -1 searches from the first row.
    const LRESULT index = ::SendMessageA(m_hWnd, LB_FINDSTRING, static_cast<WPARAM>(nApres),
                                         reinterpret_cast<LPARAM>(texte));
    return index == LB_ERR ? -1 : static_cast<int>(index);
}

int CListBoxCatalogs::AjouteLigne(const char* ligne)
{
    if (!m_hWnd || !ligne)
        return -1;
    const int index = AddString(ligne);
    // Both LB_ERR and LB_ERRSPACE are negative and become -1.
    return index < 0 ? -1 : index;
}

CString CListBoxCatalogs::CodeDeLaLigne(const CString& ligne)
{
    const int tab = ligne.Find('\t');
    return tab < 0 ? ligne : ligne.Left(tab);
}

void CListBoxCatalogs::DrawItem(LPDRAWITEMSTRUCT dessin)
{
    if (!dessin || !m_hWnd || !dessin->hDC)
        return;
    HDC dc = dessin->hDC;
    const bool choisi = (dessin->itemState & ODS_SELECTED) != 0;
    const bool inactif = (dessin->itemState & ODS_DISABLED) != 0;
    ::FillRect(dc, &dessin->rcItem, ::GetSysColorBrush(choisi ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    const int index = static_cast<int>(dessin->itemID);
    // An empty list with the focus sends itemID -1, for which there is no text to read.
    if (index >= 0 && index < GetCount()) {
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, ::GetSysColor(inactif ? COLOR_GRAYTEXT : choisi ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        // The list's font is selected before measuring, so that the widths match the text drawn;
        // the former font goes back at the end.
        HGDIOBJ ancienne = ::SelectObject(dc, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
        int colonne = 0;
        CString ligne;
        // Each row drawn measures the codes of all rows, so that every row finds the same second
        // column. Widths of 30, 45 and 20 start it at left + 2 + 45 + 8, that is 55 pixels in.
        for (int i = 0; i < GetCount(); ++i) {
            GetText(i, ligne);
            const CString code = CodeDeLaLigne(ligne);
            SIZE taille{};
            ::GetTextExtentPoint32A(dc, code, code.GetLength(), &taille);
            colonne = taille.cx > colonne ? taille.cx : colonne;
        }
        GetText(index, ligne);
        const CString code = CodeDeLaLigne(ligne);
        RECT zone = dessin->rcItem;
        zone.left += kMarge;
        ::DrawTextA(dc, code, code.GetLength(), &zone, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        const CString reste = Reste(ligne);
        if (!reste.IsEmpty()) {
            zone.left = dessin->rcItem.left + kMarge + colonne + kEcart;
            ::DrawTextA(dc, reste, reste.GetLength(), &zone,
                        DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
        }
        ::SelectObject(dc, ancienne);
    }
    if (dessin->itemState & ODS_FOCUS)
        ::DrawFocusRect(dc, &dessin->rcItem);
}
