// The error log.
#include <gtest/gtest.h>

#include "store_fixture.h"
#include "support/temp_folder.h"

#include <sstream>

using namespace qxtest;

namespace {

// Sends the log to a temporary folder for each test. TearDown drops that path while the folder
// object still exists, so later tests do not write there.
class ErrorLog : public ::testing::Test {
protected:
    void SetUp() override { FixeFichierLog(m_dossier.File("Gestion.log").c_str()); }
    void TearDown() override { FixeFichierLog(nullptr); }
    std::string Contenu() const { return m_dossier.ReadFile("Gestion.log"); }
    TempFolder m_dossier;
};

}  // namespace

TEST_F(ErrorLog, LastErrorIsWrittenAndKept)
{
    SetLastError(ERROR_ACCESS_DENIED);
    LogLastErrorFileGestion("Copie de DATAS.dex");
    // Logging must leave the thread's last error as it found it, so it is read before any other
    // call could change it.
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ACCESS_DENIED));
    std::string journal = Contenu();
    EXPECT_NE(journal.find("Copie de DATAS.dex : erreur 5"), std::string::npos) << journal;
    // Dated and one line.
    SYSTEMTIME st;
    GetLocalTime(&st);
    char annee[8];
    snprintf(annee, sizeof annee, "%04u-", st.wYear);
    // rfind from position 0 succeeds only when the line begins with the year.
    EXPECT_EQ(journal.rfind(annee, 0), 0u) << journal;
    EXPECT_EQ(journal.find('\n'), journal.size() - 1) << journal;
}

TEST_F(ErrorLog, EntriesAppendOneLineEach)
{
    LogFileGestion("Suppression du dossier patient n°12");
    // Each line-break character becomes one space: "\r\n" gives the two spaces expected below, the
    // lone "\n" just one.
    LogFileGestion("ligne\r\ninjectée\nici");
    std::istringstream lignes(Contenu());
    std::string l1, l2, reste;
    ASSERT_TRUE(std::getline(lignes, l1));
    ASSERT_TRUE(std::getline(lignes, l2));
    EXPECT_FALSE(std::getline(lignes, reste));
    EXPECT_NE(l1.find("Suppression du dossier patient n°12"), std::string::npos);
    EXPECT_NE(l2.find("ligne  injectée ici"), std::string::npos) << l2;
}

TEST_F(ErrorLog, BigLogStartsAnewAndKeepsTheOldOne)
{
    // Ten bytes over 1 MiB, which makes the next entry move the old log to Gestion.old.
    ASSERT_TRUE(m_dossier.WriteFile("Gestion.log", std::string(1024 * 1024 + 10, 'x')));
    LogFileGestion("après la rotation");
    EXPECT_TRUE(m_dossier.Exists("Gestion.old"));
    std::string journal = Contenu();
    // A small file shows that the old content was not carried over.
    EXPECT_LT(journal.size(), 200u);
    EXPECT_NE(journal.find("après la rotation"), std::string::npos);
}

using ErrorLogPlace = MagasinPropre;

TEST_F(ErrorLogPlace, DefaultsToTheApplicationFolder)
{
    TempFolder application;
    FixeCheminApplication(application.File("QUARTEX.exe").c_str());
    // Null drops any explicit path, so the log's place is worked out from the application's.
    FixeFichierLog(nullptr);
    EXPECT_EQ(DonneFichierLog(), application.File("Gestion.log"));
    LogFileGestion("essai");
    EXPECT_TRUE(application.Exists("Gestion.log"));
    FixeFichierLog(nullptr);
}
