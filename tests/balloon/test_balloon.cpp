// The balloon: its size from the text and the line height, one at a time,
// following its anchor, hidden by a left click and closed by a right click
// only while its display time runs.
#include <gtest/gtest.h>

#include <memory>

#include "FenetreBulle.h"

namespace {

class BulleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!AfxGetApp())
            m_app = std::make_unique<CWinApp>("test_balloon");
        ASSERT_TRUE(m_principale.CreateEx(0, AfxRegisterWndClass(0), "principale", WS_OVERLAPPEDWINDOW, 0, 0, 640,
                                          480, nullptr, nullptr));
        AfxGetApp()->m_pMainWnd = &m_principale;
    }
    void TearDown() override
    {
        if (m_bulle && CFenetreBulle::BulleAffichee())
            FermerBulle(m_bulle);
        AfxGetApp()->m_pMainWnd = nullptr;
        m_principale.DestroyWindow();
    }
    static RECT Rectangle(CWnd* fenetre)
    {
        RECT r{};
        ::GetWindowRect(fenetre->m_hWnd, &r);
        return r;
    }

    std::unique_ptr<CWinApp> m_app;
    CWnd m_principale;
    CFenetreBulle* m_bulle = nullptr;
};

} // namespace

TEST_F(BulleTest, SizeFollowsTheLinesAndTheLineHeight)
{
    struct Cas {
        const char* texte;
        RECT reference;
        LONG largeur, hauteur, gauche;
    };
    const Cas cas[] = {
        // One line: as wide as its characters; (0 + 6) lines high.
        {"Alerte", {100, 300, 300, 320}, 6 * 7, 6 * 16, 200 - 21},
        // Three lines: the reference's width; (2 + 6) × 16 high.
        {"Titre\nune\ndeux", {100, 300, 300, 320}, 200, 128, 100},
        // At the screen's left edge the balloon starts at 0 (and loses what was left of it).
        {"Titre\nune", {-120, 300, 80, 320}, 80, 112, 0},
    };
    for (const Cas& c : cas) {
        const RECT ancre{10, 10, 20, 20};
        m_bulle = CFenetreBulle::Afficher(&ancre, &c.reference, 7, 16, c.texte, 15, FALSE);
        ASSERT_NE(nullptr, m_bulle) << c.texte;
        const RECT r = Rectangle(m_bulle);
        EXPECT_EQ(c.largeur, r.right - r.left) << c.texte;
        EXPECT_EQ(c.hauteur, r.bottom - r.top) << c.texte;
        EXPECT_EQ(c.gauche, r.left) << c.texte;
        FermerBulle(m_bulle);
        EXPECT_FALSE(CFenetreBulle::BulleAffichee());
    }
}

TEST_F(BulleTest, OneBalloonAtATime)
{
    m_bulle = AfficherBulleTexte(RECT{200, 400, 260, 420}, "Contre-indications\nPénicilline");
    ASSERT_NE(nullptr, m_bulle);
    EXPECT_TRUE(CFenetreBulle::BulleAffichee());
    EXPECT_EQ(nullptr, AfficherBulleTexte(RECT{10, 10, 20, 20}, "Autre"));
    FermerBulle(m_bulle);
    m_bulle = AfficherBulleTexte(RECT{10, 10, 20, 20}, "Autre");
    EXPECT_NE(nullptr, m_bulle);
}

TEST_F(BulleTest, FollowsItsAnchorOnlyWhenItMoves)
{
    const RECT ancre{200, 400, 260, 420};
    const RECT reference{100, 300, 300, 320};
    m_bulle = CFenetreBulle::Afficher(&ancre, &reference, 7, 16, "Titre\nune", 15, TRUE);
    ASSERT_NE(nullptr, m_bulle);
    const RECT avant = Rectangle(m_bulle);
    m_bulle->Deplacer(&ancre);
    const RECT memeAncre = Rectangle(m_bulle);
    EXPECT_TRUE(::EqualRect(&avant, &memeAncre));
    const RECT ailleurs{230, 380, 290, 400};
    m_bulle->Deplacer(&ailleurs);
    const RECT apres = Rectangle(m_bulle);
    EXPECT_EQ(avant.left + 30, apres.left);
    EXPECT_EQ(avant.top - 20, apres.top);
    EXPECT_EQ(avant.right - avant.left, apres.right - apres.left);
}

TEST_F(BulleTest, ClicksHideOrCloseWhileTheTimeRuns)
{
    const RECT ancre{200, 400, 260, 420};
    const RECT reference{100, 300, 300, 320};
    m_bulle = CFenetreBulle::Afficher(&ancre, &reference, 7, 16, "Titre\nune", 15, TRUE);
    ASSERT_NE(nullptr, m_bulle);
    HWND fenetre = m_bulle->m_hWnd;
    ::SendMessageA(fenetre, WM_LBUTTONDOWN, 0, 0);
    EXPECT_FALSE(m_bulle->EstVisible());
    EXPECT_FALSE(::IsWindowVisible(fenetre));
    m_bulle->Montrer(TRUE);
    EXPECT_TRUE(::IsWindowVisible(fenetre));

    // Once the display time is over a right click leaves it.
    ::SendMessageA(fenetre, WM_TIMER, 500, 0);
    ::SendMessageA(fenetre, WM_RBUTTONDOWN, 0, 0);
    EXPECT_TRUE(::IsWindow(fenetre));
    FermerBulle(m_bulle);
    EXPECT_FALSE(::IsWindow(fenetre));

    // While it runs a right click closes it.
    m_bulle = CFenetreBulle::Afficher(&ancre, &reference, 7, 16, "Titre\nune", 15, TRUE);
    ASSERT_NE(nullptr, m_bulle);
    fenetre = m_bulle->m_hWnd;
    ::SendMessageA(fenetre, WM_RBUTTONDOWN, 0, 0);
    EXPECT_FALSE(::IsWindow(fenetre));
    EXPECT_FALSE(CFenetreBulle::BulleAffichee());
    m_bulle = nullptr;
}
