// Texts, menus, cursors and icons of the language library and of the
// resource chain, and the icons kept for drawing.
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

namespace {

// Width of an icon's picture; 0 when the handle is no icon (any more).
int LargeurIcone(HICON icone)
{
    ICONINFO infos{};
    if (!icone || !GetIconInfo(icone, &infos))
        return 0;
    BITMAP bitmap{};
    GetObjectA(infos.hbmColor ? infos.hbmColor : infos.hbmMask, sizeof bitmap, &bitmap);
    if (infos.hbmColor)
        DeleteObject(infos.hbmColor);
    DeleteObject(infos.hbmMask);
    return bitmap.bmWidth;
}

// The common icon file stands for a library holding icons: as the language
// library, or as an extension library on the resource chain.
class KeptIcons : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_icones = LoadLibraryExA(BinPath("IconesCommunes.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(m_icones, nullptr);
        ASSERT_NE(FindResourceA(m_icones, MAKEINTRESOURCEA(1), RT_GROUP_ICON), nullptr);
        ASSERT_EQ(FindResourceA(GetModuleHandleA(nullptr), MAKEINTRESOURCEA(1), RT_GROUP_ICON), nullptr);
    }
    void TearDown() override
    {
        FixeRessourcesLangue(nullptr);
        AfxRemoveResourceModule(m_icones);
        if (m_icones)
            FreeLibrary(m_icones);
    }
    HMODULE m_icones = nullptr;
};

}  // namespace

TEST_F(KeptIcons, OneIconPerSizeLoadedOnceAndKept)
{
    HICON grande = QLIconeGardee(59990, 32);
    HICON petite = QLIconeGardee(59990, 16);
    EXPECT_EQ(LargeurIcone(grande), 32);
    EXPECT_EQ(LargeurIcone(petite), 16);
    EXPECT_NE(grande, petite);
    EXPECT_EQ(QLIconeGardee(59990, 32), grande);
    EXPECT_EQ(QLIconeGardee(59990, 16), petite);
    // The system's large size when none is given.
    EXPECT_EQ(LargeurIcone(QLIconeGardee(59990)), GetSystemMetrics(SM_CXICON));
    EXPECT_EQ(QLIconeGardee(59989, 32), nullptr);
}

TEST_F(KeptIcons, TheLanguageLibrarysIconsGoWithIt)
{
    FixeRessourcesLangue(m_icones);
    HICON icone = QLIconeGardee(1, 32);
    ASSERT_EQ(LargeurIcone(icone), 32);
    EXPECT_EQ(QLIconeGardee(1, 32), icone);
    HICON duProgramme = QLIconeGardee(59990, 32);

    FixeRessourcesLangue(nullptr);
    // Destroyed, and no longer found: the program has no icon 1.
    EXPECT_EQ(LargeurIcone(icone), 0);
    EXPECT_EQ(QLIconeGardee(1, 32), nullptr);
    // The program's icons stay.
    EXPECT_EQ(QLIconeGardee(59990, 32), duProgramme);
    EXPECT_EQ(LargeurIcone(duProgramme), 32);

    FixeRessourcesLangue(m_icones);
    EXPECT_EQ(LargeurIcone(QLIconeGardee(1, 32)), 32);
}

TEST_F(KeptIcons, AnExtensionLibrarysIconsAreNotKeptButStillDrawn)
{
    AfxAddResourceModule(m_icones);
    EXPECT_EQ(QLIconeGardee(1, 32), nullptr);
    HICON chargee = QLLoadIcon(1, 32);
    EXPECT_EQ(LargeurIcone(chargee), 32);
    DestroyIcon(chargee);

    // Drawn all the same, through a load of its own.
    HDC ecran = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(ecran);
    HBITMAP toile = CreateCompatibleBitmap(ecran, 40, 40);
    HGDIOBJ ancienne = SelectObject(dc, toile);
    RECT tout{0, 0, 40, 40};
    FillRect(dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    DessineUneIcone(dc, tout, 1);
    int autres = 0;
    for (int y = 4; y < 36; y += 4)
        for (int x = 4; x < 36; x += 4)
            autres += GetPixel(dc, x, y) != RGB(255, 255, 255);
    EXPECT_GT(autres, 0);
    SelectObject(dc, ancienne);
    DeleteObject(toile);
    DeleteDC(dc);
    ReleaseDC(nullptr, ecran);
}
