/*
 * Searches combo entries made of tab-separated fields, the first being a code, and exchanges that
 * code with a fixed-size character field. The class methods and DDX_CBCatalogs share helpers that
 * work on the bare window handle, so the exchange needs no C++ object attached to the combo.
 */
#include "common32_combobox_catalogs.h"

#include <cstring>
#include <string>

#include "common32_text.h"

namespace {

CString TexteDe(HWND combo, int index)
{
    const int longueur = static_cast<int>(::SendMessageA(combo, CB_GETLBTEXTLEN, static_cast<WPARAM>(index), 0));
    if (longueur < 0)
        return CString();
    // One extra byte holds the terminator. The announced length may exceed the real one, hence the
    // cut at the first NUL afterwards.
    std::string texte(static_cast<std::size_t>(longueur) + 1, '\0');
    ::SendMessageA(combo, CB_GETLBTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(texte.data()));
    texte.resize(std::strlen(texte.c_str()));
    return CString(texte);
}

bool CommenceParLeCode(const CString& texte, const CString& debut)
{
    return texte.GetLength() >= debut.GetLength() && texte.Left(debut.GetLength()) == debut;
}

int ChercheCodeDans(HWND combo, int apres, const CString& code)
{
    const int nombre = static_cast<int>(::SendMessageA(combo, CB_GETCOUNT, 0, 0));
    // The tab closes the code, so that AB does not match an entry starting with ABC. An entry
    // without a tab is never found.
    const CString debut = code + "\t";
    for (int pas = 1; pas <= nombre; ++pas) {
        // The search wraps: with 5 entries and apres at 3 it visits 4, 0, 1, 2 and lastly 3. An
        // empty list skips the loop, so there is no division by zero.
        const int i = ((apres < 0 ? -1 : apres) + pas) % nombre;
        if (CommenceParLeCode(TexteDe(combo, i), debut))
            return i;
    }
    return -1;
}

} // namespace

int CComboBoxCatalogs::ChercheTexteExact(int nApres, const char* texte) const
{
    const CString cherche = texte ? texte : "";
    const int nombre = GetCount();
    // This search stops at the end of the list instead of wrapping.
    for (int i = nApres < 0 ? 0 : nApres + 1; i < nombre; ++i)
        if (TexteDe(m_hWnd, i) == cherche)
            return i;
    return -1;
}

int CComboBoxCatalogs::ChercheCode(int nApres, const char* code) const
{
    return ChercheCodeDans(m_hWnd, nApres, code ? code : "");
}

CString CComboBoxCatalogs::ChampDeLEntree(int nIndex, int nChamp) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return CString();
    return SousChaine(TexteDe(m_hWnd, nIndex), nChamp, "\t");
}

void DDX_CBCatalogs(CDataExchange* pDX, int nIDC, char* champ, int taille)
{
    HWND combo = pDX->PrepareCtrl(nIDC);
    if (!champ || taille <= 0)
        return;
    if (!pDX->m_bSaveAndValidate) {
        // The field may fill its array without a terminator, so the length is bounded by taille.
        const CString code(champ, static_cast<int>(strnlen(champ, static_cast<std::size_t>(taille))));
        const int trouve = code.IsEmpty() ? -1 : ChercheCodeDans(combo, -1, code);
        ::SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(trouve), 0);
        return;
    }
    const int choix = static_cast<int>(::SendMessageA(combo, CB_GETCURSEL, 0, 0));
    // Without a selection the field keeps its content, so a code absent from the list survives an
    // exchange in both directions.
    if (choix < 0)
        return;
    AfxCopyField(champ, static_cast<std::size_t>(taille), SousChaine(TexteDe(combo, choix), 0, "\t"));
}
