// The shell's own actions: run only when the current module leaves them,
// the patient search through the real patient-record library, the new
// patient, quitting, File New and File Open, the right clicks.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "patient_open_fixture.h"
#include "qx_ids.h"
#include "support/dialog_answerer.h"
#include "support/registry.h"
#include "wmu_messages.h"

using namespace qxtest;
using Evts = std::vector<std::string>;

namespace {

// Events from this library come back in the log with the prefix "libre:", which is what the tests
// below filter on.
constexpr char kLibre[] = "FixtureLibre.dll";
constexpr char kSectionBarreModule[] = "Propriétés\\BarreDeBoutonDeModule";
// Fields of the patient-record library's search dialog.
constexpr int IDC_NOM = 7451;
constexpr int IDC_PRENOM = 7453;

// Starts every test with module row 40 declared. A module goes by two numbers here: its row, 40,
// is what ActiverModule takes and m_nModuleCourant holds, while 1040 is what the settings and the
// module bar hold. The tests count on the base fixture having left patient 7 open.
class ActionsDuShell : public OuverturePatientTest {
protected:
    void SetUp() override
    {
        OuverturePatientTest::SetUp();
        Declarer(40, kLibre, 1040, 0, 0);
        // The setting takes the module's number, not its row: 1040 leads back to row 40 when the
        // default module is opened.
        EcrireApplicationIni(kSectionBarreModule, "ModuleOuvertParDéfaut", 1040);
    }
    // Plants a patient number in the first four bytes of the exchange buffer, as an earlier
    // exchange would have left it.
    static void FixerTeteZoneEchange(std::int32_t numero) { std::memcpy(DonneZoneEchange(), &numero, sizeof numero); }
    // Compares the message and wParam only; lParam is ignored.
    static bool Poste(const std::vector<MSG>& postes, UINT message, WPARAM w)
    {
        for (const MSG& m : postes)
            if (m.message == message && m.wParam == w)
                return true;
        return false;
    }
    // The search dialog chooses the one patient whose surname starts so.
    static DialogAnswerer::Handler ChoisirParLeNom(std::string nom)
    {
        // The inner step keeps the window handle and its own copy of the name instead of the
        // reference vue, so it does not need vue to be alive when it runs.
        return [nom](DialogView& vue) {
            HWND dialogue = vue.Handle();
            Ensuite([dialogue, nom] {
                // The name has to be in the field before the focus moves, because that move starts
                // the search.
                Taper(dialogue, IDC_NOM, nom);
                ::SetFocus(::GetDlgItem(dialogue, IDC_PRENOM)); // leaving the field searches
            });
        };
    }
};

} // namespace

// The module's answer decides. The fixture library answers with the state it is given, so state 5
// comes back as 5 and the shell stays out, while state 0 in the later tests leaves the action to
// the shell.
TEST_F(ActionsDuShell, AModuleThatHandlesAnActionKeepsTheShellFromRunningIt)
{
    ASSERT_TRUE(m_document->ActiverModule(40));
    DialogAnswerer repondeur;
    for (UINT action : {ID_ACTION_RECHERCHE_PATIENT, ID_ACTION_NOUVEAU_PATIENT, ID_ACTION_QUITTER,
                        ID_ACTION_CARTE_VITALE, ID_ACTION_CHANGER_UTILISATEUR, ID_ACTION_A_PROPOS}) {
        // Both logs are emptied on each pass, so that the checks below see the effects of this
        // action alone.
        EvenementsModules().clear();
        m_cadre.m_recus.clear();
        EXPECT_EQ(5, m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, action, 5)) << action;
        EXPECT_EQ((Evts{"libre:action:" + std::to_string(action) + ":5"}), Evenements("libre:action")) << action;
        EXPECT_TRUE(Evenements("libre:quitter").empty()) << action;
        EXPECT_EQ(7, m_document->Patient().Numero) << action;
        EXPECT_EQ(40, m_document->m_nModuleCourant) << action;
        EXPECT_TRUE(m_cadre.Commandes().empty()) << action;
        EXPECT_FALSE(Poste(PostesAuCadre(), WM_CLOSE, 0)) << action;
    }
    // One answerer spans the whole loop, so this single check covers all six actions.
    EXPECT_TRUE(repondeur.Seen().empty());

    // Closing the patient is never offered, whatever the module would say.
    EvenementsModules().clear();
    // The same state 5 that made the module take the other actions changes nothing here: the frame
    // answers 1, the library hears of no action and the patient goes from 7 to 0.
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_FERMER_PATIENT, 5));
    EXPECT_TRUE(Evenements("libre:action").empty());
    EXPECT_EQ(0, m_document->Patient().Numero);
}

TEST_F(ActionsDuShell, TheSearchOpensTheChosenPatientThenTheDefaultModule)
{
    InsererPatient(8, "MARTIN", "Luc");
    InsererPatient(9, "DUPONT", "Jean");
    ASSERT_TRUE(m_document->ActiverModule(40));
    // A leftover appointment of the previous patient; the 0 expected below shows that it does not
    // follow the new one.
    m_cadre.m_nRendezVousCourant = 31;
    DialogAnswerer repondeur;
    repondeur.Then(ChoisirParLeNom("mar"));

    // The module leaves the action to the shell (state 0 is its answer).
    EXPECT_EQ(0, m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_RECHERCHE_PATIENT, 0));

    // Must stop the test on failure, since the next line reads the first entry.
    ASSERT_EQ(1u, repondeur.Seen().size());
    EXPECT_TRUE(repondeur.Seen()[0].handled);
    EXPECT_EQ(8, m_document->Patient().Numero);
    EXPECT_STREQ("MARTIN", m_document->Patient().Nom);
    EXPECT_EQ(30216u, m_cadre.BarreDeTitre().m_nIdIcone);
    EXPECT_EQ(0, m_cadre.m_nRendezVousCourant);
    // The default module setting, 1040, was declared as row 40.
    EXPECT_EQ(40, m_document->m_nModuleCourant);
    EXPECT_EQ(nullptr, ::GetModuleHandleA("PatRec.dll")); // loaded for the search only
}

TEST_F(ActionsDuShell, ACancelledSearchOpensNothingWhateverAnEarlierExchangeLeft)
{
    InsererPatient(8, "MARTIN");
    m_document->Patient().Numero = 0;
    // Patient 8 is really on file, so a shell that read the buffer after a cancelled search would
    // open him and the checks for 0 would fail.
    FixerTeteZoneEchange(8);
    DialogAnswerer repondeur; // nobody answers: the search is cancelled

    EXPECT_EQ(0, m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_RECHERCHE_PATIENT, 0));
    ASSERT_EQ(1u, repondeur.Seen().size());
    EXPECT_EQ(0, m_document->Patient().Numero);
    EXPECT_TRUE(m_cadre.Recus(WMU_OUVRIR_MODULE).empty());
    // Called directly, the search returns the chosen patient's number, and 0 when none was chosen.
    EXPECT_EQ(0u, m_cadre.RechercherPatient());
}

// A reminder needs two things: the Afficher_RDV value set to yes, and an appointment whose state
// is listed under EREN and is not 01.
TEST_F(ActionsDuShell, TheReminderFollowsASearchWhenThePatientHasANotableAppointment)
{
    CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
    // 01 and 02 are listed and 07 is left out, which is what makes patient 10's appointment one
    // that does not count.
    for (const char* code : {"", "01", "02"}) {
        TParamGeneraux etat{};
        AfxCopyField(etat.Categorie, "EREN");
        AfxCopyField(etat.Code, code);
        ASSERT_EQ(BT_OK, parametres->Insert(etat)) << code;
    }
    InsererPatient(8, "MARTIN");
    InsererPatient(9, "MARCEAU");
    InsererPatient(10, "DUPONT");
    struct RendezVous {
        std::uint32_t cle, patient;
        const char* etat;
    };
    for (const RendezVous& r : {RendezVous{1, 8, "01"}, RendezVous{2, 8, "01"}, RendezVous{3, 9, "02"},
                                RendezVous{4, 10, "07"}}) {
        TAgenda rendezVous{};
        rendezVous.Cle = r.cle;
        rendezVous.NumeroPatient = r.patient;
        AfxCopyField(rendezVous.CodeStatut, r.etat);
        ASSERT_EQ(BT_OK, GetBtrieveAgenda()->Insert(rendezVous)) << r.cle;
    }
    struct Cas {
        const char* nom;
        const char* afficher; // nullptr: no value
        std::int32_t patient;
        bool rappel;
    };
    // The three MARCEAU rows differ only in the setting: with the same appointment in state 02,
    // lower-case "yes" gives a reminder, "No" and a missing value give none.
    const Cas cas[] = {
        {"MARTIN", "Yes", 8, false},  // ordinary appointments only
        {"MARCEAU", "yes", 9, true},  // a listed state other than 01
        {"MARCEAU", "No", 9, false},
        {"MARCEAU", nullptr, 9, false},
        {"DUPONT", "Yes", 10, false}, // a state that is not listed
    };
    for (const Cas& c : cas) {
        // The value outlives a case, so the row without one has to delete the "No" that the row
        // before it wrote.
        if (c.afficher)
            ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "Software\\QUARTELIS", "Afficher_RDV", c.afficher));
        else
            RegDeleteValue(HKEY_CURRENT_USER, "Software\\QUARTELIS", "Afficher_RDV");
        m_cadre.m_recus.clear();
        DialogAnswerer repondeur;
        repondeur.Then(ChoisirParLeNom(c.nom));
        EXPECT_EQ(static_cast<UINT>(c.patient), m_cadre.RechercherPatient()) << c.nom;
        const auto rappels = m_cadre.Recus(WMU_MESSAGE_RENDEZ_VOUS);
        // Stops the test if the count is wrong, because the checks below index the first reminder.
        ASSERT_EQ(c.rappel ? 1u : 0u, rappels.size()) << c.nom << " " << (c.afficher ? c.afficher : "-");
        if (c.rappel) {
            // The reminder reads the chosen patient from the exchange buffer.
            EXPECT_EQ(0u, rappels[0].wParam);
            EXPECT_EQ(c.patient, rappels[0].lParam);
        }
    }
}

TEST_F(ActionsDuShell, ANewPatientNeedsTheSecondLevelOfThePatientsRight)
{
    Declarer(0, kLibre, 30036, 0, 0, 0);
    struct Cas {
        BYTE niveaux;
        std::int32_t patientApres;
    };
    // The levels are bits: 1 holds the first alone, 3 the first and second. With 1 a dialog
    // appears and patient 7 stays; with 3 there is no dialog and the patient number becomes -1.
    for (const Cas& c : {Cas{1, 7}, Cas{3, -1}}) {
        // Reset for each case, since an accepted action replaces the number.
        m_document->Patient().Numero = 7;
        ConnecterUtilisateur(c.niveaux);
        DialogAnswerer repondeur;
        repondeur.ThenPress(IDOK);
        EXPECT_EQ(0, m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_NOUVEAU_PATIENT, 0));
        EXPECT_EQ(c.patientApres, m_document->Patient().Numero) << int(c.niveaux);
        EXPECT_EQ(c.patientApres == 7 ? 1u : 0u, repondeur.Seen().size()) << int(c.niveaux);
    }
    EXPECT_EQ(0, m_document->m_nModuleCourant);
    EvenementsModules().clear();
    // The module's action arrives through a posted message, so the library records it only once
    // the pending posts are run; the log was emptied just before to leave nothing else in it.
    ExecuterPostes();
    EXPECT_EQ((Evts{"libre:action:24500:0"}), Evenements("libre:action"));
}

TEST_F(ActionsDuShell, ClosingThePatientResetsTheModuleBarUnlessTheModuleRefuses)
{
    // The refusing library refuses to be left until told otherwise.
    Declarer(41, "FixtureRefus.dll", 1041, 0, 0);
    struct Cas {
        const char* nom;
        int ligne;       // the module current when the patient closes
        int moduleBarre; // the module bar's current module afterwards
        WORD presse;
    };
    // The refusing module comes last: once current it will not be left, so no later row could
    // activate another.
    const Cas cas[] = {
        {"left", 40, 255, CBarreDeBoutonDeModule::kReinitialise},
        {"refused", 41, 1041, CBarreDeBoutonDeModule::kLigne + 3},
    };
    for (const Cas& c : cas) {
        ASSERT_TRUE(m_document->ActiverModule(c.ligne)) << c.nom;
        CBarreDeBoutonDeModule& barre = m_cadre.BarreDeBoutonDeModule();
        // Puts the bar in step with the row, 41 giving 1041, and the next two lines mark an
        // element as pressed and hovered. A close that goes through replaces all three values; a
        // refused one leaves them as set here.
        barre.FixerModuleCourant(1000 + c.ligne);
        barre.m_wElementPresse = CBarreDeBoutonDeModule::kLigne + 3;
        barre.m_wElementSurvole = CBarreDeBoutonDeModule::kLigne + 3;
        EXPECT_EQ(1, m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_FERMER_PATIENT, 0)) << c.nom;
        EXPECT_EQ(c.moduleBarre, barre.ModuleCourant()) << c.nom;
        EXPECT_EQ(c.presse, barre.m_wElementPresse) << c.nom;
        EXPECT_EQ(c.presse, barre.m_wElementSurvole) << c.nom;
    }
}

TEST_F(ActionsDuShell, QuitClosesThePatientThenAsksTheWindowToClose)
{
    ASSERT_TRUE(m_document->ActiverModule(40));
    EXPECT_EQ(0, m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_QUITTER, 0));
    EXPECT_EQ(0, m_document->Patient().Numero);
    EXPECT_EQ(-1, m_document->m_nModuleCourant);
    // The patient is already closed while WM_CLOSE still waits in the queue, which shows the order
    // of the two.
    EXPECT_TRUE(Poste(PostesAuCadre(), WM_CLOSE, 0));
}

TEST_F(ActionsDuShell, FileNewClosesAndPostsTheNewPatientFileOpenSearches)
{
    // An empty patients table would get the search's sample patient.
    InsererPatient(8, "MARTIN");
    // Without a module: a current module sees the frame's commands first.
    m_cadre.Commande(ID_FICHIER_NOUVEAU);
    EXPECT_EQ(0, m_document->Patient().Numero);
    // The action is only posted, so the patient above is still 0 and not yet the -1 of a new
    // patient.
    EXPECT_TRUE(Poste(PostesAuCadre(), WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_NOUVEAU_PATIENT));

    DialogAnswerer repondeur;
    m_cadre.Commande(ID_FICHIER_OUVRIR);
    EXPECT_EQ(1u, repondeur.Seen().size()); // the search dialog, cancelled
}

TEST_F(ActionsDuShell, RightClicksAndUnknownActionsDoNothingWhenTheModuleIgnoresThem)
{
    DialogAnswerer repondeur;
    // The search would show its dialog on a left click, so an empty list of dialogs at the end
    // proves the right click did not start it.
    for (UINT action : {ID_ACTION_RECHERCHE_PATIENT, 24529u}) {
        EXPECT_EQ(1, m_cadre.Envoyer(WMU_ACTION_BUTTON_RIGHT_CLICK, action, 0)) << action;
        EXPECT_EQ(7, m_document->Patient().Numero) << action;
    }
    EXPECT_EQ(0, m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, 24529, 0));
    EXPECT_EQ(7, m_document->Patient().Numero);
    EXPECT_TRUE(repondeur.Seen().empty());
}

TEST_F(ActionsDuShell, TheTextMessageTopUpGoesToThePracticesAccount)
{
    AfxCopyField(GetFileCabinet()->Cabinet().Identification, "CABINET DES LILAS");
    DialogAnswerer repondeur;
    EXPECT_EQ(0, m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_RECHARGE_SMS, 0));
    ASSERT_EQ(1u, repondeur.Seen().size());
    // The practice's name may stand anywhere in the message; the rest of the wording is left free.
    EXPECT_NE(std::string::npos, repondeur.Seen()[0].message.find("CABINET DES LILAS"));
    EXPECT_EQ(7, m_document->Patient().Numero);

    // A module that handles the top-up itself keeps the shell's message away.
    ASSERT_TRUE(m_document->ActiverModule(40));
    EXPECT_EQ(2, m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_RECHARGE_SMS, 2));
    // Still the one message from the first call: the module answered 2, so the shell added none.
    EXPECT_EQ(1u, repondeur.Seen().size());
}

// A plain TEST, because the check is a static function and needs neither frame nor document.
TEST(AideWeb, OnlyWebAddressesAreOpened)
{
    struct Cas {
        const char* adresse;
        BOOL accepte;
    };
    // The scheme is matched in either case, and local paths and file addresses are refused. The
    // fifth address begins with https yet is refused for what follows, so the scheme alone is not
    // enough.
    for (const Cas& c : {Cas{"https://aide.example.org/page", TRUE}, Cas{"HTTP://aide.example.org", TRUE},
                         Cas{"C:\\Windows\\notepad.exe", FALSE}, Cas{"file:///C:/x.bat", FALSE},
                         Cas{"https://a.org\" /x", FALSE}, Cas{"", FALSE}}) {
        EXPECT_EQ(c.accepte, CMainFrame::AdresseAideWebAcceptable(c.adresse)) << c.adresse;
    }
    // A null pointer gets FALSE like any other refused address, so callers need not test for it
    // first.
    EXPECT_FALSE(CMainFrame::AdresseAideWebAcceptable(nullptr));
}
