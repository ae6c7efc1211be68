// The main frame in the test's own process, over a plain window: every
// command goes to the current module first; the module commands switch the
// module bar's group before opening; the current practitioner's number
// follows the accounting rule of the pseudo-practitioners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainFrm.h"
#include "cadre_de_test.h"
#include "module_host_fixture.h"
#include "module_table.h"
#include "wmu_messages.h"

using namespace qxtest;
using Evts = std::vector<std::string>;

namespace {

constexpr char kLibre[] = "FixtureLibre.dll";
constexpr char kAutre[] = "FixtureRefus.dll";
constexpr int kCoteBarreModule = 32772;

class CadreEnProcessus : public HoteDesModulesTest {
protected:
    void SetUp() override
    {
        HoteDesModulesTest::SetUp();
        ASSERT_TRUE(m_cadre.Creer());
    }
    DWORD CoteBarreModule() { return m_cadre.BarreDeBoutonDeModule().GetBarStyle() & CBRS_ALIGN_ANY; }

    CCadreDeTest m_cadre;
};

} // namespace

TEST_F(CadreEnProcessus, TheCurrentModuleSeesEveryCommandFirst)
{
    // Without a module the frame's own handler moves the module bar.
    const DWORD cote = CoteBarreModule();
    m_cadre.Commande(kCoteBarreModule);
    EXPECT_NE(cote, CoteBarreModule());

    // A module that handles the command keeps it from the frame.
    Declarer(40, kLibre, 1040, 0, 0);
    ASSERT_TRUE(m_document->ActiverModule(40));
    EvenementsModules().clear();
    const DWORD avant = CoteBarreModule();
    m_cadre.Commande(kCoteBarreModule);
    EXPECT_EQ((Evts{"libre:commande:32772"}), Evenements("libre:commande"));
    EXPECT_EQ(avant, CoteBarreModule());

    // One it leaves reaches the frame: a group of the module bar.
    EvenementsModules().clear();
    m_cadre.Commande(30044);
    EXPECT_EQ((Evts{"libre:commande:30044"}), Evenements("libre:commande"));
    EXPECT_EQ(30044, m_cadre.BarreDeBoutonDeModule().GroupeCourant());
}

TEST_F(CadreEnProcessus, ModuleCommandsSwitchTheGroupThenOpenTheModule)
{
    struct Cas {
        UINT commande;
        int groupe;
        bool ouvre;
    };
    // The modules' own rows, wherever the edition's table has them.
    Declarer(IndexDuModule(30060), kLibre, 30060, 0, 0);
    Declarer(IndexDuModule(30053), kLibre, 30053, 0, 1);
    for (const Cas& cas : {Cas{30044, 30044, false}, Cas{30060, 30058, true}, Cas{30053, 30044, true},
                           Cas{30094, 30094, false}}) {
        if (m_document->m_nModuleCourant >= 0) {
            ASSERT_TRUE(m_document->FermerLeDossierPatient());
        }
        m_document->Patient().Numero = 7;
        EvenementsModules().clear();
        m_cadre.Commande(cas.commande);
        EXPECT_EQ(cas.groupe, m_cadre.BarreDeBoutonDeModule().GroupeCourant()) << cas.commande;
        EXPECT_EQ(cas.ouvre, !Evenements("libre:activer").empty()) << cas.commande;
    }
}

TEST_F(CadreEnProcessus, PseudoPractitionersCountOnlyWhereAccountingIsShown)
{
    m_document->m_Praticien.Numero = 4;
    Declarer(43, kLibre, 30088, 0, 0);
    Declarer(44, kAutre, 1044, 0, 0);
    struct Cas {
        bool p1, p2, p3;
        int groupe;
        int ligne; // current module's row, -1 none
        LRESULT attendu;
    };
    const Cas cas[] = {
        {false, true, false, 30048, -1, -2},  // the accounting group is shown
        {false, true, false, 30047, -1, 4},   // elsewhere the stored practitioner
        {false, true, false, 30047, 43, -2},  // the accounting module is current
        {false, true, false, 30047, 44, 4},
        {true, true, true, 30048, -1, -1},    // the first flag set wins
        {false, false, true, 30048, -1, -3},
        {false, false, false, 30048, -1, 4},
    };
    for (const Cas& c : cas) {
        if (c.ligne >= 0) {
            ASSERT_TRUE(m_document->ActiverModule(c.ligne));
            if (Charge(kAutre))
                FixerRefus(kAutre, false); // that library refuses to be left by default
        }
        else if (m_document->m_nModuleCourant >= 0) {
            ASSERT_TRUE(m_document->FermerLeDossierPatient());
        }
        m_document->Patient().Numero = 7;
        m_document->m_bPseudoPraticien1 = c.p1;
        m_document->m_bPseudoPraticien2 = c.p2;
        m_document->m_bPseudoPraticien3 = c.p3;
        m_cadre.BarreDeBoutonDeModule().FixerGroupeCourant(c.groupe);
        EXPECT_EQ(c.attendu, ::SendMessageA(m_cadre.m_hWnd, WMU_INDEX_PRATICIEN_COURANT, 0, 0))
            << c.groupe << " " << c.ligne;
    }
}
