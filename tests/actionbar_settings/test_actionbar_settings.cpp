// The action-bar settings, opened on a main frame in the test's own process
// by the frame's command and by the bar's own settings command: the colour
// page opens on the bar's colour, a colour picked on it becomes the bar's
// background and "BkgColor", Cancel changes nothing, and the font page
// shows its font in the sample.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "QLColorPropertyPage.h"
#include "QLFontPropertyPage.h"
#include "QUARTELIS32Doc.h"
#include "barre_action/DlgParamBarreDeBoutonDAction.h"
#include "cadre_de_test.h"
#include "common32.h"
#include "poste_en_processus.h"
#include "qx_ids.h"
#include "support/dialog_answerer.h"
#include "support/registry.h"

using namespace qxtest;

namespace {

// This is a path below the key that DonneCleParametres() returns. SetUp joins the two with a
// backslash to delete the value, while BkgColor passes this part alone to LireApplicationIni as
// the section.
constexpr char kSection[] = "Propriétés\\BarreDeBoutonDeModule";
// The default handed to LireApplicationIni, so getting it back means that nothing is stored. A
// COLORREF without flags lies between 0 and 0xFFFFFF, so no stored colour can equal this negative
// number.
constexpr int kAbsent = -987654;
constexpr UINT kCommandeDuCadre = 32795;
constexpr UINT kCommandeDeLaBarre = 32778;
// A preset of the bar's colour menu, to start from a known colour.
constexpr UINT kPresetBleuClair = 32789;
// A COLORREF holds blue in its high byte and red in its low one: 0xE89766 is red 0x66, green 0x97
// and blue 0xE8. The case that pages the blue bar to the right counts on these components.
constexpr COLORREF kBleuClair = 0xE89766;

int BkgColor() { return LireApplicationIni(kSection, "BkgColor", kAbsent); }

// Carries the search through the LPARAM of EnumChildWindows: the id goes in, the window comes out,
// and trouve stays null when nothing matches.
struct Recherche {
    int id;
    HWND trouve;
};

BOOL CALLBACK ComparerId(HWND fenetre, LPARAM l)
{
    auto* r = reinterpret_cast<Recherche*>(l);
    if (::GetDlgCtrlID(fenetre) != r->id)
        return TRUE;
    // Returning FALSE ends the enumeration, so a later window with the same id cannot replace the
    // first one found.
    r->trouve = fenetre;
    return FALSE;
}

// The first window with this id below the dialog, at any depth.
HWND Descendant(HWND parent, int id)
{
    // EnumChildWindows also visits grandchildren, which GetDlgItem does not: the controls sit on
    // pages inside the dialog. Its return value tells nothing useful here, since a successful
    // search stops it early, so the struct holds the answer.
    Recherche recherche{id, nullptr};
    ::EnumChildWindows(parent, ComparerId, reinterpret_cast<LPARAM>(&recherche));
    return recherche.trouve;
}

CDlgParamBarreDeBoutonDAction& Dialogue(DialogView& vue)
{
    // FromHandlePermanent gives null for a window that no C++ object is attached to, and
    // dynamic_cast gives null both for that and for an object of another class. One test therefore
    // covers both. The failure is thrown because the fatal gtest assertions need a function
    // returning void.
    auto* dialogue = dynamic_cast<CDlgParamBarreDeBoutonDAction*>(CWnd::FromHandlePermanent(vue.Handle()));
    if (!dialogue)
        throw std::runtime_error("not the action-bar settings");
    return *dialogue;
}

// A click on a basic-colour button, as its page hears it.
void CliquerCouleur(DialogView& vue, int index)
{
    // Here index is an offset from kPremierBouton, the same numbering as Choix::boutons. The click
    // goes to the button's direct parent, because that window, not the outer dialog, receives its
    // WM_COMMAND.
    HWND bouton = Descendant(vue.Handle(), static_cast<int>(CQLColorPropertyPage::kPremierBouton) + index);
    ASSERT_NE(nullptr, bouton) << index;
    ::SendMessageA(::GetParent(bouton), WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(bouton), BN_CLICKED),
                   reinterpret_cast<LPARAM>(bouton));
}

// A scroll-bar event of one of the three component bars.
void Defiler(DialogView& vue, UINT idBarre, UINT code, int position = 0)
{
    // WM_HSCROLL has no room for a control id, so the bar is identified by its handle in lParam.
    // The low word of wParam holds the code and the high word the position, which has a meaning
    // only for the thumb codes.
    HWND barre = Descendant(vue.Handle(), static_cast<int>(idBarre));
    ASSERT_NE(nullptr, barre) << idBarre;
    ::SendMessageA(::GetParent(barre), WM_HSCROLL, MAKEWPARAM(code, position), reinterpret_cast<LPARAM>(barre));
}

int Position(DialogView& vue, UINT idBarre)
{
    return ::GetScrollPos(Descendant(vue.Handle(), static_cast<int>(idBarre)), SB_CTL);
}

COLORREF CouleurDesBarres(DialogView& vue)
{
    // Each bar's position is taken as a component from 0 to 255 without scaling: positions 0x66,
    // 0x97 and 0xE8 give back 0xE89766.
    return RGB(Position(vue, CQLColorPropertyPage::kDefilementRouge), Position(vue, CQLColorPropertyPage::kDefilementVert),
               Position(vue, CQLColorPropertyPage::kDefilementBleu));
}

std::string TitreOnglet(DialogView& vue, int index)
{
    HWND onglets = Descendant(vue.Handle(), AFX_IDC_TAB_CONTROL);
    // The buffer starts zeroed, so a request that fails gives an empty title and the comparison in
    // the test reports it.
    char texte[64] = "";
    TCITEMA item{};
    item.mask = TCIF_TEXT;
    item.pszText = texte;
    item.cchTextMax = sizeof texte;
    ::SendMessageA(onglets, TCM_GETITEMA, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&item));
    return texte;
}

class ParametresBarreDActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The order matters: environment, document, frame, then the bar, which is reached through
        // the frame. TearDown undoes it backwards.
        m_environnement = std::make_unique<PosteEnProcessus>("test_actionbar_settings",
                                                             PosteEnProcessus::Ressources::LangueEtProgramme);
        ASSERT_TRUE(m_environnement->Pret());
        m_document = std::make_unique<CQUARTELIS32Doc>();
        m_cadre = std::make_unique<CCadreDeTest>();
        ASSERT_TRUE(m_cadre->Creer());
        // The bar's messages to the main window need a target. With the frame in this role, the
        // loop below can find them by the frame's handle.
        AfxGetApp()->m_pMainWnd = m_cadre.get();
        ASSERT_TRUE(Barre().Create(m_cadre.get(), IDD_BARRE_DE_BOUTON_D_ACTION, WS_CHILD | WS_VISIBLE | CBRS_TOP,
                                   ID_BARRE_DE_BOUTON_D_ACTION));
        // A known colour to start from, and no stored one.
        ::SendMessageA(Barre().m_hWnd, WM_COMMAND, kPresetBleuClair, 0);
        ASSERT_EQ(kBleuClair, Barre().CouleurDeFond());
        // The preset's messages to the main window store the colour: they
        // are dropped, so that only the dialog may write it.
        MSG msg;
        // The body is empty on purpose: a message removed and never dispatched has no effect. The
        // filter on the frame's handle takes messages for the frame and its children and leaves
        // those of other windows queued.
        while (::PeekMessageA(&msg, m_cadre->m_hWnd, 0, 0, PM_REMOVE)) {
        }
        // The result is ignored because deleting a value that does not exist is reported as an
        // error, which is normal on a fresh key. Reading the setting back just below is the real
        // check.
        RegDeleteValue(HKEY_CURRENT_USER, std::string(DonneCleParametres().GetString()) + "\\" + kSection, "BkgColor");
        ASSERT_EQ(kAbsent, BkgColor());
    }
    void TearDown() override
    {
        // gtest calls TearDown even when an assertion stopped SetUp halfway, so each object may be
        // missing here. The main window pointer is cleared first, so that the application never
        // points to a destroyed frame.
        if (AfxGetApp())
            AfxGetApp()->m_pMainWnd = nullptr;
        // The bar's window goes while the frame that gives access to the bar still exists; after
        // the reset below, Barre() would go through a null pointer.
        if (m_cadre && Barre().m_hWnd)
            Barre().DestroyWindow();
        m_cadre.reset();
        m_document.reset();
        m_environnement.reset();
    }

    // Usable only between the creation of m_cadre in SetUp and its reset in TearDown.
    CBarreDeBoutonDAction& Barre() { return m_cadre->BarreDeBoutonDAction(); }
    // The frame's command goes to the frame, the bar's own to the bar.
    void Commande(UINT commande)
    {
        if (commande == kCommandeDeLaBarre)
            ::SendMessageA(Barre().m_hWnd, WM_COMMAND, commande, 0);
        else
            m_cadre->Commande(commande);
    }

    // Members are destroyed in reverse order of declaration, so even without TearDown the
    // environment would outlive the document and the frame.
    std::unique_ptr<PosteEnProcessus> m_environnement;
    std::unique_ptr<CQUARTELIS32Doc> m_document;
    std::unique_ptr<CCadreDeTest> m_cadre;
};

} // namespace

TEST_F(ParametresBarreDActions, TheDialogShowsItsTitleAndTheTwoPagesOnTheBarsColour)
{
    DialogAnswerer reponses;
    // The answer is queued before the command is sent, because the dialog opens, is answered and
    // closes within that call. The checks that follow the command rely on this.
    reponses.Then([](DialogView& vue) {
        EXPECT_EQ("Paramètres de la barre d'actions", vue.Title());
        EXPECT_EQ("Couleur", TitreOnglet(vue, 0));
        EXPECT_EQ("Police", TitreOnglet(vue, 1));
        // The colour is read by two routes: from the page's scroll bars, then from the dialog
        // object itself.
        EXPECT_EQ(kBleuClair, CouleurDesBarres(vue));
        EXPECT_EQ(kBleuClair, Dialogue(vue).GetCouleur());
        for (int i = 0; i < CQLColorPropertyPage::kNombreDeBoutons; ++i)
            EXPECT_NE(nullptr, Descendant(vue.Handle(), static_cast<int>(CQLColorPropertyPage::kPremierBouton) + i)) << i;
        EXPECT_NE(nullptr, Descendant(vue.Handle(), static_cast<int>(CQLColorPropertyPage::kEchantillon)));
        vue.Press(IDCANCEL);
    });
    m_cadre->Commande(kCommandeDuCadre);
    // Nothing pending means that the handler did run; exactly one dialog seen means that no
    // further box came up.
    EXPECT_EQ(0u, reponses.Pending());
    ASSERT_EQ(1u, reponses.Seen().size());
}

// What the user does on the colour page, and the colour the bar then has.
struct Choix {
    // Becomes the suffix of the test's name, so it must be unique in the list and hold only
    // letters, digits and underscores.
    const char* nom;
    UINT commande;
    std::vector<int> boutons;      // basic colours clicked, in order
    UINT barre;                    // a component bar moved afterwards, 0 for none
    UINT code;                     // its scroll event
    int position;                  // the thumb position of the event
    // Expected in three places: the scroll bars while the dialog is open, then the bar's
    // background and the stored value after OK.
    COLORREF attendue;
};

// The fixture already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class CouleurChoisie : public ParametresBarreDActions, public ::testing::WithParamInterface<Choix> {};

TEST_P(CouleurChoisie, BecomesTheBarsBackgroundAndIsStoredAfterOk)
{
    const Choix& choix = GetParam();
    const COLORREF texteAvant = Barre().CouleurDeTexte();
    DialogAnswerer reponses;
    reponses.Then([&](DialogView& vue) {
        // Clicks come before the scroll event, which therefore starts from the last colour
        // clicked: white from button 47, then the red thumb at 10, gives RGB(10, 255, 255).
        for (int bouton : choix.boutons)
            CliquerCouleur(vue, bouton);
        if (choix.barre)
            Defiler(vue, choix.barre, choix.code, choix.position);
        // The scroll bars follow the colour shown.
        EXPECT_EQ(choix.attendue, CouleurDesBarres(vue));
        vue.Press(IDOK);
    });
    Commande(choix.commande);

    EXPECT_EQ(0u, reponses.Pending());
    EXPECT_EQ(choix.attendue, Barre().CouleurDeFond());
    // The cast loses nothing, as a plain colour fits in 24 bits: white is stored as 16777215.
    // SetUp removed the value, so the case that touches nothing also shows that OK writes an
    // unchanged colour.
    EXPECT_EQ(static_cast<int>(choix.attendue), BkgColor());
    // Only the background changes.
    EXPECT_EQ(texteAvant, Barre().CouleurDeTexte());
}

// The scroll cases fix the steps and limits of a bar. A page to the right adds 16, so blue goes
// from 0xE8 (232) to 0xF8 (248). A line to the left from 0 stays at 0, and the right end is 255.
// With two clicks, button 28 replaces the red of button 8 instead of mixing with it.
INSTANTIATE_TEST_SUITE_P(
    PageDeCouleur, CouleurChoisie,
    ::testing::Values(
        Choix{"RedButtonFromTheFrame", kCommandeDuCadre, {8}, 0, 0, 0, RGB(255, 0, 0)},
        Choix{"LastButtonFromTheBar", kCommandeDeLaBarre, {47}, 0, 0, 0, RGB(255, 255, 255)},
        Choix{"SecondClickWins", kCommandeDuCadre, {8, 28}, 0, 0, 0, RGB(0, 0, 255)},
        Choix{"NothingTouchedKeepsTheColour", kCommandeDuCadre, {}, 0, 0, 0, kBleuClair},
        Choix{"RedThumbMovedAfterWhite", kCommandeDuCadre, {47}, CQLColorPropertyPage::kDefilementRouge,
              SB_THUMBPOSITION, 10, RGB(10, 255, 255)},
        Choix{"GreenLineLeftFromBlack", kCommandeDuCadre, {40}, CQLColorPropertyPage::kDefilementVert, SB_LINELEFT,
              0, RGB(0, 0, 0)},
        Choix{"BluePageRightOnTheBarsColour", kCommandeDeLaBarre, {}, CQLColorPropertyPage::kDefilementBleu,
              SB_PAGERIGHT, 0, RGB(0x66, 0x97, 0xF8)},
        Choix{"GreenToTheRightEnd", kCommandeDuCadre, {40}, CQLColorPropertyPage::kDefilementVert, SB_RIGHT, 0,
              RGB(0, 255, 0)}),
    [](const ::testing::TestParamInfo<Choix>& info) { return std::string(info.param.nom); });

TEST_F(ParametresBarreDActions, CancelAfterPickingLeavesTheBarAndTheSettingAlone)
{
    DialogAnswerer reponses;
    // One answer for each of the two commands below, since every opening uses up one handler.
    for (int i = 0; i < 2; ++i)
        reponses.Then([](DialogView& vue) {
            CliquerCouleur(vue, 8);
            // Shows that the click was taken before Cancel; otherwise an unchanged bar could just
            // mean that nothing had been picked.
            EXPECT_EQ(RGB(255, 0, 0), CouleurDesBarres(vue));
            vue.Press(IDCANCEL);
        });
    for (UINT commande : {kCommandeDuCadre, kCommandeDeLaBarre}) {
        Commande(commande);
        EXPECT_EQ(kBleuClair, Barre().CouleurDeFond()) << commande;
        EXPECT_EQ(kAbsent, BkgColor()) << commande;
    }
    EXPECT_EQ(0u, reponses.Pending());
    EXPECT_EQ(2u, reponses.Seen().size());
}

TEST_F(ParametresBarreDActions, TheNextOpeningStartsFromTheColourChosenBefore)
{
    DialogAnswerer reponses;
    reponses.Then([](DialogView& vue) {
        CliquerCouleur(vue, 26);
        vue.Press(IDOK);
    });
    reponses.Then([](DialogView& vue) {
        // The expected colour comes from the page's own table, so this test holds whatever colour
        // button 26 has. Cancel then closes the second opening without another write.
        EXPECT_EQ(CQLColorPropertyPage::CouleurDuBouton(CQLColorPropertyPage::kPremierBouton + 26),
                  CouleurDesBarres(vue));
        vue.Press(IDCANCEL);
    });
    m_cadre->Commande(kCommandeDuCadre);
    m_cadre->Commande(kCommandeDuCadre);
    EXPECT_EQ(0u, reponses.Pending());
}

// The font page: what the controls say becomes the sample's font, and the
// bar takes nothing from it.
struct ChoixDePolice {
    int style;        // 0 normal, 1 italic, 2 bold, 3 bold italic
    // Used twice: as the exact text to find in the size list, so it must be one of its entries,
    // and through std::stoi as the number of points for the expected height.
    const char* taille;
    bool barre;
    bool souligne;
};

TEST_F(ParametresBarreDActions, TheFontPageDrawsItsSampleInTheFontChosen)
{
    // The four rows cover each style and each combination of the two check boxes once.
    const ChoixDePolice cas[] = {
        {0, "8", false, false}, {1, "12", true, false}, {2, "24", false, true}, {3, "72", true, true}};
    DialogAnswerer reponses;
    reponses.Then([&](DialogView& vue) {
        // Pages count from 0, so 1 is the one whose tab reads "Police". It is made active before
        // the lookups, so that its controls are there to be found.
        Dialogue(vue).Feuille().SetActivePage(1);
        HWND polices = Descendant(vue.Handle(), CQLFontPropertyPage::kListePolices);
        HWND styles = Descendant(vue.Handle(), CQLFontPropertyPage::kListeStyles);
        HWND tailles = Descendant(vue.Handle(), CQLFontPropertyPage::kListeTailles);
        HWND echantillon = Descendant(vue.Handle(), CQLFontPropertyPage::kEchantillon);
        ASSERT_TRUE(polices && styles && tailles && echantillon);
        HWND page = ::GetParent(polices);
        // Opened on the page's own font: a face of the list is selected.
        EXPECT_GE(::SendMessageA(polices, CB_GETCURSEL, 0, 0), 0);
        EXPECT_EQ(4, ::SendMessageA(styles, CB_GETCOUNT, 0, 0));
        // CB_SETCURSEL and BM_SETCHECK change a control without telling its parent. Each change is
        // therefore followed by the notification that a user's action would have caused; without
        // it the page would not hear of the change.
        auto notifier = [page](HWND controle, WORD code) {
            ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(::GetDlgCtrlID(controle), code),
                           reinterpret_cast<LPARAM>(controle));
        };
        for (const ChoixDePolice& c : cas) {
            ::SendMessageA(styles, CB_SETCURSEL, static_cast<WPARAM>(c.style), 0);
            notifier(styles, CBN_SELCHANGE);
            ::SendMessageA(tailles, CB_SETCURSEL,
                           static_cast<WPARAM>(::SendMessageA(tailles, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                                              reinterpret_cast<LPARAM>(c.taille))),
                           0);
            notifier(tailles, CBN_SELCHANGE);
            // Both boxes are set in every round, unchecked ones included, because the controls
            // keep their state from the round before: strikeout is on in the second row and must
            // be off in the third.
            for (auto [id, coche] : {std::pair{CQLFontPropertyPage::kCaseBarre, c.barre},
                                     std::pair{CQLFontPropertyPage::kCaseSouligne, c.souligne}}) {
                HWND caseACocher = Descendant(vue.Handle(), static_cast<int>(id));
                ::SendMessageA(caseACocher, BM_SETCHECK, coche ? BST_CHECKED : BST_UNCHECKED, 0);
                notifier(caseACocher, BN_CLICKED);
            }
            LOGFONTA police{};
            // Asked again in each round, as the sample may have been given a new font. The handle
            // is only borrowed, so it is not deleted here.
            HFONT hPolice = reinterpret_cast<HFONT>(::SendMessageA(echantillon, WM_GETFONT, 0, 0));
            ASSERT_NE(nullptr, hPolice) << c.taille;
            ASSERT_TRUE(::GetObjectA(hPolice, sizeof police, &police)) << c.taille;
            // The style number works as two bits: 2 and 3 are bold, 1 and 3 are italic.
            EXPECT_EQ(c.style >= 2, police.lfWeight >= FW_BOLD) << c.taille;
            EXPECT_EQ(c.style % 2 == 1, police.lfItalic != 0) << c.taille;
            EXPECT_EQ(c.barre, police.lfStrikeOut != 0) << c.taille;
            EXPECT_EQ(c.souligne, police.lfUnderline != 0) << c.taille;
            HDC ecran = ::GetDC(nullptr);
            const int pouce = ::GetDeviceCaps(ecran, LOGPIXELSY);
            ::ReleaseDC(nullptr, ecran);
            // A negative lfHeight asks for a character height rather than a cell height. Points
            // become pixels at the screen's resolution: at 96 pixels per inch, 12 points give -16,
            // and 8 points give 10.67, which MulDiv rounds to 11, so -11.
            EXPECT_EQ(-::MulDiv(std::stoi(c.taille), pouce, 72), police.lfHeight) << c.taille;
        }
        vue.Press(IDOK);
    });
    m_cadre->Commande(kCommandeDuCadre);
    EXPECT_EQ(0u, reponses.Pending());
    // The font is not the bar's business: OK keeps its colour.
    EXPECT_EQ(kBleuClair, Barre().CouleurDeFond());
    // The value was absent before the dialog opened, so OK wrote the colour although only the font
    // page was used.
    EXPECT_EQ(static_cast<int>(kBleuClair), BkgColor());
}
