// The link settings dialog from the frame's settings command: what it shows
// on a fresh profile, what OK writes and posts, the module bar's imaging
// entry, the enable updaters, the rights, Cancel and the link's hot key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DlgParamLiaisons.h"
#include "common32.h"
#include "liaisons_fixture.h"
#include "support/dialog_answerer.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

constexpr int kCommande = 32812;
constexpr char kBarre[] = "Propriétés\\BarreDeBoutonDeModule";
constexpr char kDroitRefuse[] = "Vous n'avez pas les droits nécessaires pour cette opération.";
constexpr char kLibre[] = "FixtureLibre.dll";
// The position of a radio in this list is the value stored as Modalite: 0, 1 or 2.
constexpr int kRadios[] = {30465, 30466, 30469};

using Changements = std::vector<std::pair<WPARAM, LPARAM>>;
// One posted message with wParam 2 and lParam 15, the single notice that OK sends however many
// settings it writes.
const Changements kUnChangement{{2, 15}};

std::vector<int> BoutonsParametres()
{
    std::vector<int> ids;
    for (const auto& p : CDlgParamLiaisons::s_Programmes)
        ids.push_back(static_cast<int>(p.idParametres));
    ids.push_back(30464);
    return ids;
}

// Clicks a check box as the user would: its state flips and the dialog hears it.
void Cliquer(DialogView& vue, int id)
{
    // Sending WM_COMMAND does not toggle a box, so the state is set first; the dialog's updaters
    // would otherwise read the old one.
    vue.SetCheck(id, !vue.IsChecked(id));
    ::SendMessageA(vue.Handle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(vue.Handle(), id)));
}

class ParamLiaisons : public LiaisonsTest {};

} // namespace

// The fifteen are two values for the external link, one for the master switch and one for each of
// the twelve programs.
TEST_F(ParamLiaisons, AFreshProfileShowsEverythingOffAndOkWritesFifteenZeros)
{
    DialogAnswerer reponses;
    reponses.Then([](DialogView& vue) {
        EXPECT_EQ("Liaisons externes", vue.Title());
        EXPECT_EQ("Liaison avec un autre logiciel de gestion", vue.Text(30281));
        EXPECT_EQ("Arakis", vue.Text(30458));
        EXPECT_FALSE(vue.IsChecked(30281));
        EXPECT_FALSE(vue.IsChecked(30282));
        // A radio is checked by default although its switch is off, which is why OK writes 0 for
        // Modalite rather than -1.
        EXPECT_TRUE(vue.IsChecked(30465));
        for (int id : kRadios)
            EXPECT_FALSE(vue.IsEnabled(id)) << id;
        for (const auto& p : CDlgParamLiaisons::s_Programmes) {
            EXPECT_FALSE(vue.IsChecked(p.idActive)) << p.section;
            EXPECT_FALSE(vue.IsEnabled(p.idActive)) << p.section;
        }
        // The settings buttons follow neither switch.
        for (int id : BoutonsParametres()) {
            EXPECT_TRUE(vue.IsEnabled(id)) << id;
            EXPECT_EQ("...", vue.Text(id)) << id;
        }
        vue.Press(IDOK);
    });
    m_cadre.Commande(kCommande);

    EXPECT_EQ(0u, reponses.Pending());
    EXPECT_EQ(0, Nombre("LiaisonExterne", "Active"));
    EXPECT_EQ(0, Nombre("LiaisonExterne", "Modalite"));
    EXPECT_EQ(0, Nombre("Liaison", "Active"));
    for (const auto& p : CDlgParamLiaisons::s_Programmes)
        EXPECT_EQ(0, Nombre(p.section, "Active")) << p.section;
    EXPECT_EQ(kAbsent, Nombre(kBarre, "Imagerie"));
    EXPECT_EQ(kUnChangement, ChangementsPostes());
}

TEST_F(ParamLiaisons, TheTemplateKeepsItsSizeItsTabOrderAndItsOwnerDrawnButtons)
{
    // The picture, the external link with its radios and button, the line,
    // the master switch, programs 1 to 11 with their buttons, OK, Cancel and
    // program 12 last.
    std::vector<int> attendus = {30199, 30281, 30465, 30466, 30469, 30464, 0xFFFF, 30282};
    // The twelfth program is left out of the loop because its box and button come after Cancel in
    // the template; its ids 30458 and 30459 are added below.
    for (size_t i = 0; i < 11; ++i) {
        attendus.push_back(static_cast<int>(CDlgParamLiaisons::s_Programmes[i].idActive));
        attendus.push_back(static_cast<int>(CDlgParamLiaisons::s_Programmes[i].idParametres));
    }
    attendus.insert(attendus.end(), {IDOK, IDCANCEL, 30458, 30459});
    DialogAnswerer reponses;
    reponses.Then([&](DialogView& vue) {
        std::vector<int> ordre;
        // Siblings are walked in Z order, which is the dialog's tab order. The mask keeps the low
        // 16 bits, so an id of -1 also compares as the 0xFFFF expected for the line.
        for (HWND h = ::GetWindow(vue.Handle(), GW_CHILD); h; h = ::GetWindow(h, GW_HWNDNEXT))
            ordre.push_back(::GetDlgCtrlID(h) & 0xFFFF);
        EXPECT_EQ(attendus, ordre);
        // A template is measured in dialog units, whose size in pixels depends on the dialog's
        // font, so the expected size is converted by the dialog itself.
        RECT attendu{0, 0, 426, 282};
        ::MapDialogRect(vue.Handle(), &attendu);
        RECT client{};
        ::GetClientRect(vue.Handle(), &client);
        EXPECT_EQ(attendu.right, client.right);
        EXPECT_EQ(attendu.bottom, client.bottom);
        // Button types are values and not separate flags: BS_OWNERDRAW is 11 and contains the bits
        // of BS_AUTOCHECKBOX, 3. The whole type must be masked out and compared.
        for (int id : {IDOK, IDCANCEL})
            EXPECT_EQ(BS_OWNERDRAW, ::GetWindowLongA(::GetDlgItem(vue.Handle(), id), GWL_STYLE) & BS_TYPEMASK) << id;
        for (const auto& p : CDlgParamLiaisons::s_Programmes)
            EXPECT_EQ(BS_AUTOCHECKBOX,
                      ::GetWindowLongA(::GetDlgItem(vue.Handle(), static_cast<int>(p.idActive)), GWL_STYLE) & BS_TYPEMASK)
                << p.section;
        vue.Press(IDCANCEL);
    });
    m_cadre.Commande(kCommande);
    EXPECT_EQ(0u, reponses.Pending());
}

TEST_F(ParamLiaisons, TheMasterSwitchMovesTheImagingEntryOnlyBetweenTheBuiltInModuleAndTheLinks)
{
    struct Cas {
        int avant;   // kAbsent: not stored
        bool active;
        int apres;
    };
    // With the switch on, a stored entry or a missing one becomes 30106. With it off, only 30106
    // goes back to 30053; another value such as 30060, or a missing one, stays as it was.
    const Cas cas[] = {
        {kAbsent, true, 30106}, {30053, true, 30106}, {30106, true, 30106}, {30060, true, 30106},
        {kAbsent, false, kAbsent}, {30053, false, 30053}, {30106, false, 30053}, {30060, false, 30060},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.avant) + (c.active ? " on" : " off"));
        EffacerValeur(kBarre, "Imagerie");
        if (c.avant != kAbsent)
            EcrireApplicationIni(kBarre, "Imagerie", c.avant);
        DialogAnswerer reponses;
        reponses.Then([&](DialogView& vue) {
            // The master switch keeps the state saved by the previous case: the fifth case opens
            // with it on and must click, while the sixth finds it off already.
            if (vue.IsChecked(30282) != c.active)
                Cliquer(vue, 30282);
            vue.Press(IDOK);
        });
        m_cadre.Commande(kCommande);
        EXPECT_EQ(c.active ? 1 : 0, Nombre("Liaison", "Active"));
        EXPECT_EQ(c.apres, Nombre(kBarre, "Imagerie"));
        // Reading the posted changes also empties them, since each case expects exactly one.
        EXPECT_EQ(kUnChangement, ChangementsPostes());
    }
}

TEST_F(ParamLiaisons, EachUpdaterFollowsItsOwnBoxAndLeavesTheSettingsButtonsAlone)
{
    DialogAnswerer reponses;
    reponses.Then([](DialogView& vue) {
        // The external link goes on first, while the program boxes must stay disabled; they wait
        // for the master switch 30282.
        Cliquer(vue, 30281);
        for (int id : kRadios)
            EXPECT_TRUE(vue.IsEnabled(id)) << id;
        for (const auto& p : CDlgParamLiaisons::s_Programmes)
            EXPECT_FALSE(vue.IsEnabled(p.idActive)) << p.section;
        Cliquer(vue, 30282);
        for (const auto& p : CDlgParamLiaisons::s_Programmes)
            EXPECT_TRUE(vue.IsEnabled(p.idActive)) << p.section;
        Cliquer(vue, 30281);
        for (int id : kRadios)
            EXPECT_FALSE(vue.IsEnabled(id)) << id;
        Cliquer(vue, 30282);
        for (int id : BoutonsParametres())
            EXPECT_TRUE(vue.IsEnabled(id)) << id;
        vue.Press(IDCANCEL);
    });
    m_cadre.Commande(kCommande);
    EXPECT_EQ(0u, reponses.Pending());
}

TEST_F(ParamLiaisons, ProgramBoxesDisabledByTheMasterSwitchKeepAndSaveTheirState)
{
    // The master switch is not stored and so opens off: both boxes show checked yet disabled. OK
    // saves the check mark whatever the enabled state, so a program's setting is not lost while
    // the master switch is off.
    EcrireApplicationIni("Liaison\\Sidexis", "Active", 1);
    EcrireApplicationIni("Liaison\\Arakis", "Active", 1);
    DialogAnswerer reponses;
    reponses.Then([](DialogView& vue) {
        EXPECT_TRUE(vue.IsChecked(30350));
        EXPECT_TRUE(vue.IsChecked(30458));
        EXPECT_FALSE(vue.IsEnabled(30350));
        EXPECT_FALSE(vue.IsChecked(30284));
        vue.Press(IDOK);
    });
    m_cadre.Commande(kCommande);
    for (const auto& p : CDlgParamLiaisons::s_Programmes) {
        const bool allume = p.idActive == 30350 || p.idActive == 30458;
        EXPECT_EQ(allume ? 1 : 0, Nombre(p.section, "Active")) << p.section;
    }
}

TEST_F(ParamLiaisons, TheWayOfTakingThePatientIsTheCheckedRadioOrMinusOne)
{
    struct Cas {
        int stocke;
        int cocheAvant;   // index of the radio shown checked, -1 none
        int choix;        // radio the user checks, -1 none
        int ecrit;
    };
    // A stored 5 matches no radio, so none is checked and OK writes -1; checking the second radio
    // in that state writes 1. A stored 0 with the third radio chosen writes 2.
    for (const Cas& c : {Cas{0, 0, -1, 0}, Cas{1, 1, -1, 1}, Cas{2, 2, -1, 2}, Cas{5, -1, -1, -1}, Cas{5, -1, 1, 1},
                         Cas{0, 0, 2, 2}}) {
        SCOPED_TRACE(std::to_string(c.stocke) + " -> " + std::to_string(c.choix));
        EcrireApplicationIni("LiaisonExterne", "Active", 1);
        EcrireApplicationIni("LiaisonExterne", "Modalite", c.stocke);
        DialogAnswerer reponses;
        reponses.Then([&](DialogView& vue) {
            for (int i = 0; i < 3; ++i) {
                EXPECT_EQ(i == c.cocheAvant, vue.IsChecked(kRadios[i])) << i;
                EXPECT_TRUE(vue.IsEnabled(kRadios[i])) << i;
            }
            if (c.choix >= 0) {
                // All three are set so that exactly one ends up checked; setting one radio by
                // program does not clear the others.
                for (int i = 0; i < 3; ++i)
                    vue.SetCheck(kRadios[i], i == c.choix);
            }
            vue.Press(IDOK);
        });
        m_cadre.Commande(kCommande);
        EXPECT_EQ(c.ecrit, Nombre("LiaisonExterne", "Modalite"));
        EXPECT_EQ(1, Nombre("LiaisonExterne", "Active"));
        ChangementsPostes();
    }
}

TEST_F(ParamLiaisons, AUserWhoMayOpenButNotEditSeesEveryInputDisabledAndOkStillSaves)
{
    // Level 0x01 lets the user open the dialog and no more; 0x00 is refused before it opens, and
    // 0x05 adds editing.
    ConnecterAvecDroitLiaisons(0x01);
    EcrireApplicationIni("LiaisonExterne", "Active", 1);
    EcrireApplicationIni("Liaison", "Active", 1);
    EcrireApplicationIni("Liaison\\Digora", "Active", 1);
    DialogAnswerer reponses;
    reponses.Then([](DialogView& vue) {
        EXPECT_FALSE(vue.IsEnabled(30281));
        EXPECT_FALSE(vue.IsEnabled(30282));
        for (int id : kRadios)
            EXPECT_FALSE(vue.IsEnabled(id)) << id;
        for (const auto& p : CDlgParamLiaisons::s_Programmes)
            EXPECT_FALSE(vue.IsEnabled(p.idActive)) << p.section;
        for (int id : BoutonsParametres())
            EXPECT_FALSE(vue.IsEnabled(id)) << id;
        // OK is left enabled and still runs the complete save: the checked program stays 1, an
        // unset one is written as 0, and the master switch, on in the profile, sets the imaging
        // entry to 30106.
        EXPECT_TRUE(vue.IsEnabled(IDOK));
        EXPECT_TRUE(vue.IsChecked(30354));
        vue.Press(IDOK);
    });
    m_cadre.Commande(kCommande);
    EXPECT_EQ(1, Nombre("Liaison\\Digora", "Active"));
    EXPECT_EQ(0, Nombre("Liaison\\Sidexis", "Active"));
    EXPECT_EQ(30106, Nombre(kBarre, "Imagerie"));
    EXPECT_EQ(kUnChangement, ChangementsPostes());
}

TEST_F(ParamLiaisons, AUserWithoutTheRightToOpenIsRefusedAndNothingIsWrittenOrPosted)
{
    ConnecterAvecDroitLiaisons(0x00);
    DialogAnswerer reponses;
    // No answer is queued, because the refusal is a message box and the settings dialog must not
    // open. Exactly one window is expected to have been seen.
    m_cadre.Commande(kCommande);
    ASSERT_EQ(1u, reponses.Seen().size());
    EXPECT_EQ(kDroitRefuse, reponses.Seen()[0].message);
    EXPECT_EQ(kAbsent, Nombre("LiaisonExterne", "Active"));
    EXPECT_EQ(kAbsent, Nombre("Liaison", "Active"));
    EXPECT_EQ(kAbsent, Nombre("Liaison\\VixWin", "Active"));
    EXPECT_TRUE(ChangementsPostes().empty());
}

TEST_F(ParamLiaisons, AUserWithBothLevelsEditsAsWithoutRights)
{
    ConnecterAvecDroitLiaisons(0x05);
    DialogAnswerer reponses;
    reponses.Then([](DialogView& vue) {
        EXPECT_TRUE(vue.IsEnabled(30281));
        EXPECT_TRUE(vue.IsEnabled(30349));
        vue.Press(IDOK);
    });
    m_cadre.Commande(kCommande);
    // A single dialog that was handled means that no refusal came up before or after it.
    ASSERT_EQ(1u, reponses.Seen().size());
    EXPECT_TRUE(reponses.Seen()[0].handled);
    EXPECT_EQ(0, Nombre("Liaison", "Active"));
}

TEST_F(ParamLiaisons, CancelWritesAndPostsNothing)
{
    DialogAnswerer reponses;
    reponses.Then([](DialogView& vue) {
        // Both switches are turned on first: with OK they would have written 1 twice and an
        // imaging entry of 30106.
        Cliquer(vue, 30281);
        Cliquer(vue, 30282);
        vue.Press(IDCANCEL);
    });
    m_cadre.Commande(kCommande);
    EXPECT_EQ(kAbsent, Nombre("LiaisonExterne", "Active"));
    EXPECT_EQ(kAbsent, Nombre("Liaison", "Active"));
    EXPECT_EQ(kAbsent, Nombre(kBarre, "Imagerie"));
    EXPECT_TRUE(ChangementsPostes().empty());
}

TEST_F(ParamLiaisons, TheChangeReachesALoadedModuleThroughTheFrame)
{
    DialogAnswerer reponses;
    reponses.ThenPress(IDOK);
    m_cadre.Commande(kCommande);
    // What the dialog posted, handed to the frame as its message loop would,
    // once a module is loaded (a current module would be offered the
    // command itself first).
    const auto postes = ChangementsPostes();
    ASSERT_EQ(kUnChangement, postes);
    Declarer(40, kLibre, 1040, 0, 0);
    ASSERT_TRUE(m_document->ActiverModule(40));
    EvenementsModules().clear();
    for (const auto& [code, detail] : postes)
        m_cadre.Envoyer(WMU_INFORME_MODULE, code, detail);
    EXPECT_EQ(std::vector<std::string>{"libre:informe:2:15"}, Evenements("libre:informe"));
}

namespace {

// The hot-key requests that reach the frame, and where the dialog ran among
// them: the Wine that runs the tests answers no window hot key back, so the
// requests themselves are what the test sees.
HWND g_cadre = nullptr;
// Requests from the hook and the mark left by the dialog go into one list, which gives their
// order.
std::vector<std::string> g_demandes;

LRESULT CALLBACK NoterHotKey(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* appel = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // The hook is called for messages sent to all windows of the thread, hence the check of the
    // handle. The new key is in wParam, where 0 removes the hot key.
    if (code == HC_ACTION && appel->hwnd == g_cadre && appel->message == WM_SETHOTKEY)
        g_demandes.push_back("hotkey " + std::to_string(appel->wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

} // namespace

TEST_F(ParamLiaisons, TheLinkHotKeyIsOffWhileTheDialogRunsAndFollowsTheSettingsAfter)
{
    // 'L' is 76 and Ctrl+Alt is 6, so the key is 6*256+76 = 1612 and the restoring request reads
    // "hotkey 1612".
    constexpr WORD kStockee = MAKEWORD('L', HOTKEYF_CONTROL | HOTKEYF_ALT);
    const std::string dialogue = "dialog";
    const std::string efface = "hotkey 0";
    const std::string remis = "hotkey " + std::to_string(kStockee);
    struct Cas {
        const char* nom;
        bool fenetreAvant;   // link on, reading the other program's window
        bool fenetreApres;
        std::vector<std::string> attendu;
    };
    // The clearing request comes only if the link was on before, and the restoring one only if it
    // is on afterwards. With the link off throughout there is no request at all, not even one with
    // 0.
    const Cas cas[] = {
        {"window link before and after", true, true, {efface, dialogue, remis}},
        {"link off before and after", false, false, {dialogue}},
        {"switched on in the dialog", false, true, {dialogue, remis}},
        {"switched off in the dialog", true, false, {efface, dialogue}},
    };
    g_cadre = m_cadre.m_hWnd;
    HHOOK crochet = SetWindowsHookExA(WH_CALLWNDPROC, NoterHotKey, nullptr, GetCurrentThreadId());
    ASSERT_NE(nullptr, crochet);
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EcrireApplicationIni("LiaisonExterne", "Active", c.fenetreAvant ? 1 : 0);
        // Way 2 reads the other program's window and is set in each case, so only Active decides
        // whether the hot key applies.
        EcrireApplicationIni("LiaisonExterne", "Modalite", 2);
        EcrireApplicationIni("LiaisonExterne\\M2", "HotKey", kStockee);
        g_demandes.clear();
        DialogAnswerer reponses;
        reponses.Then([&](DialogView& vue) {
            g_demandes.push_back(dialogue);
            if (vue.IsChecked(30281) != c.fenetreApres)
                Cliquer(vue, 30281);
            // The third radio is kept checked so that OK writes 2 again and the link still uses
            // the window.
            for (int i = 0; i < 3; ++i)
                vue.SetCheck(kRadios[i], i == 2);
            vue.Press(IDOK);
        });
        m_cadre.Commande(kCommande);
        EXPECT_EQ(c.attendu, g_demandes);
        EXPECT_EQ(c.fenetreApres ? 1 : 0, Nombre("LiaisonExterne", "Active"));
        ChangementsPostes();
    }
    UnhookWindowsHookEx(crochet);
}
