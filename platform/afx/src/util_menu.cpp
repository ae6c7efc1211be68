/*
 * Wraps Win32 menus in CMenu objects, with a handle map from HMENU to object. Creating and loading
 * end in Attach, which registers the object as permanent owner; DestroyMenu, also run by the
 * destructor, detaches before it destroys. The item methods pass m_hMenu on to Windows without
 * testing it, so on an empty object the result is what Windows returns for a null menu. DeleteMenu
 * also has to keep the map in step, because Windows destroys a submenu along with its item.
 */
#include "afx_util_menu.h"
#include "afx_resource.h"

#include <cstring>
#include <vector>

namespace {

CObject* MakeMenuWrapper(void* handle)
{
    CMenu* wrapper = new CMenu;
    wrapper->m_hMenu = static_cast<HMENU>(handle);
    return wrapper;
}

void ReleaseMenuWrapper(CObject* wrapper)
{
    // Without this the destructor would destroy a menu that the wrapper merely borrowed.
    static_cast<CMenu*>(wrapper)->m_hMenu = nullptr;
}

CHandleMap& MenuMap()
{
    static CHandleMap map(&MakeMenuWrapper, &ReleaseMenuWrapper);
    return map;
}

LPCSTR BitmapItem(const CBitmap* bitmap)
{
    // For MF_BITMAP items Win32 takes the bitmap handle in the text parameter, hence the cast. The
    // menu does not take over the bitmap, which must outlive the item.
    return reinterpret_cast<LPCSTR>(bitmap ? bitmap->m_hObject : nullptr);
}

} // namespace

IMPLEMENT_DYNCREATE(CMenu, CObject)

CMenu::~CMenu()
{
    DestroyMenu();
}

CMenu* CMenu::FromHandle(HMENU handle)
{
    return static_cast<CMenu*>(MenuMap().FromHandle(handle));
}

void CMenu::DeleteTempMap()
{
    MenuMap().DeleteTemp();
}

BOOL CMenu::Attach(HMENU handle)
{
    ASSERT(m_hMenu == nullptr);
    if (!handle)
        return FALSE;
    // If ASSERT lets execution go on, the menu held so far is destroyed before its handle is
    // overwritten.
    if (m_hMenu)
        DestroyMenu();
    m_hMenu = handle;
    MenuMap().SetPermanent(handle, this);
    return TRUE;
}

HMENU CMenu::Detach()
{
    HMENU handle = m_hMenu;
    if (handle)
        MenuMap().RemovePermanent(handle, this);
    m_hMenu = nullptr;
    return handle;
}

BOOL CMenu::DestroyMenu()
{
    if (!m_hMenu)
        return FALSE;
    // The argument is evaluated first, so map entry and member are cleared before Windows can
    // reuse the handle. The :: selects the Win32 function rather than this method.
    return ::DestroyMenu(Detach());
}

BOOL CMenu::CreateMenu()
{
    return Attach(::CreateMenu());
}

BOOL CMenu::CreatePopupMenu()
{
    return Attach(::CreatePopupMenu());
}

BOOL CMenu::LoadMenu(UINT id)
{
    return LoadMenu(MAKEINTRESOURCEA(id));
}

BOOL CMenu::LoadMenu(LPCSTR name)
{
    HINSTANCE module = AfxFindResourceHandle(name, RT_MENU);
    if (!module)
        return FALSE;
    return Attach(::LoadMenuA(module, name));
}

BOOL CMenu::LoadMenu(HINSTANCE module, UINT id)
{
    // Looks in the given module alone, without the AfxFindResourceHandle search of the other
    // overloads.
    return Attach(::LoadMenuA(module, MAKEINTRESOURCEA(id)));
}

BOOL CMenu::LoadMenuIndirect(const void* menuTemplate)
{
    return menuTemplate ? Attach(::LoadMenuIndirectA(menuTemplate)) : FALSE;
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, LPCSTR text)
{
    // With MF_POPUP, idOrPopup is a submenu handle, and that submenu is from then on destroyed
    // together with this menu.
    return ::AppendMenuA(m_hMenu, flags, idOrPopup, text);
}

BOOL CMenu::AppendMenu(UINT flags, UINT_PTR idOrPopup, const CBitmap* bitmap)
{
    return ::AppendMenuA(m_hMenu, flags | MF_BITMAP, idOrPopup, BitmapItem(bitmap));
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text)
{
    return ::InsertMenuA(m_hMenu, position, flags, idOrPopup, text);
}

BOOL CMenu::InsertMenu(UINT position, UINT flags, UINT_PTR idOrPopup, const CBitmap* bitmap)
{
    return ::InsertMenuA(m_hMenu, position, flags | MF_BITMAP, idOrPopup, BitmapItem(bitmap));
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, LPCSTR text)
{
    return ::ModifyMenuA(m_hMenu, position, flags, idOrPopup, text);
}

BOOL CMenu::ModifyMenu(UINT position, UINT flags, UINT_PTR idOrPopup, const CBitmap* bitmap)
{
    return ::ModifyMenuA(m_hMenu, position, flags | MF_BITMAP, idOrPopup, BitmapItem(bitmap));
}

BOOL CMenu::RemoveMenu(UINT position, UINT flags)
{
    // Unlike DeleteMenu this leaves a submenu alive, so its map entry stays correct.
    return ::RemoveMenu(m_hMenu, position, flags);
}

BOOL CMenu::DeleteMenu(UINT position, UINT flags)
{
    // A submenu destroyed with its item must not stay in the map under a
    // handle Windows may give to another menu.
    if (HMENU sub = (flags & MF_BYPOSITION) ? ::GetSubMenu(m_hMenu, static_cast<int>(position)) : nullptr) {
        // LookupPermanent rather than FromHandle, so no wrapper is made for a dying menu. Detach
        // empties the owner, whose destructor then does not destroy the same handle again.
        if (auto* owner = static_cast<CMenu*>(MenuMap().LookupPermanent(sub)))
            owner->Detach();
    }
    return ::DeleteMenu(m_hMenu, position, flags);
}

UINT CMenu::EnableMenuItem(UINT item, UINT flags)
{
    // The result is the previous state; the -1 for a missing item becomes 0xFFFFFFFF.
    return static_cast<UINT>(::EnableMenuItem(m_hMenu, item, flags));
}

UINT CMenu::CheckMenuItem(UINT item, UINT flags)
{
    return static_cast<UINT>(::CheckMenuItem(m_hMenu, item, flags));
}

BOOL CMenu::CheckMenuRadioItem(UINT first, UINT last, UINT item, UINT flags)
{
    return ::CheckMenuRadioItem(m_hMenu, first, last, item, flags);
}

BOOL CMenu::SetMenuItemBitmaps(UINT position, UINT flags, const CBitmap* unchecked, const CBitmap* checked)
{
    return ::SetMenuItemBitmaps(m_hMenu, position, flags,
                                unchecked ? static_cast<HBITMAP>(unchecked->m_hObject) : nullptr,
                                checked ? static_cast<HBITMAP>(checked->m_hObject) : nullptr);
}

BOOL CMenu::SetDefaultItem(UINT item, BOOL byPosition)
{
    return ::SetMenuDefaultItem(m_hMenu, item, byPosition);
}

UINT CMenu::GetDefaultItem(UINT flags, BOOL byPosition) const
{
    // Win32 takes byPosition before the flags, the reverse of this method's order.
    return ::GetMenuDefaultItem(m_hMenu, byPosition, flags);
}

CMenu* CMenu::GetSubMenu(int position) const
{
    // The result may be a temporary wrapper that DeleteTempMap discards, so callers should not
    // keep it.
    return FromHandle(::GetSubMenu(m_hMenu, position));
}

int CMenu::GetMenuItemCount() const
{
    return ::GetMenuItemCount(m_hMenu);
}

UINT CMenu::GetMenuItemID(int position) const
{
    // An item that opens a submenu has no id and gives 0xFFFFFFFF.
    return ::GetMenuItemID(m_hMenu, position);
}

UINT CMenu::GetMenuState(UINT item, UINT flags) const
{
    return ::GetMenuState(m_hMenu, item, flags);
}

int CMenu::GetMenuString(UINT item, CString& text, UINT flags) const
{
    text.Empty();
    // With a null buffer the call just returns the text length, without the terminator.
    int length = ::GetMenuStringA(m_hMenu, item, nullptr, 0, flags);
    if (length <= 0)
        return 0;
    // One byte more for the terminator: "Open" gives length 4 and a buffer of 5.
    std::vector<char> buffer(static_cast<std::size_t>(length) + 1, '\0');
    int n = ::GetMenuStringA(m_hMenu, item, buffer.data(), length + 1, flags);
    text = CString(buffer.data(), n);
    return text.GetLength();
}

int CMenu::GetMenuString(UINT item, LPSTR text, int maxCount, UINT flags) const
{
    if (!text || maxCount <= 0)
        return 0;
    // Through a string of the full length: some systems fill a short buffer
    // to the last byte without a terminator.
    CString full;
    GetMenuString(item, full, flags);
    AfxCopyField(text, static_cast<std::size_t>(maxCount), full);
    // Counted in the caller's buffer, so a text cut to fit reports its shortened length.
    return static_cast<int>(std::strlen(text));
}

BOOL CMenu::GetMenuItemInfo(UINT item, LPMENUITEMINFOA info, BOOL byPosition) const
{
    // The caller must have set cbSize in the structure.
    return ::GetMenuItemInfoA(m_hMenu, item, byPosition, info);
}

BOOL CMenu::SetMenuItemInfo(UINT item, LPCMENUITEMINFOA info, BOOL byPosition)
{
    return ::SetMenuItemInfoA(m_hMenu, item, byPosition, info);
}

BOOL CMenu::TrackPopupMenu(UINT flags, int x, int y, HWND owner, LPCRECT ignored) const
{
    // With TPM_RETURNCMD in the flags the value is the chosen command id, not a success flag.
    return ::TrackPopupMenu(m_hMenu, flags, x, y, 0, owner, ignored);
}

void CMenu::DrawItem(LPDRAWITEMSTRUCT)
{
}

void CMenu::MeasureItem(LPMEASUREITEMSTRUCT)
{
}
