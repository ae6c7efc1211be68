// Data exchange functions one by one, on a modeless copy of the exchange
// dialog: number parsing, record fields, radio groups, lists.
#include <gtest/gtest.h>

#include <climits>

#include "fixture_dialogs.h"

using namespace afxtest;
using qxtest::DialogAnswerer;

namespace {

// Every test works on a freshly created exchange dialog and calls the DDX functions on it
// directly, with its own CDataExchange: TRUE stores from the controls into variables, FALSE shows
// variables in the controls.
class DataExchange : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Creating the dialog also runs its own first exchange, in the showing direction. If this
        // assertion fails, the test body is not run, so the tests can rely on a valid window.
        ASSERT_TRUE(m_dlg.Create(IDD_ECHANGE, nullptr));
    }
    void TearDown() override { m_dlg.DestroyWindow(); }

    // Stores control `id` into `value`; false when the exchange failed.
    template <class T>
    bool Store(int id, const char* typed, T& value)
    {
        // Puts the text in as if typed, then runs one exchange in the storing direction. A refused
        // value leaves DDX_Text as a CUserException, after its message box; only that type is
        // caught, so another exception would fail the test.
        SetDlgItemTextA(m_dlg.m_hWnd, id, typed);
        CDataExchange dx(&m_dlg, TRUE);
        try {
            DDX_Text(&dx, id, value);
            return true;
        } catch (const CUserException&) {
            return false;
        }
    }
    // value is a copy because DDX_Text takes a reference in both directions, and callers pass
    // constants such as -17.
    template <class T>
    std::string Show(int id, T value)
    {
        CDataExchange dx(&m_dlg, FALSE);
        DDX_Text(&dx, id, value);
        return TextOf(m_dlg.m_hWnd, id);
    }

    CDlgEchange m_dlg;
};

// value has no meaning where accepted is false: the tests then expect the variable to keep what it
// held before.
template <class T>
struct NumberCase {
    const char* typed;
    bool accepted;
    T value;
};

}  // namespace

TEST_F(DataExchange, SignedIntegers)
{
    // Blanks around the number and a plus sign are accepted; blanks inside it, hexadecimal and
    // trailing letters are not. The limits are tried on both sides: 2147483647 is the largest int,
    // and 2147483648 must be refused, not wrapped to a negative number.
    const NumberCase<int> cases[] = {
        {"42", true, 42},         {" 42 ", true, 42},   {"+7", true, 7},
        {"-3", true, -3},         {"-2147483648", true, INT_MIN},
        {"2147483647", true, INT_MAX},
        {"", false, 0},           {"4 2", false, 0},    {"0x10", false, 0},
        {"12abc", false, 0},      {"-", false, 0},      {"2147483648", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DialogAnswerer answerer;   // the message of a refused value
        // 555 is no value of the table, so a refused text that still wrote something, even 0,
        // would be seen.
        int value = 555;
        EXPECT_EQ(c.accepted, Store(IDC_AGE, c.typed, value));
        EXPECT_EQ(c.accepted ? c.value : 555, value);
        // A refusal shows exactly one message box, and an accepted value shows none.
        EXPECT_EQ(c.accepted ? 0u : 1u, BoxesSeen(answerer, m_dlg));
    }
    EXPECT_EQ("-17", Show(IDC_AGE, -17));
}

TEST_F(DataExchange, UnsignedIntegers)
{
    // "-1" must not turn into 4294967295, nor 4294967296, which is one past the largest value,
    // into 0.
    const NumberCase<UINT> cases[] = {
        {"0", true, 0u}, {"4294967295", true, UINT_MAX}, {"+12", true, 12u},
        {"-1", false, 0}, {"4294967296", false, 0}, {"1.5", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DialogAnswerer answerer;
        UINT value = 9;
        EXPECT_EQ(c.accepted, Store(IDC_NOMBRE, c.typed, value));
        EXPECT_EQ(c.accepted ? c.value : 9u, value);
    }
    EXPECT_EQ("4294967295", Show(IDC_NOMBRE, UINT_MAX));
    // The range follows the type of the variable: 256 fits the UINT of the same control but would
    // become 0 in a BYTE. The message names the limits of the narrower type.
    BYTE small = 0;
    DialogAnswerer answerer;
    EXPECT_FALSE(Store(IDC_NOMBRE, "256", small));
    // An ASSERT, since the next line reads the first box and there must be one.
    ASSERT_EQ(1u, BoxesSeen(answerer, m_dlg));
    EXPECT_EQ("Entrez un nombre entier compris entre 0 et 255.", answerer.Seen()[0].message);
}

TEST_F(DataExchange, RealNumbers)
{
    // Point and comma both serve as the decimal sign, but not together, so "1,5.2" is refused.
    // "1e999" is well formed but exceeds the range of a double, and must not be stored as
    // infinity.
    const NumberCase<double> cases[] = {
        {"1.5", true, 1.5}, {"1,5", true, 1.5}, {" -2.25 ", true, -2.25}, {"1e3", true, 1000.0},
        {"abc", false, 0},  {"1.5x", false, 0}, {"1,5.2", false, 0},     {"1e999", false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        DialogAnswerer answerer;
        double value = 8.0;
        EXPECT_EQ(c.accepted, Store(IDC_TAUX, c.typed, value));
        EXPECT_DOUBLE_EQ(c.accepted ? c.value : 8.0, value);
    }
    // 0.1 has no exact binary form; the text shown must be the short one, without the digits of
    // the rounding error.
    EXPECT_EQ("0.1", Show(IDC_TAUX, 0.1));
}

TEST_F(DataExchange, RecordFieldsAreCutAndAlwaysTerminated)
{
    // A field of 8 bytes holds 7 characters and the terminator, so the twelve letters of the
    // second case are cut to "ABCDEFG".
    const struct {
        const char* typed;
        const char* stored;
    } cases[] = {{"ABCDEFG", "ABCDEFG"}, {"ABCDEFGHIJKL", "ABCDEFG"}, {"", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        char field[8];
        // Filled with a letter that no case contains, so a byte the exchange does not write can be
        // told from one it clears.
        memset(field, 'z', sizeof field);
        // Text set by a program is not held to the typing limit of the edit, so the long case
        // reaches the exchange uncut.
        SetDlgItemTextA(m_dlg.m_hWnd, IDC_CODE, c.typed);
        CDataExchange dx(&m_dlg, TRUE);
        DDX_Text(&dx, IDC_CODE, field, sizeof field);
        EXPECT_STREQ(c.stored, field);
        // The rest of the field is cleared, not left with old bytes.
        for (size_t i = strlen(c.stored); i < sizeof field; ++i)
            EXPECT_EQ('\0', field[i]) << i;
    }
    // Shown: the control takes no more than the field holds, and a field
    // missing its terminator is read no further than its size.
    char full[8];
    // All 8 bytes are letters and none is a terminator. The eight are shown, yet the typing limit
    // becomes 7, because a stored text needs the last byte for its zero.
    memset(full, 'X', sizeof full);
    CDataExchange show(&m_dlg, FALSE);
    DDX_Text(&show, IDC_CODE, full, sizeof full);
    EXPECT_EQ("XXXXXXXX", TextOf(m_dlg.m_hWnd, IDC_CODE));
    EXPECT_EQ(7, SendDlgItemMessageA(m_dlg.m_hWnd, IDC_CODE, EM_GETLIMITTEXT, 0, 0));
}

TEST_F(DataExchange, MaxCharsLimitsTheEditWhenShowing)
{
    // The dialog's own exchange ran when it opened.
    EXPECT_EQ(10, SendDlgItemMessageA(m_dlg.m_hWnd, IDC_NOM, EM_GETLIMITTEXT, 0, 0));
}

TEST_F(DataExchange, RadioGroups)
{
    HWND h = m_dlg.m_hWnd;
    // The value is the index of the checked button in its group, and -1 means none. The inner loop
    // relies on the three button ids being consecutive.
    for (int value : {-1, 0, 1, 2}) {
        SCOPED_TRACE(value);
        int shown = value;
        CDataExchange show(&m_dlg, FALSE);
        DDX_Radio(&show, IDC_SEXE_1, shown);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(i == value ? BST_CHECKED : BST_UNCHECKED, IsDlgButtonChecked(h, IDC_SEXE_1 + i)) << i;
        // 99 is no possible answer, so the exchange has to write the value, including -1 when no
        // button is checked.
        int stored = 99;
        CDataExchange save(&m_dlg, TRUE);
        DDX_Radio(&save, IDC_SEXE_1, stored);
        EXPECT_EQ(value, stored);
    }
}

TEST_F(DataExchange, ChecksKeepTheirThreeStates)
{
    // Gives the check box its third state; a two-state box could not hold the value 2.
    SendDlgItemMessageA(m_dlg.m_hWnd, IDC_ACTIF, BM_SETSTYLE, BS_AUTO3STATE, FALSE);
    for (int value : {0, 1, 2}) {
        int shown = value;
        CDataExchange show(&m_dlg, FALSE);
        DDX_Check(&show, IDC_ACTIF, shown);
        int stored = -5;
        CDataExchange save(&m_dlg, TRUE);
        DDX_Check(&save, IDC_ACTIF, stored);
        EXPECT_EQ(value, stored);
    }
}

TEST_F(DataExchange, ComboAndListTexts)
{
    // Madame, Monsieur, Mademoiselle, Docteur / Lyon, Marseille, Paris, Toulouse.
    const struct {
        const char* value;
        bool exact;
        int comboIndex;      // selected after showing
        const char* stored;  // read back
    } combos[] = {
        {"Mon", false, 1, "Monsieur"}, {"Ma", false, 0, "Madame"}, {"monsieur", true, 1, "Monsieur"},
        {"Mon", true, -1, ""},         {"", false, -1, ""},         {"Inconnu", false, -1, ""},
    };
    // A beginning selects the first item that matches: "Ma" gives Madame, not Mademoiselle. The
    // exact form ignores case but refuses a mere beginning. The order of the cases counts: "Mon"
    // in exact form comes after Monsieur was selected, so -1 proves that a failed search clears
    // the old selection.
    for (const auto& c : combos) {
        SCOPED_TRACE(c.value);
        CString value = c.value;
        CDataExchange show(&m_dlg, FALSE);
        if (c.exact)
            DDX_CBStringExact(&show, IDC_CIVILITE, value);
        else
            DDX_CBString(&show, IDC_CIVILITE, value);
        EXPECT_EQ(c.comboIndex, SendDlgItemMessageA(m_dlg.m_hWnd, IDC_CIVILITE, CB_GETCURSEL, 0, 0));
        // Starts non-empty, so a combo without a selection has to empty the string, not leave it
        // as it was.
        CString stored = "x";
        CDataExchange save(&m_dlg, TRUE);
        DDX_CBString(&save, IDC_CIVILITE, stored);
        EXPECT_EQ(CString(c.stored), stored);
        int index = 99;
        DDX_CBIndex(&save, IDC_CIVILITE, index);
        EXPECT_EQ(c.comboIndex, index);
    }
    const struct {
        const char* value;
        bool exact;
        int listIndex;
    } lists[] = {{"Mar", false, 1}, {"paris", true, 2}, {"Par", true, -1}, {"", false, -1}};
    // "Mar" selects Marseille at 1 and "paris" selects Paris at 2. "Par" in exact form matches
    // nothing and has to clear the selection of Paris left by the case before.
    for (const auto& l : lists) {
        SCOPED_TRACE(l.value);
        CString value = l.value;
        CDataExchange show(&m_dlg, FALSE);
        if (l.exact)
            DDX_LBStringExact(&show, IDC_VILLES, value);
        else
            DDX_LBString(&show, IDC_VILLES, value);
        int index = 99;
        CDataExchange save(&m_dlg, TRUE);
        DDX_LBIndex(&save, IDC_VILLES, index);
        EXPECT_EQ(l.listIndex, index);
    }
}

TEST_F(DataExchange, AMissingControlFailsTheUpdate)
{
    // Its exchange asks for a control id that the template does not have, and replaces that of
    // CDlgEchange entirely.
    struct CDlgSansControle : CDlgEchange {
        void DoDataExchange(CDataExchange* pDX) override
        {
            CString text;
            DDX_Text(pDX, 4242, text);
        }
    } dlg;
    DialogAnswerer answerer;
    // Reported as an error of the program, not silently ignored: once when
    // the dialog shows its data, once when it stores them.
    ASSERT_TRUE(dlg.Create(IDD_ECHANGE, nullptr));
    // The dialog opens despite the failed exchange. The count is cumulative, so the 2 expected
    // further down means one more box for the storing.
    EXPECT_EQ(1u, BoxesSeen(answerer, dlg));
    EXPECT_FALSE(dlg.UpdateData(TRUE));
    EXPECT_EQ(2u, BoxesSeen(answerer, dlg));
    dlg.DestroyWindow();
}

TEST_F(DataExchange, ControlsAreAdoptedOnce)
{
    CEdit edit;
    HWND control = GetDlgItem(m_dlg.m_hWnd, IDC_NOM);
    // Adopting the same control again with the same object must change nothing, since a dialog's
    // DoDataExchange runs at each update and repeats its DDX_Control calls.
    CDataExchange dx(&m_dlg, FALSE);
    DDX_Control(&dx, IDC_NOM, edit);
    DDX_Control(&dx, IDC_NOM, edit);
    EXPECT_EQ(control, edit.m_hWnd);
    EXPECT_EQ(&edit, CWnd::FromHandlePermanent(control));
    // A second object for the same control is refused.
    CEdit other;
    // A window handle belongs to one permanent object at a time. The refusal leaves the second
    // object without a handle.
    EXPECT_THROW(DDX_Control(&dx, IDC_NOM, other), CNotSupportedException);
    EXPECT_EQ(nullptr, other.m_hWnd);
    // Gives the control back before edit goes out of scope: the dialog outlives this object and
    // destroys its own controls in TearDown.
    edit.UnsubclassWindow();
}
