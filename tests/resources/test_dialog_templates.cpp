// The language dialog's template: the controls the dialog code works with, on
// a grid that keeps every button apart and inside the dialog.
#include <gtest/gtest.h>

#include <windows.h>

#include <vector>

#include "support/app_folder.h"

using namespace qxtest;

namespace {

// Builds the language dialog from its template as a modeless window and measures the result,
// without the program's own dialog code. The fixture loads the library and creates the dialog anew
// for each test, then takes both down. This procedure handles nothing beyond initialisation, so
// styles, sizes and visibility are those the template gives.
INT_PTR CALLBACK ProcedureMuette(HWND, UINT message, WPARAM, LPARAM)
{
    // TRUE for WM_INITDIALOG lets the system set the default focus; 0 for the rest leaves them to
    // the default dialog handling.
    return message == WM_INITDIALOG;
}

class DialogueChoixLangue : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_bibliotheque = LoadLibraryA(BinPath("FixtureChoixLangue.dll").c_str());
        ASSERT_NE(nullptr, m_bibliotheque);
        m_dialogue = CreateDialogParamA(m_bibliotheque, MAKEINTRESOURCEA(30218), nullptr, ProcedureMuette, 0);
        ASSERT_NE(nullptr, m_dialogue);
    }
    void TearDown() override
    {
        // TearDown also runs when an ASSERT in SetUp fails, hence the null checks. The window goes
        // before the library its template came from.
        if (m_dialogue)
            DestroyWindow(m_dialogue);
        if (m_bibliotheque)
            FreeLibrary(m_bibliotheque);
    }

    HMODULE m_bibliotheque = nullptr;
    HWND m_dialogue = nullptr;
};

std::vector<int> Boutons()
{
    std::vector<int> ids;
    // Eleven language buttons, 31000 to 31010; with IDCANCEL the list holds twelve.
    for (int id = 31000; id <= 31010; ++id)
        ids.push_back(id);
    ids.push_back(IDCANCEL);
    return ids;
}

} // namespace

TEST_F(DialogueChoixLangue, HasTheSizeAndFontOfTheDialog)
{
    RECT attendu{0, 0, 292, 193};
    // Turns dialog units into pixels using the dialog's own font, so a changed font shows up as
    // well as a changed size.
    ASSERT_TRUE(MapDialogRect(m_dialogue, &attendu));
    RECT client{};
    GetClientRect(m_dialogue, &client);
    EXPECT_EQ(attendu.right, client.right);
    EXPECT_EQ(attendu.bottom, client.bottom);
    EXPECT_FALSE(IsWindowVisible(m_dialogue)) << "shown only by the modal run";
}

TEST_F(DialogueChoixLangue, EveryButtonIsOwnerDrawnVisibleAndApart)
{
    RECT client{};
    GetClientRect(m_dialogue, &client);
    std::vector<RECT> places;
    for (int id : Boutons()) {
        HWND bouton = GetDlgItem(m_dialogue, id);
        ASSERT_NE(nullptr, bouton) << id;
        const LONG style = GetWindowLongA(bouton, GWL_STYLE);
        // The button type is a number in the low bits, not a flag, so it is masked and compared
        // whole.
        EXPECT_EQ(BS_OWNERDRAW, style & BS_TYPEMASK) << id;
        EXPECT_TRUE(style & WS_VISIBLE) << id;
        EXPECT_TRUE(style & WS_TABSTOP) << id;
        RECT place{};
        GetWindowRect(bouton, &place);
        // A RECT is two POINTs, so both corners go from screen to dialog coordinates in one call.
        MapWindowPoints(nullptr, m_dialogue, reinterpret_cast<POINT*>(&place), 2);
        EXPECT_GE(place.left, client.left) << id;
        EXPECT_GE(place.top, client.top) << id;
        EXPECT_LE(place.right, client.right) << id;
        EXPECT_LE(place.bottom, client.bottom) << id;
        // Room for the 32-pixel icon and a name beside it.
        EXPECT_GE(place.right - place.left, 80) << id;
        EXPECT_GE(place.bottom - place.top, 32) << id;
        for (const RECT& autre : places) {
            RECT commun{};
            // Touching edges pass: a button ending at x = 80 and another starting at 80 share no
            // area.
            EXPECT_FALSE(IntersectRect(&commun, &place, &autre)) << id << " overlaps another button";
        }
        // Added after the comparison, so a button is never tested against itself.
        places.push_back(place);
    }
}

TEST_F(DialogueChoixLangue, LanguageListIsASortedHiddenDropDown)
{
    HWND liste = GetDlgItem(m_dialogue, 30377);
    ASSERT_NE(nullptr, liste);
    char classe[32] = {};
    GetClassNameA(liste, classe, sizeof classe);
    EXPECT_STREQ("ComboBox", classe);
    const LONG style = GetWindowLongA(liste, GWL_STYLE);
    // The low two bits hold the combo kind: CBS_DROPDOWN is 2, while CBS_DROPDOWNLIST is 3 and
    // would fail here.
    EXPECT_EQ(CBS_DROPDOWN, style & 3);
    EXPECT_TRUE(style & CBS_SORT);
    EXPECT_FALSE(style & WS_VISIBLE);
}
