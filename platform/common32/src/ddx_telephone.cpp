/*
 * Carries a telephone number between a fixed-size char field and an edit control, trimming it on
 * the way back to the field.
 */
#include "common32_ddx_telephone.h"

#include <cstring>
#include <string>

void DDX_Telephone(CDataExchange* pDX, int nIDC, char* champ, int taille)
{
    HWND edit = pDX->PrepareEditCtrl(nIDC);
    if (!champ || taille <= 0)
        return;
    if (!pDX->m_bSaveAndValidate) {
        const CString texte(champ, static_cast<int>(strnlen(champ, static_cast<std::size_t>(taille))));
        ::SetWindowTextA(edit, texte);
        return;
    }
    const int longueur = ::GetWindowTextLengthA(edit);
    std::string texte(static_cast<std::size_t>(longueur < 0 ? 0 : longueur) + 1, '\0');
    ::GetWindowTextA(edit, texte.data(), static_cast<int>(texte.size()));
    CString numero(texte.c_str());
    numero.Trim();
    // Left keeps room for the terminating zero: with taille 20, at most 19 characters are stored.
    AfxCopyField(champ, static_cast<std::size_t>(taille), numero.Left(taille - 1));
}
