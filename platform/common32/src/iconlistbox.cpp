/*
 * Shows the icons of a file as the rows of an owner-drawn list. Filling the list extracts the
 * large icons into a vector that owns the handles, then adds one row per icon; drawing turns the
 * row number back into a handle through GetIcon. The handles are destroyed on refill, when the
 * window ends and in the destructor.
 */
#include "common32_iconlistbox.h"

#include <shellapi.h>

namespace {

constexpr int kTailleIcone = 32;
constexpr int kHauteurLigne = kTailleIcone + 4;

} // namespace

CQLIconListBox::~CQLIconListBox()
{
    LibererIcones();
}

void CQLIconListBox::LibererIcones()
{
    for (HICON icone : m_icones)
        if (icone)
            ::DestroyIcon(icone);
    m_icones.clear();
}

int CQLIconListBox::PopulateIconsFromFile(const char* fichier)
{
    // The rows go first, as they stand for indexes into the vector emptied next.
    if (m_hWnd)
        ResetContent();
    LibererIcones();
    m_strFichier = fichier ? fichier : "";
    if (m_strFichier.IsEmpty())
        return 0;
    // Index -1 without arrays extracts nothing and returns the number of icons in the file.
    const UINT nombre = ::ExtractIconExA(m_strFichier, -1, nullptr, nullptr, 0);
    for (UINT i = 0; i < nombre; ++i) {
        HICON grande = nullptr;
        // An icon that cannot be extracted is skipped, so an index in the vector can be lower than
        // the icon's index in the file.
        if (::ExtractIconExA(m_strFichier, static_cast<int>(i), &grande, nullptr, 1) == 0 || !grande)
            continue;
        m_icones.push_back(grande);
    }
    if (m_hWnd) {
        if (GetItemHeight(0) < kHauteurLigne)
            SetItemHeight(0, kHauteurLigne);
        // Side by side in a list of columns, one icon wide each.
        if (GetStyle() & LBS_MULTICOLUMN)
            SetColumnWidth(kHauteurLigne);
        // The index travels as the text parameter, so the list must not have LBS_HASSTRINGS, which
        // would have it read as a pointer.
        for (size_t i = 0; i < m_icones.size(); ++i) {
            // Rows hold the icon's index; the icons stay in the vector.
            const int ligne = static_cast<int>(
                ::SendMessageA(m_hWnd, LB_ADDSTRING, 0, static_cast<LPARAM>(i)));
            if (ligne >= 0)
                SetItemData(ligne, static_cast<DWORD_PTR>(i));
        }
    }
    return GetIconCount();
}

HICON CQLIconListBox::GetIcon(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetIconCount())
        return nullptr;
    return m_icones[static_cast<size_t>(nIndex)];
}

void CQLIconListBox::MeasureItem(LPMEASUREITEMSTRUCT mesure)
{
    if (mesure)
        mesure->itemHeight = kHauteurLigne;
}

void CQLIconListBox::DrawItem(LPDRAWITEMSTRUCT dessin)
{
    if (!dessin)
        return;
    RECT rect = dessin->rcItem;
    const bool choisie = (dessin->itemState & ODS_SELECTED) != 0;
    ::FillRect(dessin->hDC, &rect, ::GetSysColorBrush(choisie ? COLOR_HIGHLIGHT : COLOR_WINDOW));
    // An empty list with the focus sends itemID -1; GetIcon answers nullptr and just the
    // background and focus are drawn.
    if (HICON icone = GetIcon(static_cast<int>(dessin->itemID))) {
        const int x = rect.left + ((rect.right - rect.left) - kTailleIcone) / 2;
        const int y = rect.top + ((rect.bottom - rect.top) - kTailleIcone) / 2;
        ::DrawIconEx(dessin->hDC, x, y, icone, kTailleIcone, kTailleIcone, 0, nullptr, DI_NORMAL);
    }
    if (dessin->itemState & ODS_FOCUS)
        ::DrawFocusRect(dessin->hDC, &rect);
}

LRESULT CQLIconListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT resultat = CListBox::WindowProc(message, wParam, lParam);
    // The vector is left empty, so the destructor's later call destroys nothing twice.
    if (message == WM_NCDESTROY)
        LibererIcones();
    return resultat;
}
