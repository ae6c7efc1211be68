/*
 * Puts an animation control into the main window's status bar and turns mouse actions on it into
 * messages for the main window. Creer must succeed first, since the handlers work on the created
 * window. A left press takes the mouse capture, and the release decides whether a command is sent.
 * The right-button menu sends its command back to the control, which passes the hiding request on.
 */
#include "StatusbarAnimate.h"

#include <commctrl.h>

#include "common32.h"
#include "wmu_messages.h"

namespace {

constexpr UINT kIdBarreDeStatus = 59393;
constexpr UINT kIdVoletAnimation = 31202;
constexpr UINT kMenuAnimation = 30720;
constexpr UINT kCommandeMasquer = 30721;

} // namespace

CStatusBar* BarreDeStatusPrincipale()
{
    CWnd* principale = AfxGetMainWnd();
    if (!principale || !principale->m_hWnd)
        return nullptr;
    HWND barre = ::GetDlgItem(principale->m_hWnd, kIdBarreDeStatus);
    // A bar whose handle has no permanent object attached gives null here, as does an object of
    // another class.
    return barre ? dynamic_cast<CStatusBar*>(CWnd::FromHandlePermanent(barre)) : nullptr;
}

IMPLEMENT_DYNAMIC(CStatusbarAnimate, CAnimateCtrl)

BEGIN_MESSAGE_MAP(CStatusbarAnimate, CAnimateCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_NCHITTEST()
    ON_COMMAND(kCommandeMasquer, &CStatusbarAnimate::OnMasquer)
END_MESSAGE_MAP()

CStatusbarAnimate::CStatusbarAnimate() = default;

CStatusbarAnimate::~CStatusbarAnimate() = default;

BOOL CStatusbarAnimate::Creer(UINT nIdAnimation, UINT nIdControle)
{
    CStatusBar* barre = BarreDeStatusPrincipale();
    if (!barre)
        return FALSE;
    // The pane's refresh moves the control into its pane.
    if (!Create(WS_CHILD | WS_VISIBLE | ACS_CENTER | ACS_TRANSPARENT | ACS_AUTOPLAY, CRect(0, 0, 0, 0), barre,
                nIdControle))
        return FALSE;
    // ACS_AUTOPLAY starts the clip once it is opened, so no play call follows.
    Open(nIdAnimation);
    return TRUE;
}

void CStatusbarAnimate::OnLButtonDown(UINT, CPoint)
{
    SetCapture();
    Default();
}

void CStatusbarAnimate::OnLButtonUp(UINT, CPoint point)
{
    // Without the capture the press did not begin here and the release sends nothing; a release
    // outside the client area sends nothing either, which lets the user back out of a click.
    if (::GetCapture() == m_hWnd) {
        ::ReleaseCapture();
        const CRect client = GetClientRect();
        CWnd* principale = AfxGetMainWnd();
        if (client.PtInRect(point) && principale && principale->m_hWnd)
            ::SendMessageA(principale->m_hWnd, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(), 0),
                           reinterpret_cast<LPARAM>(m_hWnd));
    }
    Default();
}

void CStatusbarAnimate::OnRButtonUp(UINT, CPoint)
{
    // Only the control with this id has the menu. The control owns the popup, so the chosen
    // command reaches OnMasquer.
    if (GetDlgCtrlID() == static_cast<int>(kIdVoletAnimation)) {
        if (HMENU menu = QLLoadMenu(kMenuAnimation)) {
            if (HMENU popup = ::GetSubMenu(menu, 0)) {
                POINT curseur{};
                ::GetCursorPos(&curseur);
                ::TrackPopupMenu(popup, TPM_RIGHTALIGN | TPM_RIGHTBUTTON, curseur.x, curseur.y, 0, m_hWnd, nullptr);
            }
            ::DestroyMenu(menu);
        }
    }
    Default();
}

LRESULT CStatusbarAnimate::OnNcHitTest(CPoint point)
{
    // A transparent animation would let the clicks through to the bar.
    CRect rect = GetWindowRect();
    // The point and the window rectangle are both in screen coordinates, so neither is converted.
    return rect.PtInRect(point) ? HTCLIENT : Default();
}

void CStatusbarAnimate::OnMasquer()
{
    if (CWnd* principale = AfxGetMainWnd(); principale && principale->m_hWnd)
        ::SendMessageA(principale->m_hWnd, WMU_MASQUER_ANIMATION, 0, 0);
}
