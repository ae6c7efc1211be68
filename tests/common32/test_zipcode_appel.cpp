// The zip edit's own "..." button: a click opens the zip-code dialog of the
// main window with the zip typed so far, then the owner is told with the
// edit's id; a read-only or disabled edit opens nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "afx.h"
#include "common32.h"
#include "wmu_messages.h"

namespace {

// Runs the zip edit inside real windows and checks what it sends out. The fixture creates a main
// window and an owner page, each of a spying class that adds a line to one shared journal when its
// message arrives, then places the zip edit and a town edit on the page. A test clears the
// journal, triggers the button, F4 or a direct call, and compares the lines, whose order matters
// as much as their text. The messages are sent and not posted, so the journal is ready when the
// call returns.
constexpr UINT kIdZip = 7009;

// What reached the main window and the owner, in order.
std::vector<std::string> g_journal;

class CPrincipaleEspion : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WMU_OUVRIR_DIALOGUE_PARAMETRAGE) {
            // The text is copied into the journal at once, so nothing depends on the sender's
            // buffer later. A null pointer gives "(rien)", which keeps it apart from an empty zip.
            g_journal.push_back("dialogue " + std::to_string(wParam) + " " +
                                (lParam ? reinterpret_cast<const char*>(lParam) : "(rien)"));
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class CProprietaireZip : public CWnd {
protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WMU_RETOUR_DISPLAY_DIALOG) {
            g_journal.push_back("retour " + std::to_string(wParam));
            return 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class BoutonDuCodePostal : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Another test of the same program may already have left an application object. In that
        // case m_app stays null and TearDown's reset does nothing.
        if (!AfxGetApp())
            m_app = std::make_unique<CWinApp>("test_common32_controls");
        // The journal is global and outlives the fixture, so lines of an earlier test must go.
        g_journal.clear();
        ASSERT_TRUE(m_principale.CreateEx(0, AfxRegisterWndClass(0), "principale", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100,
                                          nullptr, nullptr));
        AfxGetApp()->m_pMainWnd = &m_principale;
        ASSERT_TRUE(m_page.CreateEx(0, AfxRegisterWndClass(0), "page", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr,
                                    nullptr));
        ASSERT_TRUE(m_zip.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 10, 130, 32), &m_page, kIdZip));
        ASSERT_TRUE(m_ville.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(140, 10, 280, 32), &m_page, 7010));
        m_zip.LierVille(&m_ville);
        // IsWindowVisible also requires visible parents, so the visibility checks on a button need
        // the page shown.
        m_page.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // Untied first, so the zip edit does not stay tied to a town edit that is being destroyed.
        m_zip.LierVille(nullptr);
        m_zip.DestroyWindow();
        m_ville.DestroyWindow();
        m_page.DestroyWindow();
        // Cleared before the window goes: the application object may outlive this fixture and must
        // not keep its address.
        AfxGetApp()->m_pMainWnd = nullptr;
        m_principale.DestroyWindow();
        m_app.reset();
    }
    void CliquerLeBouton()
    {
        // A failed ASSERT leaves only this helper and the calling test goes on.
        ASSERT_NE(nullptr, m_zip.BoutonAppel());
        ::SendMessageA(m_zip.BoutonAppel(), BM_CLICK, 0, 0);
    }

    std::unique_ptr<CWinApp> m_app;
    CPrincipaleEspion m_principale;
    CProprietaireZip m_page;
    CQLEditZipCode m_zip;
    CEdit m_ville;
};

} // namespace

TEST_F(BoutonDuCodePostal, TheButtonSitsInsideTheEditAtItsRightEnd)
{
    HWND bouton = m_zip.BoutonAppel();
    ASSERT_NE(nullptr, bouton);
    EXPECT_EQ(m_zip.m_hWnd, ::GetParent(bouton));
    char texte[8] = {};
    ::GetWindowTextA(bouton, texte, sizeof texte);
    EXPECT_STREQ("...", texte);
    // The button's rectangle comes in screen coordinates. Mapping it as two points brings it into
    // the edit's client area, where both rectangles can be compared.
    RECT client{}, rect{};
    ::GetClientRect(m_zip.m_hWnd, &client);
    ::GetWindowRect(bouton, &rect);
    ::MapWindowPoints(nullptr, m_zip.m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(client.right, rect.right);
    EXPECT_EQ(client.bottom - client.top, rect.bottom - rect.top);
    EXPECT_LT(rect.left, client.right);
    // The text stops before the button.
    const LRESULT marges = m_zip.SendMessage(EM_GETMARGINS, 0, 0);
    // The high word is the right margin. Greater than width - 1 means at least the full width of
    // the button.
    EXPECT_GT(static_cast<int>(HIWORD(marges)), rect.right - rect.left - 1);
    // Resized, it follows.
    m_zip.MoveWindow(10, 10, 200, 22);
    ::GetClientRect(m_zip.m_hWnd, &client);
    ::GetWindowRect(bouton, &rect);
    ::MapWindowPoints(nullptr, m_zip.m_hWnd, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(client.right, rect.right);
}

TEST_F(BoutonDuCodePostal, AClickOpensDialogFourWithTheTypedZipThenTellsTheOwner)
{
    const struct {
        const char* tape;
        bool parF4;
    } cas[] = {{"750", false}, {"", false}, {"13001", true}};
    for (const auto& c : cas) {
        g_journal.clear();
        m_zip.SetWindowText(c.tape);
        if (c.parF4)
            m_zip.SendMessage(WM_KEYDOWN, VK_F4, 0);
        else
            CliquerLeBouton();
        // For the empty zip the first line is "dialogue 4 " with its trailing space, so the edit
        // must pass an empty text and not a null pointer.
        const std::vector<std::string> attendu = {"dialogue 4 " + std::string(c.tape),
                                                  "retour " + std::to_string(kIdZip)};
        EXPECT_EQ(attendu, g_journal) << c.tape;
    }
    // The owner's answer: the zip chosen fills the tied town.
    m_zip.ChoisirCodePostal("69001", "LYON");
    CString ville;
    m_ville.GetWindowText(ville);
    EXPECT_EQ("LYON", std::string(ville));
}

TEST_F(BoutonDuCodePostal, AReadOnlyOrDisabledEditOpensNothing)
{
    const struct {
        bool lectureSeule, inactif;
        bool ouvre;
    } cas[] = {{true, false, false}, {false, true, false}, {false, false, true}};
    for (const auto& c : cas) {
        g_journal.clear();
        // Both states are set on each pass, so nothing remains from the case before.
        m_zip.SetReadOnly(c.lectureSeule ? TRUE : FALSE);
        m_zip.EnableWindow(c.inactif ? FALSE : TRUE);
        EXPECT_EQ(c.ouvre, ::IsWindowEnabled(m_zip.BoutonAppel()) != FALSE);
        EXPECT_EQ(c.ouvre, m_zip.AppelerDialogue() != FALSE);
        m_zip.SendMessage(WM_KEYDOWN, VK_F4, 0);
        // Two triggers, the direct call and F4, write two lines each when the edit is usable,
        // hence 4.
        EXPECT_EQ(c.ouvre ? 4u : 0u, g_journal.size()) << c.lectureSeule << c.inactif;
    }
    // Without a main window nothing opens either.
    AfxGetApp()->m_pMainWnd = nullptr;
    // The last case left the edit writable and enabled, so only the missing main window can stop
    // the call.
    g_journal.clear();
    EXPECT_FALSE(m_zip.AppelerDialogue());
    EXPECT_TRUE(g_journal.empty());
}

TEST_F(BoutonDuCodePostal, AnEditOfADialogGetsItsButtonWhenAttachedAndKeepsItInEnglish)
{
    // A plain EDIT control, made without the class, stands for one created from a dialog template;
    // the button can only come from the attachment below.
    HWND edit = ::CreateWindowExA(0, "EDIT", "", WS_CHILD | WS_VISIBLE | WS_BORDER, 10, 50, 120, 22, m_page.m_hWnd,
                                  reinterpret_cast<HMENU>(7627), nullptr, nullptr);
    ASSERT_NE(nullptr, edit);
    CQLEditZipCode attache;
    ASSERT_TRUE(attache.SubclassWindow(edit));
    ASSERT_NE(nullptr, attache.BoutonAppel());
    attache.SetWidgetsAppearance(&m_page);
    EXPECT_TRUE(::IsWindowVisible(attache.BoutonAppel()));
    // Eight characters, the length of the zip typed below.
    EXPECT_EQ(8, attache.GetTexteReference().GetLength());
    g_journal.clear();
    attache.SetWindowText("SW1A 1AA");
    ::SendMessageA(attache.BoutonAppel(), BM_CLICK, 0, 0);
    const std::vector<std::string> attendu = {"dialogue 4 SW1A 1AA", "retour 7627"};
    EXPECT_EQ(attendu, g_journal);

    // An owner that does not want it hides it.
    attache.AfficherBoutonAppel(FALSE);
    EXPECT_FALSE(::IsWindowVisible(attache.BoutonAppel()));
    // With the button hidden the right margin returns to 0, and F4 below stays silent too.
    EXPECT_EQ(0, static_cast<int>(HIWORD(attache.SendMessage(EM_GETMARGINS, 0, 0))));
    g_journal.clear();
    attache.SendMessage(WM_KEYDOWN, VK_F4, 0);
    EXPECT_TRUE(g_journal.empty());
    // Destroyed here, while the local object attached to it still exists.
    attache.DestroyWindow();
}
