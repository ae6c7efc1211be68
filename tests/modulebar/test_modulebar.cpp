// The module groups and the pair table by edition, interface language and
// slot settings; the module bar built from the settings; the bar's window
// over the frame's plain window: group switching, clicks opening modules,
// hover and press, tooltips; and the frame's module commands routed through
// the bar's groups.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BarreDeBoutonDeModule.h"
#include "MainFrm.h"
#include "cadre_de_test.h"
#include "common32.h"
#include "datastore.h"
#include "module_groups.h"
#include "qx_ids.h"
#include "poste_en_processus.h"
#include "startup_fixture.h"
#include "support/app_folder.h"
#include "support/registry.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

constexpr char kSection[] = "Propriétés\\BarreDeBoutonDeModule";

// --- the tables ----------------------------------------------------------------

struct Position {
    int position;
    UINT groupe;      // shared table
    UINT module;      // shared table (the copy keeps the same module)
    UINT groupeCopie; // the bar's copy: 0 where the language hides the pair
};

struct CasDeTable {
    const char* nom;
    int edition;
    LANGID langue;
    UINT accueil;
    std::vector<Position> positions;
};

TEST(TablesDesGroupes, PositionsByEditionAndInterfaceLanguage)
{
    const CasDeTable cas[] = {
        {"main edition, French", 0, 0x0C, 30047,
         {{0, 30047, 30036, 30047}, {5, 30047, 30041, 30047}, {8, 30047, 30060, 30047}, {9, 30047, 30106, 30047},
          {19, 30044, 30124, 30044}, {20, 30048, 30081, 30048}, {21, 30048, 30075, 30048}, {28, 30048, 30117, 30048},
          {29, 30048, 30074, 30048}, {30, 0, 0, 0}, {37, 30094, 30089, 30094}, {40, 30094, 30100, 30094},
          {43, 30082, 30099, 30082}, {46, 0, 0, 0}, {54, 0, 0, 0}, {58, 30058, 30124, 30058},
          {68, 30062, 30072, 30062}, {74, 30118, 30142, 30118}, {75, 30095, 30036, 30095}, {84, 30095, 0, 30095},
          {85, 0, 0, 0}}},
        {"orthodontics", 2, 0x0C, 30670,
         {{0, 30670, 30036, 30670}, {19, 30044, 30135, 30044}, {21, 30048, 30127, 30048}, {22, 30048, 30130, 30048},
          {23, 0, 0, 0}, {28, 0, 0, 0}, {37, 30094, 30116, 30094}, {39, 30094, 30100, 30094}, {40, 0, 0, 0},
          {42, 30082, 30087, 30082}, {43, 0, 0, 0}, {44, 30082, 30102, 30082}, {58, 30058, 30135, 30058}}},
        {"XP edition keeps the word processor", 1, 0x0C, 30670, {{43, 30082, 30099, 30082}, {21, 30048, 30127, 30048}}},
        {"main edition, Italian", 0, 0x10, 30047,
         {{5, 30047, 30090, 30047}, {21, 30048, 30127, 30048}, {23, 0, 0, 0}, {32, 30094, 30084, 0},
          {33, 30094, 30132, 0}, {37, 30094, 30089, 0}, {38, 30094, 30103, 0}, {36, 30094, 30088, 30094},
          {44, 30082, 30102, 0}, {45, 30082, 30090, 30082}}},
        {"main edition, Spanish", 0, 0x0A, 30047,
         {{5, 30047, 30041, 0}, {2, 30047, 30038, 30047}, {21, 30048, 30075, 30048}, {32, 30094, 30084, 0},
          {44, 30082, 30102, 0}}},
        {"main edition, Polish", 0, 0x15, 30047,
         {{2, 30047, 30038, 0}, {4, 30047, 30040, 0}, {5, 30047, 30041, 0}, {3, 30047, 30039, 30047},
          {32, 30094, 30084, 0}, {36, 30094, 30088, 0}, {39, 30094, 30123, 0}, {37, 30094, 30089, 30094}}},
        {"XP edition, Polish: the home rule does not act", 1, 0x15, 30670,
         {{2, 30670, 30038, 30670}, {5, 30670, 30041, 30670}, {32, 30094, 30084, 0}, {33, 30094, 30132, 0},
          {36, 30094, 30088, 0}, {38, 30094, 30123, 0}, {37, 30094, 30116, 30094}, {44, 30082, 30102, 0}}},
        {"POLYMAR", 3, 0x0C, 30671, {{0, 30671, 30036, 30671}, {19, 30044, 30136, 30044}, {21, 30048, 30075, 30048}}},
        {"KEVRA, English", 4, 0x09, 30669,
         {{0, 30669, 30036, 30669}, {58, 30058, 30137, 30058}, {28, 30048, 30117, 30048}, {44, 30082, 30102, 30082}}},
    };
    const std::vector<UINT> suite = {30044, 30048, 30058, 30094, 30082, 30107, 30062, 30095, 30118};
    for (const CasDeTable& c : cas) {
        CGroupesDeModules tables(c.edition, c.langue);
        const CGroupesDeModules::Mots copie = tables.CopiePourLaBarre(c.langue);
        EXPECT_EQ(c.accueil, tables.TableDesGroupes[0]) << c.nom;
        for (size_t i = 1; i < tables.TableDesGroupes.size(); ++i)
            EXPECT_EQ(suite[i - 1], tables.TableDesGroupes[i]) << c.nom << " group " << i;
        for (const Position& p : c.positions) {
            const TPaireGroupeModule& paire = tables.TablePairesGroupeModule[static_cast<size_t>(p.position)];
            EXPECT_EQ(p.groupe, paire.m_nIdGroupe) << c.nom << " position " << p.position;
            EXPECT_EQ(p.module, paire.m_nIdModule) << c.nom << " position " << p.position;
            EXPECT_EQ(p.groupeCopie, copie[static_cast<size_t>(2 * p.position)]) << c.nom << " copy " << p.position;
            EXPECT_EQ(p.module, copie[static_cast<size_t>(2 * p.position + 1)]) << c.nom << " copy " << p.position;
        }
        // The hidden group holds nothing.
        EXPECT_EQ(-1, tables.PremierePositionDuGroupe(30107)) << c.nom;
    }
}

TEST(TablesDesGroupes, SlotsTakeTheirFirstMatchingPositionAndRefuseOtherValues)
{
    struct Cas {
        const char* nom;
        int edition;
        UINT agenda, imagerie, compta;
        int positionAgenda, positionImagerie, positionCompta;
        UINT module8, module9, module28;
    };
    const Cas cas[] = {
        {"defaults", 0, 30060, 30053, 30117, 8, 9, 28, 30060, 30053, 30117},
        {"other agenda, imaging link, alternative accounting", 0, 30061, 30106, 30141, 8, 9, 28, 30061, 30106, 30141},
        {"values outside the accepted ones", 0, 30070, 0, 30090, -1, 9, -1, 30060, 30053, 30117},
        {"imaging is taken unchecked", 0, 30059, 30200, 30083, 8, 9, 28, 30059, 30200, 30083},
        {"accounting list B has no slot", 1, 30060, 30053, 30141, 8, 9, -1, 30060, 30053, 0},
    };
    for (const Cas& c : cas) {
        CGroupesDeModules tables(c.edition, 0x0C);
        EXPECT_EQ(c.positionCompta, tables.FixerCompta(c.compta)) << c.nom;
        EXPECT_EQ(c.positionAgenda, tables.FixerAgenda(c.agenda)) << c.nom;
        EXPECT_EQ(c.positionImagerie, tables.FixerImagerie(c.imagerie)) << c.nom;
        EXPECT_EQ(c.module8, tables.TablePairesGroupeModule[8].m_nIdModule) << c.nom;
        EXPECT_EQ(c.module9, tables.TablePairesGroupeModule[9].m_nIdModule) << c.nom;
        EXPECT_EQ(c.module28, tables.TablePairesGroupeModule[28].m_nIdModule) << c.nom;
    }
}

TEST(TablesDesGroupes, TheFirstPairOfAModuleNamesItsGroup)
{
    CGroupesDeModules tables(0, 0x0C);
    EXPECT_EQ(0, tables.PositionDuModule(30036));
    EXPECT_EQ(8, tables.PositionDuModule(30060));   // the home group's agenda slot comes first
    EXPECT_EQ(11, tables.PositionDuModule(30053));  // until "Imagerie" fills the home slot
    EXPECT_EQ(9, tables.PositionDuModule(30106));
    tables.FixerImagerie(30053);
    EXPECT_EQ(9, tables.PositionDuModule(30053));
    EXPECT_EQ(17, tables.PositionDuModule(30106));
    EXPECT_EQ(-1, tables.PositionDuModule(0));      // free user slots are no module
    EXPECT_EQ(-1, tables.PositionDuModule(30091));
    EXPECT_EQ(150, 2 * tables.PremierePositionDuGroupe(30095));
}

// --- the bar built from the settings ---------------------------------------------

class BarreDeModules : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_environnement =
            std::make_unique<PosteEnProcessus>("test_modulebar", PosteEnProcessus::Ressources::LangueEtProgramme);
        ASSERT_TRUE(m_environnement->Pret());
        Cabinet() = TCabinet{};
        Choisir(0, 0x40C);
    }
    void TearDown() override
    {
        ViderParametres();
        FixeProjectType(0);
        FixeLangID(0);
        Cabinet() = TCabinet{};
        m_environnement.reset();
    }

    static TCabinet& Cabinet() { return GetFileCabinet()->Cabinet(); }
    // Edition and interface language of the run, with none of the bar's settings.
    static void Choisir(int edition, LANGID langue)
    {
        FixeProjectType(edition);
        FixeLangID(langue);
        ViderParametres();
    }
    static void ViderParametres()
    {
        const std::string cle(DonneCleParametres().GetString());
        RegDeleteTree(HKEY_CURRENT_USER, cle + "\\" + kSection);
        RegDeleteTree(HKEY_CURRENT_USER, cle + "\\Propriétés\\Modules");
        RegDeleteTree(HKEY_CURRENT_USER, cle + "\\LiaisonExterne");
    }
    static void Ecrire(const char* cle, int valeur) { EcrireApplicationIni(kSection, cle, valeur); }
    static int Lire(const char* cle) { return LireApplicationIni(kSection, cle, -12345); }

    std::unique_ptr<PosteEnProcessus> m_environnement;
};

TEST_F(BarreDeModules, GroupMaskByEditionAndLanguage)
{
    struct Cas {
        int edition;
        LANGID langue;
        int stocke; // -1: nothing stored
        int attendu;
    };
    const Cas cas[] = {
        {0, 0x40C, -1, 0x3BF},    // first start, French: every group but the hidden one
        {0, 0x409, -1, 0x3BB},    // other languages start without accounting
        {0, 0x410, -1, 0x3BF},
        {1, 0x40C, 0x3FF, 0x3B5}, // XP: no imaging and agenda groups, accounting always
        {1, 0x40C, 0x000, 0x384},
        {3, 0x40C, 0x001, 0x389}, // POLYMAR always shows the agenda group
    };
    for (const Cas& c : cas) {
        Choisir(c.edition, c.langue);
        if (c.stocke >= 0)
            Ecrire("ModulesMask", c.stocke);
        CBarreDeBoutonDeModule barre;
        EXPECT_EQ(c.attendu, barre.m_wModulesMask) << c.edition << " " << c.langue;
        EXPECT_EQ(c.attendu, Lire("ModulesMask")) << c.edition << " " << c.langue;
        std::vector<UINT> attendus;
        for (int i = 0; i < 10; ++i)
            if (c.attendu & (1 << i))
                attendus.push_back(barre.m_TousLesGroupes[static_cast<size_t>(i)]);
        EXPECT_EQ(attendus, barre.m_GroupesVisibles) << c.edition << " " << c.langue;
    }
    Choisir(0, 0x40C);
    CBarreDeBoutonDeModule francais;
    EXPECT_EQ(9u, francais.m_GroupesVisibles.size());
    EXPECT_EQ(0, francais.IndexGroupe(30107));
}

TEST_F(BarreDeModules, StartGroupItemMasksAndTheUserGroup)
{
    // Never in the accounting group at start.
    Ecrire("CurrentModule", 2);
    {
        CBarreDeBoutonDeModule barre;
        EXPECT_EQ(0, barre.m_nGroupeCourant);
        EXPECT_EQ(30047, barre.GroupeCourant());
        EXPECT_EQ(2, barre.m_nMode);
        EXPECT_EQ((std::vector<UINT>{30036, 30037, 30038, 30039, 30040, 30041, 30042, 30043, 30060, 30053}),
                  barre.m_ModulesCourants);
    }
    // Beyond the shown groups: back to the first.
    Ecrire("CurrentModule", 12);
    EXPECT_EQ(0, CBarreDeBoutonDeModule().m_nGroupeCourant);

    // A hidden group shifts the item-mask keys of the groups after it.
    Ecrire("ModulesMask", 0x3FD); // no imaging group: the agenda group is position 2
    Ecrire("CurrentModule", 2);
    Ecrire("ItemsMask2", 0x5);
    Ecrire("ItemsMask3", 0x3);
    {
        CBarreDeBoutonDeModule barre;
        EXPECT_EQ(30058, barre.GroupeCourant());
        EXPECT_EQ(0x5, barre.m_wItemsMask);
        EXPECT_EQ(30059u, barre.ElementDeLaLigne(0));
        EXPECT_EQ(30061u, barre.ElementDeLaLigne(1));
        EXPECT_EQ(0u, barre.ElementDeLaLigne(2));
    }

    // The user group current with nothing stored: the patient record fills slot 0.
    ViderParametres();
    Ecrire("CurrentModule", 7); // French: the user group is the eighth shown
    {
        CBarreDeBoutonDeModule barre;
        ASSERT_EQ(30095, barre.GroupeCourant());
        EXPECT_EQ(150, barre.m_nDebutGroupeUtilisateur);
        EXPECT_EQ(std::vector<UINT>{30036}, barre.m_ModulesCourants);
        EXPECT_EQ(30036, LireApplicationIni("Propriétés\\BarreDeBoutonDeModule\\Utilisateur", "UserID0", 0));
    }
    // Stored slots, the laboratory link only where the prosthesis settings allow it.
    EcrireApplicationIni("Propriétés\\BarreDeBoutonDeModule\\Utilisateur", "UserID0", 30040);
    EcrireApplicationIni("Propriétés\\BarreDeBoutonDeModule\\Utilisateur", "UserID2", 30429);
    EcrireApplicationIni("Propriétés\\BarreDeBoutonDeModule\\Utilisateur", "UserID3", 30088);
    struct Cas {
        int tavo;
        std::vector<UINT> liste;
    };
    for (const Cas& c : {Cas{0, {30040, 30088}}, Cas{1, {30040, 30429, 30088}}, Cas{2, {}}}) {
        EcrireApplicationIni("Propriétés\\Modules\\FicheProthese", "ActiveTavo38", c.tavo);
        CBarreDeBoutonDeModule barre;
        EXPECT_EQ(c.liste, barre.m_ModulesCourants) << c.tavo;
        EXPECT_EQ(30429u, barre.m_TablePaires[150 + 2 * 2 + 1]) << c.tavo;
    }
}

TEST_F(BarreDeModules, SlotSettingsAndTheSharedTable)
{
    struct Cas {
        const char* nom;
        int edition;
        bool alternative; // the practice record's byte 0x73F
        int agenda, imagerie, compta;
        UINT module8, module9, module28;
    };
    const Cas cas[] = {
        {"defaults", 0, false, -1, -1, -1, 30060, 30053, 30117},
        {"agenda outside the accepted values", 0, false, 30070, -1, -1, 30060, 30053, 30117},
        {"imaging 0", 0, false, -1, 0, -1, 30060, 30053, 30117},
        {"alternative accounting", 0, true, 30061, 30106, 30141, 30061, 30106, 30141},
        {"accounting without the practice's alternative", 0, false, -1, -1, 30141, 30060, 30053, 30117},
        {"XP: accounting is not read", 1, true, -1, -1, 30141, 30060, 30053, 0},
    };
    for (const Cas& c : cas) {
        Choisir(c.edition, 0x40C);
        Cabinet().PseudoPraticien3 = c.alternative ? 1 : 0;
        if (c.agenda >= 0)
            Ecrire("Agenda", c.agenda);
        if (c.imagerie >= 0)
            Ecrire("Imagerie", c.imagerie);
        if (c.compta >= 0)
            Ecrire("Compta", c.compta);
        CBarreDeBoutonDeModule barre;
        CGroupesDeModules* partagees = GroupesDeModules();
        ASSERT_NE(nullptr, partagees) << c.nom;
        EXPECT_EQ(c.module8, partagees->TablePairesGroupeModule[8].m_nIdModule) << c.nom;
        EXPECT_EQ(c.module9, partagees->TablePairesGroupeModule[9].m_nIdModule) << c.nom;
        EXPECT_EQ(c.module28, partagees->TablePairesGroupeModule[28].m_nIdModule) << c.nom;
        EXPECT_EQ(c.module9, barre.m_TablePaires[2 * 9 + 1]) << c.nom;
        // The cephalometric link stays in the bar only.
        EXPECT_EQ(0u, partagees->TablePairesGroupeModule[74].m_nIdGroupe) << c.nom;
        EXPECT_EQ(0u, partagees->TablePairesGroupeModule[74].m_nIdModule) << c.nom;
        EXPECT_EQ(30118u, barre.m_TablePaires[2 * 74]) << c.nom;
        EXPECT_EQ(30142u, barre.m_TablePaires[2 * 74 + 1]) << c.nom;
    }
    Cabinet().PseudoPraticien3 = 0;
    Choisir(0, 0x40C);

    // A later change of the settings reaches the bar's copy and its list.
    {
        CBarreDeBoutonDeModule barre;
        ASSERT_EQ(30047, barre.GroupeCourant());
        Ecrire("Agenda", 30059);
        Ecrire("Imagerie", 30129);
        EXPECT_EQ(30059, barre.ModuleAgenda(TRUE));
        EXPECT_EQ(30129, barre.ModuleImagerie(TRUE));
        EXPECT_EQ(30059u, barre.m_ModulesCourants[8]);
        EXPECT_EQ(30129u, barre.m_ModulesCourants[9]);
        EXPECT_EQ(30059u, barre.m_TablePaires[2 * 8 + 1]);
        EXPECT_EQ(30059u, GroupesDeModules()->TablePairesGroupeModule[8].m_nIdModule);
    }
    // The tables go with their bar; a bar built for a moment leaves the
    // longer-lived one's tables in place.
    EXPECT_EQ(nullptr, GroupesDeModules());
    auto longue = std::make_unique<CBarreDeBoutonDeModule>();
    CGroupesDeModules* siennes = GroupesDeModules();
    { CBarreDeBoutonDeModule passagere; }
    EXPECT_EQ(siennes, GroupesDeModules());
    longue.reset();
    EXPECT_EQ(nullptr, GroupesDeModules());
}

// --- the bar's window ------------------------------------------------------------

// The frame over a plain window with its module bar created: it records the
// module openings and the actions it receives and answers the password
// requests as the test says.
class CCadreEspion : public CCadreDeTest {
public:
    std::vector<UINT> m_ouvertures;
    std::vector<WPARAM> m_actions;
    std::vector<LPARAM> m_motsDePasse;
    bool m_bAccepter = false;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WMU_OUVRIR_MODULE: m_ouvertures.push_back(static_cast<UINT>(wParam)); return 1;
        case WMU_ACTION_BUTTON_LEFT_CLICK: m_actions.push_back(wParam); return 1;
        case WMU_SAISIR_MOT_DE_PASSE_PRATICIEN: m_motsDePasse.push_back(lParam); return m_bAccepter ? 1 : 0;
        default: return CCadreDeTest::WindowProc(message, wParam, lParam);
        }
    }
};

class BarreEnFenetre : public BarreDeModules {
protected:
    void Creer()
    {
        m_cadre = std::make_unique<CCadreEspion>();
        ASSERT_TRUE(m_cadre->Creer());
        CBarreDeBoutonDeModule& barre = Barre();
        ASSERT_TRUE(barre.Create(m_cadre.get(), IDD_BARRE_DE_BOUTON_DE_MODULE, WS_CHILD | WS_VISIBLE | 0x4138,
                                 ID_BARRE_DE_BOUTON_DE_MODULE));
        ::MoveWindow(barre.m_hWnd, 0, 0, 100, 520, FALSE);
        Pomper();
    }
    void TearDown() override
    {
        m_cadre.reset();
        BarreDeModules::TearDown();
    }
    CBarreDeBoutonDeModule& Barre() { return m_cadre->BarreDeBoutonDeModule(); }
    // Points in the header, in row r, below the rows (the mouse counts
    // between 16 pixels from the left and 10 from the right).
    CPoint Ligne(int r) { return Barre().RectLigne(r).CenterPoint(); }
    CPoint Entete() { return Barre().RectEntete().CenterPoint(); }
    CPoint SousLesLignes()
    {
        CRect client;
        ::GetClientRect(Barre().m_hWnd, &client);
        return CPoint(client.CenterPoint().x, client.bottom - 5);
    }
    void Deplacer(CPoint p, WPARAM touches = 0)
    {
        ::SendMessageA(Barre().m_hWnd, WM_MOUSEMOVE, touches, MAKELPARAM(p.x, p.y));
    }
    void Cliquer(CPoint p)
    {
        ::SendMessageA(Barre().m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        ::SendMessageA(Barre().m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
        Pomper();
    }
    static void Pomper()
    {
        MSG msg;
        while (::PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&msg);
            ::DispatchMessageA(&msg);
        }
    }
    std::string Bulle()
    {
        NMTTDISPINFOA infos{};
        infos.hdr.hwndFrom = nullptr;
        infos.hdr.code = TTN_GETDISPINFOA;
        ::SendMessageA(Barre().m_hWnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&infos));
        return infos.lpszText ? infos.lpszText : "";
    }

    std::unique_ptr<CCadreEspion> m_cadre;
};

TEST_F(BarreEnFenetre, TheHeaderOpensTheGroupListAndARowChoosesTheGroup)
{
    Creer();
    CBarreDeBoutonDeModule& barre = Barre();
    EXPECT_EQ(30036u, barre.ElementDeLaLigne(0));
    EXPECT_EQ(CBarreDeBoutonDeModule::kEntete, barre.ElementSousLePoint(Entete()));
    EXPECT_EQ(CBarreDeBoutonDeModule::kAucun, barre.ElementSousLePoint(CPoint(5, Ligne(1).y))); // left inset
    EXPECT_EQ(CBarreDeBoutonDeModule::kLigne + 3, barre.ElementSousLePoint(Ligne(3)));

    Cliquer(Entete());
    EXPECT_EQ(CBarreDeBoutonDeModule::kModeGroupes, barre.m_nMode);
    EXPECT_EQ(barre.m_GroupesVisibles, barre.m_ModulesCourants);
    EXPECT_EQ(30058u, barre.ElementDeLaLigne(3));

    Cliquer(Ligne(3));
    EXPECT_EQ(CBarreDeBoutonDeModule::kModeModules, barre.m_nMode);
    EXPECT_EQ(30058, barre.GroupeCourant());
    EXPECT_EQ((std::vector<UINT>{30059, 30060, 30061, 30124}), barre.m_ModulesCourants);
    EXPECT_EQ(3, Lire("CurrentModule"));
    EXPECT_TRUE(m_cadre->m_motsDePasse.empty());

    // A click in the list on the header only closes it.
    Cliquer(Entete());
    Cliquer(Entete());
    EXPECT_EQ(CBarreDeBoutonDeModule::kModeModules, barre.m_nMode);
    EXPECT_EQ(30058, barre.GroupeCourant());
}

TEST_F(BarreEnFenetre, AccountingAndTheUserGroupAskForPasswords)
{
    Creer();
    CBarreDeBoutonDeModule& barre = Barre();
    // Refused: the group stays and nothing else happens.
    Cliquer(Entete());
    Cliquer(Ligne(2));
    EXPECT_EQ(30047, barre.GroupeCourant());
    EXPECT_EQ(std::vector<LPARAM>{2}, m_cadre->m_motsDePasse);
    EXPECT_TRUE(m_cadre->m_actions.empty());

    // Accepted: the accounting group closes the patient.
    m_cadre->m_bAccepter = true;
    m_cadre->m_motsDePasse.clear();
    Cliquer(Entete());
    Cliquer(Ligne(2));
    EXPECT_EQ(30048, barre.GroupeCourant());
    EXPECT_EQ(std::vector<LPARAM>{2}, m_cadre->m_motsDePasse);
    EXPECT_EQ(std::vector<WPARAM>{ID_ACTION_FERMER_PATIENT}, m_cadre->m_actions);

    // Leaving it: password 0; from the user group: password 5.
    m_cadre->m_motsDePasse.clear();
    barre.OnChoixMenu(30095);
    EXPECT_EQ(30095, barre.GroupeCourant());
    barre.OnChoixMenu(30094);
    EXPECT_EQ(30094, barre.GroupeCourant());
    EXPECT_EQ((std::vector<LPARAM>{0, 5}), m_cadre->m_motsDePasse);
}

TEST_F(BarreEnFenetre, ARowOpensItsModule)
{
    Ecrire("CurrentModule", 4); // management
    Ecrire("BasculeAutoAgenda", 0);
    Creer();
    CBarreDeBoutonDeModule& barre = Barre();
    ASSERT_EQ(30094, barre.GroupeCourant());
    Cliquer(Ligne(0));
    EXPECT_EQ(std::vector<UINT>{30085}, m_cadre->m_ouvertures);
    EXPECT_EQ(30085, barre.ModuleCourant());

    // The return module goes home and back to the module before.
    barre.OnChoixMenu(30044);
    m_cadre->m_ouvertures.clear();
    Cliquer(Ligne(9));
    EXPECT_EQ(30047, barre.GroupeCourant());
    EXPECT_EQ(std::vector<UINT>{30036}, m_cadre->m_ouvertures); // the one before was none

    // From home the imaging module brings its group; the agenda does not
    // when its switch is off.
    m_cadre->m_ouvertures.clear();
    Cliquer(Ligne(9));
    EXPECT_EQ(30044, barre.GroupeCourant());
    barre.FixerGroupeCourant(30047);
    Cliquer(Ligne(8));
    EXPECT_EQ(30047, barre.GroupeCourant());
    EXPECT_EQ((std::vector<UINT>{30053, 30060}), m_cadre->m_ouvertures);
    EXPECT_EQ(30060, barre.ModuleCourant());

    // An imaging link starts its program; the module shown stays current.
    barre.FixerGroupeCourant(30118);
    Cliquer(Ligne(2));
    EXPECT_EQ(30106u, m_cadre->m_ouvertures.back());
    EXPECT_EQ(30106, barre.ModuleCourant()); // from another group the bar selects it
    barre.FixerGroupeCourant(30047);
    Ecrire("Imagerie", 30106);
    barre.ModuleImagerie(TRUE);
    Ecrire("BasculeAutoRadio", 0);
    barre.FixerModuleCourant(30037);
    Cliquer(Ligne(9));
    EXPECT_EQ(30106u, m_cadre->m_ouvertures.back());
    EXPECT_EQ(30037, barre.ModuleCourant());
}

TEST_F(BarreEnFenetre, HoverAndPressAreKeptUntilTheReset)
{
    Creer();
    CBarreDeBoutonDeModule& barre = Barre();
    Deplacer(Ligne(2));
    EXPECT_EQ(CBarreDeBoutonDeModule::kLigne + 2, barre.m_wElementSurvole);
    EXPECT_TRUE(barre.m_bElementActif);
    EXPECT_EQ(barre.RectLigne(2), barre.m_rectSurvole);
    EXPECT_EQ("Feuilles de soins", Bulle());
    Deplacer(SousLesLignes()); // the bottom strip belongs to nothing
    EXPECT_EQ(CBarreDeBoutonDeModule::kAucun, barre.m_wElementSurvole);
    EXPECT_FALSE(barre.m_bElementActif);

    ::SendMessageA(barre.m_hWnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(Ligne(4).x, Ligne(4).y));
    EXPECT_EQ(CBarreDeBoutonDeModule::kLigne + 4, barre.m_wElementPresse);
    EXPECT_EQ(barre.RectLigne(4), barre.m_rectPresse);
    EXPECT_EQ(barre.m_hWnd, ::GetCapture());
    // Released elsewhere: nothing opens.
    ::SendMessageA(barre.m_hWnd, WM_LBUTTONUP, 0, MAKELPARAM(SousLesLignes().x, SousLesLignes().y));
    Pomper();
    EXPECT_EQ(nullptr, ::GetCapture());
    EXPECT_TRUE(m_cadre->m_ouvertures.empty());

    barre.FixerModuleCourant(30040);
    m_cadre->ShowWindow(SW_SHOWNOACTIVATE);
    ::UpdateWindow(m_cadre->m_hWnd);
    barre.Reinitialiser(TRUE);
    // The bar is to be painted again, with the next paint.
    EXPECT_TRUE(::GetUpdateRect(barre.m_hWnd, nullptr, FALSE));
    EXPECT_EQ(255, barre.m_wElementSurvole);
    EXPECT_EQ(255, barre.m_wElementPresse);
    EXPECT_TRUE(barre.m_rectSurvole.IsRectEmpty());
    EXPECT_TRUE(barre.m_rectPresse.IsRectEmpty());
    EXPECT_FALSE(barre.m_bElementActif);
    EXPECT_EQ(CBarreDeBoutonDeModule::kModeModules, barre.m_nMode);
    EXPECT_EQ(255, barre.ModuleCourant());
}

TEST_F(BarreEnFenetre, AHiddenToolShiftsTheRowsBelowIt)
{
    Ecrire("CurrentModule", 6); // the user tools
    Ecrire("ItemsMask6", 0x3FF & ~(1 << 3));
    EcrireApplicationIni("Propriétés\\BarreDeBoutonDeModule\\Utilitaires", "Nom4", "Radio");
    EcrireApplicationIni("Propriétés\\BarreDeBoutonDeModule\\Utilitaires", "Chemin4", "outil_absent.exe");
    Creer();
    CBarreDeBoutonDeModule& barre = Barre();
    ASSERT_EQ(30062, barre.GroupeCourant());
    EXPECT_EQ(30065u, barre.ElementDeLaLigne(2));
    EXPECT_EQ(30067u, barre.ElementDeLaLigne(3));
    Deplacer(Ligne(3));
    EXPECT_EQ("Radio", Bulle());
    // A tool starts itself: the frame opens nothing.
    Cliquer(Ligne(3));
    EXPECT_TRUE(m_cadre->m_ouvertures.empty());

    // The bar's menu hides and shows an entry after password 5.
    m_cadre->m_bAccepter = true;
    barre.OnChoixMenu(30067);
    EXPECT_EQ(0x3FF & ~((1 << 3) | (1 << 4)), barre.m_wItemsMask);
    EXPECT_EQ(barre.m_wItemsMask, Lire("ItemsMask6"));
    EXPECT_EQ(30068u, barre.ElementDeLaLigne(3));
    m_cadre->m_bAccepter = false;
    barre.OnChoixMenu(30067);
    EXPECT_EQ(0x3FF & ~((1 << 3) | (1 << 4)), barre.m_wItemsMask);
}

TEST_F(BarreEnFenetre, TheHomeGroupCommandOfEveryEditionSwitchesTheBar)
{
    struct Cas {
        int edition;
        UINT accueil;
    };
    for (const Cas& c : {Cas{1, 30670}, Cas{2, 30670}, Cas{3, 30671}, Cas{4, 30669}}) {
        m_cadre.reset();
        Choisir(c.edition, 0x40C);
        Creer();
        CBarreDeBoutonDeModule& barre = Barre();
        const std::vector<UINT>& groupes = barre.m_GroupesVisibles;
        ASSERT_NE(groupes.end(), std::find(groupes.begin(), groupes.end(), c.accueil)) << c.edition;
        // Away from home first, in a group that asks no password.
        const auto ailleurs = std::find_if(groupes.begin(), groupes.end(),
                                           [&](UINT g) { return g != c.accueil && g != 30048 && g != 30062; });
        ASSERT_NE(groupes.end(), ailleurs) << c.edition;
        m_cadre->Commande(*ailleurs);
        Pomper();
        ASSERT_EQ(static_cast<int>(*ailleurs), barre.GroupeCourant()) << c.edition;

        // The Modules menu's home item.
        m_cadre->Commande(c.accueil);
        Pomper();
        EXPECT_EQ(static_cast<int>(c.accueil), barre.GroupeCourant()) << c.edition;
        EXPECT_TRUE(m_cadre->m_ouvertures.empty()) << c.edition;
    }
}

TEST_F(BarreEnFenetre, ModuleCommandsSwitchToTheGroupOfTheirFirstPair)
{
    Creer();
    CBarreDeBoutonDeModule& barre = Barre();
    struct Cas {
        UINT commande;
        bool accepter;
        int groupe;
        std::vector<UINT> ouvertures;
    };
    const Cas cas[] = {
        {30060, false, 30058, {30060}}, // its own switch, then the opening
        {30044, false, 30044, {}},      // a group only switches
        {30036, false, 30047, {30036}},
        {30119, false, 30118, {30119}}, // the group of its pair
        {30088, false, 30094, {30088}},
        {30075, false, 30094, {}},      // accounting refused: nothing opens
        {30075, true, 30048, {30075}},
        {30053, false, 30048, {30053}}, // leaving accounting refused: opened all the same
        {30129, false, 30048, {30129}}, // an imaging link opens wherever the bar stays
        {30091, false, 30048, {30091}}, // in no pair: opened as it is
        {30129, true, 30044, {30129}},
    };
    for (const Cas& c : cas) {
        m_cadre->m_bAccepter = c.accepter;
        m_cadre->m_ouvertures.clear();
        m_cadre->Commande(c.commande);
        Pomper();
        EXPECT_EQ(c.groupe, barre.GroupeCourant()) << c.commande;
        EXPECT_EQ(c.ouvertures, m_cadre->m_ouvertures) << c.commande;
        if (!c.ouvertures.empty()) {
            EXPECT_EQ(static_cast<int>(c.commande), barre.ModuleCourant()) << c.commande;
        }
    }
}

} // namespace
