/*
 * Registers windows as tools of a tooltip control and changes their tip text. Every request goes
 * through OutilFenetre, since the control recognises a tool by its hwnd and uId pair and both must
 * be built the same way each time.
 */
#include "common32_tooltip.h"

#include <commctrl.h>

namespace {

TOOLINFOA OutilFenetre(HWND proprietaire, HWND outil, LPCSTR texte)
{
    TOOLINFOA ti{};
    ti.cbSize = sizeof ti;
    // With this flag uId is a window handle, and the tool's area is that whole window instead of a
    // rectangle.
    ti.uFlags = TTF_IDISHWND;
    // A tip whose text is asked for notifies the tool window itself.
    ti.hwnd = texte ? proprietaire : outil;
    ti.uId = reinterpret_cast<UINT_PTR>(outil);
    ti.lpszText = texte ? const_cast<LPSTR>(texte) : LPSTR_TEXTCALLBACKA;
    return ti;
}

} // namespace

BOOL CQLToolTip::AddWindowTool(CWnd* pOutil, LPCSTR pszTexte)
{
    return pOutil ? AddWindowTool(pOutil->GetSafeHwnd(), pszTexte) : FALSE;
}

BOOL CQLToolTip::AddWindowTool(HWND hOutil, LPCSTR pszTexte)
{
    if (!m_hWnd || !hOutil)
        return FALSE;
    HWND proprietaire = ::GetParent(hOutil);
    // A window without a parent stands as its own owner.
    TOOLINFOA ti = OutilFenetre(proprietaire ? proprietaire : hOutil, hOutil, pszTexte);
    return ::SendMessageA(m_hWnd, TTM_ADDTOOLA, 0, reinterpret_cast<LPARAM>(&ti)) != 0;
}

void CQLToolTip::SetWindowToolText(HWND hOutil, LPCSTR pszTexte)
{
    if (!m_hWnd || !hOutil)
        return;
    HWND proprietaire = ::GetParent(hOutil);
    TOOLINFOA ti = OutilFenetre(proprietaire ? proprietaire : hOutil, hOutil, pszTexte ? pszTexte : "");
    ::SendMessageA(m_hWnd, TTM_UPDATETIPTEXTA, 0, reinterpret_cast<LPARAM>(&ti));
}
