// Drawing helpers and interface colours.
#include "store_fixture.h"

using namespace qxtest;

namespace {

// A white 40 x 40 bitmap to draw into, read back pixel by pixel.
class Toile {
public:
    // The bitmap is made compatible with the screen and not with the new memory DC, which starts
    // with a monochrome bitmap and would give one without colours.
    Toile()
    {
        HDC ecran = GetDC(nullptr);
        m_dc = CreateCompatibleDC(ecran);
        m_bitmap = CreateCompatibleBitmap(ecran, 40, 40);
        ReleaseDC(nullptr, ecran);
        m_ancien = SelectObject(m_dc, m_bitmap);
        RECT tout{0, 0, 40, 40};
        // White is the mark of an untouched pixel in the tests below. The brush is a stock object
        // and is not deleted.
        FillRect(m_dc, &tout, static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH)));
    }
    ~Toile()
    {
        // A bitmap cannot be deleted while it is selected into a DC, so the former one goes back
        // first, then the bitmap and the DC are deleted.
        SelectObject(m_dc, m_ancien);
        DeleteObject(m_bitmap);
        DeleteDC(m_dc);
    }
    HDC dc() const { return m_dc; }
    // Keep x and y within 0 to 39: outside, GetPixel gives CLR_INVALID, whose three channels of
    // 255 Teinte would read as 'w'.
    COLORREF Pixel(int x, int y) const { return GetPixel(m_dc, x, y); }

private:
    HDC m_dc;
    HBITMAP m_bitmap;
    HGDIOBJ m_ancien;
};

// The strongest channel of a colour: 'r', 'g', 'b', or 'w' for white, '?' otherwise.
char Teinte(COLORREF c)
{
    // The limits are wide, so that a slightly altered colour still counts, and a colour between
    // them gives '?': RGB(200, 120, 0) is too green for 'r' and not green enough for 'g'.
    int r = GetRValue(c), g = GetGValue(c), b = GetBValue(c);
    if (r > 200 && g > 200 && b > 200)
        return 'w';
    // Red and blue both strong with little green, such as RGB(255, 0, 255), give 'm'.
    if (r > 150 && b > 150 && g < 100)
        return 'm';
    if (r > 150 && g < 100 && b < 100)
        return 'r';
    if (g > 150 && r < 100 && b < 100)
        return 'g';
    if (b > 150 && r < 100 && g < 100)
        return 'b';
    return '?';
}

}  // namespace

TEST(Drawing, IconCentredInItsRectangle)
{
    Toile toile;
    DessineUneIcone(toile.dc(), RECT{0, 0, 40, 40}, 59990);
    EXPECT_EQ(Teinte(toile.Pixel(20, 20)), 'r');
    EXPECT_EQ(Teinte(toile.Pixel(4, 4)), 'r');   // the 32-pixel icon covers 4 to 35
    EXPECT_EQ(Teinte(toile.Pixel(35, 35)), 'r');
    EXPECT_EQ(Teinte(toile.Pixel(3, 20)), 'w');
    EXPECT_EQ(Teinte(toile.Pixel(36, 20)), 'w');
    // Too small for 32 pixels: the 16-pixel icon.
    Toile petite;
    // In 20 pixels the 16-pixel icon leaves a margin of (20 - 16) / 2 = 2 and covers 2 to 17, so x
    // = 1 stays white.
    DessineUneIcone(petite.dc(), RECT{0, 0, 20, 20}, 59990);
    EXPECT_EQ(Teinte(petite.Pixel(10, 10)), 'r');
    EXPECT_EQ(Teinte(petite.Pixel(1, 10)), 'w');
    // An icon nobody has draws nothing.
    Toile vide;
    DessineUneIcone(vide.dc(), RECT{0, 0, 40, 40}, 59989);
    EXPECT_EQ(Teinte(vide.Pixel(20, 20)), 'w');
}

TEST(Drawing, IconWithItsCaption)
{
    Toile toile;
    // Black text lets the search below tell the caption from the white ground and from the red
    // icon, which both have a high red channel.
    SetTextColor(toile.dc(), RGB(0, 0, 0));
    DessineUneIconeATexte(toile.dc(), RECT{0, 0, 40, 20}, 59990);
    // One line: the 16-pixel icon at the left, the caption after it.
    EXPECT_EQ(Teinte(toile.Pixel(8, 10)), 'r');
    bool texte = false;
    // Starts to the right of the 16-pixel icon and stops at the first dark pixel. The shape of the
    // letters is not checked, since it depends on the font.
    for (int x = 22; x < 40 && !texte; ++x)
        for (int y = 0; y < 20 && !texte; ++y)
            texte = GetRValue(toile.Pixel(x, y)) < 128;
    EXPECT_TRUE(texte) << "caption drawn right of the icon";
}

TEST(Drawing, BitmapsStretchedAndWithTheirMask)
{
    Toile toile;
    // The picture has four coloured quarters. Stretched over 40 x 40 each takes 20 x 20, and the
    // points read lie well inside them, away from the edges where stretching could mix colours.
    DessineUnBitmap(toile.dc(), RECT{0, 0, 40, 40}, 59991);
    EXPECT_EQ(Teinte(toile.Pixel(8, 8)), 'm') << std::hex << toile.Pixel(8, 8);
    EXPECT_EQ(Teinte(toile.Pixel(32, 8)), 'b');
    EXPECT_EQ(Teinte(toile.Pixel(8, 32)), 'g');
    EXPECT_EQ(Teinte(toile.Pixel(32, 32)), 'r');

    Toile masque;
    DessineUnBitmapAMasque(masque.dc(), RECT{0, 0, 40, 40}, 59991);
    EXPECT_EQ(Teinte(masque.Pixel(8, 8)), 'w'); // the top-left colour is transparent
    EXPECT_EQ(Teinte(masque.Pixel(32, 8)), 'b');
    EXPECT_EQ(Teinte(masque.Pixel(32, 32)), 'r');

    // Put elsewhere, the picture covers its rectangle only and lets the
    // destination show through its transparent pixels.
    Toile decale;
    // A blue ground this time, to prove that the transparent pixels keep what was there and are
    // not painted white.
    RECT bleu{0, 0, 40, 40};
    HBRUSH pinceau = CreateSolidBrush(RGB(0, 0, 255));
    FillRect(decale.dc(), &bleu, pinceau);
    DeleteObject(pinceau);
    // The rectangle is 20 pixels wide, so the quarters are 10 wide: (24, 24) falls in the top-left
    // one and (36, 36) in the bottom-right one. The blue quarter is not read, as it would look
    // like the ground.
    DessineUnBitmapAMasque(decale.dc(), RECT{20, 20, 40, 40}, 59991);
    EXPECT_EQ(Teinte(decale.Pixel(10, 10)), 'b') << "outside the rectangle";
    EXPECT_EQ(Teinte(decale.Pixel(24, 24)), 'b') << "the transparent quarter";
    EXPECT_EQ(Teinte(decale.Pixel(36, 36)), 'r');
    EXPECT_EQ(Teinte(decale.Pixel(24, 36)), 'g');
}

TEST(Colours, TextColourReadsOnItsBackground)
{
    struct Cas {
        COLORREF fond;
        COLORREF texte;
    };
    // The answer is black or white by how bright the background looks, not by the plain mean of
    // its channels: pure red and pure green have the same mean, yet red takes white text and green
    // takes black.
    const Cas cas[] = {
        {RGB(0, 0, 0), RGB(255, 255, 255)},     {RGB(255, 255, 255), RGB(0, 0, 0)},
        {RGB(0, 0, 128), RGB(255, 255, 255)},   {RGB(255, 255, 192), RGB(0, 0, 0)},
        {RGB(128, 128, 128), RGB(0, 0, 0)},     {RGB(255, 0, 0), RGB(255, 255, 255)},
        {RGB(0, 255, 0), RGB(0, 0, 0)},         {RGB(198, 214, 236), RGB(0, 0, 0)},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(DonneCouleurDeTexteInversee(c.fond), c.texte) << std::hex << c.fond;
}

using SchemeColours = MagasinPropre;

TEST_F(SchemeColours, ReadFromTheSettingsWithTheLibrarysDefaults)
{
    EXPECT_EQ(DonneCouleurDeFondEditActif(), DonneCouleurDuLogiciel("COLOR_INTERFACE_DEFAULTACTIVE"));
    // The names of colours are looked up without regard to case.
    EXPECT_EQ(DonneCouleurDuLogiciel("color_defaultbkg"), DonneCouleurDuLogiciel("COLOR_DEFAULTBKG"));
    // An unknown name gives the system's button face colour and not an error.
    EXPECT_EQ(DonneCouleurDuLogiciel("INCONNUE"), GetSysColor(COLOR_BTNFACE));
    // A colour is stored as its COLORREF number: RGB(10, 20, 30) is 10 + 20 * 256 + 30 * 65536 =
    // 1971210. The three settings get different colours, so a getter that read the wrong section
    // would show.
    ASSERT_TRUE(EcrireApplicationIni("Propriétés\\BarreDeBoutonDeModule", "BkgColor", static_cast<int>(RGB(10, 20, 30))));
    ASSERT_TRUE(EcrireApplicationIni("Propriétés\\Interface", "CouleurChampCourant", static_cast<int>(RGB(1, 2, 3))));
    ASSERT_TRUE(EcrireApplicationIni("Propriétés\\Dialogues", "BkgColor", static_cast<int>(RGB(255, 255, 192))));
    EXPECT_EQ(DonneCouleurDeFondBosse(), RGB(10, 20, 30));
    EXPECT_EQ(DonneCouleurDeFondEditCourant(), RGB(1, 2, 3));
    EXPECT_EQ(DonneCouleurDeFondDialogue(), RGB(255, 255, 192));
}
