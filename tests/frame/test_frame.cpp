// The main window driven from another process, as a module drives it: the
// private messages with value answers, the bars and their two layouts.
#include <gtest/gtest.h>

#include "afx.h"

#include <commctrl.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>
#include <algorithm>
#include <optional>

#include "programme_en_marche.h"
#include "startup_fixture.h"
#include "support/app_folder.h"
#include "support/child_process.h"
#include "support/registry.h"
#include "records/TDossierPatient.h"
#include "records/TPraticien.h"
#include "records/TUtilisateur.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// Child window ids, the same in both layouts: Programme::Barre hands them to GetDlgItem on the
// main window, so each bar must be a direct child of the frame.
constexpr int kBarreDeTitre = 30019;
constexpr int kBarreModule = 30006;
constexpr int kBarreAction = 32792;
constexpr int kBarreDeStatus = 59393;

// Reads at most 511 characters plus the terminator, and gives an empty string when the window has
// no title or the call fails.
std::string Titre(HWND fenetre)
{
    char texte[512] = "";
    GetWindowTextA(fenetre, texte, sizeof texte);
    return texte;
}

// The windows that have a tip in one of the frame's tooltip controls.
std::vector<HWND> FenetresAvecBulle(HWND cadre)
{
    // Travels through the enumeration's single LPARAM: the frame to compare owners with, and the
    // tooltip windows found so far.
    struct Recherche {
        HWND cadre;
        std::vector<HWND> bulles;
    } recherche{cadre, {}};
    DWORD pid = 0;
    const DWORD fil = GetWindowThreadProcessId(cadre, &pid);
    // A function cannot be defined inside another one, so the callback is a static member of a
    // local struct.
    struct Enumeration {
        static BOOL CALLBACK Fenetre(HWND h, LPARAM p)
        {
            auto& r = *reinterpret_cast<Recherche*>(p);
            char classe[64] = "";
            GetClassNameA(h, classe, sizeof classe);
            // Tooltips are popup windows and not children of the frame, so they are recognised by
            // class and owner. The class comparison ignores case.
            if (lstrcmpiA(classe, "tooltips_class32") == 0 && GetWindow(h, GW_OWNER) == r.cadre)
                r.bulles.push_back(h);
            // TRUE keeps the enumeration going: the frame may own more than one tooltip control.
            return TRUE;
        }
    };
    EnumThreadWindows(fil, &Enumeration::Fenetre, reinterpret_cast<LPARAM>(&recherche));
    std::vector<HWND> outils;
    // TTM_ENUMTOOLSA passes a plain pointer that Windows does not translate between processes. The
    // structure must therefore lie in the program's memory, where the tooltip control fills it in.
    MemoireDistante memoire(cadre, sizeof(TOOLINFOA));
    for (HWND bulle : recherche.bulles) {
        const auto n = SendMessageA(bulle, TTM_GETTOOLCOUNT, 0, 0);
        for (LRESULT i = 0; i < n; ++i) {
            TOOLINFOA ti{};
            // The control checks cbSize before it answers, and each answer overwrites the remote
            // structure, so a fresh one is written before every request.
            ti.cbSize = sizeof ti;
            memoire.Ecrire(ti);
            // uId is the tool's window only for tools registered with TTF_IDISHWND. The values are
            // merely compared with known handles later, never used as windows.
            if (SendMessageA(bulle, TTM_ENUMTOOLSA, static_cast<WPARAM>(i), static_cast<LPARAM>(memoire.Adresse())))
                outils.push_back(reinterpret_cast<HWND>(memoire.Lire<TOOLINFOA>(static_cast<LRESULT>(memoire.Adresse())).uId));
        }
    }
    return outils;
}

// A null window counts as having no tip, so a control that GetDlgItem does not find fails an
// EXPECT_TRUE instead of matching a tool whose id is 0.
bool AUneBulle(const std::vector<HWND>& outils, HWND fenetre)
{
    return fenetre && std::find(outils.begin(), outils.end(), fenetre) != outils.end();
}

// Empty when no value can be read. Callers then substitute a number different from the one they
// expect, so a missing value fails the test.
std::optional<DWORD> ModuleCourantEnregistre()
{
    return RegReadDword(HKEY_CURRENT_USER, Section("Propriétés\\BarreDeTitre"), "ModuleCourant");
}

} // namespace

// One program serves all tests of this fixture, so whatever a test leaves in it is seen by the
// next ones. Tests that open a patient, hide bars or resize the window therefore put things back
// at their end. Tests that need another start-up setting run their own Programme instead.
class CadreEnMarche : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The workstation must exist before the program starts and outlive it. TearDownTestSuite
        // deletes in the reverse order, and deleting the Programme closes the window and waits for
        // the process to end.
        s_poste = new PosteDeTest;
        s_programme = new Programme;
    }
    static void TearDownTestSuite()
    {
        delete s_programme;
        delete s_poste;
    }
    // A fatal failure here skips the test body. Without it, a program that did not start would
    // have every message sent to a null window.
    void SetUp() override { ASSERT_NE(nullptr, s_programme->Fenetre()); }
    const Programme& P() const { return *s_programme; }

    static PosteDeTest* s_poste;
    static Programme* s_programme;
};
PosteDeTest* CadreEnMarche::s_poste = nullptr;
Programme* CadreEnMarche::s_programme = nullptr;

TEST_F(CadreEnMarche, SharedValueFlagClearsButTheValueStays)
{
    EXPECT_EQ(1, P().Envoyer(WMU_FIXER_VALEUR_PARTAGEE, 0, 4711));
    EXPECT_EQ(1, P().Envoyer(WMU_INDICATEUR_VALEUR_PARTAGEE));
    // The number travels in lParam when set and comes back as the answer itself. Reading it does
    // not depend on the flag, as the second reading after the clearing shows.
    EXPECT_EQ(4711, P().Envoyer(WMU_VALEUR_PARTAGEE));
    P().Envoyer(WMU_EFFACER_VALEUR_PARTAGEE);
    EXPECT_EQ(0, P().Envoyer(WMU_INDICATEUR_VALEUR_PARTAGEE));
    EXPECT_EQ(4711, P().Envoyer(WMU_VALEUR_PARTAGEE));
}

TEST_F(CadreEnMarche, SecondSharedFlagSetsAndClears)
{
    EXPECT_EQ(1, P().Envoyer(WMU_FIXER_INDICATEUR_PARTAGE));
    EXPECT_EQ(1, P().Envoyer(WMU_INDICATEUR_PARTAGE));
    // Clearing answers 0, as the modules that test the answer expect.
    EXPECT_EQ(0, P().Envoyer(WMU_EFFACER_INDICATEUR_PARTAGE));
    EXPECT_EQ(0, P().Envoyer(WMU_INDICATEUR_PARTAGE));
}

TEST_F(CadreEnMarche, SharedTextFillsTheSendersBufferWithTheTextAndItsTerminatorOnly)
{
    using Tampon = std::array<char, 64>;
    // The message carries bare addresses, valid only in the receiving process, so both the source
    // text and the buffer to fill are allocated there.
    MemoireDistante texte(P().Fenetre(), sizeof(Tampon));
    MemoireDistante tampon(P().Fenetre(), sizeof(Tampon));
    ASSERT_NE(0u, texte.Adresse());
    ASSERT_NE(0u, tampon.Adresse());
    Tampon source{};
    // sizeof of the literal counts its terminator: 11 bytes for the 10 letters.
    std::memcpy(source.data(), "Ordonnance", sizeof "Ordonnance");
    texte.Ecrire(source);
    EXPECT_EQ(1, P().Envoyer(WMU_FIXER_TEXTE_PARTAGE, 0, static_cast<LPARAM>(texte.Adresse())));

    // Whatever an old sender passes as wParam: never a size.
    for (WPARAM w : {WPARAM{0}, WPARAM{3}, WPARAM{sizeof(Tampon)}, WPARAM{4096}}) {
        Tampon rempli;
        // Filling with 'x' reveals any byte written past the terminator: of 64 bytes, 11 are the
        // text and the remaining 53 must still be 'x'. The buffer is refilled on each turn so that
        // an earlier answer cannot pass for a new one.
        rempli.fill('x');
        tampon.Ecrire(rempli);
        EXPECT_EQ(1, P().Envoyer(WMU_TEXTE_PARTAGE, w, static_cast<LPARAM>(tampon.Adresse()))) << w;
        const Tampon lu = tampon.Lire<Tampon>(static_cast<LRESULT>(tampon.Adresse()));
        EXPECT_STREQ("Ordonnance", lu.data()) << w;
        EXPECT_EQ(std::string(sizeof(Tampon) - sizeof "Ordonnance", 'x'),
                  std::string(lu.data() + sizeof "Ordonnance", sizeof(Tampon) - sizeof "Ordonnance"))
            << w;
    }
    // wParam 0 was accepted in the loop with a real buffer, so the 0 answered here comes from the
    // null address.
    EXPECT_EQ(0, P().Envoyer(WMU_TEXTE_PARTAGE, 0, 0));
}

TEST_F(CadreEnMarche, AnswersThatTheShellRuns)
{
    EXPECT_EQ(1, P().Envoyer(WMU_SHELL_ACTIF));
}

TEST_F(CadreEnMarche, ActionButtonsKeepTheirStates)
{
    constexpr int kAction = 24512;
    // A new button takes the state bits of its slot, cleared with the bar.
    P().Envoyer(WMU_REINITIALISER_BARRE_ACTION, 0);
    EXPECT_EQ(1, P().Envoyer(WMU_AJOUTER_BOUTON_ACTION, kAction));
    EXPECT_EQ(0, P().Envoyer(WMU_ETAT_BOUTON_ACTION, kAction));
    for (int etat : {0, 1, 2}) {
        P().Envoyer(WMU_FIXER_ETAT_BOUTON_ACTION, kAction, etat);
        EXPECT_EQ(etat, P().Envoyer(WMU_ETAT_BOUTON_ACTION, kAction)) << etat;
    }
    // The loop ended on state 2, which is also the answer for a missing button. Going back to 0
    // first makes the 2 read below prove that the button is gone.
    P().Envoyer(WMU_FIXER_ETAT_BOUTON_ACTION, kAction, 0);
    P().Envoyer(WMU_SUPPRIMER_BOUTON_ACTION, kAction);
    // An action without button answers "up".
    EXPECT_EQ(2, P().Envoyer(WMU_ETAT_BOUTON_ACTION, kAction));
    P().Envoyer(WMU_AJOUTER_BOUTON_ACTION, kAction);
    // Again a state other than 2 before the reset, so that the answer 2 can only mean the button
    // was removed.
    P().Envoyer(WMU_FIXER_ETAT_BOUTON_ACTION, kAction, 0);
    P().Envoyer(WMU_REINITIALISER_BARRE_ACTION, 1);
    EXPECT_EQ(2, P().Envoyer(WMU_ETAT_BOUTON_ACTION, kAction));
}

TEST_F(CadreEnMarche, CurrentCycleIsStoredAndRead)
{
    // -1 checks that the sign survives: it goes out as a WPARAM, is stored as the DWORD 0xFFFFFFFF
    // and reads back as -1. Ending on 0 leaves the shared program with that cycle. The fallback
    // 12345 equals none of the three.
    for (int cycle : {3, -1, 0}) {
        EXPECT_NE(0, P().Envoyer(WMU_FIXER_CYCLE_COURANT, static_cast<WPARAM>(cycle)));
        EXPECT_EQ(cycle, static_cast<int>(P().Envoyer(WMU_CYCLE_COURANT))) << cycle;
        EXPECT_EQ(static_cast<DWORD>(cycle),
                  RegReadDword(HKEY_CURRENT_USER, Section("Propriétés\\Cycle"), "Courant").value_or(12345));
    }
}

TEST_F(CadreEnMarche, CycleCountWithoutPatientWritesZero)
{
    // Written while the program is already running, so the answer 7 shows that wParam 0 reads the
    // stored value at that moment. With wParam 1 the answer is 0 and the stored 7 is replaced; the
    // fallback 99 tells a missing value from a written zero.
    RegWriteDword(HKEY_CURRENT_USER, Section("Propriétés\\Cycle"), "Total", 7);
    EXPECT_EQ(7, P().Envoyer(WMU_NOMBRE_DE_CYCLES, 0));
    EXPECT_EQ(0, P().Envoyer(WMU_NOMBRE_DE_CYCLES, 1));
    EXPECT_EQ(0u, RegReadDword(HKEY_CURRENT_USER, Section("Propriétés\\Cycle"), "Total").value_or(99));
}

TEST_F(CadreEnMarche, NumbersOfTheContextWithoutPatient)
{
    // Holds only while no patient is open in the shared program. The offset from WM_USER is
    // printed to tell which message of the list failed.
    for (UINT message : {WMU_NUMERO_PATIENT_COURANT, WMU_NUMERO_PATIENT_LIE_1, WMU_NUMERO_PATIENT_LIE_2,
                         WMU_NUMERO_MUTUELLE_1, WMU_NUMERO_MUTUELLE_2, WMU_NUMERO_REGIME, WMU_RENDEZ_VOUS_COURANT})
        EXPECT_EQ(0, P().Envoyer(message)) << message - WM_USER;
    // The pointers designate records of the program, never null.
    for (UINT message : {WMU_PATIENT_COURANT, WMU_PATIENT_LIE_1, WMU_PATIENT_LIE_2, WMU_PRATICIEN_COURANT,
                         WMU_PRATICIEN_SESSION, WMU_COUVERTURE_1, WMU_COUVERTURE_2, WMU_COUVERTURE_3,
                         WMU_UTILISATEUR_COURANT, WMU_NOM_FAUTEUIL})
        EXPECT_NE(0, P().Envoyer(message)) << message - WM_USER;
}

TEST_F(CadreEnMarche, NullRecordsToTheSettersChangeNothing)
{
    // Compared with the number read beforehand and not with 0, so the test does not depend on
    // which patient is current.
    const LRESULT avant = P().Envoyer(WMU_NUMERO_PATIENT_COURANT);
    for (UINT message : {WMU_FIXER_PATIENT_COURANT, WMU_FIXER_PATIENT_LIE_1, WMU_FIXER_PATIENT_LIE_2,
                         WMU_FIXER_COUVERTURE_1, WMU_FIXER_COUVERTURE_2, WMU_FIXER_COUVERTURE_3,
                         WMU_FIXER_PRATICIEN_COURANT, WMU_FIXER_PRATICIEN_SESSION, WMU_FIXER_UTILISATEUR_COURANT})
        EXPECT_EQ(0, P().Envoyer(message, 0)) << message - WM_USER;
    EXPECT_EQ(avant, P().Envoyer(WMU_NUMERO_PATIENT_COURANT));
    // SendMessage also returns 0 when its window no longer exists, so the zeros above would pass
    // after a crash. This line tells the two apart.
    EXPECT_TRUE(IsWindow(P().Fenetre()));
}

TEST_F(CadreEnMarche, HidingAndRestoringTheBars)
{
    ASSERT_TRUE(P().Visible(kBarreDeTitre));
    ASSERT_TRUE(P().Visible(kBarreAction));
    EXPECT_EQ(1, P().Envoyer(WMU_MASQUER_BARRES, 1));
    for (int id : {kBarreDeTitre, kBarreModule, kBarreAction})
        EXPECT_FALSE(P().Visible(id)) << id;
    // A recognisable module number, so that the -1 expected below must have been written by the
    // restoring message and was not there already.
    RegWriteDword(HKEY_CURRENT_USER, Section("Propriétés\\BarreDeTitre"), "ModuleCourant", 30040);
    // wParam 0 restores the bars where 1 hid them. With lParam 1 the recorded module is also reset
    // to -1, held in the registry as 0xFFFFFFFF.
    EXPECT_EQ(1, P().Envoyer(WMU_MASQUER_BARRES, 0, 1));
    EXPECT_TRUE(P().Visible(kBarreDeTitre));
    EXPECT_TRUE(P().Visible(kBarreAction));
    // No patient open: the module bar stays hidden.
    EXPECT_FALSE(P().Visible(kBarreModule));
    EXPECT_EQ(static_cast<DWORD>(-1), ModuleCourantEnregistre().value_or(0));
}

TEST_F(CadreEnMarche, CurrentModuleShowsTheTitleBarAndIsRecorded)
{
    // The title bar is hidden first, so that its being visible afterwards is the effect of setting
    // the module.
    P().Envoyer(WMU_MASQUER_BARRES, 1);
    ASSERT_FALSE(P().Visible(kBarreDeTitre));
    P().Envoyer(WMU_FIXER_MODULE_COURANT, 30042);
    EXPECT_TRUE(P().Visible(kBarreDeTitre));
    EXPECT_EQ(30042u, ModuleCourantEnregistre().value_or(0));
    // Brings the bars back for the tests that share this program.
    P().Envoyer(WMU_MASQUER_BARRES, 0, 0);
}

TEST_F(CadreEnMarche, CannotBeMadeSmallerThanItsMinimum)
{
    // The window is taken out of its maximized state so that a size can be given to it, and
    // maximized again at the end for the following tests.
    ShowWindow(P().Fenetre(), SW_RESTORE);
    // Asks for 200 by 150, below the minimum in both directions; the frame must come out at
    // exactly 630 by 470. SWP_NOMOVE makes the two zero coordinates ignored.
    SetWindowPos(P().Fenetre(), nullptr, 0, 0, 200, 150, SWP_NOZORDER | SWP_NOMOVE);
    RECT r{};
    GetWindowRect(P().Fenetre(), &r);
    EXPECT_EQ(630, r.right - r.left);
    EXPECT_EQ(470, r.bottom - r.top);
    ShowWindow(P().Fenetre(), SW_MAXIMIZE);
}

TEST(CadreDisposition, FixedLayoutStacksTheTopBarsAndPutsModulesOnTheRight)
{
    PosteDeTest poste;
    // The layout setting is written to the registry before the process starts, hence a program of
    // its own. Being declared after the workstation, it is destroyed first.
    Programme p(0);
    ASSERT_NE(nullptr, p.Fenetre());
    RECT client{};
    // A client rectangle starts at 0,0, so its right and bottom are the width and height, directly
    // comparable with the bars' rectangles, which Programme::Rectangle gives in the same
    // coordinates.
    GetClientRect(p.Fenetre(), &client);
    const RECT titre = p.Rectangle(kBarreDeTitre);
    const RECT action = p.Rectangle(kBarreAction);
    const RECT modules = p.Rectangle(kBarreModule);
    const RECT status = p.Rectangle(kBarreDeStatus);
    EXPECT_EQ(0, titre.top);
    EXPECT_EQ(client.right, titre.right - titre.left);
    EXPECT_GT(titre.bottom, titre.top);
    // The bars take their places in creation order: title across the top,
    // the module bar down the right below it, the action bar left of it.
    EXPECT_EQ(client.right, modules.right);
    EXPECT_EQ(titre.bottom, modules.top);
    EXPECT_EQ(titre.bottom, action.top);
    EXPECT_EQ(modules.left, action.right);
    EXPECT_EQ(0, action.left);
    EXPECT_EQ(status.top, modules.bottom);
    EXPECT_EQ(client.bottom, status.bottom);

    // Tips over the title bar's buttons, its animation and the two other bars.
    const std::vector<HWND> outils = FenetresAvecBulle(p.Fenetre());
    // These controls are children of the title bar, so they are looked up there and not in the
    // frame. 30188 is the animation, the others are the buttons.
    for (int id : {30186, 30185, 30187, 30188})
        EXPECT_TRUE(AUneBulle(outils, GetDlgItem(p.Barre(kBarreDeTitre), id))) << id;
    EXPECT_TRUE(AUneBulle(outils, p.Barre(kBarreModule)));
    EXPECT_TRUE(AUneBulle(outils, p.Barre(kBarreAction)));
}

TEST(CadreDisposition, DockingLayoutPutsTheTitleBarInTheActionBarsRow)
{
    PosteDeTest poste;
    Programme p(1);
    ASSERT_NE(nullptr, p.Fenetre());
    const RECT titre = p.Rectangle(kBarreDeTitre);
    const RECT action = p.Rectangle(kBarreAction);
    EXPECT_EQ(action.top, titre.top);
    // Only the order within the row is required: a gap between the two bars is accepted, an
    // overlap is not.
    EXPECT_GE(titre.left, action.right);
    EXPECT_NE(nullptr, p.Barre(kBarreModule));

    // The animation has no tip in this layout.
    const std::vector<HWND> outils = FenetresAvecBulle(p.Fenetre());
    for (int id : {30186, 30185, 30187})
        EXPECT_TRUE(AUneBulle(outils, GetDlgItem(p.Barre(kBarreDeTitre), id))) << id;
    EXPECT_FALSE(AUneBulle(outils, GetDlgItem(p.Barre(kBarreDeTitre), 30188)));
    EXPECT_TRUE(AUneBulle(outils, p.Barre(kBarreModule)));
    EXPECT_TRUE(AUneBulle(outils, p.Barre(kBarreAction)));
}

TEST(CadreDisposition, StatusBarSettingZeroStartsWithoutItAndStays)
{
    PosteDeTest poste;
    {
        // The inner block closes the program and waits for its exit before the registry is read,
        // so anything it saves on closing is included in the check. The workstation stays alive
        // around it.
        Programme p(std::nullopt, false);
        ASSERT_NE(nullptr, p.Fenetre());
        // Hidden is not absent: the bar must exist as a window, since Visible alone would also be
        // false for a missing one.
        EXPECT_NE(nullptr, p.Barre(kBarreDeStatus));
        EXPECT_FALSE(p.Visible(kBarreDeStatus));
    }
    EXPECT_EQ(0u, RegReadDword(HKEY_CURRENT_USER, Section("Propriétés\\BarreDeStatus"), "Visible").value_or(1));
}

TEST_F(CadreEnMarche, PatientSetterCopiesTheRecordAndTheNumbersFollow)
{
    // Ecrire copies the whole record without comparing it with the block's size, so a record type
    // used here must fit in these 4096 bytes.
    MemoireDistante memoire(P().Fenetre(), 4096);
    TPatient patient{};
    // Every number is different, so an answer taken from the wrong field shows up. The remaining
    // fields are zero.
    patient.Numero = 77;
    patient.NumeroLien1 = 5;
    patient.NumeroLien2 = 6;
    patient.NumeroMutuelle1 = 8;
    patient.NumeroMutuelle2 = 9;
    patient.NumeroRegime = 10;
    memoire.Ecrire(patient);
    EXPECT_EQ(0, P().Envoyer(WMU_FIXER_PATIENT_COURANT, memoire.Adresse()));
    const struct {
        UINT message;
        LRESULT attendu;
    } cas[] = {{WMU_NUMERO_PATIENT_COURANT, 77}, {WMU_NUMERO_PATIENT_LIE_1, 5}, {WMU_NUMERO_PATIENT_LIE_2, 6},
               {WMU_NUMERO_MUTUELLE_1, 8},      {WMU_NUMERO_MUTUELLE_2, 9},   {WMU_NUMERO_REGIME, 10}};
    for (const auto& c : cas)
        EXPECT_EQ(c.attendu, P().Envoyer(c.message)) << c.message - WM_USER;
    // The answer is an address in the program's process, so the record is read from there, not
    // from the block that was sent.
    EXPECT_EQ(77, memoire.Lire<TPatient>(P().Envoyer(WMU_PATIENT_COURANT)).Numero);
    // Exactly one record: the linked person after it is untouched.
    EXPECT_EQ(0, memoire.Lire<TPatient>(P().Envoyer(WMU_PATIENT_LIE_1)).Numero);

    // An empty record brings the current patient's number back to 0, which the tests written for
    // no open patient rely on.
    patient = TPatient{};
    memoire.Ecrire(patient);
    P().Envoyer(WMU_FIXER_PATIENT_COURANT, memoire.Adresse());
    EXPECT_EQ(0, P().Envoyer(WMU_NUMERO_PATIENT_COURANT));
}

TEST_F(CadreEnMarche, PractitionerSetterTitlesTheWindowSavesAndAnswersTheNumber)
{
    MemoireDistante memoire(P().Fenetre(), 4096);
    TPraticien praticien{};
    praticien.Numero = 12;
    AfxCopyField(praticien.Titre, "Dr");
    AfxCopyField(praticien.Nom, "Martin");
    AfxCopyField(praticien.Prenom, "Paul");
    memoire.Ecrire(praticien);
    EXPECT_EQ(0, P().Envoyer(WMU_FIXER_PRATICIEN_COURANT, memoire.Adresse()));
    EXPECT_EQ(12, P().Envoyer(WMU_INDEX_PRATICIEN_COURANT));
    EXPECT_EQ(12u, RegReadDword(HKEY_CURRENT_USER, Section("Praticien"), "Index").value_or(0));
    // Only this part of the title is checked: title, name and first name, in that order, after the
    // separator. The whole title is printed on failure.
    EXPECT_NE(std::string::npos, Titre(P().Fenetre()).find(" - Dr Martin Paul")) << Titre(P().Fenetre());
    EXPECT_EQ(std::string("Martin"), memoire.Lire<TPraticien>(P().Envoyer(WMU_PRATICIEN_COURANT)).Nom);

    // A number other than 12 shows that the session's practitioner and the current one are kept
    // apart: setting the first to 31 leaves the second at 12.
    praticien.Numero = 31;
    memoire.Ecrire(praticien);
    P().Envoyer(WMU_FIXER_PRATICIEN_SESSION, memoire.Adresse());
    EXPECT_EQ(31, P().Envoyer(WMU_NUMERO_PRATICIEN_SESSION));
    EXPECT_EQ(12, P().Envoyer(WMU_INDEX_PRATICIEN_COURANT));
}

TEST_F(CadreEnMarche, PseudoUserAnswersMinusOneAndAnUnknownPractitionerLeavesTheIndex)
{
    // A marker: had the setter saved the user's number, the 5 would have been replaced by the time
    // it is read back.
    RegWriteDword(HKEY_CURRENT_USER, Section("Utilisateur"), "Index", 5);
    MemoireDistante memoire(P().Fenetre(), 4096);
    TUtilisateur utilisateur{};
    utilisateur.Numero = -1;
    AfxCopyField(utilisateur.Nom, "Personne");
    memoire.Ecrire(utilisateur);
    EXPECT_EQ(0, P().Envoyer(WMU_FIXER_UTILISATEUR_COURANT, memoire.Adresse()));
    EXPECT_EQ(-1, P().Envoyer(WMU_INDEX_UTILISATEUR_COURANT));
    EXPECT_EQ(std::string("Personne"), memoire.Lire<TUtilisateur>(P().Envoyer(WMU_UTILISATEUR_COURANT)).Nom);
    // The current practitioner is not on file: no saved index.
    EXPECT_EQ(5u, RegReadDword(HKEY_CURRENT_USER, Section("Utilisateur"), "Index").value_or(0));

    utilisateur.Numero = 4;
    memoire.Ecrire(utilisateur);
    P().Envoyer(WMU_FIXER_UTILISATEUR_COURANT, memoire.Adresse());
    EXPECT_EQ(4, P().Envoyer(WMU_INDEX_UTILISATEUR_COURANT));
}

TEST(CadreClavier, CtrlDigitsRunTheActionsByPositionAndF1OpensHelp)
{
    // The frame takes the program's keyboard table of its own resource number.
    HMODULE programme = LoadLibraryExA(BinPath("QUARTEX.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, programme);
    HACCEL table = LoadAcceleratorsA(programme, MAKEINTRESOURCEA(30028));
    ASSERT_NE(nullptr, table);
    ACCEL touches[32] = {};
    // Returns the number of entries copied, 32 at most, which bounds the search below.
    const int n = CopyAcceleratorTableA(table, touches, 32);
    // Finds the command of a key with exactly these modifiers, or -1. FNOINVERT only concerns menu
    // highlighting and is masked out; any other difference rejects the entry, so an entry for
    // Ctrl+1 does not answer for 1 alone.
    auto commande = [&](BYTE etat, WORD touche) -> int {
        for (int i = 0; i < n; ++i)
            if ((touches[i].fVirt & ~FNOINVERT) == (etat | FVIRTKEY) && touches[i].key == touche)
                return touches[i].cmd;
        return -1;
    };
    // Ctrl+1 is the first listed action, Ctrl+0 the tenth.
    EXPECT_EQ(30251, commande(FCONTROL, '1'));
    // The commands follow one another: 30251 for 1, eight further for 9, and 0 comes after 9 with
    // 30260.
    EXPECT_EQ(30259, commande(FCONTROL, '9'));
    EXPECT_EQ(30260, commande(FCONTROL, '0'));
    EXPECT_EQ(0xE146, commande(0, VK_F1));
    EXPECT_EQ(0xE145, commande(FSHIFT, VK_F1));
    // A digit without Ctrl must stay free for typing.
    EXPECT_EQ(-1, commande(0, '1'));
    DestroyAcceleratorTable(table);
    FreeLibrary(programme);
}
