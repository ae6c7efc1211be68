// The document in the test's own process: its context after construction,
// the database session it opens and closes, the failures of its construction
// and the closing of the patient.
#include <gtest/gtest.h>

#include <memory>

#include "BtrieveException.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "startup_fixture.h"
#include "support/app_folder.h"

using namespace qxtest;

namespace {

// Each test gets a new fixture object, hence a freshly built workstation: m_poste is constructed
// before SetUp runs.
class DocumentTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
        FixeModeSansFenetre(TRUE);
    }

    PosteDeTest m_poste;
};

} // namespace

TEST_F(DocumentTest, StartsWithAnEmptyContextAndItsTablesOpen)
{
    auto document = std::make_unique<CQUARTELIS32Doc>();
    EXPECT_EQ(0, document->Patient().Numero);
    EXPECT_EQ(-1, document->m_nModuleCourant);
    EXPECT_EQ(-1, document->m_nModulePrecedent);
    EXPECT_EQ(0, document->m_nJeuDeDonnees);
    EXPECT_EQ(GetProjectType(), document->m_nTypeProjet);

    // The casts give the list one element type; without them the getters' different pointer types
    // would not deduce.
    for (CBTrieveRecordset* table : {static_cast<CBTrieveRecordset*>(GetBtrieveLesPatients()),
                                     static_cast<CBTrieveRecordset*>(GetBtrievePraticiens()),
                                     static_cast<CBTrieveRecordset*>(GetBtrieveAgenda()),
                                     static_cast<CBTrieveRecordset*>(GetBtrieveTable70()),
                                     static_cast<CBTrieveRecordset*>(GetBtrieveComptable8())})
        EXPECT_TRUE(table->IsOpen()) << table->GetTableName();
    EXPECT_TRUE(GetBtrieveComptable21("SCP", 0, 0)->IsOpen());
    EXPECT_TRUE(GetBtrieveComptable21("SEL", -2, 0)->IsOpen());
    // The company without its own table 19.
    EXPECT_FALSE(GetBtrieveComptable19("SCM", -1, 0)->IsOpen());
    // The default of -5 differs from the expected 0, so a value that was never written would fail
    // the check.
    EXPECT_EQ(0, LireApplicationIni("Propriétés\\BarreDeTitre", "IndexPatientCourant", -5));

    // Destroying the document is what closes the session; the same getters must then report closed
    // tables.
    document.reset();
    EXPECT_FALSE(GetBtrieveLesPatients()->IsOpen());
    EXPECT_FALSE(GetBtrieveComptable21("SCP", 0, 0)->IsOpen());
    EXPECT_FALSE(GetFileCabinet()->IsOpen());
}

// The practitioner is inserted through a first document, which the inner block destroys. Only the
// second document, constructed with the record already present, is expected to open the tables for
// "DUP" and number 12.
TEST_F(DocumentTest, PractitionersGetTheirOwnAccountingTables)
{
    {
        auto document = std::make_unique<CQUARTELIS32Doc>();
        TPraticien praticien{};
        praticien.Numero = 12;
        AfxCopyField(praticien.CodeCourt, "DUP");
        AfxCopyField(praticien.Nom, "Dupré");
        ASSERT_EQ(0, GetBtrievePraticiens()->Insert(praticien));
    }
    auto document = std::make_unique<CQUARTELIS32Doc>();
    EXPECT_TRUE(GetBtrieveComptable29("DUP", 12, 0)->IsOpen());
    document.reset();
    EXPECT_FALSE(GetBtrieveComptable29("DUP", 12, 0)->IsOpen());
}

TEST_F(DocumentTest, FailedVersionCheckThrowsAndClosesWhatWasOpened)
{
    // 99 is the stored schema version that the construction is expected to refuse with code 30001.
    EcrireApplicationIni("BASE", "VersionSchema", 99);
    try {
        CQUARTELIS32Doc document;
        FAIL() << "the construction should fail";
    } catch (const CBtrieveException& e) {
        EXPECT_EQ(30001u, e.GetCode());
    }
    // The destructor does not run for an object whose constructor threw, so closed tables here
    // mean that the failed construction did the closing itself.
    EXPECT_FALSE(GetBtrieveLesPatients()->IsOpen());
    EXPECT_FALSE(GetBtrieveComptable21("SCP", 0, 0)->IsOpen());
    EcrireApplicationIni("BASE", "VersionSchema", 0);
}

// The patient is closed twice, once by the construction and once by the explicit call, yet a
// single start is expected.
TEST_F(DocumentTest, ClosingThePatientStartsTheImagingControlOnce)
{
    const char* section = "Liaison\\DentAView";
    EcrireApplicationIni(section, "Active", 1);
    // The archive manager stand-in records how it was started.
    EcrireApplicationIni(section, "Executable", BinPath("BackupDesk.exe").c_str());
    auto document = std::make_unique<CQUARTELIS32Doc>();   // its construction closes the patient
    // Reading 0 rather than the default -1 shows that the entry exists once the construction is
    // over.
    EXPECT_EQ(0, LireApplicationIni(section, "EnCours", -1));
    // Any non-zero number makes a patient current; the closing must bring it back to 0.
    document->Patient().Numero = 42;
    EXPECT_TRUE(document->FermerLeDossierPatient());
    EXPECT_EQ(0, document->Patient().Numero);

    std::vector<std::string> lancements = PosteDeTest::AttendreAppels("BackupDesk.exe", "arguments", 1);
    ASSERT_EQ(1u, lancements.size());
    // Fields are separated by tabs: the program, the operation, the number of arguments, then the
    // arguments. Here that is one argument, "/C".
    EXPECT_EQ("BackupDesk.exe\targuments\t1\t/C", lancements[0]);
}
