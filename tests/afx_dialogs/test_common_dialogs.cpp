// The common dialogs: the file dialog's answers, the colour dialog run and
// answered, the print dialog without any printer.
#include <gtest/gtest.h>

#include <string>

#include "fixture_dialogs.h"

using namespace afxtest;
using qxtest::DialogAnswerer;

namespace {

// What a file dialog leaves in its buffer, zeros included.
void SetAnswer(CFileDialog& dlg, const std::string& answer)
{
    // The two extra bytes stand for the zeros that end an answer: one closes the last name, the
    // next closes the list. The memset below writes them, so the copy needs no terminator of its
    // own. A failed ASSERT leaves only this helper, and the calling test goes on with the old
    // buffer.
    ASSERT_LT(answer.size() + 2, static_cast<size_t>(dlg.m_ofn.nMaxFile));
    memset(dlg.m_ofn.lpstrFile, 0, dlg.m_ofn.nMaxFile);
    memcpy(dlg.m_ofn.lpstrFile, answer.data(), answer.size());
}

}  // namespace

TEST(FileDialog, OneFileAnswered)
{
    // The extension starts after the last dot, so archive.tar.gz gives "gz" and the title keeps
    // "archive.tar". A name without a dot has an empty extension and is its own title. The folder
    // comes without its closing backslash, even at the root of a drive, where it is "C:".
    const struct {
        const char* path;
        const char* name;
        const char* ext;
        const char* title;
        const char* folder;
    } cases[] = {
        {"C:\\Données\\lettre.txt", "lettre.txt", "txt", "lettre", "C:\\Données"},
        {"C:\\Données\\archive.tar.gz", "archive.tar.gz", "gz", "archive.tar", "C:\\Données"},
        {"C:\\sans_extension", "sans_extension", "", "sans_extension", "C:"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        CFileDialog dlg(TRUE);
        SetAnswer(dlg, c.path);
        EXPECT_EQ(CString(c.path), dlg.GetPathName());
        EXPECT_EQ(CString(c.name), dlg.GetFileName());
        EXPECT_EQ(CString(c.ext), dlg.GetFileExt());
        EXPECT_EQ(CString(c.title), dlg.GetFileTitle());
        EXPECT_EQ(CString(c.folder), dlg.GetFolderPath());
    }
}

TEST(FileDialog, SeveralFilesAnswered)
{
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_ALLOWMULTISELECT);
    // The length is passed because a plain C string would stop at the first zero. It counts 9
    // characters of folder, then three times a zero and a name of 5: 9 + 3 * 6 = 27. The final
    // zeros come from SetAnswer.
    SetAnswer(dlg, std::string("C:\\Radios\0a.bmp\0b.jpg\0c.tif", 27));
    std::vector<std::string> paths;
    // GetNextPathName moves pos itself and sets it to null after the last name, which ends the
    // loop. It also joins the folder, given once at the head of the buffer, to the name it
    // returns.
    for (POSITION pos = dlg.GetStartPosition(); pos;)
        paths.push_back(dlg.GetNextPathName(pos).str());
    EXPECT_EQ((std::vector<std::string>{"C:\\Radios\\a.bmp", "C:\\Radios\\b.jpg", "C:\\Radios\\c.tif"}), paths);
    // With several files chosen, GetPathName answers with the first one and not with the bare
    // folder that opens the buffer.
    EXPECT_EQ(CString("C:\\Radios\\a.bmp"), dlg.GetPathName());

    // One file chosen in a multiple-choice dialog is a full path alone.
    SetAnswer(dlg, "C:\\Radios\\seule.bmp");
    POSITION pos = dlg.GetStartPosition();
    EXPECT_EQ(CString("C:\\Radios\\seule.bmp"), dlg.GetNextPathName(pos));
    EXPECT_EQ(nullptr, pos);

    // An empty buffer has no start position, so a loop like the one above would not run at all.
    SetAnswer(dlg, "");
    EXPECT_EQ(nullptr, dlg.GetStartPosition());
    EXPECT_EQ(CString(), dlg.GetPathName());
}

TEST(FileDialog, FilterBecomesTheListWindowsReads)
{
    CFileDialog dlg(FALSE, "txt", "nouveau.txt", OFN_OVERWRITEPROMPT, "Textes (*.txt)|*.txt|Tous (*.*)|*.*||");
    // Bars become zeros. The closing "||" gives two of them, and the terminator of the string a
    // third, which the literal's implicit zero matches under sizeof. A string comparison would
    // stop after "Textes (*.txt)", hence memcmp over the whole block.
    const char expected[] = "Textes (*.txt)\0*.txt\0Tous (*.*)\0*.*\0\0";
    ASSERT_NE(nullptr, dlg.m_ofn.lpstrFilter);
    EXPECT_EQ(0, memcmp(expected, dlg.m_ofn.lpstrFilter, sizeof expected));
    EXPECT_STREQ("nouveau.txt", dlg.m_ofn.lpstrFile);
    EXPECT_STREQ("txt", dlg.m_ofn.lpstrDefExt);
}

TEST(ColorDialog, RunsAndGivesTheChosenColour)
{
    TopWindow top;
    CColorDialog dlg(RGB(10, 20, 30), CC_FULLOPEN, &top.Wnd());
    HWND owner = nullptr;
    DialogAnswerer answerer;
    // The step is queued before DoModal, which does not return until the dialog is answered. The
    // owner has to be read here, while the window still exists.
    answerer.Then([&](qxtest::DialogView& view) {
        owner = GetWindow(view.Handle(), GW_OWNER);
        view.Press(IDOK);
    });
    EXPECT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(RGB(10, 20, 30), dlg.GetColor());
    EXPECT_EQ(top.Handle(), owner);
    EXPECT_EQ(0u, dlg.GetExtendedError());
}

TEST(FontDialog, RunsAndGivesAFont)
{
    LOGFONTA initial{};
    // A negative height asks for the size of the characters themselves, 16 pixels, where a
    // positive one would mean the height of the cell.
    initial.lfHeight = -16;
    AfxCopyField(initial.lfFaceName, "Tahoma");
    CFontDialog dlg(&initial, CF_SCREENFONTS | CF_EFFECTS);
    DialogAnswerer answerer;
    answerer.ThenPress(IDOK);
    // Which font the system's dialog preselects is its own business; the
    // run must succeed and hand back the font it chose.
    ASSERT_EQ(IDOK, dlg.DoModal());
    EXPECT_EQ(0u, dlg.GetExtendedError());
    EXPECT_FALSE(dlg.GetFaceName().IsEmpty());
    EXPECT_GT(dlg.GetSize(), 0);
    LOGFONTA chosen{};
    dlg.GetCurrentFont(&chosen);
    // The face name is reachable in two ways, directly and through the LOGFONT; both must describe
    // the same choice.
    EXPECT_EQ(dlg.GetFaceName(), CString(chosen.lfFaceName));
}

TEST(PrintDialog, WithoutAnyPrinterAnswersCleanly)
{
    DWORD needed = 0, count = 0;
    // With no buffer the call only reports the size it would need. Its result is ignored because
    // it fails as soon as there is something to list; a size of 0 means that no printer was found.
    EnumPrintersA(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, nullptr, 0, &needed, &count);
    if (needed > 0)
        GTEST_SKIP() << "this prefix has a printer";

    // Without a default printer the failure has to be visible in the result and in the error code,
    // while the device name and the printer DC stay empty.
    CPrintDialog defaults(FALSE);
    EXPECT_FALSE(defaults.GetDefaults());
    EXPECT_NE(0u, defaults.GetExtendedError());
    EXPECT_EQ(nullptr, defaults.m_pd.hDevNames);
    EXPECT_EQ(CString(), defaults.GetDeviceName());
    EXPECT_EQ(nullptr, defaults.CreatePrinterDC());

    // Whatever Windows shows about it is answered; the run ends as a cancel.
    for (BOOL setupOnly : {FALSE, TRUE}) {
        // A new answerer for each run, in place before DoModal, since a message box left
        // unanswered would block the test.
        DialogAnswerer answerer;
        CPrintDialog dlg(setupOnly);
        EXPECT_EQ(IDCANCEL, dlg.DoModal());
        EXPECT_EQ(nullptr, dlg.GetPrinterDC());
        // The number of copies must remain usable after a run that chose no printer: it reads 1,
        // not 0.
        EXPECT_EQ(1, dlg.GetCopies());
    }
}
