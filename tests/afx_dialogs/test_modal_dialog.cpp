// Modal dialogs from templates of a resource library: data both ways, Fail
// keeping the dialog open, with and without an owner, keys in the modal loop.
#include <gtest/gtest.h>

#include "fixture_dialogs.h"

using namespace afxtest;
using qxtest::DialogAnswerer;

TEST(ModalDialog, ShowsTheMembersAndStoresWhatWasTyped)
{
    CDlgEchange dlg;
    dlg.m_strNom = "Durand";
    dlg.m_nAge = 41;
    dlg.m_dTaux = 12.5;
    AfxCopyField(dlg.m_szCode, "AB12");
    dlg.m_nNombre = 7;
    dlg.m_bActif = 1;
    dlg.m_nSexe = 1;
    dlg.m_strCivilite = "Monsieur";
    dlg.m_strVille = "Paris";

    // Answers and script steps are queued before DoModal, which does not return until a step has
    // ended the dialog.
    DialogAnswerer answerer;
    answerer.Then(RunScript());
    dlg.m_script.Add([&] {
        HWND h = dlg.m_hWnd;
        // Towards the controls.
        EXPECT_EQ("Durand", TextOf(h, IDC_NOM));
        EXPECT_EQ("41", TextOf(h, IDC_AGE));
        EXPECT_EQ("12.5", TextOf(h, IDC_TAUX));
        EXPECT_EQ("AB12", TextOf(h, IDC_CODE));
        EXPECT_EQ("7", TextOf(h, IDC_NOMBRE));
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(h, IDC_ACTIF));
        // m_nSexe is the zero-based place in the radio group: 1 checks the second button, and
        // checking the third one below stores 2.
        EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(h, IDC_SEXE_1));
        EXPECT_EQ(BST_CHECKED, IsDlgButtonChecked(h, IDC_SEXE_2));
        // The combo box and the list box are filled from text members, so the check is on the
        // index of the matching entry: "Monsieur" is entry 1 and "Paris" entry 2.
        EXPECT_EQ(1, SendDlgItemMessageA(h, IDC_CIVILITE, CB_GETCURSEL, 0, 0));
        EXPECT_EQ(2, SendDlgItemMessageA(h, IDC_VILLES, LB_GETCURSEL, 0, 0));
        // What the user types.
        SetDlgItemTextA(h, IDC_NOM, "Martin");
        // The blanks around the number must be skipped, giving 63.
        SetDlgItemTextA(h, IDC_AGE, " 63 ");
        // A decimal comma is accepted as well as a point, giving 7.25.
        SetDlgItemTextA(h, IDC_TAUX, "7,25");
        SetDlgItemTextA(h, IDC_CODE, "ABCDEFGHIJ");
        // Above 2147483647 but within 32 unsigned bits, so the value would be lost if it were read
        // as a signed int.
        SetDlgItemTextA(h, IDC_NOMBRE, "4000000000");
        CheckDlgButton(h, IDC_ACTIF, BST_UNCHECKED);
        CheckRadioButton(h, IDC_SEXE_1, IDC_SEXE_3, IDC_SEXE_3);
        // CB_SETCURSEL sends no selection notification to the dialog, so the new value can arrive
        // only by the exchange reading the control on OK.
        SendDlgItemMessageA(h, IDC_CIVILITE, CB_SETCURSEL, 3, 0);
        SendDlgItemMessageA(h, IDC_VILLES, LB_SETCURSEL, 0, 0);
        Click(h, IDOK);
    });
    ASSERT_EQ(IDOK, dlg.DoModal());

    EXPECT_EQ(CString("Martin"), dlg.m_strNom);
    EXPECT_EQ(63, dlg.m_nAge);
    EXPECT_DOUBLE_EQ(7.25, dlg.m_dTaux);
    // The field keeps its terminator: 7 characters of the 10 typed.
    EXPECT_STREQ("ABCDEFG", dlg.m_szCode);
    EXPECT_EQ(4000000000u, dlg.m_nNombre);
    EXPECT_EQ(0, dlg.m_bActif);
    EXPECT_EQ(2, dlg.m_nSexe);
    EXPECT_EQ(CString("Docteur"), dlg.m_strCivilite);
    EXPECT_EQ(CString("Lyon"), dlg.m_strVille);
    EXPECT_EQ(nullptr, dlg.m_hWnd);
    // No queued answer is left, so the dialog did appear and was answered.
    EXPECT_EQ(0u, answerer.Pending());
}

TEST(ModalDialog, CancelStoresNothing)
{
    CDlgEchange dlg;
    dlg.m_strNom = "Durand";
    dlg.m_nAge = 41;
    DialogAnswerer answerer;
    answerer.Then(RunScript());
    dlg.m_script.Add([&] {
        SetDlgItemTextA(dlg.m_hWnd, IDC_NOM, "Martin");
        SetDlgItemTextA(dlg.m_hWnd, IDC_AGE, "12");
        Click(dlg.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    // Both edits were changed before the click, so the old values show that Cancel ends the dialog
    // without reading the controls.
    EXPECT_EQ(CString("Durand"), dlg.m_strNom);
    EXPECT_EQ(41, dlg.m_nAge);
}

namespace {

// One refused entry: the text typed into control id, the message expected in the box, and a check
// of the member afterwards. The field what only labels the case in a failure report.
struct WrongValue {
    const char* what;
    int id;
    const char* typed;
    const char* message;
    // Tells whether the member holds the expected value after the refusal. When the text cannot be
    // converted that is the starting value, 30, 5 or 2.5. When a range or length check fails it is
    // the typed value, since the member was already stored.
    bool (*unchanged)(const CDlgEchange&);
};

// The two large ages fail at different stages: 121 converts, is stored and then breaks the range
// of 0 to 120, while 99999999999 does not fit an int and never reaches the member. The name has 21
// characters against the 10 allowed.
const WrongValue kWrongValues[] = {
    {"word for a number", IDC_AGE, "quarante", "Entrez un nombre entier.",
     [](const CDlgEchange& d) { return d.m_nAge == 30; }},
    // A range is checked once the number is stored, as a text's length.
    {"number above the range", IDC_AGE, "121", "Entrez un nombre entier compris entre 0 et 120.",
     [](const CDlgEchange& d) { return d.m_nAge == 121; }},
    {"number beyond 32 bits", IDC_AGE, "99999999999",
     "Entrez un nombre entier compris entre -2147483648 et 2147483647.",
     [](const CDlgEchange& d) { return d.m_nAge == 30; }},
    {"negative unsigned", IDC_NOMBRE, "-1", "Entrez un nombre entier positif.",
     [](const CDlgEchange& d) { return d.m_nNombre == 5u; }},
    {"two decimal points", IDC_TAUX, "1.2.3", "Entrez un nombre.",
     [](const CDlgEchange& d) { return d.m_dTaux == 2.5; }},
    {"text too long", IDC_NOM, "Un nom bien trop long", "Entrez au plus 10 caractères.",
     [](const CDlgEchange& d) { return d.m_strNom == "Un nom bien trop long"; }},
};

}  // namespace

TEST(ModalDialog, AWrongValueIsToldFocusedAndKeepsTheDialogOpen)
{
    for (const WrongValue& wrong : kWrongValues) {
        SCOPED_TRACE(wrong.what);
        CDlgEchange dlg;
        dlg.m_nAge = 30;
        dlg.m_nNombre = 5;
        dlg.m_dTaux = 2.5;
        // The steps write their findings here because the dialog's window is gone once DoModal
        // returns. The starting values would fail the checks below, so a step that did not run is
        // noticed.
        std::string boxText;
        HWND dialog = nullptr;
        bool openAfterBox = false;
        int focusedId = 0;
        DWORD selection = 0;
        DialogAnswerer answerer;
        // The first answer is for the dialog, the second for the message box that its OK brings
        // up. The box answer then lets the second script step run, so the number and order of
        // answers must match the windows that appear.
        answerer.Then(RunScript()).Then(AnswerBoxThenScript(boxText, dialog));
        dlg.m_script.Add([&] {
            dialog = dlg.m_hWnd;
            SetDlgItemTextA(dialog, wrong.id, wrong.typed);
            Click(dialog, IDOK);
        });
        dlg.m_script.Add([&] {
            openAfterBox = IsWindow(dialog) && IsWindowVisible(dialog);
            focusedId = GetDlgCtrlID(GetFocus());
            // EM_GETSEL packs the start of the selection in the low word and its end in the high
            // word: for "121" these are 0 and 3.
            selection = static_cast<DWORD>(SendDlgItemMessageA(dialog, wrong.id, EM_GETSEL, 0, 0));
            // OK was refused, so the dialog needs another way to end or DoModal would not return.
            Click(dialog, IDCANCEL);
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_EQ(wrong.message, boxText);
        EXPECT_TRUE(openAfterBox);
        EXPECT_EQ(wrong.id, focusedId);
        // The wrong text is selected, ready to be typed over.
        EXPECT_EQ(0, LOWORD(selection));
        EXPECT_EQ(strlen(wrong.typed), HIWORD(selection));
        EXPECT_TRUE(wrong.unchanged(dlg));
    }
}

TEST(ModalDialog, RunsItsOwnLoopBeforeAnyMainWindow)
{
    // A main window could be taken as the owner, so the test is meaningful only without one.
    ASSERT_EQ(nullptr, AfxGetMainWnd());
    CDlgEchange dlg;
    // Starts as a handle that is not null, so that the null expected below can come only from
    // GetWindow.
    HWND owner = reinterpret_cast<HWND>(1);
    HWND shown = nullptr;
    DialogAnswerer answerer;
    answerer.Then(RunScript());
    dlg.m_script.Add([&] {
        shown = dlg.m_hWnd;
        owner = GetWindow(dlg.m_hWnd, GW_OWNER);
        Click(dlg.m_hWnd, IDC_BOUTON_FIN);
    });
    // The button's handler ends the dialog with a code of its own, and DoModal hands that code
    // back instead of a button id.
    EXPECT_EQ(42, dlg.DoModal());
    EXPECT_EQ(nullptr, owner);
    EXPECT_FALSE(IsWindow(shown));
    EXPECT_EQ(1, dlg.m_nInits);
}

TEST(ModalDialog, KeepsItsOwnerDisabledWhileOpen)
{
    TopWindow top;
    CWnd child;
    ASSERT_TRUE(child.Create(nullptr, "enfant", WS_VISIBLE, CRect(0, 0, 50, 20), &top.Wnd(), 77));
    // A child window as the parent: the owner is its top-level window.
    for (CWnd* parent : {&top.Wnd(), &child}) {
        CDlgEchange dlg(parent);
        BOOL enabledWhileOpen = TRUE;
        HWND owner = nullptr;
        DialogAnswerer answerer;
        answerer.Then(RunScript());
        dlg.m_script.Add([&] {
            // Has to be read from inside the loop, because the owner is enabled again by the time
            // DoModal returns.
            enabledWhileOpen = IsWindowEnabled(top.Handle());
            owner = GetWindow(dlg.m_hWnd, GW_OWNER);
            Click(dlg.m_hWnd, IDCANCEL);
        });
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_FALSE(enabledWhileOpen);
        EXPECT_EQ(top.Handle(), owner);
        EXPECT_TRUE(IsWindowEnabled(top.Handle()));
    }
}

TEST(ModalDialog, EndDialogInOnInitDialogEndsBeforeShowing)
{
    CDlgEchange dlg;
    dlg.m_nEndInInit = 7;
    DialogAnswerer answerer;
    EXPECT_EQ(7, dlg.DoModal());
    // No answer was queued, and none was needed: the answerer saw no dialog at all.
    EXPECT_TRUE(answerer.Seen().empty());
    EXPECT_EQ(nullptr, dlg.m_hWnd);
}

TEST(ModalDialog, EndDialogWhileShowingEndsWithoutTheLoop)
{
    // Ended from the activation, before the modal loop: the loop must not
    // start again and wait for another end.
    CDlgEchange dlg;
    DialogAnswerer answerer;
    // This answer ends the dialog directly and uses no script.
    answerer.Then([&](qxtest::DialogView&) { dlg.EndDialog(9); });
    EXPECT_EQ(9, dlg.DoModal());
    EXPECT_EQ(1u, answerer.Seen().size());
}

TEST(ModalDialog, AMissingTemplateGivesMinusOne)
{
    CDialog modal(9999);
    // -1 means that no dialog was created, which keeps it apart from the button ids and from the
    // codes given to EndDialog in these tests.
    EXPECT_EQ(-1, modal.DoModal());
    CDialog modeless;
    EXPECT_FALSE(modeless.Create(9999));
    EXPECT_EQ(nullptr, modeless.m_hWnd);
}

TEST(ModalDialog, EnterAndEscapeReachTheDialogThroughItsLoop)
{
    const struct {
        WPARAM key;
        INT_PTR result;
    } cases[] = {{VK_RETURN, IDOK}, {VK_ESCAPE, IDCANCEL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        CDlgEchange dlg;
        dlg.m_strNom = "avant";
        DialogAnswerer answerer;
        answerer.Then(RunScript());
        dlg.m_script.Add([&] {
            HWND edit = GetDlgItem(dlg.m_hWnd, IDC_NOM);
            SetWindowTextA(edit, "après");
            // Posted, not sent: only a queued message passes through the modal loop, where Enter
            // and Escape are turned into commands. A sent one would go straight to the edit
            // control.
            PostMessageA(edit, WM_KEYDOWN, c.key, 1);
        });
        EXPECT_EQ(c.result, dlg.DoModal());
        // Both runs type the same text. Enter stores it as OK does, Escape leaves the old one.
        EXPECT_EQ(CString(c.result == IDOK ? "après" : "avant"), dlg.m_strNom);
    }
}

TEST(ModalDialog, NotificationsOfTheExchangeDoNotReachHandlers)
{
    CDlgEchange dlg;
    dlg.m_strNom = "Durand";
    int beforeTyping = -1;
    DialogAnswerer answerer;
    answerer.Then(RunScript());
    dlg.m_script.Add([&] {
        // The text must really differ from the one shown, so that the edit control has a change to
        // report while UpdateData writes it.
        dlg.m_strNom = "Martin";
        dlg.UpdateData(FALSE);
        beforeTyping = dlg.m_nChangementsNom;
        // The same change made by someone else than the exchange is seen.
        SetDlgItemTextA(dlg.m_hWnd, IDC_NOM, "Dupont");
        Click(dlg.m_hWnd, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, dlg.DoModal());
    EXPECT_EQ(0, beforeTyping);
    // Only the change made by SetDlgItemTextA is counted; the one made by UpdateData is not.
    EXPECT_EQ(1, dlg.m_nChangementsNom);
}
