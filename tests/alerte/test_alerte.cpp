// The contra-indication alert and the patient notes of the status bar, run
// on the main frame in the test's own process over a workstation's data file
// and the French language library.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "FenetreBulle.h"
#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "cadre_de_test.h"
#include "common32.h"
#include "datastore.h"
#include "module_table.h"
#include "poste_en_processus.h"
#include "support/dialog_answerer.h"

using namespace qxtest;

namespace {

// The current patient, and a second one whose records must never show up in the first one's texts.
constexpr int kPatient = 7;
constexpr int kAutrePatient = 8;

// Each test writes records through the Ajouter helpers, runs VerifierContreIndications on the
// frame, then reads back the tooltip texts, the panes and the balloon.
class AlerteDuCadre : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_environnement = std::make_unique<PosteEnProcessus>("test_alerte", PosteEnProcessus::Ressources::Langue);
        ASSERT_TRUE(m_environnement->Pret());
        m_document = std::make_unique<CQUARTELIS32Doc>();
        m_cadre = std::make_unique<CCadreDeTest>();
        ASSERT_TRUE(m_cadre->Creer());
        // With blank practice settings, user rights are not enforced unless a test turns them on.
        GetFileCabinet()->Cabinet() = TCabinet{};
        m_document->Patient().Numero = kPatient;
        m_document->m_nModuleCourant = -1;
        // PEN and ASP are the contra-indication codes known to the tests. LAT sits in another
        // category, and XXX, used further down, is left undefined.
        AjouterParametre("CI", "PEN", "Pénicilline");
        AjouterParametre("CI", "ASP", "Aspirine");
        AjouterParametre("CIVX", "LAT", "Autre catégorie");
    }
    void TearDown() override
    {
        // TearDown also runs when SetUp stopped at a failed ASSERT, so the frame may not exist. An
        // open balloon is closed while the frame that holds it is still alive.
        if (m_cadre && m_cadre->m_pBulle)
            m_cadre->FermerBulle();
        m_cadre.reset();
        m_document.reset();
        m_environnement.reset();
    }

    // The helpers return void because ASSERT needs it. Insert returns 0 on success, and a failure
    // here ends the helper but not the calling test.
    static void AjouterParametre(const char* categorie, const char* code, const char* libelle)
    {
        TParamGeneraux parametre{};
        AfxCopyField(parametre.Categorie, categorie);
        AfxCopyField(parametre.Code, code);
        AfxCopyField(parametre.Libelle, libelle);
        ASSERT_EQ(0, GetBtrieveParamGeneraux()->Insert(parametre));
    }
    // Every call adds a new record with the next free number, so the last call for a patient makes
    // the latest record. An empty list gives a record without any code, which is not the same as
    // having no record. The codes must fit in the record's fixed array.
    static void AjouterBilan(int patient, const std::vector<const char*>& codes)
    {
        TFichePatient fiche{};
        fiche.Numero = static_cast<std::uint32_t>(DonneNumeroSuivant(GetBtrieveFichesPatient()));
        fiche.NumeroPatient = static_cast<std::uint32_t>(patient);
        fiche.Type = FICHE_BILAN_MEDICAL;
        for (size_t i = 0; i < codes.size(); ++i)
            AfxCopyField(fiche.Bilan.ContreIndications[i], codes[i]);
        ASSERT_EQ(0, GetBtrieveFichesPatient()->Insert(fiche));
    }
    // Writes one block of labels for a patient. An empty label keeps its slot, so a test can leave
    // a gap in the middle of a block.
    static void AjouterAntecedents(int patient, std::uint8_t genre, const std::vector<const char*>& libelles)
    {
        TQuestionaire bloc{};
        bloc.Numero = static_cast<std::uint32_t>(DonneNumeroSuivant(GetBtrieveQuestionaire()));
        bloc.NumeroPatient = static_cast<std::uint32_t>(patient);
        bloc.Genre = genre;
        bloc.NombreParBloc = 5;
        for (size_t i = 0; i < libelles.size(); ++i)
            AfxCopyField(bloc.Antecedents[i].Libelle, libelles[i]);
        ASSERT_EQ(0, GetBtrieveQuestionaire()->Insert(bloc));
    }
    // The note kinds (word at 8) that the system writes: the identity page's
    // note and the imaging import's.
    static constexpr std::uint16_t kGenrePageIdentite = 3;
    static constexpr std::uint16_t kGenreImport = 0;
    // The display value decides what happens when the patient is opened: 0 shows no box, 1 shows
    // the note's text, 2 only announces that there is a note. The indicator comes on for all
    // three.
    static void AjouterNote(int patient, std::uint16_t affichage, const char* texte,
                            std::uint16_t genre = kGenrePageIdentite)
    {
        TPostIt note{};
        note.Numero = static_cast<std::uint32_t>(DonneNumeroSuivant(GetBtrievePostIt()));
        note.NumeroPatient = static_cast<std::uint32_t>(patient);
        note.Genre = genre;
        note.Affichage = affichage;
        AfxCopyField(note.Texte, texte);
        ASSERT_EQ(0, GetBtrievePostIt()->Insert(note));
    }
    // The setting is stored under the index of the frame's current practitioner, so the frame must
    // already exist. The cast gives the variadic Format the int that %d expects.
    void AlerteParPraticien(int valeur)
    {
        CString section;
        section.Format("Praticiens\\%d", static_cast<int>(m_cadre->IndexPraticienCourant()));
        EcrireApplicationIni(section, "Alerte pour les contre indications", valeur);
    }
    // True only if the frame holds a balloon, the balloon is displayed and its text is exactly
    // this one. The pointer is tested first because the last condition reads through it.
    bool BulleDe(const char* texte) const
    {
        return m_cadre->m_pBulle && CFenetreBulle::BulleAffichee() && m_cadre->m_pBulle->m_strTexte == texte;
    }
    // Pane ids start at 31200, so 31200 is slot 0 and 31201 slot 1. A null result means that the
    // pane has not been created.
    CWnd* Volet(UINT id) const { return m_cadre->m_VoletsFenetres[id - 31200].get(); }

    std::unique_ptr<PosteEnProcessus> m_environnement;
    std::unique_ptr<CQUARTELIS32Doc> m_document;
    std::unique_ptr<CCadreDeTest> m_cadre;
};

TEST_F(AlerteDuCadre, LatestMedicalRecordGivesTooltipBalloonAndReportsDeletedCodes)
{
    AjouterBilan(kPatient, {"ASP"});
    // The latest record counts; another patient's codes never do.
    AjouterBilan(kPatient, {"PEN", "XXX", "ASP"});
    // This record is the newest of all but belongs to patient 8, so picking the latest without
    // filtering by patient would bring in LAT.
    AjouterBilan(kAutrePatient, {"LAT"});
    DialogAnswerer reponses;
    // One answer for one expected box: XXX has no entry in the parameters, so it is reported as
    // deleted and left out of the texts, while PEN and ASP keep the record's order.
    reponses.ThenPress(IDOK);

    m_cadre->VerifierContreIndications(FALSE);

    EXPECT_EQ("Contre-indications\nPénicilline\nAspirine", std::string(m_cadre->TexteAlerteContreIndications()));
    ASSERT_EQ(1u, reponses.Seen().size());
    EXPECT_NE(std::string::npos, reponses.Seen()[0].message.find("La contre-indication XXX a été supprimée !"));
    EXPECT_NE(nullptr, Volet(31200));
    EXPECT_TRUE(BulleDe("Contre-indications\nPénicilline\nAspirine"));
}

TEST_F(AlerteDuCadre, SameListKeepsTheBalloonAndAChangedListReplacesIt)
{
    AjouterBilan(kPatient, {"PEN"});
    m_cadre->VerifierContreIndications(FALSE);
    CFenetreBulle* premiere = m_cadre->m_pBulle;
    ASSERT_TRUE(BulleDe("Contre-indications\nPénicilline"));

    m_cadre->VerifierContreIndications(FALSE);
    // The same pointer shows that an unchanged list leaves the balloon alone instead of closing
    // and reopening it.
    EXPECT_EQ(premiere, m_cadre->m_pBulle);
    EXPECT_TRUE(BulleDe("Contre-indications\nPénicilline"));

    // The new record takes over from the first as the latest, so the text changes and the balloon
    // must follow.
    AjouterBilan(kPatient, {"PEN", "ASP"});
    m_cadre->VerifierContreIndications(FALSE);
    EXPECT_TRUE(BulleDe("Contre-indications\nPénicilline\nAspirine"));
}

TEST_F(AlerteDuCadre, EmptyLatestRecordClosesTheBalloonAndLeavesThePane)
{
    AjouterBilan(kPatient, {"PEN"});
    m_cadre->VerifierContreIndications(FALSE);
    ASSERT_TRUE(CFenetreBulle::BulleAffichee());

    // An empty latest record must hide the older one with PEN, not fall back to it. The balloon
    // goes, but the pane already created stays.
    AjouterBilan(kPatient, {});
    m_cadre->VerifierContreIndications(FALSE);
    EXPECT_FALSE(CFenetreBulle::BulleAffichee());
    EXPECT_NE(nullptr, Volet(31200));
}

TEST_F(AlerteDuCadre, PractitionerWithoutAlertGetsPaneAndTooltipButNoBalloon)
{
    // Turns off the balloon alone; the tooltip text and the pane do not depend on this setting.
    AlerteParPraticien(0);
    AjouterBilan(kPatient, {"ASP"});
    m_cadre->VerifierContreIndications(FALSE);
    EXPECT_EQ("Contre-indications\nAspirine", std::string(m_cadre->TexteAlerteContreIndications()));
    EXPECT_NE(nullptr, Volet(31200));
    EXPECT_FALSE(CFenetreBulle::BulleAffichee());
}

TEST_F(AlerteDuCadre, RefusedRightSkipsTheContraIndications)
{
    TUtilisateur utilisateur{};
    utilisateur.Numero = 3; // holds no right at all
    // The refusal needs all three settings: rights enforced by the practice, a user whose rights
    // are all zero, and a document that says a user is logged in.
    GetFileCabinet()->Cabinet().DroitsUtilisateurs = 1;
    m_document->m_Utilisateur = utilisateur;
    m_document->m_bAucunUtilisateur = FALSE;
    AjouterBilan(kPatient, {"PEN"});
    // A note with display 1 would normally open a box on a TRUE call. Here its indicator text is
    // expected to stay empty as well.
    AjouterNote(kPatient, 1, "Diabétique");

    m_cadre->VerifierContreIndications(TRUE);
    EXPECT_TRUE(m_cadre->TexteAlerteContreIndications().IsEmpty());
    EXPECT_EQ(nullptr, Volet(31200));
    EXPECT_TRUE(m_cadre->TexteAlerteNotes().IsEmpty());
    EXPECT_FALSE(CFenetreBulle::BulleAffichee());
}

TEST_F(AlerteDuCadre, DrugDatabaseListsThePatientsAllergiesWithoutBalloon)
{
    // Once this path is set, the list comes from the patient's questionnaire blocks and no longer
    // from the medical record, so PEN must not appear.
    EcrireApplicationIni("Propriétés\\Vidal", "Chemin", "C:\\Vidal");
    AjouterBilan(kPatient, {"PEN"});
    // The gap between Latex and Iode must not give an empty line. Of the four blocks, only the two
    // of this patient and of the right kind count, and they are joined in order: Latex, Iode, then
    // Asthme.
    AjouterAntecedents(kPatient, QUESTIONNAIRE_ANTECEDENTS, {"Latex", "", "Iode"});
    AjouterAntecedents(kPatient, QUESTIONNAIRE_REPONSES, {"Réponse"});
    AjouterAntecedents(kAutrePatient, QUESTIONNAIRE_ANTECEDENTS, {"Autre"});
    AjouterAntecedents(kPatient, QUESTIONNAIRE_ANTECEDENTS, {"Asthme"});

    m_cadre->VerifierContreIndications(FALSE);
    EXPECT_EQ("Allergie et pathologie(s):\nLatex\nIode\nAsthme", std::string(m_cadre->TexteAlerteContreIndications()));
    EXPECT_NE(nullptr, Volet(31200));
    EXPECT_FALSE(CFenetreBulle::BulleAffichee());
}

TEST_F(AlerteDuCadre, DrugDatabaseWithoutAllergyShowsNothing)
{
    EcrireApplicationIni("Propriétés\\Vidal", "Chemin", "C:\\Vidal");
    AjouterAntecedents(kAutrePatient, QUESTIONNAIRE_ANTECEDENTS, {"Autre"});
    m_cadre->VerifierContreIndications(FALSE);
    // Without a matching label even the heading line is left out, and no pane is created.
    EXPECT_TRUE(m_cadre->TexteAlerteContreIndications().IsEmpty());
    EXPECT_EQ(nullptr, Volet(31200));
}

// ouiNon holds one entry per box expected, so its length is also the number of boxes.
struct CasNotes {
    const char* nom;
    std::vector<int> reponses;        // buttons pressed, in order
    std::vector<bool> ouiNon;         // the boxes expected: Yes/No (true) or OK
};

// Adding the parameter interface here gives the same set-up to parameterized tests while the plain
// TEST_F tests of the base class stay without a parameter.
class NotesDuPatient : public AlerteDuCadre, public ::testing::WithParamInterface<CasNotes> {};

TEST_P(NotesDuPatient, MessagesStopAtTheFirstAnswerButYes)
{
    AjouterNote(kPatient, 1, "Note une");
    AjouterNote(kPatient, 1, "Note deux");
    AjouterNote(kPatient, 1, "Note trois");
    DialogAnswerer reponses;
    std::vector<bool> vus;
    for (int bouton : GetParam().reponses)
        reponses.Then([&vus, bouton](DialogView& boite) {
            vus.push_back(boite.HasControl(IDYES) && boite.HasControl(IDNO));
            boite.Press(bouton);
        });

    m_cadre->VerifierContreIndications(TRUE);
    // With three notes, Yes and Yes lead to the last box, which has only OK: true, true, false. No
    // on the first gives a single true. Comparing with Seen as well catches a box that no handler
    // expected.
    EXPECT_EQ(GetParam().ouiNon, vus);
    EXPECT_EQ(GetParam().ouiNon.size(), reponses.Seen().size());
    ASSERT_FALSE(reponses.Seen().empty());
    EXPECT_NE(std::string::npos, reponses.Seen()[0].message.find("Note une"));
    EXPECT_EQ("Observations", std::string(m_cadre->TexteAlerteNotes()));
    EXPECT_NE(nullptr, Volet(31201));
}

INSTANTIATE_TEST_SUITE_P(Reponses, NotesDuPatient,
                         ::testing::Values(CasNotes{"TousVus", {IDYES, IDYES, IDOK}, {true, true, false}},
                                           CasNotes{"NonAuPremier", {IDNO}, {true}}),
                         [](const auto& info) { return std::string(info.param.nom); });

TEST_F(AlerteDuCadre, NotesShowNoMessageOnRefreshOrInTheNotesModule)
{
    // Display 2 would announce the note on opening. No answer is queued, because neither call may
    // open a box: the first is a refresh (FALSE), the second runs with module 30042 current.
    AjouterNote(kPatient, 2, "");
    DialogAnswerer reponses;

    m_cadre->VerifierContreIndications(FALSE);
    EXPECT_EQ("Observations", std::string(m_cadre->TexteAlerteNotes()));

    m_document->m_nModuleCourant = IndexDuModule(30042);
    ASSERT_GE(m_document->m_nModuleCourant, 0);
    m_cadre->VerifierContreIndications(TRUE);
    EXPECT_TRUE(reponses.Seen().empty());
    EXPECT_EQ("Observations", std::string(m_cadre->TexteAlerteNotes()));
}

TEST_F(AlerteDuCadre, NotesOfEveryKindTheSystemWritesTurnTheIndicatorOn)
{
    struct Cas {
        const char* origine;
        std::uint16_t genre;
        std::uint16_t affichage;
        size_t messages; // boxes when the patient has just been opened
    };
    // The rows vary the kind and the display value separately. Both kinds turn the indicator on,
    // even with display 0; only the display value brings a box.
    const Cas cas[] = {
        {"identity page", kGenrePageIdentite, 0, 0},
        {"imaging import", kGenreImport, 0, 0},
        {"identity page, text shown", kGenrePageIdentite, 1, 1},
        {"imaging import, announced", kGenreImport, 2, 1},
    };
    int patient = 100;
    for (const Cas& c : cas) {
        // Patients 101 to 104 get one note each, so the notes of earlier rows cannot add boxes to
        // later ones.
        ++patient;
        AjouterNote(patient, c.affichage, "Allergique au latex", c.genre);
        m_document->Patient().Numero = patient;
        // A new answerer for each row, so that Seen counts that row's boxes only.
        DialogAnswerer reponses;
        m_cadre->VerifierContreIndications(TRUE);
        EXPECT_EQ("Observations", std::string(m_cadre->TexteAlerteNotes())) << c.origine;
        EXPECT_NE(nullptr, Volet(31201)) << c.origine;
        EXPECT_EQ(c.messages, reponses.Seen().size()) << c.origine;
    }
    // Another patient's note is not this patient's.
    m_document->Patient().Numero = kAutrePatient;
    m_cadre->VerifierContreIndications(FALSE);
    EXPECT_TRUE(m_cadre->TexteAlerteNotes().IsEmpty());
}

TEST_F(AlerteDuCadre, AnnouncedNoteIsShownOnceAndNoNoteTurnsTheIndicatorOff)
{
    AjouterNote(kPatient, 2, "");
    AjouterNote(kPatient, 2, "");
    DialogAnswerer reponses;
    // Yes would lead to the next box for notes shown with their text. For announced notes one box
    // covers both, so a second one must not follow.
    reponses.ThenPress(IDYES);
    m_cadre->VerifierContreIndications(TRUE);
    ASSERT_EQ(1u, reponses.Seen().size());
    EXPECT_NE(std::string::npos, reponses.Seen()[0].message.find("Ce patient a une note"));

    m_document->Patient().Numero = kAutrePatient;
    m_cadre->VerifierContreIndications(TRUE);
    EXPECT_TRUE(m_cadre->TexteAlerteNotes().IsEmpty());
    // Seen keeps counting across calls, so a total still at 1 means that opening the second
    // patient showed nothing.
    EXPECT_EQ(1u, reponses.Seen().size());
}

} // namespace
