// Texts, menus, cursors of the language library and of the resource chain.
#include <gtest/gtest.h>

#include "common32.h"
#include "support/app_folder.h"

using namespace qxtest;

namespace {

class LanguageResources : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_langue = LoadLibraryA(BinPath("UiText40C.dll").c_str());
        ASSERT_NE(m_langue, nullptr);
    }
    void TearDown() override
    {
        FixeRessourcesLangue(nullptr);
        AfxRemoveResourceModule(m_langue);
        if (m_langue)
            FreeLibrary(m_langue);
    }
    HMODULE m_langue = nullptr;
};

}  // namespace

TEST_F(LanguageResources, StringsComeFromTheLanguageLibraryFirst)
{
    FixeRessourcesLangue(m_langue);
    EXPECT_EQ(DonneRessourcesLangue(), m_langue);
    // Both the language library and the program hold 30001: the language wins.
    EXPECT_EQ(QLLoadString(30001), "Impossible d'initialiser les sockets de Windows. Le programme va s'arrêter.");
    // What the language library lacks comes from the program.
    EXPECT_EQ(QLLoadString(59999), "Seulement dans le programme");
    EXPECT_EQ(SousChaine(QLLoadString(59990), 1, "\n"), "Bulle");
    // Nobody holds it.
    EXPECT_EQ(QLLoadString(59997), "");
}

TEST_F(LanguageResources, WithoutALanguageLibraryTheChainAnswers)
{
    FixeRessourcesLangue(nullptr);
    EXPECT_EQ(QLLoadString(30001), "Texte du programme pour 30001");
    AfxAddResourceModule(m_langue);
    // The program comes first on the chain; a string only the library has is found there.
    EXPECT_EQ(QLLoadString(30001), "Texte du programme pour 30001");
}

TEST_F(LanguageResources, LanguageLibraryLoadedAsDataAlsoServes)
{
    HMODULE donnees = LoadLibraryExA(BinPath("UiText40C.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(donnees, nullptr);
    FixeRessourcesLangue(donnees);
    EXPECT_NE(QLLoadString(30001).Find("sockets"), -1);
    FixeRessourcesLangue(nullptr);
    FreeLibrary(donnees);
}

TEST_F(LanguageResources, MenusAndCursors)
{
    FixeRessourcesLangue(m_langue);
    HMENU menu = QLLoadMenu(59998);
    ASSERT_NE(menu, nullptr);
    HMENU sousMenu = GetSubMenu(menu, 0);
    ASSERT_NE(sousMenu, nullptr);
    EXPECT_EQ(GetMenuItemCount(sousMenu), 2);
    char texte[64] = "";
    GetMenuStringA(sousMenu, 32772, texte, sizeof texte, MF_BYCOMMAND);
    EXPECT_STREQ(texte, "Deuxième");
    DestroyMenu(menu);
    EXPECT_EQ(QLLoadMenu(59997), nullptr);

    // A cursor nobody has gives the arrow rather than no cursor at all.
    EXPECT_EQ(QLLoadCursor(24077), LoadCursorA(nullptr, IDC_ARROW));
}

TEST_F(LanguageResources, LongStringsAreNotCut)
{
    CString texte = QLLoadString(59996);
    EXPECT_EQ(texte.GetLength(), 700);
    EXPECT_EQ(texte.Right(10), "0123456789");
}
