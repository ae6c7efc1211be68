#pragma once
// CMenu: a menu bar or popup menu, loaded from the resources or built at run
// time.
//
// A CMenu destroys the menu it holds when it is destroyed. A menu handed to a
// window (SetMenu) or inserted as a submenu belongs to its new owner: Detach
// it first.

#include "afx_util_gdi.h"

class AFX_API CMenu : public CObject {
    DECLARE_DYNCREATE(CMenu)
public:
    HMENU m_hMenu = nullptr;

    CMenu() = default;
    ~CMenu() override;
    CMenu(const CMenu&) = delete;
    CMenu& operator=(const CMenu&) = delete;

    operator HMENU() const { return m_hMenu; }
    HMENU GetSafeHmenu() const { return m_hMenu; }
    static CMenu* FromHandle(HMENU handle);
    static void DeleteTempMap();

    BOOL Attach(HMENU handle);
    HMENU Detach();
    BOOL DestroyMenu();

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // Loads through the resource chain, or from the given module.
    BOOL LoadMenu(UINT id);
    BOOL LoadMenu(LPCSTR name);
    BOOL LoadMenu(HINSTANCE module, UINT id);
    BOOL LoadMenuIndirect(const void* menuTemplate);

    BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup = 0, LPCSTR text = nullptr);
    BOOL AppendMenu(UINT flags, UINT_PTR idOrPopup, const CBitmap* bitmap);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCSTR text = nullptr);
    BOOL InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, const CBitmap* bitmap);
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup = 0, LPCSTR text = nullptr);
    BOOL ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, const CBitmap* bitmap);
    // Takes the item out; a submenu survives and stays its owner's.
    BOOL RemoveMenu(UINT position, UINT flags);
    // Takes the item out and destroys its submenu.
    BOOL DeleteMenu(UINT position, UINT flags);

    // Both return the previous state (MF_ENABLED/MF_GRAYED/MF_DISABLED or
    // MF_CHECKED/MF_UNCHECKED), or (UINT)-1 when there is no such item.
    UINT EnableMenuItem(UINT item, UINT flags);
    UINT CheckMenuItem(UINT item, UINT flags);
    BOOL CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags);
    BOOL SetMenuItemBitmaps(UINT position, UINT flags, const CBitmap* unchecked, const CBitmap* checked);
    BOOL SetDefaultItem(UINT item, BOOL byPosition = FALSE);
    UINT GetDefaultItem(UINT flags, BOOL byPosition = FALSE) const;

    // The submenu at a position (a temporary wrapper unless owned), or nullptr.
    CMenu* GetSubMenu(int position) const;
    int GetMenuItemCount() const;
    // The command of the item; (UINT)-1 for a submenu, 0 for a separator.
    UINT GetMenuItemID(int position) const;
    UINT GetMenuState(UINT item, UINT flags) const;
    int GetMenuString(UINT item, CString& text, UINT flags) const;
    // At most maxCount - 1 characters, always terminated.
    int GetMenuString(UINT item, LPSTR text, int maxCount, UINT flags) const;
    BOOL GetMenuItemInfo(UINT item, LPMENUITEMINFOA info, BOOL byPosition = FALSE) const;
    BOOL SetMenuItemInfo(UINT item, LPCMENUITEMINFOA info, BOOL byPosition = FALSE);

    // Shows the popup menu at (x, y) in screen coordinates; commands go to
    // the owner window, or with TPM_RETURNCMD the command is returned.
    BOOL TrackPopupMenu(UINT flags, int x, int y, HWND owner, LPCRECT ignored = nullptr) const;
    // Same for any window wrapper that has an m_hWnd (CWnd and friends).
    template <class Window>
    BOOL TrackPopupMenu(UINT flags, int x, int y, Window* owner, LPCRECT ignored = nullptr) const
    {
        return TrackPopupMenu(flags, x, y, owner ? owner->m_hWnd : HWND(nullptr), ignored);
    }

    // Owner-drawn items.
    virtual void DrawItem(LPDRAWITEMSTRUCT drawItem);
    virtual void MeasureItem(LPMEASUREITEMSTRUCT measureItem);

    bool operator==(const CMenu& other) const { return m_hMenu == other.m_hMenu; }
    bool operator!=(const CMenu& other) const { return m_hMenu != other.m_hMenu; }
};
