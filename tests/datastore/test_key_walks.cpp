// Walks along the keys: order, case, duplicates, ends, and what a walk sees.

#include "datastore_fixture.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// These functions choose where Parcourir starts, and with that the order it follows: by name, by
// number, or as inserted.
int PremierParNom(CBTrieveRecordset* t) { return t->GetFirstByKey(1); }
int PremierParNumero(CBTrieveRecordset* t) { return t->GetFirstByKey(0); }
int PremierDansLaTable(CBTrieveRecordset* t) { return t->GetFirst(); }

// Reads the first four bytes of the record as its number, so it suits only records that begin with
// a 32-bit number.
int Numero(CBTrieveRecordset* t) { return *static_cast<const std::int32_t*>(t->GetRecord()); }

}  // namespace

using KeyWalks = DataStoreTest;

// "dupont", "DUPONT" and "Dupont" are one key value, and so are "Émile" and "émile"; within a
// value the insertion order decides.
TEST_F(KeyWalks, NameKeyIgnoresCaseAndKeepsDuplicatesInInsertionOrder)
{
    InsererPatients({Patient(1, "dupont"), Patient(2, "Martin"), Patient(3, "DUPONT"), Patient(4, "Dupond"),
                     Patient(5, "Dupont"), Patient(6, "abel"), Patient(7, "Émile"), Patient(8, "émile"),
                     Patient(9, "Zoé")});

    // Accented capitals come after Z in the code page, as the fold keeps them.
    EXPECT_EQ(Parcourir(m_patients, PremierParNom), (std::vector<int>{6, 4, 1, 3, 5, 2, 9, 7, 8}));

    // The exact mirror of the forward walk: the duplicates are turned round too, 5, 3, 1.
    std::vector<int> inverse;
    m_patients->NePasAfficher(BT_FIN_DE_FICHIER, 0);
    for (int st = m_patients->GetLastByKey(1); st == BT_OK; st = m_patients->GetPrevious())
        inverse.push_back(Numero(m_patients));
    EXPECT_EQ(inverse, (std::vector<int>{8, 7, 9, 2, 5, 3, 1, 4, 6}));

    struct Cas {
        const char* cherche;
        int attendu;
    };
    // Among duplicates, GetEqual lands on the one inserted first, whatever case was asked for.
    for (const Cas& c : {Cas{"DuPoNt", 1}, Cas{"ÉMILE", 7}, Cas{"émile", 7}, Cas{"ZOÉ", 9}}) {
        ASSERT_EQ(m_patients->GetEqual(1, c.cherche), BT_OK) << c.cherche;
        EXPECT_EQ(m_patients->Patient().Numero, c.attendu) << c.cherche;
    }
    // Without an exact match the next higher name is found: "dupo" stops at Dupond, "DUPONTA" lies
    // past the three Duponts and gives Martin, and "ZZ" lies past Zoé and gives the first Émile.
    for (const Cas& c : {Cas{"dupo", 4}, Cas{"DUPONTA", 2}, Cas{"", 6}, Cas{"ZZ", 7}}) {
        ASSERT_EQ(m_patients->GetGreaterOrEqual(1, c.cherche), BT_OK) << c.cherche;
        EXPECT_EQ(m_patients->Patient().Numero, c.attendu) << c.cherche;
    }
}

TEST_F(KeyWalks, DuplicateNumbersComeBackInInsertionOrderAlsoAfterChanges)
{
    InsererPatients({Patient(10, "A", 7), Patient(11, "B", 3), Patient(12, "C", 7), Patient(13, "D", 7),
                     Patient(14, "E", 3), Patient(15, "F", 7)});
    // Collects the patients whose NumeroLien1 equals tete. The walk along key 2 would run on into
    // higher values, so the loop also stops when the value changes. It moves the position of
    // m_patients.
    auto lies = [&](long tete) {
        std::vector<int> numeros;
        m_patients->NePasAfficher(BT_FIN_DE_FICHIER, BT_CLE_NON_TROUVEE, 0);
        for (int st = m_patients->GetEqual(2, tete); st == BT_OK && m_patients->Patient().NumeroLien1 == static_cast<std::uint32_t>(tete);
             st = m_patients->GetNext())
            numeros.push_back(m_patients->Patient().Numero);
        return numeros;
    };
    EXPECT_EQ(lies(7), (std::vector<int>{10, 12, 13, 15}));
    EXPECT_EQ(lies(3), (std::vector<int>{11, 14}));
    EXPECT_TRUE(lies(5).empty());

    ASSERT_EQ(m_patients->GetEqual(0, 12L), BT_OK);
    ASSERT_EQ(m_patients->Delete(), BT_OK);
    InsererPatients({Patient(16, "G", 7)});
    // A record moved to another value takes its place there by the order
    // in which it was first inserted.
    ASSERT_EQ(m_patients->GetEqual(0, 11L), BT_OK);
    // Patient 11 leaves the group of 3 and comes between 10 and 13, not after 16, although its
    // update is the latest write.
    m_patients->Patient().NumeroLien1 = 7;
    ASSERT_EQ(m_patients->Update(), BT_OK);
    EXPECT_EQ(lies(7), (std::vector<int>{10, 11, 13, 15, 16}));
}

TEST_F(KeyWalks, EndsOfTheTableGiveEndOfFileAndKeepTheRecord)
{
    m_patients->NePasAfficher(BT_FIN_DE_FICHIER, BT_CLE_NON_TROUVEE, BT_POSITION_INVALIDE, 0);
    // An empty table.
    EXPECT_EQ(m_patients->GetFirst(), BT_FIN_DE_FICHIER);
    EXPECT_EQ(m_patients->GetFirstByKey(1), BT_FIN_DE_FICHIER);
    EXPECT_EQ(m_patients->GetLastByKey(0), BT_FIN_DE_FICHIER);
    EXPECT_EQ(m_patients->GetGreaterOrEqual(1, "A"), BT_FIN_DE_FICHIER);
    // On the empty table an exact search reports a missing key, whereas the searches for a first,
    // last or next higher record report the end of the file.
    EXPECT_EQ(m_patients->GetEqual(0, 1L), BT_CLE_NON_TROUVEE);
    // Nothing has been read yet, so there is no current record to go on from.
    EXPECT_EQ(m_patients->GetNext(), BT_POSITION_INVALIDE);

    InsererPatients({Patient(1, "B"), Patient(2, "A"), Patient(3, "C")});
    ASSERT_EQ(m_patients->GetLastByKey(1), BT_OK);
    EXPECT_EQ(m_patients->Patient().Numero, 3);
    EXPECT_EQ(m_patients->GetNext(), BT_FIN_DE_FICHIER);
    EXPECT_EQ(m_patients->GetStatus(), BT_FIN_DE_FICHIER);
    EXPECT_EQ(m_patients->Patient().Numero, 3) << "the buffer keeps the last record read";
    // Running off the end does not move the position: it still stands on patient 3 ("C"), so one
    // step back gives patient 1 ("B") and not 3 again.
    EXPECT_EQ(m_patients->GetPrevious(), BT_OK);
    EXPECT_EQ(m_patients->Patient().Numero, 1);

    ASSERT_EQ(m_patients->GetFirstByKey(1), BT_OK);
    EXPECT_EQ(m_patients->GetPrevious(), BT_FIN_DE_FICHIER);
    EXPECT_EQ(m_patients->GetGreaterOrEqual(1, "D"), BT_FIN_DE_FICHIER);
}

// Patient 3 is last in the table because it was inserted last, even though 5 is the highest
// number.
TEST_F(KeyWalks, TableOrderIsTheOrderOfInsertion)
{
    InsererPatients({Patient(5, "X"), Patient(1, "Y"), Patient(3, "Z")});
    EXPECT_EQ(Parcourir(m_patients, PremierDansLaTable), (std::vector<int>{5, 1, 3}));
    EXPECT_EQ(Parcourir(m_patients, PremierParNumero), (std::vector<int>{1, 3, 5}));
    m_patients->NePasAfficher(BT_FIN_DE_FICHIER, 0);
    ASSERT_EQ(m_patients->GetLast(), BT_OK);
    EXPECT_EQ(m_patients->Patient().Numero, 3);
    ASSERT_EQ(m_patients->GetPrevious(), BT_OK);
    EXPECT_EQ(m_patients->Patient().Numero, 1);
}

TEST_F(KeyWalks, AWalkSeesTheWritesMadeDuringIt)
{
    std::vector<TPatient> tous;
    for (int n = 1; n <= 10; ++n)
        tous.push_back(Patient(n, "P"));
    InsererPatients(tous);

    ASSERT_EQ(m_patients->GetFirstByKey(0), BT_OK);
    ASSERT_EQ(m_patients->GetNext(), BT_OK);
    ASSERT_EQ(m_patients->GetNext(), BT_OK);
    ASSERT_EQ(m_patients->Patient().Numero, 3);

    // A record further on changes while the walk stands on 3.
    const int position = m_patients->SavePosition();
    // The same recordset is used for the detour to 6, which is why the position was saved first
    // and is restored afterwards.
    ASSERT_EQ(m_patients->GetEqual(0, 6L), BT_OK);
    // The name is not part of key 0, so record 6 keeps its place in this walk and only its
    // contents change.
    AfxCopyField(m_patients->Patient().Nom, "CHANGE");
    ASSERT_EQ(m_patients->Update(), BT_OK);
    ASSERT_EQ(m_patients->RestorePosition(position), BT_OK);
    EXPECT_EQ(m_patients->Patient().Numero, 3);

    // The current record goes, a new one comes at the end.
    ASSERT_EQ(m_patients->Delete(), BT_OK);
    InsererPatients({Patient(100, "Q")});
    m_patients->NePasAfficher(BT_FIN_DE_FICHIER, 0);
    ASSERT_EQ(m_patients->GetEqual(0, 4L), BT_OK);

    std::vector<int> suite;
    std::string nomDe6;
    // Record 4 is already in the buffer, so the loop starts with BT_OK and handles it before the
    // first GetNext. Finding the new name in record 6 shows that the walk does not serve an older
    // copy.
    for (int st = BT_OK; st == BT_OK; st = m_patients->GetNext()) {
        suite.push_back(m_patients->Patient().Numero);
        if (m_patients->Patient().Numero == 6)
            nomDe6 = m_patients->Patient().Nom;
    }
    EXPECT_EQ(suite, (std::vector<int>{4, 5, 6, 7, 8, 9, 10, 100}));
    EXPECT_EQ(nomDe6, "CHANGE");
}

// Records 1 and 2 are both deleted in succession. If a deletion made GetNext skip a record, 2
// would be left over.
TEST_F(KeyWalks, DeletingDuringAWalkGoesOnWithTheNextRecord)
{
    InsererPatients({Patient(1, "A", 9), Patient(2, "B", 9), Patient(3, "C", 8), Patient(4, "D", 9)});
    m_patients->NePasAfficher(BT_FIN_DE_FICHIER, 0);
    for (int st = m_patients->GetFirstByKey(0); st == BT_OK; st = m_patients->GetNext()) {
        if (m_patients->Patient().NumeroLien1 == 9) {
            ASSERT_EQ(m_patients->Delete(), BT_OK);
        }
    }
    EXPECT_EQ(Parcourir(m_patients, PremierParNumero), (std::vector<int>{3}));
}

TEST_F(KeyWalks, KeyOnlyReadLeavesBufferAndPosition)
{
    InsererPatients({Patient(1, "A"), Patient(2, "B"), Patient(3, "C"), Patient(5, "E")});
    ASSERT_EQ(m_patients->GetEqual(0, 2L), BT_OK);
    // With BT_CLE_SEULE the call just answers whether the key exists. The buffer stays on 2, and
    // the GetNext below gives 3, where a normal read of 5 would have moved on from there.
    EXPECT_EQ(m_patients->GetEqual(0, 5L, BT_CLE_SEULE), BT_OK);
    EXPECT_EQ(m_patients->Patient().Numero, 2);
    m_patients->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
    EXPECT_EQ(m_patients->GetEqual(0, 4L, BT_CLE_SEULE), BT_CLE_NON_TROUVEE);
    ASSERT_EQ(m_patients->GetNext(), BT_OK);
    EXPECT_EQ(m_patients->Patient().Numero, 3);
}

TEST_F(KeyWalks, LongWalksBackAndForthMatchTheSortedOrder)
{
    std::vector<int> ordre(300);
    for (int i = 0; i < 300; ++i)
        ordre[i] = i + 1;
    // The fixed seed makes the insertion order repeatable. The expected results do not depend on
    // that order.
    std::mt19937 alea(42);
    std::shuffle(ordre.begin(), ordre.end(), alea);
    m_patients->NePasAfficher(BT_FIN_DE_FICHIER, 0);
    // One transaction holds the 300 inserts; it is ended before the walks begin.
    ASSERT_EQ(GetBTrieveDatabase()->BeginExclusiveTransaction(), BT_OK);
    for (int n : ordre) {
        // The number is padded with zeros to four digits so that text order equals number order:
        // patient 300 gets "n0700" and comes first, patient 1 gets "n0999" and comes last.
        char nom[16];
        std::snprintf(nom, sizeof nom, "n%04d", 1000 - n);  // names in the reverse order of the numbers
        ASSERT_EQ(m_patients->Insert(Patient(n, nom)), BT_OK);
    }
    ASSERT_EQ(GetBTrieveDatabase()->EndTransaction(), BT_OK);

    std::vector<int> attendu(300);
    for (int i = 0; i < 300; ++i)
        attendu[i] = 300 - i;
    for (int tour = 0; tour < 3; ++tour)  // the later walks read ahead further
        EXPECT_EQ(Parcourir(m_patients, PremierParNom), attendu) << "walk " << tour;

    // Forwards five, back two, forwards one: the records around the turn.
    ASSERT_EQ(m_patients->GetFirstByKey(1), BT_OK);
    // Starting from 300, five steps lead to 295, two back to 297 and one forward to 296. A change
    // of direction must neither repeat nor skip a record.
    for (int i = 0; i < 5; ++i)
        ASSERT_EQ(m_patients->GetNext(), BT_OK);
    EXPECT_EQ(m_patients->Patient().Numero, 295);
    ASSERT_EQ(m_patients->GetPrevious(), BT_OK);
    ASSERT_EQ(m_patients->GetPrevious(), BT_OK);
    EXPECT_EQ(m_patients->Patient().Numero, 297);
    ASSERT_EQ(m_patients->GetNext(), BT_OK);
    EXPECT_EQ(m_patients->Patient().Numero, 296);
}

TEST_F(KeyWalks, KeyOfSeveralFieldsMatchesItsFirstFieldOrTheWholeRecord)
{
    CBtrieveCodePostal* codes = GetBtrieveCodePostal();
    ASSERT_TRUE(codes->OpenTable(1));
    auto code = [](const char* cp, const char* ville) {
        TCodePostal c{};
        AfxCopyField(c.CodePostal, cp);
        AfxCopyField(c.Ville, ville);
        return c;
    };
    ASSERT_EQ(codes->Insert(code("75001", "Paris 1er")), BT_OK);
    ASSERT_EQ(codes->Insert(code("75001", "PARIS")), BT_OK);
    ASSERT_EQ(codes->Insert(code("69001", "Lyon")), BT_OK);

    // A single string is compared with the postal code alone. Of the two towns under 75001 the
    // lower in key order is found, "PARIS", although "Paris 1er" was inserted first.
    ASSERT_EQ(codes->GetEqual(0, "75001"), BT_OK);
    EXPECT_STREQ(codes->CodePostal().Ville, "PARIS");

    // Without a search value, GetEqual takes the whole key from the buffer, so code and town are
    // both filled in first. The record found then replaces the buffer, with the spelling that was
    // stored.
    codes->CodePostal() = code("75001", "paris 1ER");
    ASSERT_EQ(codes->GetEqual(0), BT_OK);
    EXPECT_STREQ(codes->CodePostal().Ville, "Paris 1er");

    // The same pair typed again, whatever its case, is refused once.
    codes->NePasAfficher(BT_CLE_EN_DOUBLE, 0);
    // Case is ignored in the town as well, so "LYON" clashes with "Lyon", and the count stays at
    // 3.
    EXPECT_EQ(codes->Insert(code("69001", "LYON")), BT_CLE_EN_DOUBLE);
    EXPECT_EQ(codes->GetRecordCount(), 3);
}
