// The module host: the module table, opening and leaving modules, unloading
// their libraries, the current module's commands and print steps, change
// notices, and many patient changes in a row.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DlgDeBaseDesModules.h"
#include "FileReseau.h"
#include "MainFrm.h"
#include "QUARTELIS32View.h"
#include "common32.h"
#include "change_relay.h"
#include "module_host_fixture.h"
#include "module_table.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "wmu_messages.h"

using namespace qxtest;
using Evts = std::vector<std::string>;

namespace {

constexpr char kLibre[] = "FixtureLibre.dll";
constexpr char kRefus[] = "FixtureRefus.dll";
constexpr char kPlein[] = "FixturePleinEcran.dll";

// One lookup: the table is built for edition and langue, and commande must then be found at ligne,
// or give MODULE_INTROUVABLE when that table has no such row.
struct CasTable {
    int edition;
    LANGID langue;
    UINT commande;
    int ligne;
};

class TableTest : public ::testing::TestWithParam<CasTable> {};

} // namespace

TEST_P(TableTest, FindsTheRowOfTheEditionAndLanguage)
{
    const CasTable& cas = GetParam();
    // The table is shared by the whole process, so each case builds its own and frees it before
    // the next one starts.
    ConstruireTableDesModules(cas.edition, cas.langue);
    EXPECT_EQ(cas.ligne, IndexDuModule(cas.commande));
    LibererTableDesModules();
}

// The same command can sit on different rows: 30116 is row 92 in edition 0 but 47 in edition 2,
// and 30081 is row 24 in French but 21 in Italian. Code must therefore look rows up by command
// instead of keeping a row number.
INSTANTIATE_TEST_SUITE_P(EditionsEtLangues, TableTest,
                         ::testing::Values(CasTable{0, LANGUE_FRANCAIS, 30036, 0}, CasTable{0, LANGUE_FRANCAIS, 30053, 10},
                                           CasTable{1, LANGUE_FRANCAIS, 30053, 10}, CasTable{0, LANGUE_FRANCAIS, 30050, 11},
                                           CasTable{1, LANGUE_FRANCAIS, 30050, MODULE_INTROUVABLE},
                                           CasTable{2, LANGUE_FRANCAIS, 30099, MODULE_INTROUVABLE},
                                           CasTable{0, LANGUE_FRANCAIS, 30099, 53}, CasTable{2, LANGUE_FRANCAIS, 30116, 47},
                                           CasTable{0, LANGUE_FRANCAIS, 30116, 92}, CasTable{0, LANGUE_FRANCAIS, 30429, 77},
                                           CasTable{0, LANGUE_FRANCAIS, 30081, 24}, CasTable{0, LANGUE_ITALIEN, 30081, 21},
                                           CasTable{1, LANGUE_FRANCAIS, 30127, 22}, CasTable{0, LANGUE_ITALIEN, 30123, 47},
                                           CasTable{0, LANGUE_ITALIEN, 30090, 55}, CasTable{2, LANGUE_FRANCAIS, 30102, 53}));

TEST(ModuleTable, RowsOfOneLibraryAndTheLanguageVariants)
{
    ConstruireTableDesModules(0, LANGUE_ITALIEN);
    // The variants are applied to a table that is already built; afterwards two different
    // commands, 30038 and 30102, name the same library.
    AppliquerVariantesDeLangue(LANGUE_ITALIEN);
    TInfoModule* table = TableDesModules();
    ASSERT_NE(nullptr, table);
    EXPECT_STREQ("ItalianFees.dll", table[IndexDuModule(30038)].m_pszNomDll);
    EXPECT_STREQ("ItalianFees.dll", table[IndexDuModule(30102)].m_pszNomDll);
    // The shared-costs figures have their own row, of the shared-costs library.
    const int chargesCommunes = IndexDuModule(30141);
    ASSERT_NE(MODULE_INTROUVABLE, chargesCommunes);
    EXPECT_TRUE(MemeBibliotheque(table[chargesCommunes], table[29]));
    // A free row.
    EXPECT_STREQ("", table[8].m_pszNomDll);
    EXPECT_EQ(AUCUN_DROIT, table[8].m_nDroit);

    // Rebuilds over the Italian table without freeing it first. The pointer taken above is not
    // used beyond this point; the checks below fetch the table again.
    ConstruireTableDesModules(1, LANGUE_FRANCAIS);
    DeclarerModulesImagerie();
    // The table test finds no row for 30050 in edition 1. Here it is row 11, because the imaging
    // modules were declared after the table was built.
    EXPECT_EQ(11, IndexDuModule(30050));
    EXPECT_STREQ("Radiology.dll", TableDesModules()[10].m_pszNomDll);

    LibererTableDesModules();
    EXPECT_EQ(nullptr, TableDesModules());
    // A second release must be harmless, and a lookup without any table must answer
    // MODULE_INTROUVABLE instead of reading through a null pointer.
    LibererTableDesModules();
    EXPECT_EQ(MODULE_INTROUVABLE, IndexDuModule(30036));
}

TEST_F(HoteDesModulesTest, OpeningAModuleLeavesUnloadsAndShowsInOrder)
{
    // Row 1 carries the unload bit and row 6 does not: leaving row 1 must remove its library from
    // the process.
    Declarer(1, kLibre, 1001, DECHARGER_BIT, 0, 0);
    Declarer(6, kRefus, 1006, 0, 0, 0);

    ASSERT_TRUE(m_document->ActiverModule(1));
    // The number after each event is the row's sub-index. The extra parentheses are needed because
    // the preprocessor would otherwise split the braced list at its commas.
    EXPECT_EQ((Evts{"libre:creer:0", "libre:barre", "libre:activer:0"}), Evenements());
    EXPECT_EQ(1, m_document->m_nModuleCourant);
    CDlgDeBaseDesModules* libre = m_document->FenetreModuleCourant();
    ASSERT_NE(nullptr, libre);
    EXPECT_TRUE(libre->IsWindowVisible());
    RECT client{}, module{};
    ::GetClientRect(m_principale.m_hWnd, &client);
    ::GetClientRect(libre->m_hWnd, &module);
    // Client rectangles start at 0,0, so equal right and bottom edges mean that the module fills
    // the main window.
    EXPECT_EQ(client.right, module.right);
    EXPECT_EQ(client.bottom, module.bottom);
    // The request may stand anywhere among the recorded messages, so the whole list is searched.
    // Here wParam is 0; the full-window module further down sends 1 to hide the bars.
    bool barres = false;
    for (const auto& r : m_principale.m_requetes)
        barres = barres || (r.message == WMU_MASQUER_BARRES && r.wParam == 0 && r.lParam == 1);
    EXPECT_TRUE(barres);

    EvenementsModules().clear();
    ASSERT_TRUE(m_document->ActiverModule(6));
    // The old module is asked, then destroyed with its library, before the new one is created, so
    // the two windows do not exist side by side.
    EXPECT_EQ((Evts{"libre:quitter:0", "libre:detruire", "refus:creer:0", "refus:barre", "refus:activer:0"}), Evenements());
    EXPECT_FALSE(Charge(kLibre));
    EXPECT_EQ(nullptr, TableDesModules()[1].m_pFenetre);
    EXPECT_EQ(6, m_document->m_nModuleCourant);
    EXPECT_EQ(1, m_document->m_nModulePrecedent);

    // The module that refuses to be left stops the next opening.
    EvenementsModules().clear();
    // The refusal comes before anything of row 1 is loaded: the log holds the question alone and
    // the library is still absent.
    EXPECT_FALSE(m_document->ActiverModule(1));
    EXPECT_EQ((Evts{"refus:quitter:0"}), Evenements());
    EXPECT_FALSE(Charge(kLibre));
    EXPECT_EQ(6, m_document->m_nModuleCourant);
    EXPECT_TRUE(m_document->FenetreModuleCourant()->IsWindowVisible());

    // ... and the closing of the patient.
    EXPECT_FALSE(m_document->FermerLeDossierPatient());
    EXPECT_EQ(7, m_document->Patient().Numero);
    FixerRefus(kRefus, false);
    EXPECT_TRUE(m_document->FermerLeDossierPatient());
    // Row 6 has no unload bit, yet its library goes: closing the patient unloads libraries
    // whatever that bit says.
    EXPECT_FALSE(Charge(kRefus));
    EXPECT_EQ(-1, m_document->m_nModuleCourant);
    EXPECT_EQ(0, m_document->Patient().Numero);
}

TEST_F(HoteDesModulesTest, ASharedWindowIsAskedAndNotifiedOncePerRow)
{
    // Three rows name one library and differ in the sub-index alone. Opening one of them gives
    // them the same window and library handle, so a change to one row's pointers must be made in
    // its sister rows too.
    Declarer(31, kLibre, 1031, 0, 0);
    Declarer(32, kLibre, 1032, 0, 1);
    Declarer(33, kLibre, 1033, 0, 2);
    Declarer(6, kRefus, 1006, 0, 0);

    ASSERT_TRUE(m_document->ActiverModule(32));
    EXPECT_EQ((Evts{"libre:creer:1", "libre:barre", "libre:activer:1"}), Evenements());
    EXPECT_EQ(TableDesModules()[32].m_pFenetre, TableDesModules()[31].m_pFenetre);
    EXPECT_EQ(TableDesModules()[32].m_hModule, TableDesModules()[33].m_hModule);

    // Already shown: only the activation, the current row stays.
    EvenementsModules().clear();
    ASSERT_TRUE(m_document->ActiverModule(33));
    EXPECT_EQ((Evts{"libre:activer:2"}), Evenements());
    // Row 33 was activated, but its window was already shown through row 32, so 32 stays current.
    // Code that needs the sub-index last activated cannot take it from m_nModuleCourant.
    EXPECT_EQ(32, m_document->m_nModuleCourant);

    EvenementsModules().clear();
    ASSERT_TRUE(m_document->ActiverModule(6));
    // The shared window is asked once for each of its rows, in ascending order, although row 32
    // alone was current. Without the unload bit it is then hidden and kept.
    EXPECT_EQ((Evts{"libre:quitter:0", "libre:quitter:1", "libre:quitter:2"}), Evenements("libre:"));
    EXPECT_TRUE(Charge(kLibre));
    EXPECT_FALSE(TableDesModules()[31].m_pFenetre->IsWindowVisible());

    EvenementsModules().clear();
    m_document->NotifierTousLesModules(14, 5);
    // Notices follow the table upwards: row 6 comes first, then rows 31 to 33, whether their
    // window is shown or hidden.
    EXPECT_EQ((Evts{"refus:informe:14:5", "libre:informe:14:5", "libre:informe:14:5", "libre:informe:14:5"}), Evenements());
}

TEST_F(HoteDesModulesTest, ClosingThePatientAsksFromTheLastRowAndUnloadsEveryLibrary)
{
    Declarer(2, kLibre, 1002, 0, 0);
    Declarer(5, kRefus, 1005, 0, 3);
    ASSERT_TRUE(m_document->ActiverModule(2));
    // Opening row 5 leaves row 2 (hidden, kept) and shows row 5.
    ASSERT_TRUE(m_document->ActiverModule(5));

    // Row 5 refuses first: row 2 is never asked.
    EvenementsModules().clear();
    EXPECT_FALSE(m_document->FermerLeDossierPatient());
    // The 3 is the sub-index declared for row 5. Closing walks the table downwards and stops at
    // the first refusal, so nothing has been unloaded yet.
    EXPECT_EQ((Evts{"refus:quitter:3"}), Evenements());
    EXPECT_TRUE(Charge(kLibre));

    FixerRefus(kRefus, false);
    EvenementsModules().clear();
    EXPECT_TRUE(m_document->FermerLeDossierPatient());
    // The hidden window is asked too before its library goes.
    EXPECT_EQ((Evts{"refus:quitter:3", "refus:detruire", "libre:quitter:0", "libre:detruire"}), Evenements());
    EXPECT_FALSE(Charge(kLibre));
    EXPECT_FALSE(Charge(kRefus));
    // Both pointers must be cleared in each row once the libraries are gone, since a window
    // pointer left behind would lead into unloaded code.
    for (int i = 0; i < TAILLE_TABLE_DES_MODULES; ++i) {
        EXPECT_EQ(nullptr, TableDesModules()[i].m_hModule) << i;
        EXPECT_EQ(nullptr, TableDesModules()[i].m_pFenetre) << i;
    }
}

TEST_F(HoteDesModulesTest, MissingLibrariesAndProgramEntriesOpenNothingAndLeaveTheShownModule)
{
    Declarer(1, kLibre, 1001, 0, 0);
    ASSERT_TRUE(m_document->ActiverModule(1));
    CWnd* libre = TableDesModules()[1].m_pFenetre;
    ASSERT_NE(nullptr, libre);
    struct Cas {
        const char* dll;
        int type;
    };
    // A library that is not there, the external-program and empty names, a
    // library without CreerModule; a practice-wide row would close the
    // patient first.
    for (const Cas& cas : {Cas{"Absente.dll", MODULE_SANS_PATIENT}, Cas{NOM_DLL_PROGRAMME_EXTERNE, MODULE_SANS_PATIENT},
                           Cas{"", MODULE_SANS_PATIENT}, Cas{"UiText32.dll", MODULE_SANS_PATIENT},
                           Cas{"Absente.dll", MODULE_CABINET}, Cas{"UiText32.dll", MODULE_CABINET}}) {
        SCOPED_TRACE(std::string(cas.dll) + " type " + std::to_string(cas.type));
        // Row 40 is declared afresh for each case, with the unload bit set, while row 1 stays the
        // shown module throughout.
        Declarer(40, cas.dll, 1040, DECHARGER_BIT, 0, cas.type);
        EvenementsModules().clear();
        EXPECT_FALSE(m_document->ActiverModule(40));
        EXPECT_TRUE(Evenements().empty()) << "the shown module is not asked to leave";
        EXPECT_EQ(1, m_document->m_nModuleCourant);
        EXPECT_TRUE(libre->IsWindowVisible()) << "the current module stays shown";
        // The patient stays open for the MODULE_CABINET cases as well: the library has to prove
        // usable before the host closes anything on its behalf.
        EXPECT_EQ(7, m_document->Patient().Numero);
        EXPECT_EQ(nullptr, TableDesModules()[40].m_hModule);
        // A library without the expected entry point must not stay in the process after the failed
        // attempt.
        EXPECT_FALSE(Charge("UiText32.dll"));
    }
    EXPECT_EQ(nullptr, GetModuleHandleA("XXX"));
    // An unknown row.
    EXPECT_FALSE(m_document->ActiverModule(MODULE_INTROUVABLE));
}

TEST_F(HoteDesModulesTest, AFullWindowModuleWithItsMenuGetsTheMenuCommands)
{
    Declarer(3, kPlein, 1003, DECHARGER_BIT, 0);
    // The result is FALSE although the module opens and becomes current, as the next checks show.
    // For a full-window module a caller must not read FALSE as a failure.
    EXPECT_FALSE(m_document->ActiverModule(3));
    CDlgDeBaseDesModules* plein = m_document->FenetreModuleCourant();
    ASSERT_NE(nullptr, plein);
    EXPECT_TRUE(plein->IsWindowVisible());
    ASSERT_NE(nullptr, plein->m_pMenuModule);
    // The main window borrows the module's own menu handle. The test detaches it before row 3 is
    // left, because that unloads the library that supplied the menu.
    EXPECT_EQ(plein->m_pMenuModule->m_hMenu, ::GetMenu(m_principale.m_hWnd));
    ASSERT_FALSE(m_principale.m_requetes.empty());
    bool cache = false;
    for (const auto& r : m_principale.m_requetes)
        cache = cache || (r.message == WMU_MASQUER_BARRES && r.wParam == 1);
    EXPECT_TRUE(cache);

    EvenementsModules().clear();
    // Through the document's command map, then the direct call.
    EXPECT_TRUE(m_document->OnCmdMsg(27001, CN_COMMAND, nullptr, nullptr));
    m_document->OnCommandeModule(27999);
    // The low word carries the command number and the high word the notification code, 0 as for a
    // menu choice. This path reaches the module as a plain command, not as a menu command.
    EXPECT_TRUE(m_document->CommandeAuModuleCourant(MAKEWPARAM(57607, 0), 0));
    EXPECT_EQ((Evts{"plein:menu:27001", "plein:menu:27999", "plein:commande:57607"}), Evenements());
    ::SetMenu(m_principale.m_hWnd, nullptr);

    // A module without a menu gets no module-menu command; with no current
    // module the commands are not taken.
    Declarer(1, kLibre, 1001, 0, 0);
    ASSERT_TRUE(m_document->ActiverModule(1));
    EvenementsModules().clear();
    m_document->OnCommandeModule(27001);
    EXPECT_TRUE(Evenements().empty());
    ASSERT_TRUE(m_document->FermerLeDossierPatient());
    // FALSE tells the caller that nobody took the command, so it can go on to other handlers.
    EXPECT_FALSE(m_document->CommandeAuModuleCourant(MAKEWPARAM(57607, 0), 0));
}

TEST_F(HoteDesModulesTest, PrintStepsGoToTheOwnerOrTheCurrentModule)
{
    Declarer(2, kLibre, 1002, 0, 0);
    Declarer(6, kRefus, 1006, 0, 0);
    ASSERT_TRUE(m_document->ActiverModule(2));
    // This pointer stays valid after row 6 opens, because row 2 has no unload bit and its window
    // is merely hidden. That makes it usable below as an owner that is not the current module.
    CWnd* libre = TableDesModules()[2].m_pFenetre;
    ASSERT_TRUE(m_document->ActiverModule(6));
    FixerRefus(kRefus, false);
    CWnd* refus = TableDesModules()[6].m_pFenetre;

    struct Cas {
        CWnd* proprietaire;
        const char* attendu;
    };
    // Without an owner the steps go to the current module, refus. The last case names libre as
    // owner, and libre gets the steps although it is hidden.
    for (const Cas& cas : {Cas{nullptr, "refus:"}, Cas{refus, "refus:"}, Cas{libre, "libre:"}}) {
        m_document->FixerProprietaireImpression(cas.proprietaire);
        EvenementsModules().clear();
        m_document->ImprimerModule();
        EXPECT_TRUE(m_document->PreparerImpressionModule(nullptr));
        // This step ends the request and drops the owner, so each case has to set its owner again.
        m_document->FinImpressionModule(nullptr, nullptr);
        const std::string a = cas.attendu;
        EXPECT_EQ((Evts{a + "imprimer", a + "preparer", a + "finimpression"}), Evenements()) << a;
        // The end of printing forgets the owner.
        EXPECT_EQ(nullptr, m_document->ProprietaireImpression());
    }

    // With no current module and no owner the steps go nowhere.
    ASSERT_TRUE(m_document->FermerLeDossierPatient());
    EvenementsModules().clear();
    m_document->ImprimerModule();
    // With nobody to prepare the printing the answer is FALSE, while ImprimerModule just returns
    // without an event.
    EXPECT_FALSE(m_document->PreparerImpressionModule(nullptr));
    EXPECT_TRUE(Evenements().empty());
}

TEST_F(HoteDesModulesTest, APrintOwnerThatIsNoLongerAWindowOfOursIsNeverCalledThrough)
{
    Declarer(2, kLibre, 1002, 0, 0);
    Declarer(6, kRefus, 1006, 0, 0);
    struct Cas {
        const char* nom;
        // Gives the owner to the document, then makes it go; the window
        // handle the owner had is returned.
        std::function<HWND(CQUARTELIS32Doc&)> proprietaire;
    };
    const Cas cas[] = {
        {"a module unloaded after its request",
         [](CQUARTELIS32Doc& document) {
             CWnd* libre = TableDesModules()[2].m_pFenetre;
             const HWND fenetre = libre->m_hWnd;
             document.FixerProprietaireImpression(libre);
             // Unloading destroys the window object, so the pointer given to the document just
             // before now points at freed memory. The document must find that out without calling
             // through it.
             EXPECT_TRUE(document.DechargerModule(2));
             return fenetre;
         }},
        {"a dialog of ours gone after a cancelled print",
         [](CQUARTELIS32Doc& document) {
             auto dialogue = std::make_unique<CWnd>();
             EXPECT_TRUE(dialogue->CreateEx(0, AfxRegisterWndClass(0), "dialogue", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
             const HWND fenetre = dialogue->m_hWnd;
             document.FixerProprietaireImpression(dialogue.get());
             // The CWnd destructor destroys the window as well, so neither the object nor its
             // handle is left when the owner is next asked for.
             dialogue.reset();
             return fenetre;
         }},
        {"a window without its object here",
         [](CQUARTELIS32Doc& document) {
             const HWND fenetre = ::CreateWindowExA(0, "STATIC", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
             // FromHandle returns a temporary wrapper for a window that has no CWnd of its own.
             // The window itself stays alive, so checking the handle with IsWindow would not be
             // enough to reject this owner.
             document.FixerProprietaireImpression(CWnd::FromHandle(fenetre));
             return fenetre;
         }},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(m_document->ActiverModule(2));
        ASSERT_TRUE(m_document->ActiverModule(6));
        FixerRefus(kRefus, false);
        const HWND fenetre = c.proprietaire(*m_document);
        EXPECT_EQ(nullptr, m_document->ProprietaireImpression());

        // Every step goes to the current module, as with no owner.
        EvenementsModules().clear();
        m_document->ImprimerModule();
        EXPECT_TRUE(m_document->PreparerImpressionModule(nullptr));
        // The expected log has no entry for the page step; the call is here because it too must
        // not go through the lost owner.
        m_document->ImprimerPageModule(nullptr, nullptr);
        m_document->FinImpressionModule(nullptr, nullptr);
        EXPECT_EQ((Evts{"refus:imprimer", "refus:preparer", "refus:finimpression"}), Evenements());
        // In the first two cases the window went with its owner; the plain STATIC window of the
        // third still exists and is removed here.
        if (::IsWindow(fenetre))
            ::DestroyWindow(fenetre);
        // Closing unloads both libraries and sets the patient to 0, so the number is restored for
        // the next case to open its modules again.
        ASSERT_TRUE(m_document->FermerLeDossierPatient());
        m_document->Patient().Numero = 7;
    }
}

TEST_F(HoteDesModulesTest, ModuleWindowsFollowTheViewSize)
{
    Declarer(1, kLibre, 1001, 0, 0);
    ASSERT_TRUE(m_document->ActiverModule(1));
    HWND fenetre = TableDesModules()[1].m_pFenetre->m_hWnd;
    struct Cas {
        CRect zone;
        LONG largeur, hauteur;
    };
    // A height of 0 is applied as it is and keeps the width of 300, but a height of -5 makes the
    // whole window 0 by 0, width included.
    for (const Cas& cas : {Cas{CRect(0, 0, 300, 200), 300, 200}, Cas{CRect(0, 0, 300, 0), 300, 0},
                           Cas{CRect(0, 0, 300, -5), 0, 0}}) {
        m_document->PositionnerTousLesModules(cas.zone);
        RECT r{};
        ::GetWindowRect(fenetre, &r);
        // GetWindowRect gives screen coordinates, so sizes are taken as differences.
        EXPECT_EQ(cas.largeur, r.right - r.left);
        EXPECT_EQ(cas.hauteur, r.bottom - r.top);
    }
}

namespace {

// Stands in for the network: it keeps what would be sent, in order, and does not call the base
// class.
class CReseauDeTest : public CFileReseau {
public:
    void SendMessages(DWORD cle, DWORD code, DWORD detail) override { m_envois.push_back({cle, code, detail}); }
    struct Envoi {
        DWORD cle, code, detail;
    };
    std::vector<Envoi> m_envois;
};

} // namespace

TEST_F(HoteDesModulesTest, ChangesForOtherWorkstationsAreSentUnderTheirKey)
{
    struct Cas {
        DWORD code, detail;
        bool envoye;
        DWORD cle;
    };
    // Codes 3 and 8 go out under key 7, the open patient's number, while 2, 14 and 16 go out under
    // key 0. Codes 1, 32 and 42 are not sent, and the function then returns FALSE.
    for (const Cas& cas : {Cas{3, 99, true, 7}, Cas{8, 1, true, 7}, Cas{2, 3, true, 0}, Cas{14, 12, true, 0},
                           Cas{16, 0, true, 0}, Cas{1, 4, false, 0}, Cas{32, 2, false, 0}, Cas{42, 0, false, 0}}) {
        CReseauDeTest reseau;
        EXPECT_EQ(cas.envoye, DiffuserModification(&reseau, m_document.get(), cas.code, cas.detail) != FALSE) << cas.code;
        // This has to be a fatal check, because the lines below read the first entry.
        ASSERT_EQ(cas.envoye ? 1u : 0u, reseau.m_envois.size()) << cas.code;
        if (cas.envoye) {
            EXPECT_EQ(cas.cle, reseau.m_envois[0].cle) << cas.code;
            EXPECT_EQ(cas.code, reseau.m_envois[0].code);
            EXPECT_EQ(cas.detail, reseau.m_envois[0].detail);
        }
    }
}

TEST_F(HoteDesModulesTest, TwoHundredPatientChangesKeepTheCountsStable)
{
    Declarer(1, kLibre, 1001, DECHARGER_BIT, 0);
    Declarer(6, kPlein, 1006, 0, 0);
    // One round opens a module that unloads when left, then a full-window one that stays until the
    // patient closes. The activation results are ignored because a full-window module answers
    // FALSE even when it opens; the closing result is what counts.
    auto changer = [&] {
        m_document->Patient().Numero = 7;
        m_document->ActiverModule(1);
        m_document->ActiverModule(6);
        ::SetMenu(m_principale.m_hWnd, nullptr);
        return m_document->FermerLeDossierPatient();
    };
    // Five rounds run before measuring, so that whatever is created once on first use is already
    // part of the baseline.
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(changer());
    const DWORD user = GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS);
    const DWORD gdi = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    const int fenetres = CompterFenetres();
    EvenementsModules().clear();
    for (int i = 0; i < 200; ++i)
        ASSERT_TRUE(changer()) << i;
    // Row 1 is unloaded when row 6 opens, so each round has to create it again; row 6 is destroyed
    // by the closing. Hence exactly 200 of each.
    EXPECT_EQ(200u, Evenements("libre:creer").size());
    EXPECT_EQ(200u, Evenements("plein:detruire").size());
    // Exact equality is intended: a single handle lost in each round would raise the count by 200.
    EXPECT_EQ(user, GetGuiResources(GetCurrentProcess(), GR_USEROBJECTS));
    EXPECT_EQ(gdi, GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS));
    EXPECT_EQ(fenetres, CompterFenetres());
    EXPECT_FALSE(Charge(kLibre));
    EXPECT_FALSE(Charge(kPlein));
}

TEST_F(HoteDesModulesTest, TheFrameRelaysChangesAndDoesNotSendReceivedOnesAgain)
{
    Declarer(31, kLibre, 1031, 0, 0);
    Declarer(32, kLibre, 1032, 0, 1);
    ASSERT_TRUE(m_document->ActiverModule(31));
    // The frame has no window here; its handlers are called directly as functions and find the
    // open document by themselves.
    CMainFrame cadre;

    struct Cas {
        bool local;
        WPARAM code;
        LPARAM detail;
        size_t envois;
    };
    // Code 14 is sent on when the change starts here, but not through the local handler. Code 1 is
    // not sent even from here. Code 3, which is normally sent, stays local in the last case.
    for (const Cas& cas : {Cas{false, 14, 12, 1}, Cas{true, 14, 13, 0}, Cas{false, 1, 4, 0}, Cas{true, 3, 9, 0}}) {
        // Both logs are emptied for each case, otherwise the single send of the first case would
        // be counted again in the later ones.
        PosteDeTest::ViderJournal();
        EvenementsModules().clear();
        const LRESULT resultat = cas.local ? cadre.OnWMUSERInformeModuleLocal(cas.code, cas.detail)
                                           : cadre.OnWMUSERInformeModule(cas.code, cas.detail);
        EXPECT_EQ(1, resultat);
        EXPECT_EQ(cas.envois, PosteDeTest::Appels("Network.dll", "SendMessages").size()) << cas.code;
        // The shared window hears it once per row.
        const std::string attendu = "libre:informe:" + std::to_string(cas.code) + ":" + std::to_string(cas.detail);
        EXPECT_EQ((Evts{attendu, attendu}), Evenements()) << cas.code;
    }
}

TEST_F(HoteDesModulesTest, ThePatientKindDecidesBetweenSearchAndClosing)
{
    Declarer(1, kLibre, 1001, DECHARGER_BIT, 0, MODULE_PATIENT_COURANT);
    Declarer(20, kPlein, 1020, DECHARGER_BIT, 0, MODULE_CABINET);

    // No patient and an abandoned search: nothing opens, and the next
    // activation is not taken for a nested one.
    m_document->Patient().Numero = 0;
    EXPECT_FALSE(m_document->ActiverModule(1));
    EXPECT_TRUE(Evenements().empty());
    EXPECT_FALSE(Charge(kLibre));
    m_document->Patient().Numero = 7;
    // Would fail if the abandoned search had left the host marked as busy with an activation.
    ASSERT_TRUE(m_document->ActiverModule(1));

    // A practice-wide module closes the patient first.
    m_document->ActiverModule(20);
    EXPECT_EQ(0, m_document->Patient().Numero);
    EXPECT_FALSE(Charge(kLibre));
    EXPECT_EQ(20, m_document->m_nModuleCourant);
    // Row 1 was shown just before, yet there is no previous module: closing the patient forgets
    // it, unlike a plain change from one module to another.
    EXPECT_EQ(-1, m_document->m_nModulePrecedent);
    ::SetMenu(m_principale.m_hWnd, nullptr);
}

TEST_F(HoteDesModulesTest, AColourPresetStoresTheBackgroundAndRecoloursTheBars)
{
    struct Cas {
        COLORREF couleur;
        int n;
    };
    // A COLORREF keeps blue in its third byte, so 16711680, or 0xFF0000, is pure blue. The message
    // depends on n: WM_USER + 493 for 2 and WM_USER + 495 for 4.
    for (const Cas& cas : {Cas{0, 2}, Cas{16711680, 4}}) {
        CQUARTELIS32View vue;
        vue.AppliquerCouleurPredefinie(cas.couleur, cas.n);
        EXPECT_EQ(static_cast<int>(cas.couleur), LireApplicationIni("Propriétés\\Dialogues", "BkgColor", -1));
        std::vector<UINT> postes;
        MSG msg;
        // The view posts to the application's main window. The messages are taken from the queue
        // undispatched, which also leaves it empty for the next case.
        while (PeekMessageA(&msg, m_principale.m_hWnd, WM_USER, WM_USER + 0x7FFF, PM_REMOVE)) {
            postes.push_back(msg.message);
            if (msg.message == WM_USER + 491 + static_cast<UINT>(cas.n)) {
                EXPECT_EQ(cas.couleur, static_cast<COLORREF>(msg.wParam));
            }
        }
        // The comparison covers order and number: the preset message comes first, then the three
        // bar messages, with no other private message among them.
        EXPECT_EQ((std::vector<UINT>{WM_USER + 491 + static_cast<UINT>(cas.n), WMU_FIXER_COULEURS_BARRE_MODULE,
                                     WMU_FIXER_COULEURS_BARRE_TITRE, WMU_REDESSINER_BARRE_ACTION}),
                  postes);
    }
}

TEST(VueEdition, RecognisesEditControlsByTheirClassName)
{
    HWND edit = CreateWindowExA(0, "EDIT", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    HWND bouton = CreateWindowExA(0, "BUTTON", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(nullptr, edit);
    EXPECT_TRUE(EstUnEdit(edit));
    EXPECT_FALSE(EstUnEdit(bouton));
    // A null handle, as GetFocus can return, must give a plain no.
    EXPECT_FALSE(EstUnEdit(nullptr));
    DestroyWindow(edit);
    DestroyWindow(bouton);
}

TEST_F(HoteDesModulesTest, ARefusedUserRightOpensNothing)
{
    // A practice with per-user rights and a logged-in user without rights.
    m_document.reset();
    m_poste = std::make_unique<PosteDeTest>(true);
    m_document = std::make_unique<CQUARTELIS32Doc>();
    m_document->Patient().Numero = 7;
    // Value initialisation clears the whole user record; the number alone then marks somebody as
    // logged in.
    m_document->m_Utilisateur = TUtilisateur{};
    m_document->m_Utilisateur.Numero = 3;

    // DeclarerModule is called directly because the fixture's shortcut always passes AUCUN_DROIT,
    // and this row needs right 29.
    DeclarerModule(1, kLibre, nullptr, 1001, 0, 0, MODULE_SANS_PATIENT, nullptr, 29);
    DeclarerModule(2, kRefus, nullptr, 1002, 0, 0, MODULE_SANS_PATIENT, nullptr, AUCUN_DROIT);
    // Must exist before the activation: the refusal shows a dialog, and the test would wait there
    // for good if nothing pressed OK.
    DialogAnswerer reponses;
    reponses.ThenPress(IDOK);
    EXPECT_FALSE(m_document->ActiverModule(1));
    ASSERT_EQ(1u, reponses.Seen().size());
    EXPECT_TRUE(reponses.Seen()[0].handled);
    EXPECT_FALSE(Charge(kLibre));
    EXPECT_EQ(-1, m_document->m_nModuleCourant);

    // A row without a right opens for the same user.
    EXPECT_TRUE(m_document->ActiverModule(2));
    FixerRefus(kRefus, false);
    // Still the one dialog from row 1, so opening row 2 raised none.
    EXPECT_EQ(1u, reponses.Seen().size());
}

TEST_F(HoteDesModulesTest, PrintRequestsKeepOrForgetTheOwner)
{
    Declarer(2, kLibre, 1002, 0, 0);
    ASSERT_TRUE(m_document->ActiverModule(2));
    CWnd dialogue;
    ASSERT_TRUE(dialogue.CreateEx(0, AfxRegisterWndClass(0), "dialogue", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    CMainFrame cadre;
    // The owner travels as a CWnd pointer in lParam. It is accepted here because the dialog is a
    // live window with its own object in this process.
    EXPECT_EQ(1, cadre.OnDemandeImpression(15631, reinterpret_cast<LPARAM>(&dialogue)));
    EXPECT_EQ(&dialogue, m_document->ProprietaireImpression());
    EXPECT_EQ(1, cadre.OnAnnulerDemandeImpression(0, 0));
    EXPECT_EQ(nullptr, m_document->ProprietaireImpression());
    // With the owner forgotten, the user's print goes to the current module.
    EvenementsModules().clear();
    m_document->ImprimerModule();
    EXPECT_EQ((Evts{"libre:imprimer"}), Evenements());
}


TEST_F(HoteDesModulesTest, TheViewPaintsItsBackgroundOnlyWithoutCurrentModule)
{
    constexpr COLORREF kFond = RGB(10, 200, 30);
    constexpr COLORREF kTemoin = RGB(1, 2, 3);
    EcrireApplicationIni("Propriétés\\Dialogues", "BkgColor", static_cast<int>(kFond));
    // The pictures are the program's own resources.
    HMODULE programme = LoadLibraryExA(BinPath("QUARTEX.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, programme);
    AfxAddResourceModule(programme);
    // The test owns the document: it must outlive its only view.
    m_document->m_bAutoDelete = FALSE;
    CCreateContext contexte;
    contexte.m_pCurrentDoc = m_document.get();
    auto* vue = new CQUARTELIS32View; // a view deletes itself with its window
    ASSERT_TRUE(vue->Create(nullptr, "vue", WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_principale, 1, &contexte));

    // Erases into a memory picture first filled with a witness colour.
    auto effacer = [&](COLORREF& coin, COLORREF& centre) {
        HDC ecran = ::GetDC(vue->m_hWnd);
        HDC memoire = ::CreateCompatibleDC(ecran);
        // The bitmap is made from the window's context; one made from the fresh memory context
        // would be monochrome.
        HBITMAP image = ::CreateCompatibleBitmap(ecran, 400, 300);
        HGDIOBJ ancienne = ::SelectObject(memoire, image);
        RECT tout{0, 0, 400, 300};
        HBRUSH temoin = ::CreateSolidBrush(kTemoin);
        ::FillRect(memoire, &tout, temoin);
        ::DeleteObject(temoin);
        ::SendMessageA(vue->m_hWnd, WM_ERASEBKGND, reinterpret_cast<WPARAM>(memoire), 0);
        // Point 1,1 lies in the corner, away from the logo, and 200,150 is the middle of the 400
        // by 300 view.
        coin = ::GetPixel(memoire, 1, 1);
        centre = ::GetPixel(memoire, 200, 150);
        ::SelectObject(memoire, ancienne);
        ::DeleteObject(image);
        ::DeleteDC(memoire);
        ::ReleaseDC(vue->m_hWnd, ecran);
    };
    COLORREF coin = 0, centre = 0;
    effacer(coin, centre);
    EXPECT_EQ(kFond, coin);
    // The logo covers the middle.
    EXPECT_NE(kFond, centre);
    // Differing from both colours proves that a picture was drawn there, not merely that the
    // background is missing.
    EXPECT_NE(kTemoin, centre);

    Declarer(1, kLibre, 1001, 0, 0);
    ASSERT_TRUE(m_document->ActiverModule(1));
    effacer(coin, centre);
    // With a module open the erase leaves both points at the witness colour: the view paints
    // nothing.
    EXPECT_EQ(kTemoin, coin);
    EXPECT_EQ(kTemoin, centre);
    // The module windows live in the view: they go first.
    EXPECT_TRUE(m_document->FermerLeDossierPatient());
    // The view object deletes itself here, so vue must not be used afterwards. The program's
    // resources are released after it.
    vue->DestroyWindow();
    AfxRemoveResourceModule(programme);
    FreeLibrary(programme);
}
