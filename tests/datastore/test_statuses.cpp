// Statuses, the library's own messages and their silencing, and bad input.

#include "datastore_fixture.h"
#include "support/dialog_answerer.h"

#include <functional>

namespace {

// Shows the library's messages while it lives.
struct AvecMessages {
    AvecMessages() { FixeModeSansFenetre(FALSE); }
    // Goes back to the silent mode whatever was set before, so two of these must not be nested:
    // the inner one would silence the rest of the outer one's scope.
    ~AvecMessages() { FixeModeSansFenetre(TRUE); }
};

// An operation returns the status under test and leaves the table open and usable, since the test
// runs each one three times in a row on the same table.
struct CasStatut {
    const char* nom;
    int attendu;
    std::function<int(CBtrieveLesPatients*)> operation;
};

const char* const NOM_TROP_LONG = "ABCDEFGHIJKLMNOPQRSTUVWXYZABCDEFG";  // 33 characters for a 32-character key

std::vector<CasStatut> CasDeStatut()
{
    return {
        {"key not found", BT_CLE_NON_TROUVEE, [](CBtrieveLesPatients* t) { return t->GetEqual(0, 99L); }},
        {"end of file", BT_FIN_DE_FICHIER,
         [](CBtrieveLesPatients* t) {
             // Puts the table on its last record, so that the following read has nowhere to go.
             t->GetLastByKey(0);
             return t->GetNext();
         }},
        {"table not open", BT_FICHIER_NON_OUVERT,
         [](CBtrieveLesPatients* t) {
             t->Close();
             // The status is kept in a variable because the table has to be opened again for the
             // next run, and that call gives a result of its own.
             const int st = t->GetFirst();
             t->OpenTable(1);
             return st;
         }},
        {"closing a closed table", BT_FICHIER_NON_OUVERT,
         [](CBtrieveLesPatients* t) {
             t->Close();
             // The first Close succeeds and shows nothing; just the second one is under test.
             const int st = t->Close();
             t->OpenTable(1);
             return st;
         }},
        {"key number unknown", BT_NUMERO_CLE_INVALIDE, [](CBtrieveLesPatients* t) { return t->GetEqual(4, 1L); }},
        {"key number too high", BT_NUMERO_CLE_INVALIDE, [](CBtrieveLesPatients* t) { return t->GetFirstByKey(12); }},
        {"negative key number", BT_NUMERO_CLE_INVALIDE, [](CBtrieveLesPatients* t) { return t->GetLastByKey(-1); }},
        {"number on a text key", BT_NUMERO_CLE_INVALIDE, [](CBtrieveLesPatients* t) { return t->GetEqual(1, 5L); }},
        {"text on a number key", BT_NUMERO_CLE_INVALIDE, [](CBtrieveLesPatients* t) { return t->GetEqual(0, "1"); }},
        {"value longer than its key", BT_VALEUR_CLE_TROP_LONGUE,
         [](CBtrieveLesPatients* t) { return t->GetGreaterOrEqual(1, NOM_TROP_LONG); }},
        {"lock value unknown", BT_OPERATION_INVALIDE, [](CBtrieveLesPatients* t) { return t->GetEqual(0, 1L, 7); }},
        {"record buffer too short", BT_TAILLE_ENREGISTREMENT,
         [](CBtrieveLesPatients* t) {
             // One byte less than the 1200 of a patient record, and the next case has one byte
             // more: the size must match exactly, not merely be large enough.
             char court[1199] = {};
             return t->Insert(court, sizeof court);
         }},
        {"record buffer too long", BT_TAILLE_ENREGISTREMENT,
         [](CBtrieveLesPatients* t) {
             char long_[1201] = {};
             return t->SetRecord(long_, sizeof long_);
         }},
    };
}

}  // namespace

using Statuses = DataStoreTest;

// Runs every case once with messages on, then once with each of the two silencing calls. The
// status returned has to be the same in all three runs.
TEST_F(Statuses, EachStatusShowsItsMessageUnlessSilenced)
{
    InsererPatients({Patient(1, "UN")});
    for (const CasStatut& c : CasDeStatut()) {
        SCOPED_TRACE(c.nom);
        AvecMessages messages;
        {
            // The inner block ends this answerer before the next one starts, so each counts just
            // its own messages.
            qxtest::DialogAnswerer reponses;
            EXPECT_EQ(c.operation(m_patients), c.attendu);
            // One message is expected even where the operation makes several calls, such as
            // closing and reopening the table. The check has to stop the test when it fails,
            // because the lines below read the first entry.
            ASSERT_EQ(reponses.Seen().size(), 1u);
            // The blank after the number keeps a longer number from matching: looking for status 4
            // does not accept a message about status 43.
            EXPECT_NE(reponses.Seen()[0].message.find("Erreur " + std::to_string(c.attendu) + " "),
                      std::string::npos)
                << reponses.Seen()[0].message;
            EXPECT_NE(reponses.Seen()[0].message.find("Patients"), std::string::npos);
        }
        using Taire = void (CBTrieveRecordset::*)(int, ...);
        // The cast picks the member form, as NePasAfficher also exists as a static function that
        // takes the table first. Both forms read a variable list that must end with 0.
        for (Taire taire : {static_cast<Taire>(&CBTrieveRecordset::NePasAfficher),
                            static_cast<Taire>(&CBTrieveRecordset::NePasTraiter)}) {
            qxtest::DialogAnswerer reponses;
            (m_patients->*taire)(c.attendu, 0);
            EXPECT_EQ(c.operation(m_patients), c.attendu);
            EXPECT_TRUE(reponses.Seen().empty());
            (m_patients->*taire)(0);
        }
    }
}

TEST_F(Statuses, SilencingIsPerTableAndACallReplacesTheList)
{
    AvecMessages messages;
    CBtrieveMutuelle* mutuelles = GetBtrieveMutuelle();
    ASSERT_TRUE(mutuelles->OpenTable(1));
    m_patients->NePasAfficher(BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER, 0);
    {
        qxtest::DialogAnswerer reponses;
        EXPECT_EQ(m_patients->GetEqual(0, 5L), BT_CLE_NON_TROUVEE);
        // No patient has been inserted, so reading the first record already answers end of file.
        EXPECT_EQ(m_patients->GetFirst(), BT_FIN_DE_FICHIER);
        EXPECT_TRUE(reponses.Seen().empty());
        EXPECT_EQ(mutuelles->GetEqual(0, 5L), BT_CLE_NON_TROUVEE);
        EXPECT_EQ(reponses.Seen().size(), 1u) << "another table is not silenced";
    }
    // The static form acts on the table it is given. It names only end of file, so the
    // key-not-found status silenced above shows its message again.
    CBTrieveRecordset::NePasAfficher(m_patients, BT_FIN_DE_FICHIER, 0);
    {
        qxtest::DialogAnswerer reponses;
        EXPECT_EQ(m_patients->GetFirst(), BT_FIN_DE_FICHIER);
        EXPECT_TRUE(reponses.Seen().empty());
        EXPECT_EQ(m_patients->GetEqual(0, 5L), BT_CLE_NON_TROUVEE);
        EXPECT_EQ(reponses.Seen().size(), 1u) << "4 is no longer in the list";
    }
    m_patients->NePasAfficher(0);
    {
        qxtest::DialogAnswerer reponses;
        EXPECT_EQ(m_patients->GetFirst(), BT_FIN_DE_FICHIER);
        EXPECT_EQ(reponses.Seen().size(), 1u) << "0 alone restores the messages";
    }
}

TEST_F(Statuses, ABadRecordBufferChangesNothing)
{
    InsererPatients({Patient(1, "UN")});
    m_patients->NePasAfficher(BT_TAILLE_ENREGISTREMENT, 0);
    TPraticien autreType{};
    EXPECT_EQ(m_patients->Insert(autreType), BT_TAILLE_ENREGISTREMENT);
    // Makes record 1 current first, so that Update is refused for its buffer and not for want of a
    // record to change.
    ASSERT_EQ(m_patients->GetEqual(0, 1L), BT_OK);
    EXPECT_EQ(m_patients->Update(autreType), BT_TAILLE_ENREGISTREMENT);
    // The size is right here and only the pointer is null, which gives the same status as a wrong
    // size.
    EXPECT_EQ(m_patients->Insert(nullptr, 1200), BT_TAILLE_ENREGISTREMENT);
    char copie[100];
    // Copying out follows the same rule: 100 bytes are too few for the record, and the call
    // reports that instead of copying a part.
    EXPECT_EQ(m_patients->CopyRecord(copie, sizeof copie), BT_TAILLE_ENREGISTREMENT);
    EXPECT_EQ(m_patients->GetRecordCount(), 1);
    ASSERT_EQ(m_patients->GetEqual(0, 1L), BT_OK);
    EXPECT_STREQ(m_patients->Patient().Nom, "UN");
}

TEST_F(Statuses, MissingOrDamagedDataFileGivesAStatus)
{
    struct CasFichier {
        const char* nom;
        std::function<void(const std::string&)> preparer;  // writes (or not) the file
        int attendu;
    };
    const std::vector<CasFichier> cas = {
        {"missing", [](const std::string&) {}, BT_FICHIER_ABSENT},
        {"not a database",
         [](const std::string& f) {
             std::string dechets(8192, '\0');
             // Fills the file with a fixed pattern, the same on each run. It starts with bytes 0
             // and 138, so it cannot be taken for the text that opens an SQLite file.
             for (std::size_t i = 0; i < dechets.size(); ++i)
                 dechets[i] = static_cast<char>((i * 7919) % 251);
             HANDLE h = CreateFileA(f.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
             DWORD n = 0;
             WriteFile(h, dechets.data(), static_cast<DWORD>(dechets.size()), &n, nullptr);
             // The file was opened without sharing, so it has to be closed before the library
             // tries to open it.
             CloseHandle(h);
         },
         BT_ERREUR_ES},
    };
    for (const CasFichier& c : cas) {
        SCOPED_TRACE(c.nom);
        // Lets go of the database the fixture opened before the library is pointed at another
        // file.
        GetBTrieveDatabase()->Reset();
        qxtest::TempFolder dossier("qxdsko");
        const std::string fichier = dossier.File("DATAS.dex");
        c.preparer(fichier);
        FixeFichierDonnees(fichier.c_str());
        AvecMessages messages;
        qxtest::DialogAnswerer reponses;
        EXPECT_FALSE(m_patients->OpenTable(1));
        EXPECT_EQ(m_patients->GetStatus(), c.attendu);
        EXPECT_FALSE(GetFileCabinet()->Open());
        EXPECT_EQ(GetFileCabinet()->GetStatus(), c.attendu);
        // One message for the table and one for the practice record. The count is taken before the
        // further read below, which is silenced.
        EXPECT_EQ(reponses.Seen().size(), 2u);
        m_patients->NePasAfficher(BT_FICHIER_NON_OUVERT, 0);
        EXPECT_EQ(m_patients->GetFirst(), BT_FICHIER_NON_OUVERT);
        m_patients->NePasAfficher(0);
        // Done while dossier still exists, so the library has left the data file before the folder
        // object goes out of scope.
        GetBTrieveDatabase()->Reset();
    }
}

TEST_F(Statuses, ATruncatedDataFileGivesIOErrorsNotACrash)
{
    std::vector<TPatient> beaucoup;
    for (int n = 1; n <= 3000; ++n)
        beaucoup.push_back(Patient(n, "TRONQUE"));
    // One transaction around the 3000 inserts saves a commit for each of them.
    ASSERT_EQ(GetBTrieveDatabase()->BeginExclusiveTransaction(), BT_OK);
    InsererPatients(beaucoup);
    ASSERT_EQ(GetBTrieveDatabase()->EndTransaction(), BT_OK);
    // The file is opened below without sharing, which fails while another handle is open on it.
    // The library therefore has to let go first.
    GetBTrieveDatabase()->Reset();

    HANDLE h = CreateFileA(m_fichier.c_str(), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(h, INVALID_HANDLE_VALUE);
    const DWORD taille = GetFileSize(h, nullptr);
    // Keeps the first third of the file, so the beginning still looks like a database while later
    // parts that it refers to are gone.
    SetFilePointer(h, static_cast<LONG>(taille / 3), nullptr, FILE_BEGIN);
    SetEndOfFile(h);
    CloseHandle(h);

    m_patients->NePasAfficher(BT_ERREUR_ES, BT_FIN_DE_FICHIER, BT_FICHIER_NON_OUVERT, 0);
    int lus = 0;
    int dernier = BT_OK;
    // The damage may be noticed on opening or only during the walk through key 1. Both ways end in
    // dernier, so the test does not depend on where it shows.
    if (m_patients->OpenTable(1)) {
        for (dernier = m_patients->GetFirstByKey(1); dernier == BT_OK; dernier = m_patients->GetNext())
            ++lus;
    } else {
        dernier = m_patients->GetStatus();
    }
    // Ending with BT_FIN_DE_FICHIER would mean that the lost records passed for the normal end of
    // the table.
    EXPECT_EQ(dernier, BT_ERREUR_ES) << lus << " records read before the damage";
    EXPECT_LT(lus, 3000);
}
