// Every menu command and dialog number that opens a suite library's dialog:
// the library of the application folder is loaded, its entry called with the
// main window and the library freed at once; without the library nothing
// happens.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "common32.h"
#include "launchers_fixture.h"
#include "support/app_folder.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// Takes its text by value, so the caller's string stays as it was. The lambda receives an unsigned
// char because std::tolower is undefined for negative values, which accented letters give where
// char is signed.
std::string Minuscules(std::string texte)
{
    std::transform(texte.begin(), texte.end(), texte.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return texte;
}

// Lowers each line of a journal or of an expected list. Both sides of a comparison go through
// here, so "FILING.dll" in a table matches whatever case the library was recorded under.
std::vector<std::string> Minuscules(std::vector<std::string> lignes)
{
    for (std::string& ligne : lignes)
        ligne = Minuscules(ligne);
    return lignes;
}

// One expected call. The id is a menu command in Commandes(), a dialog number in Numeros(), and
// plays no part in the expected lines; an empty argument means that nothing follows the last
// separator.
struct TAppel {
    UINT id;
    const char* bibliotheque;
    const char* entree;
    std::string argument;
};

// The call and the unloading right after it.
std::vector<std::string> AppelPuisLiberation(const TAppel& a)
{
    // For {10, "Catalogs.dll", "ExecDlgTauxSecu", ""} this gives
    // "catalogs.dll|execdlgtauxsecu|principale|" and then "catalogs.dll|liberee". The separator
    // after "principale" stays even without an argument, and the order of the two lines is part of
    // what is compared.
    return Minuscules(std::vector<std::string>{std::string(a.bibliotheque) + "|" + a.entree + "|principale|" + a.argument,
                                               std::string(a.bibliotheque) + "|liberee"});
}

// Field 0 of a numbered string of the French interface.
std::string Page(UINT chaine)
{
    // The returned std::string copies the characters before the temporary that holds them is
    // destroyed at the end of the statement.
    return SousChaine(QLLoadString(chaine), 0, '\t').GetString();
}

// Menu commands with the entry and argument each must lead to. Several commands share one entry
// and differ only by the page: 32788 passes "(aucun)", 32814 the fixed text "FAUT", and the others
// the name that Page() reads.
const std::vector<TAppel>& Commandes()
{
    // Built at the first call, inside a running test, and not during static initialisation,
    // because Page() already needs the interface strings when the table is filled.
    static const std::vector<TAppel> commandes = {
        {32777, "ProcedureCodes.dll", "ExecDlgParamActes", ""},
        {32776, "PracticeSetup.dll", "ExecDlgParamCabinet", ""},
        {32781, "BooksSetup.dll", "ExecDlgParamCompta", ""},
        {32779, "Towns.dll", "ExecDlgCodePostaux", ""},
        {32788, "Catalogs.dll", "ExecDlgParamGeneraux", "(aucun)"},
        {32814, "Catalogs.dll", "ExecDlgParamGeneraux", "FAUT"},
        {32786, "Catalogs.dll", "ExecDlgParamGeneraux", Page(6002)},
        {32782, "Catalogs.dll", "ExecDlgParamGeneraux", Page(6004)},
        {32787, "Catalogs.dll", "ExecDlgParamGeneraux", Page(6007)},
        {32783, "Catalogs.dll", "ExecDlgParamGeneraux", Page(6001)},
        {32784, "Catalogs.dll", "ExecDlgParamGeneraux", Page(6003)},
        {32785, "Catalogs.dll", "ExecDlgParamGeneraux", Page(6006)},
        {32803, "Catalogs.dll", "ExecDlgParamGeneraux", Page(6017)},
        {32804, "Catalogs.dll", "ExecDlgParamGeneraux", Page(6005)},
        {32811, "Catalogs.dll", "ExecDlgParamGeneraux", Page(6096)},
        {32805, "Catalogs.dll", "ExecDlgParamGeneraux", Page(6010)},
        {32806, "Catalogs.dll", "ExecDlgParamGeneraux", Page(6094)},
        {32801, "Catalogs.dll", "ExecDlgParamGeneraux", Page(6008)},
        {32802, "Catalogs.dll", "ExecDlgParamGeneraux", Page(6009)},
        {32813, "CaptureSetup.dll", "ExecDlgSourceImagerie", ""},
        {32790, "Catalogs.dll", "ExecDlgTauxSecu", ""},
        {32797, "Catalogs.dll", "ExecDlgTauxChange", ""},
        {32791, "Clinicians.dll", "ExecDlgParamPraticiens", ""},
        {32829, "Operators.dll", "ExecDlgUtilisateurs", ""},
        {32793, "AddressBook.dll", "ExecDlgParamCorrespondants", ""},
        {32794, "Insurers.dll", "ExecDlgParamMutuelles", ""},
        {32796, "Drugs.dll", "ExecDlgMedicament", ""},
        {32756, "Drugs.dll", "ExecDlgMedicamentPreferes", ""},
        {32809, "Supplies.dll", "ExecDlgParamFournisseurs", ""},
        {32810, "Supplies.dll", "ExecDlgParamProduits", ""},
        {32808, "BaseSchemes.dll", "ExecDlgParamRegimesObligatoires", ""},
        {32815, "Appointments.dll", "ExecDlgParamAgenda", ""},
        {30564, "Network.dll", "ExecDlgMessageReseau", ""},
        {32775, "network.dll", "ExecDlgParamReseau", ""},
        {30566, "FILING.dll", "ExecDlgComptaAga", ""},
        {32825, "ClaimForms.dll", "ExecDlgRechercheFS", ""},
        {65001, "OrthoCaseIds.dll", "ExecDlgParamNumeroDossierODF", ""},
        {65031, "OrthoApprovals.dll", "ExecDlgSuiteLogique", ""},
        {65121, "OrthoApprovals.dll", "ExecDlgRenouvellementAutomatique", ""},
        {65141, "OrthoApprovals.dll", "ExecDlgStatistiquesEntentes", ""},
        {61450, "ExamSheets.dll", "ExecDlgListeFicheClinique", ""},
        {30286, "Survey.dll", "ExecDlgQuestion", ""},
        {32823, "Reminders.dll", "ExecDlgNouveauRappelDefaut", ""},
    };
    return commandes;
}

// Dialog numbers as they behave with a zero LPARAM: 9 then passes "(aucun)", while 16, 18 and 19
// pass "0". Number 15 is left out because its argument is the current time and needs a test of its
// own; 0, 2, 17, 20 and 22 are missing because they open nothing.
const std::vector<TAppel>& Numeros()
{
    static const std::vector<TAppel> numeros = {
        {1, "ProcedureCodes.dll", "ExecDlgParamActes", ""},
        {3, "PracticeSetup.dll", "ExecDlgParamCabinet", ""},
        {4, "Towns.dll", "ExecDlgCodePostaux", ""},
        {5, "BooksSetup.dll", "ExecDlgParamCompta", ""},
        {6, "Insurers.dll", "ExecDlgParamMutuelles", ""},
        {7, "Clinicians.dll", "ExecDlgParamPraticiens", ""},
        {8, "AddressBook.dll", "ExecDlgParamCorrespondants", ""},
        {9, "Catalogs.dll", "ExecDlgParamGeneraux", "(aucun)"},
        {10, "Catalogs.dll", "ExecDlgTauxSecu", ""},
        {11, "Drugs.dll", "ExecDlgMedicament", ""},
        {12, "BaseSchemes.dll", "ExecDlgParamRegimesObligatoires", ""},
        {13, "Supplies.dll", "ExecDlgParamFournisseurs", ""},
        {14, "Supplies.dll", "ExecDlgParamProduits", ""},
        {16, "printdesk.dll", "ExecDlgChoixDocument", "0"},
        {18, "CaptureSetup.dll", "ExecDlgToolCfg", "0"},
        {19, "CaptureSetup.dll", "ExecDlgChoiceSensor", "0"},
        {21, "Appointments.dll", "ExecDlgParamAgenda", ""},
    };
    return numeros;
}

// Lists each library once, in order of first appearance and in its first spelling. Case is ignored
// because Windows file names ignore it: "Network.dll" and "network.dll" in Commandes() give the
// single name "Network.dll".
std::vector<std::string> Bibliotheques(const std::vector<TAppel>& appels)
{
    std::vector<std::string> noms;
    for (const TAppel& a : appels)
        if (std::find_if(noms.begin(), noms.end(), [&](const std::string& n) {
                return Minuscules(n) == Minuscules(a.bibliotheque);
            }) == noms.end())
            noms.emplace_back(a.bibliotheque);
    return noms;
}

} // namespace

TEST_F(LanceursTest, EveryMenuCommandCallsItsEntryWithTheMainWindowAndFreesTheLibrary)
{
    Installer(Bibliotheques(Commandes()));
    for (const TAppel& a : Commandes()) {
        m_cadre.Commande(a.id);
        // The whole list must equal the two lines of this command, so a second call, a missing
        // release or a line left over from the command before fails here.
        EXPECT_EQ(AppelPuisLiberation(a), Minuscules(Nouvelles())) << a.id;
        // Asked in addition to the journal line: the library must really be gone from the process,
        // not just recorded as released once.
        EXPECT_FALSE(Chargee(a.bibliotheque)) << a.id;
    }
}

TEST_F(LanceursTest, EveryDialogNumberCallsItsEntryWithTheMainWindowAndAnswersOne)
{
    Installer(Bibliotheques(Numeros()));
    for (const TAppel& a : Numeros()) {
        // The LPARAM is 0 throughout, which is the case Numeros() describes; other arguments are
        // covered by the next test.
        EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, a.id, 0)) << a.id;
        EXPECT_EQ(AppelPuisLiberation(a), Minuscules(Nouvelles())) << a.id;
        EXPECT_FALSE(Chargee(a.bibliotheque)) << a.id;
    }
}

TEST_F(LanceursTest, DialogNumbersPassTheirArgumentOn)
{
    Installer({"Towns.dll", "Catalogs.dll", "printdesk.dll", "CaptureSetup.dll"});
    // Must outlive the loop below, since number 4 receives the address of these characters in its
    // LPARAM.
    const std::string saisie = "MAR";
    struct Cas {
        WPARAM numero;
        LPARAM argument;
        TAppel attendu;
    };
    // The LPARAM means something different for each number: a pointer to text for 4, the number of
    // a string for 9, a plain integer for 16, 18 and 19. The -5 shows that the sign survives the
    // trip through the message.
    const Cas cas[] = {
        {4, reinterpret_cast<LPARAM>(saisie.c_str()), {4, "Towns.dll", "ExecDlgCodePostaux", "MAR"}},
        // A page: field 0 of the numbered string ("CIV\tM").
        {9, 6028, {9, "Catalogs.dll", "ExecDlgParamGeneraux", "CIV"}},
        {9, 6108, {9, "Catalogs.dll", "ExecDlgParamGeneraux", "FAUT"}},
        {16, 77, {16, "printdesk.dll", "ExecDlgChoixDocument", "77"}},
        {18, -5, {18, "CaptureSetup.dll", "ExecDlgToolCfg", "-5"}},
        {19, 123456, {19, "CaptureSetup.dll", "ExecDlgChoiceSensor", "123456"}},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, c.numero, c.argument)) << c.numero;
        EXPECT_EQ(AppelPuisLiberation(c.attendu), Minuscules(Nouvelles())) << c.numero;
    }
}

TEST_F(LanceursTest, TheAppointmentListGetsTheCurrentDateAndTimeByValue)
{
    Installer({"appointments.dll"});
    // COleDateTime counts days as a double, so 86400 turns it into whole seconds: half a day
    // becomes 43200. The fraction of a second is cut off by the cast.
    const auto secondes = [] { return static_cast<long long>(COleDateTime::GetCurrentTime().m_dt * 86400.0); };
    const long long avant = secondes();
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, 15, 0));
    // Taken after the message has been handled, so that the time the entry received must lie
    // between avant and apres.
    const long long apres = secondes();
    const std::vector<std::string> lignes = Minuscules(Nouvelles());
    ASSERT_EQ(2u, lignes.size());
    const std::string debut = "appointments.dll|execdlgdisplayrdvlist|principale|";
    // Checked with ASSERT because the next statement parses what follows this prefix, and
    // std::stoll throws when it finds no number.
    ASSERT_EQ(debut, lignes[0].substr(0, debut.size()));
    const long long recu = std::stoll(lignes[0].substr(debut.size()));
    // One second of slack on either side absorbs a different rounding of the same instant between
    // this test and the recorded value.
    EXPECT_LE(avant - 1, recu);
    EXPECT_GE(apres + 1, recu);
    EXPECT_EQ("appointments.dll|liberee", lignes[1]);
}

// Runs with no Installer() call, so each load fails. Nothing may be recorded, and the answer of
// the message is the only visible difference between the numbers.
TEST_F(LanceursTest, WithoutTheLibrariesNothingOpensAndOnlyFifteenAndSixteenAnswerZero)
{
    for (const TAppel& a : Commandes()) {
        m_cadre.Commande(a.id);
        EXPECT_TRUE(Nouvelles().empty()) << a.id;
    }
    for (WPARAM numero = 0; numero <= 22; ++numero) {
        // Only 15 and 16 report the failed load with 0. The other numbers answer 1 whether or not
        // their library is there, so for them the answer says nothing about a dialog having
        // opened.
        const LRESULT attendu = (numero == 15 || numero == 16) ? 0 : 1;
        EXPECT_EQ(attendu, m_cadre.Envoyer(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, numero, 0)) << numero;
    }
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, 99, 0));
    EXPECT_TRUE(Nouvelles().empty());
}

TEST_F(LanceursTest, NumbersWithoutADialogLoadNothingAndAnswerOne)
{
    // All the libraries are put in place first, so an empty journal means that the number leads
    // nowhere and not that a file was lacking.
    Installer(Bibliotheques(Numeros()));
    Installer({"appointments.dll"});
    for (WPARAM numero : {0, 2, 17, 20, 22, 99}) {
        EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, numero, 0)) << numero;
        EXPECT_TRUE(Nouvelles().empty()) << numero;
    }
}

TEST_F(LanceursTest, ALibraryWithoutTheEntryIsFreedWithoutACall)
{
    // A library of the suite that holds no such entry: the language library.
    for (const char* nom : {"appointments.dll", "printdesk.dll", "Catalogs.dll"})
        ASSERT_TRUE(CopyFileA(BinPath("UiText40C.dll").c_str(), m_application.File(nom).c_str(), FALSE)) << nom;
    // It loaded: 15 and 16 answer 1.
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, 15, 0));
    // The answer of 15 and 16 reflects the loading and not the call: it is 1 here although the
    // entry cannot be found.
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, 16, 0));
    // Number 10 would answer 1 even without Catalogs.dll, so its release is proved by the
    // Chargee() check below.
    EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, 10, 0));
    for (const char* nom : {"appointments.dll", "printdesk.dll", "Catalogs.dll"})
        EXPECT_FALSE(Chargee(nom)) << nom;
}

TEST_F(LanceursTest, TheAccountingSettingsFollowTheEditionAndTheInterfaceLanguage)
{
    Installer({"IncomeXP.dll", "BooksSetup.dll"});
    struct Cas {
        int edition;
        LANGID langue;
        const char* bibliotheque;
        const char* entree;
    };
    // Edition 0 goes to BooksSetup.dll in French (0x040C) but to IncomeXP.dll in Italian (0x0410).
    // Editions 1 and 2 use IncomeXP.dll even in French, and 3 is back on BooksSetup.dll.
    const Cas cas[] = {
        {0, 0x040C, "BooksSetup.dll", "ExecDlgParamCompta"},
        {0, 0x0410, "IncomeXP.dll", "ExecDlgParamComptaXp"},
        {1, 0x040C, "IncomeXP.dll", "ExecDlgParamComptaXp"},
        {2, 0x040C, "IncomeXP.dll", "ExecDlgParamComptaXp"},
        {3, 0x040C, "BooksSetup.dll", "ExecDlgParamCompta"},
    };
    for (const Cas& c : cas) {
        FixeProjectType(c.edition);
        FixeLangID(c.langue);
        // Each edition and language keeps its own settings, the program's
        // folder among them.
        FixeCheminApplication(m_application.Path().c_str());
        const TAppel attendu{0, c.bibliotheque, c.entree, ""};
        // The menu command and dialog number 5 must make the same choice, so both are compared
        // with the same expected call.
        m_cadre.Commande(32781);
        EXPECT_EQ(AppelPuisLiberation(attendu), Minuscules(Nouvelles())) << c.edition << " " << c.langue;
        EXPECT_EQ(1, m_cadre.Envoyer(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, 5, 0));
        EXPECT_EQ(AppelPuisLiberation(attendu), Minuscules(Nouvelles())) << c.edition << " " << c.langue;
    }
    // Visits the same pairs again, because each one's settings now hold the test's folder as
    // program folder. The checks above are EXPECT, which do not leave the test, so a mismatch
    // still reaches this restoring loop.
    for (const Cas& c : cas) {
        FixeProjectType(c.edition);
        FixeLangID(c.langue);
        FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
    }
    // Edition and language go back to 0 last, after the loop that had to select each pair in turn.
    FixeProjectType(0);
    FixeLangID(0);
}

TEST_F(LanceursTest, TheExportsOpenBothModulesInTheirOrderWhetherTheLibraryLoadsOrNot)
{
    struct Cas {
        WPARAM sens;
        bool present;
        std::vector<std::string> attendu;
    };
    // With its library present, direction 0 opens 30040, calls the Estimates.dll entry, frees the
    // library and then opens 30037; direction 1 mirrors this with TreatmentChart.dll. Without the
    // library only the module that otherwise comes last is opened. Direction 2 does nothing even
    // with both files there.
    const Cas cas[] = {
        {0, true,
         {"cadre|wmu_ouvrir_module|30040", "estimates.dll|callfunctionexportdevis", "estimates.dll|liberee",
          "cadre|wmu_ouvrir_module|30037"}},
        {0, false, {"cadre|wmu_ouvrir_module|30037"}},
        {1, true,
         {"cadre|wmu_ouvrir_module|30037", "treatmentchart.dll|callfunctionexport", "treatmentchart.dll|liberee",
          "cadre|wmu_ouvrir_module|30040"}},
        {1, false, {"cadre|wmu_ouvrir_module|30040"}},
        {2, true, {}},
    };
    for (const Cas& c : cas) {
        if (c.present)
            Installer({"Estimates.dll", "TreatmentChart.dll"});
        else {
            // An earlier case may have installed both files, so a case without them has to delete
            // them first.
            DeleteFileA(m_application.File("Estimates.dll").c_str());
            DeleteFileA(m_application.File("TreatmentChart.dll").c_str());
        }
        // This message answers 0 in each case, so only the recorded lines tell the cases apart.
        EXPECT_EQ(0, m_cadre.Envoyer(WMU_APPEL_EXPORT_DEVIS_ACTES, c.sens, 0));
        EXPECT_EQ(c.attendu, Minuscules(Nouvelles())) << c.sens << " " << c.present;
    }
}
