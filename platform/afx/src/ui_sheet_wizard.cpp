// Wizard mode of the property sheet: the pages one after the other, moved
// through with Back and Next and ended with Finish or Cancel.
#include "afx.h"

namespace {

const char kBackText[] = "< &Précédent";
const char kNextText[] = "&Suivant >";
const char kFinishText[] = "&Terminer";
const char kCancelText[] = "Annuler";

} // namespace

// The return value is a vote: OnWizardCommand stays on the page when it gets -1 and moves on for
// other values, so the default 0 lets the move go ahead.
LRESULT CPropertyPage::OnWizardBack()
{
    return 0;
}

LRESULT CPropertyPage::OnWizardNext()
{
    return 0;
}

// FALSE keeps the sheet open; the default agrees to finish.
BOOL CPropertyPage::OnWizardFinish()
{
    return TRUE;
}

void CPropertySheet::SetWizardMode()
{
    m_psh.dwFlags |= PSH_WIZARD;
}

void CPropertySheet::BuildWizardButtons()
{
    struct Button {
        int id;
        const char* text;
    };
    const Button buttons[] = {
        {ID_WIZBACK, kBackText},
        {ID_WIZNEXT, kNextText},
        {ID_WIZFINISH, kFinishText},
        {IDCANCEL, kCancelText},
    };
    for (const Button& button : buttons) {
        // For a child window the menu argument carries the control id, which is how
        // SetWizardButtons and OnWizardCommand find the buttons again with GetDlgItem.
        HWND hWnd = ::CreateWindowExA(0, "BUTTON", button.text, WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,
                                      0, 0, 10, 10, m_hWnd, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(button.id)),
                                      AfxGetInstanceHandle(), nullptr);
        if (hWnd && m_hFont)
            ::SendMessageA(hWnd, WM_SETFONT, reinterpret_cast<WPARAM>(m_hFont), FALSE);
    }
}

void CPropertySheet::SetWizardButtons(DWORD dwFlags)
{
    if (!m_hWnd)
        return;
    const struct {
        int id;
        DWORD flag;
    } buttons[] = {{ID_WIZBACK, PSWIZB_BACK}, {ID_WIZNEXT, PSWIZB_NEXT}, {ID_WIZFINISH, PSWIZB_FINISH}};
    for (const auto& button : buttons)
        if (HWND hWnd = ::GetDlgItem(m_hWnd, button.id))
            ::EnableWindow(hWnd, (dwFlags & button.flag) != 0);
    // Enter moves on, or finishes on the last page.
    const int defaut = (dwFlags & PSWIZB_NEXT) ? ID_WIZNEXT : ID_WIZFINISH;
    // Both buttons are restyled, so the one that was the default before loses its heavy border.
    for (int id : {ID_WIZNEXT, ID_WIZFINISH})
        if (HWND hWnd = ::GetDlgItem(m_hWnd, id))
            ::SendMessageA(hWnd, BM_SETSTYLE, id == defaut ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
    // The border is only a look; this message is what tells the dialog which button Enter presses.
    SendMessage(DM_SETDEFID, defaut);
}

// With three pages, page 0 gets Next, page 1 gets Back and Next, and page 2 gets Back and Finish.
// A single page gets Finish alone.
void CPropertySheet::ResetWizardButtons(int nPage)
{
    DWORD flags = 0;
    if (nPage > 0)
        flags |= PSWIZB_BACK;
    if (nPage + 1 < GetPageCount())
        flags |= PSWIZB_NEXT;
    else
        flags |= PSWIZB_FINISH;
    SetWizardButtons(flags);
}

// TRUE means the command was dealt with, even when the move was refused. Other ids, IDCANCEL among
// them, return FALSE and are left to the caller.
BOOL CPropertySheet::OnWizardCommand(UINT nId)
{
    CPropertyPage* page = GetPage(m_nActivePage);
    switch (nId) {
    case ID_WIZBACK:
    case ID_WIZNEXT: {
        // A disabled button can still be clicked by a message.
        HWND bouton = ::GetDlgItem(m_hWnd, static_cast<int>(nId));
        if (!page || (bouton && !::IsWindowEnabled(bouton)))
            return TRUE;
        const bool suivant = nId == ID_WIZNEXT;
        if ((suivant ? page->OnWizardNext() : page->OnWizardBack()) == -1)
            return TRUE;
        const int cible = m_nActivePage + (suivant ? 1 : -1);
        if (cible >= 0 && cible < GetPageCount())
            SwitchToPage(cible);
        return TRUE;
    }
    case ID_WIZFINISH: {
        HWND bouton = ::GetDlgItem(m_hWnd, ID_WIZFINISH);
        if (bouton && !::IsWindowEnabled(bouton))
            return TRUE;
        // The active page must first agree to be left; only then is OnWizardFinish asked, and
        // either refusal keeps the sheet open. A page without a window is not asked.
        if (!LeaveActivePage())
            return TRUE;
        if (page && page->m_hWnd && !page->OnWizardFinish())
            return TRUE;
        EndDialog(ID_WIZFINISH);
        return TRUE;
    }
    default:
        return FALSE;
    }
}
