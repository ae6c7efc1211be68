// The button with a bitmap and its caption: the bitmap drawn at the size
// given or fitted to the button, beside the caption or alone in the middle,
// its top-left colour transparent, greyed when disabled.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>

#include "afx.h"
#include "common32.h"
#include "common32_button_bmp_txt.h"

namespace {

constexpr UINT kBitmapQuadrants = 59991; // the test program's own bitmap

class BoutonImageEtTexte : public ::testing::Test {
protected:
    // An application object is made only if the program has none yet; otherwise m_app stays null
    // and its reset in TearDown does nothing. The button is 120 by 50, the size the layout test
    // reckons with.
    void SetUp() override
    {
        if (!AfxGetApp())
            m_app = std::make_unique<CWinApp>("test_common32_controls");
        FixeRessourcesLangue(nullptr);
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                      nullptr));
        ASSERT_TRUE(m_bouton.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 130, 60), &m_parent, 10060));
    }
    // The button is destroyed before its parent, and the application object goes last.
    void TearDown() override
    {
        m_bouton.DestroyWindow();
        m_parent.DestroyWindow();
        m_app.reset();
    }
    // Draws the button's face into a bitmap of its size; the pixels read
    // from it afterwards.
    void Dessiner(UINT etat)
    {
        // Calls DrawItem directly with the structure a parent receives in WM_DRAWITEM, so no
        // painting has to be awaited. Each call needs its LibererDessin before the next one, since
        // the handles are members and would be overwritten.
        RECT client{};
        m_bouton.GetClientRect(&client);
        HDC ecran = ::GetDC(nullptr);
        m_dc = ::CreateCompatibleDC(ecran);
        // Made compatible with the screen: a new memory DC holds a monochrome bitmap, and one made
        // from it would lose the colours.
        m_toile = ::CreateCompatibleBitmap(ecran, client.right, client.bottom);
        ::ReleaseDC(nullptr, ecran);
        // The former object is kept because a bitmap cannot be deleted while it is selected in a
        // DC.
        m_ancienne = ::SelectObject(m_dc, m_toile);
        DRAWITEMSTRUCT dessin{};
        dessin.CtlType = ODT_BUTTON;
        dessin.CtlID = 10060;
        dessin.itemAction = ODA_DRAWENTIRE;
        dessin.itemState = etat;
        dessin.hwndItem = m_bouton.m_hWnd;
        dessin.hDC = m_dc;
        dessin.rcItem = client;
        m_bouton.DrawItem(&dessin);
    }
    COLORREF Pixel(int x, int y) const { return ::GetPixel(m_dc, x, y); }
    // To be called once the pixels have been read. The null DC left at the end makes a second call
    // do nothing.
    void LibererDessin()
    {
        if (!m_dc)
            return;
        ::SelectObject(m_dc, m_ancienne);
        ::DeleteObject(m_toile);
        ::DeleteDC(m_dc);
        m_dc = nullptr;
    }

    std::unique_ptr<CWinApp> m_app;
    CWnd m_parent;
    CQLButtonBmpAndTxt m_bouton;
    HDC m_dc = nullptr;
    HBITMAP m_toile = nullptr;
    HGDIOBJ m_ancienne = nullptr;
};

} // namespace

TEST_F(BoutonImageEtTexte, TheBitmapIsDrawnAtTheSizeGivenOrFittedToTheButton)
{
    m_bouton.SetIdImage(kBitmapQuadrants);
    EXPECT_EQ(CSize(2, 2), m_bouton.GetTailleImage()) << "its own size";
    m_bouton.SetIdImage(kBitmapQuadrants, 32, 32);
    EXPECT_EQ(CSize(32, 32), m_bouton.GetTailleImage());
    // The margin is taken once from each dimension, not once per side: 120 x 50 with 10 gives 110
    // x 40. At 8 x 8 the result would be -2, so the size stops at 1.
    const struct {
        int largeur, hauteur, marge;
        CSize attendue;
    } cas[] = {{120, 50, 10, {110, 40}}, {40, 40, 10, {30, 30}}, {8, 8, 10, {1, 1}}};
    for (const auto& c : cas) {
        m_bouton.MoveWindow(10, 10, c.largeur, c.hauteur);
        m_bouton.AjusteImageAuBouton(c.marge);
        EXPECT_EQ(c.attendue, m_bouton.GetTailleImage()) << c.largeur << "x" << c.hauteur;
    }
    // An unknown id must also clear the size left by the former bitmap.
    m_bouton.SetIdImage(4242, 0, 0);
    EXPECT_EQ(CSize(0, 0), m_bouton.GetTailleImage()) << "a bitmap that is not there";
}

TEST_F(BoutonImageEtTexte, AloneTheBitmapIsCentredWithACaptionItStandsOnItsLeft)
{
    m_bouton.SetIdImage(kBitmapQuadrants, 20, 20);
    HDC dc = ::GetDC(m_bouton.m_hWnd);
    const RECT face{0, 0, 120, 50};
    CRect image, texte;
    m_bouton.DispositionSur(face, image, texte, dc);
    // (120 - 20) / 2 = 50 and (50 - 20) / 2 = 15 give the left and top edges.
    EXPECT_EQ(CRect(50, 15, 70, 35), image);
    EXPECT_TRUE(texte.IsRectEmpty());

    m_bouton.SetWindowText("Photo");
    m_bouton.DispositionSur(face, image, texte, dc);
    // Measured in the same DC that was given to DispositionSur, so that the two widths can be
    // compared.
    SIZE taille{};
    ::GetTextExtentPoint32A(dc, "Photo", 5, &taille);
    ::ReleaseDC(m_bouton.m_hWnd, dc);
    EXPECT_EQ(image.right + CQLButtonBmpAndTxt::kEcart, texte.left);
    EXPECT_EQ(taille.cx, texte.Width());
    // The pair is centred.
    EXPECT_LE(std::abs((image.left - face.left) - (face.right - texte.right)), 1);
    EXPECT_EQ(20, image.Width());
}

TEST_F(BoutonImageEtTexte, TheTopLeftColourIsTransparentAndADisabledButtonGreysThePicture)
{
    m_bouton.SetIdImage(kBitmapQuadrants, 40, 40);
    CRect image, texte;
    RECT client{};
    m_bouton.GetClientRect(&client);
    // The button has no caption here, so there is no text to measure and the DC can be null.
    m_bouton.DispositionSur(client, image, texte, nullptr);
    const COLORREF face = ::GetSysColor(COLOR_BTNFACE);
    Dessiner(0);
    // The bitmap of 2 x 2 pixels is stretched to 40 x 40, so each of its pixels covers a square of
    // 20. Ten pixels in from the edges is the middle of each square, away from the seams. In a
    // face of 120 x 50 the points are x = 50 and 70, y = 15 and 35.
    const int g = image.left + 10, d = image.right - 10, h = image.top + 10, b = image.bottom - 10;
    EXPECT_EQ(face, Pixel(g, h)) << "magenta is the transparent colour";
    EXPECT_EQ(RGB(0, 0, 255), Pixel(d, h));
    EXPECT_EQ(RGB(0, 255, 0), Pixel(g, b));
    EXPECT_EQ(RGB(255, 0, 0), Pixel(d, b));
    LibererDessin();

    Dessiner(ODS_DISABLED);
    // The top-left square is left out: it is transparent and shows the face, not the picture.
    for (const POINT p : {POINT{d, h}, POINT{g, b}, POINT{d, b}}) {
        const COLORREF c = Pixel(p.x, p.y);
        EXPECT_TRUE(GetRValue(c) == GetGValue(c) && GetGValue(c) == GetBValue(c))
            << "grey, not colour: " << std::hex << c;
    }
    LibererDessin();

    // Held: the picture moves one pixel down and right.
    Dessiner(ODS_SELECTED);
    // image.right is the first column outside the picture at rest. Blue there, from the top-right
    // square, shows that the picture has moved.
    EXPECT_EQ(RGB(0, 0, 255), Pixel(image.right, image.top + 1));
    LibererDessin();
}
