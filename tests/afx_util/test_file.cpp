// CFile, CStdioFile, CFileException, CFileStatus and CFileFind.
#include "afx.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

using qxtest::TempFolder;

// Runs the file classes against real files, with a fresh TempFolder for each test that touches the
// disk. Writers usually sit in an inner block, so that their destructor closes the file before
// folder.ReadFile looks at the raw bytes. Errors come back in two ways: Open returns false and
// fills the exception object it is given, while constructors, the static Rename and Remove, and
// operations on a closed file throw CFileException.
TEST(CFileTest, BinaryRoundTripWithSeek)
{
    TempFolder folder("afxfile");
    const std::string path = folder.File("data.bin");
    {
        CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), CFile::modeCreate | CFile::modeWrite));
        // Includes 0x0D 0x0A and 0x1A, which text mode on Windows would translate or take as the
        // end of the file.
        const unsigned char bytes[] = {0, 1, 2, 0xFF, 0x0D, 0x0A, 0x1A, 7};
        file.Write(bytes, sizeof bytes);
        EXPECT_EQ(file.GetLength(), 8);
        EXPECT_EQ(file.GetPosition(), 8);
        file.Close();
        EXPECT_FALSE(file.IsOpen());
    }
    CFile file(path.c_str(), CFile::modeRead);
    EXPECT_EQ(file.GetFileName(), "data.bin");
    EXPECT_EQ(file.GetFileTitle(), "data");
    unsigned char buffer[16] = {};
    // Asking for 16 bytes when 8 are left is no error: Read returns the number it got, and 0 once
    // the end is reached.
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 8u);
    EXPECT_EQ(buffer[3], 0xFF);
    EXPECT_EQ(buffer[6], 0x1A) << "binary data passes unchanged";
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u) << "end of file";
    // Seek returns the new position from the start of the file: 2, then 2 + 1 = 3, then 8 - 1 = 7.
    // The next read therefore gets the last byte, whose value is 7.
    EXPECT_EQ(file.Seek(2, CFile::begin), 2);
    EXPECT_EQ(file.Seek(1, CFile::current), 3);
    EXPECT_EQ(file.Seek(-1, CFile::end), 7);
    EXPECT_EQ(file.Read(buffer, 1), 1u);
    EXPECT_EQ(buffer[0], 7);
    file.SeekToBegin();
    EXPECT_EQ(file.GetPosition(), 0);
}

TEST(CFileTest, CreateTruncatesUnlessNoTruncate)
{
    TempFolder folder("afxfile");
    const std::string path = folder.File("log.txt");
    ASSERT_TRUE(folder.WriteFile("log.txt", "ancien contenu"));
    {
        // modeNoTruncate keeps the 14 existing bytes, but writing still starts at position 0.
        // Without SeekToEnd the plus sign would replace the first letter.
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        EXPECT_EQ(file.GetLength(), 14);
        file.SeekToEnd();
        file.Write("+", 1);
    }
    EXPECT_EQ(folder.ReadFile("log.txt"), "ancien contenu+");
    {
        // The same flags without modeNoTruncate empty the file on opening.
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        EXPECT_EQ(file.GetLength(), 0);
        file.Write("neuf", 4);
    }
    EXPECT_EQ(folder.ReadFile("log.txt"), "neuf");
    {
        CFile file(path.c_str(), CFile::modeReadWrite);
        // Shortening keeps the start of the file: "neuf" becomes "ne".
        file.SetLength(2);
    }
    EXPECT_EQ(folder.ReadFile("log.txt"), "ne");
}

TEST(CFileTest, MissingFileGivesFileException)
{
    TempFolder folder("afxfile");
    const std::string missing = folder.File("absent.dat");

    CFileException error;
    CFile file;
    // With an exception object passed in, Open reports the failure through it and its return value
    // and does not throw.
    EXPECT_FALSE(file.Open(missing.c_str(), CFile::modeRead, &error));
    EXPECT_FALSE(file.IsOpen());
    EXPECT_EQ(error.m_cause, CFileException::fileNotFound);
    EXPECT_EQ(error.m_lOsError, ERROR_FILE_NOT_FOUND);
    EXPECT_EQ(error.m_strFileName, missing.c_str());

    bool caught = false;
    try {
        // A constructor has no return value to report failure with, so it throws. The flag catches
        // the case where nothing is thrown.
        CStdioFile text(missing.c_str(), CFile::modeRead);
    } catch (CFileException& e) {
        caught = true;
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        CString message = e.GetErrorText();
        EXPECT_NE(message.Find(missing.c_str()), -1) << message.GetString();
        EXPECT_NE(message.Find("introuvable"), -1) << message.GetString();
    }
    EXPECT_TRUE(caught);

    // A missing folder on the way is badPath, unlike a missing file in an existing folder, which
    // is fileNotFound.
    EXPECT_FALSE(file.Open(folder.File("pas\\de\\dossier\\x.dat").c_str(), CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::badPath);
    EXPECT_FALSE(file.Open("", CFile::modeRead, &error));
    EXPECT_EQ(error.m_cause, CFileException::badPath);
}

TEST(CFileTest, OperationsOnAClosedFileThrow)
{
    CFile file;
    char byte = 0;
    EXPECT_THROW(file.Read(&byte, 1), CFileException);
    EXPECT_THROW(file.Write(&byte, 1), CFileException);
    EXPECT_THROW(file.Seek(0, CFile::begin), CFileException);
    EXPECT_THROW((void)file.GetLength(), CFileException);
    // Abort is the exception: it must be harmless on a file that was never opened, so clean-up
    // code can call it without checking.
    EXPECT_NO_THROW(file.Abort());
}

TEST(CFileTest, SharingModes)
{
    TempFolder folder("afxfile");
    const std::string path = folder.File("shared.dat");
    ASSERT_TRUE(folder.WriteFile("shared.dat", "x"));
    {
        CFile first(path.c_str(), CFile::modeRead | CFile::shareExclusive);
        CFile second;
        CFileException error;
        // The first file's exclusive mode decides: the second open fails although it denies
        // nothing itself. Leaving the block closes the first file and lifts the lock.
        EXPECT_FALSE(second.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone, &error));
        EXPECT_EQ(error.m_cause, CFileException::sharingViolation);
    }
    CFile first(path.c_str(), CFile::modeRead | CFile::shareDenyNone);
    CFile second;
    EXPECT_TRUE(second.Open(path.c_str(), CFile::modeRead | CFile::shareDenyNone));
}

TEST(CFileTest, RemoveRenameAndStatus)
{
    TempFolder folder("afxfile");
    ASSERT_TRUE(folder.WriteFile("a.txt", "12345"));
    ASSERT_TRUE(folder.WriteFile("c.txt", "c"));

    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(folder.File("a.txt").c_str(), status));
    EXPECT_EQ(status.m_size, 5);
    EXPECT_FALSE(status.m_attribute & CFile::directory);
    EXPECT_GT(status.m_mtime.GetTime(), 0);
    EXPECT_NE(std::string(status.m_szFullName).find("a.txt"), std::string::npos);
    // Reuses the filled status on purpose: the size of 5 from the first look-up must not survive
    // the failed one.
    EXPECT_FALSE(CFile::GetStatus(folder.File("absent").c_str(), status));
    EXPECT_EQ(status.m_size, 0) << "a failed look-up leaves no stale values";

    CFile::Rename(folder.File("a.txt").c_str(), folder.File("b.txt").c_str());
    EXPECT_FALSE(folder.Exists("a.txt"));
    EXPECT_EQ(folder.ReadFile("b.txt"), "12345");
    try {
        // Rename does not replace an existing target. ADD_FAILURE is reached only if no exception
        // was thrown.
        CFile::Rename(folder.File("b.txt").c_str(), folder.File("c.txt").c_str());
        ADD_FAILURE() << "renaming over an existing file must fail";
    } catch (CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::accessDenied);
    }

    CFile::Remove(folder.File("b.txt").c_str());
    EXPECT_FALSE(folder.Exists("b.txt"));
    try {
        CFile::Remove(folder.File("b.txt").c_str());
        ADD_FAILURE() << "removing a missing file must fail";
    } catch (CFileException& e) {
        EXPECT_EQ(e.m_cause, CFileException::fileNotFound);
        // The exception must carry the path, so that a message can name the file.
        EXPECT_NE(e.m_strFileName.Find("b.txt"), -1);
    }
}

TEST(CStdioFileTest, TextLinesRoundTrip)
{
    TempFolder folder("afxtext");
    const std::string path = folder.File("journal.log");
    // Long enough to show a reader that cuts lines at a small fixed buffer.
    const std::string longLine(700, 'L');
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        file.WriteString("première ligne\n");
        file.WriteString("\n");
        file.WriteString(longLine.c_str());
        file.WriteString("\nsans fin");
    }
    // In text mode each \n is stored as \r\n. The last line gets no line end, because none was
    // written.
    EXPECT_EQ(folder.ReadFile("journal.log"), "première ligne\r\n\r\n" + longLine + "\r\nsans fin");

    CStdioFile file(path.c_str(), CFile::modeRead);
    std::vector<std::string> lines;
    CString line;
    // An empty line still returns true with an empty string, so only the end of the file stops the
    // loop. The unfinished last line counts as a line too.
    while (file.ReadString(line))
        lines.push_back(line.GetString());
    EXPECT_EQ(lines, (std::vector<std::string>{"première ligne", "", longLine, "sans fin"}));
    // Reading past the end also clears the string, so the previous line is not seen twice.
    EXPECT_FALSE(file.ReadString(line));
    EXPECT_TRUE(line.IsEmpty());
}

TEST(CStdioFileTest, AppendsAfterSeekToEnd)
{
    TempFolder folder("afxtext");
    const std::string path = folder.File("testeur.log");
    ASSERT_TRUE(folder.WriteFile("testeur.log", "déjà\r\n"));
    {
        CStdioFile file(path.c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeReadWrite);
        file.SeekToEnd();
        file.WriteString("suite\n");
        // Asked before closing, so text still in a buffer must be counted. With one byte per
        // accented letter, the old line is 4 + 2 bytes and the new one 5 + 2, which makes 13.
        EXPECT_EQ(file.GetLength(), 13);
    }
    EXPECT_EQ(folder.ReadFile("testeur.log"), "déjà\r\nsuite\r\n");
}

TEST(CStdioFileTest, BinaryModeKeepsBytesButLinesLoseTheirEnds)
{
    TempFolder folder("afxtext");
    ASSERT_TRUE(folder.WriteFile("crlf.txt", "un\r\ndeux\nfin"));
    CStdioFile file(folder.File("crlf.txt").c_str(), CFile::modeRead | CFile::typeBinary);
    CString line;
    std::vector<std::string> lines;
    while (file.ReadString(line))
        lines.push_back(line.GetString());
    // Both \r\n and a lone \n are removed, even though binary mode does no translation.
    EXPECT_EQ(lines, (std::vector<std::string>{"un", "deux", "fin"}));

    // The loop ran to the end of the file, so reading again needs a rewind.
    file.SeekToBegin();
    char buffer[8];
    // Unlike the CString form, the buffer form keeps the line end.
    ASSERT_NE(file.ReadString(buffer, sizeof buffer), nullptr);
    EXPECT_STREQ(buffer, "un\r\n");
    ASSERT_NE(file.ReadString(buffer, 3), nullptr);
    EXPECT_STREQ(buffer, "de") << "at most maxCount - 1 characters";
}

TEST(CFileFindTest, WalksMatchingFiles)
{
    TempFolder folder("afxfind");
    ASSERT_TRUE(folder.WriteFile("un.txt", "1"));
    ASSERT_TRUE(folder.WriteFile("deux.txt", "22"));
    ASSERT_TRUE(folder.WriteFile("trois.dat", "333"));
    CreateDirectoryA(folder.File("sous").c_str(), nullptr);

    CFileFind finder;
    std::vector<std::string> names;
    // FindFile only starts the search. FindNextFile must be called before any file can be queried,
    // and its result tells whether another one follows, so the last match is handled with more
    // already false.
    BOOL more = finder.FindFile((folder.Path() + "*.txt").c_str());
    ASSERT_TRUE(more);
    while (more) {
        more = finder.FindNextFile();
        names.push_back(finder.GetFileName().GetString());
        EXPECT_EQ(std::string(finder.GetFilePath().GetString()),
                  folder.Path() + finder.GetFileName().GetString());
        EXPECT_EQ(finder.GetLength(), finder.GetFileTitle() == "un" ? 1u : 2u);
        EXPECT_FALSE(finder.IsDirectory());
    }
    // The order of the matches is up to the file system, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"deux.txt", "un.txt"}));

    int dots = 0, directories = 0, files = 0;
    more = finder.FindFile((folder.Path() + "*.*").c_str());
    while (more) {
        more = finder.FindNextFile();
        // Dots are tested first because "." and ".." are directories too and would raise that
        // count.
        if (finder.IsDots())
            ++dots;
        else if (finder.IsDirectory())
            ++directories;
        else
            ++files;
    }
    EXPECT_EQ(directories, 1);
    EXPECT_EQ(files, 3);
    // An upper limit only, as a listing need not contain the dot entries.
    EXPECT_LE(dots, 2);

    EXPECT_FALSE(finder.FindFile((folder.Path() + "*.none").c_str()));
    // A failed search must not leave the name of an earlier match behind.
    EXPECT_TRUE(finder.GetFileName().IsEmpty());
}

} // namespace
