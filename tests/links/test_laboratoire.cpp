// The laboratory page and the image archiver on a real main frame: the fake
// imaging program, copied as the web browser and as the archiver, records
// the arguments it received; the start failures and the refused right are
// read through the dialog driver.
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "laboratoire.h"
#include "patient_open_fixture.h"
#include "releve_pair.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "support/registry.h"
#include "support/temp_folder.h"

using namespace qxtest;

namespace {

// A section path relative to the settings root. EcrireApplicationIni takes it as it stands; the
// direct registry calls need CleSection to put the root in front.
constexpr char kSection[] = "Propriétés\\BarreDeBoutonDeModule\\Utilisateur";
constexpr char kDroitRefuse[] = "Vous n'avez pas les droits nécessaires pour cette opération.";
constexpr char kAdresseParDefaut[] = "http://labo.quartelis.fr/labo/cab/typew.asp?codpat=";
// Long enough for a program started without waiting to record its start.
constexpr DWORD kDelaiRienNeDemarreMs = 1500;

// Joins the settings root and the section into the key path under HKEY_CURRENT_USER, for
// RegDeleteTree and RegDeleteValue, which know nothing of the root.
std::string CleSection(const char* section)
{
    return std::string(DonneCleParametres().GetString()) + "\\" + section;
}

// "Error <code> : <system text>\n<program>", the system text not empty.
void VerifierMessageDEchec(const std::string& message, const std::string& programme)
{
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(0u, message.rfind("Error ", 0)) << message;
    const size_t separateur = message.find(" : ");
    ASSERT_NE(std::string::npos, separateur) << message;
    // The 6 is the length of "Error ". In "Error 2 : ..." the separator is at 7, which leaves the
    // one character "2". Text without digits makes stoi throw, and that fails the test too.
    EXPECT_GT(std::stoi(message.substr(6, separateur - 6)), 0) << message;
    const std::string fin = "\n" + programme;
    // The 3 is the length of " : ". The message must be long enough before the next line
    // subtracts, since an unsigned size would wrap round below zero.
    ASSERT_GE(message.size(), separateur + 3 + fin.size()) << message;
    EXPECT_EQ(fin, message.substr(message.size() - fin.size())) << message;
    EXPECT_GT(message.size(), separateur + 3 + fin.size()) << "no system text: " << message;
}

// Makes the test's frame the application's main window and empties the link's registry section
// before and after each test, so that no setting passes from one test to the next.
class LiensAutres : public OuverturePatientTest {
protected:
    void SetUp() override
    {
        OuverturePatientTest::SetUp();
        AfxGetApp()->m_pMainWnd = &m_cadre;
        FixeFichierLog(m_dossier.File("Gestion.log").c_str());
        RegDeleteTree(HKEY_CURRENT_USER, CleSection(kSection));
        m_document->Patient().Numero = 42;
        AfxCopyField(m_document->Patient().Nom, "MARTIN");
    }
    void TearDown() override
    {
        // The programs are dealt with first: they run from copies in m_dossier, and Windows does
        // not delete the file of a running program.
        m_pairs.Terminer();
        RegDeleteTree(HKEY_CURRENT_USER, CleSection(kSection));
        // The log lies in m_dossier, which is destroyed after TearDown, so its path is withdrawn
        // here.
        FixeFichierLog(nullptr);
        AfxGetApp()->m_pMainWnd = &m_principale;
        OuverturePatientTest::TearDown();
    }
    // A copy of the fake program under that name in the test's folder.
    std::string CopieDuPair(const std::string& nom) const
    {
        // The name of the copy matters: the tests look up a record by the name of the program that
        // wrote it.
        const std::string copie = m_dossier.File(nom);
        ::CopyFileA(BinPath("TW.EXE").c_str(), copie.c_str(), FALSE);
        return copie;
    }
    static void CodeLaboratoire(const char* code, size_t longueur)
    {
        char* champ = GetFileCabinet()->Cabinet().CodeLaboratoire;
        // Clears the whole field first, or a short code would keep the tail of a longer one from
        // the case before. No final zero is added after the copy, so a code that fills the field
        // has none. The caller must keep longueur within the field.
        std::memset(champ, 0, sizeof GetFileCabinet()->Cabinet().CodeLaboratoire);
        std::memcpy(champ, code, longueur);
    }

    // Declared before m_pairs and therefore destroyed after it.
    TempFolder m_dossier{"qxlabo"};
    PairsDeTest m_pairs;
};

} // namespace

TEST(CodeLaboratoire, IsPaddedWithZerosToTwoAndReadWithinItsField)
{
    // Fourteen characters and no final zero: reading past the given length would run off the
    // array.
    const char plein[14] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'A', 'B', 'C', 'D'};
    struct Cas {
        const char* champ;
        size_t longueur;
        const char* attendu;
    };
    // "7" becomes "07" and an empty or null field "00". The blank in " 7" counts as a character,
    // so nothing is added. "12345" with a length of 3 gives "123", which shows that the length is
    // a limit even when no zero has been met.
    const Cas cas[] = {{"", 14, "00"},        {"7", 14, "07"},   {"AB", 14, "AB"},
                       {"123", 14, "123"},    {" 7", 14, " 7"},  {plein, sizeof plein, "1234567890ABCD"},
                       {"12345", 3, "123"},   {nullptr, 0, "00"}};
    for (const Cas& c : cas)
        EXPECT_STREQ(c.attendu, CodeLaboratoireSurDeux(c.champ, c.longueur)) << (c.champ ? c.champ : "null");
}

TEST_F(LiensAutres, TheLaboratoryPageGetsTheAddressOfTheCodeAndThePatient)
{
    const std::string navigateur = CopieDuPair("iexplore.exe");
    const char plein[14] = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0', 'A', 'B', 'C', 'D'};
    struct Cas {
        const char* nom;
        std::string code;
        const char* modele;   // nullptr: the default
        int patient;
        std::string adresse;
    };
    // In the templates %1 stands for the padded code and %3 for the patient number. Code "7" with
    // patient 42 therefore ends the default address in "07" and "42", that is "0742". A template
    // without either mark is passed unchanged.
    const std::vector<Cas> cas = {
        {"OneCharacterCode", "7", nullptr, 42, std::string(kAdresseParDefaut) + "0742"},
        {"TwoCharacterCode", "AB", nullptr, 42, std::string(kAdresseParDefaut) + "AB42"},
        {"EmptyCode", "", nullptr, 42, std::string(kAdresseParDefaut) + "0042"},
        {"FullFieldWithoutEnd", std::string(plein, sizeof plein), nullptr, 7,
         std::string(kAdresseParDefaut) + "1234567890ABCD7"},
        {"NoPlaceholder", "7", "http://autre.exemple/page", 42, "http://autre.exemple/page"},
        {"PatientTwice", "7", "http://x/?p=%3&q=%3", 42, "http://x/?p=42&q=42"},
        {"BlanksAndQuotesStayOneArgument", "7", "http://x/a b?c=%1&d=\"%3\"", 42, "http://x/a b?c=07&d=\"42\""},
    };
    EcrireApplicationIni(kSection, "QuartTav38_exe", navigateur.c_str());
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        CodeLaboratoire(c.code.data(), c.code.size());
        m_document->Patient().Numero = c.patient;
        // The value is removed rather than left alone, because an earlier case may have stored a
        // template and the default applies only when there is none.
        if (c.modele)
            EcrireApplicationIni(kSection, "QuartTav38_arg", c.modele);
        else
            RegDeleteValue(HKEY_CURRENT_USER, CleSection(kSection), "QuartTav38_arg");
        DialogAnswerer reponses;
        m_document->LiaisonLaboratoire();
        // The link does not wait for the browser, so the record has to be waited for.
        const auto releve = m_pairs.AttendreReleve("iexplore.exe");
        ASSERT_TRUE(releve);
        // The program's own name and one address: blanks and quotation marks in the address must
        // not split it.
        EXPECT_EQ(2, releve->Nombre("argc"));
        EXPECT_EQ(c.adresse, releve->Octets("arg1"));
        EXPECT_TRUE(reponses.Seen().empty());
        m_pairs.Terminer();
    }
}

TEST_F(LiensAutres, AMissingBrowserShowsTheStartFailure)
{
    const std::string absent = m_dossier.File("absent\\iexplore.exe");
    EcrireApplicationIni(kSection, "QuartTav38_exe", absent.c_str());
    DialogAnswerer reponses;
    m_document->LiaisonLaboratoire();
    ASSERT_EQ(1u, reponses.Seen().size());
    VerifierMessageDEchec(reponses.Seen()[0].message, absent);
    EXPECT_EQ(0u, m_pairs.NombreDeReleves());
}

// Puts the fake program in the application folder under the archiver's name, where the link looks
// for it, and removes it again afterwards.
class Archiveur : public LiensAutres {
protected:
    void SetUp() override
    {
        LiensAutres::SetUp();
        m_programme = std::string(DonneCheminApplication(0).GetString()) + "PictureVault.exe";
        ASSERT_TRUE(::CopyFileA(BinPath("TW.EXE").c_str(), m_programme.c_str(), FALSE));
        // The index differs from the user number 3 used in the cases, so "/user:5" proves that the
        // argument comes from this setting.
        EcrireApplicationIni("Utilisateur", "Index", 5);
    }
    void TearDown() override
    {
        m_pairs.Terminer();
        ::DeleteFileA(m_programme.c_str());
        LiensAutres::TearDown();
    }
    std::string m_programme;
};

TEST_F(Archiveur, TheUserIsPassedOnlyWhilePerUserRightsAreOn)
{
    struct Cas {
        const char* nom;
        bool droitsParUtilisateur;
        int utilisateur;     // -1: nobody logged in
        BYTE niveaux71;
        bool demarre;
        int argc;
        const char* argument;
    };
    // With rights off, the archiver starts without an argument whatever the levels are. With
    // rights on, bit 0x01 of entry 71 decides: 0x04 alone is refused like 0x00. With nobody logged
    // in the levels are 0, yet it starts and still receives the index.
    const Cas cas[] = {
        {"RightsOff", false, 3, 0, true, 1, nullptr},
        {"RightsOnNobodyLoggedIn", true, -1, 0, true, 2, "/user:5"},
        {"RightsOnAndGranted", true, 3, 0x01, true, 2, "/user:5"},
        {"RightsOnAndRefused", true, 3, 0x00, false, 0, nullptr},
        {"RightsOnOtherLevelOnly", true, 3, 0x04, false, 0, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        GetFileCabinet()->Cabinet().DroitsUtilisateurs = c.droitsParUtilisateur ? 1 : 0;
        // A fresh user for each case, so that no right set earlier remains.
        m_document->m_Utilisateur = TUtilisateur{};
        m_document->m_Utilisateur.Numero = c.utilisateur;
        m_document->m_Utilisateur.Droits[71] = c.niveaux71;
        m_document->m_bAucunUtilisateur = c.utilisateur == -1;
        DialogAnswerer reponses;
        m_document->LiaisonPictureVault();
        if (c.demarre) {
            const auto releve = m_pairs.AttendreReleve("PictureVault.exe");
            ASSERT_TRUE(releve);
            EXPECT_EQ(c.argc, releve->Nombre("argc"));
            if (c.argument) {
                EXPECT_EQ(c.argument, releve->Octets("arg1"));
            }
            EXPECT_TRUE(reponses.Seen().empty());
        } else {
            ::Sleep(kDelaiRienNeDemarreMs);
            // Looks once without waiting; the pause just before is what gives the absence of a
            // record its meaning.
            EXPECT_FALSE(m_pairs.Releve("PictureVault.exe"));
            ASSERT_EQ(1u, reponses.Seen().size());
            EXPECT_EQ(kDroitRefuse, reponses.Seen()[0].message);
        }
        m_pairs.Terminer();
    }
}

TEST_F(Archiveur, AMissingArchiverShowsTheStartFailure)
{
    ASSERT_TRUE(::DeleteFileA(m_programme.c_str()));
    // Rights are off so that the one dialog seen can only be the start failure and not a refusal.
    GetFileCabinet()->Cabinet().DroitsUtilisateurs = 0;
    DialogAnswerer reponses;
    m_document->LiaisonPictureVault();
    ASSERT_EQ(1u, reponses.Seen().size());
    VerifierMessageDEchec(reponses.Seen()[0].message, m_programme);
}
