/*
 * An edit for an e-mail address that changes its text colour while the content does not look like
 * one. PeserLaForme judges the text and stores the verdict in m_bAvertit, and OnChildNotify reads
 * it when the parent asks for colours. The check runs when the text is set or the focus leaves,
 * not at each key. Nothing is refused: the warning is only visual.
 */
#include "common32_edit_email.h"

#include <string>

void CQLEditEMail::FixeLongueurMax(int nLongueur)
{
    m_nLongueurMax = nLongueur < 0 ? 0 : nLongueur;
    if (m_hWnd)
        // EM_LIMITTEXT 0 would give the edit's own largest limit.
        SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(m_nLongueurMax), 0);
}

BOOL CQLEditEMail::AdresseDeFormeAttendue(const char* texte)
{
    const std::string adresse = texte ? texte : "";
    for (unsigned char c : adresse)
        if (c <= ' ' || c == 0x7F)
            return FALSE;
    const size_t arobase = adresse.find('@');
    if (arobase == std::string::npos || arobase == 0 || adresse.find('@', arobase + 1) != std::string::npos)
        return FALSE;
    const std::string domaine = adresse.substr(arobase + 1);
    const size_t point = domaine.rfind('.');
    return point != std::string::npos && domaine.front() != '.' && domaine.back() != '.' &&
           domaine.find("..") == std::string::npos;
}

void CQLEditEMail::PeserLaForme()
{
    if (!m_hWnd)
        return;
    CString texte;
    GetWindowText(texte);
    const BOOL avertit = !texte.IsEmpty() && !AdresseDeFormeAttendue(texte);
    // Repaints only when the verdict changes, which avoids needless flicker.
    if (avertit != m_bAvertit) {
        m_bAvertit = avertit;
        Invalidate();
    }
}

void CQLEditEMail::PreSubclassWindow()
{
    CEdit::PreSubclassWindow();
    if (m_nLongueurMax > 0)
        SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(m_nLongueurMax), 0);
    PeserLaForme();
}

LRESULT CQLEditEMail::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    const LRESULT resultat = CEdit::WindowProc(message, wParam, lParam);
    // Judged after the base class so that the new text is already in place. On WM_CREATE the limit
    // is sent again, because MFC calls PreSubclassWindow before a window being created has handled
    // that message.
    if (message == WM_SETTEXT || message == WM_KILLFOCUS)
        PeserLaForme();
    else if (message == WM_CREATE && m_nLongueurMax > 0)
        SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(m_nLongueurMax), 0);
    return resultat;
}

BOOL CQLEditEMail::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The parent's colour question about this edit, answered here while it warns.
    if ((message == WM_CTLCOLOREDIT || message == WM_CTLCOLORSTATIC) && m_bAvertit) {
        HDC dc = reinterpret_cast<HDC>(wParam);
        ::SetTextColor(dc, CouleurDAvertissement());
        // A read-only or disabled edit asks through WM_CTLCOLORSTATIC and keeps the grey
        // background expected of it.
        const bool lectureSeule = (GetStyle() & ES_READONLY) != 0 || !IsWindowEnabled();
        const int fond = lectureSeule ? COLOR_BTNFACE : COLOR_WINDOW;
        ::SetBkColor(dc, ::GetSysColor(fond));
        if (pResult)
            *pResult = reinterpret_cast<LRESULT>(::GetSysColorBrush(fond));
        return TRUE;
    }
    return CEdit::OnChildNotify(message, wParam, lParam, pResult);
}
