#pragma once
// The hot-key control: the user presses a key combination and the control
// shows it. Its value is one word: low byte the virtual-key code, high byte
// the modifier flags HOTKEYF_SHIFT 1, HOTKEYF_CONTROL 2, HOTKEYF_ALT 4,
// HOTKEYF_EXT 8; the same form as a window's activation hot key
// (WM_SETHOTKEY). 0 is no key.

#include "afx_ui_wnd.h"

class AFX_API CHotKeyCtrl : public CWnd {
    DECLARE_DYNAMIC(CHotKeyCtrl)
public:
    // Registers the control's window class, so that a dialog template that
    // holds one can be created once a CHotKeyCtrl exists.
    CHotKeyCtrl();
    BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    void SetHotKey(WORD wVirtualKeyCode, WORD wModifiers);
    // The value as one word (virtual key in the low byte, modifiers above).
    DWORD GetHotKey() const;
    void GetHotKey(WORD& wVirtualKeyCode, WORD& wModifiers) const;
    // Combinations the control refuses (HKCOMB_...) and the modifiers it
    // puts in their place.
    void SetRules(WORD wInvalidComb, WORD wModifiers);
    // The text of the combination shown, as the keyboard names its keys
    // ("Ctrl + Alt + F"); empty for none.
    CString GetHotKeyName() const;
    static CString GetKeyName(UINT vk, BOOL fExtended);
};
