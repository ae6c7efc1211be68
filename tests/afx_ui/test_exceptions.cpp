// An exception thrown by a handler never crosses the window procedure: it is
// reported with its own message and the window keeps working.
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/dialog_answerer.h"
#include "ui_test_support.h"

using namespace qxtest;

namespace {

// A window whose handlers throw is driven by sent messages, by posted ones and by its own
// creation. The DialogAnswerer has to exist before the message that throws, because it presses OK
// in the box reporting the exception; its Seen() list then gives the test the text that was shown.
// WM_USER + 9 throws nothing and answers 77, which proves that messages are still dispatched after
// a throw.
class CThrowingWnd : public CWnd {
public:
    bool failCreate = false;

protected:
    afx_msg LRESULT OnLibraryException(WPARAM, LPARAM) { throw CSimpleException("Erreur dans le gestionnaire"); }
    afx_msg LRESULT OnStandardException(WPARAM, LPARAM) { throw std::runtime_error("panne standard"); }
    afx_msg LRESULT OnUserException(WPARAM, LPARAM) { throw CUserException(); }
    // An int carries no text, so the report falls back on a general sentence.
    afx_msg LRESULT OnOtherException(WPARAM, LPARAM) { throw 42; }
    afx_msg LRESULT OnAlive(WPARAM, LPARAM) { return 77; }
    afx_msg void OnCommandThrows() { AfxThrowResourceException(); }
    afx_msg int OnCreate(LPCREATESTRUCT lpcs)
    {
        // Thrown while CreateEx is still running, so the caller must get FALSE and no window, not
        // the exception.
        if (failCreate)
            throw CSimpleException("Création impossible");
        return CWnd::OnCreate(lpcs);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThrowingWnd, CWnd)
    ON_MESSAGE(WM_USER + 1, &CThrowingWnd::OnLibraryException)
    ON_MESSAGE(WM_USER + 2, &CThrowingWnd::OnStandardException)
    ON_MESSAGE(WM_USER + 3, &CThrowingWnd::OnUserException)
    ON_MESSAGE(WM_USER + 4, &CThrowingWnd::OnOtherException)
    ON_MESSAGE(WM_USER + 9, &CThrowingWnd::OnAlive)
    ON_COMMAND(100, &CThrowingWnd::OnCommandThrows)
    ON_WM_CREATE()
END_MESSAGE_MAP()

} // namespace

TEST(HandlerExceptions, AreReportedAndTheWindowGoesOn)
{
    TestApplication app;
    CThrowingWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Fenêtre", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    struct Case {
        UINT message;
        WPARAM wParam;
        const char* reported;   // nullptr: nothing shown
    } cases[] = {
        {WM_USER + 1, 0, "Erreur dans le gestionnaire"},
        {WM_USER + 2, 0, "panne standard"},
        {WM_USER + 3, 0, nullptr},   // the user was told already
        {WM_USER + 4, 0, "Une erreur inattendue s'est produite."},
        {WM_COMMAND, 100, "Ressource introuvable."},
    };
    for (const Case& c : cases) {
        // A new answerer per case, so that Seen() holds the boxes of this case and the counts
        // below need no offset.
        DialogAnswerer answerer;
        answerer.ThenPress(IDOK);
        // A handler that threw has no result to give: the sender gets 0, even for WM_COMMAND,
        // which returns 1 when its handler ends normally.
        EXPECT_EQ(window.SendMessage(c.message, c.wParam, 0), 0) << c.message;
        if (c.reported) {
            ASSERT_EQ(answerer.Seen().size(), 1u) << c.message;
            EXPECT_EQ(answerer.Seen()[0].message, c.reported);
            EXPECT_TRUE(answerer.Seen()[0].handled);
        } else {
            EXPECT_TRUE(answerer.Seen().empty()) << c.message;
        }
        EXPECT_EQ(window.SendMessage(WM_USER + 9), 77) << "after " << c.message;
    }
}

TEST(HandlerExceptions, AFailedCreationLeavesNoWindow)
{
    TestApplication app;
    CThrowingWnd window;
    window.failCreate = true;
    DialogAnswerer answerer;
    answerer.ThenPress(IDOK);
    EXPECT_FALSE(window.CreateEx(0, nullptr, "Jamais", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    EXPECT_EQ(window.m_hWnd, nullptr);
    // The title is searched for as well, since a null m_hWnd alone would not reveal a window left
    // behind without its object.
    EXPECT_EQ(FindWindowA(nullptr, "Jamais"), nullptr);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].message, "Création impossible");
    // The object can still make a window.
    window.failCreate = false;
    EXPECT_TRUE(window.CreateEx(0, nullptr, "Enfin", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
}

TEST(HandlerExceptions, APostedMessageThatThrowsDoesNotEndTheLoop)
{
    TestApplication app;
    CThrowingWnd window;
    ASSERT_TRUE(window.CreateEx(0, nullptr, "Boucle", WS_POPUP, 0, 0, 50, 50, nullptr, nullptr));
    DialogAnswerer answerer;
    answerer.ThenPress(IDOK);
    // Both are queued before the loop starts. WM_QUIT is delivered after the posted messages, so
    // the handler throws first and 5 is still the loop's result.
    window.PostMessage(WM_USER + 1);
    PostQuitMessage(5);
    // The loop reports the exception, carries on and ends on WM_QUIT.
    EXPECT_EQ(app.CWinThread::Run(), 5);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].message, "Erreur dans le gestionnaire");
}
