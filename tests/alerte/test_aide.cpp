// The help pages the main frame chooses: by the open dialog's help id, by
// the current module, by the interface language; and a missing page.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "cadre_de_test.h"
#include "common32.h"
#include "datastore.h"
#include "module_table.h"
#include "poste_en_processus.h"
#include "support/dialog_answerer.h"

using namespace qxtest;

namespace {

// One row of the table: the settings that Preparer applies, then the command passed to the frame
// and the page it must choose.
struct CasAide {
    const char* nom;
    LANGID langue;
    int aide;          // "HelpID"
    UINT module;       // command id of the current module, 0 = none
    UINT commande;     // help command
    bool vidal;        // the practice prescribes through the drug database
    const char* page;  // expected, after the application folder
};

class PagesAide : public ::testing::TestWithParam<CasAide> {
protected:
    void SetUp() override
    {
        // The environment comes first because the document and the frame are built on top of it;
        // TearDown releases the three in the opposite order.
        m_environnement = std::make_unique<PosteEnProcessus>("test_aide", PosteEnProcessus::Ressources::Langue);
        ASSERT_TRUE(m_environnement->Pret());
        m_document = std::make_unique<CQUARTELIS32Doc>();
        m_cadre = std::make_unique<CCadreDeTest>();
        ASSERT_TRUE(m_cadre->Creer());
        // Blank practice settings, so that the drug database flag is off until Preparer sets it.
        GetFileCabinet()->Cabinet() = TCabinet{};
    }
    void TearDown() override
    {
        // Undoes the language forced by Preparer, which would otherwise carry over into the next
        // test.
        FixeLangID(0);
        m_cadre.reset();
        m_document.reset();
        m_environnement.reset();
    }
    // A failed ASSERT leaves only this function, not the test that called it. That is why
    // ChoosesThePage looks at HasFatalFailure before going on.
    void Preparer(const CasAide& c)
    {
        FixeLangID(c.langue);
        EcrireApplicationIni("Propriétés\\Dialogues", "HelpID", c.aide);
        // The document stores an index into the module table, not the command id, and -1 stands
        // for no module. The check after it catches an id that the table does not know.
        m_document->m_nModuleCourant = c.module ? IndexDuModule(c.module) : -1;
        if (c.module) {
            ASSERT_GE(m_document->m_nModuleCourant, 0);
        }
        GetFileCabinet()->Cabinet().AideOrdonnanceVidal = c.vidal ? 1 : 0;
    }

    std::unique_ptr<PosteEnProcessus> m_environnement;
    std::unique_ptr<CQUARTELIS32Doc> m_document;
    std::unique_ptr<CCadreDeTest> m_cadre;
};

TEST_P(PagesAide, ChoosesThePage)
{
    const CasAide& c = GetParam();
    Preparer(c);
    if (HasFatalFailure())
        return;
    // The folder and the page are joined without a separator, so the application folder must end
    // with a backslash.
    EXPECT_EQ(std::string(DonneCheminApplication(0)) + c.page, std::string(m_cadre->CheminPageAide(c.commande)));
}

// The rows differ by few fields, to show what decides. With module 30036, help id 0 gives the
// module's Index.htm and 7450 gives etatcivi.htm. HELP_FINDER ignores both and opens the
// application's index, as does the id 28880, even with a module open. Italian has its own folder,
// while English (0x409) gets the 40C pages. The first field becomes the test's name, so it must be
// unique and hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cas, PagesAide,
    ::testing::Values(
        CasAide{"ModuleCourant", 0x40C, 0, 30036, HELP_CONTEXT, false, "Aide\\Aide-40C\\ModuleFichePatient\\Index.htm"},
        CasAide{"AideDuDialogue", 0x40C, 7450, 30036, HELP_CONTEXT, false,
                "Aide\\Aide-40C\\ModuleFichePatient\\etatcivi.htm"},
        CasAide{"Italien", 0x410, 0, 30036, HELP_CONTEXT, false, "Aide\\Aide-410\\ModuleFichePatient\\Index.htm"},
        CasAide{"Anglais", 0x409, 0, 0, HELP_CONTEXT, false, "Aide\\Aide-40C\\Application\\Index.htm"},
        CasAide{"MotDePasse", 0x40C, 25004, 0, HELP_CONTEXT, false, "Aide\\Aide-40C\\ParametrageMotDePasse\\Index.htm"},
        CasAide{"AideInconnue", 0x40C, 28880, 30036, HELP_CONTEXT, false, "Aide\\Aide-40C\\Application\\Index.htm"},
        CasAide{"SesamVitale", 0x40C, 28881, 0, HELP_CONTEXT, false, "Aide\\Aide-40C\\ModuleHonoraires\\SesamVitale.htm"},
        CasAide{"Sommaire", 0x40C, 7450, 30036, HELP_FINDER, false, "Aide\\Aide-40C\\Application\\Index.htm"},
        CasAide{"OrdonnanceVidal", 0x40C, 23504, 0, HELP_CONTEXT, true,
                "Aide\\Aide-40C\\ModuleOrdonnanceVIDAL\\Index.htm"},
        CasAide{"ModuleOrdonnance", 0x40C, 0, 30039, HELP_CONTEXT, false, "Aide\\Aide-40C\\ModuleOrdonnance\\Index.htm"},
        CasAide{"PlageImagerie", 0x40C, 0, 30053, HELP_CONTEXT, false, "Aide\\Aide-40C\\ModuleImagerie\\Index.htm"}),
    [](const auto& info) { return std::string(info.param.nom); });

TEST_F(PagesAide, MissingPageIsReportedWithItsPath)
{
    // GetParam has no value in a TEST_F, so the case is built by hand; its name and expected page
    // are not read. The ASSERT below makes sure the page chosen for 4300 really is absent from the
    // disk.
    Preparer(CasAide{"", 0x40C, 4300, 0, HELP_CONTEXT, false, ""});
    const std::string chemin = std::string(m_cadre->CheminPageAide(HELP_CONTEXT));
    ASSERT_EQ(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(chemin.c_str()));
    DialogAnswerer reponses;
    // The answer is queued before WinHelp, because the message box holds up the call until a
    // button is pressed.
    reponses.ThenPress(IDOK);
    m_cadre->WinHelp(0, HELP_CONTEXT);
    ASSERT_EQ(1u, reponses.Seen().size());
    EXPECT_NE(std::string::npos, reponses.Seen()[0].message.find(chemin));
}

} // namespace
