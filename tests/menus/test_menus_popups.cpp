// The main window's menu bar and its live popups in the test's own process:
// the frame over a plain window, the workstation's data file, the French
// language library. Each popup is opened as the system opens it
// (WM_INITMENUPOPUP with its position) and read back.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "cadre_de_test.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "menu_popups.h"
#include "qx_ids.h"
#include "poste_en_processus.h"
#include "startup_fixture.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"

using namespace qxtest;

namespace {

// Checks what the frame puts into its menus by setting up the inputs, opening a popup and reading
// back the resulting menu handle. The inputs are the cabinet record, rows inserted into the
// tables, the application's ini entries and the document's current practitioner, user and patient.
// The fixture creates the environment, the document and the frame, then builds the bar, so a test
// that changes the users switch has to rebuild the bar before opening the popup that depends on
// it. The other popups are refilled when they open, which is why tests change data and simply open
// again. A thread hook counts recalculations of the frame to tell whether the bar was redrawn, and
// the last test reads the two language libraries without any frame.
constexpr int kPosPatientsRecents = 0;
constexpr int kPosParametres = 2;
constexpr int kPosPraticiens = 4;
// From position 5 on, these values hold only while the users popup is absent. It is inserted at 5
// and moves Actions to 6, the chairs to 7 and the modules to 9; the settings at 2 and the
// practitioners at 4 stay where they are.
constexpr int kPosActions = 5;
constexpr int kPosFauteuils = 6;
constexpr int kPosModules = 8;   // French menu bar
// Counted without the users popup; with it the bar has 11.
constexpr int kNombreDePopupsFrancais = 10;

// Returns the raw text, with its ampersand and any tabbed shortcut, cut at 255 characters. The
// buffer starts zeroed, so an item without text gives an empty string.
std::string Texte(HMENU menu, int position)
{
    char texte[256] = {};
    GetMenuStringA(menu, static_cast<UINT>(position), texte, sizeof texte, MF_BYPOSITION);
    return texte;
}

// The position must exist: GetMenuState answers -1, with all bits set, for a missing item, and
// that would read as checked. Tests therefore check the item count or the command first where the
// length of the list is in question.
bool Coche(HMENU menu, int position)
{
    return (GetMenuState(menu, static_cast<UINT>(position), MF_BYPOSITION) & MF_CHECKED) != 0;
}

// Finds the first item carrying the command, or gives -1. Separators report 0 and items that open
// a submenu report -1, so neither is mistaken for a real command.
int PositionDe(HMENU menu, UINT id)
{
    for (int i = 0; i < GetMenuItemCount(menu); ++i)
        if (GetMenuItemID(menu, i) == id)
            return i;
    return -1;
}

// Google Test makes a new fixture object for each test, so the environment, document and frame are
// never carried from one test to the next.
class MenusDuCadre : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_environnement =
            std::make_unique<PosteEnProcessus>("test_menus_popups", PosteEnProcessus::Ressources::Langue);
        // A fatal failure here ends SetUp before the document and the frame are made, and the test
        // body is then skipped.
        ASSERT_TRUE(m_environnement->Pret());
        m_document = std::make_unique<CQUARTELIS32Doc>();
        m_cadre = std::make_unique<CCadreDeTest>();
        ASSERT_TRUE(m_cadre->Creer());
        // The cabinet record is reached through a global accessor, so it is reset before the bar
        // is built. The bar therefore starts with the users switch off and its ten popups,
        // whatever the data file holds.
        Cabinet() = TCabinet{};
        m_cadre->ConstruireMenus();
    }
    // Releases in the reverse of the creation order, so the frame goes while the document and the
    // tables still exist. It also runs when SetUp fails halfway, and resetting an empty pointer
    // does nothing.
    void TearDown() override
    {
        m_cadre.reset();
        m_document.reset();
        m_environnement.reset();
    }

    // Gives a reference to the live record, not a copy: what a test assigns is what the frame
    // reads at its next rebuild or popup opening.
    static TCabinet& Cabinet() { return GetFileCabinet()->Cabinet(); }
    // Asked of the window each time, because the bar's handle changes when a module's menu takes
    // the place of the main one.
    HMENU Barre() const { return GetMenu(m_cadre->m_hWnd); }
    // Opens the popup at that position of the bar as the system does.
    HMENU Ouvrir(int position) const
    {
        HMENU popup = GetSubMenu(Barre(), position);
        // SendMessage returns after the frame has handled the message, so the popup is already
        // filled when its handle is given back. The low word carries the position in the bar;
        // FALSE in the high word says it is not the window's system menu.
        SendMessageA(m_cadre->m_hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(popup), MAKELPARAM(position, FALSE));
        return popup;
    }

    // The names are derived from the code, so the menu text can be predicted: code P05 gives "P05
    // - Dr NomP05 PrenomP05".
    static void AjouterPraticien(int numero, const char* code)
    {
        TPraticien praticien{};
        praticien.Numero = numero;
        AfxCopyField(praticien.CodeCourt, code);
        AfxCopyField(praticien.Titre, "Dr");
        AfxCopyField(praticien.Nom, (std::string("Nom") + code).c_str());
        AfxCopyField(praticien.Prenom, (std::string("Prenom") + code).c_str());
        // Insert answers 0 on success. A fatal assertion in a helper leaves the helper but not the
        // calling test, which goes on with the record missing.
        ASSERT_EQ(0, GetBtrievePraticiens()->Insert(praticien));
    }
    // Sets no title or first name; the expected menu text for code U30 is just "U30 - NomU30".
    static void AjouterUtilisateur(int numero, const char* code)
    {
        TUtilisateur utilisateur{};
        utilisateur.Numero = numero;
        AfxCopyField(utilisateur.Code, code);
        AfxCopyField(utilisateur.Nom, (std::string("Nom") + code).c_str());
        ASSERT_EQ(0, GetBtrieveUtilisateurs()->Insert(utilisateur));
    }
    // With the fixed title and first name, patient 12 named DUPONT is expected in the menu as "M
    // DUPONT Jean (12)".
    static void AjouterPatient(int numero, const char* nom)
    {
        TPatient patient{};
        patient.Numero = numero;
        AfxCopyField(patient.Civilite, "M");
        AfxCopyField(patient.Nom, nom);
        AfxCopyField(patient.Prenom, "Jean");
        ASSERT_EQ(0, GetBtrieveLesPatients()->Insert(patient));
    }
    // Entries of different kinds share this table and are told apart by category; the chairs are
    // those under "FAUT".
    static void AjouterParametre(const char* categorie, const char* code, const char* libelle)
    {
        TParamGeneraux parametre{};
        AfxCopyField(parametre.Categorie, categorie);
        AfxCopyField(parametre.Code, code);
        AfxCopyField(parametre.Libelle, libelle);
        ASSERT_EQ(0, GetBtrieveParamGeneraux()->Insert(parametre));
    }

    std::unique_ptr<PosteEnProcessus> m_environnement;
    std::unique_ptr<CQUARTELIS32Doc> m_document;
    std::unique_ptr<CCadreDeTest> m_cadre;
};

} // namespace

// --- the menu bar ---------------------------------------------------------

TEST_F(MenusDuCadre, UsersPopupComesOnceAndGoesWithTheSwitch)
{
    ASSERT_EQ(kNombreDePopupsFrancais, GetMenuItemCount(Barre()));
    // -1 stands for a popup that is not in the bar.
    EXPECT_EQ(-1, m_cadre->m_nPosMenuUtilisateurs);

    Cabinet().DroitsUtilisateurs = 1;
    // Rebuilding three times with the switch on must leave 11 popups each time: a rebuild that
    // inserted without noticing the existing popup would reach 12 on the second round.
    for (int fois = 0; fois < 3; ++fois) {
        m_cadre->ConstruireMenus();
        ASSERT_EQ(kNombreDePopupsFrancais + 1, GetMenuItemCount(Barre())) << fois;
        EXPECT_EQ("&Utilisateurs", Texte(Barre(), 5));
        EXPECT_EQ(5, m_cadre->m_nPosMenuUtilisateurs);
        EXPECT_EQ(6, m_cadre->m_nPosMenuActions);
        EXPECT_EQ(7, m_cadre->m_nPosMenuFauteuils);
        EXPECT_EQ(kPosModules + 1, m_cadre->m_nPosMenuModules);
    }
    HMENU utilisateurs = GetSubMenu(Barre(), 5);
    // Before it is opened, the popup holds just its two fixed items, the command and a separator,
    // whose identifier reads as 0. The user list is added after them on opening, hence the offset
    // of 2 in the list tests.
    ASSERT_EQ(2, GetMenuItemCount(utilisateurs));
    EXPECT_EQ(ID_CHANGER_UTILISATEUR, GetMenuItemID(utilisateurs, 0));
    EXPECT_EQ("&Changer d'utilisateur...", Texte(utilisateurs, 0));
    EXPECT_EQ(0u, GetMenuItemID(utilisateurs, 1));

    // Switching back must undo everything: the popup, its pointer and its position go, and Actions
    // returns from 6 to 5.
    Cabinet().DroitsUtilisateurs = 0;
    m_cadre->ConstruireMenus();
    EXPECT_EQ(kNombreDePopupsFrancais, GetMenuItemCount(Barre()));
    EXPECT_EQ("A&ctions", Texte(Barre(), 5));
    EXPECT_EQ(nullptr, m_cadre->m_pMenuUtilisateurs);
    EXPECT_EQ(kPosActions, m_cadre->m_nPosMenuActions);
    EXPECT_EQ(-1, m_cadre->m_nPosMenuUtilisateurs);
}

// How many times the frame's non-client area is recomputed (what redrawing
// the menu bar costs) during one call on this thread.
HWND g_cadreCompte = nullptr;
// A hook procedure receives no context pointer, so the window to watch and the count are kept in
// globals, which RecalculsDuCadre sets before it installs the hook.
int g_recalculsDuCadre = 0;

// Called before a sent message reaches its window procedure. It counts WM_NCCALCSIZE for the
// watched frame alone, since other windows of the thread pass through the same hook, and hands the
// call on so that other hooks still work.
LRESULT CALLBACK CompterRecalculs(int code, WPARAM w, LPARAM l)
{
    const auto* message = reinterpret_cast<const CWPSTRUCT*>(l);
    if (code == HC_ACTION && message->hwnd == g_cadreCompte && message->message == WM_NCCALCSIZE)
        ++g_recalculsDuCadre;
    return CallNextHookEx(nullptr, code, w, l);
}

// Runs the call with the hook in place and returns how many recalculations it caused. The hook
// covers the current thread only, so the frame must belong to the calling thread; messages sent
// before or after the call are not counted.
template <class Appel>
int RecalculsDuCadre(HWND cadre, Appel appel)
{
    g_cadreCompte = cadre;
    g_recalculsDuCadre = 0;
    HHOOK crochet = SetWindowsHookExA(WH_CALLWNDPROC, CompterRecalculs, nullptr, GetCurrentThreadId());
    appel();
    UnhookWindowsHookEx(crochet);
    return g_recalculsDuCadre;
}

TEST_F(MenusDuCadre, TheMenuBarIsRedrawnOnlyWhenItChanges)
{
    // The bar must already show the main menu. Otherwise the first case would redraw because the
    // menu is replaced, as the end of this test shows, and not because of the users switch.
    ASSERT_EQ(m_cadre->m_pMenuPrincipal->m_hMenu, Barre());
    struct Cas {
        const char* nom;
        BYTE utilisateurs;
        bool redessinee;
    };
    // The order matters: each case starts from the bar the previous one left. The sequence 0, 1,
    // 1, 0, starting from the fixture's 0, covers no change, insertion, no change and removal.
    const Cas cas[] = {
        {"no users, nothing changes", 0, false},
        {"users: their popup comes", 1, true},
        {"users again, nothing changes", 1, false},
        {"no users: their popup goes", 0, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Cabinet().DroitsUtilisateurs = c.utilisateurs;
        const int recalculs = RecalculsDuCadre(m_cadre->m_hWnd, [&] { m_cadre->ConstruireMenus(); });
        // Only the presence of a recalculation is compared, because the number Windows makes for
        // one change is not fixed; it is printed on failure.
        EXPECT_EQ(c.redessinee, recalculs > 0) << recalculs;
    }
    // A module's menu replaced by the main one: the bar is drawn anew.
    CMenu module;
    ASSERT_TRUE(module.CreateMenu());
    module.AppendMenu(MF_STRING, 27000, "Module");
    m_cadre->FixerMenuModule(&module, 1, 2, 3);
    EXPECT_GT(RecalculsDuCadre(m_cadre->m_hWnd, [&] { m_cadre->ConstruireMenus(); }), 0);
    // The rebuild has destroyed this menu, so the wrapper must let go of the handle; its
    // destructor would otherwise destroy it a second time.
    module.Detach();
}

TEST_F(MenusDuCadre, ItalianInterfaceLabelsTheUsersPopupUtenti)
{
    // 0x410 is the Windows identifier for Italian. It is set after the fixture has built the bar,
    // so the bar keeps the French count of popups while the label and the module position follow
    // the new language.
    FixeLangID(0x410);
    Cabinet().DroitsUtilisateurs = 1;
    m_cadre->ConstruireMenus();
    // The second rebuild has to recognise the popup under its Italian label as well; if it did
    // not, the count would be 12.
    m_cadre->ConstruireMenus();
    EXPECT_EQ(kNombreDePopupsFrancais + 1, GetMenuItemCount(Barre()));
    EXPECT_EQ("&Utenti", Texte(Barre(), 5));
    EXPECT_EQ(8, m_cadre->m_nPosMenuModules); // 7 for Italian, after the users popup
}

TEST_F(MenusDuCadre, ModuleMenuIsDestroyedByTheNextRebuild)
{
    CMenu module;
    ASSERT_TRUE(module.CreateMenu());
    module.AppendMenu(MF_STRING, 27000, "Module");
    m_cadre->FixerMenuModule(&module, 1, 2, 3);
    EXPECT_EQ(module.m_hMenu, Barre());
    // Positions that have no counterpart in a module's menu are set to -1, so the main menu's old
    // positions are not applied to another bar.
    EXPECT_EQ(-1, m_cadre->m_nPosMenuFauteuils);
    EXPECT_EQ(-1, m_cadre->m_nPosMenuPatientsRecents);

    m_cadre->ConstruireMenus();
    EXPECT_EQ(m_cadre->m_pMenuPrincipal->m_hMenu, Barre());
    // The wrapper still holds the old handle value here, which is what lets the test ask Windows
    // whether that menu still exists.
    EXPECT_FALSE(IsMenu(module.m_hMenu));
    module.Detach();
}

// --- practitioners and users ---------------------------------------------

TEST_F(MenusDuCadre, PractitionersPopupListsThirtyInKeyOrderWithTheCurrentOneChecked)
{
    // Inserted from the last code to the first: the popup follows the codes.
    for (int n = 31; n >= 1; --n) {
        // Room for exactly three characters and the terminator: P01 to P31 fit, a three-digit
        // number would be cut.
        char code[4];
        std::snprintf(code, sizeof code, "P%02d", n);
        AjouterPraticien(100 + n, code);
    }
    // Number 105 belongs to code P05, the fifth in key order, so the check mark is expected at i =
    // 4, which is item 6 of the popup.
    m_document->m_Praticien.Numero = 105;
    HMENU popup = Ouvrir(kPosPraticiens);
    // Two fixed items, then thirty practitioners: of the 31 inserted, P31 is left out.
    ASSERT_EQ(2 + 30, GetMenuItemCount(popup));
    EXPECT_EQ(ID_OUVRIR_SESSION, GetMenuItemID(popup, 0));
    for (int i = 0; i < 30; ++i) {
        char attendu[64];
        std::snprintf(attendu, sizeof attendu, "P%02d - Dr NomP%02d PrenomP%02d", i + 1, i + 1, i + 1);
        EXPECT_EQ(ID_CHOISIR_PRATICIEN_PREMIER + i, GetMenuItemID(popup, 2 + i)) << i;
        EXPECT_EQ(attendu, Texte(popup, 2 + i)) << i;
        EXPECT_EQ(i == 4, Coche(popup, 2 + i)) << i;
        // The frame keeps the practitioner number for each listed row, so a command identifier can
        // be turned back into a practitioner: the row of P01 holds 101.
        EXPECT_EQ(101 + i, m_cadre->m_NumerosPraticiens[i]) << i;
    }
    // A second opening rebuilds the list.
    EXPECT_EQ(2 + 30, GetMenuItemCount(Ouvrir(kPosPraticiens)));
}

TEST_F(MenusDuCadre, PseudoPractitionersOnlyInTheAccountingGroup)
{
    AjouterPraticien(4, "AAA");
    m_document->m_Praticien.Numero = 4;
    // The first and third pseudo-practitioners are switched on and the second is not, so two extra
    // rows are expected in the accounting group.
    Cabinet().PseudoPraticien1 = 1;
    Cabinet().PseudoPraticien3 = 1;
    m_document->m_bPseudoPraticien3 = TRUE;

    // Elsewhere the pseudo-practitioners are not offered and the choice goes.
    m_cadre->BarreDeBoutonDeModule().FixerGroupeCourant(ID_GROUPE_ACCUEIL_QUARTELIS);
    HMENU popup = Ouvrir(kPosPraticiens);
    // Two fixed items and practitioner AAA. Opening the popup is also what clears the document's
    // flag, and the check mark then falls back on practitioner 4.
    EXPECT_EQ(3, GetMenuItemCount(popup));
    EXPECT_TRUE(Coche(popup, 2));
    EXPECT_FALSE(m_document->m_bPseudoPraticien3);

    // Set again because the previous opening cleared it; without this line the accounting case
    // would start with practitioner 4 as the current choice.
    m_document->m_bPseudoPraticien3 = TRUE;
    m_cadre->BarreDeBoutonDeModule().FixerGroupeCourant(ID_GROUPE_COMPTABILITE);
    popup = Ouvrir(kPosPraticiens);
    // Two fixed items, one practitioner, then the two pseudo-practitioners that are switched on.
    ASSERT_EQ(5, GetMenuItemCount(popup));
    EXPECT_FALSE(Coche(popup, 2)); // -3 is current, not practitioner 4
    EXPECT_EQ(ID_CHOISIR_TOUS_LES_PRATICIENS, GetMenuItemID(popup, 3));
    EXPECT_EQ("Tous les praticiens (SCM)", Texte(popup, 3));
    EXPECT_FALSE(Coche(popup, 3));
    EXPECT_EQ(ID_CHOISIR_PSEUDO_PRATICIEN_3, GetMenuItemID(popup, 4));
    EXPECT_TRUE(Coche(popup, 4));
    EXPECT_TRUE(m_document->m_bPseudoPraticien3);
}

TEST_F(MenusDuCadre, UsersPopupListsThePseudoUserThenThirtyUsers)
{
    Cabinet().DroitsUtilisateurs = 1;
    // The bar must be rebuilt first: without the users popup, position 5 is Actions.
    m_cadre->ConstruireMenus();
    for (int n = 31; n >= 1; --n) {
        char code[4];
        std::snprintf(code, sizeof code, "U%02d", n);
        AjouterUtilisateur(200 + n, code);
    }
    m_document->m_bAucunUtilisateur = TRUE;
    HMENU popup = Ouvrir(5);
    // Two fixed items, the anonymous user, then thirty of the 31 users; U31 is left out.
    ASSERT_EQ(2 + 1 + 30, GetMenuItemCount(popup));
    EXPECT_EQ(ID_CHOISIR_AUCUN_UTILISATEUR, GetMenuItemID(popup, 2));
    EXPECT_EQ("ANON - Utilisateur anonyme", Texte(popup, 2));
    EXPECT_TRUE(Coche(popup, 2));
    // Slot 0 belongs to the anonymous user and holds -1, so the users start at slot 1. U30 is thus
    // in slot 30, at item 32 of the popup, with number 230.
    EXPECT_EQ(-1, m_cadre->m_NumerosUtilisateurs[0]);
    EXPECT_EQ(ID_CHOISIR_UTILISATEUR_DERNIER, GetMenuItemID(popup, 32));
    EXPECT_EQ("U30 - NomU30", Texte(popup, 32));
    EXPECT_EQ(230, m_cadre->m_NumerosUtilisateurs[30]);

    m_document->m_bAucunUtilisateur = FALSE;
    // Number 203 is U03, found at item 2 + 3 = 5. The loop starts at item 2 so that it also proves
    // the anonymous user has lost its check mark.
    m_document->m_Utilisateur.Numero = 203;
    popup = Ouvrir(5);
    ASSERT_EQ(33, GetMenuItemCount(popup));
    for (int i = 2; i < 33; ++i)
        EXPECT_EQ(i == 5, Coche(popup, i)) << i;
}

// --- recent patients and act cycles --------------------------------------

TEST_F(MenusDuCadre, RecentPatientsSkipTheMissingOnesAndFindTheCycles)
{
    AjouterPatient(12, "DUPONT");
    AjouterPatient(7, "MARTIN");
    // Patient 99 has no record on purpose, to leave a gap in the middle of the list.
    EcrireApplicationIni("Propriétés\\MRU", "Patient", "12;99;7;");
    // Empties the record buffer after the inserts, so that a number of 0 read after the popup
    // opens shows that the lookups put the buffer back.
    GetBtrieveLesPatients()->ClearRecord();

    HMENU popup = Ouvrir(kPosPatientsRecents);
    EXPECT_EQ(ID_PATIENT_RECENT_PREMIER, GetMenuItemID(popup, 0));
    EXPECT_EQ("M DUPONT Jean (12)", Texte(popup, 0));
    // The command follows the index in the stored list, not the row shown: patient 7 is entry 2
    // but sits in row 1, because 99 was skipped. A command can therefore be matched with its entry
    // in the list.
    EXPECT_EQ(ID_PATIENT_RECENT_PREMIER + 2, GetMenuItemID(popup, 1));
    EXPECT_EQ("M MARTIN Jean (7)", Texte(popup, 1));
    EXPECT_EQ(ID_FICHIER_NOUVEAU, GetMenuItemID(popup, 2));
    // The lookups leave the patients table's buffer as it was.
    EXPECT_EQ(0, GetBtrieveLesPatients()->Patient().Numero);

    // Opening again replaces the list.
    const int avant = GetMenuItemCount(popup);
    EXPECT_EQ(avant, GetMenuItemCount(Ouvrir(kPosPatientsRecents)));

    // At most n entries of the list are looked at.
    EcrireApplicationIni("Propriétés\\MRU", "NombreMaximum", 2);
    popup = Ouvrir(kPosPatientsRecents);
    // A missing patient uses up a place: with a limit of 2, entries 12 and 99 are looked at, 12
    // alone is shown and patient 7 is not reached.
    EXPECT_EQ(avant - 1, GetMenuItemCount(popup));
    EXPECT_EQ(ID_FICHIER_NOUVEAU, GetMenuItemID(popup, 1));
}

TEST_F(MenusDuCadre, RecentPatientsAreAtMostTwentyFive)
{
    std::string liste;
    for (int n = 101; n <= 130; ++n) {
        AjouterPatient(n, "P");
        liste += std::to_string(n) + ";";
    }
    EcrireApplicationIni("Propriétés\\MRU", "Patient", liste.c_str());
    // The limit asked for is above 25 and 30 patients exist, so it is the fixed cap that stops the
    // list: 101 to 125 fill rows 0 to 24.
    EcrireApplicationIni("Propriétés\\MRU", "NombreMaximum", 40);
    HMENU popup = Ouvrir(kPosPatientsRecents);
    EXPECT_EQ(ID_PATIENT_RECENT_DERNIER, GetMenuItemID(popup, 24));
    EXPECT_EQ("M P Jean (125)", Texte(popup, 24));
    EXPECT_EQ(ID_FICHIER_NOUVEAU, GetMenuItemID(popup, 25));
}

TEST_F(MenusDuCadre, CycleSubmenuListsTheClosedCyclesOfTheCurrentPatient)
{
    AjouterPatient(12, "DUPONT");
    AjouterPatient(7, "MARTIN");
    AjouterPraticien(4, "AAA");
    EcrireApplicationIni("Propriétés\\MRU", "Patient", "12;99;7;");
    UINT32 jour = 0;
    UINT32 heure = 0;
    DATEtoUINT32(jour, heure, 45691.0); // 3 February 2025
    // Cycle 60 would take the command of a module-bar group: it is not listed.
    for (int cycle : {1, 2, 60}) {
        TFichePatient fiche{};
        fiche.Numero = static_cast<std::uint32_t>(cycle);
        fiche.NumeroPatient = 12;
        fiche.Type = FICHE_TOTAUX_CYCLE;
        fiche.Date = jour;
        // Cycle 2 refers to a practitioner that does not exist, to show which name is displayed
        // when the lookup finds nothing.
        fiche.NumeroPraticien = cycle == 1 ? 4 : 999; // 999: no such practitioner
        fiche.NumeroCycle = static_cast<std::uint8_t>(cycle);
        ASSERT_EQ(0, GetBtrieveFichesPatient()->Insert(fiche));
    }
    m_document->Patient().Numero = 12;
    // Makes cycle 2 the current one, so the check mark is expected on its row and not on the two
    // fixed choices or on cycle 1.
    EcrireApplicationIni("Propriétés\\Cycle", "Courant", 2);

    HMENU popup = Ouvrir(kPosPatientsRecents);
    // Two patients listed, six fixed items: the submenu is the ninth item.
    HMENU cycles = GetSubMenu(popup, 8);
    ASSERT_NE(nullptr, cycles);
    ASSERT_EQ(ID_AUCUN_CYCLE, GetMenuItemID(cycles, 0));
    EXPECT_FALSE(Coche(cycles, 0));
    EXPECT_FALSE(Coche(cycles, 1));
    // The first cycle's row is searched for and not assumed, so the test does not depend on how
    // many fixed items stand before the cycles. The command is the base plus the cycle number.
    const int premier = PositionDe(cycles, ID_CHOISIR_CYCLE_PREMIER + 1);
    ASSERT_GE(premier, 0);
    EXPECT_EQ("Cycle 1 (Dr NomAAA PrenomAAA - 03/02/2025)", Texte(cycles, premier));
    EXPECT_FALSE(Coche(cycles, premier));
    // An unknown practitioner keeps the previous record's name.
    EXPECT_EQ(ID_CHOISIR_CYCLE_PREMIER + 2, GetMenuItemID(cycles, premier + 1));
    EXPECT_EQ("Cycle 2 (Dr NomAAA PrenomAAA - 03/02/2025)", Texte(cycles, premier + 1));
    EXPECT_TRUE(Coche(cycles, premier + 1));
    EXPECT_EQ(premier + 2, GetMenuItemCount(cycles));
    // The stored total counts cycle 60 as well, although the submenu lists only cycles 1 and 2.
    EXPECT_EQ(3, LireApplicationIni("Propriétés\\Cycle", "Total", 0));
    const int nombre = GetMenuItemCount(cycles);

    // All cycles: -1; the list is rebuilt, not added to.
    EcrireApplicationIni("Propriétés\\Cycle", "Courant", -1);
    Ouvrir(kPosPatientsRecents);
    // The same submenu handle is read again: opening the parent popup refills this submenu in
    // place and does not replace it.
    EXPECT_EQ(nombre, GetMenuItemCount(cycles));
    EXPECT_TRUE(Coche(cycles, 1));
    EXPECT_FALSE(Coche(cycles, premier + 1));

    // Without a patient the cycles go and nothing is checked.
    m_document->Patient().Numero = 0;
    Ouvrir(kPosPatientsRecents);
    EXPECT_EQ(-1, PositionDe(cycles, ID_CHOISIR_CYCLE_PREMIER + 1));
    // The two cycle rows are removed and the fixed items stay.
    EXPECT_EQ(nombre - 2, GetMenuItemCount(cycles));
    EXPECT_FALSE(Coche(cycles, 1));

    // The cycle submenu itself is left alone when it opens.
    m_document->Patient().Numero = 12;
    // The message carries position 0, the same as the recent patients popup, and the patient has
    // cycles again. If the frame went by the position alone it would refill the list and the count
    // would rise by 2.
    SendMessageA(m_cadre->m_hWnd, WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(cycles), MAKELPARAM(0, FALSE));
    EXPECT_EQ(nombre - 2, GetMenuItemCount(cycles));
}

// --- chairs and actions ---------------------------------------------------

TEST_F(MenusDuCadre, ChairsPopupListsAtMostFiftyChairsOfTheirCategory)
{
    // Inserts from the highest number down, so that ascending rows in the popup come from the key
    // order and not from the order of insertion.
    auto ajouterFauteuils = [this](int premier, int dernier) {
        for (int n = dernier; n >= premier; --n) {
            char code[5];
            char libelle[16];
            std::snprintf(code, sizeof code, "F%02d", n);
            std::snprintf(libelle, sizeof libelle, "Fauteuil %02d", n);
            AjouterParametre("FAUT", code, libelle);
        }
    };
    // The category's own entry and its neighbours in key order are no chairs.
    AjouterParametre("FAUT", "", "Fauteuils");
    // One neighbour sorts before "FAUT" and is a prefix of it, the other sorts after; they show
    // that the reading starts and stops at the exact category.
    AjouterParametre("FAU", "X1", "Autre");
    AjouterParametre("GGG", "X2", "Autre");
    ajouterFauteuils(1, 3);
    m_cadre->m_strFauteuil = "F03";
    HMENU popup = Ouvrir(kPosFauteuils);
    // The choice of no chair comes first, then the three chairs, so chair n is at item n and F03
    // is expected checked at item 3.
    ASSERT_EQ(1 + 3, GetMenuItemCount(popup));
    EXPECT_EQ(ID_CHOISIR_FAUTEUIL_PREMIER, GetMenuItemID(popup, 0));
    EXPECT_FALSE(Coche(popup, 0));
    EXPECT_EQ("F01 - Fauteuil 01", Texte(popup, 1));
    EXPECT_TRUE(Coche(popup, 3));

    // Brings the total to 52 chairs; the popup stops at fifty, so F51 and F52 are left out and the
    // last command of the range falls on F50.
    ajouterFauteuils(4, 52);
    popup = Ouvrir(kPosFauteuils);
    ASSERT_EQ(1 + 50, GetMenuItemCount(popup));
    EXPECT_EQ(ID_CHOISIR_FAUTEUIL_PREMIER + 1, GetMenuItemID(popup, 1));
    EXPECT_EQ(ID_CHOISIR_FAUTEUIL_DERNIER, GetMenuItemID(popup, 50));
    EXPECT_EQ("F50 - Fauteuil 50", Texte(popup, 50));
    for (int i = 1; i <= 50; ++i)
        EXPECT_EQ(i == 3, Coche(popup, i)) << i;

    // An empty chair code selects the first item, which stands for no chair.
    m_cadre->m_strFauteuil.Empty();
    popup = Ouvrir(kPosFauteuils);
    EXPECT_EQ(51, GetMenuItemCount(popup));
    EXPECT_TRUE(Coche(popup, 0));
    EXPECT_FALSE(Coche(popup, 3));
}

TEST_F(MenusDuCadre, ActionsPopupNumbersTheButtonsModuloTen)
{
    CBarreDeBoutonDAction& barre = m_cadre->BarreDeBoutonDAction();
    // Eleven buttons, one more than there are digits, so that the numbering has to wrap round.
    for (int id = 24500; id < 24511; ++id)
        ASSERT_TRUE(barre.AjouterBouton(id));
    barre.FixerEtatBouton(24503, CBarreDeBoutonDAction::kEnfonce);
    HMENU popup = Ouvrir(kPosActions);
    ASSERT_EQ(11 + 2, GetMenuItemCount(popup));
    // The shortcut digit is the row number counted from 1, modulo 10: row 8 gives 9, row 9 gives
    // 10 and so 0, row 10 gives 11 and so 1 again.
    EXPECT_TRUE(Texte(popup, 8).ends_with("\tCtrl+9"));
    EXPECT_TRUE(Texte(popup, 9).ends_with("\tCtrl+0"));
    EXPECT_TRUE(Texte(popup, 10).ends_with("\tCtrl+1"));
    for (int i = 0; i < 11; ++i)
        EXPECT_EQ(i == 3, Coche(popup, i)) << i;
    EXPECT_EQ(ID_MESSAGE_RESEAU, GetMenuItemID(popup, 12));
    EXPECT_EQ("&Message réseau...", Texte(popup, 12));

    m_cadre->BarreDeBoutonDeModule().FixerGroupeCourant(ID_GROUPE_COMPTABILITE);
    popup = Ouvrir(kPosActions);
    // The accounting group adds two items after the network message: a separator at 13 and its own
    // command at 14.
    ASSERT_EQ(11 + 4, GetMenuItemCount(popup));
    EXPECT_EQ(0u, GetMenuItemID(popup, 13));
    EXPECT_EQ(ID_COMPTABILITE_AGA, GetMenuItemID(popup, 14));
    EXPECT_EQ("Comptabilité &AGA...", Texte(popup, 14));
}

// --- modules by group -----------------------------------------------------

TEST_F(MenusDuCadre, ModulesPopupShowsTheGroupsInColumnsOfTenRows)
{
    CBarreDeBoutonDeModule& barre = m_cadre->BarreDeBoutonDeModule();
    barre.FixerGroupeCourant(ID_GROUPE_AGENDA);
    // The agenda group (position 3) shows its first and third modules only.
    EcrireApplicationIni("Propriétés\\BarreDeBoutonDeModule", "ItemsMask3", 0x5);
    HMENU popup = Ouvrir(kPosModules);

    struct Groupe {
        UINT id;
        bool separateur; // odd positions follow under a separator
        bool colonne;    // even ones but the first open a column
        std::vector<UINT> modules;
    };
    const Groupe attendus[] = {
        {ID_GROUPE_ACCUEIL_QUARTELIS, false, false, {30036, 30037, 30038, 30039, 30040, 30041, 30042, 30043, 30060, 30053}},
        {ID_GROUPE_IMAGERIE, true, false, {30036, 30053, 30050, 30101, 30057, 30056, 30105, 30106, 30129, 30124}},
        {ID_GROUPE_COMPTABILITE, false, true, {30081, 30075, 30073, 30077, 30078, 30096, 30097, 30098, 30117, 30074}},
        {ID_GROUPE_AGENDA, true, false, {30059, 30061}},
        {ID_GROUPE_GESTION, false, true, {30085, 30084, 30132, 30080, 30086, 30088, 30089, 30103, 30123, 30100}},
        {ID_GROUPE_DOCUMENTS, true, false, {30036, 30087, 30099, 30102, 30090}},
        {ID_GROUPE_PROGRAMMES_EXTERNES, false, true, {30119, 30120, 30106, 30129, 30128, 30142}},
    };
    // Walks the popup as one flat run of items. A group takes 12 items, its title, a separator and
    // ten rows, plus one leading separator for groups at odd positions. The first group covers 0
    // to 11, the second 12 to 24, and the third opens a column at 25.
    int position = 0;
    for (const Groupe& groupe : attendus) {
        if (groupe.separateur) {
            EXPECT_EQ(0u, GetMenuItemID(popup, position)) << groupe.id;
            ++position;
        }
        ASSERT_EQ(groupe.id, GetMenuItemID(popup, position));
        const UINT etat = GetMenuState(popup, static_cast<UINT>(position), MF_BYPOSITION);
        EXPECT_EQ(groupe.colonne, (etat & MF_MENUBARBREAK) != 0) << groupe.id;
        EXPECT_EQ(groupe.id == ID_GROUPE_AGENDA, (etat & MF_CHECKED) != 0) << groupe.id;
        // The title is followed by its own separator, and the step of 2 below passes over both.
        EXPECT_EQ(0u, GetMenuItemID(popup, position + 1)) << groupe.id;
        position += 2;
        // Ten rows are read even for shorter groups: the agenda has two modules followed by eight
        // filler rows.
        for (size_t k = 0; k < 10; ++k, ++position) {
            const UINT id = GetMenuItemID(popup, position);
            if (k < groupe.modules.size()) {
                EXPECT_EQ(groupe.modules[k], id) << groupe.id << " " << k;
            }
            else {
                // Rows that keep the columns level carry the group.
                EXPECT_EQ(groupe.id, id) << groupe.id << " " << k;
                EXPECT_EQ("", Texte(popup, position));
                // The filler rows must be ordinary items with no text, not separators.
                EXPECT_EQ(0u, GetMenuState(popup, static_cast<UINT>(position), MF_BYPOSITION) & MF_SEPARATOR);
            }
        }
    }
    // Seven groups of 12 items and three leading separators make 87; an item beyond them would
    // show up here.
    EXPECT_EQ(position, GetMenuItemCount(popup));
    EXPECT_EQ("Accueil", Texte(popup, 0));
    EXPECT_EQ("Dossier patient", Texte(popup, 2));
}

// --- settings popup -------------------------------------------------------

TEST_F(MenusDuCadre, SettingsPopupPutsFavouriteDrugsAtFourteenThenThirteen)
{
    EcrireApplicationIni("Propriétés\\Vidal", "Chemin", "C:\\Vidal");
    Cabinet().ModePrescription = 0;
    HMENU popup = Ouvrir(kPosParametres);
    EXPECT_EQ(14, PositionDe(popup, ID_MEDICAMENTS_PREFERES));
    EXPECT_EQ("Médicaments &préférés...", Texte(popup, 14));
    EXPECT_EQ(9, PositionDe(popup, ID_PARAMETRES_GENERAUX_PAGE_6007));
    EXPECT_EQ("Co&ntre-indications...", Texte(popup, 9));
    EXPECT_EQ(10, PositionDe(popup, ID_PARAMETRES_GENERAUX_PAGE_6003));
    EXPECT_EQ(13, PositionDe(popup, ID_QUESTIONNAIRE));
    EXPECT_EQ(-1, PositionDe(popup, ID_PARAMETRAGE_UTILISATEURS));
    const int nombre = GetMenuItemCount(popup);
    // The second and third openings: the favourite drugs settle at 13 and the count stays the
    // same, so the item is taken out and put back, not added again. The frame's counter reaches 3,
    // one for each opening so far.
    for (int fois = 0; fois < 2; ++fois) {
        popup = Ouvrir(kPosParametres);
        EXPECT_EQ(13, PositionDe(popup, ID_MEDICAMENTS_PREFERES)) << fois;
        EXPECT_EQ(nombre, GetMenuItemCount(popup)) << fois;
    }
    EXPECT_EQ(3, m_cadre->m_nMedicamentsPreferesInseres);

    // The drug-database prescription mode drops the classic codes' items.
    Cabinet().ModePrescription = 1;
    popup = Ouvrir(kPosParametres);
    // Three items go, among them the favourite drugs and the contraindications page, and the
    // questionnaire moves up to 11.
    EXPECT_EQ(nombre - 3, GetMenuItemCount(popup));
    EXPECT_EQ(-1, PositionDe(popup, ID_MEDICAMENTS_PREFERES));
    EXPECT_EQ(-1, PositionDe(popup, ID_PARAMETRES_GENERAUX_PAGE_6007));
    EXPECT_EQ(11, PositionDe(popup, ID_QUESTIONNAIRE));
}

TEST_F(MenusDuCadre, SettingsPopupWithUsersAndTheSettingsRight)
{
    Cabinet().DroitsUtilisateurs = 1;
    Cabinet().ModePrescription = 1;
    // Rebuilding adds the users popup at 5, which lies after the settings popup, so that one is
    // still at position 2.
    m_cadre->ConstruireMenus();
    m_document->m_bAucunUtilisateur = FALSE;
    m_document->m_Utilisateur.Numero = 3;

    struct Cas {
        bool droit;
        bool personne;
        bool message;
    };
    // The message is expected only when a user is chosen and lacks the right. Having the right, or
    // having no user chosen, opens the popup silently.
    for (const Cas& cas : {Cas{false, false, true}, Cas{true, false, false}, Cas{false, true, false}}) {
        m_document->m_Utilisateur.Droits[21] = cas.droit ? 1 : 0;
        m_document->m_bAucunUtilisateur = cas.personne;
        // Made anew in each round so that the list of dialogs seen starts empty.
        DialogAnswerer repondeur;
        // The answer must be queued before the popup is opened: the message box appears while the
        // opening message is still being handled and would otherwise wait for someone to press the
        // button.
        if (cas.message)
            repondeur.ThenPress(IDOK);
        HMENU popup = Ouvrir(kPosParametres);
        // The users' settings item is present in all three cases; the missing right shows in the
        // message, not in the contents of the popup.
        EXPECT_EQ(3, PositionDe(popup, ID_PARAMETRAGE_UTILISATEURS));
        EXPECT_EQ("&Utilisateurs...", Texte(popup, 3));
        ASSERT_EQ(cas.message ? 1u : 0u, repondeur.Seen().size()) << cas.droit << cas.personne;
        if (cas.message) {
            EXPECT_EQ(QLLoadString(IDS_DROIT_REFUSE).GetString(), repondeur.Seen()[0].message);
        }
    }
}

// --- texts ------------------------------------------------------------------

TEST(TextesDesMenus, EveryTextThePopupsUseIsInBothLanguageLibraries)
{
    std::vector<UINT> ids = {8,     6108,  30286, 30562, 30563, 30565, 30567, 30568,
                             30681, 30750, 32784, 32787, 32829, 32830};
    for (UINT cycle = ID_CHOISIR_CYCLE_PREMIER; cycle <= ID_CHOISIR_CYCLE_DERNIER; ++cycle)
        ids.push_back(cycle);
    // The groups and modules of the module bar's table.
    CBarreDeBoutonDeModule barre;
    // Adds the identifiers used by the module bar's own table, so a group or module added there is
    // checked here too. Zeros in the table are no identifiers and are skipped; repeated values are
    // just checked again.
    for (UINT mot : barre.m_TablePaires)
        if (mot != 0)
            ids.push_back(mot);
    for (const char* nom : {"UiText40C.dll", "UiText409.dll"}) {
        // Loaded as data only: the strings can be read without running any code of the library.
        HMODULE bibliotheque = LoadLibraryExA(BinPath(nom).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(nullptr, bibliotheque) << nom;
        for (UINT id : ids) {
            char texte[512] = {};
            // LoadStringA returns the number of characters copied, so 0 means the string is absent
            // from that language.
            EXPECT_GT(LoadStringA(bibliotheque, id, texte, sizeof texte), 0) << nom << " " << id;
        }
        // The texts read by field have their fields.
        const struct {
            UINT id;
            char separateur;
            int champ;
        } champs[] = {{6108, '\t', 0}, {30681, '\t', 1}, {32784, '\n', 1}, {32787, '\n', 1}, {32829, '\n', 1},
                      {32830, '\n', 2}, {30036, '\n', 0}};
        // A string can exist and still lack the tab or line break its reader splits on, so the
        // length check above is not enough. For 30681, for example, field 1 after splitting on
        // tabs must not be empty.
        for (const auto& c : champs) {
            char texte[512] = {};
            LoadStringA(bibliotheque, c.id, texte, sizeof texte);
            EXPECT_FALSE(SousChaine(texte, c.champ, c.separateur).IsEmpty()) << nom << " " << c.id;
        }
        FreeLibrary(bibliotheque);
    }
}
