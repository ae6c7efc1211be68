// Colour columns of the multi-column list: an owner-drawn list painted into
// a memory bitmap (WM_PRINTCLIENT, as the list paints itself) shows each cell
// of a colour column on the colour its row object gives, with a text that
// reads on it, while the other cells keep the list's colours.
#include <gtest/gtest.h>

#include <windows.h>

#include <map>
#include <memory>
#include <string>

#include "afx.h"
#include "common32.h"

namespace {

constexpr UINT kIdListe = 4322;
constexpr COLORREF kRouge = RGB(255, 0, 0);
constexpr COLORREF kMarine = RGB(0, 0, 128);
constexpr COLORREF kJaune = RGB(255, 255, 0);
constexpr COLORREF kVert = RGB(0, 160, 0);

// A row object that gives a colour for some of its columns.
class CObjPastille : public CObjLigneMC {
public:
    CObjPastille(std::map<int, COLORREF> couleurs, std::string code) : m_couleurs(std::move(couleurs)), m_code(std::move(code)) {}
    CString TexteColonne(int nColonne) const override
    {
        return nColonne == 0 ? CString("ligne") : CString(m_code.c_str());
    }
    COLORREF CouleurColonne(int nColonne) const override
    {
        const auto i = m_couleurs.find(nColonne);
        return i == m_couleurs.end() ? CLR_INVALID : i->second;
    }

private:
    std::map<int, COLORREF> m_couleurs;
    std::string m_code;
};

// The list's client area as it paints it, in a 32-bit bitmap.
class CCapture {
public:
    explicit CCapture(HWND fenetre)
    {
        ::GetClientRect(fenetre, &m_client);
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof info.bmiHeader;
        info.bmiHeader.biWidth = m_client.right;
        info.bmiHeader.biHeight = -m_client.bottom;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        void* bits = nullptr;
        m_dc = ::CreateCompatibleDC(nullptr);
        m_bitmap = ::CreateDIBSection(m_dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        if (!m_dc || !m_bitmap)
            return;
        m_ancien = ::SelectObject(m_dc, m_bitmap);
        // A colour no drawing uses: what stays of it was not painted.
        HBRUSH fond = ::CreateSolidBrush(RGB(1, 2, 3));
        ::FillRect(m_dc, &m_client, fond);
        ::DeleteObject(fond);
        ::SendMessageA(fenetre, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(m_dc), PRF_CLIENT | PRF_ERASEBKGND);
    }
    ~CCapture()
    {
        if (m_ancien)
            ::SelectObject(m_dc, m_ancien);
        if (m_bitmap)
            ::DeleteObject(m_bitmap);
        if (m_dc)
            ::DeleteDC(m_dc);
    }
    CCapture(const CCapture&) = delete;
    CCapture& operator=(const CCapture&) = delete;
    bool Prete() const { return m_ancien != nullptr; }
    // The pixels of the rectangle that have that colour.
    int Compte(const CRect& rect, COLORREF couleur) const
    {
        int n = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                n += ::GetPixel(m_dc, x, y) == couleur ? 1 : 0;
        return n;
    }

private:
    RECT m_client{};
    HDC m_dc = nullptr;
    HBITMAP m_bitmap = nullptr;
    HGDIOBJ m_ancien = nullptr;
};

class CouleursDeColonne : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!AfxGetApp())
            m_app = std::make_unique<CWinApp>("test_common32_controls");
        ASSERT_TRUE(m_proprietaire.CreateEx(0, AfxRegisterWndClass(0), "proprietaire", WS_OVERLAPPEDWINDOW, 0, 0, 500,
                                            300, nullptr, nullptr));
        // Column 1 and 2 are colour columns; column 0 is not, whatever its
        // rows give.
        m_liste.InitListe(3, 3);
        m_liste.FixeFormatColonne(0, 11, 0);
        m_liste.FixeFormatColonne(1, 11, CQLListBoxMC::TYPE_COULEUR);
        m_liste.FixeFormatColonne(2, 11, CQLListBoxMC::TYPE_COULEUR);
        ASSERT_TRUE(m_liste.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_OWNERDRAWFIXED |
                                       LBS_HASSTRINGS | LBS_NOINTEGRALHEIGHT,
                                   CRect(10, 10, 410, 210), &m_proprietaire, kIdListe));
        ASSERT_TRUE(m_liste.AppliqueDisposition("0;1;3;0,30;1,65;2,100"));
        m_proprietaire.ShowWindow(SW_SHOW);

        ASSERT_EQ(0, m_liste.AjouteObjet(std::make_unique<CObjPastille>(
                         std::map<int, COLORREF>{{0, kVert}, {1, kRouge}}, "A1")));
        ASSERT_EQ(1, m_liste.AjouteObjet(std::make_unique<CObjPastille>(
                         std::map<int, COLORREF>{{1, kMarine}, {2, kJaune}}, "WWW")));
        ASSERT_EQ(2, m_liste.AjouteLigne("texte\tB2\tC3"));
    }
    void TearDown() override
    {
        m_liste.DestroyWindow();
        m_proprietaire.DestroyWindow();
        m_app.reset();
    }

    std::unique_ptr<CWinApp> m_app;
    CWnd m_proprietaire;
    CQLListBoxMC m_liste;
};

} // namespace

TEST_F(CouleursDeColonne, TheCellColourIsTheRowsForColourColumnsOnly)
{
    const struct {
        int ligne, colonne;
        COLORREF attendue;
    } cas[] = {
        {0, 0, CLR_INVALID}, // the row gives one, the column is not a colour column
        {0, 1, kRouge},
        {0, 2, CLR_INVALID}, // the row gives none
        {1, 1, kMarine},
        {1, 2, kJaune},
        {2, 1, CLR_INVALID}, // a text row has no colours
        {3, 1, CLR_INVALID}, // no such row
        {0, 3, CLR_INVALID}, // no such column
        {0, -1, CLR_INVALID},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.attendue, m_liste.CouleurCellule(c.ligne, c.colonne)) << c.ligne << "," << c.colonne;
}

TEST_F(CouleursDeColonne, AColourCellIsPaintedOnItsColourWithATextThatReadsOnIt)
{
    m_liste.SetCurSel(-1);
    CCapture capture(m_liste.m_hWnd);
    ASSERT_TRUE(capture.Prete());
    const COLORREF fenetre = ::GetSysColor(COLOR_WINDOW);
    const struct {
        int ligne, colonne;
        COLORREF fond;   // the cell's background
        COLORREF texte;  // CLR_INVALID: not looked at
        COLORREF absente; // a colour the cell must not show
    } cas[] = {
        {0, 0, fenetre, CLR_INVALID, kVert},
        {0, 1, kRouge, RGB(255, 255, 255), RGB(0, 0, 0)},
        {0, 2, fenetre, CLR_INVALID, kRouge},
        {1, 1, kMarine, RGB(255, 255, 255), RGB(0, 0, 0)},
        {1, 2, kJaune, RGB(0, 0, 0), RGB(255, 255, 255)},
        {2, 1, fenetre, CLR_INVALID, kRouge},
        {2, 2, fenetre, CLR_INVALID, kJaune},
    };
    for (const auto& c : cas) {
        const CRect cellule = m_liste.RectDeCellule(c.ligne, c.colonne);
        ASSERT_FALSE(cellule.IsRectEmpty()) << c.ligne << "," << c.colonne;
        const int surface = cellule.Width() * cellule.Height();
        // The background covers the cell, apart from its text.
        EXPECT_GT(capture.Compte(cellule, c.fond) * 10, surface * 6) << c.ligne << "," << c.colonne;
        EXPECT_EQ(0, capture.Compte(cellule, RGB(1, 2, 3))) << c.ligne << "," << c.colonne << ": not painted";
        EXPECT_EQ(0, capture.Compte(cellule, c.absente)) << c.ligne << "," << c.colonne;
        if (c.texte != CLR_INVALID) {
            EXPECT_GT(capture.Compte(cellule, c.texte), 0) << c.ligne << "," << c.colonne << ": its text";
        }
    }
}

TEST_F(CouleursDeColonne, ASelectedRowKeepsItsCellColoursAndHighlightsTheOthers)
{
    m_liste.SetCurSel(0);
    CCapture capture(m_liste.m_hWnd);
    ASSERT_TRUE(capture.Prete());
    const COLORREF surligne = ::GetSysColor(COLOR_HIGHLIGHT);
    ASSERT_NE(kRouge, surligne);
    const struct {
        int colonne;
        COLORREF fond;
    } cas[] = {{0, surligne}, {1, kRouge}, {2, surligne}};
    for (const auto& c : cas) {
        const CRect cellule = m_liste.RectDeCellule(0, c.colonne);
        EXPECT_GT(capture.Compte(cellule, c.fond) * 10, cellule.Width() * cellule.Height() * 6) << c.colonne;
    }
    // The next row is not selected: its colour cells are as before.
    const CRect suivante = m_liste.RectDeCellule(1, 2);
    EXPECT_GT(capture.Compte(suivante, kJaune) * 10, suivante.Width() * suivante.Height() * 6);
    EXPECT_EQ(0, capture.Compte(m_liste.RectDeCellule(1, 0), surligne));
}

TEST_F(CouleursDeColonne, TheColourFollowsTheLayoutThatShowsTheColumn)
{
    // Column 1 moved to the front, column 2 hidden.
    ASSERT_TRUE(m_liste.AppliqueDisposition("0;1;2;1,40;0,100"));
    CCapture capture(m_liste.m_hWnd);
    ASSERT_TRUE(capture.Prete());
    const CRect devant = m_liste.RectDeCellule(1, 1);
    ASSERT_FALSE(devant.IsRectEmpty());
    EXPECT_EQ(0, devant.left);
    EXPECT_GT(capture.Compte(devant, kMarine) * 10, devant.Width() * devant.Height() * 6);
    // The hidden column paints nothing of its colour anywhere on the row.
    RECT ligne{};
    ASSERT_NE(LB_ERR, m_liste.GetItemRect(1, &ligne));
    EXPECT_EQ(0, capture.Compte(CRect(ligne), kJaune));
}
