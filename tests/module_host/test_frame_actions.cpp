// The frame's requests of the modules in the test's own process: actions go
// to the current module first, closing the patient is the shell's alone; the
// external link's hot key; the data library's readings reach the window that
// asked; the colour presets; the imaging program's question.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainFrm.h"
#include "cadre_de_test.h"
#include "common32.h"
#include "datastore.h"
#include "module_host_fixture.h"
#include "qx_ids.h"
#include "wmu_messages.h"

using namespace qxtest;
using Evts = std::vector<std::string>;

namespace {

constexpr char kLibre[] = "FixtureLibre.dll";
constexpr char kRefus[] = "FixtureRefus.dll";

using CCadreActions = CCadreDeTest;

class ActionsDuCadre : public HoteDesModulesTest {
protected:
    void SetUp() override
    {
        HoteDesModulesTest::SetUp();
        ASSERT_TRUE(m_cadre.Creer());
    }
    // The private messages the frame posted to itself, taken off its queue.
    std::vector<MSG> PostesAuCadre()
    {
        std::vector<MSG> postes;
        MSG msg;
        // The messages are removed without being dispatched, so no handler runs for them, and a
        // second call returns just what was posted since the first.
        while (::PeekMessageA(&msg, m_cadre.m_hWnd, WM_USER, WM_USER + 0x7FFF, PM_REMOVE))
            postes.push_back(msg);
        return postes;
    }
    // Counts in the fixture's main window, which the tests pass as the asking window, not in the
    // frame under test.
    size_t Recus(UINT message) const
    {
        size_t n = 0;
        for (const auto& r : m_principale.m_requetes)
            n += r.message == message ? 1 : 0;
        return n;
    }

    CCadreActions m_cadre;
};

} // namespace

TEST_F(ActionsDuCadre, ActionsGoToTheModuleButClosingThePatientIsTheShells)
{
    Declarer(40, kLibre, 1040, 0, 0);
    ASSERT_TRUE(m_document->ActiverModule(40));

    // The module's answer is the frame's; the button state reaches it as sent.
    struct Cas {
        WPARAM action;
        LPARAM etat;
    };
    // The library echoes the state as its answer: {24501, 3} must return 3 and log
    // "libre:action:24501:3". For 24529 the answer is 0, the same as when nobody takes the action,
    // so there the log is what proves delivery.
    for (const Cas& cas : {Cas{24501, 3}, Cas{24529, 0}, Cas{ID_ACTION_CISEXAMEN, 2}}) {
        EvenementsModules().clear();
        EXPECT_EQ(cas.etat, m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, cas.action, cas.etat)) << cas.action;
        EXPECT_EQ((Evts{"libre:action:" + std::to_string(cas.action) + ":" + std::to_string(cas.etat)}),
                  Evenements("libre:action"));
    }

    // 24515 is never offered: the patient closes and the shell goes home.
    EvenementsModules().clear();
    // A stored 1040 makes the later check meaningful: closing must write -1 over it. That check
    // reads with default 0, so a key that was merely deleted would fail as well.
    EcrireApplicationIni("Propriétés\\BarreDeTitre", "ModuleCourant", 1040);
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_FERMER_PATIENT, 2));
    EXPECT_TRUE(Evenements("libre:action").empty());
    EXPECT_FALSE(Evenements("libre:quitter").empty());
    EXPECT_EQ(-1, m_document->m_nModuleCourant);
    EXPECT_EQ(0, m_document->Patient().Numero);
    EXPECT_EQ(-1, LireApplicationIni("Propriétés\\BarreDeTitre", "ModuleCourant", 0));

    // Nothing current: the action is nobody's, closing still answers 1.
    EXPECT_EQ(0, m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, 24501, 3));
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_FERMER_PATIENT, 0));
}

TEST_F(ActionsDuCadre, AModuleThatRefusesToBeLeftKeepsThePatientOnClosing)
{
    Declarer(44, kRefus, 1044, 0, 0);
    ASSERT_TRUE(m_document->ActiverModule(44));
    EcrireApplicationIni("Propriétés\\BarreDeTitre", "ModuleCourant", 1044);
    // The answer 1 means that the frame dealt with the action, not that the patient was closed.
    // The three checks below show that a refusal leaves the patient, the current row and the
    // stored module command as they were.
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_FERMER_PATIENT, 0));
    EXPECT_EQ(7, m_document->Patient().Numero);
    EXPECT_EQ(44, m_document->m_nModuleCourant);
    EXPECT_EQ(1044, LireApplicationIni("Propriétés\\BarreDeTitre", "ModuleCourant", 0));
}

TEST_F(ActionsDuCadre, RightClicksAreOfferedAndAlwaysAnswerOne)
{
    // Asked before any module is open: unlike a left click, which answers 0 when nobody takes it,
    // a right click still answers 1.
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_ACTION_BUTTON_RIGHT_CLICK, ID_ACTION_RECHERCHE_PATIENT, 0));
    Declarer(40, kLibre, 1040, 0, 0);
    ASSERT_TRUE(m_document->ActiverModule(40));
    for (LPARAM etat : {0, 5}) {
        EvenementsModules().clear();
        EXPECT_EQ(1, m_cadre.Envoyer(WMU_ACTION_BUTTON_RIGHT_CLICK, ID_ACTION_RECHERCHE_PATIENT, etat));
        // The log shows the state that was sent, 0 or 5, while the frame's answer stays 1, so the
        // module's own answer does not come through here.
        EXPECT_EQ((Evts{"libre:actiondroite:24527:" + std::to_string(etat)}), Evenements("libre:action"));
    }
}

TEST_F(ActionsDuCadre, TheHotKeyPostsTheExternalLinkActionAndOtherSystemCommandsDoNot)
{
    // Empties the queue of whatever creating the frame posted, so that the next check sees only
    // the effect of SC_RESTORE.
    PostesAuCadre();
    m_cadre.Envoyer(WM_SYSCOMMAND, SC_RESTORE, 0);
    EXPECT_TRUE(PostesAuCadre().empty());

    // The action is posted rather than carried out inside the system command, which is why the
    // test looks for it in the frame's queue.
    m_cadre.Envoyer(WM_SYSCOMMAND, 0xF150, 0);
    const std::vector<MSG> postes = PostesAuCadre();
    ASSERT_EQ(1u, postes.size());
    EXPECT_EQ(WMU_ACTION_BUTTON_LEFT_CLICK, postes[0].message);
    EXPECT_EQ(ID_ACTION_LIAISON_EXTERNE, postes[0].wParam);
    EXPECT_EQ(0, postes[0].lParam);
}

TEST_F(ActionsDuCadre, ReadingsReachTheAskingWindowOncePerRecord)
{
    CBtrieveActesSPO* actes = GetBtrieveActesSPO();
    CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
    ASSERT_NE(nullptr, actes);
    ASSERT_NE(nullptr, fiches);
    for (std::uint32_t n : {1u, 2u, 3u, 4u}) {
        TActesSPO acte{};
        acte.Numero = n;
        // Acts 1 to 3 belong to patient 7 and act 4 to patient 8, so a reading for patient 7 that
        // ignored the patient number would report 4 records instead of 3.
        acte.NumeroPatient = n == 4 ? 8 : 7;
        ASSERT_EQ(BT_OK, actes->Insert(acte)) << n;
    }
    for (std::uint32_t n : {1u, 2u}) {
        TFichePatient fiche{};
        fiche.Numero = n;
        fiche.NumeroPatient = 7;
        ASSERT_EQ(BT_OK, fiches->Insert(fiche)) << n;
    }
    const auto fenetre = reinterpret_cast<WPARAM>(m_principale.m_hWnd);

    m_principale.m_requetes.clear();
    // The message names run across the stores: WMU_CHARGER_ENREGISTREMENTS reads the three
    // TActesSPO records, and WMU_CHARGER_ACTES further down reads the two TFichePatient records.
    // The different counts, 3 and 2, show which store answered.
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_CHARGER_ENREGISTREMENTS, fenetre, 7));
    EXPECT_EQ(3u, Recus(WMU_ENREGISTREMENT_LU));
    EXPECT_EQ(0u, Recus(WMU_ACTE_LU));

    m_principale.m_requetes.clear();
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_CHARGER_ACTES, fenetre, 7));
    EXPECT_EQ(2u, Recus(WMU_ACTE_LU));
    EXPECT_EQ(0u, Recus(WMU_ENREGISTREMENT_LU));

    m_principale.m_requetes.clear();
    // Patient 9 has no records. The request still answers 1, and the window gets no message at
    // all, not even one marking the end.
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_CHARGER_ENREGISTREMENTS, fenetre, 9));
    EXPECT_TRUE(m_principale.m_requetes.empty());
}

TEST_F(ActionsDuCadre, ColourPresetsStoreTheWholeScheme)
{
    // The bar colour is the caller's and travels in wParam; the other four colours are fixed by
    // the preset. Presets 2 and 3 differ only in the dialogue colour, grey 128 against grey 192.
    struct Cas {
        UINT message;
        COLORREF barres;
        COLORREF dialogues, champInactif, fondListe, planTraitement;
    };
    const Cas cas[] = {
        {WMU_COULEURS_PREDEFINIES_1, RGB(10, 20, 30), DonneCouleurDuLogiciel("COLOR_DEFAULTBKG"), RGB(226, 226, 226),
         RGB(255, 255, 255), RGB(226, 226, 226)},
        {WMU_COULEURS_PREDEFINIES_2, RGB(1, 2, 3), RGB(128, 128, 128), RGB(192, 192, 192), RGB(192, 192, 192),
         RGB(192, 192, 192)},
        {WMU_COULEURS_PREDEFINIES_3, RGB(1, 2, 3), RGB(192, 192, 192), RGB(192, 192, 192), RGB(192, 192, 192),
         RGB(192, 192, 192)},
        {WMU_COULEURS_PREDEFINIES_4, RGB(4, 5, 6), RGB(255, 255, 192),
         DonneCouleurDuLogiciel("COLOR_INTERFACE_DEFAULTINACTIVE"), DonneCouleurDuLogiciel("COLOR_LISTBOXMC_BKGCOLOR"),
         RGB(192, 192, 192)},
    };
    auto lire = [](const char* section, const char* cle) {
        // A missing key yields -1, which becomes 0xFFFFFFFF. RGB leaves the top byte at zero, so
        // this can never pass for an expected RGB colour.
        return static_cast<COLORREF>(LireApplicationIni(section, cle, -1));
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(1, m_cadre.Envoyer(c.message, c.barres, 0));
        EXPECT_EQ(c.barres, lire("Propriétés\\BarreDeBoutonDeModule", "BkgColor")) << c.message;
        EXPECT_EQ(c.dialogues, lire("Propriétés\\Dialogues", "BkgColor")) << c.message;
        EXPECT_EQ(c.champInactif, lire("Propriétés\\Interface", "CouleurChampInactif")) << c.message;
        EXPECT_EQ(c.fondListe, lire("Propriétés\\CQLListBoxMC", "BkgColor")) << c.message;
        EXPECT_EQ(c.planTraitement, lire("Propriétés\\Modules\\Fiche d'Actes", "CouleurFondPlanTraitement")) << c.message;
    }
}

TEST_F(ActionsDuCadre, TheImagingProgramLearnsWhetherItShowsAnotherPatient)
{
    HWND imagerie = nullptr;
    struct Cas {
        std::int32_t patient;
        bool fenetre;
        const char* numero; // nullptr = the key is missing
        LRESULT attendu;
    };
    // With no patient the answer is 0. For patient 7 it is 0 only when the imaging window exists
    // and the file holds "7"; no window, another number or a missing key each give 1.
    for (const Cas& c : {Cas{0, true, "0", 0}, Cas{7, false, "8", 1}, Cas{7, true, "7", 0}, Cas{7, true, "8", 1},
                         Cas{7, true, nullptr, 1}}) {
        m_document->Patient().Numero = c.patient;
        ::WritePrivateProfileStringA("PATIENT", "Number", c.numero, "HELIORA.INI");
        // The window is kept from one case to the next while it is wanted. The text is its title;
        // its class is one registered by MFC.
        if (c.fenetre && !imagerie)
            imagerie = ::CreateWindowExA(0, AfxRegisterWndClass(0), "WINDOW_ORB_IMAGING", WS_OVERLAPPED, 0, 0, 10, 10,
                                         nullptr, nullptr, AfxGetInstanceHandle(), nullptr);
        if (!c.fenetre && imagerie) {
            ::DestroyWindow(imagerie);
            imagerie = nullptr;
        }
        EXPECT_EQ(c.attendu, m_cadre.Envoyer(WMU_IMAGERIE_AUTRE_PATIENT)) << c.patient << " " << c.fenetre;
    }
    // The last case leaves the window open. The null key in the call that follows removes the
    // whole PATIENT section, so no number stays behind for a later run.
    if (imagerie)
        ::DestroyWindow(imagerie);
    ::WritePrivateProfileStringA("PATIENT", nullptr, nullptr, "HELIORA.INI");
}
