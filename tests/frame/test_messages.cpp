// The running program's main window asked by a module in another process:
// the amount a module leaves with the frame and the archive manager started
// on request.
#include <gtest/gtest.h>

#include <windows.h>

#include "programme_en_marche.h"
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
        s_programme = new Programme;
        s_fenetre = s_programme->Fenetre();
    }
    static void TearDownTestSuite()
    {
        delete s_programme;
        delete s_poste;
        s_fenetre = nullptr;
    }
    void SetUp() override { ASSERT_NE(nullptr, s_fenetre); }
    static LRESULT Envoyer(UINT message, WPARAM w = 0, LPARAM l = 0) { return SendMessageA(s_fenetre, message, w, l); }

    static PosteDeTest* s_poste;
    static Programme* s_programme;
    static HWND s_fenetre;
};
PosteDeTest* MessagesDuCadre::s_poste = nullptr;
Programme* MessagesDuCadre::s_programme = nullptr;
HWND MessagesDuCadre::s_fenetre = nullptr;

} // namespace

TEST_F(MessagesDuCadre, TheSavedAmountIsCopiedInAndItsAddressAnswered)
{
    MemoireDistante montant(s_fenetre, sizeof(LONGLONG));
    ASSERT_NE(0u, montant.Adresse());
    // Both halves count: the high one differs from the low one.
    const LONGLONG valeur = 0x0000012345678901LL;
    montant.Ecrire<LONGLONG>(valeur);
    EXPECT_EQ(1, Envoyer(WMU_FIXER_MONTANT_SAUVE, montant.Adresse()));
    // The frame keeps its own copy: the module's variable may change.
    montant.Ecrire<LONGLONG>(-5);
    const LRESULT adresse = Envoyer(WMU_MONTANT_SAUVE);
    ASSERT_NE(0, adresse);
    EXPECT_NE(static_cast<LRESULT>(montant.Adresse()), adresse);
    EXPECT_EQ(valeur, montant.Lire<LONGLONG>(adresse));

    // No address: nothing copied.
    EXPECT_EQ(0, Envoyer(WMU_FIXER_MONTANT_SAUVE, 0));
    EXPECT_EQ(adresse, Envoyer(WMU_MONTANT_SAUVE));
    EXPECT_EQ(valeur, montant.Lire<LONGLONG>(adresse));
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
