// The deletion of a patient with its acts, file entries and notes, and the
// title bar's previous/next appointment buttons, on the main frame in the
// test's own process over a workstation's data file.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <memory>
#include <string>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "cadre_de_test.h"
#include "common32.h"
#include "datastore.h"
#include "module_table.h"
#include "poste_en_processus.h"
#include "support/app_folder.h"
#include "support/child_process.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// Used for the practitioner that the fixture stores and makes current, and as the default for
// appointments, which puts them on that practitioner's day.
constexpr int kPraticien = 1;
// A module library that can refuse to be left; its exported FixerRefus switches the refusal on or
// off.
constexpr char kModuleRefus[] = "FixtureRefus.dll";

// Builds a workstation inside the test process: first the environment with its data file, then the
// document, then the main frame. The order matters, because the practitioner can only be inserted
// once the environment is ready, and tests drive the frame by messages and read the result from
// the document.
class CadreDuPoste : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_environnement = std::make_unique<PosteEnProcessus>("test_deletion", PosteEnProcessus::Ressources::Langue);
        ASSERT_TRUE(m_environnement->Pret());
        m_document = std::make_unique<CQUARTELIS32Doc>();
        m_cadre = std::make_unique<CCadreDeTest>();
        ASSERT_TRUE(m_cadre->Creer());
        GetFileCabinet()->Cabinet() = TCabinet{};
        TPraticien praticien{};
        praticien.Numero = kPraticien;
        AfxCopyField(praticien.Nom, "Dupont");
        ASSERT_EQ(0, GetBtrievePraticiens()->Insert(praticien));
        // The document holds its own copy. A test may change it, as the password test does,
        // without touching the stored practitioner.
        m_document->m_Praticien = praticien;
    }
    // Takes things down in the reverse order of SetUp, so the frame goes while its document and
    // the data file are still there. It also runs after a SetUp that failed halfway; resetting an
    // empty pointer does nothing.
    void TearDown() override
    {
        m_cadre.reset();
        m_document.reset();
        m_environnement.reset();
    }

    // The name follows from the number: patient 7 is called "Nom7". A failed insert ends this
    // helper only, not the test that called it.
    static void AjouterPatient(std::uint32_t numero)
    {
        TPatient patient{};
        patient.Numero = numero;
        AfxCopyField(patient.Nom, ("Nom" + std::to_string(numero)).c_str());
        ASSERT_EQ(0, GetBtrieveLesPatients()->Insert(patient));
    }
    // The tests take 0 to mean that no patient is open.
    int PatientOuvert() { return m_document->Patient().Numero; }

    std::unique_ptr<PosteEnProcessus> m_environnement;
    std::unique_ptr<CQUARTELIS32Doc> m_document;
    std::unique_ptr<CCadreDeTest> m_cadre;
};

// ---------------------------------------------------------------- deletion

class SuppressionPatient : public CadreDuPoste {
protected:
    // A failed ASSERT in the base SetUp only returns from that function, so the failure has to be
    // looked for before going on.
    void SetUp() override
    {
        CadreDuPoste::SetUp();
        if (HasFatalFailure())
            return;
        FixeFichierLog(m_log.File("gestion.log").c_str());
    }
    void TearDown() override
    {
        // The log is let go here because m_log, the folder it lies in, is destroyed only after
        // TearDown.
        FixeFichierLog(nullptr);
        CadreDuPoste::TearDown();
    }
    // A patient with nActes acts, nFiches file entries and nNotes notes; the
    // record numbers are unique over all patients.
    void AjouterDossier(std::uint32_t patient, int nActes, int nFiches, int nNotes, bool bActeClos = false)
    {
        AjouterPatient(patient);
        for (int i = 0; i < nActes; ++i) {
            TActesSPO acte{};
            // One counter runs through the three loops and on to the next patient.
            // AjouterDossier(7, 2, 3, 2) makes acts 1 and 2, file entries 3 to 5 and notes 6 and
            // 7; the next patient's records start at 8.
            acte.Numero = ++m_nProchain;
            acte.NumeroPatient = patient;
            ASSERT_EQ(0, GetBtrieveActesSPO()->Insert(acte));
        }
        for (int i = 0; i < nFiches; ++i) {
            TFichePatient fiche{};
            fiche.Numero = ++m_nProchain;
            fiche.NumeroPatient = patient;
            // The closed mark sits on the first file entry, not on an act record, so asking for it
            // with nFiches at 0 has no effect.
            fiche.Zone55 = bActeClos && i == 0 ? 1 : 0;
            ASSERT_EQ(0, GetBtrieveFichesPatient()->Insert(fiche));
        }
        for (int i = 0; i < nNotes; ++i) {
            TPostIt note{};
            note.Numero = ++m_nProchain;
            note.NumeroPatient = patient;
            ASSERT_EQ(0, GetBtrievePostIt()->Insert(note));
        }
    }
    // Reads the patient's records just to count them. The array receives records that the caller
    // has to free, hence the call to LibereEnregistrements before returning.
    static int Compter(CBTrieveRecordset* table, std::uint32_t patient)
    {
        CPtrArray records;
        const int n = table->LireEnregistrementsPatient(static_cast<int>(patient), records);
        CBTrieveRecordset::LibereEnregistrements(records);
        return n;
    }
    // The table object is shared, so this moves its current record. The silence for a missing key
    // is cleared again before returning.
    static bool PatientExiste(std::uint32_t patient)
    {
        CBtrieveLesPatients* patients = GetBtrieveLesPatients();
        patients->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
        const bool existe = patients->GetEqual(0, static_cast<long>(patient)) == BT_OK;
        patients->NePasAfficher(0);
        return existe;
    }
    // Every record of the patient, in the four tables.
    static int Total(std::uint32_t patient)
    {
        // For a patient made with 2 acts, 3 file entries and 2 notes this gives 1 + 2 + 3 + 2 = 8.
        return (PatientExiste(patient) ? 1 : 0) + Compter(GetBtrieveActesSPO(), patient)
            + Compter(GetBtrieveFichesPatient(), patient) + Compter(GetBtrievePostIt(), patient);
    }
    // Sends the request as a module would and returns the frame's answer: 1 when the patient was
    // deleted, 0 when it was refused, given up or failed.
    LRESULT Supprimer(std::uint32_t patient)
    {
        return m_cadre->Envoyer(WMU_SUPPRIMER_DOSSIER_PATIENT, patient, 0);
    }
    std::string Log() const { return m_log.ReadFile("gestion.log"); }

    TempFolder m_log{"qxdel"};
    std::uint32_t m_nProchain = 0;
};

// Patient 8 has one record of each kind and patient 9 only its own, so a deletion that reaches too
// far lowers one of their totals.
TEST_F(SuppressionPatient, ConfirmedDeletionRemovesEveryRecordOfThatPatientOnly)
{
    AjouterDossier(7, 2, 3, 2);
    AjouterDossier(8, 1, 1, 1);
    AjouterDossier(9, 0, 0, 0);
    ASSERT_EQ(8, Total(7));
    DialogAnswerer reponses;
    // The answer is queued before the request, because the confirmation appears while Supprimer is
    // still running and nothing here could press a button then.
    reponses.ThenPress(IDYES);

    EXPECT_EQ(1, Supprimer(7));

    EXPECT_EQ(0, Total(7));
    EXPECT_EQ(4, Total(8)) << "another patient's records stay";
    EXPECT_EQ(1, Total(9));
    ASSERT_EQ(1u, reponses.Seen().size());
    EXPECT_TRUE(reponses.Seen()[0].handled);
    EXPECT_NE(std::string::npos, Log().find("Suppression du dossier patient n°7")) << Log();
}

// Finding no acts, file entries or notes must not count as a failure of the deletion.
TEST_F(SuppressionPatient, PatientWithNothingElseLosesOnlyItsRecord)
{
    AjouterDossier(9, 0, 0, 0);
    AjouterDossier(10, 1, 1, 1);
    DialogAnswerer reponses;
    reponses.ThenPress(IDYES);
    EXPECT_EQ(1, Supprimer(9));
    EXPECT_FALSE(PatientExiste(9));
    EXPECT_EQ(4, Total(10));
    EXPECT_NE(std::string::npos, Log().find("n°9"));
}

// The only box seen is the refusal itself, and the total stays at 1 + 1 + 2 + 1 = 5. The log stays
// empty, since it records deletions that were carried out.
TEST_F(SuppressionPatient, ClosedActRefusesWithoutAskingAnything)
{
    AjouterDossier(7, 1, 2, 1, true);
    DialogAnswerer reponses;
    EXPECT_EQ(0, Supprimer(7));
    ASSERT_EQ(1u, reponses.Seen().size()) << "no confirmation after the refusal";
    EXPECT_NE(std::string::npos, reponses.Seen()[0].message.find("Il existe des actes clos pour ce patient."));
    EXPECT_EQ(5, Total(7));
    EXPECT_TRUE(Log().empty());
}

TEST_F(SuppressionPatient, NoOrWrongPasswordChangesNothingAndKeepsThePatientOpen)
{
    AjouterDossier(7, 1, 1, 1);
    // Loads patient 7 into the document, which makes it the open patient. The checks below need
    // this to show that a deletion given up does not close it.
    LireDossierPatient(7, &m_document->m_DossierPatient);
    ASSERT_EQ(7, PatientOuvert());
    {
        // Each attempt has its own answerer in its own block, so neither queued answers nor boxes
        // seen carry over to the next.
        DialogAnswerer reponses;
        reponses.ThenPress(IDNO);
        EXPECT_EQ(0, Supprimer(7));
        EXPECT_EQ(1u, reponses.Seen().size());
    }
    EXPECT_EQ(4, Total(7));
    EXPECT_EQ(7, PatientOuvert());

    // A practitioner's deletion password: the password box is left
    // unanswered, as a wrong password would be.
    AfxCopyField(m_document->m_Praticien.MotDePasse[3], "secret");
    {
        DialogAnswerer reponses;
        reponses.ThenPress(IDYES);
        EXPECT_EQ(0, Supprimer(7));
        EXPECT_GE(reponses.Seen().size(), 1u);
    }
    EXPECT_EQ(4, Total(7));
    EXPECT_EQ(7, PatientOuvert());
    EXPECT_TRUE(Log().empty());
}

TEST_F(SuppressionPatient, PatientGoneElsewhereShowsItAndDeletesNothing)
{
    AjouterDossier(7, 2, 1, 1);
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    ASSERT_EQ(0, patients->GetEqual(0, 7L));
    // Deletes the patient record alone, directly in the table, as another workstation might. The 2
    // + 1 + 1 = 4 dependent records stay behind.
    ASSERT_EQ(0, patients->Delete());
    DialogAnswerer reponses;
    // The first answer is for the confirmation, the second for the message that the patient could
    // not be found.
    reponses.ThenPress(IDYES).ThenPress(IDOK);

    EXPECT_EQ(0, Supprimer(7));

    EXPECT_EQ(4, Total(7)) << "acts, file entries and notes stay";
    ASSERT_EQ(2u, reponses.Seen().size());
    EXPECT_EQ(std::string(QLLoadString(32924).GetString()), reponses.Seen()[1].message);
    EXPECT_TRUE(Log().empty());
}

// The request names patient 8 while 7 is open. Patient 7 is closed but must not be deleted.
TEST_F(SuppressionPatient, ModuleRequestForAnotherPatientClosesTheCurrentOne)
{
    AjouterDossier(7, 0, 0, 0);
    AjouterDossier(8, 1, 0, 0);
    LireDossierPatient(7, &m_document->m_DossierPatient);
    ASSERT_EQ(7, PatientOuvert());
    DialogAnswerer reponses;
    reponses.ThenPress(IDYES);
    EXPECT_EQ(1, Supprimer(8));
    EXPECT_EQ(0, Total(8));
    EXPECT_NE(7, PatientOuvert());
    EXPECT_TRUE(PatientExiste(7));
}

TEST_F(SuppressionPatient, MenuCommandDeletesTheCurrentPatient)
{
    AjouterDossier(7, 1, 1, 0);
    {
        DialogAnswerer reponses;
        // The command carries no patient number, so it depends on the open patient. It is tried
        // first while none is open, which is why this block stands before the patient is loaded.
        m_cadre->Commande(32816);
        EXPECT_TRUE(reponses.Seen().empty()) << "no patient open: nothing asked";
    }
    LireDossierPatient(7, &m_document->m_DossierPatient);
    DialogAnswerer reponses;
    reponses.ThenPress(IDYES);
    m_cadre->Commande(32816);
    EXPECT_EQ(0, Total(7));
    EXPECT_EQ(0, PatientOuvert());
}

// The module is asked to let go before any record is deleted. If the order were turned round, a
// refusal would come after part of the patient was gone.
TEST_F(SuppressionPatient, AModuleThatRefusesToBeLeftStopsTheDeletionBeforeAnythingGoes)
{
    AjouterDossier(7, 1, 1, 1);
    AjouterDossier(8, 1, 1, 1);
    LireDossierPatient(7, &m_document->m_DossierPatient);
    // The module library loads its window into the main window.
    AfxGetApp()->m_pMainWnd = m_cadre.get();
    DeclarerModule(40, kModuleRefus, nullptr, 1040, 0, 0, 2, nullptr, -1);
    ASSERT_TRUE(m_document->ActiverModule(40));

    // Patient 7 is the one the module shows, 8 is another. Both deletions require the module to be
    // left, so both must be stopped.
    for (std::uint32_t patient : {7u, 8u}) {
        SCOPED_TRACE(patient);
        DialogAnswerer reponses;
        reponses.ThenPress(IDYES);
        EXPECT_EQ(0, Supprimer(patient));
        EXPECT_EQ(4, Total(patient)) << "nothing deleted";
        EXPECT_EQ(7, PatientOuvert()) << "the module keeps its patient";
        EXPECT_EQ(40, m_document->m_nModuleCourant);
        // The library is still loaded, so the refused attempt did not unload it halfway.
        EXPECT_NE(nullptr, ::GetModuleHandleA(kModuleRefus));
    }
    EXPECT_EQ(4, Total(7));
    EXPECT_TRUE(Log().empty());

    // GetProcAddress gives an untyped function address; the type used here must match the export's
    // calling convention and parameter, or the call would upset the stack.
    auto accepter = reinterpret_cast<void(__stdcall*)(BOOL)>(
        reinterpret_cast<void*>(::GetProcAddress(::GetModuleHandleA(kModuleRefus), "FixerRefus")));
    ASSERT_NE(nullptr, accepter);
    // Lifts the refusal so that the document can close the patient and its module before the
    // fixture is taken down.
    accepter(FALSE);
    EXPECT_TRUE(m_document->FermerLeDossierPatient());
    // The application must not keep a pointer to the frame that TearDown is about to destroy.
    AfxGetApp()->m_pMainWnd = nullptr;
}

// A second workstation holds one of the patient's records while the deletion
// runs: the walk stops on it, and the transaction gives back everything it
// had already deleted, the patient record first of all.
TEST_F(SuppressionPatient, ARecordHeldByAnotherWorkstationLeavesAllFourTablesAsTheyWere)
{
    // Records 1 and 2 are acts, 3 and 4 file entries, 5 and 6 notes.
    AjouterDossier(7, 2, 2, 2);
    AjouterDossier(8, 1, 1, 1);
    const std::string fichier = m_environnement->Poste().DossierData() + "DATAS.dex";
    // A short wait lets each deletion run into the held record quickly. The setting lives outside
    // the fixture, so it is set to 5000 at the end.
    FixeDelaiAttenteVerrou(300);
    struct Cas {
        const char* table;
        int record;
        UINT texte;  // the failure message
    };
    // The held record lies at a different place each time: the second act, the first file entry,
    // the second note. Each table has its own failure message, which also shows where the walk
    // stopped.
    for (const Cas& cas : {Cas{"actes", 2, 32928}, Cas{"fiches", 3, 32930}, Cas{"notes", 6, 32933}}) {
        SCOPED_TRACE(cas.table);
        TempFolder signaux("qxdelp");
        ChildProcess poste;
        // The helper adds "pret" and "fin" straight to the folder argument, so it has to end with
        // a backslash.
        ASSERT_TRUE(poste.Start(BinPath("poste_suppression.exe"),
                                {"verrou", fichier, cas.table, std::to_string(cas.record), signaux.Path() + "\\"}));
        // Waits for the helper's signal, and gives up when the helper ends or after 20 seconds.
        // Starting the deletion earlier could find the record not yet locked.
        for (DWORD debut = ::GetTickCount(); !signaux.Exists("pret") && poste.Running() && ::GetTickCount() - debut < 20000;)
            ::Sleep(10);
        ASSERT_TRUE(signaux.Exists("pret")) << "exit code " << poste.Wait(0);

        DialogAnswerer reponses;
        reponses.ThenPress(IDYES).ThenPress(IDOK);
        EXPECT_EQ(0, Supprimer(7));
        ASSERT_TRUE(signaux.WriteFile("fin", "1"));
        // The helper must have ended before the next case, or its lock would still stand in the
        // way.
        EXPECT_EQ(0, poste.Wait());

        ASSERT_EQ(2u, reponses.Seen().size());
        const std::string texte = QLLoadString(cas.texte).GetString();
        // The stored message is a format, so only the part before its first % is compared; the
        // rest is filled in at run time. If there is no %, find returns npos and substr takes the
        // whole text.
        EXPECT_EQ(texte.substr(0, texte.find('%')), reponses.Seen()[1].message.substr(0, texte.find('%')));
        EXPECT_TRUE(PatientExiste(7));
        EXPECT_EQ(2, Compter(GetBtrieveActesSPO(), 7));
        EXPECT_EQ(2, Compter(GetBtrieveFichesPatient(), 7));
        EXPECT_EQ(2, Compter(GetBtrievePostIt(), 7));
        // Patient 8 owns records 7 to 9, which come after those of patient 7, and must not be
        // touched by the failed walk or by its undoing.
        EXPECT_EQ(4, Total(8));
        EXPECT_TRUE(Log().empty());
    }
    FixeDelaiAttenteVerrou(5000);
}

// ------------------------------------------------------ agenda navigation

struct TRdv {
    std::uint32_t cle;
    std::uint32_t heure;      // seconds into the day
    std::uint32_t patient;
    // The members from here on have defaults, so {1, 9 * 3600, 101} is a 30-minute appointment of
    // patient 101 at 9:00, of kind 0, with no chair code, for the fixture's practitioner.
    std::uint32_t genre = 0;
    const char* fauteuil = "";
    int praticien = kPraticien;
    std::uint32_t duree = 30; // minutes
};

// The appointments' keys are the values the tests expect back: Courant returns the key of the
// current one, -1 past the last and -2 before the first. Steps are made by the same commands as
// the title bar's buttons.
class NavigationAgenda : public CadreDuPoste {
protected:
    void Ajouter(const TRdv& r)
    {
        // Only the day is used here; the time of day comes from the appointment. All appointments
        // are therefore on today's date.
        UINT32 jour = 0;
        UINT32 maintenant = 0;
        DATEtoUINT32(jour, maintenant);
        TAgenda rdv{};
        rdv.Cle = r.cle;
        rdv.Date = jour;
        rdv.Heure = r.heure;
        rdv.NumeroPatient = r.patient;
        rdv.NumeroPraticien = static_cast<std::uint32_t>(r.praticien);
        AfxCopyField(rdv.CodeFauteuil, r.fauteuil);
        rdv.Duree = r.duree;
        rdv.Genre = r.genre;
        ASSERT_EQ(0, GetBtrieveAgenda()->Insert(rdv));
    }
    // The day at the chair: 9:00 P1, 9:30 a note, 10:00 P2 (kind 80), 11:00 P3.
    void JourneeType()
    {
        // Patient 104 gets no appointment on this day; it is there for tests that add their own.
        for (std::uint32_t p : {101u, 102u, 103u, 104u})
            AjouterPatient(p);
        Ajouter({1, 9 * 3600, 101});
        Ajouter({2, 9 * 3600 + 1800, 0, 5});
        Ajouter({3, 10 * 3600, 102, 80});
        Ajouter({4, 11 * 3600, 103});
    }
    // Places the frame on an appointment as a module would.
    void PlacerSur(int cle, std::uint32_t patient)
    {
        // The patient number and the appointment's key travel separately, so a test can give a key
        // that does not exist.
        m_cadre->Envoyer(WMU_OUVRIR_PATIENT_MODULE_DEFAUT, patient, cle);
    }
    int Courant() { return static_cast<int>(m_cadre->Envoyer(WMU_RENDEZ_VOUS_COURANT)); }
    void Suivant() { m_cadre->Commande(30187); }
    void Precedent() { m_cadre->Commande(30186); }
};

// The walk goes from key 1 to 3 and 4, then to -1. Kind 5 is passed over while kind 80 is a stop
// like kind 0. A further step past the end changes nothing.
TEST_F(NavigationAgenda, NextPassesOverOtherKindsAndStopsPastTheLast)
{
    JourneeType();
    PlacerSur(1, 101);
    Suivant();
    EXPECT_EQ(3, Courant()) << "the note between two patients is skipped";
    EXPECT_EQ(102, PatientOuvert());
    Suivant();
    EXPECT_EQ(4, Courant());
    EXPECT_EQ(103, PatientOuvert());
    Suivant();
    EXPECT_EQ(-1, Courant());
    EXPECT_EQ(0, PatientOuvert()) << "past the last the patient is closed";
    Suivant();
    EXPECT_EQ(-1, Courant());
    EXPECT_EQ(0, PatientOuvert());
    Precedent();
    EXPECT_EQ(4, Courant()) << "previous from past the end takes the last";
    EXPECT_EQ(103, PatientOuvert());
}

// Before the first appointment the position is -2, not -1, so the frame knows on which side it
// stands: the next step from there opens the first one and not the last.
TEST_F(NavigationAgenda, PreviousAtTheFirstClosesThenNextOpensTheFirst)
{
    JourneeType();
    PlacerSur(3, 102);
    Precedent();
    EXPECT_EQ(1, Courant());
    EXPECT_EQ(101, PatientOuvert());
    Precedent();
    EXPECT_EQ(-2, Courant());
    EXPECT_EQ(0, PatientOuvert());
    Precedent();
    EXPECT_EQ(-2, Courant());
    Suivant();
    EXPECT_EQ(1, Courant());
    EXPECT_EQ(101, PatientOuvert());
}

TEST_F(NavigationAgenda, AnotherChairEndsTheWalkOtherPractitionersAreNotOnIt)
{
    JourneeType();
    Ajouter({5, 11 * 3600 + 1800, 104, 0, "F2"});
    // This one is back at the first chair at 12:00, after the other chair's 11:30. The walk must
    // stop at 11:30 and not jump across to it.
    Ajouter({6, 12 * 3600, 101});
    PlacerSur(4, 103);
    Suivant();
    EXPECT_EQ(-1, Courant()) << "the other chair's appointment ends the walk";

    // The walk follows the practitioner's own day: another practitioner's
    // appointment in between in time is not on its way.
    Ajouter({7, 8 * 3600 + 1800, 104, 0, "", 2});
    // At 8:00, earlier than the other practitioner's 8:30. Going back from 9:00 has to land here.
    Ajouter({8, 8 * 3600, 102});
    PlacerSur(1, 101);
    Precedent();
    EXPECT_EQ(8, Courant());
    EXPECT_EQ(102, PatientOuvert());
}

TEST_F(NavigationAgenda, AppointmentDeletedElsewhereFallsBackOnTheMoment)
{
    UINT32 jour = 0;
    UINT32 maintenant = 0;
    DATEtoUINT32(jour, maintenant);
    // The appointments run from 75 minutes before now to 75 minutes after it. Two hours either
    // side keep them within today, and keep the unsigned subtraction from going below zero.
    if (maintenant < 2 * 3600 || maintenant > 22 * 3600)
        GTEST_SKIP() << "the day's appointments around now need two hours either side";
    for (std::uint32_t p : {101u, 102u, 103u})
        AjouterPatient(p);
    // As 9:00-9:30, 10:00-10:30 and 11:00 seen at 10:15.
    Ajouter({1, maintenant - 75 * 60, 101});
    Ajouter({2, maintenant - 15 * 60, 102});
    Ajouter({3, maintenant + 45 * 60, 103});
    // No appointment has key 99, so the frame cannot find its place in the day and has to go by
    // the clock.
    PlacerSur(99, 101);
    Suivant();
    EXPECT_EQ(2, Courant()) << "the appointment in progress";
    EXPECT_EQ(102, PatientOuvert());

    // The icon for an ordinary appointment in progress.
    EXPECT_EQ(30213u, m_cadre->BarreDeTitre().m_nIdIcone);

    // Once it is over, the next one to come.
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    // Update writes the current record, so the appointment is read first.
    ASSERT_EQ(0, agenda->GetEqual(0, 2L));
    // Starting 45 minutes ago and lasting 30, it ended 15 minutes ago, so the appointment 45
    // minutes ahead is the one to open.
    agenda->RendezVous().Heure = maintenant - 45 * 60;
    ASSERT_EQ(0, agenda->Update());
    m_cadre->OuvrirPatientDuRendezVous();
    EXPECT_EQ(3, Courant());
    EXPECT_EQ(103, PatientOuvert());
}

// An empty command line names no patient, so the frame chooses by the clock. The first appointment
// ended 45 minutes ago and the second begins in 30 minutes, so the one to come is opened.
TEST_F(NavigationAgenda, StartWithoutPatientOpensTheAppointmentOfTheMoment)
{
    UINT32 jour = 0;
    UINT32 maintenant = 0;
    DATEtoUINT32(jour, maintenant);
    if (maintenant < 2 * 3600 || maintenant > 22 * 3600)
        GTEST_SKIP() << "the day's appointments around now need two hours either side";
    AjouterPatient(101);
    AjouterPatient(102);
    Ajouter({1, maintenant - 75 * 60, 101});
    Ajouter({2, maintenant + 30 * 60, 102, 80});
    m_cadre->Envoyer(WMU_LIGNE_DE_COMMANDE, 0, reinterpret_cast<LPARAM>(""));
    EXPECT_EQ(2, Courant());
    EXPECT_EQ(102, PatientOuvert());
    EXPECT_EQ(30214u, m_cadre->BarreDeTitre().m_nIdIcone) << "kind 80 has its own icon";

    // An appointment already over when stepped back to.
    Precedent();
    EXPECT_EQ(1, Courant());
    // The appointment is over, so its icon differs both from the one for an appointment in
    // progress and from that of kind 80.
    EXPECT_EQ(30215u, m_cadre->BarreDeTitre().m_nIdIcone);
}

} // namespace
