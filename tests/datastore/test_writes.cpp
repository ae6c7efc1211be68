// Writes the engine refuses, and transactions.

#include "datastore_fixture.h"

#include <functional>

namespace {

// Gives the stored name, or "<absent>" when the number is not there. The read moves the table's
// current record, so a caller must read its own record again before an update or a delete. It also
// clears any silenced status the caller had set.
std::string NomDe(CBtrieveLesPatients* t, long numero)
{
    t->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
    const int st = t->GetEqual(0, numero);
    t->NePasAfficher(0);
    return st == BT_OK ? std::string(t->Patient().Nom) : std::string("<absent>");
}

}  // namespace

using Writes = DataStoreTest;

TEST_F(Writes, ARefusedWriteRaisesTheExceptionAndChangesNothing)
{
    // In each case the steps before the last must succeed and only the last is refused, because
    // the exception leaves the function at once.
    struct Cas {
        const char* nom;
        int statut;
        std::function<void(CBtrieveLesPatients*)> ecrire;
    };
    const std::vector<Cas> cas = {
        {"insert of a number already there", BT_CLE_EN_DOUBLE,
         [](CBtrieveLesPatients* t) { t->Insert(Patient(1, "DOUBLE")); }},
        {"update onto a number already there", BT_CLE_EN_DOUBLE,
         [](CBtrieveLesPatients* t) {
             // Record 2 is read, then given number 1, which another patient holds. Neither the
             // number nor the new name may reach the file.
             t->GetEqual(0, 2L);
             t->Patient().Numero = 1;
             AfxCopyField(t->Patient().Nom, "DOUBLE");
             t->Update();
         }},
        {"update with no record read", BT_POSITION_INVALIDE,
         [](CBtrieveLesPatients* t) {
             // The reopened table has no current record, so there is nothing for Update to write
             // to.
             GetBTrieveDatabase()->Reset();
             t->OpenTable(1);
             t->Update();
         }},
        {"delete of a record already deleted", BT_POSITION_INVALIDE,
         [](CBtrieveLesPatients* t) {
             // The inserted record becomes the current one, so the first Delete takes it away and
             // the second has no position left. Three patients remain, as the count below expects.
             t->Insert(Patient(4, "QUATRE"));
             t->Delete();
             t->Delete();
         }},
        {"insert into a closed table", BT_FICHIER_NON_OUVERT,
         [](CBtrieveLesPatients* t) {
             t->Close();
             t->Insert(Patient(9, "FERME"));
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // A case may leave the table closed or without a position, so each one starts by closing
        // and opening everything again.
        GetBTrieveDatabase()->Reset();
        ASSERT_TRUE(m_patients->OpenTable(1));
        m_patients->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
        // Numbers 1 to 9 cover all that the cases insert. Missing numbers are normal here, hence
        // the silenced status.
        for (long n = 1; n <= 9; ++n) {
            if (m_patients->GetEqual(0, n) == BT_OK)
                m_patients->Delete();
        }
        m_patients->NePasAfficher(0);
        InsererPatients({Patient(1, "UN"), Patient(2, "DEUX"), Patient(3, "TROIS")});
        // Remembers that the exception came; without it a write that went through would skip the
        // checks in the handler and pass unnoticed.
        bool leve = false;
        try {
            c.ecrire(m_patients);
        } catch (CBtrieveException& e) {
            leve = true;
            EXPECT_EQ(e.GetStatus(), c.statut);
            EXPECT_EQ(e.GetTable(), "Patients");
            EXPECT_EQ(e.GetCode(), 0u);
            char texte[256];
            ASSERT_TRUE(e.GetErrorMessage(texte, sizeof texte));
            EXPECT_NE(std::string(texte).find("Erreur " + std::to_string(c.statut)), std::string::npos) << texte;
        }
        EXPECT_TRUE(leve);
        // The table still reports the refused call, as nothing in the handler has used it since.
        // This must stay ahead of the reads below, which set the status anew.
        EXPECT_EQ(m_patients->GetStatus(), c.statut);
        // Needed after the last case, which closed the table.
        m_patients->OpenTable(1);
        EXPECT_EQ(m_patients->GetRecordCount(), 3);
        EXPECT_EQ(NomDe(m_patients, 1), "UN");
        EXPECT_EQ(NomDe(m_patients, 2), "DEUX");
        EXPECT_EQ(NomDe(m_patients, 9), "<absent>");
    }
}

TEST_F(Writes, ASilencedRefusalIsAnsweredAsAStatus)
{
    InsererPatients({Patient(1, "UN")});
    // The unary plus turns each lambda into a plain function pointer. Two lambdas have different
    // types, and the list needs a single one.
    for (auto taire : {+[](CBTrieveRecordset* t) { t->NePasAfficher(BT_CLE_EN_DOUBLE, 0); },
                       +[](CBTrieveRecordset* t) { t->NePasTraiter(BT_CLE_EN_DOUBLE, 0); }}) {
        taire(m_patients);
        EXPECT_EQ(m_patients->Insert(Patient(1, "DOUBLE")), BT_CLE_EN_DOUBLE);
        // Both settings are cleared after each round, so the second round tests NePasTraiter
        // without help from NePasAfficher.
        m_patients->NePasAfficher(0);
        m_patients->NePasTraiter(0);
    }
    EXPECT_EQ(NomDe(m_patients, 1), "UN");
    // The same insert raises the exception again once nothing is silenced, so the silence does not
    // outlast its reset.
    EXPECT_THROW(m_patients->Insert(Patient(1, "DOUBLE")), CBtrieveException);
}

// The number given to the constructor selects the message, and it is read here through the base
// class as a general MFC handler would do. Number 0 has no message, so GetErrorMessage answers
// FALSE.
TEST_F(Writes, ACallersExceptionCarriesItsMessageString)
{
    try {
        throw CBtrieveException(30001);
    } catch (CException& e) {
        char texte[256];
        ASSERT_TRUE(e.GetErrorMessage(texte, sizeof texte));
        EXPECT_STREQ(texte, "Le fichier de données ne peut pas être ouvert.");
        EXPECT_TRUE(e.IsKindOf(RUNTIME_CLASS(CBtrieveException)));
    }
    CBtrieveException sansMessage(0);
    char texte[16];
    EXPECT_FALSE(sansMessage.GetErrorMessage(texte, sizeof texte));
}

TEST_F(Writes, AnAbortedTransactionLeavesNothing)
{
    InsererPatients({Patient(1, "UN"), Patient(2, "DEUX")});
    // Taken before the transaction, so this number stays used. If it is 3, the one taken inside is
    // 4, and after the abort 4 is given again, not 5.
    const long numeroAvant = DonneNumeroSuivant(m_patients);
    CBTrieveDatabase* base = GetBTrieveDatabase();

    ASSERT_EQ(base->BeginExclusiveTransaction(), BT_OK);
    EXPECT_TRUE(base->EnTransaction());
    const long numero = DonneNumeroSuivant(m_patients);
    InsererPatients({Patient(numero, "NOUVEAU")});
    ASSERT_EQ(m_patients->GetEqual(0, 1L), BT_OK);
    AfxCopyField(m_patients->Patient().Nom, "CHANGE");
    ASSERT_EQ(m_patients->Update(), BT_OK);
    ASSERT_EQ(m_patients->GetEqual(0, 2L), BT_OK);
    ASSERT_EQ(m_patients->Delete(), BT_OK);
    EXPECT_EQ(NomDe(m_patients, 1), "CHANGE") << "the transaction sees its own writes";
    // Two patients, plus the new one, minus patient 2. The count equals the one before the
    // transaction, so only the names show what changed.
    EXPECT_EQ(m_patients->GetRecordCount(), 2);
    ASSERT_EQ(base->AbortTransaction(), BT_OK);
    EXPECT_FALSE(base->EnTransaction());

    EXPECT_EQ(m_patients->GetRecordCount(), 2);
    EXPECT_EQ(NomDe(m_patients, 1), "UN");
    EXPECT_EQ(NomDe(m_patients, 2), "DEUX");
    EXPECT_EQ(NomDe(m_patients, numero), "<absent>");
    EXPECT_EQ(DonneNumeroSuivant(m_patients), numeroAvant + 1) << "the number taken inside went back too";
}

// The duplicate costs only its own insert: the record before it and the one after it are both kept
// by EndTransaction.
TEST_F(Writes, AKeptTransactionKeepsEverythingAndARefusalInsideKeepsTheRest)
{
    CBTrieveDatabase* base = GetBTrieveDatabase();
    ASSERT_EQ(base->BeginExclusiveTransaction(), BT_OK);
    InsererPatients({Patient(10, "DIX")});
    EXPECT_THROW(m_patients->Insert(Patient(10, "DOUBLE")), CBtrieveException);
    InsererPatients({Patient(11, "ONZE")});
    ASSERT_EQ(base->EndTransaction(), BT_OK);
    // Everything is closed and opened again, so the checks read what was really kept in the file.
    GetBTrieveDatabase()->Reset();
    ASSERT_TRUE(m_patients->OpenTable(1));
    EXPECT_EQ(NomDe(m_patients, 10), "DIX");
    EXPECT_EQ(NomDe(m_patients, 11), "ONZE");
    EXPECT_EQ(m_patients->GetRecordCount(), 2);
}

TEST_F(Writes, TransactionCallsOutOfOrderGiveStatuses)
{
    CBTrieveDatabase* base = GetBTrieveDatabase();
    EXPECT_EQ(base->EndTransaction(), BT_PAS_DE_TRANSACTION);
    EXPECT_EQ(base->AbortTransaction(), BT_PAS_DE_TRANSACTION);
    ASSERT_EQ(base->BeginExclusiveTransaction(), BT_OK);
    // The second Begin is refused but leaves the first transaction running. The insert that
    // follows therefore belongs to it and goes when Reset undoes it.
    EXPECT_EQ(base->BeginExclusiveTransaction(), BT_TRANSACTION_EN_COURS);
    InsererPatients({Patient(1, "UN")});
    // A reset in the middle undoes the transaction.
    EXPECT_EQ(base->Reset(), BT_OK);
    EXPECT_FALSE(base->EnTransaction());
    ASSERT_TRUE(m_patients->OpenTable(1));
    EXPECT_EQ(m_patients->GetRecordCount(), 0);
}
