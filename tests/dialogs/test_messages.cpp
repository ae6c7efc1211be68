// The appointment reminder and the print message, opened by the main frame's
// messages 403 and 415 over a workstation's data file.
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "DlgMessagePrint.h"
#include "DlgMessageRDV.h"
#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "cadre_de_test.h"
#include "datastore.h"
#include "fixture_dialogues.h"
#include "records/TZoneEchange.h"
#include "startup_fixture.h"
#include "support/dialog_answerer.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// Lies outside the profile key that DialoguesTest deletes, so each test that sends the reminder
// sets its value first with Afficher.
constexpr char kRacine[] = "Software\\QUARTELIS";
constexpr int kNePlusAfficher = 32750;
constexpr int kEtats = 32751;

struct VueRappel {
    std::string titre, etats, caseACocher;
    int hauteurEtats = 0;
};

// Each test prepares records, the registry setting or the exchange buffer, then sends a message to
// the frame. The frame opens the dialog modally, a queued answer reads and closes it from inside
// that call, and the checks run on the copies taken.
class MessagesDuCadre : public DialoguesTest {
protected:
    void SetUp() override
    {
        FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
        FixeModeSansFenetre(TRUE);
        m_poste = std::make_unique<PosteDeTest>();
        DialoguesTest::SetUp();
        m_document = std::make_unique<CQUARTELIS32Doc>();
        m_cadre = std::make_unique<CCadreDeTest>();
        ASSERT_TRUE(m_cadre->Creer());

        // The row with an empty code carries the category's own label; it never shows up as a line
        // of the reminder. The three others give the states their labels and their order.
        AjouterParametre("EREN", "", "Etats des rendez-vous");
        AjouterParametre("EREN", "01", "Normal");
        AjouterParametre("EREN", "02", "Annulé");
        AjouterParametre("EREN", "03", "Manqué");
        AjouterPatient(7, "DUPONT", "Jean");
        AjouterPatient(8, "MARTIN", "Anne");
    }
    void TearDown() override
    {
        // Reverse order of SetUp. The resets are explicit because members are destroyed only after
        // TearDown, when the base fixture has already released the application object and the
        // language library.
        m_cadre.reset();
        m_document.reset();
        DialoguesTest::TearDown();
        m_poste.reset();
    }

    // A failed ASSERT here leaves only this helper, not the calling test. The record starts
    // zeroed, so fields not set below are empty.
    static void AjouterParametre(const char* categorie, const char* code, const char* libelle)
    {
        TParamGeneraux parametre{};
        AfxCopyField(parametre.Categorie, categorie);
        AfxCopyField(parametre.Code, code);
        AfxCopyField(parametre.Libelle, libelle);
        ASSERT_EQ(0, GetBtrieveParamGeneraux()->Insert(parametre));
    }
    static void AjouterPatient(int numero, const char* nom, const char* prenom)
    {
        TPatient patient{};
        patient.Numero = numero;
        AfxCopyField(patient.Nom, nom);
        AfxCopyField(patient.Prenom, prenom);
        ASSERT_EQ(0, GetBtrieveLesPatients()->Insert(patient));
    }
    // Keys keep increasing across calls so that no two appointments of a test collide: adding 5,
    // then 2, then 4 records uses keys 1 to 5, 6 to 7 and 8 to 11.
    void AjouterRendezVous(std::uint32_t patient, const char* etat, int nombre)
    {
        for (int i = 0; i < nombre; ++i) {
            TAgenda rendezVous{};
            rendezVous.Cle = ++m_derniereCle;
            rendezVous.NumeroPatient = patient;
            AfxCopyField(rendezVous.CodeStatut, etat);
            ASSERT_EQ(0, GetBtrieveAgenda()->Insert(rendezVous));
        }
    }
    // Null deletes the value, which keeps a missing setting distinct from an empty one.
    static void Afficher(const char* valeur)
    {
        if (valeur)
            RegWriteString(HKEY_CURRENT_USER, kRacine, "Afficher_RDV", valeur);
        else
            RegDeleteValue(HKEY_CURRENT_USER, kRacine, "Afficher_RDV");
    }
    static std::optional<std::string> Affiche() { return RegReadString(HKEY_CURRENT_USER, kRacine, "Afficher_RDV"); }
    // A reference into the shared buffer itself, not a copy: what a test writes here is what the
    // dialogs read, and their changes are seen back through it.
    static TZoneEchange& Zone() { return *reinterpret_cast<TZoneEchange*>(DonneZoneEchange()); }

    // Sends 403 and, when the reminder opens, reads it, ticks the box when
    // asked and presses OK.
    std::optional<VueRappel> Rappel(WPARAM mode, LPARAM patient, bool cocher = false)
    {
        // Stays empty unless the answer below runs, which is how callers learn that no reminder
        // opened.
        std::optional<VueRappel> vu;
        DialogAnswerer reponses;
        reponses.Then([&](DialogView& d) {
            VueRappel v;
            v.titre = d.Title();
            v.etats = d.Text(kEtats);
            v.caseACocher = d.Text(kNePlusAfficher);
            const RECT r = Rectangle(d.Handle(), kEtats);
            v.hauteurEtats = r.bottom - r.top;
            vu = v;
            // Set in both directions, so the result does not depend on how the dialog initialised
            // the box.
            d.SetCheck(kNePlusAfficher, cocher);
            d.Press(IDOK);
        });
        // Returns only after the reminder has closed. The answer is 1 whether or not a dialog
        // opened, so it cannot tell the two apart.
        EXPECT_EQ(1, m_cadre->Envoyer(WMU_MESSAGE_RENDEZ_VOUS, mode, patient));
        EXPECT_EQ(vu.has_value(), reponses.Seen().size() == 1);
        return vu;
    }

    std::unique_ptr<PosteDeTest> m_poste;
    std::unique_ptr<CQUARTELIS32Doc> m_document;
    std::unique_ptr<CCadreDeTest> m_cadre;
    std::uint32_t m_derniereCle = 0;
};

TEST_F(MessagesDuCadre, TheReminderOpensOnlyWhenTheSettingSaysYes)
{
    AjouterRendezVous(7, "02", 1);
    struct Cas {
        const char* valeur;
        bool ouvert;
    };
    for (const Cas& cas : {Cas{"yes", true}, Cas{"Yes", true}, Cas{"YES", true}, Cas{"No", false},
                           Cas{"", false}, Cas{nullptr, false}}) {
        SCOPED_TRACE(cas.valeur ? cas.valeur : "(missing)");
        // Rewritten for every case because pressing OK in an opened reminder stores "Yes" over the
        // value under test.
        Afficher(cas.valeur);
        EXPECT_EQ(cas.ouvert, Rappel(1, 7).has_value());
    }
}

TEST_F(MessagesDuCadre, WithoutPatientNothingOpensButTheMessageIsKept)
{
    Afficher("Yes");
    EXPECT_FALSE(Rappel(1, 0).has_value());
    EXPECT_EQ(1, m_cadre->m_nModeMessageRDV);
    EXPECT_EQ(0, m_cadre->m_nPatientMessageRDV);
    // A second mode shows that the kept number follows the latest message instead of staying at
    // the first.
    EXPECT_FALSE(Rappel(5, 0).has_value());
    EXPECT_EQ(5, m_cadre->m_nModeMessageRDV);
}

TEST_F(MessagesDuCadre, OneLinePerListedStateLeavingOutTheOrdinaryOne)
{
    Afficher("Yes");
    // Of the eleven records, the five in state "01" are left out as ordinary and the four of
    // patient 8 do not count, which leaves one line for the two in "02".
    AjouterRendezVous(7, "01", 5);
    AjouterRendezVous(7, "02", 2);
    AjouterRendezVous(8, "03", 4);  // another patient's
    const auto vu = Rappel(1, 7);
    ASSERT_TRUE(vu.has_value());
    EXPECT_EQ("2 \"Annulé\"\r\n", vu->etats);
    EXPECT_EQ("Rendez-vous de Jean DUPONT", vu->titre);
    EXPECT_EQ("Ne plus afficher ce message", vu->caseACocher);
    // One line takes 15 pixels; the two-line test below expects 30.
    EXPECT_EQ(15, vu->hauteurEtats);
    // Cleared as it opened: the next reminder takes its patient from the
    // exchange buffer.
    EXPECT_EQ(0, m_cadre->m_nModeMessageRDV);
    EXPECT_EQ(0, m_cadre->m_nPatientMessageRDV);
}

TEST_F(MessagesDuCadre, StatesComeInTheParametersOrderAndTheTextGrowsByLine)
{
    Afficher("Yes");
    // Inserted with "03" before "02" so that the expected text can only come from the order of the
    // parameters. The two records in "99" add neither a line nor height: 2 lines of 15 pixels make
    // 30.
    AjouterRendezVous(7, "03", 1);
    AjouterRendezVous(7, "02", 3);
    AjouterRendezVous(7, "99", 2);  // a state the parameters do not know
    const auto vu = Rappel(1, 7);
    ASSERT_TRUE(vu.has_value());
    EXPECT_EQ("3 \"Annulé\"\r\n1 \"Manqué\"\r\n", vu->etats);
    EXPECT_EQ(30, vu->hauteurEtats);
}

TEST_F(MessagesDuCadre, APatientWithoutListedAppointmentsGetsAnEmptyList)
{
    Afficher("Yes");
    AjouterRendezVous(7, "01", 3);
    // Having nothing to list does not keep the reminder closed, unlike a patient number of 0.
    const auto vu = Rappel(1, 7);
    ASSERT_TRUE(vu.has_value());
    EXPECT_EQ("", vu->etats);
    EXPECT_EQ("Rendez-vous de Jean DUPONT", vu->titre);
}

TEST_F(MessagesDuCadre, AfterASearchThePatientComesFromTheExchangeBuffer)
{
    Afficher("Yes");
    AjouterRendezVous(8, "03", 1);
    // Clears whatever an earlier use left in the buffer, so the name and number can only be those
    // written next.
    std::memset(&Zone(), 0, sizeof(TZoneEchange));
    Zone().Patient.Numero = 8;
    AfxCopyField(Zone().Patient.Nom, "MARTIN");
    AfxCopyField(Zone().Patient.Prenom, "Anne");
    // The number of the message is not the one read in this mode.
    const auto vu = Rappel(0, 7);
    ASSERT_TRUE(vu.has_value());
    EXPECT_EQ("1 \"Manqué\"\r\n", vu->etats);
    EXPECT_EQ("Rendez-vous de Anne MARTIN", vu->titre);
}

TEST_F(MessagesDuCadre, OkWritesNoWhenTheBoxIsTickedAndYesOtherwise)
{
    AjouterRendezVous(7, "02", 1);
    Afficher("yes");
    ASSERT_TRUE(Rappel(1, 7, true).has_value());
    EXPECT_EQ(std::optional<std::string>("No"), Affiche());
    // The "No" just stored is enough to silence the same request that opened the reminder before.
    EXPECT_FALSE(Rappel(1, 7).has_value());

    // Lower case on purpose: reading "Yes" afterwards proves that OK wrote the value and did not
    // merely leave it.
    Afficher("yes");
    ASSERT_TRUE(Rappel(1, 7, false).has_value());
    EXPECT_EQ(std::optional<std::string>("Yes"), Affiche());
}

TEST_F(MessagesDuCadre, ThePrintMessageShowsThePatientAndCutsTheTextTo1023Characters)
{
    // Makes patient 7 the document's current one; the heading of the print message takes its name
    // from there, not from the message sent.
    LireDossierPatient(7, &m_document->m_DossierPatient);
    ASSERT_EQ(7, m_document->Patient().Numero);
    AfxCopyField(Zone().Texte, "texte précédent");

    std::string patient, libelle, texte, titre;
    DialogAnswerer reponses;
    reponses.Then([&](DialogView& d) {
        titre = d.Title();
        patient = d.Text(CDlgMessagePrint::IDC_PATIENT);
        libelle = d.Text(CDlgMessagePrint::IDC_LIBELLE);
        texte = d.Text(CDlgMessagePrint::IDC_TEXTE);
        // 1100 characters are typed and 1023 must come back, so the last 77 are dropped. The final
        // comparison also needs the terminator right after the 1023rd.
        d.SetText(CDlgMessagePrint::IDC_TEXTE, std::string(1100, 'x'));
        d.Press(IDOK);
    });
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_MESSAGE_IMPRESSION));
    EXPECT_EQ("QUARTELIS", titre);
    EXPECT_EQ("Message joint au document de Jean DUPONT", patient);
    EXPECT_EQ("Message :", libelle);
    EXPECT_EQ("texte précédent", texte);
    EXPECT_EQ(std::string(1023, 'x'), std::string(Zone().Texte));
}

TEST_F(MessagesDuCadre, ClosingThePrintMessageOtherwiseLeavesTheBuffer)
{
    // Known content to compare with after Cancel, since the typed "autre" must not reach the
    // buffer.
    AfxCopyField(Zone().Texte, "gardé");
    std::string patient;
    DialogAnswerer reponses;
    reponses.Then([&](DialogView& d) {
        patient = d.Text(CDlgMessagePrint::IDC_PATIENT);
        d.SetText(CDlgMessagePrint::IDC_TEXTE, "autre");
        d.Press(IDCANCEL);
    });
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_MESSAGE_IMPRESSION));
    // No current patient: the names stay empty.
    EXPECT_EQ("Message joint au document de  ", patient);
    EXPECT_EQ("gardé", std::string(Zone().Texte));
}

}  // namespace
