#include "common32_edit_telephone.h"

#include <cstring>

#include "wmu_messages.h"

// Nineteen printable characters; which ones is checked key by key.
CQLEditTelephone::CQLEditTelephone() : CQLEditBase("XXXXXXXXXXXXXXXXXXX") {}

bool CQLEditTelephone::CaractereTelephone(char c)
{
    return (c >= '0' && c <= '9') || (c != 0 && std::strchr(" +.-/()", c) != nullptr);
}

CString CQLEditTelephone::GetChamps() const
{
    CString texte;
    GetWindowText(texte);
    return texte;
}

LRESULT CQLEditTelephone::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CHAR && wParam >= 0x20 && !CaractereTelephone(static_cast<char>(wParam))) {
        ::MessageBeep(MB_OK);
        return 0;
    }
    return CQLEditBase::WindowProc(message, wParam, lParam);
}

BOOL CQLEditTelephone::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // The owner hears of the change and still gets the edit's own notice.
    if (message == WM_COMMAND && HIWORD(wParam) == EN_CHANGE) {
        if (HWND proprietaire = ::GetParent(m_hWnd))
            ::SendMessageA(proprietaire, WMU_CHAMP_MODIFIE, static_cast<WPARAM>(::GetDlgCtrlID(m_hWnd)), 0);
    }
    return CQLEditBase::OnChildNotify(message, wParam, lParam, pResult);
}
