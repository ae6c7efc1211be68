// Reads that share one read transaction against a writer on a second
// workstation: the writer gets its record and writes within a bounded time
// whatever the reader does, and the reader sees what was written.

#include "datastore_fixture.h"
#include "support/app_folder.h"
#include "support/child_process.h"

#include "afx_ui_app.h"

#include <sqlite3.h>

#include <sstream>

namespace {

// A writer on a second workstation never waits longer than this for the
// file, here also under a loaded machine: the read transaction it waits
// for ends after some tens of milliseconds.
constexpr double ATTENTE_MAX_MS = 250.0;
constexpr int PRISES = 8;
constexpr int NOMBRE_PATIENTS = 200;

std::string Poste() { return qxtest::BinPath("datastore_poste.exe"); }

struct CPrise {
    int statut;
    double verrouMs;
    double ecritureMs;
};

std::vector<CPrise> LirePrises(const std::string& texte)
{
    std::vector<CPrise> prises;
    std::istringstream lignes(texte);
    CPrise p{};
    while (lignes >> p.statut >> p.verrouMs >> p.ecritureMs)
        prises.push_back(p);
    return prises;
}

// What the first workstation does while the other one writes.
enum class ELecteur {
    LitSansCesse,     // reads and walks without a pause
    LitPuisAttend,    // one read, then no call and no idle time at all
};

struct CCasLecteur {
    const char* nom;
    ELecteur lecteur;
};

const CCasLecteur CAS_LECTEURS[] = {
    {"ReadingInALoop", ELecteur::LitSansCesse},
    {"ReadingOnceThenBusyElsewhere", ELecteur::LitPuisAttend},
};

}  // namespace

class ReadsAndWriter : public DataStoreTest, public ::testing::WithParamInterface<CCasLecteur> {
protected:
    void SetUp() override
    {
        DataStoreTest::SetUp();
        std::vector<TPatient> patients;
        for (int n = 1; n <= NOMBRE_PATIENTS; ++n)
            patients.push_back(Patient(n, ("LECTEUR" + std::to_string(n)).c_str()));
        InsererPatients(patients);
        m_patients->NePasAfficher(BT_FIN_DE_FICHIER, 0);
    }
    qxtest::TempFolder m_signaux{"qxdslec"};
};

TEST_P(ReadsAndWriter, TheWriterGetsItsRecordAndWritesWithinTheBoundWhileTheReadsGoOn)
{
    qxtest::ChildProcess poste;
    ASSERT_TRUE(poste.Start(Poste(), {"prendre", m_fichier, "7", std::to_string(PRISES), m_signaux.Path()}));
    // The reader holds its read transaction when the writer starts asking.
    ASSERT_EQ(m_patients->GetEqual(0, 1L), BT_OK);
    m_signaux.WriteFile("pret", "1");

    long lectures = 0;
    const DWORD debut = GetTickCount();
    while (!m_signaux.Exists("prises") && poste.Running() && GetTickCount() - debut < 60000) {
        if (GetParam().lecteur == ELecteur::LitPuisAttend) {
            Sleep(10);
            continue;
        }
        const long numero = 1 + lectures % NOMBRE_PATIENTS;
        ASSERT_EQ(m_patients->GetEqual(0, numero), BT_OK);
        for (int i = 0; i < 5 && m_patients->GetNext() == BT_OK; ++i)
            ++lectures;
        ++lectures;
    }
    ASSERT_EQ(poste.Wait(), 0);

    const std::vector<CPrise> prises = LirePrises(m_signaux.ReadFile("prises"));
    ASSERT_EQ(prises.size(), static_cast<std::size_t>(PRISES));
    for (const CPrise& p : prises) {
        EXPECT_EQ(p.statut, BT_OK);
        EXPECT_LE(p.verrouMs, ATTENTE_MAX_MS) << "the writer waited that long for the record";
        EXPECT_LE(p.ecritureMs, ATTENTE_MAX_MS) << "the writer waited that long to write";
    }
    if (GetParam().lecteur == ELecteur::LitSansCesse) {
        EXPECT_GT(lectures, 10 * PRISES) << "the reads went on while the other workstation wrote";
    }

    // What the other workstation wrote last is what this one reads now.
    ASSERT_EQ(m_patients->GetEqual(0, 7L), BT_OK);
    EXPECT_STREQ(m_patients->Patient().Nom, ("PRIS" + std::to_string(PRISES)).c_str());
}

INSTANTIATE_TEST_SUITE_P(, ReadsAndWriter, ::testing::ValuesIn(CAS_LECTEURS),
                         [](const ::testing::TestParamInfo<CCasLecteur>& info) { return info.param.nom; });

// Another connection to the same file in this process: it can take the
// whole file at once only when no read of the library still holds it.
class ReadsAndIdleTime : public DataStoreTest {
protected:
    bool FichierLibre()
    {
        sqlite3* autre = nullptr;
        if (sqlite3_open_v2(m_fichier.c_str(), &autre, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close(autre);
            return false;
        }
        const bool libre = sqlite3_exec(autre, "BEGIN EXCLUSIVE; COMMIT;", nullptr, nullptr, nullptr) == SQLITE_OK;
        sqlite3_exec(autre, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(autre);
        return libre;
    }
};

TEST_F(ReadsAndIdleTime, TheThreadGoingIdleLetsTheFileGoAtOnce)
{
    InsererPatients({Patient(1, "UN"), Patient(2, "DEUX")});
    ASSERT_EQ(m_patients->GetEqual(0, 1L), BT_OK);
    AfxCallIdleHandlers();
    EXPECT_TRUE(FichierLibre());
}

TEST_F(ReadsAndIdleTime, AReaderThatMakesNoFurtherCallLetsTheFileGoByItself)
{
    InsererPatients({Patient(1, "UN"), Patient(2, "DEUX")});
    ASSERT_EQ(m_patients->GetEqual(0, 1L), BT_OK);
    ASSERT_EQ(m_patients->GetNext(), BT_OK);
    // No further call and no idle time: the library lets go by itself.
    bool libre = false;
    const DWORD debut = GetTickCount();
    while (!libre && GetTickCount() - debut < 5000) {
        Sleep(20);
        libre = FichierLibre();
    }
    EXPECT_TRUE(libre);
    // Reading again afterwards works and writing too.
    ASSERT_EQ(m_patients->GetEqual(0, 2L), BT_OK);
    AfxCopyField(m_patients->Patient().Nom, "DEUX BIS");
    EXPECT_EQ(m_patients->Update(), BT_OK);
    ASSERT_EQ(m_patients->GetEqual(0, 2L), BT_OK);
    EXPECT_STREQ(m_patients->Patient().Nom, "DEUX BIS");
}
