/*
 * Lets a row be dragged from one list box to another, or within the same one. WindowProc turns a
 * press and a long enough move into a drag, FinirGlisser finds the list under the mouse, and
 * DeposerSur asks that list whether it accepts. No row is moved here: the target's parent window
 * is told of the drop by messages and has to act on it. Until Register is called, messages go
 * straight to the base class.
 */
#include "common32_dragdroplistbox.h"

#include <cstdlib>

#include "wmu_messages.h"

void CQLDragDropListBox::Register(int nGlisser, int nDeposer)
{
    m_bEnregistree = TRUE;
    m_nGlisser = nGlisser;
    m_nDeposer = nDeposer;
}

BOOL CQLDragDropListBox::AccepteDepuis(const CQLDragDropListBox& source) const
{
    if (!m_bEnregistree || !source.m_bEnregistree || !m_hWnd || !::IsWindowEnabled(m_hWnd))
        return FALSE;
    // Tested before m_nDeposer, so a list that refuses drops from others can still be reordered
    // from within.
    if (&source == this)
        return m_nGlisser == kGlisserAussiDedans;
    if (m_nDeposer == kDeposerRefuse)
        return FALSE;
    if (m_nDeposer == kDeposerRetour)
        return TRUE;
    // A maximum of 0 means no limit; with 5, a list of 4 rows accepts and one of 5 refuses.
    return m_nNbItemMax == 0 || GetCount() < m_nNbItemMax;
}

int CQLDragDropListBox::PositionDeDepot(CPoint pointClient) const
{
    const int lignes = GetCount();
    if (m_nDeposer != kDeposerSurLaLigne && m_nGlisser != kGlisserAussiDedans)
        return lignes;
    const LRESULT trouve = ::SendMessageA(m_hWnd, LB_ITEMFROMPOINT, 0, MAKELPARAM(pointClient.x, pointClient.y));
    // Outside every row: after the last one.
    if (HIWORD(trouve))
        return lignes;
    return static_cast<int>(LOWORD(trouve));
}

BOOL CQLDragDropListBox::DeposerSur(CQLDragDropListBox& cible, CPoint pointClient)
{
    if (GetCurSel() < 0 || !cible.AccepteDepuis(*this))
        return FALSE;
    const bool memeListe = &cible == this;
    // Worked out before the first message is sent, so nothing the owner does in reply can shift
    // it.
    const int position = cible.PositionDeDepot(pointClient);
    HWND proprietaire = ::GetParent(cible.m_hWnd);
    if (!proprietaire)
        return FALSE;
    ::SendMessageA(proprietaire, WMU_DRAG_DROP_DEBUT, reinterpret_cast<WPARAM>(&cible), reinterpret_cast<LPARAM>(m_hWnd));
    ::SendMessageA(proprietaire, memeListe ? WMU_DRAG_DROP_DEPOT2 : WMU_DRAG_DROP_DEPOT1, static_cast<WPARAM>(position),
                   reinterpret_cast<LPARAM>(m_hWnd));
    return TRUE;
}

void CQLDragDropListBox::FinirGlisser(bool bDeposer, CPoint pointEcran)
{
    const bool glissait = m_bGlisse;
    // The flags are cleared before ReleaseCapture, which sends WM_CAPTURECHANGED back into
    // WindowProc; with m_bGlisse still set, that message would end the drag a second time.
    m_bPresse = false;
    m_bGlisse = false;
    if (!glissait)
        return;
    if (::GetCapture() == m_hWnd)
        ::ReleaseCapture();
    ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW)));
    if (!bDeposer)
        return;
    // Within this list's own rectangle the drop is on itself; elsewhere on
    // whatever list lies under the mouse.
    RECT propre{};
    ::GetWindowRect(m_hWnd, &propre);
    CQLDragDropListBox* cible = this;
    // The result is null over a window without a permanent CWnd or of another class, and the drop
    // is then dropped silently.
    if (!::PtInRect(&propre, pointEcran))
        cible = dynamic_cast<CQLDragDropListBox*>(CWnd::FromHandlePermanent(::WindowFromPoint(pointEcran)));
    if (!cible)
        return;
    CPoint client = pointEcran;
    ::ScreenToClient(cible->m_hWnd, &client);
    DeposerSur(*cible, client);
}

LRESULT CQLDragDropListBox::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (!m_bEnregistree || !m_hWnd)
        return CQLListBoxMC::WindowProc(message, wParam, lParam);
    // The halves are read as signed: while the mouse is captured, a point left of or above the
    // list has negative coordinates.
    const CPoint point(static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam)));
    switch (message) {
    case WM_LBUTTONDOWN: {
        // The base class goes first so that GetCurSel already reflects the row just pressed.
        const LRESULT resultat = CQLListBoxMC::WindowProc(message, wParam, lParam);
        m_bPresse = GetCurSel() >= 0;
        m_bGlisse = false;
        m_pointDepart = point;
        return resultat;
    }
    case WM_MOUSEMOVE:
        if (m_bPresse && (wParam & MK_LBUTTON) && !m_bGlisse &&
            (std::abs(point.x - m_pointDepart.x) > ::GetSystemMetrics(SM_CXDRAG) ||
             std::abs(point.y - m_pointDepart.y) > ::GetSystemMetrics(SM_CYDRAG))) {
            m_bGlisse = true;
            ::SetCapture(m_hWnd);
        }
        if (m_bGlisse) {
            ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_SIZEALL)));
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if (m_bGlisse) {
            CPoint ecran = point;
            ::ClientToScreen(m_hWnd, &ecran);
            FinirGlisser(true, ecran);
            return 0;
        }
        m_bPresse = false;
        break;
    case WM_CANCELMODE:
    case WM_CAPTURECHANGED:
        // lParam is the window gaining the capture. When it is this list, the drag goes on; any
        // other window taking it cancels the drag without a drop.
        if (m_bGlisse && !(message == WM_CAPTURECHANGED && reinterpret_cast<HWND>(lParam) == m_hWnd))
            FinirGlisser(false, CPoint());
        break;
    default: break;
    }
    return CQLListBoxMC::WindowProc(message, wParam, lParam);
}
