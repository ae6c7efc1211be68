/*
 * An edit for percentage rates, held as whole hundredths of a percent to avoid floating point.
 * FormateTaux and LireTaux convert between that number and the text, and both the control's
 * methods and DDX_Pourcent go through them.
 */
#include "common32_edit_pourcent.h"

#include <cctype>
#include <limits>

BEGIN_MESSAGE_MAP(CEditPourcent, CEdit)
    ON_WM_CHAR()
END_MESSAGE_MAP()

CString CEditPourcent::FormateTaux(std::uint32_t taux)
{
    // 7050 gives 70,50 and 5 gives 0,05.
    CString texte;
    texte.Format("%lu,%02lu", static_cast<unsigned long>(taux / 100), static_cast<unsigned long>(taux % 100));
    return texte;
}

BOOL CEditPourcent::LireTaux(const char* texte, std::uint32_t& taux)
{
    CString t = texte ? texte : "";
    t.Trim();
    std::uint64_t entier = 0;
    int i = 0;
    const int n = t.GetLength();
    int chiffres = 0;
    for (; i < n && std::isdigit(static_cast<unsigned char>(t[i])); ++i, ++chiffres) {
        entier = entier * 10 + static_cast<std::uint64_t>(t[i] - '0');
        // Checked at each digit, so a long run of digits cannot overflow the 64-bit total.
        if (entier > std::numeric_limits<std::uint32_t>::max())
            return FALSE;
    }
    std::uint64_t centiemes = 0;
    if (i < n && (t[i] == ',' || t[i] == '.')) {
        ++i;
        int decimales = 0;
        for (; i < n && std::isdigit(static_cast<unsigned char>(t[i])); ++i, ++decimales) {
            // A third decimal is refused rather than rounded.
            if (decimales >= 2)
                return FALSE;
            centiemes = centiemes * 10 + static_cast<std::uint64_t>(t[i] - '0');
        }
        // A single decimal counts tenths: 70,5 reads as 70 and 50 hundredths, hence 7050.
        if (decimales == 1)
            centiemes *= 10;
        chiffres += decimales;
    }
    // Refuses anything left after the number, and a lone separator. An empty text passes and gives
    // 0; ",5" gives 50.
    if (i != n || (n > 0 && chiffres == 0))
        return FALSE;
    const std::uint64_t valeur = entier * 100 + centiemes;
    // The largest rate is 42949672,95. On any failure taux keeps its former value.
    if (valeur > std::numeric_limits<std::uint32_t>::max())
        return FALSE;
    taux = static_cast<std::uint32_t>(valeur);
    return TRUE;
}

BOOL CEditPourcent::EstCaractereDeTaux(char caractere)
{
    const auto c = static_cast<unsigned char>(caractere);
    return c < 0x20 || std::isdigit(c) || c == ',' || c == '.' || c == ' ';
}

void CEditPourcent::SetTaux(std::uint32_t taux)
{
    SetWindowText(FormateTaux(taux));
}

BOOL CEditPourcent::GetTaux(std::uint32_t& taux) const
{
    CString texte;
    GetWindowText(texte);
    return LireTaux(texte, taux);
}

void CEditPourcent::OnChar(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    if (nChar > 0xFF || !EstCaractereDeTaux(static_cast<char>(nChar))) {
        ::MessageBeep(MB_OK);
        return;
    }
    CEdit::OnChar(nChar, nRepCnt, nFlags);
}

void DDX_Pourcent(CDataExchange* pDX, int nIDC, std::uint32_t& taux, const char* nomDuChamp)
{
    HWND edit = pDX->PrepareEditCtrl(nIDC);
    if (!pDX->m_bSaveAndValidate) {
        ::SetWindowTextA(edit, CEditPourcent::FormateTaux(taux));
        return;
    }
    char texte[64] = {};
    const int longueur = ::GetWindowTextLengthA(edit);
    std::uint32_t lu = 0;
    // A text too long for the buffer is refused outright, since reading it cut short could yield a
    // different rate.
    if (longueur < static_cast<int>(sizeof texte)) {
        ::GetWindowTextA(edit, texte, sizeof texte);
        if (CEditPourcent::LireTaux(texte, lu)) {
            taux = lu;
            return;
        }
    }
    CString message;
    message.Format("%s : tapez un taux positif en pourcentage, par exemple 70,00.", nomDuChamp ? nomDuChamp : "Taux");
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    // Fail throws and leaves the dialog open; taux has not been touched.
    pDX->Fail();
}
