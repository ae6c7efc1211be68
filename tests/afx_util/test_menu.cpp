// CMenu built at run time and loaded from the resources.
#include "afx.h"
#include "fixture_library.h"

#include <gtest/gtest.h>

namespace {

// The values run without gaps from 100 to 105. The radio test depends on this: it passes ID_SMALL
// and ID_LARGE as the two ends of a range, so ID_MEDIUM has to stay between them.
enum : UINT { ID_OPEN = 100, ID_SAVE, ID_QUIT, ID_SMALL, ID_MEDIUM, ID_LARGE };

// A menu bar "Fichier" (Ouvrir, Enregistrer, separator, Quitter) and
// "Affichage" (three sizes), built as the program builds its menus.
void BuildMenu(CMenu& bar)
{
    // A failing ASSERT returns from this helper only. The calling test carries on with whatever
    // part of the bar was built.
    ASSERT_TRUE(bar.CreateMenu());
    CMenu file;
    ASSERT_TRUE(file.CreatePopupMenu());
    ASSERT_TRUE(file.AppendMenu(MF_STRING, ID_OPEN, "&Ouvrir"));
    ASSERT_TRUE(file.AppendMenu(MF_STRING, ID_QUIT, "&Quitter"));
    // The insertion by command goes in front of the named item, so the order becomes Ouvrir,
    // Enregistrer, Quitter. Position 2 is then Quitter, and the separator inserted there lands
    // just before it. Swapping the two insertions would put the separator after Quitter.
    ASSERT_TRUE(file.InsertMenu(ID_QUIT, MF_BYCOMMAND | MF_STRING, ID_SAVE, "&Enregistrer"));
    ASSERT_TRUE(file.InsertMenu(2, MF_BYPOSITION | MF_SEPARATOR));
    // The popup now belongs to the bar.
    ASSERT_TRUE(bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(file.Detach()), "&Fichier"));

    CMenu view;
    ASSERT_TRUE(view.CreatePopupMenu());
    view.AppendMenu(MF_STRING, ID_SMALL, "Petit");
    view.AppendMenu(MF_STRING, ID_MEDIUM, "Moyen");
    view.AppendMenu(MF_STRING, ID_LARGE, "Grand");
    ASSERT_TRUE(bar.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(view.Detach()), "&Affichage"));
}

TEST(CMenuTest, ItemsSubmenusAndStrings)
{
    CMenu bar;
    BuildMenu(bar);
    ASSERT_EQ(bar.GetMenuItemCount(), 2);
    EXPECT_EQ(bar.GetMenuItemID(0), static_cast<UINT>(-1)) << "a submenu has no command";
    CMenu* file = bar.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    // The wrapper has to hold the very handle that Win32 reports for this position, not a copy of
    // the menu.
    EXPECT_EQ(file->m_hMenu, GetSubMenu(bar, 0));
    EXPECT_EQ(bar.GetSubMenu(5), nullptr);

    struct Item { UINT id; const char* text; };
    // The separator was inserted without an ID or a text, so it reads back as 0 and "".
    const Item items[] = {{ID_OPEN, "&Ouvrir"}, {ID_SAVE, "&Enregistrer"}, {0, ""}, {ID_QUIT, "&Quitter"}};
    ASSERT_EQ(file->GetMenuItemCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(file->GetMenuItemID(i), items[i].id) << i;
        CString text;
        file->GetMenuString(i, text, MF_BYPOSITION);
        EXPECT_STREQ(text, items[i].text) << i;
    }
    CString text;
    // The return value is the length of the text, counting the ampersand: "&Affichage" has 10
    // characters.
    EXPECT_EQ(bar.GetMenuString(1, text, MF_BYPOSITION), 10);
    EXPECT_STREQ(text, "&Affichage");
    EXPECT_GT(bar.GetMenuString(ID_LARGE, text, MF_BYCOMMAND), 0) << "commands are found in submenus";
    EXPECT_STREQ(text, "Grand");
    EXPECT_EQ(bar.GetMenuString(9999, text, MF_BYCOMMAND), 0);
    // The text still held "Grand" from the previous call, so a failed lookup has to clear it.
    EXPECT_TRUE(text.IsEmpty());

    char small[4];
    // Four bytes leave room for three characters and the terminator, hence "&En".
    file->GetMenuString(ID_SAVE, small, sizeof small, MF_BYCOMMAND);
    EXPECT_STREQ(small, "&En") << "the buffer form never overflows";

    ASSERT_TRUE(file->ModifyMenu(ID_SAVE, MF_BYCOMMAND | MF_STRING, ID_SAVE, "Enregistrer &sous"));
    file->GetMenuString(ID_SAVE, text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "Enregistrer &sous");
}

TEST(CMenuTest, CheckEnableAndRadio)
{
    CMenu bar;
    BuildMenu(bar);
    CMenu* file = bar.GetSubMenu(0);

    // The return value is the state before the call: unchecked at first, checked on the second
    // call, and -1 when no item has the ID.
    EXPECT_EQ(bar.CheckMenuItem(ID_OPEN, MF_BYCOMMAND | MF_CHECKED), static_cast<UINT>(MF_UNCHECKED));
    EXPECT_EQ(bar.CheckMenuItem(ID_OPEN, MF_BYCOMMAND | MF_UNCHECKED), static_cast<UINT>(MF_CHECKED));
    EXPECT_EQ(bar.CheckMenuItem(9999, MF_BYCOMMAND | MF_CHECKED), static_cast<UINT>(-1));
    // Position 1 in the file popup is Enregistrer, so the state is read back through ID_SAVE.
    file->CheckMenuItem(1, MF_BYPOSITION | MF_CHECKED);
    EXPECT_TRUE(file->GetMenuState(ID_SAVE, MF_BYCOMMAND) & MF_CHECKED);

    EXPECT_EQ(bar.EnableMenuItem(ID_QUIT, MF_BYCOMMAND | MF_GRAYED), static_cast<UINT>(MF_ENABLED));
    EXPECT_TRUE(file->GetMenuState(ID_QUIT, MF_BYCOMMAND) & MF_GRAYED);
    EXPECT_EQ(bar.EnableMenuItem(ID_QUIT, MF_BYCOMMAND | MF_ENABLED), static_cast<UINT>(MF_GRAYED));
    EXPECT_FALSE(file->GetMenuState(ID_QUIT, MF_BYCOMMAND) & (MF_GRAYED | MF_DISABLED));
    EXPECT_EQ(file->GetMenuState(3, MF_BYPOSITION) & MF_SEPARATOR, 0u);
    EXPECT_NE(file->GetMenuState(2, MF_BYPOSITION) & MF_SEPARATOR, 0u);

    CMenu* view = bar.GetSubMenu(1);
    ASSERT_TRUE(view->CheckMenuRadioItem(ID_SMALL, ID_LARGE, ID_MEDIUM, MF_BYCOMMAND));
    // The second call has to move the mark: Moyen loses it when Grand gets it, which leaves only
    // the last entry of the expected table checked.
    ASSERT_TRUE(view->CheckMenuRadioItem(ID_SMALL, ID_LARGE, ID_LARGE, MF_BYCOMMAND));
    const UINT expected[] = {0, 0, MF_CHECKED};
    for (UINT i = 0; i < 3; ++i) {
        EXPECT_EQ(view->GetMenuState(i, MF_BYPOSITION) & MF_CHECKED, expected[i]) << i;
        MENUITEMINFOA info = {};
        info.cbSize = sizeof info;
        info.fMask = MIIM_FTYPE;
        // TRUE makes the first argument a position, so the loop index can be used directly.
        ASSERT_TRUE(view->GetMenuItemInfo(i, &info, TRUE));
        if (expected[i]) {
            EXPECT_TRUE(info.fType & MFT_RADIOCHECK);
        }
    }
}

TEST(CMenuTest, ItemInfoAndRemoveVersusDelete)
{
    CMenu bar;
    BuildMenu(bar);

    MENUITEMINFOA info = {};
    info.cbSize = sizeof info;
    // The mask limits the call to the item data, so the text and the ID of the item stay as they
    // are. The item is reached from the bar by its command, although it sits in a popup.
    info.fMask = MIIM_DATA;
    info.dwItemData = 0x1234;
    ASSERT_TRUE(bar.SetMenuItemInfo(ID_MEDIUM, &info));
    MENUITEMINFOA back = {};
    back.cbSize = sizeof back;
    back.fMask = MIIM_DATA;
    ASSERT_TRUE(bar.GetMenuItemInfo(ID_MEDIUM, &back));
    EXPECT_EQ(back.dwItemData, 0x1234u);

    // RemoveMenu leaves the submenu alive for its new owner; DeleteMenu
    // destroys it.
    HMENU view = GetSubMenu(bar, 1);
    ASSERT_TRUE(bar.RemoveMenu(1, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(view));
    // Once removed, the popup is no longer destroyed with the bar. Attaching it gives it an owner
    // that will destroy it.
    CMenu owner;
    owner.Attach(view);
    EXPECT_EQ(CMenu::FromHandle(view), &owner);

    HMENU file = GetSubMenu(bar, 0);
    ASSERT_TRUE(bar.DeleteMenu(0, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(file));
    EXPECT_EQ(bar.GetMenuItemCount(), 0);
}

TEST(CMenuTest, DestroyedWithItsObject)
{
    HMENU handle;
    HMENU sub;
    {
        CMenu bar;
        BuildMenu(bar);
        handle = bar.m_hMenu;
        sub = GetSubMenu(handle, 0);
        EXPECT_EQ(CMenu::FromHandle(handle), &bar);
    }
    EXPECT_FALSE(IsMenu(handle));
    EXPECT_FALSE(IsMenu(sub)) << "submenus go with the bar";

    CMenu detached;
    detached.CreatePopupMenu();
    // Detach leaves the wrapper empty, so its DestroyMenu has nothing to act on and returns false.
    // The handle now belongs to the test, which destroys it at the end.
    HMENU kept = detached.Detach();
    EXPECT_EQ(detached.m_hMenu, nullptr);
    EXPECT_FALSE(detached.DestroyMenu());
    EXPECT_TRUE(IsMenu(kept));
    DestroyMenu(kept);
}

TEST(CMenuTest, LoadFromTheResourceChainOrAModule)
{
    CMenu menu;
    // This load has to come before the fixture is constructed, since the same call succeeds
    // afterwards.
    EXPECT_FALSE(menu.LoadMenu(IDM_FIXTURE_MENU)) << "not on the chain yet";

    FixtureLibrary fixture;
    ASSERT_NE(fixture.Module(), nullptr);
    ASSERT_TRUE(menu.LoadMenu(IDM_FIXTURE_MENU));
    ASSERT_EQ(menu.GetMenuItemCount(), 2);
    CMenu* file = menu.GetSubMenu(0);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->GetMenuItemCount(), 3);
    EXPECT_EQ(file->GetMenuItemID(0), static_cast<UINT>(ID_FIXTURE_OPEN));
    // Unlike the bar built in code, the second entry here is a plain command and has an ID of its
    // own.
    EXPECT_EQ(menu.GetMenuItemID(1), static_cast<UINT>(ID_FIXTURE_HELP));
    CString text;
    menu.GetMenuString(0, text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&Fichier");

    CMenu direct;
    EXPECT_TRUE(direct.LoadMenu(fixture.Module(), IDM_FIXTURE_MENU));
    CMenu absent;
    EXPECT_FALSE(absent.LoadMenu(fixture.Module(), IDM_FIXTURE_MENU + 50));
    EXPECT_EQ(absent.m_hMenu, nullptr);
}

// Anything with an m_hWnd can own a popup menu.
struct WindowLike {
    HWND m_hWnd;
};

// Chooses the second item of the open popup menu with the keyboard.
void CALLBACK ChooseSecondItem(HWND, UINT, UINT_PTR id, DWORD)
{
    // The timer would fire again every 100 ms, so it is stopped first and the keys are posted
    // once.
    KillTimer(nullptr, id);
    // "#32768" is the window class the system uses for menus. If no such window is found, EndMenu
    // closes the menu so that the test does not wait for a choice forever.
    HWND menu = FindWindowA("#32768", nullptr);
    if (!menu) {
        EndMenu();
        return;
    }
    // The menu opens with nothing selected: the first Down selects item one, the second Down item
    // two, and Return chooses it.
    PostMessageA(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(menu, WM_KEYDOWN, VK_DOWN, 0);
    PostMessageA(menu, WM_KEYDOWN, VK_RETURN, 0);
}

TEST(CMenuTest, TrackPopupMenuWithAWindowWrapper)
{
    HWND hwnd = CreateWindowExA(0, "STATIC", "propriétaire", WS_POPUP, 0, 0, 50, 50,
                                nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    ASSERT_NE(hwnd, nullptr);
    WindowLike owner{hwnd};
    CMenu popup;
    ASSERT_TRUE(popup.CreatePopupMenu());
    popup.AppendMenu(MF_STRING, ID_OPEN, "Ouvrir");
    popup.AppendMenu(MF_STRING, ID_SAVE, "Enregistrer");
    // The timer has to be started before the menu opens, because TrackPopupMenu returns only when
    // the menu closes. Its own message loop dispatches the timer callback meanwhile.
    SetTimer(nullptr, 0, 100, ChooseSecondItem);
    // TPM_RETURNCMD makes the result the chosen command, here 101, instead of a success flag.
    EXPECT_EQ(popup.TrackPopupMenu(TPM_RETURNCMD | TPM_NONOTIFY, 10, 10, &owner), static_cast<int>(ID_SAVE));
    DestroyWindow(hwnd);
}

} // namespace
