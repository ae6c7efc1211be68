// The database session of the document: a failed opening of the accounting
// tables at start closes everything it opened, the practitioners' own sets
// included, with no message but the one of the table that failed.
#include <gtest/gtest.h>

#include <windows.h>

#include <sqlite3.h>

#include <memory>
#include <string>

#include "BtrieveException.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "poste_en_processus.h"
#include "support/dialog_answerer.h"

using namespace qxtest;

namespace {

constexpr char kTitreMoteur[] = "Base de données";

class SessionDeBase : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_environnement = std::make_unique<PosteEnProcessus>("test_jeux", PosteEnProcessus::Ressources::Langue);
        ASSERT_TRUE(m_environnement->Pret());
    }
    void TearDown() override
    {
        FixeModeSansFenetre(TRUE);
        m_environnement.reset();
    }
    std::string FichierDonnees() { return m_environnement->Poste().DossierData() + "DATAS.dex"; }

    // Makes the table of that name impossible to create: a view takes its name.
    void BloquerTable(const std::string& nom)
    {
        sqlite3* base = nullptr;
        ASSERT_EQ(sqlite3_open_v2(FichierDonnees().c_str(), &base, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        const std::string sql = "DROP TABLE IF EXISTS \"" + nom + "\"; CREATE VIEW \"" + nom + "\" AS SELECT 1 AS id;";
        EXPECT_EQ(sqlite3_exec(base, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(base);
        sqlite3_close(base);
    }

    std::unique_ptr<PosteEnProcessus> m_environnement;
};

} // namespace

TEST_F(SessionDeBase, UnEchecDesTablesComptablesAuDemarrageFermeToutSansMessageDeTrop)
{
    // A practitioner with its own accounting set, opened before the
    // companies' sets.
    {
        CQUARTELIS32Doc document;
        TPraticien praticien{};
        praticien.Numero = 12;
        AfxCopyField(praticien.CodeCourt, "DUP");
        AfxCopyField(praticien.Nom, "Dupré");
        ASSERT_EQ(0, GetBtrievePraticiens()->Insert(praticien));
    }
    // The last set opened, company "SCP", cannot open its first table.
    const std::string bloquee = GetBtrieveComptable21("SCP", 0, 0)->GetTableName();
    BloquerTable(bloquee);

    FixeModeSansFenetre(FALSE);
    DialogAnswerer reponses;  // every engine message is recorded and closed
    try {
        CQUARTELIS32Doc document;
        FAIL() << "the construction should fail";
    } catch (const CBtrieveException& e) {
        EXPECT_EQ(30001u, e.GetCode());
    }
    FixeModeSansFenetre(TRUE);

    int messagesMoteur = 0;
    for (const DialogRecord& vu : reponses.Seen()) {
        if (vu.title != kTitreMoteur)
            continue;
        ++messagesMoteur;
        EXPECT_NE(vu.message.find(bloquee), std::string::npos) << vu.message;
    }
    EXPECT_EQ(messagesMoteur, 1) << "only the table that failed is reported";

    // Nothing is left open: the practitioner's set, the companies', the main tables.
    EXPECT_FALSE(GetBtrieveComptable29("DUP", 12, 0)->IsOpen());
    EXPECT_FALSE(GetBtrieveComptable21("DUP", 12, 0)->IsOpen());
    EXPECT_FALSE(GetBtrieveComptable21("SEL", -2, 0)->IsOpen());
    EXPECT_FALSE(GetBtrieveComptable8()->IsOpen());
    EXPECT_FALSE(GetBtrievePraticiens()->IsOpen());
    EXPECT_FALSE(GetBtrieveLesPatients()->IsOpen());
    EXPECT_FALSE(GetFileCabinet()->IsOpen());
}
