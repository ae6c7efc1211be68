/*
 * Wraps the system hot key control and turns its value into readable text. A hot key travels as
 * one word, with the key code in the low byte and the HOTKEYF_ flags in the high byte; SetHotKey
 * packs it and GetHotKey splits it. GetHotKeyName joins the names that GetKeyName obtains from
 * Windows.
 */
#include "afx.h"

#include <commctrl.h>

IMPLEMENT_DYNAMIC(CHotKeyCtrl, CWnd)

CHotKeyCtrl::CHotKeyCtrl()
{
    AfxInitCommonControls();
}

BOOL CHotKeyCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(HOTKEY_CLASSA, nullptr, dwStyle | WS_CHILD, rect, pParentWnd, nID);
}

void CHotKeyCtrl::SetHotKey(WORD wVirtualKeyCode, WORD wModifiers)
{
    // Control with A, flag 2 and code 0x41, packs to 0x0241.
    SendMessage(HKM_SETHOTKEY, MAKEWORD(LOBYTE(wVirtualKeyCode), LOBYTE(wModifiers)), 0);
}

DWORD CHotKeyCtrl::GetHotKey() const
{
    return static_cast<DWORD>(SendMessage(HKM_GETHOTKEY)) & 0xFFFF;
}

void CHotKeyCtrl::GetHotKey(WORD& wVirtualKeyCode, WORD& wModifiers) const
{
    const DWORD valeur = GetHotKey();
    wVirtualKeyCode = LOBYTE(LOWORD(valeur));
    wModifiers = HIBYTE(LOWORD(valeur));
}

void CHotKeyCtrl::SetRules(WORD wInvalidComb, WORD wModifiers)
{
    SendMessage(HKM_SETRULES, wInvalidComb, MAKELPARAM(wModifiers, 0));
}

CString CHotKeyCtrl::GetKeyName(UINT vk, BOOL fExtended)
{
    // GetKeyNameText expects the layout of a key message's lParam: scan code from bit 16, extended
    // flag in bit 24.
    LONG scan = static_cast<LONG>(::MapVirtualKeyA(vk, MAPVK_VK_TO_VSC)) << 16;
    if (fExtended)
        scan |= 1L << 24;
    char nom[64] = "";
    const int n = ::GetKeyNameTextA(scan, nom, sizeof nom);
    return n > 0 ? CString(nom, n) : CString();
}

CString CHotKeyCtrl::GetHotKeyName() const
{
    WORD touche = 0;
    WORD modificateurs = 0;
    GetHotKey(touche, modificateurs);
    if (!touche && !modificateurs)
        return CString();
    CString texte;
    const struct {
        WORD drapeau;
        UINT vk;
    } kModificateurs[] = {{HOTKEYF_CONTROL, VK_CONTROL}, {HOTKEYF_SHIFT, VK_SHIFT}, {HOTKEYF_ALT, VK_MENU}};
    for (const auto& m : kModificateurs)
        if (modificateurs & m.drapeau) {
            if (!texte.IsEmpty())
                texte += " + ";
            texte += GetKeyName(m.vk, FALSE);
        }
    if (touche) {
        if (!texte.IsEmpty())
            texte += " + ";
        // The extended flag separates keys that share a scan code, such as Insert and numpad 0.
        texte += GetKeyName(touche, (modificateurs & HOTKEYF_EXT) != 0);
    }
    return texte;
}
