// The health-card command lines (switches, the wait for the health-card
// software, the pause, the error line) and the teletransmission commands.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainFrm.h"
#include "common32.h"
#include "patient_open_fixture.h"
#include "support/dialog_answerer.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

TEST(CommutateursSesam, EachLineGivesItsCommand)
{
    // One line and what must come out of it: 'P' for a command to post, 'Y' for the
    // acknowledgement translation, 0 for a line that holds no switch.
    struct Cas {
        const char* ligne;
        char resultat;
        WPARAM commande;
        LPARAM nombre;
    };
    // The underscore after the letter decides: "/SV_A_123" gives command 'A' with 123, "/SV_A_"
    // still gives 'A' with 0, and "/SV_A" without it gives 'M'. "@" stands in for "A", and "?O"
    // and "?N" become commands 'Y' and 'N'.
    const Cas cas[] = {
        {"/SV_A_123", 'P', 'A', 123},
        {"-SV_@_7", 'P', 'A', 7},
        {"/SV_A_", 'P', 'A', 0},
        {"/SV_A", 'P', 'M', 0},
        {"-SV_@", 'P', 'M', 0},
        {"/SV_F", 'P', 'F', 0},
        {"C:\\Programme /SV_F", 'P', 'F', 0}, // anywhere in the line
        {"-SV_2", 'P', '2', 0},
        {"/SV_R", 'P', 'R', 0},
        {"/SV_?O", 'P', 'Y', 0},
        {"-SV_?N", 'P', 'N', 0},
        {"/SV_K /SV_R", 'P', 'R', 0},          // the table's order decides
        {"/sv_f", 0, 0, 0},                    // case matters
        {"/Y", 'Y', 0, 0},
        {"ARL Y", 'Y', 0, 0},
        {"", 0, 0, 0},
        {"/SV_X", 0, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.ligne);
        // Both outputs start at 99, so the expected zeros show that they are written even when the
        // line is not recognised.
        WPARAM commande = 99;
        LPARAM nombre = 99;
        EXPECT_EQ(c.resultat, CMainFrame::CommandeSesamDeLaLigne(c.ligne, commande, nombre));
        EXPECT_EQ(c.commande, commande);
        EXPECT_EQ(c.nombre, nombre);
    }
}

// Adds a target window, the interface folder and its ini file to the patient fixture, so that a
// health-card line can run from the switch to the posted command without the real software.
class CarteVitale : public OuverturePatientTest {
protected:
    void SetUp() override
    {
        OuverturePatientTest::SetUp();
        // A fatal failure in the base SetUp() only leaves that function, so it has to be tested
        // here before m_poste is used.
        if (HasFatalFailure())
            return;
        // A plain window that is never shown. Commands posted to it stay in this thread's queue
        // until CommandesPostees() takes them out.
        m_cible = ::CreateWindowExA(0, "STATIC", "carte", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(nullptr, m_cible);
        const std::string dossier = m_poste->Dossier().Path();
        m_interface = dossier + "\\INTERF";
        ::CreateDirectoryA(m_interface.c_str(), nullptr);
        // The folder is found in two steps: the application's SVINI key names this ini file, and
        // its Interface key names the folder where the tests place Start or Stop.
        const std::string ini = dossier + "\\pyxvital.ini";
        EcrireApplicationIni("CHEMIN", "SVINI", ini.c_str());
        EcrireFichierIni("Répertoires", "Interface", m_interface.c_str(), ini.c_str());
        // Stored as an int, which loses nothing because Windows window handles carry only 32
        // significant bits.
        EcrireApplicationIni("SESAM", "Fenetre", static_cast<int>(reinterpret_cast<INT_PTR>(m_cible)));
        EcrireApplicationIni("SESAM", "TempoSecu", 0);
        PosteDeTest::ViderJournal();
    }
    // RemoveDirectory only removes an empty folder, so both files a test may have created are
    // deleted first. The base class goes last because it owns the station whose folder holds this
    // one.
    void TearDown() override
    {
        ::DeleteFileA((m_interface + "\\Start").c_str());
        ::DeleteFileA((m_interface + "\\Stop").c_str());
        ::RemoveDirectoryA(m_interface.c_str());
        if (m_cible)
            ::DestroyWindow(m_cible);
        OuverturePatientTest::TearDown();
    }
    // The name must begin with a backslash, as in "\\Start", because it is appended directly to
    // the folder path. The file stays empty.
    void CreerFichierInterface(const char* nom)
    {
        HANDLE f = ::CreateFileA((m_interface + nom).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(INVALID_HANDLE_VALUE, f);
        ::CloseHandle(f);
    }
    void Ligne(const char* texte) { m_cadre.Envoyer(WMU_LIGNE_DE_COMMANDE, 0, reinterpret_cast<LPARAM>(texte)); }
    // The health-card commands the target window received.
    std::vector<MSG> CommandesPostees()
    {
        std::vector<MSG> postes;
        MSG msg;
        // The same message as lower and upper bound leaves other messages alone, and PM_REMOVE
        // means that a second call returns only what was posted since.
        while (::PeekMessageA(&msg, m_cible, WMU_COMMANDE_SESAM_VITALE, WMU_COMMANDE_SESAM_VITALE, PM_REMOVE))
            postes.push_back(msg);
        return postes;
    }
    // The library's entries receive the main window object.
    std::string Cadre() const { return std::to_string(reinterpret_cast<INT_PTR>(static_cast<const CWnd*>(&m_cadre))); }
    int Fenetre() { return LireApplicationIni("SESAM", "Fenetre", 0); }

    HWND m_cible = nullptr;
    std::string m_interface;
};

TEST_F(CarteVitale, ALinePostsItsCommandOnceTheSoftwareRuns)
{
    CreerFichierInterface("\\Start");
    // Remembered because 123 could also pass for a patient number; the line must leave the open
    // patient alone.
    const int avant = m_document->Patient().Numero;
    Ligne("/SV_A_123");
    const std::vector<MSG> postes = CommandesPostees();
    ASSERT_EQ(1u, postes.size());
    EXPECT_EQ(static_cast<WPARAM>('A'), postes[0].wParam);
    EXPECT_EQ(123, postes[0].lParam);
    EXPECT_STREQ("_123", LireApplicationIni("SESAM", "Erreur", "?"));
    // The line went to the health card only: no patient opened.
    EXPECT_EQ(avant, m_document->Patient().Numero);
}

TEST_F(CarteVitale, AnEmptyLineWritesAnEmptyErrorAndPostsNothing)
{
    CreerFichierInterface("\\Stop");
    // A negative pause must not turn into a long wait: the line has to finish in under two seconds
    // and leave the value at 0.
    EcrireApplicationIni("SESAM", "TempoSecu", -5);
    // An old text makes it visible that the empty line really overwrites the entry.
    EcrireApplicationIni("SESAM", "Erreur", "ancien");
    const DWORD debut = ::GetTickCount();
    Ligne("");
    EXPECT_LT(::GetTickCount() - debut, 2000u);
    EXPECT_TRUE(CommandesPostees().empty());
    // The default "?" separates an entry written as empty, expected here, from one that was never
    // written.
    EXPECT_STREQ("", LireApplicationIni("SESAM", "Erreur", "?"));
    EXPECT_EQ(0, LireApplicationIni("SESAM", "TempoSecu", 99));
}

TEST_F(CarteVitale, LinesThatAreNotCarriedOut)
{
    // Another program handles the lines: nothing written, nothing posted.
    CreerFichierInterface("\\Start");
    EcrireApplicationIni("SESAM", "UseLogicMAX", 1);
    Ligne("/SV_F");
    EXPECT_TRUE(CommandesPostees().empty());
    EXPECT_STREQ("?", LireApplicationIni("SESAM", "Erreur", "?"));
    // Switched off again so that the second half fails to post because of the wait alone.
    EcrireApplicationIni("SESAM", "UseLogicMAX", 0);

    // The health-card software never shows up: the line is given up after
    // the wait instead of freezing the program.
    ::DeleteFileA((m_interface + "\\Start").c_str());
    // With neither Start nor Stop in the folder, the wait runs out at the limit set here.
    EcrireApplicationIni("SESAM", "AttenteInterface", 300);
    Ligne("/SV_F");
    EXPECT_TRUE(CommandesPostees().empty());
    EXPECT_STREQ("?", LireApplicationIni("SESAM", "Erreur", "?"));
}

TEST_F(CarteVitale, AYLineOpensTheAcknowledgementTranslation)
{
    CreerFichierInterface("\\Start");
    Ligne("/Y");
    EXPECT_TRUE(CommandesPostees().empty());
    const std::vector<std::string> appels = PosteDeTest::Appels("HealthCard.dll", "ExecDlgTraductionARLTeletrans");
    ASSERT_EQ(1u, appels.size());
    EXPECT_EQ("HealthCard.dll\tExecDlgTraductionARLTeletrans\t" + Cadre(), appels[0]);
    // SetUp() had registered m_cible; opening the dialog replaces it with the main window.
    EXPECT_EQ(reinterpret_cast<INT_PTR>(m_cadre.m_hWnd), Fenetre());
}

TEST_F(CarteVitale, TeletransmissionCommandsOpenTheLibrarysDialogs)
{
    EcrireApplicationIni("SESAM", "Fenetre", 0);
    DialogAnswerer reponses;
    // One answer for each 32817 below: No, then Yes. Command 32820 in between must ask nothing, or
    // it would use up the Yes; the count of two questions confirms it.
    reponses.ThenPress(IDNO).ThenPress(IDYES);

    m_cadre.Commande(32817); // refused: nothing
    EXPECT_TRUE(PosteDeTest::Appels("HealthCard.dll", "ExecDlgTeletransmissionFSE").empty());
    EXPECT_EQ(0, Fenetre());
    m_cadre.Commande(32820); // the properties register no window
    EXPECT_EQ(0, Fenetre());
    m_cadre.Commande(32817);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(m_cadre.m_hWnd), Fenetre());
    ASSERT_EQ(2u, reponses.Seen().size());
    EXPECT_NE(std::string::npos, reponses.Seen()[0].message.find("transmission"));

    // Cleared again because 32817 has just registered the main window, which would hide whether
    // 32818 does so itself.
    EcrireApplicationIni("SESAM", "Fenetre", 0);
    m_cadre.Commande(32818);
    EXPECT_EQ(reinterpret_cast<INT_PTR>(m_cadre.m_hWnd), Fenetre());
    m_cadre.Commande(32819);

    // In the order of the calls that went through: 32820, 32817, 32818, 32819. The refused 32817
    // leaves no line, hence four entries for five commands.
    const char* entrees[] = {"ExecDlgProprietesTeletrans", "ExecDlgTeletransmissionFSE",
                             "ExecDlgReceptionArlTeletrans", "ExecDlgTraductionARLTeletrans"};
    const std::vector<std::string> journal = PosteDeTest::Journal();
    ASSERT_EQ(4u, journal.size());
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(std::string("HealthCard.dll\t") + entrees[i] + "\t" + Cadre(), journal[i]);
}

} // namespace
