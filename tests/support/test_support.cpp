// The helpers every other test relies on: if these fail, nothing else can be trusted.
#include <gtest/gtest.h>

#include "support/app_folder.h"
#include "support/child_process.h"
#include "support/dialog_answerer.h"
#include "support/registry.h"
#include "support/temp_folder.h"

using namespace qxtest;

// MessageBoxA blocks until its box is closed, so both answers have to be queued before the first
// call. IDNO then goes to the first box and IDRETRY to the second.
TEST(DialogAnswerer, AnswersMessageBoxesInOrderAndReadsTheirText)
{
    DialogAnswerer answerer;
    answerer.ThenPress(IDNO).ThenPress(IDRETRY);

    EXPECT_EQ(IDNO, MessageBoxA(nullptr, "Première question", "Titre", MB_YESNO));
    EXPECT_EQ(IDRETRY, MessageBoxA(nullptr, "Seconde", "Titre 2", MB_RETRYCANCEL));

    ASSERT_EQ(2u, answerer.Seen().size());
    EXPECT_EQ("Titre", answerer.Seen()[0].title);
    EXPECT_EQ("Première question", answerer.Seen()[0].message);
    EXPECT_EQ("Seconde", answerer.Seen()[1].message);
    EXPECT_EQ(0u, answerer.Pending());
}

// Nothing is queued here. The box with a Cancel button returns IDCANCEL, while the one with a
// single button can only return IDOK. Both are recorded, and the first is marked as not handled.
TEST(DialogAnswerer, CancelsAnUnexpectedBoxAndRecordsIt)
{
    DialogAnswerer answerer;
    EXPECT_EQ(IDCANCEL, MessageBoxA(nullptr, "Inattendu", "X", MB_OKCANCEL));
    EXPECT_EQ(IDOK, MessageBoxA(nullptr, "Seul bouton", "X", MB_OK));
    ASSERT_EQ(2u, answerer.Seen().size());
    EXPECT_FALSE(answerer.Seen()[0].handled);
}

namespace {

// A dialog template in memory: one edit (id 100), one check box (101), OK, Cancel.
class MemoryDialog {
public:
    // Writes the template in the order Windows reads it: header, menu, class, title, font, then
    // the controls. cdit has to equal the number of Item calls, four here, or Windows would read
    // too few or too many controls.
    MemoryDialog()
    {
        Align();
        DLGTEMPLATE dlg{};
        dlg.style = DS_MODALFRAME | WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_SETFONT;
        dlg.cdit = 4;
        dlg.cx = 200;
        dlg.cy = 100;
        Add(&dlg, sizeof dlg);
        Word(0);               // menu
        Word(0);               // class
        Text("Fiche");         // title
        // The size and the typeface are read only because DS_SETFONT is in the style; the two go
        // together.
        Word(8);               // font size
        Text("MS Shell Dlg");
        Item(100, 0x0081, ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP, 10, 10, 100, 12);
        Item(101, 0x0080, BS_AUTOCHECKBOX | WS_TABSTOP, 10, 30, 100, 12);
        Item(IDOK, 0x0080, BS_DEFPUSHBUTTON | WS_TABSTOP, 10, 70, 50, 14);
        Item(IDCANCEL, 0x0080, BS_PUSHBUTTON | WS_TABSTOP, 70, 70, 50, 14);
    }
    // The pointer leads into m_bytes, so it is valid only while this object lives.
    const DLGTEMPLATE* Get() const { return reinterpret_cast<const DLGTEMPLATE*>(m_bytes.data()); }

private:
    void Add(const void* p, size_t n)
    {
        auto b = static_cast<const unsigned char*>(p);
        m_bytes.insert(m_bytes.end(), b, b + n);
    }
    void Word(WORD w) { Add(&w, sizeof w); }
    // Template strings are UTF-16. Each byte is widened to one word, which is right for ASCII; the
    // unsigned cast stops a byte above 127 from being sign-extended. The final zero word ends the
    // string.
    void Text(const char* s)
    {
        for (; *s; ++s)
            Word(static_cast<unsigned char>(*s));
        Word(0);
    }
    // Pads to a multiple of four counted from the start of the buffer: 30 bytes become 32, and 32
    // stay as they are.
    void Align()
    {
        while (m_bytes.size() % 4)
            m_bytes.push_back(0);
    }
    // Each control entry must start on a DWORD boundary, and the strings before it can end on an
    // odd word, hence the Align. The word 0xFFFF announces that the class follows as a number
    // (0x0080 button, 0x0081 edit) instead of a name.
    void Item(WORD id, WORD cls, DWORD style, short x, short y, short cx, short cy)
    {
        Align();
        DLGITEMTEMPLATE item{};
        item.style = style | WS_CHILD | WS_VISIBLE;
        item.x = x;
        item.y = y;
        item.cx = cx;
        item.cy = cy;
        item.id = id;
        Add(&item, sizeof item);
        Word(0xFFFF);
        Word(cls);
        Word(0);  // no caption
        Word(0);  // no creation data
    }
    std::vector<unsigned char> m_bytes;
};

struct DialogResult {
    std::string edit;
    bool checked = false;
};

// The DialogResult pointer arrives as the lParam of WM_INITDIALOG and is kept in DWLP_USER, from
// where the closing command takes it back. OK and Cancel both store the control states, and
// EndDialog returns the pressed id to the caller.
INT_PTR CALLBACK DialogProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_INITDIALOG) {
        SetWindowLongPtrA(hwnd, DWLP_USER, lParam);
        SetDlgItemTextA(hwnd, 100, "initial");
        return TRUE;
    }
    if (msg == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        auto* result = reinterpret_cast<DialogResult*>(GetWindowLongPtrA(hwnd, DWLP_USER));
        char text[256] = {};
        // The controls are read before EndDialog, while their contents are still there.
        GetDlgItemTextA(hwnd, 100, text, sizeof text);
        result->edit = text;
        result->checked = IsDlgButtonChecked(hwnd, 101) == BST_CHECKED;
        EndDialog(hwnd, LOWORD(wParam));
        return TRUE;
    }
    return FALSE;
}

}  // namespace

TEST(DialogAnswerer, FillsControlsOfAModalDialog)
{
    MemoryDialog tpl;
    DialogResult result;
    std::string seenBefore;
    DialogAnswerer answerer;
    // Press comes last because it ends the dialog. Reading "initial" first proves that the step
    // runs after WM_INITDIALOG has filled the edit.
    answerer.Then([&](DialogView& dlg) {
        seenBefore = dlg.Text(100);
        dlg.SetText(100, "Dupré");
        dlg.SetCheck(101, true);
        dlg.Press(IDOK);
    });
    INT_PTR rc = DialogBoxIndirectParamA(GetModuleHandleA(nullptr), tpl.Get(), nullptr, DialogProc,
                                         reinterpret_cast<LPARAM>(&result));
    EXPECT_EQ(IDOK, rc);
    EXPECT_EQ("initial", seenBefore);
    EXPECT_EQ("Dupré", result.edit);
    EXPECT_TRUE(result.checked);
    EXPECT_EQ("Fiche", answerer.Seen().at(0).title);
}

// The tree is deleted first so that values left by an interrupted run cannot satisfy the checks.
// That delete has to succeed when the key is absent too, as it is after a complete run.
TEST(Registry, RoundTripAndDeleteTree)
{
    const std::string path = "Software\\QuartexTests\\Support";
    ASSERT_TRUE(RegDeleteTree(HKEY_CURRENT_USER, "Software\\QuartexTests"));
    EXPECT_FALSE(RegReadString(HKEY_CURRENT_USER, path, "Nom"));

    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, path, "Nom", "Propriétés"));
    ASSERT_TRUE(RegWriteDword(HKEY_CURRENT_USER, path + "\\Sous", "Valeur", 42));
    EXPECT_EQ("Propriétés", RegReadString(HKEY_CURRENT_USER, path, "Nom").value_or(""));
    EXPECT_EQ(42u, RegReadDword(HKEY_CURRENT_USER, path + "\\Sous", "Valeur").value_or(0));
    // A string is not read back as a number, nor the other way round.
    EXPECT_FALSE(RegReadDword(HKEY_CURRENT_USER, path, "Nom"));

    ASSERT_TRUE(RegDeleteTree(HKEY_CURRENT_USER, "Software\\QuartexTests"));
    EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, path));
}

TEST(TempFolder, IsFreshAndRemovedWithItsContents)
{
    std::string path;
    {
        // Both folders are made by one process, possibly within the same tick, so the counter is
        // what keeps their names apart. The inner block ends their life before the last check.
        TempFolder a, b;
        EXPECT_NE(a.Path(), b.Path());
        ASSERT_TRUE(a.WriteFile("DATAS.dex", "abc"));
        ASSERT_TRUE(CreateDirectoryA(a.File("Radios").c_str(), nullptr));
        // A file inside a subfolder makes the removal recurse; RemoveDirectoryA alone fails on a
        // folder that is not empty.
        ASSERT_TRUE(a.WriteFile("Radios\\x.txt", "1"));
        EXPECT_EQ("abc", a.ReadFile("DATAS.dex"));
        path = a.Path();
    }
    EXPECT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(path.c_str()));
}

TEST(ChildProcess, QuotesArgumentsTheWindowsWay)
{
    // Backslashes are doubled only in front of a quote. In the last case two backslashes and a
    // quote become 2 * 2 + 1 = 5 backslashes and the quote. The trailing backslash of the folder
    // case is doubled because the closing quote follows it.
    struct Case {
        const char* in;
        const char* out;
    } cases[] = {
        {"simple", "simple"},
        {"", "\"\""},
        {"deux mots", "\"deux mots\""},
        {"a\"b", "\"a\\\"b\""},
        {"C:\\Program Files\\", "\"C:\\Program Files\\\\\""},
        {"x\\\\\"y", "\"x\\\\\\\\\\\"y\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.out, QuoteArgument(c.in)) << c.in;
}

// The command interpreter ends with the code given to "exit", so 7 can only come from the child
// itself and not from a default of zero.
TEST(ChildProcess, StartsAProgramAndGetsItsExitCode)
{
    ChildProcess child;
    char sys[MAX_PATH] = {};
    GetSystemDirectoryA(sys, MAX_PATH);
    ASSERT_TRUE(child.Start(std::string(sys) + "\\cmd.exe", {"/c", "exit 7"}));
    EXPECT_EQ(7, child.Wait());
    EXPECT_FALSE(child.Running());
}

TEST(AppFolder, HoldsTheProgramAndItsLibraries)
{
    for (const char* file : {"QUARTEX.exe", "PatRec.dll", "DataStore.dll", "COMMON32.dll", "afx.dll",
                             "UiText40C.dll", "libstdc++-6.dll"})
        EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(BinPath(file).c_str())) << file;
}
