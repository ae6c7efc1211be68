/*
 * Gives each data library test a data file of its own and puts the library's shared state back
 * afterwards. The first SetUp has an empty model file made; each SetUp copies it into the test's
 * own folder, points the library at the copy and opens the patients table. TearDown closes the
 * database and lets go of the path before the folder is removed, then clears the table objects,
 * which outlive the test.
 */
#include "datastore_fixture.h"

namespace {

// One empty data file made once, copied for each test: making every table
// anew takes longer than a copy.
const std::string& Modele()
{
    static qxtest::TempFolder dossier{"qxdsmodele"};
    static const std::string fichier = [] {
        const std::string f = dossier.File("DATAS.dex");
        FixeModeSansFenetre(TRUE);
        const int st = CreerFichierDonnees(f.c_str());
        EXPECT_EQ(st, BT_OK);
        return f;
    }();
    return fichier;
}

}  // namespace

void DataStoreTest::SetUp()
{
    FixeModeSansFenetre(TRUE);
    FixeDelaiAttenteVerrou(5000);
    m_fichier = m_dossier.File("DATAS.dex");
    // TRUE makes the copy fail if the file already exists, so a test cannot start on old data.
    ASSERT_TRUE(CopyFileA(Modele().c_str(), m_fichier.c_str(), TRUE));
    FixeFichierDonnees(m_fichier.c_str());
    m_patients = GetBtrieveLesPatients();
    ASSERT_TRUE(m_patients->OpenTable(1));
}

void DataStoreTest::TearDown()
{
    GetBTrieveDatabase()->Reset();
    FixeFichierDonnees(nullptr);
    CBTrieveRecordset* tables[] = {GetBtrieveLesPatients(), GetBtrieveFichesPatient(), GetBtrieveMutuelle(),
                                   GetBtrieveRegimeObligatoire(), GetBtrieveParamGeneraux(), GetBtrieveActesSPO(),
                                   GetBtrieveCodePostal(), GetBtrieveQuestionaire(), GetBtrievePraticiens()};
    for (CBTrieveRecordset* t : tables) {
        t->NePasAfficher(0);
        t->NePasTraiter(0);
        t->ClearRecord();
    }
}

TPatient DataStoreTest::Patient(int numero, const char* nom, std::uint32_t lien1, std::uint32_t lien2)
{
    TPatient p{};
    p.Numero = numero;
    AfxCopyField(p.Nom, nom);
    p.NumeroLien1 = lien1;
    p.NumeroLien2 = lien2;
    return p;
}

void DataStoreTest::InsererPatients(const std::vector<TPatient>& patients)
{
    for (const TPatient& p : patients)
        ASSERT_EQ(m_patients->Insert(p), BT_OK) << p.Nom;
}

std::vector<int> DataStoreTest::Parcourir(CBTrieveRecordset* table, int (*premier)(CBTrieveRecordset*))
{
    std::vector<int> numeros;
    table->NePasAfficher(BT_FIN_DE_FICHIER, BT_CLE_NON_TROUVEE, 0);
    // Reads the first four bytes of the record as its number, so it suits only tables whose
    // records begin with one.
    for (int st = premier(table); st == BT_OK; st = table->GetNext())
        numeros.push_back(*static_cast<const std::int32_t*>(table->GetRecord()));
    table->NePasAfficher(0);
    return numeros;
}
