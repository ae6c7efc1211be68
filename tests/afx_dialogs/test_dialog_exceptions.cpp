// An exception of a dialog's handler never leaves the dialog procedure: it is
// reported with its own message and the dialog goes on.
#include <gtest/gtest.h>

#include <stdexcept>

#include "fixture_dialogs.h"

using namespace afxtest;
using qxtest::DialogAnswerer;

TEST(DialogExceptions, AHandlerThatThrowsIsReportedAndTheDialogGoesOn)
{
    // The first two kinds carry a text, which must reach the user unchanged. A thrown int has
    // none, so a general message takes its place.
    const struct {
        const char* what;
        void (*thrower)();
        const char* message;
    } cases[] = {
        {"library exception", [] { throw CSimpleException("Boum"); }, "Boum"},
        {"standard exception", [] { throw std::runtime_error("Panne du disque"); }, "Panne du disque"},
        {"anything else", [] { throw 7; }, "Une erreur inattendue s'est produite."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CDlgEchange dlg;
        dlg.m_onErreur = c.thrower;
        std::string box;
        HWND dialog = nullptr;
        bool openAfterBox = false;
        DialogAnswerer answerer;
        // One step per window, in order: the open dialog starts the script, then the error box is
        // answered and the script goes on. dialog is still null here; the first script entry sets
        // it.
        answerer.Then(RunScript()).Then(AnswerBoxThenScript(box, dialog));
        dlg.m_script.Add([&] {
            dialog = dlg.m_hWnd;
            // Posted: the click comes through the modal loop as a user's would.
            PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(IDC_BOUTON_ERREUR, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDC_BOUTON_ERREUR)));
        });
        // Runs once the box is gone. The dialog must still be visible and still react to its
        // button, which ends it with the 42 expected from DoModal.
        dlg.m_script.Add([&] {
            openAfterBox = IsWindowVisible(dialog);
            Click(dialog, IDC_BOUTON_FIN);
        });
        EXPECT_EQ(42, dlg.DoModal());
        EXPECT_EQ(c.message, box);
        EXPECT_TRUE(openAfterBox);
    }
}

TEST(DialogExceptions, AnOpeningThatThrowsLeavesNoDialog)
{
    CDlgEchange dlg;
    dlg.m_bThrowInInit = true;
    DialogAnswerer answerer;
    // DoModal gives -1 when the dialog could not be opened, which differs from the result of any
    // button. The exception is reported once, with its own message.
    EXPECT_EQ(-1, dlg.DoModal());
    ASSERT_EQ(1u, answerer.Seen().size());
    EXPECT_EQ("Ouverture impossible", answerer.Seen()[0].message);
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    // "#32770" is the window class of system dialogs. The search by title finds a window left
    // behind even though the object has already lost its handle.
    EXPECT_EQ(nullptr, FindWindowA("#32770", "Échange de données"));

    // The same failure without a modal loop: Create returns false. The answerer above is still in
    // place for its message box.
    CDlgEchange modeless;
    modeless.m_bThrowInInit = true;
    EXPECT_FALSE(modeless.Create(IDD_ECHANGE, nullptr));
    EXPECT_EQ(nullptr, modeless.m_hWnd);
}

TEST(DialogExceptions, AnExchangeThatThrowsFailsTheUpdateAndKeepsTheDialogOpen)
{
    CDlgEchange dlg;
    // The flag acts only when storing, so the dialog opens and shows "Durand" normally; OK is what
    // sets off the exception.
    dlg.m_bThrowInSave = true;
    dlg.m_strNom = "Durand";
    std::string box;
    HWND dialog = nullptr;
    bool openAfterBox = false;
    DialogAnswerer answerer;
    answerer.Then(RunScript()).Then(AnswerBoxThenScript(box, dialog));
    dlg.m_script.Add([&] {
        dialog = dlg.m_hWnd;
        SetDlgItemTextA(dialog, IDC_NOM, "Martin");
        Click(dialog, IDOK);
    });
    // OK must not have closed the dialog, because its update failed. Cancel stores nothing and so
    // can still end it.
    dlg.m_script.Add([&] {
        openAfterBox = IsWindowVisible(dialog);
        Click(dialog, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ("Lecture impossible", box);
    EXPECT_TRUE(openAfterBox);
    // The name typed in the control was "Martin"; the member keeps its old value because the
    // storing failed.
    EXPECT_EQ(CString("Durand"), dlg.m_strNom);
}
