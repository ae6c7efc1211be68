// Two workstations on one data file: the second one is a real process.

#include "datastore_fixture.h"
#include "support/app_folder.h"
#include "support/child_process.h"

#include <sqlite3.h>

#include <set>
#include <sstream>

namespace {

// The helper program; its first argument chooses the part it plays and its second is the data
// file.
std::string Poste() { return qxtest::BinPath("datastore_poste.exe"); }

// Waits for the file the other workstation writes; false after the time-out
// or when the process has ended.
bool AttendreFichier(const qxtest::TempFolder& dossier, const std::string& nom, qxtest::ChildProcess& poste,
                     DWORD delai = 20000)
{
    // Unsigned subtraction keeps the elapsed time right even when the tick counter wraps round to
    // zero during the wait.
    const DWORD debut = GetTickCount();
    while (GetTickCount() - debut < delai) {
        if (dossier.Exists(nom))
            return true;
        // The file is looked for once more, because the process may have written it and ended
        // between the check above and this one.
        if (!poste.Running())
            return dossier.Exists(nom);
        Sleep(10);
    }
    return false;
}

// An empty text counts as nothing kept yet. The writer replaces the file by renaming a finished
// one, so the text handed to stoi is a whole number.
int Progression(const qxtest::TempFolder& dossier)
{
    const std::string texte = dossier.ReadFile("progression");
    return texte.empty() ? 0 : std::stoi(texte);
}

}  // namespace

// Every test starts from patients 1 and 2, and the expected numbers build on them: new numbers
// must be above 2, and the last test ends with 2 + 40 + 40 = 82 records.
class TwoWorkstations : public DataStoreTest {
protected:
    void SetUp() override
    {
        DataStoreTest::SetUp();
        InsererPatients({Patient(1, "UN"), Patient(2, "DEUX")});
    }
    // The other workstation holds patient 1 until it is told to let go.
    void PosteQuiTient(qxtest::ChildProcess& poste)
    {
        // The helper writes "pret" only once it has the lock, so the record is held when this
        // returns. It lets go by itself after 3000 pauses of 10 ms, about 30 seconds, so a test
        // has to finish its checks before then.
        ASSERT_TRUE(poste.Start(Poste(), {"verrou", m_fichier, "1", m_signaux.Path()}));
        ASSERT_TRUE(AttendreFichier(m_signaux, "pret", poste)) << "exit code " << poste.Wait(0);
    }
    qxtest::TempFolder m_signaux{"qxdssig"};
};

TEST_F(TwoWorkstations, ARecordHeldThereIsHeldHere)
{
    qxtest::ChildProcess poste;
    PosteQuiTient(poste);
    // The limit is 300 ms while the check below asks for 250, which leaves room for the coarse
    // steps of GetTickCount.
    FixeDelaiAttenteVerrou(300);
    m_patients->NePasAfficher(BT_ENREGISTREMENT_VERROUILLE, 0);

    const DWORD debut = GetTickCount();
    EXPECT_EQ(m_patients->GetEqual(0, 1L, BT_VERROU_ATTENTE), BT_ENREGISTREMENT_VERROUILLE);
    EXPECT_GE(GetTickCount() - debut, 250u) << "the read waits before it gives up";

    // Reading without a lock is allowed; writing is not.
    ASSERT_EQ(m_patients->GetEqual(0, 1L), BT_OK);
    AfxCopyField(m_patients->Patient().Nom, "ICI");
    EXPECT_EQ(m_patients->Update(), BT_ENREGISTREMENT_VERROUILLE);
    EXPECT_EQ(m_patients->Delete(), BT_ENREGISTREMENT_VERROUILLE);
    // With the silence lifted, the refusal that came back as a status just above is raised as an
    // exception.
    m_patients->NePasAfficher(0);
    EXPECT_THROW(m_patients->Update(), CBtrieveException);
    // The record is read again because the buffer still carries "ICI" from the refused writes; the
    // stored name is what counts.
    ASSERT_EQ(m_patients->GetEqual(0, 1L), BT_OK);
    EXPECT_STREQ(m_patients->Patient().Nom, "UN");

    // Another record is free.
    EXPECT_EQ(m_patients->GetEqual(0, 2L, BT_VERROU_ATTENTE), BT_OK);
    EXPECT_EQ(m_patients->Unlock(), BT_OK);

    ASSERT_TRUE(m_signaux.WriteFile("fin", "1"));
    // Waiting for the helper's end makes sure its lock is gone before the record is asked for
    // again.
    EXPECT_EQ(poste.Wait(), 0);
    ASSERT_EQ(m_patients->GetEqual(0, 1L, BT_VERROU_ATTENTE), BT_OK);
    AfxCopyField(m_patients->Patient().Nom, "ICI");
    EXPECT_EQ(m_patients->Update(), BT_OK);
}

// A killed process never reaches its Unlock call, so the lock has to vanish with the process
// itself. The Wait after Kill keeps the read from starting while that process is still ending.
TEST_F(TwoWorkstations, TheRecordsOfAWorkstationThatDiedAreFree)
{
    qxtest::ChildProcess poste;
    PosteQuiTient(poste);
    poste.Kill();
    poste.Wait();
    FixeDelaiAttenteVerrou(300);
    EXPECT_EQ(m_patients->GetEqual(0, 1L, BT_VERROU_ATTENTE), BT_OK);
    EXPECT_EQ(m_patients->Delete(), BT_OK);
}

// The roles are turned round: this process holds patient 1 and the helpers ask for it. The first
// gives up after 300 ms and returns the status as its exit code; the second may wait 15000 ms and
// must get the record.
TEST_F(TwoWorkstations, AWaitingReadGetsTheRecordOnceItIsReleased)
{
    ASSERT_EQ(m_patients->GetEqual(0, 1L, BT_VERROU_ATTENTE), BT_OK);

    qxtest::ChildProcess impatient;
    ASSERT_TRUE(impatient.Start(Poste(), {"attendre", m_fichier, "1", "300"}));
    EXPECT_EQ(impatient.Wait(), BT_ENREGISTREMENT_VERROUILLE);

    qxtest::ChildProcess patient;
    ASSERT_TRUE(patient.Start(Poste(), {"attendre", m_fichier, "1", "15000"}));
    // After 800 ms the helper is far from its limit, so an exit by now would mean that it got the
    // record too early or failed.
    Sleep(800);
    EXPECT_TRUE(patient.Running()) << "it waits while the record is held here";
    // Writing the record releases it.
    AfxCopyField(m_patients->Patient().Nom, "LIBERE");
    ASSERT_EQ(m_patients->Update(), BT_OK);
    EXPECT_EQ(patient.Wait(), BT_OK);
}

// The writer notes number n only after its insert succeeded, so a progress of 40 promises records
// 1 to 40. The kill may fall between an insert and its note, which is why the record count may be
// higher than the progress.
TEST_F(TwoWorkstations, AWriterKilledMidwayLeavesEveryKeptRecordAndAReadableFile)
{
    // The writer numbers its records from 1.
    for (long n : {1L, 2L}) {
        ASSERT_EQ(m_patients->GetEqual(0, n), BT_OK);
        ASSERT_EQ(m_patients->Delete(), BT_OK);
    }
    qxtest::ChildProcess ecrivain;
    ASSERT_TRUE(ecrivain.Start(Poste(), {"ecrire", m_fichier, m_signaux.File("progression")}));
    const DWORD debut = GetTickCount();
    // Ends at 40 records, when the writer stops by itself, or after 60 seconds; the ASSERT further
    // down tells these apart.
    while (Progression(m_signaux) < 40 && ecrivain.Running() && GetTickCount() - debut < 60000)
        Sleep(20);
    ecrivain.Kill();
    ecrivain.Wait();
    // Read again after the kill, since the writer may have gone on past the value that ended the
    // loop.
    const int gardes = Progression(m_signaux);
    ASSERT_GE(gardes, 40);

    ASSERT_TRUE(m_patients->OpenTable(1));
    EXPECT_GE(m_patients->GetRecordCount(), gardes);
    for (long n = 1; n <= gardes; ++n)
        ASSERT_EQ(m_patients->GetEqual(0, n), BT_OK) << "record " << n;
    GetBTrieveDatabase()->Reset();

    sqlite3* base = nullptr;
    ASSERT_EQ(sqlite3_open_v2(m_fichier.c_str(), &base, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* r = nullptr;
    // When SQLite finds nothing wrong, this gives a single row with the text "ok".
    ASSERT_EQ(sqlite3_prepare_v2(base, "PRAGMA integrity_check", -1, &r, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(r), SQLITE_ROW);
    EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(r, 0)), "ok");
    sqlite3_finalize(r);
    sqlite3_close(base);
}

TEST_F(TwoWorkstations, NextNumbersTakenOnBothSidesNeverMeet)
{
    qxtest::ChildProcess autre;
    ASSERT_TRUE(autre.Start(Poste(), {"numeros", m_fichier, "40", m_signaux.File("numeros")}));
    std::set<long> tous;
    for (int i = 0; i < 40; ++i) {
        // Taking the number and inserting the record are two separate steps, and the other process
        // does the same in between, so a number must be reserved as soon as it is given.
        const long n = DonneNumeroSuivant(m_patients);
        ASSERT_GT(n, 2);
        EXPECT_TRUE(tous.insert(n).second) << n;
        ASSERT_EQ(m_patients->Insert(Patient(n, "ICI")), BT_OK);
    }
    ASSERT_EQ(autre.Wait(60000), 0);
    std::istringstream lignes(m_signaux.ReadFile("numeros"));
    int venus = 0;
    // The helper's numbers go into the same set as those taken here, so a repeat within one side
    // or across both makes insert return false.
    for (long n; lignes >> n; ++venus)
        EXPECT_TRUE(tous.insert(n).second) << "number " << n << " given twice";
    EXPECT_EQ(venus, 40);
    EXPECT_EQ(m_patients->GetRecordCount(), 82);
}
