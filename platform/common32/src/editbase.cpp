/*
 * An edit held to a mask, where each position of the mask says which character may stand there.
 * WindowProc works out the text that a key, a paste or a program's SetWindowText would produce,
 * and lets the message through only if TexteAdmis accepts it. With an empty mask nothing is
 * filtered.
 */
#include "common32_editbase.h"

#include <cctype>

namespace {

CString TexteDuPressePapiers(HWND proprietaire)
{
    CString texte;
    if (!::IsClipboardFormatAvailable(CF_TEXT) || !::OpenClipboard(proprietaire))
        return texte;
    if (HANDLE donnees = ::GetClipboardData(CF_TEXT)) {
        if (const char* p = static_cast<const char*>(::GlobalLock(donnees))) {
            // Copied while the memory is locked, because the pointer is not to be used after the
            // unlock.
            texte = p;
            ::GlobalUnlock(donnees);
        }
    }
    ::CloseClipboard();
    return texte;
}

} // namespace

void CQLEditBase::SetMasque(const char* masque)
{
    m_strMasque = masque ? masque : "";
    AppliquerLimite();
}

bool CQLEditBase::CaractereAdmis(char masque, char c)
{
    const auto u = static_cast<unsigned char>(c);
    // Letters of the code page (accented ones included) count as letters.
    const bool lettre = std::isalpha(u) || u >= 0xC0;
    const bool chiffre = u >= '0' && u <= '9';
    switch (masque) {
    case '9': return chiffre;
    case 'L': return lettre;
    case 'P': return lettre || chiffre;
    case 'X': return u >= 0x20;
    // Any other mask character stands for itself, such as the slash in 99/99.
    default: return c == masque;
    }
}

BOOL CQLEditBase::TexteAdmis(const char* texte) const
{
    const CString t = texte ? texte : "";
    if (m_strMasque.IsEmpty())
        return TRUE;
    // A text shorter than the mask is accepted, or nothing could be typed step by step. With
    // 99/99, "12/3" passes and "123" fails at the slash.
    if (t.GetLength() > m_strMasque.GetLength())
        return FALSE;
    for (int i = 0; i < t.GetLength(); ++i)
        if (!CaractereAdmis(m_strMasque[i], t[i]))
            return FALSE;
    return TRUE;
}

void CQLEditBase::PreSubclassWindow()
{
    CEdit::PreSubclassWindow();
    AppliquerLimite();
}

void CQLEditBase::AppliquerLimite()
{
    // Before the window exists nothing is sent; PreSubclassWindow calls this again once there is
    // one.
    if (m_hWnd && !m_strMasque.IsEmpty())
        ::SendMessageA(m_hWnd, EM_LIMITTEXT, static_cast<WPARAM>(m_strMasque.GetLength()), 0);
}

CString CQLEditBase::TexteApres(const CString& insertion) const
{
    CString texte;
    GetWindowText(texte);
    DWORD debut = 0, fin = 0;
    ::SendMessageA(m_hWnd, EM_GETSEL, reinterpret_cast<WPARAM>(&debut), reinterpret_cast<LPARAM>(&fin));
    const int d = static_cast<int>(debut), f = static_cast<int>(fin);
    // The insertion replaces the selection: "1234" with positions 1 to 3 selected and "9" inserted
    // gives "194".
    return texte.Left(d) + insertion + texte.Mid(f);
}

LRESULT CQLEditBase::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (m_hWnd && !m_strMasque.IsEmpty()) {
        // Codes below 0x20, such as backspace, are not held to the mask.
        if (message == WM_CHAR && wParam >= 0x20) {
            if (!TexteAdmis(TexteApres(CString(static_cast<char>(wParam), 1)))) {
                ::MessageBeep(MB_OK);
                return 0;
            }
        } else if (message == WM_PASTE) {
            const CString colle = TexteDuPressePapiers(m_hWnd);
            if (!TexteAdmis(TexteApres(colle))) {
                ::MessageBeep(MB_OK);
                return 0;
            }
        } else if (message == WM_SETTEXT) {
            // A text set by the program is held to the mask as well.
            if (!TexteAdmis(reinterpret_cast<const char*>(lParam)))
                return FALSE;
        }
    }
    return CEdit::WindowProc(message, wParam, lParam);
}
