// The program as a user starts it: real processes, their windows, message
// boxes and the outside services they call on the way in and out.
#include <gtest/gtest.h>

#include <algorithm>

#include "common32.h"
#include "datastore.h"
#include "startup_fixture.h"
#include "support/app_folder.h"
#include "support/child_process.h"
#include "support/registry.h"
#include "support/remote_dialog.h"

using namespace qxtest;

namespace {

// The window class by which the tests find the program's main window from outside its process.
const char kClasse[] = "FENETRE_QUARTELIS32";
const char kRacineEdition[] = "Software\\QUARTELIS";
const char kParametres[] = "Software\\QUARTELIS-40C\\QUARTELIS";

// The default "<absent>" tells a missing entry from an empty one: a cleared hand-over reads as "",
// a deleted one as "<absent>".
std::string WinIniCmdLine()
{
    char texte[256] = "";
    GetProfileStringA("QUARTELIS", "CmdLine", "<absent>", texte, sizeof texte);
    return texte;
}

// Matches the fragment anywhere in a line, unlike PosteDeTest::Appels, which matches only at the
// start.
bool Contient(const std::vector<std::string>& lignes, const std::string& morceau)
{
    return std::any_of(lignes.begin(), lignes.end(),
                       [&](const std::string& l) { return l.find(morceau) != std::string::npos; });
}

// The close is posted, so the test does not block inside the program's shut-down; Wait then
// expects exit code 0.
void Fermer(ChildProcess& programme, HWND principale)
{
    PostMessageA(principale, WM_CLOSE, 0, 0);
    EXPECT_EQ(0, programme.Wait());
}

} // namespace

TEST(Startup, OpensTheMaximisedMainWindowAndShutsDownInOrder)
{
    // Declared before the child process, so it is destroyed after it, and its destructor then ends
    // whatever instance is still running. The other tests keep the same order.
    PosteDeTest poste;
    ChildProcess programme;
    ASSERT_TRUE(programme.Start(BinPath("QUARTEX.exe")));
    HWND principale = programme.WaitForWindow(kClasse);
    ASSERT_NE(nullptr, principale);
    // The window exists while the frame is still being built; it is shown
    // before the program connects.
    EXPECT_EQ(1u, PosteDeTest::AttendreAppels("Network.dll", "Connection", 1).size());
    EXPECT_TRUE(IsWindowVisible(principale));
    EXPECT_TRUE(IsZoomed(principale));
    Fermer(programme, principale);

    // Shut-down: health-card quit, disconnect, then the archive manager.
    std::vector<std::string> journal = PosteDeTest::Journal();
    // Gives the index of the first line starting with the text, or -1 when there is none. The
    // rfind with position 0 is a prefix test.
    auto position = [&](const std::string& debut) {
        auto it = std::find_if(journal.begin(), journal.end(),
                               [&](const std::string& l) { return l.rfind(debut, 0) == 0; });
        return it == journal.end() ? -1 : static_cast<int>(it - journal.begin());
    };
    int quitter = position("HealthCard.dll\tExecuteCommandeSV\t0\tQ\t0");
    int deconnexion = position("Network.dll\tDeconnection");
    int archives = position("BackupDesk.exe\targuments\t1\t1");
    // Checking the first index against 0 is enough to rule out -1 for all three, as each later one
    // must be greater than the one before.
    EXPECT_GE(quitter, 0);
    EXPECT_GT(deconnexion, quitter);
    EXPECT_GT(archives, deconnexion);
}

// Two runs on one workstation: the first writes both flags, the second must leave alone a flag
// that already has a value.
TEST(Startup, FirstRunSetsTheDisplayFlagsOnce)
{
    PosteDeTest poste;
    {
        ChildProcess programme;
        ASSERT_TRUE(programme.Start(BinPath("QUARTEX.exe")));
        HWND principale = programme.WaitForWindow(kClasse);
        ASSERT_NE(nullptr, principale);
        Fermer(programme, principale);
    }
    // A missing value becomes an empty string, which fails the comparison instead of throwing.
    EXPECT_EQ("Yes", RegReadString(HKEY_CURRENT_USER, kRacineEdition, "Afficher_Setup").value_or(""));
    EXPECT_EQ("Yes", RegReadString(HKEY_CURRENT_USER, kRacineEdition, "Afficher_RDV").value_or(""));

    // The user turned the reminder off: a later run leaves it so.
    RegWriteString(HKEY_CURRENT_USER, kRacineEdition, "Afficher_RDV", "No");
    ChildProcess programme;
    ASSERT_TRUE(programme.Start(BinPath("QUARTEX.exe")));
    HWND principale = programme.WaitForWindow(kClasse);
    ASSERT_NE(nullptr, principale);
    Fermer(programme, principale);
    EXPECT_EQ("No", RegReadString(HKEY_CURRENT_USER, kRacineEdition, "Afficher_RDV").value_or(""));
}

TEST(Startup, SecondStartHandsItsCommandLineOverAndDoesNoShutDown)
{
    PosteDeTest poste;
    ChildProcess premier;
    ASSERT_TRUE(premier.Start(BinPath("QUARTEX.exe")));
    HWND principale = premier.WaitForWindow(kClasse);
    ASSERT_NE(nullptr, principale);
    // Settled: connected, and its message loop answers.
    PosteDeTest::AttendreAppels("Network.dll", "Connection", 1);
    SendMessageA(principale, WM_NULL, 0, 0);
    // Taken once the first instance has connected, so that its own start-up lines are not counted
    // against the second starts.
    const size_t avant = PosteDeTest::Journal().size();

    // Two cases: a start with the argument "123", and a start with none.
    for (const std::vector<std::string>& ligne : {std::vector<std::string>{"123"}, std::vector<std::string>{}}) {
        // The leftover text makes the check below meaningful: even a start without arguments must
        // replace or clear it, or "restes" would still be read.
        WriteProfileStringA("QUARTELIS", "CmdLine", "restes");
        ChildProcess second;
        ASSERT_TRUE(second.Start(BinPath("QUARTEX.exe"), ligne));
        EXPECT_EQ(0, second.Wait());
        // The running frame read the hand-over and cleared it.
        EXPECT_EQ("", WinIniCmdLine());
    }
    // Neither second process disconnected, quit the health card or archived.
    EXPECT_EQ(avant, PosteDeTest::Journal().size());
    // The first instance must survive both hand-overs, and Fermer then checks that it still closes
    // normally.
    EXPECT_TRUE(premier.Running());
    Fermer(premier, principale);
}

// The count file asks for two failures. Each brings up a box that is answered with Retry, and the
// third attempt succeeds, so three connection lines are expected.
TEST(Startup, NetworkRetryThenConnects)
{
    PosteDeTest poste;
    ASSERT_TRUE(poste.Dossier().WriteFile("Data\\network-fail.count", "2"));
    ChildProcess programme;
    ASSERT_TRUE(programme.Start(BinPath("QUARTEX.exe")));
    for (int essai = 0; essai < 2; ++essai) {
        RemoteDialog boite = WaitForRemoteDialog(programme.Id(), programme.Handle());
        ASSERT_TRUE(boite) << "essai " << essai;
        EXPECT_NE(std::string::npos, boite.message.find("réseau")) << boite.message;
        PressRemote(boite, IDRETRY);
    }
    HWND principale = programme.WaitForWindow(kClasse);
    ASSERT_NE(nullptr, principale);
    std::vector<std::string> connexions = PosteDeTest::AttendreAppels("Network.dll", "Connection", 3);
    ASSERT_EQ(3u, connexions.size());
    // The field after the operation is the result: 0 for the failed first attempt, 1 for the
    // third. A find result of 0 means that the line starts with the text.
    EXPECT_EQ(0u, connexions[0].find("Network.dll\tConnection\t0"));
    EXPECT_EQ(0u, connexions[2].find("Network.dll\tConnection\t1"));
    Fermer(programme, principale);
}

TEST(Startup, NetworkCancelEndsWithoutTheArchiveManager)
{
    PosteDeTest poste;
    // With -1 the failure does not depend on a count being used up; the test cancels at the first
    // box.
    ASSERT_TRUE(poste.Dossier().WriteFile("Data\\network-fail.count", "-1"));
    ChildProcess programme;
    ASSERT_TRUE(programme.Start(BinPath("QUARTEX.exe")));
    RemoteDialog boite = WaitForRemoteDialog(programme.Id(), programme.Handle());
    ASSERT_TRUE(boite);
    PressRemote(boite, IDCANCEL);
    // The exit code is not compared here, only the fact that the process has ended.
    programme.Wait();
    EXPECT_FALSE(programme.Running());

    std::vector<std::string> journal = PosteDeTest::Journal();
    // A cancelled start still disconnects and quits the health card; only the archive manager is
    // left out.
    EXPECT_TRUE(Contient(journal, "Network.dll\tDeconnection"));
    EXPECT_TRUE(Contient(journal, "HealthCard.dll\tExecuteCommandeSV\t0\tQ\t0"));
    EXPECT_FALSE(Contient(journal, "BackupDesk.exe"));
}

// Files left in the exchange folder by an earlier session must be gone by the time the main window
// is found, not merely at shut-down.
TEST(Startup, StaleHealthCardFilesAreRemoved)
{
    PosteDeTest poste;
    for (const char* nom : {"INTERF\\Start", "INTERF\\Exec", "INTERF\\Stop"})
        ASSERT_TRUE(poste.Dossier().WriteFile(nom, "ancien"));
    ChildProcess programme;
    ASSERT_TRUE(programme.Start(BinPath("QUARTEX.exe")));
    HWND principale = programme.WaitForWindow(kClasse);
    ASSERT_NE(nullptr, principale);
    for (const char* nom : {"INTERF\\Start", "INTERF\\Exec", "INTERF\\Stop"})
        EXPECT_FALSE(poste.Dossier().Exists(nom)) << nom;
    Fermer(programme, principale);
}

TEST(Startup, ArchiveManagerGetsTheUserWhenRightsAreOn)
{
    PosteDeTest poste(/*droitsUtilisateurs=*/true);
    // The only user, without a password, is logged in without a dialog.
    const std::string donnees = poste.DossierData() + "DATAS.dex";
    // The test writes the user through its own process, then closes the table and clears the data
    // file path before the program starts.
    FixeFichierDonnees(donnees.c_str());
    ASSERT_TRUE(GetBtrieveUtilisateurs()->OpenTable());
    TUtilisateur utilisateur{};
    utilisateur.Numero = 7;
    AfxCopyField(utilisateur.Code, "U7");
    ASSERT_EQ(0, GetBtrieveUtilisateurs()->Insert(utilisateur));
    GetBtrieveUtilisateurs()->Close();
    FixeFichierDonnees(nullptr);
    ChildProcess programme;
    ASSERT_TRUE(programme.Start(BinPath("QUARTEX.exe")));
    HWND principale = programme.WaitForWindow(kClasse);
    ASSERT_NE(nullptr, principale);
    Fermer(programme, principale);
    // Two arguments are expected: the "1" of an ordinary shut-down, then the number of the
    // logged-in user, 7 here.
    EXPECT_TRUE(Contient(PosteDeTest::Journal(), "BackupDesk.exe\targuments\t2\t1\t/user:7"));
}

TEST(Startup, NoArchiveManagerWhenThePracticeSaysSo)
{
    PosteDeTest poste(false, /*pasDArchivage=*/true);
    ChildProcess programme;
    ASSERT_TRUE(programme.Start(BinPath("QUARTEX.exe")));
    HWND principale = programme.WaitForWindow(kClasse);
    ASSERT_NE(nullptr, principale);
    Fermer(programme, principale);
    // The journal is read after the process has ended with code 0, so a missing line is not just a
    // late one.
    EXPECT_FALSE(Contient(PosteDeTest::Journal(), "BackupDesk.exe"));
}

// Runs the program with the setting at 1, then at 0. The machine-wide key must exist after the
// first run and be absent after the second.
TEST(Startup, EngineSettingsOnlyWhenAsked)
{
    const char kCle[] = "Software\\Btrieve Technologies";
    for (DWORD btrieve : {1u, 0u}) {
        PosteDeTest poste;
        // The constructor clears only the current user's settings. Without this deletion the key
        // made in the first pass would still be there in the second.
        RegDeleteTree(HKEY_LOCAL_MACHINE, kCle);
        RegWriteDword(HKEY_CURRENT_USER, std::string(kParametres) + "\\RESEAU", "BTrieve", btrieve);
        ChildProcess programme;
        ASSERT_TRUE(programme.Start(BinPath("QUARTEX.exe")));
        HWND principale = programme.WaitForWindow(kClasse);
        ASSERT_NE(nullptr, principale);
        Fermer(programme, principale);
        EXPECT_EQ(btrieve != 0, RegKeyExists(HKEY_LOCAL_MACHINE, kCle)) << "BTrieve " << btrieve;
    }
    // The key lies outside what the workstation resets, so the test removes it itself.
    RegDeleteTree(HKEY_LOCAL_MACHINE, kCle);
}

TEST(Startup, MovedRadiographsFolderAndCancelEndsTheStartUp)
{
    PosteDeTest poste;
    // Points the setting at a folder that was never created; the workstation made "Radios", not
    // "Deplace".
    RegWriteString(HKEY_CURRENT_USER, std::string(kParametres) + "\\CHEMIN", "Radios",
                   poste.Dossier().Path() + "\\Deplace\\");
    ChildProcess programme;
    ASSERT_TRUE(programme.Start(BinPath("QUARTEX.exe")));
    RemoteDialog message = WaitForRemoteDialog(programme.Id(), programme.Handle());
    ASSERT_TRUE(message);
    EXPECT_NE(std::string::npos, message.message.find("Deplace")) << message.message;
    PressRemote(message, IDOK);
    // The second box appears only after the message is acknowledged, and cancelling it ends the
    // start.
    RemoteDialog choix = WaitForRemoteDialog(programme.Id(), programme.Handle());
    ASSERT_TRUE(choix);
    PressRemote(choix, IDCANCEL);
    programme.Wait();
    EXPECT_FALSE(programme.Running());
    // The start must stop before any connection is attempted.
    EXPECT_FALSE(Contient(PosteDeTest::Journal(), "Network.dll\tConnection"));
}

TEST(Startup, LanguageChoiceRestartsWithNodemo)
{
    PosteDeTest poste;
    // An empty name writes the key's default value, here "demo", which brings up the language
    // choice.
    RegWriteString(HKEY_CURRENT_USER, kRacineEdition, "", "demo");
    ChildProcess programme;
    ASSERT_TRUE(programme.Start(BinPath("QUARTEX.exe"), {"123"}));
    RemoteDialog choix = WaitForRemoteDialog(programme.Id(), programme.Handle());
    ASSERT_TRUE(choix);
    // Checked first, so that a missing button fails here and not later as a press without effect.
    ASSERT_NE(nullptr, GetDlgItem(choix.hwnd, 31001));
    PressRemote(choix, 31001);
    // The instance that restarted the program ends at once.
    EXPECT_NE(-1, programme.Wait());
    // Pressing button 31001 stores "409", the English language identifier that the workstation
    // also prepared settings for.
    EXPECT_EQ("409", RegReadString(HKEY_CURRENT_USER, kRacineEdition, "ThreadLocal").value_or(""));

    // The new instance runs without asking again.
    HWND principale = WaitForWindowClass(kClasse);
    ASSERT_NE(nullptr, principale);
    DWORD pid = 0;
    GetWindowThreadProcessId(principale, &pid);
    // A different process identifier proves that the window belongs to the restarted instance and
    // not to the one that asked.
    EXPECT_NE(programme.Id(), pid);
    // The handle is opened before the close is posted; afterwards the process could be gone and
    // its identifier no longer valid.
    HANDLE nouveau = OpenProcess(SYNCHRONIZE, FALSE, pid);
    PostMessageA(principale, WM_CLOSE, 0, 0);
    if (nouveau) {
        EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(nouveau, 20000));
        CloseHandle(nouveau);
    }
    RegDeleteValue(HKEY_CURRENT_USER, kRacineEdition, "ThreadLocal");
}

TEST(Startup, NoHealthCardQuitWhenTheServiceIsShared)
{
    PosteDeTest poste;
    // Written after the workstation is built, since its constructor deletes this whole settings
    // tree.
    RegWriteDword(HKEY_CURRENT_USER, std::string(kParametres) + "\\SESAM", "UseRESIP", 1);
    ChildProcess programme;
    ASSERT_TRUE(programme.Start(BinPath("QUARTEX.exe")));
    HWND principale = programme.WaitForWindow(kClasse);
    ASSERT_NE(nullptr, principale);
    // The session opening sends its own quit command: only the shut-down's
    // journal counts.
    EXPECT_EQ(1u, PosteDeTest::AttendreAppels("Network.dll", "Connection", 1).size());
    // Emptied once the connection is logged and before the close, so the lines read below come
    // from the shut-down.
    PosteDeTest::ViderJournal();
    Fermer(programme, principale);
    std::vector<std::string> journal = PosteDeTest::Journal();
    EXPECT_TRUE(Contient(journal, "Network.dll\tDeconnection"));
    // The disconnection is still expected; only the quit command has to be absent.
    EXPECT_FALSE(Contient(journal, "HealthCard.dll\tExecuteCommandeSV\t0\tQ"));
}
