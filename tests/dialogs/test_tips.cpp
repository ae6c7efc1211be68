// The tip of the day over a "tips.txt" of the current folder: the lines it
// skips, the wrap at the end, the place kept between openings, a replaced
// file, the start-up box and the files it cannot use.
#include <cstdio>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "TipDlg.h"
#include "fixture_dialogues.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"

using namespace qxtest;

namespace {

constexpr int kTexte = 30504;
constexpr int kAuDemarrage = 30501;
constexpr int kSuivante = 30502;

// What one opening of the dialog showed.
struct Ouverture {
    std::vector<std::string> astuces;  // the first tip, then one per Next
    bool coche = false;
    bool suivanteActive = false;
};

// Each opening builds a new CTipDlg, so the place in the file passes from one to the next only
// through the "Tip" section of the profile: FilePos for the place, TimeStamp to recognise the
// file, StartUp for the box. The base fixture deletes that section around each test.
class AstuceDuJour : public DialoguesTest {
protected:
    void SetUp() override
    {
        DialoguesTest::SetUp();
        // The dialog looks for "tips.txt" in the current folder, which belongs to the whole
        // process; the old one is kept to be restored.
        GetCurrentDirectoryA(sizeof m_dossierPrecedent, m_dossierPrecedent);
        SetCurrentDirectoryA(m_dossier.Path().c_str());
    }
    void TearDown() override
    {
        // Has to come before m_dossier is destroyed: Windows does not remove a folder that is a
        // process's current one.
        SetCurrentDirectoryA(m_dossierPrecedent);
        DialoguesTest::TearDown();
    }

    // The fixed default year gives rewritten files the same date, so a test decides by itself
    // whether a file counts as replaced.
    void EcrireAstuces(const std::string& contenu, WORD annee = 2020)
    {
        ASSERT_TRUE(m_dossier.WriteFile("tips.txt", contenu));
        FixerDate(annee);
    }
    // A modification time of its own, as a replaced file would have.
    void FixerDate(WORD annee)
    {
        HANDLE fichier = CreateFileA(m_dossier.File("tips.txt").c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ,
                                     nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, fichier);
        SYSTEMTIME date{};
        date.wYear = annee;
        date.wMonth = 1;
        date.wDay = 2;
        // The time is UTC while the stamp is checked as local text; noon keeps the date at 2
        // January for offsets below twelve hours, as the last test expects.
        date.wHour = 12;
        FILETIME temps{};
        SystemTimeToFileTime(&date, &temps);
        // Only the last-write time changes; the null arguments leave the creation and access times
        // alone.
        SetFileTime(fichier, nullptr, nullptr, &temps);
        CloseHandle(fichier);
    }

    // Opens the dialog, presses Next nSuivantes times, unticks the start-up
    // box when asked, and closes with Close.
    Ouverture Ouvrir(int nSuivantes = 0, bool decocher = false)
    {
        Ouverture vu;
        DialogAnswerer reponses;
        reponses.Then([&](DialogView& d) {
            vu.coche = d.IsChecked(kAuDemarrage);
            vu.suivanteActive = d.IsEnabled(kSuivante);
            vu.astuces.push_back(d.Text(kTexte));
            for (int i = 0; i < nSuivantes; ++i) {
                // Sent, not posted, so the next tip is already displayed when the text is read.
                // With nSuivantes at 2, three texts are collected.
                Cliquer(d.Handle(), kSuivante);
                vu.astuces.push_back(d.Text(kTexte));
            }
            if (decocher)
                d.SetCheck(kAuDemarrage, false);
            d.Press(IDOK);
        });
        CTipDlg astuce(nullptr);
        EXPECT_EQ(IDOK, astuce.DoModal());
        return vu;
    }

    // Empty when the value was never written, which differs from a stored 0.
    std::optional<DWORD> Profil(const char* cle) const { return RegReadDword(HKEY_CURRENT_USER, CleSection("Tip"), cle); }

    TempFolder m_dossier;
    char m_dossierPrecedent[MAX_PATH] = {};
};

TEST_F(AstuceDuJour, SkipsCommentsBlankAndEmptyLinesAndWrapsAtTheEnd)
{
    // The first four lines are skipped: a semicolon, an empty line, a leading space and a leading
    // tab. Next goes from A to B, then past the end and over those four lines again to A.
    EcrireAstuces("; les astuces\n\n  suite d'une astuce\n\tretrait\nA\nB\n");
    const Ouverture vu = Ouvrir(2);
    EXPECT_EQ((std::vector<std::string>{"A\n", "B\n", "A\n"}), vu.astuces);
    EXPECT_TRUE(vu.suivanteActive);
}

TEST_F(AstuceDuJour, GoesOnWhereTheLastOpeningStoppedWhateverTheLineEnds)
{
    for (const char* contenu : {";\n\nA\nB\nC\n", ";\r\n\r\nA\r\nB\r\nC\r\n"}) {
        SCOPED_TRACE(contenu);
        // Both files carry the same date, so without this the second would resume from the place
        // stored for the first.
        RegDeleteTree(HKEY_CURRENT_USER, CleSection("Tip"));
        EcrireAstuces(contenu);
        EXPECT_EQ((std::vector<std::string>{"A\n"}), Ouvrir().astuces);
        EXPECT_EQ((std::vector<std::string>{"B\n"}), Ouvrir().astuces);
        EXPECT_EQ((std::vector<std::string>{"C\n"}), Ouvrir().astuces);
        // Closed after the last tip: the stored place is the end of the file.
        EXPECT_EQ((std::vector<std::string>{"A\n"}), Ouvrir().astuces);
    }
}

TEST_F(AstuceDuJour, ClosingAfterTheLastTipShowsTheFirstNextTime)
{
    EcrireAstuces(";\n\nA\nB\n");
    // One opening reads both tips and stores the end of the file as its place; the next opening
    // wraps from there to A.
    EXPECT_EQ((std::vector<std::string>{"A\n", "B\n"}), Ouvrir(1).astuces);
    EXPECT_EQ((std::vector<std::string>{"A\n"}), Ouvrir().astuces);
}

TEST_F(AstuceDuJour, AReplacedFileStartsAgainAtItsFirstTip)
{
    EcrireAstuces("A\nB\nC\n", 2020);
    Ouvrir();
    ASSERT_EQ((std::vector<std::string>{"B\n"}), Ouvrir().astuces);
    // The content is untouched and the stored place points at C; the new date alone sends the
    // dialog back to A.
    FixerDate(2021);
    EXPECT_EQ((std::vector<std::string>{"A\n"}), Ouvrir().astuces);
    const auto horodatage = RegReadString(HKEY_CURRENT_USER, CleSection("Tip"), "TimeStamp");
    ASSERT_TRUE(horodatage.has_value());
    EXPECT_NE(std::string::npos, horodatage->find("2021"));
}

TEST_F(AstuceDuJour, UntickingTheStartUpBoxStoresOneAndShowsItUnticked)
{
    EcrireAstuces("A\n");
    EXPECT_TRUE(Ouvrir(0, true).coche);
    // The stored value is the reverse of the box: 1 means unticked, 0 ticked. With nothing stored
    // the box opens ticked.
    EXPECT_EQ(std::optional<DWORD>(1), Profil("StartUp"));
    EXPECT_FALSE(Ouvrir().coche);
    // Closed as it was shown (unticked): stays 1.
    EXPECT_EQ(std::optional<DWORD>(1), Profil("StartUp"));
}

TEST_F(AstuceDuJour, WithoutTipsFileShowsTheMessageAndNextIsDisabled)
{
    const Ouverture vu = Ouvrir();
    EXPECT_EQ((std::vector<std::string>{QLLoadString(CTipDlg::IDS_PAS_D_ASTUCE).GetString()}), vu.astuces);
    EXPECT_FALSE(vu.suivanteActive);
    // Without a file there is no place to keep, yet closing still writes StartUp.
    EXPECT_FALSE(Profil("FilePos").has_value());
    EXPECT_EQ(std::optional<DWORD>(0), Profil("StartUp"));
}

TEST_F(AstuceDuJour, AFileWithoutAnyTipStopsAfterOneRound)
{
    // Neither file holds a usable line, so a search that kept wrapping would never end; it has to
    // give up and show the same message as for a missing file.
    for (const char* contenu : {"", "; rien\n\n  \n\t\n"}) {
        SCOPED_TRACE(contenu);
        EcrireAstuces(contenu);
        const Ouverture vu = Ouvrir();
        EXPECT_EQ((std::vector<std::string>{QLLoadString(CTipDlg::IDS_PAS_D_ASTUCE).GetString()}), vu.astuces);
        EXPECT_FALSE(vu.suivanteActive);
    }
}

TEST_F(AstuceDuJour, AStoredPlaceTheSeekRefusesIsToldAndLeavesNoTip)
{
    EcrireAstuces("A\nB\n");
    {
        std::FILE* fichier = std::fopen("tips.txt", "r");
        ASSERT_NE(nullptr, fichier);
        // The stamp must match the file, otherwise the dialog would treat it as replaced, start at
        // the first tip and never try the stored place.
        RegWriteString(HKEY_CURRENT_USER, CleSection("Tip"), "TimeStamp", CTipDlg::HorodatageFichier(fichier).GetString());
        std::fclose(fichier);
    }
    // Stored as 4294967291, which read back as a signed number is -5, a position before the start
    // of the file.
    RegWriteDword(HKEY_CURRENT_USER, CleSection("Tip"), "FilePos", static_cast<DWORD>(-5));

    std::string message;
    // Starts as something other than empty, so the final check proves that the dialog was really
    // read.
    std::string texte = "?";
    DialogAnswerer reponses;
    // Answers are used in the order queued: this one closes the error message, the next one the
    // tip dialog itself.
    reponses.Then([&](DialogView& d) {
        message = d.MessageText();
        d.Press(IDOK);
    });
    reponses.Then([&](DialogView& d) {
        texte = d.Text(kTexte);
        d.Press(IDCANCEL);
    });
    {
        CTipDlg astuce(nullptr);
        astuce.DoModal();
    }
    EXPECT_EQ(QLLoadString(CTipDlg::IDS_FICHIER_ILLISIBLE).GetString(), message);
    EXPECT_EQ("", texte);
}

TEST_F(AstuceDuJour, TheFileTimeIsTheTwentyFourCharacterText)
{
    EcrireAstuces("A\n", 1980);
    std::FILE* fichier = std::fopen("tips.txt", "r");
    ASSERT_NE(nullptr, fichier);
    const std::string texte = CTipDlg::HorodatageFichier(fichier).GetString();
    std::fclose(fichier);
    // For example "Wed Jan  2 12:00:00 1980": the day is padded with a space to two characters and
    // no line end follows, which gives 24.
    EXPECT_EQ(24u, texte.size());
    EXPECT_TRUE(std::regex_match(texte, std::regex("(Mon|Tue|Wed|Thu|Fri|Sat|Sun) Jan  2 \\d\\d:\\d\\d:\\d\\d 1980")))
        << texte;
}

}  // namespace
