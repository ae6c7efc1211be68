// The zip edit's own "..." button: a push button inside the edit, at its
// right end, that opens the zip-code dialog of the main window.

#include "common32_zipcode.h"

#include "wmu_messages.h"

namespace {

constexpr int kIdBouton = 1;

} // namespace

void CQLEditZipCode::CreerBoutonAppel(bool bCreationFaite)
{
    if (!m_hWnd || m_hBouton || !m_bAvecBouton)
        return;
    // An edit attached while it is being created (an empty window) gets its
    // button once it exists, at WM_CREATE.
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    if (!bCreationFaite && client.right <= client.left && client.bottom <= client.top)
        return;
    // The edit must not paint over its button.
    ModifyStyle(0, WS_CLIPCHILDREN);
    m_hBouton = ::CreateWindowExA(0, "BUTTON", "...", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, 0, 0, 0, 0, m_hWnd,
                                  reinterpret_cast<HMENU>(static_cast<UINT_PTR>(kIdBouton)),
                                  reinterpret_cast<HINSTANCE>(::GetWindowLongPtrA(m_hWnd, GWLP_HINSTANCE)), nullptr);
    if (!m_hBouton)
        return;
    ::SendMessageA(m_hBouton, WM_SETFONT, SendMessage(WM_GETFONT, 0, 0), FALSE);
    PlacerBoutonAppel();
    ActualiserBoutonAppel();
}

void CQLEditZipCode::PlacerBoutonAppel()
{
    if (!m_hWnd || !m_hBouton)
        return;
    RECT client{};
    ::GetClientRect(m_hWnd, &client);
    const int hauteur = client.bottom - client.top;
    const int largeur = hauteur < 12 ? 12 : hauteur;
    ::MoveWindow(m_hBouton, client.right - largeur, 0, largeur, hauteur, TRUE);
    // The text stops before the button.
    SendMessage(EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, largeur + 1));
}

void CQLEditZipCode::ActualiserBoutonAppel()
{
    if (!m_hBouton)
        return;
    const bool actif = m_hWnd && IsWindowEnabled() && !(GetStyle() & ES_READONLY);
    ::EnableWindow(m_hBouton, actif ? TRUE : FALSE);
}

void CQLEditZipCode::AfficherBoutonAppel(BOOL bAfficher)
{
    m_bAvecBouton = bAfficher ? TRUE : FALSE;
    if (m_bAvecBouton) {
        if (m_hBouton)
            ::ShowWindow(m_hBouton, SW_SHOW);
        else
            CreerBoutonAppel(true);
        PlacerBoutonAppel();
    } else if (m_hBouton) {
        ::ShowWindow(m_hBouton, SW_HIDE);
        if (m_hWnd)
            SendMessage(EM_SETMARGINS, EC_RIGHTMARGIN, MAKELPARAM(0, 0));
    }
}

BOOL CQLEditZipCode::AppelerDialogue()
{
    CWnd* principale = AfxGetMainWnd();
    if (!m_hWnd || !IsWindowEnabled() || (GetStyle() & ES_READONLY) || !principale || !principale->m_hWnd)
        return FALSE;
    CString tape;
    GetWindowText(tape);
    // The dialog is modal: once the send returns, the choice is in the data
    // library's exchange buffer, which the owner reads.
    principale->SendMessage(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, static_cast<WPARAM>(kDialogueCodesPostaux),
                            reinterpret_cast<LPARAM>(tape.GetString()));
    if (m_hWnd)
        if (HWND proprietaire = ::GetParent(m_hWnd))
            ::SendMessageA(proprietaire, WMU_RETOUR_DISPLAY_DIALOG, static_cast<WPARAM>(::GetDlgCtrlID(m_hWnd)), 0);
    return TRUE;
}

LRESULT CQLEditZipCode::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_COMMAND:
        if (m_hBouton && reinterpret_cast<HWND>(lParam) == m_hBouton && HIWORD(wParam) == BN_CLICKED) {
            AppelerDialogue();
            return 0;
        }
        break;
    case WM_KEYDOWN:
        if (wParam == VK_F4 && m_bAvecBouton) {
            AppelerDialogue();
            return 0;
        }
        break;
    case WM_SETFONT: {
        const LRESULT resultat = CQLEditBase::WindowProc(message, wParam, lParam);
        if (m_hBouton)
            ::SendMessageA(m_hBouton, WM_SETFONT, wParam, lParam);
        PlacerBoutonAppel();
        return resultat;
    }
    case WM_SIZE:
    case EM_SETREADONLY:
    case WM_ENABLE:
    case WM_STYLECHANGED: {
        const LRESULT resultat = CQLEditBase::WindowProc(message, wParam, lParam);
        if (message == WM_SIZE)
            PlacerBoutonAppel();
        ActualiserBoutonAppel();
        return resultat;
    }
    case WM_CREATE: {
        const LRESULT resultat = CQLEditBase::WindowProc(message, wParam, lParam);
        if (resultat != -1)
            CreerBoutonAppel(true);
        return resultat;
    }
    case WM_NCDESTROY:
        // The button went with the edit.
        m_hBouton = nullptr;
        break;
    default:
        break;
    }
    return CQLEditBase::WindowProc(message, wParam, lParam);
}
