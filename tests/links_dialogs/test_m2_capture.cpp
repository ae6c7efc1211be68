// The window-field settings of the external-patient link, from the link
// settings dialog's button 30464 on a real main frame: the captured path of
// the window under the cursor when Escape is held, by control id, by rank or
// by rectangle, over a fake peer window with nested, hidden and disabled
// children; the capture buttons and the timer; what OK and Cancel write; and
// a captured path read back by the shell's reader.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "DlgParamLiaisonM2.h"
#include "MainFrm.h"
#include "common32.h"
#include "liaisons_fixture.h"
#include "support/dialog_answerer.h"

using namespace qxtest;

namespace {

constexpr int kCommande = 32812;
constexpr int kBouton = 30464;
constexpr char kSection[] = "LiaisonExterne\\M2";
constexpr char kClassePair[] = "QXPairM2";
constexpr char kClassePairDecale[] = "QXPairM2Decale";
// With both switches off, a level of the path is written by control id; kParPosition turns that
// into a rank, and kParRectangle takes precedence when both are on.
constexpr int kParPosition = 32502;
constexpr int kParRectangle = 32520;

// The five fields: key, edit and capture button.
struct Champ {
    const char* cle;
    int edit;
    int bouton;
};
constexpr Champ kChamps[] = {{"CmdDossier", 32518, 32519},
                             {"CmdCivilite", 32507, 32505},
                             {"CmdNom", 32509, 32510},
                             {"CmdPrenom", 32512, 32513},
                             {"CmdBirthDate", 32515, 32516}};

// Child positions count from the parent's client corner, and the last argument travels in the menu
// slot, which for a child window holds its control id. Visibility is not added here: a style of 0
// gives a hidden child.
HWND Enfant(HWND parent, const char* classe, const char* texte, DWORD style, int x, int y, int l, int h, INT_PTR id)
{
    return ::CreateWindowExA(0, classe, texte, WS_CHILD | style, x, y, l, h, parent, reinterpret_cast<HMENU>(id),
                             nullptr, nullptr);
}

// The other program's window, borderless so that client and screen
// positions differ by the window's origin only, and above our dialogs:
//   1: a panel with id 0 and no children   screen (110,110)-(310,134)
//   2: the number field, id 1005           screen (110,140)-(310,164)
//   3: a panel with id 7                   screen (110,180)-(410,330)
//        1: a hidden field, id 1010        screen (120,190)-(220,210)
//        2: a disabled field, id 1011      screen (120,220)-(220,240)
//        3: a field with id -1             screen (120,250)-(220,270)
// and a second window, partly off the screen, whose field, id 1020, lies at
// (-90,10)-(150,40).
class PairM2 {
public:
    // Creation order matters: it is the order in which the ranks of the expected paths count the
    // children, so a new child put between two others shifts the ranks after it.
    PairM2()
    {
        // The classes stay registered after the windows are destroyed. A later PairM2 in the same
        // process cannot register them again, which goes unchecked because the existing classes
        // serve as well.
        for (const char* classe : {kClassePair, kClassePairDecale}) {
            WNDCLASSA wc{};
            wc.lpfnWndProc = ::DefWindowProcA;
            wc.hInstance = ::GetModuleHandleA(nullptr);
            wc.lpszClassName = classe;
            wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
            ::RegisterClassA(&wc);
        }
        m_fenetre = ::CreateWindowExA(WS_EX_TOPMOST, kClassePair, "Pair", WS_POPUP | WS_VISIBLE, 100, 100, 400, 300,
                                      nullptr, nullptr, nullptr, nullptr);
        Enfant(m_fenetre, "STATIC", "panneau", WS_VISIBLE, 10, 10, 200, 24, 0);
        // The spaces around the number are there to be stripped: the shell's reader is expected to
        // return 4711 for this field.
        Enfant(m_fenetre, "EDIT", "  4711 ", WS_VISIBLE, 10, 40, 200, 24, 1005);
        HWND panneau = Enfant(m_fenetre, "STATIC", "", WS_VISIBLE, 10, 80, 300, 150, 7);
        Enfant(panneau, "EDIT", "cache", 0, 10, 10, 100, 20, 1010);
        Enfant(panneau, "EDIT", "grise", WS_VISIBLE | WS_DISABLED, 10, 40, 100, 20, 1011);
        Enfant(panneau, "EDIT", "sans id", WS_VISIBLE, 10, 70, 100, 20, -1);
        // The origin is negative on both axes. The field at (10,60), 240 by 30, therefore has its
        // left edge at 10-100 = -90, its top at 60-50 = 10, its right edge at 150 and its bottom
        // at 40.
        m_decale = ::CreateWindowExA(WS_EX_TOPMOST, kClassePairDecale, "Decale", WS_POPUP | WS_VISIBLE, -100, -50, 400,
                                     120, nullptr, nullptr, nullptr, nullptr);
        Enfant(m_decale, "EDIT", "decale", WS_VISIBLE, 10, 60, 240, 30, 1020);
    }
    ~PairM2()
    {
        ::DestroyWindow(m_decale);
        ::DestroyWindow(m_fenetre);
    }
    PairM2(const PairM2&) = delete;
    PairM2& operator=(const PairM2&) = delete;

private:
    HWND m_fenetre = nullptr;
    HWND m_decale = nullptr;
};

void Touche(WORD vk, bool enfoncee)
{
    INPUT entree{};
    entree.type = INPUT_KEYBOARD;
    entree.ki.wVk = vk;
    entree.ki.dwFlags = enfoncee ? 0 : KEYEVENTF_KEYUP;
    ::SendInput(1, &entree, sizeof entree);
}

// Escape as the capture reads it; the key messages themselves are taken off
// the queue, as if the key had been pressed over the other program.
void Echap(bool enfoncee)
{
    Touche(VK_ESCAPE, enfoncee);
    MSG msg;
    // No window filter is given, so key messages for every window of this thread are removed. Left
    // in the queue, the Escape would reach the dialog's own loop, where it normally means Cancel.
    while (::PeekMessageA(&msg, nullptr, WM_KEYFIRST, WM_KEYLAST, PM_REMOVE)) {
    }
}

CDlgParamLiaisonM2& Dialogue(DialogView& vue)
{
    auto* dialogue = dynamic_cast<CDlgParamLiaisonM2*>(CWnd::FromHandlePermanent(vue.Handle()));
    if (!dialogue)
        throw std::runtime_error("not the window-field settings");
    return *dialogue;
}

// Sends only the notification, straight to the dialog. The handler has run by the time this
// returns, so callers can check the capture state on the next line.
void Cliquer(DialogView& vue, int id)
{
    ::SendMessageA(vue.Handle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED),
                   reinterpret_cast<LPARAM>(::GetDlgItem(vue.Handle(), id)));
}

void Cocher(DialogView& vue, int id, bool coche) { vue.SetCheck(id, coche); }

// One tick of the capture timer with the cursor at a point and Escape held.
void TicAvecEchap(DialogView& vue, POINT curseur)
{
    ::SetCursorPos(curseur.x, curseur.y);
    // The cursor must be in place and Escape down before the tick is sent. The dialog's real timer
    // does not interfere, since its ticks need a message loop and Echap takes only key messages
    // off the queue.
    Echap(true);
    ::SendMessageA(vue.Handle(), WM_TIMER, CDlgParamLiaisonM2::kTimerCapture, 0);
    // Escape is released before returning, otherwise the next capture would end on its first tick,
    // wherever the cursor was.
    Echap(false);
}

// A thread timer's action, run by whichever message loop is running.
std::function<void()> t_differee;
void CALLBACK LancerDifferee(HWND, UINT, UINT_PTR id, DWORD)
{
    ::KillTimer(nullptr, id);
    // The slot is emptied before the action runs, because the action may call Apres again and fill
    // it for the next step; clearing it afterwards would lose that step. A moved-from function has
    // no specified content, hence the explicit null.
    auto action = std::move(t_differee);
    t_differee = nullptr;
    if (action)
        action();
}
void Apres(UINT ms, std::function<void()> action)
{
    // There is one slot for all timers, so a second call before the first has fired replaces its
    // action. The later timer then finds the slot empty and does nothing.
    t_differee = std::move(action);
    ::SetTimer(nullptr, 0, ms, LancerDifferee);
}

class CaptureM2 : public LiaisonsTest {
protected:
    void SetUp() override
    {
        LiaisonsTest::SetUp();
        Echap(false);
    }
    void TearDown() override
    {
        // Released before the base class takes down its part, so a test that stopped halfway does
        // not leave the key held.
        Echap(false);
        LiaisonsTest::TearDown();
    }
    // The dialog from button 30464 of the link settings, which are then
    // cancelled; the handler ends the dialog.
    void Ouvrir(DialogAnswerer::Handler handler)
    {
        DialogAnswerer reponses;
        reponses.ThenPress(kBouton).Then(std::move(handler));
        m_cadre.Commande(kCommande);
        // Checks made inside the handler count only if it ran; an answer left over means that a
        // dialog never opened.
        EXPECT_EQ(0u, reponses.Pending());
    }
};

} // namespace

TEST_F(CaptureM2, TheButtonOpensTheDialogWithItsTextsAndEmptyFields)
{
    Ouvrir([](DialogView& vue) {
        EXPECT_EQ("Lecture du patient dans la fenêtre de l'autre logiciel", vue.Title());
        EXPECT_EQ("Touche d'appel de la liaison", vue.Text(32503));
        EXPECT_EQ("Civilité", vue.Text(32506));
        EXPECT_EQ("Numéro de dossier", vue.Text(32517));
        EXPECT_EQ("Repérer les champs par leur rectangle à l'écran", vue.Text(kParRectangle));
        EXPECT_FALSE(vue.IsChecked(kParPosition));
        EXPECT_FALSE(vue.IsChecked(kParRectangle));
        EXPECT_EQ(0, ::SendDlgItemMessageA(vue.Handle(), 32501, HKM_GETHOTKEY, 0, 0));
        for (const Champ& c : kChamps) {
            EXPECT_EQ("", vue.Text(c.edit)) << c.cle;
            EXPECT_FALSE(::GetWindowLongA(::GetDlgItem(vue.Handle(), c.edit), GWL_STYLE) & ES_UPPERCASE) << c.cle;
            EXPECT_EQ("...", vue.Text(c.bouton)) << c.cle;
        }
        EXPECT_FALSE(Dialogue(vue).CaptureEnCours());
        PresserPuisAnnulerLeParent(vue, IDCANCEL);
    });
}

// Where the cursor stands, the two switches, and the path captured there.
struct Capture {
    const char* nom;
    POINT curseur;
    bool rectangle;
    bool position;
    // A path lists the levels from the top window down, separated by semicolons, with four
    // comma-separated parts each. In these cases the first part is the class of the top window,
    // the third a control id and the fourth a rank or a rectangle as left-top-right-bottom. In
    // QXPairM2,,,;,,7,;,,1010, the control 1010 is reached through the panel 7.
    const char* chemin;
};

class CheminCapture : public CaptureM2, public ::testing::WithParamInterface<Capture> {};

TEST_P(CheminCapture, IsWrittenIntoTheTargetEdit)
{
    const Capture& c = GetParam();
    PairM2 pair;
    Ouvrir([&](DialogView& vue) {
        Cocher(vue, kParRectangle, c.rectangle);
        Cocher(vue, kParPosition, c.position);
        Cliquer(vue, 32510);
        ASSERT_TRUE(Dialogue(vue).CaptureEnCours());
        TicAvecEchap(vue, c.curseur);
        EXPECT_EQ(c.chemin, vue.Text(32509));
        EXPECT_FALSE(Dialogue(vue).CaptureEnCours());
        // The timer is gone with the capture.
        EXPECT_FALSE(::KillTimer(vue.Handle(), CDlgParamLiaisonM2::kTimerCapture));
        for (const Champ& autre : kChamps)
            if (autre.edit != 32509) {
                EXPECT_EQ("", vue.Text(autre.edit)) << autre.cle;
            }
        PresserPuisAnnulerLeParent(vue, IDCANCEL);
    });
}

// At (150,200) the point lies in the third child and then in its hidden first child, giving 7 then
// 1010 by id and 3 then 1 by rank. At (150,260) the id -1 does not serve, so only that level falls
// back to rank 3, counting its hidden and disabled siblings. At (380,150) no child is hit, as the
// number field ends at x 310 and the panel begins at y 180. In -90-10-150-40 the first dash is a
// sign and the others are separators.
INSTANTIATE_TEST_SUITE_P(
    FenetreDuPair, CheminCapture,
    ::testing::Values(
        Capture{"FieldById", {150, 150}, false, false, "QXPairM2,,,;,,1005,"},
        Capture{"FieldByRank", {150, 150}, false, true, "QXPairM2,,,;,,,2"},
        Capture{"FieldByRectangle", {150, 150}, true, false, "QXPairM2,,,;,,,110-140-310-164"},
        Capture{"RectangleWinsOverRank", {150, 150}, true, true, "QXPairM2,,,;,,,110-140-310-164"},
        Capture{"HiddenFieldInAPanel", {150, 200}, false, false, "QXPairM2,,,;,,7,;,,1010,"},
        Capture{"HiddenFieldByRank", {150, 200}, false, true, "QXPairM2,,,;,,,3;,,,1"},
        Capture{"EveryLevelByRectangle", {150, 200}, true, false, "QXPairM2,,,;,,,110-180-410-330;,,,120-190-220-210"},
        Capture{"DisabledField", {150, 230}, false, false, "QXPairM2,,,;,,7,;,,1011,"},
        Capture{"NegativeIdGoesByRank", {150, 260}, false, false, "QXPairM2,,,;,,7,;,,,3"},
        Capture{"ZeroIdGoesByRank", {150, 120}, false, false, "QXPairM2,,,;,,,1"},
        Capture{"TopLevelWithoutChildThere", {380, 150}, false, false, "QXPairM2,,,"},
        Capture{"NegativeCoordinatesKeepTheirSign", {50, 25}, true, false, "QXPairM2Decale,,,;,,,-90-10-150-40"},
        Capture{"FieldOfTheShiftedWindowById", {50, 25}, false, false, "QXPairM2Decale,,,;,,1020,"}),
    [](const ::testing::TestParamInfo<Capture>& info) { return std::string(info.param.nom); });

TEST_F(CaptureM2, WithoutEscapeATickChangesNothing)
{
    PairM2 pair;
    Ouvrir([](DialogView& vue) {
        vue.SetText(32509, "avant");
        Cliquer(vue, 32510);
        ::SetCursorPos(150, 150);
        ::SendMessageA(vue.Handle(), WM_TIMER, CDlgParamLiaisonM2::kTimerCapture, 0);
        EXPECT_EQ("avant", vue.Text(32509));
        EXPECT_TRUE(Dialogue(vue).CaptureEnCours());
        PresserPuisAnnulerLeParent(vue, IDCANCEL);
    });
}

TEST_F(CaptureM2, TheSecondButtonOnlyMovesTheTargetOfTheRunningCapture)
{
    PairM2 pair;
    Ouvrir([](DialogView& vue) {
        Cliquer(vue, 32505);
        EXPECT_EQ(32507u, Dialogue(vue).EditCible());
        Cliquer(vue, 32510);
        EXPECT_EQ(32509u, Dialogue(vue).EditCible());
        EXPECT_TRUE(Dialogue(vue).CaptureEnCours());
        TicAvecEchap(vue, {150, 150});
        EXPECT_EQ("", vue.Text(32507));
        EXPECT_EQ("QXPairM2,,,;,,1005,", vue.Text(32509));
        // One timer was started, and it is gone.
        EXPECT_FALSE(::KillTimer(vue.Handle(), CDlgParamLiaisonM2::kTimerCapture));
        PresserPuisAnnulerLeParent(vue, IDCANCEL);
    });
}

TEST_F(CaptureM2, EachButtonTargetsItsOwnEdit)
{
    PairM2 pair;
    Ouvrir([](DialogView& vue) {
        for (const Champ& c : kChamps) {
            Cliquer(vue, c.bouton);
            EXPECT_EQ(static_cast<UINT>(c.edit), Dialogue(vue).EditCible()) << c.cle;
            TicAvecEchap(vue, {150, 150});
            EXPECT_EQ("QXPairM2,,,;,,1005,", vue.Text(c.edit)) << c.cle;
        }
        PresserPuisAnnulerLeParent(vue, IDCANCEL);
    });
}

TEST_F(CaptureM2, TheRealTimerCapturesWhileTheDialogRuns)
{
    PairM2 pair;
    // These locals are written by reference from timer callbacks. They outlive them because Ouvrir
    // returns only when both dialogs have closed.
    std::string capture;
    bool enCoursAvant = false;
    Ouvrir([&](DialogView& vue) {
        Cliquer(vue, 32519);
        ::SetCursorPos(150, 200);
        // Escape goes down once the dialog's loop runs; the loop, not the
        // test, delivers the timer's ticks.
        Apres(10, [&, hwnd = vue.Handle()] {
            // The handle was kept by value, since the handler has returned by the time this runs.
            // A failed cast leaves the flag false and the test fails below, instead of an
            // exception leaving through the timer callback.
            auto* dialogue = dynamic_cast<CDlgParamLiaisonM2*>(CWnd::FromHandlePermanent(hwnd));
            enCoursAvant = dialogue && dialogue->CaptureEnCours();
            Echap(true);
            Apres(600, [&, hwnd] {
                Echap(false);
                char texte[256] = "";
                ::GetDlgItemTextA(hwnd, 32518, texte, sizeof texte);
                capture = texte;
                DialogView vueDifferee(hwnd);
                PresserPuisAnnulerLeParent(vueDifferee, IDCANCEL);
            });
        });
    });
    EXPECT_TRUE(enCoursAvant);
    EXPECT_EQ("QXPairM2,,,;,,7,;,,1010,", capture);
}

TEST_F(CaptureM2, EscapeThatReachesTheDialogDuringACaptureDoesNotCloseIt)
{
    PairM2 pair;
    bool ouvertApres = false;
    std::string capture;
    Ouvrir([&](DialogView& vue) {
        Cliquer(vue, 32510);
        ::SetCursorPos(150, 150);
        Apres(10, [&, hwnd = vue.Handle()] {
            // The key as the focused field of this dialog hears it, first
            // press and then its repeat.
            HWND focus = ::GetDlgItem(hwnd, 32509);
            // Taken now, as a destroyed dialog could no longer give its owner, and the owner is
            // needed to end the test in that case.
            HWND parent = ::GetWindow(hwnd, GW_OWNER);
            ::SetFocus(focus);
            Echap(true);
            ::PostMessageA(focus, WM_KEYDOWN, VK_ESCAPE, 1);
            // By now the capture should be over while Escape is still held. Bit 30 of lParam says
            // that the key was already down, so the posted message stands for the keyboard repeat,
            // which must not close the dialog either.
            Apres(600, [&, hwnd, focus, parent] {
                ::PostMessageA(focus, WM_KEYDOWN, VK_ESCAPE, 1 | (1 << 30));
                Apres(200, [&, hwnd, parent] {
                    Echap(false);
                    ouvertApres = ::IsWindow(hwnd) && ::IsWindowVisible(hwnd);
                    char texte[256] = "";
                    ::GetDlgItemTextA(hwnd, 32509, texte, sizeof texte);
                    capture = texte;
                    // If Escape closed the dialog, the link settings still run their modal loop.
                    // Cancelling them by hand lets Ouvrir return, so the test fails on its
                    // expectation rather than hanging.
                    if (ouvertApres) {
                        DialogView vueDifferee(hwnd);
                        PresserPuisAnnulerLeParent(vueDifferee, IDCANCEL);
                    } else {
                        ::PostMessageA(parent, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED),
                                       reinterpret_cast<LPARAM>(::GetDlgItem(parent, IDCANCEL)));
                    }
                });
            });
        });
    });
    EXPECT_TRUE(ouvertApres);
    EXPECT_EQ("QXPairM2,,,;,,1005,", capture);
}

TEST_F(CaptureM2, ClosingDuringACaptureStopsItAndWritesNothing)
{
    PairM2 pair;
    // Cancel goes first and must leave the keys absent; OK then writes the five edits, still
    // empty, as empty strings. The keys are removed before each round so that neither result rests
    // on an earlier one.
    for (int fin : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(fin);
        for (const Champ& c : kChamps)
            EffacerValeur(kSection, c.cle);
        Ouvrir([fin](DialogView& vue) {
            Cliquer(vue, 32510);
            ::SetCursorPos(150, 150);
            PresserPuisAnnulerLeParent(vue, fin);
        });
        for (const Champ& c : kChamps)
            EXPECT_EQ(fin == IDOK ? "" : "<absent>", Texte(kSection, c.cle)) << c.cle;
    }
}

TEST_F(CaptureM2, OkWritesTheHotKeyAndTheFivePathsAndPostsNothing)
{
    // The control packs the virtual key in the low byte and the modifiers in the high one: 'K' is
    // 75 and Ctrl+Alt is 2+4, so 6*256+75 = 1611 is the number expected under HotKey.
    const WORD touche = MAKEWORD('K', HOTKEYF_CONTROL | HOTKEYF_ALT);
    Ouvrir([touche](DialogView& vue) {
        ::SendDlgItemMessageA(vue.Handle(), 32501, HKM_SETHOTKEY, touche, 0);
        for (const Champ& c : kChamps)
            vue.SetText(c.edit, std::string("Pair,,,;,,") + c.cle + ",");
        PresserPuisAnnulerLeParent(vue, IDOK);
    });
    EXPECT_EQ(touche, Nombre(kSection, "HotKey"));
    for (const Champ& c : kChamps)
        EXPECT_EQ(std::string("Pair,,,;,,") + c.cle + ",", Texte(kSection, c.cle)) << c.cle;
    EXPECT_TRUE(ChangementsPostes().empty());
}

TEST_F(CaptureM2, StoredValuesAreShownAndCancelWritesNothing)
{
    // F7 is 118 and Shift is 1, so the stored number is 256+118 = 374.
    const WORD touche = MAKEWORD(VK_F7, HOTKEYF_SHIFT);
    EcrireApplicationIni(kSection, "HotKey", touche);
    for (const Champ& c : kChamps)
        EcrireApplicationIni(kSection, c.cle, (std::string("X,,,;,,,") + c.cle).c_str());
    Ouvrir([touche](DialogView& vue) {
        EXPECT_EQ(touche, ::SendDlgItemMessageA(vue.Handle(), 32501, HKM_GETHOTKEY, 0, 0));
        for (const Champ& c : kChamps) {
            EXPECT_EQ(std::string("X,,,;,,,") + c.cle, vue.Text(c.edit)) << c.cle;
            vue.SetText(c.edit, "change");
        }
        ::SendDlgItemMessageA(vue.Handle(), 32501, HKM_SETHOTKEY, 0, 0);
        PresserPuisAnnulerLeParent(vue, IDCANCEL);
    });
    EXPECT_EQ(touche, Nombre(kSection, "HotKey"));
    for (const Champ& c : kChamps)
        EXPECT_EQ(std::string("X,,,;,,,") + c.cle, Texte(kSection, c.cle)) << c.cle;
    EXPECT_TRUE(ChangementsPostes().empty());
}

TEST_F(CaptureM2, ACapturedPathLeadsTheShellsReaderBackToTheField)
{
    PairM2 pair;
    struct Cas {
        POINT curseur;
        bool position;
        const char* texte;
    };
    // The fields differ in how they are found: 4711 by id and by rank, a hidden one, a disabled
    // one, and two whose ids -1 and 0 force a rank. The panel with id 0 comes last, so its path is
    // the one OK stores.
    const Cas cas[] = {{{150, 150}, false, "4711"}, {{150, 150}, true, "4711"},  {{150, 200}, false, "cache"},
                       {{150, 230}, true, "grise"}, {{150, 260}, false, "sans id"}, {{150, 120}, false, "panneau"}};
    std::vector<std::string> chemins;
    Ouvrir([&](DialogView& vue) {
        for (const Cas& c : cas) {
            Cocher(vue, kParPosition, c.position);
            Cliquer(vue, 32519);
            TicAvecEchap(vue, c.curseur);
            chemins.push_back(vue.Text(32518));
        }
        PresserPuisAnnulerLeParent(vue, IDOK);
    });
    ASSERT_EQ(std::size(cas), chemins.size());
    for (size_t i = 0; i < chemins.size(); ++i) {
        CString texte;
        // The reader looks the path up among the windows that exist now, which is why pair must
        // live until the end of the test.
        EXPECT_TRUE(m_cadre.LireChampFenetreExterne(chemins[i].c_str(), texte)) << chemins[i];
        EXPECT_STREQ(cas[i].texte, texte) << chemins[i];
    }
    // The last one is what OK stored.
    CString stocke;
    EXPECT_TRUE(m_cadre.LireChampFenetreExterne(LireApplicationIni(kSection, "CmdDossier", ""), stocke));
    EXPECT_STREQ("panneau", stocke);
}
