// The VixWin link against the fake imaging program as a DDE server, on a
// real main frame with a current patient: the patient block it receives,
// byte for byte, the conversation across a closed VixWin and a patient close.
#include <gtest/gtest.h>

#include <dde.h>

#include <optional>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "liaison_vixwin.h"
#include "patient_open_fixture.h"
#include "releve_pair.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "support/registry.h"
#include "support/temp_folder.h"

using namespace qxtest;

namespace {

constexpr char kVixWin[] = "Liaison\\VixWin";
// Each test turns the whole list off and then VixWin alone on, so a launch reaches no other
// program of the list.
constexpr const char* kSections[] = {kVixWin,
                                     "Liaison\\Sidexis",
                                     "Liaison\\TrophyW",
                                     "Liaison\\FrameGrab",
                                     "Liaison\\Visrad",
                                     "Liaison\\Digora",
                                     "Liaison\\Mediadent",
                                     "Liaison\\Dxis",
                                     "Liaison\\DentAView",
                                     "Liaison\\Planmeca",
                                     "Liaison\\ORB-Imaging",
                                     "Liaison\\Arakis"};
constexpr char kProgramme[] = "VIXWIN.EXE";
// Long enough for a poke or a disconnect to reach the peer.
constexpr DWORD kDelaiRienNArriveMs = 1500;

// The 69 bytes VixWin should receive.
std::string BlocAttendu(const std::string& nom, const std::string& prenom, const std::string& numero)
{
    // Zero bytes fill what the texts leave: surname in 0 to 29, first name in 31 to 60, number in
    // 62 to 67, with bytes 30, 61 and 68 staying zero. For MARTIN, bytes 6 to 30 are zero. The
    // number must come already padded to six digits.
    std::string bloc(69, '\0');
    bloc.replace(0, std::min<size_t>(nom.size(), 30), nom.substr(0, 30));
    bloc.replace(31, std::min<size_t>(prenom.size(), 30), prenom.substr(0, 30));
    bloc.replace(62, numero.size(), numero);
    return bloc;
}

// Serves the DDE messages of this thread (and only those) until the
// condition holds or the time is up.
template <class Condition>
bool ServirDdeJusqua(Condition condition, DWORD delaiMs = 5000)
{
    // The difference of two tick counts is unsigned, so it stays right when the counter wraps
    // round to zero.
    const DWORD debut = ::GetTickCount();
    // The condition is tested after each round of messages, at least once even with no time left.
    // A wait ends after about 20 ms at the latest, because a condition may depend on the record of
    // another process, which sends no message here.
    for (;;) {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, WM_DDE_FIRST, WM_DDE_LAST, PM_REMOVE))
            ::DispatchMessageA(&msg);
        if (condition())
            return true;
        if (::GetTickCount() - debut > delaiMs)
            return false;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, 20, QS_POSTMESSAGE | QS_SENDMESSAGE);
    }
}

// The link object is the global g_pLiaisonVixWin and outlives a launch, as does the fake program,
// so poke counts run on within a test until Terminer.
class VixWin : public OuverturePatientTest {
protected:
    void SetUp() override
    {
        OuverturePatientTest::SetUp();
        AfxGetApp()->m_pMainWnd = &m_cadre;
        FixeFichierLog(m_dossier.File("Gestion.log").c_str());
        for (const char* section : kSections)
            EcrireApplicationIni(section, "Active", 0);
        // The launcher's own default program: a bare name, found beside the program.
        RegDeleteValue(HKEY_CURRENT_USER, std::string(DonneCleParametres().GetString()) + "\\" + kVixWin, "Executable");
        EcrireApplicationIni(kVixWin, "Active", 1);
        EcrireApplicationIni("Liaison", "Active", 1);
        m_pairs.Fixer("DDE", "1");
        Patient(42, "MARTIN", "Paul");
    }
    void TearDown() override
    {
        // The global link would otherwise reach the next test. It ends before the fake program
        // does, so that its conversation is closed from this side while the peer is still there.
        TerminerLiaisonVixWin();
        m_pairs.Terminer();
        for (const char* section : kSections)
            EcrireApplicationIni(section, "Active", 0);
        EcrireApplicationIni("Liaison", "Active", 0);
        FixeFichierLog(nullptr);
        AfxGetApp()->m_pMainWnd = &m_principale;
        OuverturePatientTest::TearDown();
    }
    void Patient(int numero, const char* nom, const char* prenom)
    {
        TPatient& patient = m_document->Patient();
        patient.Numero = numero;
        AfxCopyField(patient.Nom, nom);
        AfxCopyField(patient.Prenom, prenom);
    }
    void Lancer() { m_document->LancerLiaisonImagerie(0); }
    std::optional<ReleveDePair> Releve() const { return m_pairs.Releve(kProgramme); }
    // Waits until the peer's record holds that value.
    bool AttendreValeur(const std::string& cle, const std::string& valeur, DWORD delaiMs = 5000) const
    {
        // DDE messages are served while waiting, since the peer's part of a conversation may need
        // this thread to answer. The record is read anew at each round, and one not there yet
        // counts as not holding the value.
        return ServirDdeJusqua(
            [&] {
                const auto releve = Releve();
                return releve && releve->Texte(cle) == valeur;
            },
            delaiMs);
    }

    TempFolder m_dossier{"qxvixwin"};
    PairsDeTest m_pairs;
};

} // namespace

TEST_F(VixWin, ThePatientBlockReachesVixWinByteForByte)
{
    const std::string quarante = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789WXYZ";
    struct Cas {
        const char* nom;
        int numero;
        std::string nomPatient, prenom;
        std::string bloc;
    };
    const Cas cas[] = {
        {"patient 42", 42, "MARTIN", "Paul", BlocAttendu("MARTIN", "Paul", "000042")},
        {"a 40-character surname keeps its first 30", 42, quarante, "Paul", BlocAttendu(quarante, "Paul", "000042")},
        {"a 40-character first name keeps its first 30", 7, "MARTIN", quarante, BlocAttendu("MARTIN", quarante, "000007")},
        {"accents in CP1252 and six digits", 999999, "LEFÈVRE", "Élodie",
         BlocAttendu("LEF\xC8VRE", "\xC9lodie", "999999")},
    };
    // The cases share one running VixWin and one conversation, so their order matters: case i is
    // its poke number i + 1, recorded as poke0, poke1 and so on.
    for (size_t i = 0; i < std::size(cas); ++i) {
        const Cas& c = cas[i];
        SCOPED_TRACE(c.nom);
        Patient(c.numero, c.nomPatient.c_str(), c.prenom.c_str());
        DialogAnswerer reponses;
        Lancer();
        const auto releve = Releve();
        ASSERT_TRUE(releve);
        ASSERT_EQ("1", releve->Texte("dde"));
        // The poke is synchronous: the peer has it once the launch returns.
        ASSERT_EQ(std::to_string(i + 1), releve->Texte("pokes"));
        const std::string bloc = releve->Octets("poke" + std::to_string(i));
        EXPECT_EQ(c.bloc, bloc) << EnHex(bloc);
        EXPECT_TRUE(reponses.Seen().empty());
        // VixWin is started at every launch; the one running takes the patient.
        if (i > 0) {
            // The newly started copy records itself under the program's name with a number,
            // VIXWIN.EXE.2 for the second case, and notes that another was already running.
            const auto deuxieme = m_pairs.Releve(std::string(kProgramme) + "." + std::to_string(i + 1));
            ASSERT_TRUE(deuxieme);
            EXPECT_EQ("1", deuxieme->Texte("deuxieme"));
        }
    }
    ASSERT_NE(nullptr, g_pLiaisonVixWin);
    EXPECT_TRUE(g_pLiaisonVixWin->ConversationOuverte());
}

TEST_F(VixWin, AVixWinClosedBetweenTwoLaunchesIsStartedAgainAndReceivesThePatient)
{
    Lancer();
    const auto premier = Releve();
    ASSERT_TRUE(premier);
    ASSERT_EQ("1", premier->Texte("pokes"));
    ASSERT_NE(nullptr, g_pLiaisonVixWin);

    // The user closes VixWin: its conversation ends with it.
    const HWND fenetre = ::FindWindowA("QXPairImagerie", kProgramme);
    ASSERT_NE(nullptr, fenetre);
    // The handle is opened while the process still lives; after the close its identifier could no
    // longer be relied on to name it.
    HANDLE processus = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(premier->Nombre("pid")));
    ASSERT_NE(nullptr, processus);
    ::PostMessageA(fenetre, WM_CLOSE, 0, 0);
    // The end of the conversation arrives as a DDE message posted to this thread, so it goes
    // unnoticed unless messages are served here.
    EXPECT_TRUE(ServirDdeJusqua([&] { return !g_pLiaisonVixWin->ConversationOuverte(); }));
    // The process must be over before the next launch, or the new copy could still find the old
    // one and record itself as a second.
    EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(processus, 5000));
    ::CloseHandle(processus);
    // Removes the first record, so the one read below can come only from the new process.
    m_pairs.Terminer();

    Patient(43, "SUIVANT", "Luc");
    Lancer();
    const auto second = Releve();
    ASSERT_TRUE(second);
    // A new process identifier, no mark of a second copy and a count back at 1 together show a
    // fresh start.
    EXPECT_NE(premier->Texte("pid"), second->Texte("pid"));
    EXPECT_FALSE(second->Contient("deuxieme"));
    ASSERT_EQ("1", second->Texte("pokes"));
    EXPECT_EQ(BlocAttendu("SUIVANT", "Luc", "000043"), second->Octets("poke0"));
}

TEST_F(VixWin, ClosingThePatientEndsTheConversationAndTheLink)
{
    Lancer();
    ASSERT_TRUE(AttendreValeur("pokes", "1"));
    ASSERT_NE(nullptr, g_pLiaisonVixWin);
    EXPECT_FALSE(Releve()->Contient("deconnexions"));

    ASSERT_TRUE(m_document->FermerLeDossierPatient());
    EXPECT_EQ(nullptr, g_pLiaisonVixWin);
    EXPECT_TRUE(AttendreValeur("deconnexions", "1"));

    // The next launch makes a new link, which connects again.
    Patient(42, "MARTIN", "Paul");
    Lancer();
    ASSERT_NE(nullptr, g_pLiaisonVixWin);
    // The fake program was left running and counts on, hence 2 for the first poke of the new link.
    EXPECT_TRUE(AttendreValeur("pokes", "2"));
}

TEST_F(VixWin, ANumberOfMoreThanSixDigitsIsRefusedWithAMessageAndNothingIsPoked)
{
    Patient(1234567, "MARTIN", "Paul");
    DialogAnswerer reponses;
    reponses.ThenPress(IDOK);
    Lancer();
    ASSERT_EQ(1u, reponses.Seen().size());
    EXPECT_NE(std::string::npos, reponses.Seen()[0].message.find("1234567"));
    EXPECT_NE(std::string::npos, reponses.Seen()[0].message.find("VixWin"));
    // VixWin is started all the same; it is the poke, and the conversation with it, that the
    // refused number prevents.
    ASSERT_TRUE(Releve());
    ::Sleep(kDelaiRienNArriveMs);
    EXPECT_FALSE(Releve()->Contient("pokes"));
    ASSERT_NE(nullptr, g_pLiaisonVixWin);
    EXPECT_FALSE(g_pLiaisonVixWin->ConversationOuverte());
}

TEST_F(VixWin, AMissingVixWinEndsTheLaunchSilently)
{
    // The folder named here is not created, so the start must fail; the path reaches the log in
    // place of a message.
    EcrireApplicationIni(kVixWin, "Executable", m_dossier.File("absent\\VIXWIN.EXE").c_str());
    DialogAnswerer reponses;
    Lancer();
    EXPECT_TRUE(reponses.Seen().empty());
    EXPECT_FALSE(Releve());
    ASSERT_NE(nullptr, g_pLiaisonVixWin);
    EXPECT_FALSE(g_pLiaisonVixWin->ConversationOuverte());
    EXPECT_NE(std::string::npos, m_dossier.ReadFile("Gestion.log").find("absent\\VIXWIN.EXE"));
}

TEST_F(VixWin, AVixWinThatDoesNotAnswerEndsTheLaunchSilentlyAfterTheTimeOut)
{
    m_pairs.Fixer("DDE_ATTENTE", "8000");
    DialogAnswerer reponses;
    // The bounds lie around the 5 seconds of the poke: 4500 leaves room for the coarse tick count,
    // and 7500 stays below the peer's 8000, so a launch that waited for the peer would fail.
    const DWORD debut = ::GetTickCount();
    Lancer();
    const DWORD duree = ::GetTickCount() - debut;
    EXPECT_TRUE(reponses.Seen().empty());
    // The poke waits its 5 seconds, not the peer's 8.
    EXPECT_GE(duree, 4500u);
    EXPECT_LT(duree, 7500u);
    ASSERT_TRUE(Releve());
    EXPECT_FALSE(Releve()->Contient("pokes"));
}
