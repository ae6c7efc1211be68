// The demo-data tool, as tools/run starts it before the program.

#include "datastore_fixture.h"
#include "support/app_folder.h"
#include "support/child_process.h"

using DemoData = DataStoreTest;

// Runs the real tool as a separate process, opens its result through the library, and then runs it
// again on the same folder. Exit code 0 stands for a folder made, 2 for a refusal.
TEST_F(DemoData, MakesAFolderThatTheProgramCanOpenAndNeverOverwritesIt)
{
    GetBTrieveDatabase()->Reset();
    qxtest::TempFolder parent("qxdsdemo");
    const std::string dossier = parent.File("demo-data");
    qxtest::ChildProcess outil;
    ASSERT_TRUE(outil.Start(qxtest::BinPath("DonneesDemo.exe"), {dossier}));
    ASSERT_EQ(outil.Wait(60000), 0);

    // The path is changed before the cabinet and the tables are opened, so that what follows reads
    // the tool's file and not the fixture's.
    FixeFichierDonnees((dossier + "\\DATAS.dex").c_str());
    CFileCabinet* cabinet = GetFileCabinet();
    ASSERT_TRUE(cabinet->Open());
    ASSERT_EQ(cabinet->Read(), BT_OK);
    EXPECT_NE(AfxFieldText(cabinet->Cabinet().Identification), "");
    EXPECT_STREQ(cabinet->Cabinet().MotDePassePseudoPraticien1, "") << "no password is written";
    cabinet->Close();

    struct Compte {
        CBTrieveRecordset* table;
        long attendu;
    };
    // A table that does not open ends the test, while a wrong count is reported and the loop goes
    // on to the next table.
    for (const Compte& c : {Compte{GetBtrievePraticiens(), 3}, Compte{GetBtrieveUtilisateurs(), 2},
                            Compte{GetBtrieveLesPatients(), 50}, Compte{GetBtrieveMutuelle(), 4},
                            Compte{GetBtrieveRegimeObligatoire(), 3}, Compte{GetBtrieveCorrespondants(), 2},
                            Compte{GetBtrieveAgenda(), 3}}) {
        ASSERT_TRUE(c.table->OpenTable(1)) << c.table->GetTableName();
        EXPECT_EQ(c.table->GetRecordCount(), c.attendu) << c.table->GetTableName();
    }

    // Every patient reads back whole, with its coverage.
    m_patients->NePasAfficher(BT_FIN_DE_FICHIER, 0);
    // Counted along key 1 with a full read of each patient in between. The total matches the 50
    // records above only if LireDossierPatient leaves this walk's position alone.
    int patients = 0;
    for (int st = m_patients->GetFirstByKey(1); st == BT_OK; st = m_patients->GetNext()) {
        TDossierPatient d;
        ASSERT_EQ(LireDossierPatient(m_patients->Patient().Numero, &d), BT_OK);
        EXPECT_NE(d.m_Couverture3.Numero, 0u) << d.m_Patient.Nom;
        ++patients;
    }
    EXPECT_EQ(patients, 50);
    ASSERT_EQ(m_patients->GetEqual(1, "Lefèvre"), BT_OK);
    EXPECT_STREQ(m_patients->Patient().Prenom, "Benoît");
    // The Dupont children and mother are attached to the father.
    ASSERT_EQ(m_patients->GetEqual(1, "DUPONT"), BT_OK);
    // Kept in a variable because the walk below replaces the buffer it comes from.
    const long pere = m_patients->Patient().Numero;
    int lies = 0;
    // GetNext does not stop at the last equal key but runs on into the next link number, hence the
    // test on NumeroLien1 as well as on the status.
    for (int st = m_patients->GetEqual(2, pere); st == BT_OK && m_patients->Patient().NumeroLien1 == std::uint32_t(pere);
         st = m_patients->GetNext())
        ++lies;
    EXPECT_EQ(lies, 2);
    GetBTrieveDatabase()->Reset();

    qxtest::ChildProcess encore;
    ASSERT_TRUE(encore.Start(qxtest::BinPath("DonneesDemo.exe"), {dossier}));
    EXPECT_EQ(encore.Wait(60000), 2) << "an existing data file is left as it is";
}
