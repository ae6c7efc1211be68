// The general options page: the recent-patients length and its cap, the
// two start-up switches under the edition's registry root, the telephone
// prefix written as it is typed, the default-module list by language; and,
// after OK, what the frame applies of the settings.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_settings_fixture.h"
#include "common32.h"
#include "support/dialog_answerer.h"
#include "support/registry.h"

using namespace qxtest;

namespace {

constexpr char kMru[] = "Propriétés\\MRU";
constexpr char kInterface[] = "Propriétés\\Interface";
constexpr char kRecherche[] = "Propriétés\\Dialogues\\DlgRecherchePatient";
constexpr char kBarre[] = "Propriétés\\BarreDeBoutonDeModule";
constexpr int kPageOptions = 6;

bool Coche(HWND fenetre, int id) { return ::IsDlgButtonChecked(fenetre, id) == BST_CHECKED; }
bool Actif(HWND fenetre, int id) { return ::IsWindowEnabled(::GetDlgItem(fenetre, id)) != FALSE; }
// Looks at the control's own style bit, so the result does not depend on whether the parent page
// is shown.
bool Visible(HWND fenetre, int id) { return (::GetWindowLongA(::GetDlgItem(fenetre, id), GWL_STYLE) & WS_VISIBLE) != 0; }

std::string TexteDe(HWND fenetre, int id)
{
    char texte[256] = {};
    ::GetDlgItemTextA(fenetre, id, texte, sizeof texte);
    return texte;
}

class PageOptions : public ParametresApplicationTest {
protected:
    // The closing button has no default value here: each test states OK or Cancel, since what ends
    // up stored depends on it.
    void SurLaPage(const std::function<void(HWND)>& agir, int fin)
    {
        DialogAnswerer reponses;
        reponses.Then([&](DialogView& vue) {
            agir(Page(vue.Handle(), kPageOptions));
            vue.Press(fin);
        });
        m_cadre.Commande(kCommande);
        EXPECT_EQ(0u, reponses.Pending());
    }
};

} // namespace

TEST_F(PageOptions, TheRecentPatientsLengthShowsAndStoresAtMostTwentyFive)
{
    struct Cas {
        int stocke;   // kAbsent: not stored
        const char* affiche;
        const char* saisi;   // nullptr: left as shown
        int ecrit;
    };
    // The cap applies both ways: a stored 40 is shown as 25 and rewritten as 25, and an entered 30
    // or 26 is stored as 25. Zero is accepted as it is, and 24 passes unchanged. With nothing
    // stored the page shows 10, and OK stores that 10.
    const Cas cas[] = {
        {kAbsent, "10", nullptr, 10}, {40, "25", nullptr, 25}, {7, "7", "30", 25},
        {7, "7", "0", 0},             {25, "25", "26", 25},    {12, "12", "24", 24},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.stocke) + " " + (c.saisi ? c.saisi : "-"));
        // OK wrote this value at the end of the row before, so it is removed first; otherwise a
        // row with kAbsent would not start without one.
        EffacerValeur(kMru, "NombreMaximum");
        if (c.stocke != kAbsent)
            EcrireApplicationIni(kMru, "NombreMaximum", c.stocke);
        SurLaPage(
            [&](HWND page) {
                EXPECT_EQ(c.affiche, TexteDe(page, 30395));
                if (c.saisi)
                    ::SetDlgItemTextA(page, 30395, c.saisi);
            },
            IDOK);
        EXPECT_EQ(c.ecrit, Nombre(kMru, "NombreMaximum"));
    }
}

TEST_F(PageOptions, TheStartUpSwitchesAreReadWithoutCaseAndWrittenInCapitalsOrYesNo)
{
    struct Cas {
        const char* demo;          // nullptr: no value
        const char* rdv;
        bool demoCoche;
        bool rdvCoche;
    };
    // "DEMO" followed by 56 spaces makes 60 characters. It must not count as DEMO: the box stays
    // clear and OK replaces the value with NODEMO.
    const std::string long60 = "DEMO" + std::string(56, ' ');
    const Cas cas[] = {
        {nullptr, nullptr, false, false}, {"demo", "yes", true, true},  {"DeMo", "YES", true, true},
        {"NODEMO", "No", false, false},   {long60.c_str(), "Yes", false, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.demo ? c.demo : "none");
        // Both values are removed for each row, because OK in the row before wrote them and a
        // nullptr has to mean that nothing is there.
        RegDeleteValue(HKEY_CURRENT_USER, "Software\\QUARTELIS", "");
        RegDeleteValue(HKEY_CURRENT_USER, "Software\\QUARTELIS", "Afficher_RDV");
        if (c.demo)
            EcrireValeurRacine(nullptr, c.demo);
        if (c.rdv)
            EcrireValeurRacine("Afficher_RDV", c.rdv);
        SurLaPage(
            [&](HWND page) {
                EXPECT_EQ(c.demoCoche, Coche(page, 30261));
                EXPECT_EQ(c.rdvCoche, Coche(page, 30267));
                EXPECT_EQ("Afficher le rappel des rendez-vous", TexteDe(page, 30267));
            },
            IDOK);
        // OK normalises what it finds: "demo" and "DeMo" become "DEMO", "yes" becomes "Yes", and
        // missing values are written as "NODEMO" and "No".
        EXPECT_EQ(c.demoCoche ? "DEMO" : "NODEMO", ValeurRacine(nullptr));
        EXPECT_EQ(c.rdvCoche ? "Yes" : "No", ValeurRacine("Afficher_RDV"));
    }
}

TEST_F(PageOptions, ThePrefixBoxEnablesTheFieldAndEveryClickOrKeystrokeIsWrittenAtOnce)
{
    // A prefix is stored but not the flag that turns it on, so the field must start disabled
    // despite having a value.
    EcrireApplicationIni(kInterface, "PrefixTel", "9");
    SurLaPage(
        [&](HWND page) {
            EXPECT_FALSE(Actif(page, 30407));
            EXPECT_EQ(kAbsent, Nombre(kInterface, "UtilisePrefixTel")) << "opening writes nothing";
            ::SetDlgItemTextA(page, 30395, "12");
            // The length entered above reaches the settings only with this click, which writes
            // other values of the page along with the flag. The default module is not among them,
            // as the check on kBarre shows.
            Cliquer(page, 32643);
            EXPECT_TRUE(Actif(page, 30407));
            EXPECT_EQ(1, Nombre(kInterface, "UtilisePrefixTel"));
            EXPECT_EQ(12, Nombre(kMru, "NombreMaximum")) << "the other values of the page with it";
            EXPECT_EQ("NODEMO", ValeurRacine(nullptr));
            EXPECT_EQ(kAbsent, Nombre(kBarre, "ModuleOuvertParDéfaut"));
            ::SetDlgItemTextA(page, 30407, "0");
            // Setting the text of an edit control sends the same change notification as typing, so
            // the new value is already stored when the call returns.
            EXPECT_EQ("0", Texte(kInterface, "PrefixTel"));
            ::SetDlgItemTextA(page, 30407, "01");
            EXPECT_EQ("01", Texte(kInterface, "PrefixTel"));
            // Clearing the box writes 0 to the flag but leaves the prefix itself in place, so "01"
            // is still stored.
            Cliquer(page, 32643);
            EXPECT_FALSE(Actif(page, 30407));
            EXPECT_EQ(0, Nombre(kInterface, "UtilisePrefixTel"));
            ::SetDlgItemTextA(page, 30407, "02");
            EXPECT_EQ("01", Texte(kInterface, "PrefixTel")) << "not written while the box is clear";
        },
        IDCANCEL);
    // Cancel does not take back what was written.
    EXPECT_EQ(0, Nombre(kInterface, "UtilisePrefixTel"));
    EXPECT_EQ("01", Texte(kInterface, "PrefixTel"));
}

TEST_F(PageOptions, TheDefaultModuleListOffersTheApprovalModuleOnlyInFrenchAndKeepsAnUnknownChoiceUnselected)
{
    struct Cas {
        LANGID langue;
        int stocke;
        int choisi;
        bool soldeVisible;
    };
    // In English the list has no 30041, so a stored 30041 selects nothing, just like 30099, which
    // is in no list at all. The expected -1 then serves twice: as the selection shown and as the
    // value written by OK. With nothing stored, 30036 is selected. Only the Italian row hides
    // 30263.
    const Cas cas[] = {
        {0x040C, kAbsent, 30036, true},
        {0x040C, 30041, 30041, true},
        {0x0409, 30041, -1, true},
        {0x0410, 30040, 30040, false},
        {0x040C, 30099, -1, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.langue) + " " + std::to_string(c.stocke));
        FixeLangID(c.langue);
        EffacerValeur(kBarre, "ModuleOuvertParDéfaut");
        if (c.stocke != kAbsent)
            EcrireApplicationIni(kBarre, "ModuleOuvertParDéfaut", c.stocke);
        // Stored as 1 so that the click on 30263 has something to clear; the 0 found after OK can
        // then only come from this row.
        EcrireApplicationIni(kInterface, "SDCabinet", 1);
        SurLaPage(
            [&](HWND page) {
                std::vector<UINT> attendus = {30036, 30037, 30038, 30039, 30040};
                // The comparison takes order into account, so 30041 has to go in between 30040 and
                // 30042 and not at the end.
                if (c.langue == 0x040C)
                    attendus.push_back(30041);
                attendus.insert(attendus.end(), {30042, 30043, 30053, 30050, 30057, 30056, 30101});
                EXPECT_EQ(attendus, Donnees(page, 30405));
                EXPECT_EQ(c.choisi, DonneeChoisie(page, 30405));
                EXPECT_EQ(c.soldeVisible, Visible(page, 30263));
                EXPECT_TRUE(Coche(page, 30263)) << "read even where it is hidden";
                Cliquer(page, 30263);
            },
            IDOK);
        EXPECT_EQ(c.choisi, Nombre(kBarre, "ModuleOuvertParDéfaut"));
        EXPECT_EQ(0, Nombre(kInterface, "SDCabinet")) << "written even where it is hidden";
        // Leaves none of the languages of the table in force for whatever runs next.
        FixeLangID(0);
    }
}

TEST_F(PageOptions, OkWritesTheSearchAndBackupOptionsWithTheirDefaults)
{
    // Only 30264 is clicked, so the other values checked below are what OK writes for controls
    // left as they opened.
    SurLaPage([](HWND page) { Cliquer(page, 30264); }, IDOK);
    EXPECT_EQ(0, Nombre(kInterface, "SDCabinet"));
    EXPECT_EQ(1, Nombre(kRecherche, "PreRemplir"));
    EXPECT_EQ(0, Nombre(kRecherche, "SelParSimpleClic"));
    EXPECT_EQ(100, Nombre(kRecherche, "NbPatientMax"));
    EXPECT_EQ(1, Nombre(kInterface, "SauvegardeDifferentielle"));
    EXPECT_EQ(0, Nombre(kInterface, "UtilisePrefixTel"));
    // Texte gives this marker for a key that does not exist: while the prefix box is clear, OK
    // writes the flag as 0 but no prefix.
    EXPECT_EQ("<absent>", Texte(kInterface, "PrefixTel"));
    EXPECT_EQ(30036, Nombre(kBarre, "ModuleOuvertParDéfaut"));
}
