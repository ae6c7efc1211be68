#pragma once
// Reading, adapting and building dialog templates in memory (both the plain
// DLGTEMPLATE and the extended DLGTEMPLATEEX form).

#include "afx.h"

#include <cstdint>
#include <vector>

namespace qxdlg {

// A dialog template found through the resource chain: the module and the
// locked bytes (valid while the module stays loaded).
struct FoundTemplate {
    HINSTANCE module = nullptr;
    LPCDLGTEMPLATEA data = nullptr;
    DWORD size = 0;
};
FoundTemplate FindDialogTemplate(LPCSTR name);

// What the header of a template says.
struct TemplateInfo {
    bool extended = false;
    DWORD style = 0;
    DWORD exStyle = 0;
    int cx = 0;   // dialog units
    int cy = 0;
    CString caption;
};
TemplateInfo ReadTemplateInfo(LPCDLGTEMPLATEA data);

// A copy of a template with other styles (for pages shown inside a sheet).
std::vector<std::uint8_t> CopyTemplateWithStyle(LPCDLGTEMPLATEA data, DWORD size, DWORD style, DWORD exStyle);

// An empty template (no controls) with the dialog font "MS Shell Dlg" 8.
std::vector<std::uint8_t> BuildEmptyTemplate(DWORD style, DWORD exStyle, const char* caption, int cx, int cy);

// Builds a dialog window attached to wnd from a template; nullptr on failure.
HWND CreateDialogWindow(CWnd* wnd, HINSTANCE module, LPCDLGTEMPLATEA data, HWND parent);

// The window that owns a modal window opened from pParent (or from nowhere):
// the top-level window of the parent, else the main window; then its last
// active popup. nullptr when there is none.
HWND ModalOwner(CWnd* pParent);

// Disables the owner of a modal window for its lifetime and gives it the
// activation back before the modal window goes.
class OwnerDisabler {
public:
    explicit OwnerDisabler(HWND owner);
    ~OwnerDisabler();
    OwnerDisabler(const OwnerDisabler&) = delete;
    OwnerDisabler& operator=(const OwnerDisabler&) = delete;
    // Enables the owner again (before the modal window is destroyed, so that
    // the activation goes back to it).
    void Release();

private:
    HWND m_owner;
    bool m_disabled = false;
};

// While a window exchanges data with its controls, the notifications its
// controls send it (EN_CHANGE of a text being shown...) are not handlers'
// business: the exchange is the program talking to itself.
HWND NotifyLockoutWindow();
class NotifyLockout {
public:
    explicit NotifyLockout(HWND hWnd);
    ~NotifyLockout();
    NotifyLockout(const NotifyLockout&) = delete;
    NotifyLockout& operator=(const NotifyLockout&) = delete;

private:
    HWND m_previous;
};

}  // namespace qxdlg

// The dialog procedure of every dialog, page and sheet of the library: the
// messages already went through the object's map; this procedure runs
// WM_INITDIALOG (OnInitDialog) and never lets an exception out.
INT_PTR CALLBACK QxDialogProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
