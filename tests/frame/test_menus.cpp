// The main window's menu bar read from another process, and its popups
// filled as they open.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "programme_en_marche.h"
#include "startup_fixture.h"
#include "support/app_folder.h"
#include "support/child_process.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// Checks menus at two levels: the bar resources in the language libraries, loaded as plain data,
// and the bar of a programme started once for the whole suite. The fixture's tests share that
// programme's window, so a button added or removed in one test is still there in the next unless
// the bar is reset. Popups are filled in answer to WM_INITMENUPOPUP, so a test must go through
// Ouvrir before it reads a popup's items. Positions count from zero along the bar.
constexpr int kPosActions = 5;
constexpr int kPosFauteuils = 6;
constexpr UINT kMessageReseau = 30564;

// The buffer starts zeroed, so a position with no text gives an empty string; a label beyond 255
// characters is cut.
std::string Texte(HMENU menu, int position)
{
    char texte[256] = {};
    GetMenuStringA(menu, position, texte, sizeof texte, MF_BYPOSITION);
    return texte;
}

class MenusEnMarche : public ::testing::Test {
protected:
    // The workstation exists before the programme starts and is deleted after it, in
    // TearDownTestSuite.
    static void SetUpTestSuite()
    {
        s_poste = new PosteDeTest;
        s_programme = new Programme;
        s_fenetre = s_programme->Fenetre();
    }
    static void TearDownTestSuite()
    {
        delete s_programme;
        delete s_poste;
        s_fenetre = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(nullptr, s_fenetre);
        // The bar is installed whatever this platform lets another process read.
        ASSERT_NE(nullptr, GetMenu(s_fenetre));
        // GetMenuItemCount answers -1 on failure, which here means a platform limit, so the test
        // is skipped rather than failed.
        if (GetMenuItemCount(GetMenu(s_fenetre)) < 0)
            GTEST_SKIP() << "menus of another process cannot be read here";
    }

    // Opens a popup of the menu bar as the system would, and returns it.
    HMENU Ouvrir(int position) const
    {
        HMENU popup = GetSubMenu(GetMenu(s_fenetre), position);
        // SendMessage returns once the frame has handled the message, so the popup is already
        // filled when the handle is returned. The high word FALSE says it is not the window's
        // system menu.
        SendMessageA(s_fenetre, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(position, FALSE));
        return popup;
    }

    static PosteDeTest* s_poste;
    static Programme* s_programme;
    static HWND s_fenetre;
};
PosteDeTest* MenusEnMarche::s_poste = nullptr;
Programme* MenusEnMarche::s_programme = nullptr;
HWND MenusEnMarche::s_fenetre = nullptr;

} // namespace

// The menu bar of each language library: the popups the program fills sit
// where it looks for them.
TEST(MenusDesLangues, DynamicPopupsAreAtTheirPositions)
{
    struct Cas {
        const char* bibliotheque;
        int posModules;
    };
    for (const Cas& cas : {Cas{"UiText40C.dll", 8}, Cas{"UiText409.dll", 7}}) {
        HMODULE module = LoadLibraryExA(BinPath(cas.bibliotheque).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(nullptr, module) << cas.bibliotheque;
        HMENU barre = LoadMenuA(module, MAKEINTRESOURCEA(30028));
        ASSERT_NE(nullptr, barre) << cas.bibliotheque;
        // One more entry follows the modules popup: 8 + 2 = 10 entries in French, 7 + 2 = 9 in the
        // other library.
        EXPECT_EQ(cas.posModules + 2, GetMenuItemCount(barre)) << cas.bibliotheque;
        for (int position : {0, 2, 4, kPosActions, kPosFauteuils, cas.posModules})
            EXPECT_NE(nullptr, GetSubMenu(barre, position)) << cas.bibliotheque << " " << position;
        EXPECT_EQ("&Modules", Texte(barre, cas.posModules)) << cas.bibliotheque;
        // The practitioners popup keeps two fixed items before the list.
        EXPECT_EQ(2, GetMenuItemCount(GetSubMenu(barre, 4))) << cas.bibliotheque;
        // This bar is attached to no window, so nothing else would destroy it.
        DestroyMenu(barre);
        FreeLibrary(module);
    }
}

TEST_F(MenusEnMarche, MenuBarOfTheLanguageLibraryIsInstalled)
{
    HMENU barre = GetMenu(s_fenetre);
    ASSERT_NE(nullptr, barre);
    // French: the modules popup comes after a ninth popup.
    EXPECT_GE(GetMenuItemCount(barre), 9);
    for (int position : {kPosActions, kPosFauteuils})
        EXPECT_NE(nullptr, GetSubMenu(barre, position)) << position;
    // Rebuilding keeps the same bar (no popup added or lost).
    const int avant = GetMenuItemCount(barre);
    SendMessageA(s_fenetre, WMU_RECONSTRUIRE_MENUS, 0, 0);
    // The bar is asked for again because the rebuild could have installed another handle.
    EXPECT_EQ(avant, GetMenuItemCount(GetMenu(s_fenetre)));
}

TEST_F(MenusEnMarche, ActionsPopupListsTheButtonsWithTheirShortcuts)
{
    // Starts from an empty action bar, whatever an earlier test left in the shared programme.
    SendMessageA(s_fenetre, WMU_REINITIALISER_BARRE_ACTION, 0, 0);
    std::vector<int> actions;
    for (int id = 24500; id < 24511; ++id)
        if (SendMessageA(s_fenetre, WMU_AJOUTER_BOUTON_ACTION, id, 0))
            actions.push_back(id);
    // Eleven buttons take the shortcut digit past its turn: index 9 gives (9 + 1) % 10 = 0, and
    // index 10 gives 1 again.
    ASSERT_EQ(11u, actions.size());
    SendMessageA(s_fenetre, WMU_FIXER_ETAT_BOUTON_ACTION, actions[2], 1);

    HMENU popup = Ouvrir(kPosActions);
    ASSERT_NE(nullptr, popup);
    // Also guards the loop: GetMenuState answers -1 for a missing item, which would read as
    // checked.
    ASSERT_EQ(static_cast<int>(actions.size()) + 2, GetMenuItemCount(popup));
    for (size_t i = 0; i < actions.size(); ++i) {
        EXPECT_EQ(static_cast<UINT>(actions[i]), GetMenuItemID(popup, static_cast<int>(i))) << i;
        const std::string suffixe = "\tCtrl+" + std::to_string((i + 1) % 10);
        const std::string texte = Texte(popup, static_cast<int>(i));
        EXPECT_TRUE(texte.size() >= suffixe.size() && texte.ends_with(suffixe)) << i << ": " << texte;
        const bool coche = (GetMenuState(popup, static_cast<UINT>(i), MF_BYPOSITION) & MF_CHECKED) != 0;
        EXPECT_EQ(i == 2, coche) << i;
    }
    // GetMenuItemID answers 0 for a separator; the network message entry comes after it.
    EXPECT_EQ(0u, GetMenuItemID(popup, static_cast<int>(actions.size())));
    EXPECT_EQ(kMessageReseau, GetMenuItemID(popup, static_cast<int>(actions.size()) + 1));

    // A second opening rebuilds rather than appends.
    SendMessageA(s_fenetre, WMU_SUPPRIMER_BOUTON_ACTION, actions[0], 0);
    popup = Ouvrir(kPosActions);
    // Ten buttons are left, plus the two fixed entries: 12, or 11 + 1. Appending to the first
    // filling would give 25.
    EXPECT_EQ(static_cast<int>(actions.size()) + 1, GetMenuItemCount(popup));
    // Shortcuts follow the position, so the former second button moves up to Ctrl+1.
    EXPECT_TRUE(Texte(popup, 0).ends_with("\tCtrl+1"));
    SendMessageA(s_fenetre, WMU_REINITIALISER_BARRE_ACTION, 0, 0);
}

TEST_F(MenusEnMarche, ChairsPopupChecksNoChairWhenNoneIsChosen)
{
    HMENU popup = Ouvrir(kPosFauteuils);
    ASSERT_NE(nullptr, popup);
    // Without an item, GetMenuState would answer -1 and the check below would pass for nothing.
    ASSERT_GE(GetMenuItemCount(popup), 1);
    EXPECT_NE(0u, GetMenuState(popup, 0, MF_BYPOSITION) & MF_CHECKED);
}
