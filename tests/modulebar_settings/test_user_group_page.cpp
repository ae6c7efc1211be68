// The user's own group page of the module-bar settings: the chosen modules
// read and written by place, the groups offered, adding, moving and removing
// by double-click and through the drag-and-drop list's messages.
#include "modulebar_settings_fixture.h"

#include <string>
#include <vector>

#include "DlgParamBarreDeBoutonDeModulePage10.h"
#include "ObjItemModule.h"
#include "common32.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

constexpr int kPageGroupe = 7; // with 0x3BF: after the six item pages and the tools

// The user's group is stored as ten places, UserID0 to UserID9, holding a module id or 0, and the
// marks of the places are in ItemsMask7, bit n for place n. The helpers write and read these
// values and mostly act on the page through the messages its controls would send it, so they
// depend on the selection being set beforehand.
class PageGroupeUtilisateur : public ParametresBarre {
protected:
    // The base clears the settings, so the mask has to be written after it. A test that calls
    // ViderParametres itself must write the mask again.
    void SetUp() override
    {
        ParametresBarre::SetUp();
        Ecrire(kSection, "ModulesMask", 0x3BF);
    }
    // The stored places, written before the bar is built.
    static void Places(const std::vector<int>& modules)
    {
        for (size_t i = 0; i < modules.size(); ++i)
            Ecrire(kSectionUtilisateur, ("UserID" + std::to_string(i)).c_str(), modules[i]);
    }
    // Reads ten places whatever was stored. One that was not written comes back as kAbsent, so a
    // zero in the result shows that OK wrote it.
    static std::vector<int> PlacesEcrites()
    {
        std::vector<int> places;
        for (int i = 0; i < 10; ++i)
            places.push_back(Lire(kSectionUtilisateur, ("UserID" + std::to_string(i)).c_str()));
        return places;
    }
    static CDlgParamBarreDeBoutonDeModulePage10& Page(CDlgParamBarreDeBoutonDeModule& dlg)
    {
        auto* page = dynamic_cast<CDlgParamBarreDeBoutonDeModulePage10*>(Afficher(dlg, kPageGroupe));
        EXPECT_NE(nullptr, page);
        return *page;
    }
    // Follows the order of the lines, which is the order of the places. A line whose object is not
    // a CObjItemModule is passed over, so the result can be shorter than the list.
    static std::vector<UINT> ModulesChoisis(CDlgParamBarreDeBoutonDeModulePage10& page)
    {
        std::vector<UINT> modules;
        for (int i = 0; i < page.ListeChoisis().GetCount(); ++i)
            if (auto* objet = dynamic_cast<CObjItemModule*>(page.ListeChoisis().ObjetLigne(i)))
                modules.push_back(objet->m_nModule);
        return modules;
    }
    // Selects the module of that id in the modules list (-1: none).
    static void ChoisirModule(CDlgParamBarreDeBoutonDeModulePage10& page, UINT module)
    {
        // An id that the list does not hold, such as 0, leaves -1 here and clears the selection.
        // The module's group has to be chosen first.
        int ligne = -1;
        for (int i = 0; i < page.ListeModules().GetCount(); ++i)
            if (page.ListeModules().DonneeLigne(i) == module)
                ligne = i;
        page.ListeModules().SetCurSel(ligne);
    }
    // Sends the page the notification its list box would send. The page acts on the selected line,
    // so the selection must be set before this call.
    static void DoubleClic(CDlgParamBarreDeBoutonDeModulePage10& page, CListBox& liste)
    {
        ::SendMessageA(page.m_hWnd, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(liste.m_hWnd), LBN_DBLCLK),
                       reinterpret_cast<LPARAM>(liste.m_hWnd));
    }
    static void ChoisirGroupe(CDlgParamBarreDeBoutonDeModulePage10& page, UINT groupe)
    {
        // Selecting from code raises no CBN_SELCHANGE, so it is sent by hand; without it the
        // modules list would still show the previous group.
        page.Groupes().SelItemData(groupe);
        ::SendMessageA(page.m_hWnd, WM_COMMAND, MAKEWPARAM(30166, CBN_SELCHANGE),
                       reinterpret_cast<LPARAM>(page.Groupes().m_hWnd));
    }
    // A drag within the chosen list from the selected line to a position, as
    // the list reports it.
    static void Deplacer(CDlgParamBarreDeBoutonDeModulePage10& page, int position)
    {
        // The start message comes first, then the drop with its target position. Leaving the mouse
        // out lets a test give a position that no line has, such as 7 in a list of three.
        CQLDragDropListBox& choisis = page.ListeChoisis();
        ::SendMessageA(page.m_hWnd, WMU_DRAG_DROP_DEBUT, reinterpret_cast<WPARAM>(&choisis),
                       reinterpret_cast<LPARAM>(choisis.m_hWnd));
        ::SendMessageA(page.m_hWnd, WMU_DRAG_DROP_DEPOT2, static_cast<WPARAM>(position),
                       reinterpret_cast<LPARAM>(choisis.m_hWnd));
    }
};

} // namespace

// Two ids are stored and eight places are missing; OK writes ten values, the empty places as 0.
// Unlike an item page, which keeps the bits past its lines, this page clears them: places 0 and 1
// are checked, so the mask is 0x3. CodeLaboratoire and Actif share the section with the places and
// must come through unchanged.
TEST_F(PageGroupeUtilisateur, StoredPlacesShowAndOKWritesThemWithZerosAndLeavesTheLaboratoryValues)
{
    Places({30060, 30043});
    Ecrire(kSectionUtilisateur, "CodeLaboratoire", "LAB7");
    Ecrire(kSectionUtilisateur, "Actif", 1);
    Ouvrir();
    std::vector<UINT> choisis;
    std::vector<bool> coches;
    Executer(kPageGroupe, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
        CDlgParamBarreDeBoutonDeModulePage10& page = Page(dlg);
        choisis = ModulesChoisis(page);
        coches = Coches(page.ListeChoisis());
    }, IDOK);
    EXPECT_EQ((std::vector<UINT>{30060, 30043}), choisis);
    EXPECT_EQ((std::vector<bool>{true, true}), coches);
    EXPECT_EQ((std::vector<int>{30060, 30043, 0, 0, 0, 0, 0, 0, 0, 0}), PlacesEcrites());
    // The two checked places; the places past them are cleared.
    EXPECT_EQ(0x3, Lire(kSection, "ItemsMask7"));
    EXPECT_EQ("LAB7", LireTexte(kSectionUtilisateur, "CodeLaboratoire"));
    EXPECT_EQ(1, Lire(kSectionUtilisateur, "Actif"));
}

// 0x3BF has nine bits set; without accounting, the tools and the user's group, six remain. 0x3B5
// has seven and leaves four: the imaging group 30044 and the agenda group 30058 are gone.
TEST_F(PageGroupeUtilisateur, TheComboOffersTheShownGroupsButAccountingToolsAndTheUserGroup)
{
    struct Cas {
        int masque;
        std::vector<UINT> groupes;
    };
    const Cas cas[] = {
        {0x3BF, {30047, 30044, 30058, 30094, 30082, 30118}},
        {0x3B5, {30047, 30094, 30082, 30118}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.masque);
        Ecrire(kSection, "ModulesMask", c.masque);
        Ouvrir();
        std::vector<UINT> groupes;
        std::string premierModule;
        // 0x3B5 takes away two pages that stood before the user's group, which moves it from 7 to
        // 5. Page() is tied to 7 and cannot be used here.
        const int page = c.masque == 0x3BF ? kPageGroupe : 5;
        Executer(page, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
            auto* p = dynamic_cast<CDlgParamBarreDeBoutonDeModulePage10*>(Afficher(dlg, page));
            ASSERT_NE(nullptr, p);
            for (int i = 0; i < p->Groupes().GetCount(); ++i)
                groupes.push_back(static_cast<UINT>(p->Groupes().GetItemData(i)));
            // Read without choosing a group, so this also checks that the first one is selected
            // when the page opens.
            premierModule = p->ListeModules().TexteCellule(0, 0).GetString();
        }, IDCANCEL);
        EXPECT_EQ(c.groupes, groupes);
        // The first group's modules are listed: the home group starts with the record.
        EXPECT_EQ(std::string(SousChaine(QLLoadString(30036), 0, "\n").GetString()), premierModule);
    }
}

TEST_F(PageGroupeUtilisateur, DoubleClicksAddOnceUpToTenAndRemove)
{
    struct Cas {
        const char* nom;
        std::vector<int> places;
        UINT groupe;
        UINT module; // 0: no line selected
        std::vector<UINT> attendus;
    };
    // The group is where the test looks for the module. The home group 30047 lists 30060 as well,
    // so the second row really selects a module that is already chosen; otherwise it would only
    // repeat the row with no selection.
    const Cas cas[] = {
        {"a new module comes last", {30060, 30043}, 30047, 30036, {30060, 30043, 30036}},
        {"a chosen module is not added again", {30060, 30043}, 30047, 30060, {30060, 30043}},
        {"no module selected", {30060, 30043}, 30047, 0, {30060, 30043}},
        {"from another group", {30060}, 30094, 30085, {30060, 30085}},
        {"a full list takes nothing",
         {30036, 30037, 30038, 30039, 30040, 30041, 30042, 30043, 30060, 30106}, 30094, 30085,
         {30036, 30037, 30038, 30039, 30040, 30041, 30042, 30043, 30060, 30106}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ViderParametres();
        Ecrire(kSection, "ModulesMask", 0x3BF);
        Places(c.places);
        Ouvrir();
        std::vector<UINT> apres;
        Executer(kPageGroupe, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
            CDlgParamBarreDeBoutonDeModulePage10& page = Page(dlg);
            // The order matters: the group fills the modules list, the module is selected in it,
            // and the double-click acts on that selection.
            ChoisirGroupe(page, c.groupe);
            ChoisirModule(page, c.module);
            DoubleClic(page, page.ListeModules());
            apres = ModulesChoisis(page);
        }, IDOK);
        EXPECT_EQ(c.attendus, apres);
        std::vector<int> ecrits(10, 0);
        for (size_t i = 0; i < c.attendus.size(); ++i)
            ecrits[i] = static_cast<int>(c.attendus[i]);
        EXPECT_EQ(ecrits, PlacesEcrites());
    }
}

// Marks belong to places, not to modules. 0x5 checks places 0 and 2; when 30060 leaves, 30043
// moves to place 0 and takes over its mark, 30036 moves to the unchecked place 1, and place 2 is
// emptied and cleared, so 0x1 is stored. Marks that moved with their modules would give {false,
// true} and 0x2.
TEST_F(PageGroupeUtilisateur, ADoubleClickOnAChosenLineRemovesItAndMarksStayWithTheirPlaces)
{
    Places({30060, 30043, 30036});
    Ecrire(kSection, "ItemsMask7", 0x5); // places 0 and 2 shown
    Ouvrir();
    std::vector<UINT> apres;
    std::vector<bool> coches;
    std::vector<UINT> sansSelection;
    Executer(kPageGroupe, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
        CDlgParamBarreDeBoutonDeModulePage10& page = Page(dlg);
        page.ListeChoisis().SetCurSel(-1);
        DoubleClic(page, page.ListeChoisis());
        sansSelection = ModulesChoisis(page);
        page.ListeChoisis().SetCurSel(0);
        DoubleClic(page, page.ListeChoisis());
        apres = ModulesChoisis(page);
        coches = Coches(page.ListeChoisis());
    }, IDOK);
    EXPECT_EQ((std::vector<UINT>{30060, 30043, 30036}), sansSelection);
    EXPECT_EQ((std::vector<UINT>{30043, 30036}), apres);
    EXPECT_EQ((std::vector<bool>{true, false}), coches);
    EXPECT_EQ((std::vector<int>{30043, 30036, 0, 0, 0, 0, 0, 0, 0, 0}), PlacesEcrites());
    EXPECT_EQ(0x1, Lire(kSection, "ItemsMask7"));
}

TEST_F(PageGroupeUtilisateur, AMoveExchangesTwoPlacesAndAMoveToOrPastTheEndChangesNothing)
{
    struct Cas {
        const char* nom;
        int depart; // -1: no line selected
        int position;
        std::vector<UINT> attendus;
        std::vector<bool> coches;
    };
    const Cas cas[] = {
        {"first onto third", 0, 2, {30036, 30043, 30060}, {true, false, false}},
        {"onto the end", 0, 3, {30060, 30043, 30036}, {true, false, false}},
        {"past the end", 1, 7, {30060, 30043, 30036}, {true, false, false}},
        {"no line selected", -1, 1, {30060, 30043, 30036}, {true, false, false}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ViderParametres();
        Ecrire(kSection, "ModulesMask", 0x3BF);
        Places({30060, 30043, 30036});
        Ecrire(kSection, "ItemsMask7", 0x1);
        Ouvrir();
        std::vector<UINT> apres;
        std::vector<bool> coches;
        Executer(kPageGroupe, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
            CDlgParamBarreDeBoutonDeModulePage10& page = Page(dlg);
            page.ListeChoisis().SetCurSel(c.depart);
            Deplacer(page, c.position);
            apres = ModulesChoisis(page);
            coches = Coches(page.ListeChoisis());
        }, IDCANCEL);
        EXPECT_EQ(c.attendus, apres);
        EXPECT_EQ(c.coches, coches);
    }
}

TEST_F(PageGroupeUtilisateur, DropsThroughTheDragAndDropListsAddAndRemove)
{
    Places({30060, 30043});
    Ouvrir();
    std::vector<UINT> apresAjout, apresRetrait, plein;
    BOOL depose = TRUE;
    Executer(kPageGroupe, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
        CDlgParamBarreDeBoutonDeModulePage10& page = Page(dlg);
        // A module dropped on the chosen list comes at its end.
        ChoisirModule(page, 30037);
        page.ListeModules().DeposerSur(page.ListeChoisis(), CPoint(5, 5));
        apresAjout = ModulesChoisis(page);
        // A chosen module dragged back onto the modules list leaves.
        page.ListeChoisis().SetCurSel(0);
        page.ListeChoisis().DeposerSur(page.ListeModules(), CPoint(5, 5));
        apresRetrait = ModulesChoisis(page);
        // Ten lines: the chosen list takes no more.
        for (UINT module : {30036u, 30038u, 30039u, 30040u, 30041u, 30042u, 30053u, 30060u}) {
            // Eight more on the two that are left make ten, with 30060 last; it can come back
            // because it was removed above.
            ChoisirModule(page, module);
            page.ListeModules().DeposerSur(page.ListeChoisis(), CPoint(5, 5));
        }
        ChoisirGroupe(page, 30094);
        ChoisirModule(page, 30085);
        // This would be the eleventh line: DeposerSur returns FALSE, and 30060 is still the last
        // one.
        depose = page.ListeModules().DeposerSur(page.ListeChoisis(), CPoint(5, 5));
        plein = ModulesChoisis(page);
    }, IDOK);
    EXPECT_EQ((std::vector<UINT>{30060, 30043, 30037}), apresAjout);
    EXPECT_EQ((std::vector<UINT>{30043, 30037}), apresRetrait);
    EXPECT_FALSE(depose);
    ASSERT_EQ(10u, plein.size());
    EXPECT_EQ(30060u, plein.back());
}

TEST_F(PageGroupeUtilisateur, WithoutTheRightToEditTheListsAreDisabledAndOKWritesTheSameValues)
{
    Places({30060, 30043});
    Ecrire(kSection, "ItemsMask7", 0x2);
    Ouvrir();
    ConnecterUtilisateur(0x01); // level 0 only
    bool combo = true, modules = true, choisis = true;
    Executer(kPageGroupe, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
        CDlgParamBarreDeBoutonDeModulePage10& page = Page(dlg);
        combo = ::IsWindowEnabled(page.Groupes().m_hWnd) != FALSE;
        modules = ::IsWindowEnabled(page.ListeModules().m_hWnd) != FALSE;
        choisis = ::IsWindowEnabled(page.ListeChoisis().m_hWnd) != FALSE;
        // A disabled list takes no drop.
        ChoisirModule(page, 30036);
        // The drop is called directly, so a disabled window's lack of mouse input does not stop
        // it; the drop itself has to be refused. Taken, it would have put 30036 in place 2.
        page.ListeModules().DeposerSur(page.ListeChoisis(), CPoint(5, 5));
    }, IDOK);
    EXPECT_FALSE(combo);
    EXPECT_FALSE(modules);
    EXPECT_FALSE(choisis);
    EXPECT_EQ((std::vector<int>{30060, 30043, 0, 0, 0, 0, 0, 0, 0, 0}), PlacesEcrites());
    EXPECT_EQ(0x2, Lire(kSection, "ItemsMask7"));
}

TEST_F(PageGroupeUtilisateur, AMouseDragInTheChosenListExchangesThePlaceItStartedFromWithTheOneItEndsOn)
{
    Places({30060, 30043, 30036});
    Ouvrir();
    std::vector<UINT> apres;
    Executer(kPageGroupe, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
        CDlgParamBarreDeBoutonDeModulePage10& page = Page(dlg);
        HWND liste = page.ListeChoisis().m_hWnd;
        RECT depart{}, arrivee{};
        ::SendMessageA(liste, LB_GETITEMRECT, 0, reinterpret_cast<LPARAM>(&depart));
        ::SendMessageA(liste, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&arrivee));
        const int x = (depart.left + depart.right) / 2;
        const LPARAM a = MAKELPARAM(x, (depart.top + depart.bottom) / 2);
        const LPARAM b = MAKELPARAM(x, (arrivee.top + arrivee.bottom) / 2);
        ::SendMessageA(liste, WM_LBUTTONDOWN, MK_LBUTTON, a);
        ::SendMessageA(liste, WM_MOUSEMOVE, MK_LBUTTON, b);
        ::SendMessageA(liste, WM_LBUTTONUP, 0, b);
        apres = ModulesChoisis(page);
    }, IDCANCEL);
    EXPECT_EQ((std::vector<UINT>{30036, 30043, 30060}), apres);
}
