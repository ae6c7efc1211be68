// The running program's main window asked by a module in another process:
// the amount a module leaves with the frame and the archive manager started
// on request.
#include <gtest/gtest.h>

#include <windows.h>

#include "startup_fixture.h"
#include "support/app_folder.h"
#include "support/child_process.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

class MessagesDuCadre : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_poste = new PosteDeTest;
        s_programme = new ChildProcess;
        if (s_programme->Start(BinPath("QUARTEX.exe")))
            s_fenetre = s_programme->WaitForWindow("FENETRE_QUARTELIS32");
        if (s_fenetre) {
            // Connected once the start-up is over.
            PosteDeTest::AttendreAppels("Network.dll", "Connection", 1);
            SendMessageA(s_fenetre, WMU_SHELL_ACTIF, 0, 0);
        }
    }
    static void TearDownTestSuite()
    {
        if (s_fenetre) {
            PostMessageA(s_fenetre, WM_CLOSE, 0, 0);
            s_programme->Wait();
        }
        delete s_programme;
        delete s_poste;
        s_fenetre = nullptr;
    }
    void SetUp() override { ASSERT_NE(nullptr, s_fenetre); }
    static LRESULT Envoyer(UINT message, WPARAM w = 0, LPARAM l = 0) { return SendMessageA(s_fenetre, message, w, l); }

    static PosteDeTest* s_poste;
    static ChildProcess* s_programme;
    static HWND s_fenetre;
};
PosteDeTest* MessagesDuCadre::s_poste = nullptr;
ChildProcess* MessagesDuCadre::s_programme = nullptr;
HWND MessagesDuCadre::s_fenetre = nullptr;

// Eight bytes in the program's process, where a module's amount lives.
class MontantDistant {
public:
    explicit MontantDistant(HWND fenetre)
    {
        DWORD pid = 0;
        GetWindowThreadProcessId(fenetre, &pid);
        m_processus = OpenProcess(PROCESS_ALL_ACCESS, FALSE, pid);
        if (m_processus)
            m_adresse = VirtualAllocEx(m_processus, nullptr, sizeof(LONGLONG), MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE);
    }
    ~MontantDistant()
    {
        if (m_adresse)
            VirtualFreeEx(m_processus, m_adresse, 0, MEM_RELEASE);
        if (m_processus)
            CloseHandle(m_processus);
    }
    WPARAM Adresse() const { return reinterpret_cast<WPARAM>(m_adresse); }
    void Ecrire(LONGLONG montant) { WriteProcessMemory(m_processus, m_adresse, &montant, sizeof montant, nullptr); }
    LONGLONG Lire(LRESULT adresse) const
    {
        LONGLONG montant = 0;
        ReadProcessMemory(m_processus, reinterpret_cast<const void*>(adresse), &montant, sizeof montant, nullptr);
        return montant;
    }

private:
    HANDLE m_processus = nullptr;
    void* m_adresse = nullptr;
};

} // namespace

TEST_F(MessagesDuCadre, TheSavedAmountIsCopiedInAndItsAddressAnswered)
{
    MontantDistant montant(s_fenetre);
    ASSERT_NE(0u, montant.Adresse());
    // Both halves count: the high one differs from the low one.
    const LONGLONG valeur = 0x0000012345678901LL;
    montant.Ecrire(valeur);
    EXPECT_EQ(1, Envoyer(WMU_FIXER_MONTANT_SAUVE, montant.Adresse()));
    // The frame keeps its own copy: the module's variable may change.
    montant.Ecrire(-5);
    const LRESULT adresse = Envoyer(WMU_MONTANT_SAUVE);
    ASSERT_NE(0, adresse);
    EXPECT_NE(static_cast<LRESULT>(montant.Adresse()), adresse);
    EXPECT_EQ(valeur, montant.Lire(adresse));

    // No address: nothing copied.
    EXPECT_EQ(0, Envoyer(WMU_FIXER_MONTANT_SAUVE, 0));
    EXPECT_EQ(adresse, Envoyer(WMU_MONTANT_SAUVE));
    EXPECT_EQ(valeur, montant.Lire(adresse));
}

TEST_F(MessagesDuCadre, TheArchiveManagerStartsOnRequest)
{
    PosteDeTest::ViderJournal();
    EXPECT_EQ(1, Envoyer(WMU_LANCER_GESTIONNAIRE_ARCHIVES));
    const std::vector<std::string> lancements = PosteDeTest::AttendreAppels("BackupDesk.exe", "arguments", 1);
    ASSERT_EQ(1u, lancements.size());
    // Without per-user rights no user is passed on.
    EXPECT_EQ("BackupDesk.exe\targuments\t1\t1", lancements[0]);
}
