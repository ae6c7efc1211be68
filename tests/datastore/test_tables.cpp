// The tables themselves: every one the shell opens, the accounting sets,
// data-set switches, and a data file made with another layout.

#include "datastore_fixture.h"

#include <sqlite3.h>

#include <functional>

namespace {

// Pairs a label with a call that fetches one table, so a failed check can name the table it was
// on. The accessor runs when table() is called, not when the list is built, so each loop asks the
// library for the object afresh.
struct Accesseur {
    const char* nom;
    std::function<CBTrieveRecordset*()> table;
};

// The cast brings accessors that return a derived class down to the common record set pointer. The
// label is the accessor's own spelling: QX_TABLE(GetBtrieveAgenda) is reported as
// "GetBtrieveAgenda".
#define QX_TABLE(f) Accesseur{#f, [] { return static_cast<CBTrieveRecordset*>(f()); }}
// societe has to be a string literal, because it is joined to the accessor's name at compile time:
// GetBtrieveComptable21 with "SCP" is labelled "GetBtrieveComptable21 SCP". The practitioner
// number does not show in the label.
#define QX_COMPTABLE(f, societe, praticien) \
    Accesseur{#f " " societe, [] { return f(societe, praticien, 0); }}

// Some accounting accessors come back with another company code and practitioner number, since
// each such pair stands for a set of tables of its own. GetBtrieveComptable8 takes no set, so it
// is listed with the plain tables.
std::vector<Accesseur> TablesDeLaSession()
{
    return {
        QX_TABLE(GetBtrieveCodePostal), QX_TABLE(GetBtrieveTable5), QX_TABLE(GetBtrievePraticiens),
        QX_TABLE(GetBtrieveTable58), QX_TABLE(GetBtrieveImprimantes), QX_TABLE(GetBtrieveParamGeneraux),
        QX_TABLE(GetBtrieveHistoriques), QX_TABLE(GetBtrieveUtilisateurs), QX_TABLE(GetBtrieveTable54),
        QX_TABLE(GetBtrieveTable56), QX_TABLE(GetBtrieveTable71), QX_TABLE(GetBtrieveLesPatients),
        QX_TABLE(GetBtrievePostIt), QX_TABLE(GetBtrieveFichesPatient), QX_TABLE(GetBtrieveTable32),
        QX_TABLE(GetBtrieveActesSPO), QX_TABLE(GetBtrieveCorrespondants), QX_TABLE(GetBtrieveParamQuestion),
        QX_TABLE(GetBtrieveTable61), QX_TABLE(GetBtrieveQuestionaire), QX_TABLE(GetBtrieveTable63),
        QX_TABLE(GetBtrieveTable23), QX_TABLE(GetBtrieveMutuelle), QX_TABLE(GetBtrieveTable24),
        QX_TABLE(GetBtrieveTable46), QX_TABLE(GetBtrieveParamActes), QX_TABLE(GetBtrieveTable15),
        QX_TABLE(GetBtrieveTable11), QX_TABLE(GetBtrieveRegimeObligatoire), QX_TABLE(GetBtrieveTable52),
        QX_TABLE(GetBtrieveTable35), QX_TABLE(GetBtrieveTable36), QX_TABLE(GetBtrieveTable37),
        QX_TABLE(GetBtrieveTable38), QX_TABLE(GetBtrieveTable40), QX_TABLE(GetBtrieveNumeroCommande),
        QX_TABLE(GetBtrieveTable41), QX_TABLE(GetBtrieveTable42), QX_TABLE(GetBtrieveTable55),
        QX_TABLE(GetBtrieveTable49), QX_TABLE(GetBtrieveTable51), QX_TABLE(GetBtrieveAgenda),
        QX_TABLE(GetBtrieveMemoAgenda), QX_TABLE(GetBtrieveAgendaEx), QX_TABLE(GetBtrieveTable43),
        QX_TABLE(GetBtrieveTable44), QX_TABLE(GetBtrieveParamNumeroDossierODF), QX_TABLE(GetBtrieveTable65),
        QX_TABLE(GetBtrieveTable66), QX_TABLE(GetBtrieveTable67), QX_TABLE(GetBtrieveTable69),
        QX_TABLE(GetBtrieveTable68), QX_TABLE(GetBtrieveTable70), QX_TABLE(GetBtrieveTableLabo197),
        QX_TABLE(GetBtrieveTableLabo195), QX_TABLE(GetBtrieveTableLabo196), QX_TABLE(GetBtrieveTableLabo198),
        QX_TABLE(GetBtrieveTableLabo199), QX_TABLE(GetBtrieveComptable8),
        QX_COMPTABLE(GetBtrieveComptable21, "SCP", 0), QX_COMPTABLE(GetBtrieveComptable20, "SCP", 0),
        QX_COMPTABLE(GetBtrieveComptable9, "SCP", 0), QX_COMPTABLE(GetBtrieveComptable19, "SCP", 0),
        QX_COMPTABLE(GetBtrieveComptable12, "SCP", 0), QX_COMPTABLE(GetBtrieveComptable22, "SCP", 0),
        QX_COMPTABLE(GetBtrieveComptable28, "SCP", 0), QX_COMPTABLE(GetBtrieveComptable29, "SCP", 0),
        QX_COMPTABLE(GetBtrieveComptable21, "SCM", -1), QX_COMPTABLE(GetBtrieveComptable29, "SEL", -2),
        // A practitioner's short code is only text: quotes and the like too.
        QX_COMPTABLE(GetBtrieveComptable21, "D'R\"", 7), QX_COMPTABLE(GetBtrieveComptable9, "é;--", 8),
    };
}

// Leaves every table open until the second loop, so the whole session is open on one file at the
// same time. A failed ASSERT ends this function only; the calling test carries on.
void OuvrirToutesSurUnFichierVide(const char* cas)
{
    for (const Accesseur& a : TablesDeLaSession()) {
        SCOPED_TRACE(std::string(cas) + " " + a.nom);
        CBTrieveRecordset* t = a.table();
        ASSERT_NE(t, nullptr);
        ASSERT_TRUE(t->OpenTable(1));
        EXPECT_EQ(t->GetRecordCount(), 0);
        // End of file is the expected answer on an empty table, so it is silenced for this one
        // read and the setting is cleared at once. The library shares its table objects, and a
        // setting left on would follow the object into later checks.
        t->NePasAfficher(BT_FIN_DE_FICHIER, 0);
        EXPECT_EQ(t->GetFirst(), BT_FIN_DE_FICHIER);
        t->NePasAfficher(0);
    }
    // Fetching each table again has to give the object opened above, or Close would be called on
    // one that was never opened. EXPECT lets the remaining tables close after one has failed.
    for (const Accesseur& a : TablesDeLaSession())
        EXPECT_EQ(a.table()->Close(), BT_OK) << a.nom;
}

}  // namespace

using Tables = DataStoreTest;

// The first pass uses the data file prepared by the fixture, the second a file of zero bytes,
// which SQLite accepts as a database without tables.
TEST_F(Tables, EveryTableOfTheSessionOpensOnAnEmptyDataFile)
{
    OuvrirToutesSurUnFichierVide("made empty");

    // A data file without any table yet gets them as they open.
    GetBTrieveDatabase()->Reset();
    qxtest::TempFolder autre("qxdsvide");
    ASSERT_TRUE(autre.WriteFile("DATAS.dex", ""));
    FixeFichierDonnees(autre.File("DATAS.dex").c_str());
    OuvrirToutesSurUnFichierVide("no table");
    // Closes the tables before the folder object that holds their data file goes out of scope.
    GetBTrieveDatabase()->Reset();
}

// A set is chosen by company code and practitioner number together: ("SCP", 0), ("SCM", -1) and
// ("SCP", 1) give three objects. One insert into the first must leave the counts at 1, 0 and 0.
TEST_F(Tables, EachAccountingSetHasItsOwnTables)
{
    CBTrieveRecordset* scp = GetBtrieveComptable21("SCP", 0, 0);
    CBTrieveRecordset* scm = GetBtrieveComptable21("SCM", -1, 0);
    CBTrieveRecordset* praticien = GetBtrieveComptable21("SCP", 1, 0);
    EXPECT_EQ(GetBtrieveComptable21("SCP", 0, 0), scp) << "the library keeps one object per set";
    EXPECT_NE(scp, scm);
    EXPECT_NE(scp, praticien);
    EXPECT_NE(scp, GetBtrieveComptable20("SCP", 0, 0));
    for (CBTrieveRecordset* t : {scp, scm, praticien})
        ASSERT_TRUE(t->OpenTable(1));
    // The record is made as raw bytes of the length the table reports, so the test needs no
    // knowledge of its fields.
    std::vector<std::uint8_t> enregistrement(static_cast<std::size_t>(scp->GetRecordLength()), 0);
    enregistrement[0] = 42;
    ASSERT_EQ(scp->Insert(enregistrement.data(), static_cast<int>(enregistrement.size())), BT_OK);
    EXPECT_EQ(scp->GetRecordCount(), 1);
    EXPECT_EQ(scm->GetRecordCount(), 0);
    EXPECT_EQ(praticien->GetRecordCount(), 0);
}

// The second file starts as a copy of the first and is then changed, so a table still bound to the
// wrong file shows up when the first one is opened again.
TEST_F(Tables, AfterAResetTheTablesOpenOnTheDataFileNamedThen)
{
    InsererPatients({Patient(1, "JEU0")});
    GetBTrieveDatabase()->Reset();
    EXPECT_FALSE(m_patients->IsOpen());

    qxtest::TempFolder jeu1("qxdsjeu1");
    // The copy is taken after the Reset has closed the tables. TRUE makes CopyFileA fail if the
    // target is already there.
    ASSERT_TRUE(CopyFileA(m_fichier.c_str(), jeu1.File("DATAS.dex").c_str(), TRUE));
    FixeFichierDonnees(jeu1.File("DATAS.dex").c_str());
    ASSERT_TRUE(m_patients->OpenTable(1));
    ASSERT_EQ(m_patients->GetEqual(0, 1L), BT_OK);
    ASSERT_EQ(m_patients->Delete(), BT_OK);
    InsererPatients({Patient(2, "JEU1")});
    GetBTrieveDatabase()->Reset();

    FixeFichierDonnees(m_fichier.c_str());
    ASSERT_TRUE(m_patients->OpenTable(1));
    // Both files hold exactly one patient by now, so the count cannot tell them apart; the name
    // read below does.
    EXPECT_EQ(m_patients->GetRecordCount(), 1);
    ASSERT_EQ(m_patients->GetFirst(), BT_OK);
    EXPECT_STREQ(m_patients->Patient().Nom, "JEU0");
}

TEST_F(Tables, ATableMadeWithAnotherLayoutIsBroughtToThisOne)
{
    TPatient p = Patient(1, "DURAND");
    AfxCopyField(p.NomJeuneFille, "Martin");
    InsererPatients({p, Patient(2, "PETIT")});
    GetBTrieveDatabase()->Reset();

    // As an older library would have left it: one key fewer, another record length.
    sqlite3* base = nullptr;
    // Without the create flag, a wrong path fails here and no new empty file is made.
    ASSERT_EQ(sqlite3_open_v2(m_fichier.c_str(), &base, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    // The index goes first because SQLite refuses to drop a column that an index still uses. The
    // signature is set to match the records cut to 1000 bytes, so the table looks consistent in
    // its old form.
    ASSERT_EQ(sqlite3_exec(base,
                           "DROP INDEX Patients_k7; ALTER TABLE Patients DROP COLUMN k7;"
                           "UPDATE Patients SET data = substr(data, 1, 1000);"
                           "UPDATE qx_tables SET signature = '1000' WHERE tbl = 'Patients';",
                           nullptr, nullptr, nullptr),
              SQLITE_OK)
        << sqlite3_errmsg(base);
    sqlite3_close(base);

    ASSERT_TRUE(m_patients->OpenTable(1));
    // Key 7 was dropped above, so a hit means it was filled again from the stored records.
    // "Martin" is found as "MARTIN", and PETIT below as "petit": both keys ignore case.
    ASSERT_EQ(m_patients->GetEqual(7, "MARTIN"), BT_OK);
    EXPECT_EQ(m_patients->Patient().Numero, 1);
    EXPECT_EQ(m_patients->Patient().TrancheODF, 0u) << "bytes past the old length read as zeros";
    ASSERT_EQ(m_patients->GetEqual(1, "petit"), BT_OK);
    EXPECT_EQ(m_patients->Patient().Numero, 2);
}
