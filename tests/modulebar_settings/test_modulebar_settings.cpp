// The module-bar settings dialog and its item pages: the pages the sheet
// builds from the group mask and the names of their masks, what an item page
// shows and stores, the rights that guard the dialog, and the module bar
// after OK.
#include "modulebar_settings_fixture.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "DlgParamBarreDeBoutonDeModuleItems.h"
#include "common32.h"
#include "support/registry.h"

using namespace qxtest;

namespace {

class DialogueBarre : public ParametresBarre {};

// Showing the page affects the outcome: OK stores the mask of a page that has been shown, even
// without a click. The result is null when page k is of another type.
CPageItemsBarreModule* PageItems(CDlgParamBarreDeBoutonDeModule& dlg, int k)
{
    return dynamic_cast<CPageItemsBarreModule*>(ParametresBarre::Afficher(dlg, k));
}

} // namespace

TEST_F(DialogueBarre, PagesFollowTheGroupMaskAndEachPageReadsTheMaskOfItsPosition)
{
    struct Cas {
        const char* nom;
        int masqueGroupes; // kAbsent: nothing stored
        std::vector<std::string> titres;
        int pageSondee;         // a page whose stored mask the test reads back
        const char* nomDuMasque;
        int masqueStocke;
        std::vector<bool> coches;
    };
    const Cas cas[] = {
        {"every group but the hidden one", 0x3BF,
         {"Accueil", "Imagerie", "Comptabilité", "Agenda", "Gestion", "Documents", "Outils", "Mon groupe"}, 3,
         "ItemsMask3", 0x5, {true, false, true, false}},
        {"without imaging and agenda", 0x3B5, {"Accueil", "Comptabilité", "Gestion", "Documents", "Outils", "Mon groupe"},
         2, "ItemsMask2", 0x2, {false, true, false, false, false, false, false, false, false, false}},
        {"nothing stored: the home group", kAbsent, {"Accueil"}, 0, "ItemsMask0", 0x200,
         {false, false, false, false, false, false, false, false, false, true}},
    };
    Ouvrir();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The last row needs ModulesMask to be missing, and the rows before it have written one.
        ViderParametres();
        if (c.masqueGroupes != kAbsent)
            Ecrire(kSection, "ModulesMask", c.masqueGroupes);
        Ecrire(kSection, c.nomDuMasque, c.masqueStocke);
        std::vector<std::string> titres;
        std::vector<bool> coches;
        Executer(0, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
            for (int k = 0; k < dlg.Feuille().GetPageCount(); ++k)
                titres.push_back(TexteOnglet(dlg, k));
            if (CPageItemsBarreModule* page = PageItems(dlg, c.pageSondee))
                coches = Coches(page->Liste());
        }, IDCANCEL);
        EXPECT_TRUE(m_bDialogueVu);
        EXPECT_EQ(c.titres, titres);
        EXPECT_EQ(c.coches, coches);
    }
}

TEST_F(DialogueBarre, AnItemPageStoresTheChecksOfItsLinesAndKeepsTheOtherBits)
{
    // The agenda group (30058) has four modules; with 0x3BF its page is the
    // fourth.
    struct Cas {
        const char* nom;
        int stocke; // kAbsent: nothing stored
        std::vector<int> clics;
        std::vector<bool> affiche;
        int ecrit;
    };
    const Cas cas[] = {
        {"second unchecked", 0x3FF, {1}, {true, true, true, true}, 0x3FD},
        {"fresh profile", kAbsent, {}, {true, true, true, true}, 0x3FF},
        {"bits past the lines kept", 0x3F0, {0, 2}, {false, false, false, false}, 0x3F5},
        {"above sixteen bits: the low sixteen", 0x1F3FF, {0}, {true, true, true, true}, 0xF3FE},
        {"a click twice changes nothing", 0x6, {3, 3}, {false, true, true, false}, 0x6},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ViderParametres();
        Ecrire(kSection, "ModulesMask", 0x3BF);
        if (c.stocke != kAbsent)
            Ecrire(kSection, "ItemsMask3", c.stocke);
        Ouvrir();
        std::vector<bool> affiche;
        Executer(3, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
            CPageItemsBarreModule* page = PageItems(dlg, 3);
            // A failed ASSERT leaves only this lambda; the answerer still presses the button, so
            // the modal dialog closes and the test goes on.
            ASSERT_NE(nullptr, page);
            affiche = Coches(page->Liste());
            for (int ligne : c.clics)
                CliquerCase(page->Liste(), ligne);
        }, IDOK);
        EXPECT_EQ(c.affiche, affiche);
        EXPECT_EQ(c.ecrit, Lire(kSection, "ItemsMask3"));
        m_cadre.reset();
    }
}

TEST_F(DialogueBarre, ModuleCaptionsAreTheFirstLinesOfTheirStringsInTheBarsOrder)
{
    Ecrire(kSection, "ModulesMask", 0x3BF);
    Ouvrir();
    std::vector<std::string> libelles;
    Executer(3, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
        CPageItemsBarreModule* page = PageItems(dlg, 3);
        ASSERT_NE(nullptr, page);
        for (int i = 0; i < page->Liste().GetCount(); ++i)
            libelles.push_back(page->Liste().TexteCellule(i, 0).GetString());
    }, IDCANCEL);
    ASSERT_EQ(4u, libelles.size());
    // The string ids compared are 30059 to 30061; the fourth line is counted, but its text is not
    // compared.
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(std::string(SousChaine(QLLoadString(30059 + static_cast<UINT>(i)), 0, "\n").GetString()), libelles[i]);
}

TEST_F(DialogueBarre, PagesNeverShownWriteNothingAndCancelWritesNothing)
{
    Ecrire(kSection, "ModulesMask", 0x3BF);
    Ecrire(kSection, "ItemsMask1", 0x5);
    Ouvrir();
    // Cancel after a change: nothing stored.
    Executer(0, [&](CDlgParamBarreDeBoutonDeModule& dlg) { CliquerCase(PageItems(dlg, 0)->Liste(), 0); }, IDCANCEL);
    EXPECT_EQ(kAbsent, Lire(kSection, "ItemsMask0"));
    // OK on the first page only: the second page's group keeps its mask, and
    // nothing is written for pages not shown.
    Executer(0, nullptr, IDOK);
    EXPECT_EQ(0x3FF, Lire(kSection, "ItemsMask0"));
    EXPECT_EQ(0x5, Lire(kSection, "ItemsMask1"));
    EXPECT_EQ(kAbsent, Lire(kSection, "ItemsMask2"));
}

TEST_F(DialogueBarre, AnInitialPageTheSheetLacksLeavesTheFirstActive)
{
    Ecrire(kSection, "ModulesMask", 0x3BF);
    Ouvrir();
    struct Cas {
        int initiale;
        int active;
    };
    for (const Cas c : {Cas{8, 0}, Cas{-1, 0}, Cas{5, 5}, Cas{40, 0}}) {
        SCOPED_TRACE(c.initiale);
        // Starts at a value that is no page index, so an action that did not run is not taken for
        // page 0.
        int active = -2;
        Executer(c.initiale, [&](CDlgParamBarreDeBoutonDeModule& dlg) { active = dlg.Feuille().GetActiveIndex(); },
                 IDCANCEL);
        EXPECT_EQ(c.active, active);
    }
}

// The stored text has three numbers, then pairs of a column and its edge in display order. In
// "0;1;2;1,35;0,100" column 1 comes first and ends at 35, and column 0 follows and ends at 100,
// which gives the order {1, 0} and the edges {35, 100}. The third number agrees with the count of
// pairs; a layout for three columns is dropped, and OK overwrites it with the default.
TEST_F(DialogueBarre, TheListLayoutIsRestoredFromTheSectionAndSavedBack)
{
    struct Cas {
        const char* nom;
        const char* stocke; // nullptr: none
        std::vector<int> ordre;
        std::vector<int> bords;
        const char* ecrit;
    };
    const Cas cas[] = {
        {"none stored: the default", nullptr, {0, 1}, {80, 100}, "0;1;2;0,80;1,100"},
        {"stored layout", "0;1;2;1,35;0,100", {1, 0}, {35, 100}, "0;1;2;1,35;0,100"},
        {"a layout for other columns: the default", "0;1;3;0,10;1,20;2,100", {0, 1}, {80, 100}, "0;1;2;0,80;1,100"},
    };
    Ecrire(kSection, "ModulesMask", 0x3BF);
    Ouvrir();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // OK saved a layout in the previous round. Deleting this one value leaves ModulesMask in
        // place.
        RegDeleteValue(HKEY_CURRENT_USER, std::string(DonneCleParametres().GetString()) + "\\" + kSection, "Liste30153");
        if (c.stocke)
            Ecrire(kSection, "Liste30153", c.stocke);
        std::vector<int> ordre, bords;
        Executer(0, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
            CPageItemsBarreModule* page = PageItems(dlg, 0);
            ordre = page->Liste().OrdreDesColonnes();
            bords = page->Liste().BordsDesColonnes();
        }, IDOK);
        EXPECT_EQ(c.ordre, ordre);
        EXPECT_EQ(c.bords, bords);
        EXPECT_EQ(c.ecrit, LireTexte(kSection, "Liste30153"));
    }
}

// Right 17 at level 0 opens the dialog, and level 2 allows changes in it. The user is connected
// after Ouvrir because the user is held by the document that Ouvrir creates.
TEST_F(DialogueBarre, RightsRefusedToOpenOrToEdit)
{
    Ecrire(kSection, "ModulesMask", 0x3BF);
    Ecrire(kSection, "ItemsMask0", 0x3F0);
    Ouvrir();
    // Level 0 refused: the message, then the dialog ends before any page saves.
    ConnecterUtilisateur(0x04);
    // Set up by hand instead of through Executer, whose first answer expects the settings dialog
    // and would cancel the message box unread.
    m_reponses.reset();
    m_reponses = std::make_unique<DialogAnswerer>();
    std::string message;
    m_reponses->Then([&](DialogView& boite) {
        message = boite.MessageText();
        boite.Press(IDOK);
    });
    {
        CDlgParamBarreDeBoutonDeModule dialogue(0, nullptr);
        EXPECT_EQ(IDCANCEL, dialogue.DoModal());
    }
    EXPECT_EQ(std::string(QLLoadString(30750).GetString()), message);
    EXPECT_EQ(0x3F0, Lire(kSection, "ItemsMask0"));

    // Level 0 without level 2: the list is disabled, OK writes the mask back.
    ConnecterUtilisateur(0x01);
    bool active = true;
    Executer(0, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
        CPageItemsBarreModule* page = PageItems(dlg, 0);
        active = ::IsWindowEnabled(page->Liste().m_hWnd) != FALSE;
        CliquerCase(page->Liste(), 0);
    }, IDOK);
    EXPECT_TRUE(m_bDialogueVu);
    EXPECT_FALSE(active);
    // The click was sent to the disabled list and had to be ignored; taken, it would have set bit
    // 0 and given 0x3F1, the value the next run expects.
    EXPECT_EQ(0x3F0, Lire(kSection, "ItemsMask0"));

    // Both levels: the list is usable.
    ConnecterUtilisateur(0x05);
    Executer(0, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
        CPageItemsBarreModule* page = PageItems(dlg, 0);
        active = ::IsWindowEnabled(page->Liste().m_hWnd) != FALSE;
        CliquerCase(page->Liste(), 0);
    }, IDOK);
    EXPECT_TRUE(active);
    EXPECT_EQ(0x3F1, Lire(kSection, "ItemsMask0"));
}

TEST_F(DialogueBarre, FromTheFrameTheBarAsksThePasswordAndShowsTheChangeAfterOK)
{
    Ecrire(kSection, "ModulesMask", 0x3BF);
    Ouvrir();
    // The bar shows the home group: 30036, 30037, 30038 first.
    ASSERT_EQ(30037u, Barre().ElementDeLaLigne(1));

    // A wrong password opens nothing.
    ParametrerDepuisLeCadre("faux", [&](CDlgParamBarreDeBoutonDeModule& dlg) { CliquerCase(PageItems(dlg, 0)->Liste(), 1); },
                            IDOK);
    EXPECT_FALSE(m_bDialogueVu);
    // The answer meant for the settings dialog is still waiting, since the refusal box was the
    // last one met.
    EXPECT_EQ(1u, m_reponses->Pending());
    EXPECT_EQ(kAbsent, Lire(kSection, "ItemsMask0"));
    EXPECT_EQ(30037u, Barre().ElementDeLaLigne(1));

    // Accepted: the dialog opens on the bar's current group; after OK the
    // unchecked module is gone from the group.
    int active = -1;
    ParametrerDepuisLeCadre("cinq", [&](CDlgParamBarreDeBoutonDeModule& dlg) {
        active = dlg.Feuille().GetActiveIndex();
        CliquerCase(PageItems(dlg, 0)->Liste(), 1);
    }, IDOK);
    EXPECT_TRUE(m_bDialogueVu);
    EXPECT_EQ(0u, m_reponses->Pending());
    EXPECT_EQ(0, active);
    EXPECT_EQ(0x3FD, Lire(kSection, "ItemsMask0"));
    EXPECT_EQ(30036u, Barre().ElementDeLaLigne(0));
    EXPECT_EQ(30038u, Barre().ElementDeLaLigne(1));

    // Cancel leaves the bar as it is.
    ParametrerDepuisLeCadre("cinq", [&](CDlgParamBarreDeBoutonDeModule& dlg) { CliquerCase(PageItems(dlg, 0)->Liste(), 1); },
                            IDCANCEL);
    EXPECT_TRUE(m_bDialogueVu);
    EXPECT_EQ(0x3FD, Lire(kSection, "ItemsMask0"));
    EXPECT_EQ(30038u, Barre().ElementDeLaLigne(1));
}

TEST_F(DialogueBarre, TheTitleRowAboveTheListShowsTheColumnTitlesAndTakesNoClick)
{
    Ecrire(kSection, "ModulesMask", 0x3BF);
    Ouvrir();
    std::vector<std::string> titres;
    bool actif = true;
    bool auDessus = false;
    Executer(0, [&](CDlgParamBarreDeBoutonDeModule& dlg) {
        CPageItemsBarreModule* page = PageItems(dlg, 0);
        HWND titre = page->Liste().FenetreTitre();
        ASSERT_NE(nullptr, titre);
        actif = ::IsWindowEnabled(titre) != FALSE;
        // A failed count is -1, so the loop is skipped and the comparison of the titles fails.
        const int n = static_cast<int>(::SendMessageA(titre, HDM_GETITEMCOUNT, 0, 0));
        for (int i = 0; i < n; ++i) {
            char texte[64] = {};
            HDITEMA item{};
            item.mask = HDI_TEXT;
            item.pszText = texte;
            item.cchTextMax = sizeof texte;
            ::SendMessageA(titre, HDM_GETITEMA, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
            titres.push_back(texte);
        }
        RECT rectTitre{}, rectListe{};
        ::GetWindowRect(titre, &rectTitre);
        ::GetWindowRect(page->Liste().m_hWnd, &rectListe);
        // The bottom of a window rectangle lies just outside the window, so equal values mean that
        // the row touches the list with no gap or overlap.
        auDessus = rectTitre.bottom == rectListe.top && rectTitre.left == rectListe.left;
    }, IDCANCEL);
    EXPECT_EQ((std::vector<std::string>{QLLoadString(30163).GetString(), QLLoadString(30178).GetString()}), titres);
    // Compared with a literal too, because the check above would also pass if the strings came
    // back empty on both sides.
    EXPECT_EQ("Nom", titres.empty() ? std::string() : titres[0]);
    EXPECT_FALSE(actif);
    EXPECT_TRUE(auDessus);
}
