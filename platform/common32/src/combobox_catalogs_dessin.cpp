// The drawing of the general-parameter combos' entries.
#include "common32_combobox_catalogs.h"

#include "common32_text.h"

namespace {

constexpr int kMarge = 2;
constexpr int kEcart = 8;

// The entry's fields after the code, one blank between them.
CString Reste(const CString& texte)
{
    // For a text A1, tab, Nom, tab, Ville the result is Nom Ville; trailing empty fields vanish in
    // the trim.
    const int tab = texte.Find('\t');
    if (tab < 0)
        return CString();
    CString reste = texte.Mid(tab + 1);
    reste.Replace('\t', ' ');
    reste.Trim();
    return reste;
}

} // namespace

// Draws an entry as two columns, the code and then the remaining fields, aligned across the list.
void CComboBoxCatalogs::DrawItem(LPDRAWITEMSTRUCT dessin)
{
    if (!dessin || !m_hWnd)
        return;
    HDC dc = dessin->hDC;
    const bool choisi = (dessin->itemState & ODS_SELECTED) != 0;
    const bool inactif = (dessin->itemState & ODS_DISABLED) != 0;
    ::FillRect(dc, &dessin->rcItem, ::GetSysColorBrush(choisi ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // An item number of -1, sent when there is no entry to draw, leaves just the filled
    // background.
    const int index = static_cast<int>(dessin->itemID);
    if (index < 0 || index >= GetCount())
        return;
    ::SetBkMode(dc, TRANSPARENT);
    ::SetTextColor(dc, ::GetSysColor(inactif ? COLOR_GRAYTEXT : choisi ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
    // The font has to be in place before the codes are measured, or the column would not fit the
    // drawn text.
    HGDIOBJ ancienne = ::SelectObject(dc, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
    // The code column is as wide as the widest code of the list.
    int colonne = 0;
    // Each entry drawn measures the whole list again, so the column follows additions at once but
    // the cost grows with the list.
    for (int i = 0; i < GetCount(); ++i) {
        const CString code = ChampDeLEntree(i, 0);
        SIZE taille{};
        ::GetTextExtentPoint32A(dc, code, code.GetLength(), &taille);
        colonne = taille.cx > colonne ? taille.cx : colonne;
    }
    CString texte;
    GetLBText(index, texte);
    // A text without a tab is drawn whole in the code position, with no second column.
    const CString code = texte.Find('\t') >= 0 ? ChampDeLEntree(index, 0) : texte;
    RECT zone = dessin->rcItem;
    zone.left += kMarge;
    ::DrawTextA(dc, code, code.GetLength(), &zone, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    if (texte.Find('\t') >= 0) {
        const CString reste = Reste(texte);
        // With a widest code of 30 pixels, the second column starts 2 + 30 + 8 = 40 pixels from
        // the left edge. Long text there ends in an ellipsis.
        zone.left = dessin->rcItem.left + kMarge + colonne + kEcart;
        ::DrawTextA(dc, reste, reste.GetLength(), &zone, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    ::SelectObject(dc, ancienne);
    if (dessin->itemState & ODS_FOCUS)
        ::DrawFocusRect(dc, &dessin->rcItem);
}
