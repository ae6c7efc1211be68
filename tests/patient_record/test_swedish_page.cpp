// The page of the Swedish interface on the record sheet that the shell opens:
// where it stands, its second group, its read-only state while the record is
// only shown, and that it stores nothing.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <string>
#include <vector>

#include "datastore.h"
#include "fiche_ouverte_fixture.h"

using namespace qxtest;

namespace {

// Each test puts patient 12 in the table, opens the record and selects tab 1. Only then does
// PageAvec find the page, by the check box 7371 that stands on it. The tests then act on the page
// with window messages and Cliquer, and read the outcome from the controls' styles, texts and
// check marks. The last test also reads the stored record back. The id lists below drive the
// loops, so a control added to the page is covered only once its id is in the right list.
constexpr int kCaseGroupe = 7371;
constexpr int kEditProtege = 7388;
const std::vector<int> kGroupe = {7377, 7378, 7386, 7387, 7379, 7383, 7382};
// 7388 is left out: it stays enabled in both modes and turns read-only instead.
const std::vector<int> kSaisies = {7390, 7391, 7371, 7370, 7384, 7385, 7386, 7387, 7383, 7389, 7329};
const std::vector<int> kEdits = {7384, 7385, 7386, 7387, 7388, 7390, 7391};

// Reads the control's own style bit, not IsWindowVisible, which would also be false when a parent
// is hidden. A missing control gives style 0 and so counts as hidden.
bool Visible(HWND page, int id)
{
    return (GetWindowLongA(GetDlgItem(page, id), GWL_STYLE) & WS_VISIBLE) != 0;
}
// Meant for edits only: the same bit has another meaning in other control classes.
bool LectureSeule(HWND page, int id)
{
    return (GetWindowLongA(GetDlgItem(page, id), GWL_STYLE) & ES_READONLY) != 0;
}
std::string TexteDe(HWND page, int id)
{
    char texte[256] = {};
    GetDlgItemTextA(page, id, texte, sizeof texte);
    return texte;
}

class PageSuedoise : public FicheOuverteTest {
protected:
    // The Swedish interface on patient 12, its second tab shown.
    HWND OuvrirLaPage()
    {
        FixeLangID(0x041D);
        Ouvrir(12);
        ChoisirOnglet(1);
        return PageAvec(kCaseGroupe);
    }
};

} // namespace

TEST_F(PageSuedoise, IsTheSecondTabOfTheSwedishInterfaceOnlyWithItsCaptions)
{
    InsererPatient(12, "DUPONT");
    struct Cas {
        LANGID langue;
        bool avecLaPage;
    };
    for (const Cas& c : {Cas{0x041D, true}, Cas{0x040C, false}, Cas{0x0409, false}, Cas{0x0C0A, false}}) {
        FixeLangID(c.langue);
        Ouvrir(12);
        // Without the page before the click, a page found after it can only come from tab 1.
        ASSERT_EQ(nullptr, PageAvec(kCaseGroupe)) << std::hex << c.langue;
        ChoisirOnglet(1);
        HWND page = PageAvec(kCaseGroupe);
        EXPECT_EQ(c.avecLaPage, page != nullptr) << std::hex << c.langue;
        if (page) {
            // A caption has the number of its control: control 7375 must show string 7375.
            for (int id = 7370; id <= 7382; ++id)
                EXPECT_EQ(std::string(QLLoadString(id)), TexteDe(page, id)) << id;
            EXPECT_EQ(std::string(QLLoadString(7329)), TexteDe(page, 7329));
            // Two empty texts would be equal too, so one string is checked to be really loaded.
            EXPECT_FALSE(std::string(QLLoadString(7381)).empty());
            EXPECT_FALSE(Visible(page, 7033));
        }
        // No other tab of these interfaces is the page.
        for (int onglet = 0; onglet < TabCtrl_GetItemCount(Onglets()); ++onglet)
            if (onglet != 1) {
                ChoisirOnglet(onglet);
                // The handle is compared, not just its presence: in Swedish the same window must
                // outlive the change of tab, elsewhere it stays null.
                EXPECT_EQ(page, PageAvec(kCaseGroupe)) << std::hex << c.langue << " " << onglet;
            }
        Fermer();
    }
}

TEST_F(PageSuedoise, TheSecondGroupIsHiddenAtFirstAndFollowsTheClicksOfItsCheckBox)
{
    InsererPatient(12, "DUPONT");
    HWND page = OuvrirLaPage();
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(page, kCaseGroupe));
    for (int id : kGroupe)
        EXPECT_FALSE(Visible(page, id)) << id;
    EXPECT_TRUE(Visible(page, 7384));
    EXPECT_TRUE(Visible(page, 7381));

    // The check box is disabled until the record is being modified.
    ASSERT_EQ(0, Cliquer(ID_ACTION_MODIFIER));
    for (bool coche : {true, false, true}) {
        // BM_CLICK notifies the parent as a user's click does. BM_SETCHECK would change the mark
        // without showing or hiding anything.
        SendMessageA(GetDlgItem(page, kCaseGroupe), BM_CLICK, 0, 0);
        EXPECT_EQ(coche ? BST_CHECKED : BST_UNCHECKED, IsDlgButtonChecked(page, kCaseGroupe));
        for (int id : kGroupe)
            EXPECT_EQ(coche, Visible(page, id)) << id << " " << coche;
        EXPECT_TRUE(Visible(page, 7384));
    }
}

TEST_F(PageSuedoise, WhileTheRecordIsShownItsInputsAreDisabledAndOneEditIsReadOnly)
{
    InsererPatient(12, "DUPONT");
    HWND page = OuvrirLaPage();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(1, Mode());
    struct Etape {
        const char* nom;
        unsigned action;
        bool saisie;
    };
    // As first shown, then modified, then cancelled.
    for (const Etape& e : {Etape{"vue", 0, false}, Etape{"modification", ID_ACTION_MODIFIER, true},
                           Etape{"annulation", ID_ACTION_ANNULER, false}}) {
        // Action 0 sends no command, so the first step checks the page as it opened.
        if (e.action)
            Cliquer(e.action);
        for (int id : kSaisies)
            EXPECT_EQ(e.saisie, IsWindowEnabled(GetDlgItem(page, id)) != FALSE) << e.nom << " " << id;
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(page, kEditProtege))) << e.nom;
        EXPECT_EQ(!e.saisie, LectureSeule(page, kEditProtege)) << e.nom;
    }
}

TEST_F(PageSuedoise, ASavedModificationStoresNothingOfThePageWhichIsEmptyWhenReopened)
{
    TPatient original{};
    original.Numero = 12;
    AfxCopyField(original.Nom, "DUPONT");
    // Non-zero filler, so that a save that clears these bytes shows in the comparison below; zeros
    // would hide it.
    std::memset(original.m_Reserve34F, 0x5A, sizeof original.m_Reserve34F);
    std::memset(original.m_Reserve431, 0x5A, sizeof original.m_Reserve431);
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(original));
    HWND page = OuvrirLaPage();
    ASSERT_NE(nullptr, page);
    ASSERT_EQ(0, Cliquer(ID_ACTION_MODIFIER));
    for (int id : kEdits)
        SetDlgItemTextA(page, id, "Lindqvist 42");
    SendMessageA(GetDlgItem(page, 7329), BM_CLICK, 0, 0);
    SendMessageA(GetDlgItem(page, 7370), BM_CLICK, 0, 0);
    SendMessageA(GetDlgItem(page, kCaseGroupe), BM_CLICK, 0, 0);
    SendMessageA(GetDlgItem(page, 7383), CB_ADDSTRING, 0, reinterpret_cast<LPARAM>("Stockholm"));
    SendMessageA(GetDlgItem(page, 7383), CB_SETCURSEL, 0, 0);
    // Empties the frame's queue, so that the messages run after the save do not include older
    // ones.
    PostesAuCadre();

    DialogAnswerer repondeur;
    EXPECT_EQ(0, Cliquer(ID_ACTION_ENREGISTRER));
    EXPECT_TRUE(repondeur.Seen().empty());
    EXPECT_EQ(1, Mode());
    ExecuterPostes();

    TPatient stocke{};
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->GetEqual(0, 12L));
    stocke = GetBtrieveLesPatients()->Patient();
    EXPECT_EQ(0, std::memcmp(&original, &stocke, sizeof original));
    // The shell reopened the record in a fresh library: the page starts empty.
    ASSERT_NE(nullptr, Module());
    // The page filled in above is gone, and its successor exists only after the tab is chosen
    // again.
    EXPECT_EQ(nullptr, PageAvec(kCaseGroupe));
    ChoisirOnglet(1);
    page = PageAvec(kCaseGroupe);
    ASSERT_NE(nullptr, page);
    for (int id : kEdits)
        EXPECT_EQ("", TexteDe(page, id)) << id;
    for (int id : {7329, 7370, kCaseGroupe})
        EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(page, id)) << id;
    EXPECT_EQ(CB_ERR, SendMessageA(GetDlgItem(page, 7383), CB_GETCURSEL, 0, 0));
    for (int id : kGroupe)
        EXPECT_FALSE(Visible(page, id)) << id;
}
