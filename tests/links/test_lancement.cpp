// The ways of starting another vendor's program, on the fake imaging program:
// start-up flags and show state, the command line, where the program is
// looked for and started, the waits, the shell's "open".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common32.h"
#include "lancement_programme.h"
#include "releve_pair.h"
#include "support/app_folder.h"
#include "support/temp_folder.h"

using namespace qxtest;

namespace {

std::string DossierCourant()
{
    // Starts empty, so a failed call gives an empty string.
    char dossier[MAX_PATH] = "";
    ::GetCurrentDirectoryA(MAX_PATH, dossier);
    return dossier;
}

// The current folder for the time of one test.
class DossierCourantDeTest {
public:
    // The old folder is stored in the initialiser, before the body changes it.
    explicit DossierCourantDeTest(const std::string& dossier) : m_ancien(DossierCourant())
    {
        ::SetCurrentDirectoryA(dossier.c_str());
    }
    // Runs also when an ASSERT leaves the test early, so the next test finds the folder it
    // expects.
    ~DossierCourantDeTest() { ::SetCurrentDirectoryA(m_ancien.c_str()); }

private:
    std::string m_ancien;
};

// Points the application path at the folder of the test programs, which is where bare program
// names are then looked for, and sends the log to a folder of its own.
class Lancement : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
        FixeFichierLog(m_dossier.File("Gestion.log").c_str());
    }
    void TearDown() override
    {
        m_pairs.Terminer();
        FixeFichierLog(nullptr);
    }
    // Cuts the log at each CR LF. Text after the last CR LF is not returned: "a\r\nb" gives only
    // "a".
    std::vector<std::string> LignesDuLog() const
    {
        std::vector<std::string> lignes;
        const std::string texte = m_dossier.ReadFile("Gestion.log");
        size_t debut = 0;
        for (size_t fin; (fin = texte.find("\r\n", debut)) != std::string::npos; debut = fin + 2)
            lignes.push_back(texte.substr(debut, fin - debut));
        return lignes;
    }
    // A copy of the fake program under that name in the test's folder.
    std::string Copier(const std::string& sousDossier, const std::string& nom) const
    {
        // Path() is joined without a separator, so it has to end in a backslash. The result of
        // creating the folder is ignored; a failure shows up in the copy below.
        const std::string dossier = m_dossier.Path() + sousDossier;
        ::CreateDirectoryA(dossier.c_str(), nullptr);
        const std::string chemin = dossier + "\\" + nom;
        // An EXPECT, because ASSERT cannot be used in a function that returns a value.
        EXPECT_TRUE(::CopyFileA(BinPath("SIDEXIS.EXE").c_str(), chemin.c_str(), FALSE));
        return chemin;
    }

    TempFolder m_dossier{"qxlance"};
    PairsDeTest m_pairs;
};

} // namespace

TEST_F(Lancement, EachWayGivesItsStartUpFlagsAndShowState)
{
    struct Cas {
        const char* nom;
        TFaconDeDemarrer facon;
        DWORD drapeaux;
        bool affichageChoisi;
        long affichage;
    };
    // 0x41 is STARTF_USESHOWWINDOW (0x01) with STARTF_FORCEONFEEDBACK (0x40). With 0x40 alone the
    // show state is not in force, so the second case does not check it.
    const Cas cas[] = {
        {"maximised, awaited until idle", kDemarrageMaximise, 0x41, true, SW_MAXIMIZE},
        {"ORB-Imaging: the feedback cursor only", kDemarrageORBImaging, 0x40, false, 0},
        {"DXIS: shown normally, awaited until its end", kDemarrageDxis, 0x41, true, SW_SHOWNORMAL},
    };
    const std::string programme = BinPath("SIDEXIS.EXE");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // CODE makes the fake program end with that exit code. A wait for the end needs it to
        // return; the other ways must find the program still running, so the setting is removed.
        if (c.facon.attente == AttenteDuLancement::JusquaFin)
            m_pairs.Fixer("CODE", "0");
        else
            m_pairs.Effacer("CODE");
        ASSERT_TRUE(DemarrerProgramme(programme.c_str(), "", c.facon));
        // The wait is over: the record is there.
        const auto releve = m_pairs.Releve("SIDEXIS.EXE");
        ASSERT_TRUE(releve);
        EXPECT_EQ(static_cast<long>(c.drapeaux), releve->Nombre("drapeaux"));
        if (c.affichageChoisi) {
            EXPECT_EQ(c.affichage, releve->Nombre("affichage"));
        }
        EXPECT_EQ(programme, releve->Octets("programme"));
        // With no arguments the line stops at the closing quotation mark, without a trailing
        // blank.
        EXPECT_EQ("\"" + programme + "\"", releve->Octets("ligne"));
        EXPECT_EQ(1, releve->Nombre("argc"));
        m_pairs.Terminer();
    }
    // A successful start writes nothing to the log.
    EXPECT_TRUE(LignesDuLog().empty());
}

TEST_F(Lancement, TheWaitUntilIdleEndsOnlyAfterTheProgramsIdleMark)
{
    // Holds back the idle mark for 1500 ms, so a start that did not wait would return long before
    // it.
    m_pairs.Fixer("DELAI", "1500");
    const DWORD debut = ::GetTickCount();
    ASSERT_TRUE(DemarrerEtAttendreInactif(BinPath("SIDEXIS.EXE").c_str()));
    const DWORD duree = ::GetTickCount() - debut;
    const auto releve = m_pairs.Releve("SIDEXIS.EXE");
    ASSERT_TRUE(releve);
    EXPECT_EQ("1", releve->Texte("inactif"));
    // 100 ms less than the delay, because GetTickCount moves in steps of several milliseconds.
    EXPECT_GE(duree, 1400u);
}

TEST_F(Lancement, TheWaitForTheEndGivesTheExitCode)
{
    m_pairs.Fixer("DELAI", "800");
    m_pairs.Fixer("CODE", "7");
    // Starts at 0, so the 7 can only come from the call.
    DWORD code = 0;
    ASSERT_TRUE(DemarrerEtAttendreFin(BinPath("DXIS.EXE").c_str(), "/a", &code));
    EXPECT_EQ(7u, code);
    const auto releve = m_pairs.Releve("DXIS.EXE");
    ASSERT_TRUE(releve);
    // It ended before going idle.
    EXPECT_FALSE(releve->Contient("inactif"));
    EXPECT_EQ("/a", releve->Octets("arg1"));
}

TEST_F(Lancement, TheProgramPathIsQuotedAndTheRestPassedByteForByte)
{
    // Blanks in both the folder and the file name: without quotation marks the path would break
    // into several words.
    const std::string avecBlancs = Copier("dossier avec blancs", "Sidexis 2.exe");
    struct Cas {
        const char* nom;
        std::string stocke;
        std::string trouve;
        std::string suite;
        std::vector<std::string> arguments;
    };
    // Each case pairs the stored text with the path it must lead to. Quotation marks already
    // stored are not doubled, and a bare name is completed with the application folder and, if
    // needed, with ".exe".
    const Cas cas[] = {
        {"a full path", BinPath("SIDEXIS.EXE"), BinPath("SIDEXIS.EXE"), "", {}},
        {"a path with blanks", avecBlancs, avecBlancs, "-Pa", {"-Pa"}},
        {"a stored path in quotation marks", "\"" + avecBlancs + "\"", avecBlancs, "", {}},
        {"a bare name, from the application folder", "SIDEXIS.EXE", BinPath("SIDEXIS.EXE"), "", {}},
        {"a bare name without its extension", "SIDEXIS", BinPath("SIDEXIS.exe"), "", {}},
        // The peer parses the rest itself: blanks split, quotation marks
        // group, CP1252 bytes stay.
        {"the rest as the link builds it", "DXSTART.EXE", BinPath("DXSTART.EXE"), "\"42\" \"DE LA FONTAINE\" Zoé \"\"",
         {"42", "DE LA FONTAINE", "Zoé", ""}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(DemarrerEtAttendreInactif(c.stocke.c_str(), c.suite.c_str()));
        const std::string nom = c.trouve.substr(c.trouve.find_last_of('\\') + 1);
        auto releve = m_pairs.Releve(nom);
        // Drops the last four characters and adds the other spelling: "SIDEXIS.exe" is looked up
        // again as "SIDEXIS.EXE".
        if (!releve) // the file system keeps the case of the copy
            releve = m_pairs.Releve(nom.substr(0, nom.size() - 4) + ".EXE");
        ASSERT_TRUE(releve);
        EXPECT_EQ(0, lstrcmpiA(c.trouve.c_str(), releve->Octets("programme").c_str()));
        const std::string premier = releve->Octets("arg0");
        EXPECT_EQ(0, lstrcmpiA(c.trouve.c_str(), premier.c_str()));
        // One blank joins the quoted path and the rest, and only when there is a rest.
        EXPECT_EQ("\"" + premier + "\"" + (c.suite.empty() ? "" : " " + c.suite), releve->Octets("ligne"));
        // An empty pair of quotation marks counts as an argument: the last case has four, so argc
        // is 5. A wrong count stops here, before the loop reads arguments that were not recorded.
        ASSERT_EQ(static_cast<long>(c.arguments.size() + 1), releve->Nombre("argc"));
        for (size_t i = 0; i < c.arguments.size(); ++i)
            EXPECT_EQ(c.arguments[i], releve->Octets("arg" + std::to_string(i + 1)));
        m_pairs.Terminer();
    }
}

TEST_F(Lancement, TheProgramStartsInTheCallersCurrentFolderAndIsNeverTakenFromIt)
{
    // This program exists only in the folder that becomes current, so finding it would prove that
    // the current folder was searched.
    const std::string ici = Copier("courant", "ICISEUL.EXE");
    const std::string dossier = ici.substr(0, ici.find_last_of('\\'));
    // Declared in the test body, so the old folder is back before m_dossier is removed; Windows
    // does not delete the current folder of a process.
    DossierCourantDeTest courant(dossier);

    EXPECT_FALSE(DemarrerEtAttendreInactif("ICISEUL.EXE"));
    EXPECT_EQ(0u, m_pairs.NombreDeReleves());

    // A full path does start from here, and the program inherits the caller's folder instead of
    // moving to its own.
    ASSERT_TRUE(DemarrerEtAttendreInactif(BinPath("SIDEXIS.EXE").c_str()));
    const auto releve = m_pairs.Releve("SIDEXIS.EXE");
    ASSERT_TRUE(releve);
    EXPECT_EQ(0, lstrcmpiA(dossier.c_str(), releve->Octets("dossier").c_str()));
}

TEST_F(Lancement, AMissingProgramLeavesOneLogLineWithItsPathAndTheSystemError)
{
    const std::string absent = m_dossier.File("nulle part\\ABSENT.EXE");
    // A full path in a folder that does not exist and a bare name found nowhere must both end in
    // the same error, ERROR_FILE_NOT_FOUND, which is 2.
    const std::string programmes[] = {absent, "ABSENT_PARTOUT.EXE"};
    for (const std::string& programme : programmes) {
        SCOPED_TRACE(programme);
        // Emptied for each program, so the single line counted below belongs to this start.
        m_dossier.WriteFile("Gestion.log", "");
        EXPECT_FALSE(DemarrerEtAttendreInactif(programme.c_str(), "\"MARTIN\" \"Paul\""));
        // The error must outlast the writing of the log line, since callers read it after the
        // function has returned.
        EXPECT_EQ(static_cast<DWORD>(ERROR_FILE_NOT_FOUND), ::GetLastError());
        const std::vector<std::string> lignes = LignesDuLog();
        ASSERT_EQ(1u, lignes.size());
        EXPECT_NE(std::string::npos, lignes[0].find(programme));
        EXPECT_NE(std::string::npos, lignes[0].find("erreur 2"));
        // Never the patient's data of the command line.
        EXPECT_EQ(std::string::npos, lignes[0].find("MARTIN"));
    }
    EXPECT_EQ(0u, m_pairs.NombreDeReleves());
}

TEST_F(Lancement, TheShellOpenStartsTheProgramShownNormallyWithoutArguments)
{
    OuvrirParLeShell(BinPath("VIXWIN.EXE").c_str());
    // The shell's open does not wait for the program, so the record is waited for here.
    const auto releve = m_pairs.AttendreReleve("VIXWIN.EXE");
    ASSERT_TRUE(releve);
    EXPECT_EQ(SW_SHOWNORMAL, releve->Nombre("affichage"));
    EXPECT_EQ(1, releve->Nombre("argc"));
}

TEST_F(Lancement, TheFakeProgramShowsTheWindowItIsToldAndWritesItsFiles)
{
    m_pairs.Fixer("CLASSE", "QXFenetreDeTest");
    m_pairs.Fixer("TITRE", "Visionneuse Zoé");
    const std::string fichier = m_dossier.File("ecrit.bin");
    // The value is the path, a bar, then the contents in hexadecimal, two digits for each byte.
    m_pairs.Fixer("ECRIRE", fichier + "|00FF0D0A41");
    ASSERT_TRUE(DemarrerEtAttendreInactif(BinPath("VIXWIN.EXE").c_str()));
    // The window can be searched for at once because the start waited until the program was idle.
    HWND fenetre = ::FindWindowA("QXFenetreDeTest", nullptr);
    ASSERT_NE(nullptr, fenetre);
    char titre[64] = "";
    ::GetWindowTextA(fenetre, titre, sizeof titre);
    EXPECT_STREQ("Visionneuse Zoé", titre);
    // The length 5 is given because the first byte is zero; without it the expected string would
    // be empty. The bytes cover zero, a high value and a line end, which a text-mode write would
    // alter.
    EXPECT_EQ(std::string("\x00\xFF\r\nA", 5), m_dossier.ReadFile("ecrit.bin"));
}
