// The action button bar on a main frame in the test's own process: the
// buttons and their state bits through the frame's private messages, the
// slots' geometry, the clicks that come back to the main window, the texts
// of the hovered button and the shell's default buttons.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <memory>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "cadre_de_test.h"
#include "common32.h"
#include "support/dialog_answerer.h"
#include "datastore.h"
#include "qx_ids.h"
#include "poste_en_processus.h"
#include "startup_fixture.h"
#include "support/app_folder.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

using Ids = std::vector<int>;

constexpr int kLargeurSlot = 60;
// Client area of the bar: the left margin, eleven slots of 60 pixels, and
// the bottom strip of 10 pixels under them.
constexpr int kLargeurBarre = 20 + 11 * kLargeurSlot;
constexpr int kHauteurBarre = 70;

// The frame, keeping the right clicks it is sent.
class CCadreEspion : public CCadreDeTest {
public:
    struct Clic {
        WPARAM action;
        LPARAM etat;
    };
    std::vector<Clic> m_clicsDroits;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WMU_ACTION_BUTTON_RIGHT_CLICK)
            m_clicsDroits.push_back({wParam, lParam});
        return CCadreDeTest::WindowProc(message, wParam, lParam);
    }
};

void EcrireTypeBarre(int type) { EcrireApplicationIni("Propriétés\\Interface", "TypeBarreDeTitre", type); }

class BarreDActions : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_environnement =
            std::make_unique<PosteEnProcessus>("test_actionbar", PosteEnProcessus::Ressources::LangueEtProgramme);
        ASSERT_TRUE(m_environnement->Pret());
        EcrireTypeBarre(0);
        m_document = std::make_unique<CQUARTELIS32Doc>();
        m_cadre = std::make_unique<CCadreEspion>();
        ASSERT_TRUE(m_cadre->Creer());
        AfxGetApp()->m_pMainWnd = m_cadre.get();
        ASSERT_TRUE(Barre().Create(m_cadre.get(), IDD_BARRE_DE_BOUTON_D_ACTION, WS_CHILD | WS_VISIBLE | CBRS_TOP,
                                   ID_BARRE_DE_BOUTON_D_ACTION));
        ::SetWindowPos(Barre().m_hWnd, nullptr, 0, 0, kLargeurBarre, kHauteurBarre, SWP_NOZORDER | SWP_NOACTIVATE);
        ASSERT_EQ(kLargeurBarre, Barre().GetClientRect().Width());
        Vider();
    }
    void TearDown() override
    {
        if (AfxGetApp())
            AfxGetApp()->m_pMainWnd = nullptr;
        if (m_cadre && Barre().m_hWnd)
            Barre().DestroyWindow();
        m_cadre.reset();
        m_document.reset();
        m_environnement.reset();
    }

    CBarreDeBoutonDAction& Barre() { return m_cadre->BarreDeBoutonDAction(); }
    LRESULT Envoyer(UINT message, WPARAM w = 0, LPARAM l = 0) { return m_cadre->Envoyer(message, w, l); }
    LRESULT Etat(int id) { return Envoyer(WMU_ETAT_BOUTON_ACTION, static_cast<WPARAM>(id)); }
    void Vider() { Envoyer(WMU_REINITIALISER_BARRE_ACTION, 0); }

    static LPARAM Point(int x, int y) { return MAKELPARAM(x, y); }
    static LPARAM CentreDuSlot(int slot) { return Point(20 + slot * kLargeurSlot + kLargeurSlot / 2, 30); }
    LRESULT Souris(UINT message, LPARAM point, WPARAM touches = 0)
    {
        return ::SendMessageA(Barre().m_hWnd, message, touches, point);
    }
    void Cliquer(int slot)
    {
        Souris(WM_LBUTTONDOWN, CentreDuSlot(slot), MK_LBUTTON);
        Souris(WM_LBUTTONUP, CentreDuSlot(slot));
    }
    // The clicks the bar posted to the main window, taken off its queue.
    std::vector<MSG> ClicsPostes()
    {
        std::vector<MSG> clics;
        MSG msg;
        while (::PeekMessageA(&msg, m_cadre->m_hWnd, WMU_ACTION_BUTTON_LEFT_CLICK, WMU_ACTION_BUTTON_LEFT_CLICK,
                              PM_REMOVE))
            clics.push_back(msg);
        return clics;
    }
    // The text the bar gives the tooltip when it shows over the bar.
    std::string TexteDeLaBulle()
    {
        NMTTDISPINFOA infos{};
        infos.hdr.hwndFrom = nullptr;
        infos.hdr.idFrom = reinterpret_cast<UINT_PTR>(Barre().m_hWnd);
        infos.hdr.code = TTN_GETDISPINFOA;
        infos.uFlags = TTF_IDISHWND;
        ::SendMessageA(Barre().m_hWnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&infos));
        return infos.lpszText ? infos.lpszText : "";
    }

    std::unique_ptr<PosteEnProcessus> m_environnement;
    std::unique_ptr<CQUARTELIS32Doc> m_document;
    std::unique_ptr<CCadreEspion> m_cadre;
};

} // namespace

TEST_F(BarreDActions, ElevenButtonsAtMostAndTheStateBitsStayWithTheSlots)
{
    // A new button takes the bits of its slot: all clear after a reset.
    for (int i = 0; i < 11; ++i)
        ASSERT_TRUE(Barre().AjouterBouton(24500 + i)) << i;
    EXPECT_FALSE(Barre().AjouterBouton(24600));
    EXPECT_EQ(1, Envoyer(WMU_AJOUTER_BOUTON_ACTION, 24601));
    EXPECT_EQ(11u, Barre().IdsDesBoutons().size());
    EXPECT_EQ(24510, Barre().IdsDesBoutons().back());
    EXPECT_EQ(0, Etat(24503));
    // An action that is not on the bar reports "up".
    EXPECT_EQ(2, Etat(24600));

    Vider();
    for (int id : {24527, 24546, 24528})
        Envoyer(WMU_AJOUTER_BOUTON_ACTION, static_cast<WPARAM>(id));
    struct Cas {
        int id;
        int etat;
    };
    for (const Cas& cas : {Cas{24527, 2}, Cas{24546, 1}, Cas{24528, 0}}) {
        EXPECT_TRUE(Barre().FixerEtatBouton(cas.id, cas.etat));
        EXPECT_EQ(cas.etat, Etat(cas.id));
    }
    EXPECT_FALSE(Barre().FixerEtatBouton(24527, 3));
    EXPECT_FALSE(Barre().FixerEtatBouton(24600, 1));
    EXPECT_EQ(2, Etat(24527));

    // Removing the second: the third moves into slot 1 and takes its bits.
    EXPECT_EQ(1, Envoyer(WMU_SUPPRIMER_BOUTON_ACTION, 24546));
    EXPECT_EQ((Ids{24527, 24528}), Barre().IdsDesBoutons());
    EXPECT_EQ(1, Etat(24528));
    // An absent action removes nothing but is no failure; an empty bar is.
    EXPECT_TRUE(Barre().SupprimerBouton(24600));
    EXPECT_EQ(2u, Barre().IdsDesBoutons().size());
    // The same action twice: the first slot answers.
    Barre().AjouterBouton(24527);
    EXPECT_EQ(2, Etat(24527));
    EXPECT_TRUE(Barre().SupprimerBouton(24527));
    EXPECT_EQ((Ids{24528, 24527}), Barre().IdsDesBoutons());

    Vider();
    EXPECT_TRUE(Barre().IdsDesBoutons().empty());
    EXPECT_FALSE(Barre().SupprimerBouton(24527));
    Barre().AjouterBouton(24546);
    EXPECT_EQ(0, Etat(24546));
}

TEST_F(BarreDActions, SlotsShareTheWidthAfterTheMarginAndLeaveTheBottomStrip)
{
    for (int slot : {0, 5, 10}) {
        const CRect rect = Barre().RectBouton(slot);
        EXPECT_EQ(CRect(20 + slot * kLargeurSlot, 0, 20 + (slot + 1) * kLargeurSlot, kHauteurBarre - 10), rect)
            << slot;
    }
    EXPECT_TRUE(Barre().RectBouton(-1).IsRectEmpty());

    struct Cas {
        int x, y, slot;
    };
    for (const Cas& cas : {Cas{19, 5, -1}, Cas{20, 0, 0}, Cas{79, 59, 0}, Cas{80, 30, 1}, Cas{679, 30, 10},
                           Cas{30, 60, -1}, Cas{kLargeurBarre, 30, -1}})
        EXPECT_EQ(cas.slot, Barre().BoutonSousPoint(CPoint(cas.x, cas.y))) << cas.x << "," << cas.y;

    // A slot is a button only below the number of buttons.
    Barre().AjouterBouton(24527);
    Barre().AjouterBouton(24546);
    EXPECT_TRUE(Barre().EstBoutonValide(1));
    EXPECT_FALSE(Barre().EstBoutonValide(2));
    EXPECT_FALSE(Barre().EstBoutonValide(-1));

    // The fixed layout stretches the bar; the gradient style moves the slots
    // down and narrows them, and the bar asks for three quarters of the
    // main window.
    EXPECT_EQ(CSize(32767, 68), Barre().CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK));
    EcrireTypeBarre(1);
    EXPECT_EQ(CRect(20 + 2, 5 + 1, 20 + kLargeurSlot - 2, kHauteurBarre - 10 + 5 - 1), Barre().RectBouton(0));
    EXPECT_EQ(CSize(m_cadre->GetClientRect().Width() * 3 / 4, 68), Barre().CalcDynamicLayout(-1, LM_HORZ));
    EXPECT_EQ(-1, Barre().BoutonSousPoint(CPoint(21, 30)));
    EXPECT_EQ(0, Barre().BoutonSousPoint(CPoint(22, 30)));
}

TEST_F(BarreDActions, ClicksArePostedToTheMainWindowWithTheStateBeforeTheClick)
{
    for (int id : {24527, 24546, 24528})
        Barre().AjouterBouton(id);
    Barre().FixerEtatBouton(24527, 2);
    Barre().FixerEtatBouton(24546, 2);

    // Up, then down, then up again: each click posts the state it found.
    for (LPARAM attendu : {2, 1, 2}) {
        Cliquer(0);
        const auto clics = ClicsPostes();
        ASSERT_EQ(1u, clics.size());
        EXPECT_EQ(24527u, clics[0].wParam);
        EXPECT_EQ(attendu, clics[0].lParam);
    }
    EXPECT_EQ(1, Etat(24527));

    // A disabled button is clicked too, and stays disabled.
    Cliquer(2);
    auto clics = ClicsPostes();
    ASSERT_EQ(1u, clics.size());
    EXPECT_EQ(24528u, clics[0].wParam);
    EXPECT_EQ(0, clics[0].lParam);
    EXPECT_EQ(0, Etat(24528));

    // Released over another button, over a slot without button or pressed
    // outside every slot: nothing is posted.
    Souris(WM_LBUTTONDOWN, CentreDuSlot(1), MK_LBUTTON);
    Souris(WM_LBUTTONUP, CentreDuSlot(0));
    Souris(WM_LBUTTONDOWN, CentreDuSlot(5), MK_LBUTTON);
    Souris(WM_LBUTTONUP, CentreDuSlot(5));
    Souris(WM_LBUTTONDOWN, Point(5, 5), MK_LBUTTON);
    Souris(WM_LBUTTONUP, Point(5, 5));
    EXPECT_TRUE(ClicsPostes().empty());
    EXPECT_EQ(2, Etat(24546));
    EXPECT_EQ(-1, Barre().BoutonSurvole());
    EXPECT_NE(Barre().m_hWnd, ::GetCapture());
}

TEST_F(BarreDActions, RightClicksAreSentWithTheStateExceptForTheExamination)
{
    Barre().AjouterBouton(24528);
    Barre().AjouterBouton(ID_ACTION_CISEXAMEN);
    Barre().FixerEtatBouton(24528, 1);
    Barre().FixerEtatBouton(ID_ACTION_CISEXAMEN, 2);
    auto clicDroit = [&](int slot) {
        CPoint ecran(20 + slot * kLargeurSlot + 10, 20);
        ::ClientToScreen(Barre().m_hWnd, &ecran);
        ::SendMessageA(Barre().m_hWnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Barre().m_hWnd),
                       MAKELPARAM(ecran.x, ecran.y));
    };
    // The frame answers the session button's right click with the
    // practitioners settings, cancelled here.
    DialogAnswerer repondeur;
    clicDroit(0);
    clicDroit(1);
    ASSERT_EQ(1u, m_cadre->m_clicsDroits.size());
    EXPECT_EQ(24528u, m_cadre->m_clicsDroits[0].action);
    EXPECT_EQ(1, m_cadre->m_clicsDroits[0].etat);
    EXPECT_EQ(1u, repondeur.Seen().size());
}

TEST_F(BarreDActions, TheHoveredButtonGivesItsTooltipAndKeepsItsTextOverAnEmptySlot)
{
    Barre().AjouterBouton(24527);
    Barre().AjouterBouton(ID_ACTION_CISEXAMEN);
    Souris(WM_MOUSEMOVE, CentreDuSlot(0));
    EXPECT_EQ(0, Barre().BoutonSurvole());
    EXPECT_EQ("Rechercher un patient", TexteDeLaBulle());
    EXPECT_EQ(Barre().m_hWnd, ::GetCapture());

    // The action beyond 16 bits has its texts too.
    Souris(WM_MOUSEMOVE, CentreDuSlot(1));
    EXPECT_EQ(1, Barre().BoutonSurvole());
    EXPECT_EQ("Examen des contre-indications", TexteDeLaBulle());

    // Over a slot without a button nobody is hovered; the last text stays.
    Souris(WM_MOUSEMOVE, CentreDuSlot(4));
    EXPECT_EQ(-1, Barre().BoutonSurvole());
    EXPECT_EQ("Examen des contre-indications", TexteDeLaBulle());

    // Leaving the bar lets the mouse go.
    Souris(WM_MOUSEMOVE, CentreDuSlot(0));
    Souris(WM_MOUSEMOVE, Point(5, 5));
    EXPECT_EQ(-1, Barre().BoutonSurvole());
    EXPECT_NE(Barre().m_hWnd, ::GetCapture());

    // A tip for another tool is not the bar's to answer.
    NMTTDISPINFOA infos{};
    infos.hdr.idFrom = 1234;
    infos.hdr.code = TTN_GETDISPINFOA;
    ::SendMessageA(Barre().m_hWnd, WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&infos));
    EXPECT_EQ(nullptr, infos.lpszText);
}

TEST_F(BarreDActions, DefaultButtonsFollowTheGroupTheLanguageTheLinkAndTheRights)
{
    struct Cas {
        const char* nom;
        LANGID langue;
        bool comptabilite;
        bool liaison;
        bool droits;
        Ids attendus;
    };
    const Cas cas[] = {
        {"french, link, rights", 0x40C, false, true, true, {24527, 24546, 24583, 24630, 24528, 24638, 24659}},
        {"english, nothing", 0x409, false, false, false, {24527, 24546, 24528, 24659}},
        {"accounting, rights", 0x40C, true, false, true, {24528, 24554, 24638, 24659}},
        {"accounting, link", 0x40C, true, true, false, {24528, 24554, 24659}},
    };
    for (const Cas& c : cas) {
        FixeLangID(c.langue);
        EcrireApplicationIni("LiaisonExterne", "Active", c.liaison ? 1 : 0);
        EcrireApplicationIni("LiaisonExterne", "Modalite", 2);
        GetFileCabinet()->Cabinet().DroitsUtilisateurs = c.droits ? 1 : 0;
        m_cadre->BarreDeBoutonDeModule().FixerGroupeCourant(c.comptabilite ? ID_GROUPE_COMPTABILITE
                                                                            : ID_GROUPE_ACCUEIL_QUARTELIS);
        ASSERT_EQ(c.comptabilite, m_cadre->BarreDeBoutonDeModule().GroupeCourant() ==
                                      static_cast<int>(ID_GROUPE_COMPTABILITE))
            << c.nom;
        // Whatever the bar held before, with its state bits.
        Barre().AjouterBouton(24500);
        Barre().FixerEtatBouton(24500, 1);
        m_cadre->RemplirBarreAction();
        EXPECT_EQ(c.attendus, Barre().IdsDesBoutons()) << c.nom;
        EXPECT_EQ(0, Etat(c.attendus.front())) << c.nom;
    }
    // The link counts only in its second mode.
    FixeLangID(0x40C);
    EcrireApplicationIni("LiaisonExterne", "Active", 1);
    EcrireApplicationIni("LiaisonExterne", "Modalite", 1);
    GetFileCabinet()->Cabinet().DroitsUtilisateurs = 0;
    m_cadre->BarreDeBoutonDeModule().FixerGroupeCourant(ID_GROUPE_ACCUEIL_QUARTELIS);
    m_cadre->RemplirBarreAction();
    EXPECT_EQ((Ids{24527, 24546, 24583, 24528, 24659}), Barre().IdsDesBoutons());
}
