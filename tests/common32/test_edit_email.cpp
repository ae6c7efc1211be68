// The e-mail edit warns on an address of an unexpected form but keeps every
// text; the owner's length limit holds. The hollow brush of transparent labels.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "afx.h"
#include "common32.h"
#include "common32_brosse_creuse.h"
#include "common32_edit_email.h"

TEST(AdresseEMail, TheExpectedFormIsNameAtDomainWithADot)
{
    // The accepted form has one @ with a name before it, no blank or tab anywhere, and a domain
    // with a dot that is neither first, last nor doubled. Blanks at the end are not trimmed: they
    // make the address unexpected.
    const struct {
        const char* texte;
        BOOL attendue;
    } cas[] = {
        {"a@b.fr", TRUE},
        {"jean.dupont@cabinet-dentaire.example.fr", TRUE},
        {"Marie_O'Neil+rdv@mail.co.uk", TRUE},
        {"", FALSE},
        {"jean.dupont", FALSE},
        {"jean@", FALSE},
        {"@cabinet.fr", FALSE},
        {"jean@cabinet", FALSE},
        {"jean@@cabinet.fr", FALSE},
        {"jean@cab@inet.fr", FALSE},
        {"jean dupont@cabinet.fr", FALSE},
        {"jean@cabinet.fr ", FALSE},
        {"jean@.cabinet.fr", FALSE},
        {"jean@cabinet.fr.", FALSE},
        {"jean@cabinet..fr", FALSE},
        {"jean\t@cabinet.fr", FALSE},
    };
    for (const auto& c : cas)
        EXPECT_EQ(c.attendue, CQLEditEMail::AdresseDeFormeAttendue(c.texte)) << '"' << c.texte << '"';
    EXPECT_FALSE(CQLEditEMail::AdresseDeFormeAttendue(nullptr));
}

namespace {

class EditEMail : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An application object is made only if the process has none. Otherwise m_app stays empty
        // and TearDown leaves the existing one alone.
        if (!AfxGetApp())
            m_app = std::make_unique<CWinApp>("test_common32_controls");
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                      nullptr));
        // Set before the window exists, so the edit must remember the limit and apply it on
        // creation. 49 characters and the closing zero fill a 50-byte field.
        m_email.FixeLongueurMax(49);
        ASSERT_TRUE(m_email.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 250, 30), &m_parent,
                                   7341));
        // A second edit that can take the focus, since leaving the first one is what makes it
        // weigh its text.
        ASSERT_TRUE(m_autre.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 40, 250, 60), &m_parent, 7342));
        m_parent.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(m_parent.m_hWnd);
    }
    void TearDown() override
    {
        // The children go before their parent, whose destruction would otherwise destroy their
        // windows too, and the application object goes last.
        m_email.DestroyWindow();
        m_autre.DestroyWindow();
        m_parent.DestroyWindow();
        m_app.reset();
    }
    // The colour the parent's colour question sets for the edit's text.
    COLORREF CouleurDuTexte()
    {
        // The text colour is preset to RGB(1, 2, 3), so this value comes back if nobody answers
        // the question with a colour.
        HDC dc = ::CreateCompatibleDC(nullptr);
        ::SetTextColor(dc, RGB(1, 2, 3));
        // The same message an edit sends its parent before painting, sent here by hand with the
        // edit's handle, so that no pixels need to be read.
        m_parent.SendMessage(WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(m_email.m_hWnd));
        const COLORREF couleur = ::GetTextColor(dc);
        ::DeleteDC(dc);
        return couleur;
    }
    std::string Texte() const
    {
        CString texte;
        m_email.GetWindowText(texte);
        return std::string(texte);
    }

    std::unique_ptr<CWinApp> m_app;
    CWnd m_parent;
    CQLEditEMail m_email;
    CEdit m_autre;
};

} // namespace

TEST_F(EditEMail, AnUnexpectedAddressIsKeptAsWrittenAndShownInTheWarningColour)
{
    // An empty text gives no warning, although AdresseDeFormeAttendue answers FALSE for it: a
    // missing address is not a wrong one.
    const struct {
        const char* texte;
        bool avertit;
    } cas[] = {
        {"dupont@cabinet.fr", false},
        {"dupont chez cabinet", true},
        {"", false},
        {"dupont@cabinet", true},
    };
    for (const auto& c : cas) {
        // A text set by the program is weighed at once, without waiting for the focus to leave.
        m_email.SetWindowText(c.texte); // as a record's address is shown
        EXPECT_EQ(c.texte, Texte()) << "never refused";
        EXPECT_EQ(c.avertit, m_email.Avertit() != FALSE) << c.texte;
        if (c.avertit)
            EXPECT_EQ(CQLEditEMail::CouleurDAvertissement(), CouleurDuTexte()) << c.texte;
        else
            EXPECT_NE(CQLEditEMail::CouleurDAvertissement(), CouleurDuTexte()) << c.texte;
    }
}

TEST_F(EditEMail, TypingIsWeighedWhenTheEditIsLeftAndTheOwnersLimitHolds)
{
    m_email.SetFocus();
    for (char c : std::string("dupont"))
        m_email.SendMessage(WM_CHAR, static_cast<unsigned char>(c), 1);
    EXPECT_FALSE(m_email.Avertit()) << "no warning while the address is typed";
    // Moving the focus to the other edit ends the typing and has the text weighed.
    m_autre.SetFocus();
    EXPECT_TRUE(m_email.Avertit());
    EXPECT_EQ("dupont", Texte());

    m_email.SetFocus();
    for (char c : std::string("@cabinet.fr"))
        m_email.SendMessage(WM_CHAR, static_cast<unsigned char>(c), 1);
    m_autre.SetFocus();
    // This also shows that the letters were added at the end: put in front they would give
    // "@cabinet.frdupont", which has no name before the @ and would still warn.
    EXPECT_FALSE(m_email.Avertit());

    // 49 characters at most, as the owner's 50-byte field keeps.
    m_email.SetWindowText("");
    m_email.SetFocus();
    // Of the 60 letters typed, the last 11 find the edit full and are dropped. WM_CHAR is used
    // because the limit holds for typing, not for a text set by the program.
    for (int i = 0; i < 60; ++i)
        m_email.SendMessage(WM_CHAR, 'a' + i % 26, 1);
    EXPECT_EQ(49u, Texte().size());
    EXPECT_EQ(49, m_email.GetLongueurMax());
}

TEST_F(EditEMail, ALimitSetOnAnAttachedEditAppliesAtOnce)
{
    // The window already exists here, so the new limit must reach the control itself, which
    // EM_GETLIMITTEXT asks.
    m_email.FixeLongueurMax(10);
    EXPECT_EQ(10, static_cast<int>(m_email.SendMessage(EM_GETLIMITTEXT, 0, 0)));
    CQLEditEMail attache;
    attache.FixeLongueurMax(5);
    // A window belongs to one object at a time: m_autre gives up its handle before attache takes
    // it. The limit of 5 was set without a window and must be applied on attaching.
    ASSERT_TRUE(attache.SubclassWindow(m_autre.UnsubclassWindow()));
    EXPECT_EQ(5, static_cast<int>(attache.SendMessage(EM_GETLIMITTEXT, 0, 0)));
    // Handed back so that attache ends without a window and TearDown finds the one of m_autre to
    // destroy.
    m_autre.SubclassWindow(attache.UnsubclassWindow());
}

TEST(BrosseDeFondCreux, TheHollowBrushPaintsNothingAndTheLabelsBackgroundIsTransparent)
{
    HBRUSH brosse = DonneBrosseDeFondCreux();
    ASSERT_NE(nullptr, brosse);
    LOGBRUSH description{};
    // GetObjectA returns the number of bytes it wrote, so the full size proves that the whole
    // description was filled in.
    ASSERT_EQ(static_cast<int>(sizeof description), ::GetObjectA(brosse, sizeof description, &description));
    EXPECT_EQ(static_cast<UINT>(BS_HOLLOW), description.lbStyle);
    // Since each call gives the same handle, a caller must not delete it; this test leaves it
    // alone as well.
    EXPECT_EQ(brosse, DonneBrosseDeFondCreux()) << "one shared brush";

    // Over a red area the brush leaves the red, the label's text goes on it
    // without a background.
    HDC ecran = ::GetDC(nullptr);
    HDC dc = ::CreateCompatibleDC(ecran);
    HBITMAP toile = ::CreateCompatibleBitmap(ecran, 40, 20);
    ::ReleaseDC(nullptr, ecran);
    HGDIOBJ ancienne = ::SelectObject(dc, toile);
    RECT tout{0, 0, 40, 20};
    HBRUSH rouge = ::CreateSolidBrush(RGB(255, 0, 0));
    ::FillRect(dc, &tout, rouge);
    ::SetBkMode(dc, OPAQUE);
    // The mode was set to OPAQUE just before, so TRANSPARENT can come only from this call, which
    // returns the brush at the same time.
    EXPECT_EQ(brosse, FondCreuxPourTexte(dc));
    EXPECT_EQ(TRANSPARENT, ::GetBkMode(dc));
    ::FillRect(dc, &tout, brosse);
    ::SetBkColor(dc, RGB(255, 255, 255));
    ::TextOutA(dc, 0, 0, " ", 1); // a blank: only a background could show
    // Near the corner lies the cell of the blank, which an opaque background would have turned
    // white. The second point is far from the text and tests the brush alone.
    EXPECT_EQ(RGB(255, 0, 0), ::GetPixel(dc, 2, 5));
    EXPECT_EQ(RGB(255, 0, 0), ::GetPixel(dc, 30, 15));
    ::SelectObject(dc, ancienne);
    ::DeleteObject(rouge);
    ::DeleteObject(toile);
    ::DeleteDC(dc);
}
