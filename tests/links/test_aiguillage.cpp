// The imaging entries of the module bar on a real main frame: which link
// each entry starts, the rights, the master switch, the Sidexis exchange
// file as the program finds it, and what the frame does while a launch waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "lancement_programme.h"
#include "module_table.h"
#include "patient_open_fixture.h"
#include "releve_pair.h"
#include "sidexis_attendu.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

constexpr char kVixWin[] = "Liaison\\VixWin";
constexpr char kSidexis[] = "Liaison\\Sidexis";
constexpr char kTrophy[] = "Liaison\\TrophyW";
constexpr char kPlanmeca[] = "Liaison\\Planmeca";
constexpr char kArakis[] = "Liaison\\Arakis";
// Runs parallel to kProgrammes: the same index names a link's section here and its program there.
// SetUp also relies on positions 1 (Sidexis) and 9 (Planmeca), so an entry inserted or moved must
// be followed in all three places.
constexpr const char* kSections[] = {kVixWin,           kSidexis,           kTrophy,         "Liaison\\FrameGrab",
                                     "Liaison\\Visrad", "Liaison\\Digora",  "Liaison\\Mediadent", "Liaison\\Dxis",
                                     "Liaison\\DentAView", kPlanmeca,       "Liaison\\ORB-Imaging", kArakis};
// Each link's program: the fake imaging program under the link's name.
constexpr const char* kProgrammes[] = {"VIXWIN.EXE", "SIDEXIS.EXE", "TW.EXE",     "FRAMEGRAB.EXE",
                                       "VISRAD3.EXE", "DIGORA.EXE", "XRV.EXE",    "DXIS.EXE",
                                       "",            "DXSTART.EXE", "ORB-Imaging.EXE", ""};
constexpr char kDroitRefuse[] = "Vous n'avez pas les droits nécessaires pour cette opération.";
// Long enough for a program started without waiting to record its start.
constexpr DWORD kDelaiRienNeDemarreMs = 1500;

// Gives each test a frame with a current patient, every link switched off and the master switch
// on. A test then turns on the links it needs with Allumer, sends a command to the frame, and
// learns from the records in m_pairs which programs started. The exchange file and the log live in
// m_dossier, apart from the records' folder.
class Aiguillage : public OuverturePatientTest {
protected:
    void SetUp() override
    {
        OuverturePatientTest::SetUp();
        // The application's main window is the real frame for the length of the test; TearDown
        // puts m_principale back.
        AfxGetApp()->m_pMainWnd = &m_cadre;
        FixeFichierLog(m_dossier.File("Gestion.log").c_str());
        for (size_t i = 0; i < std::size(kSections); ++i) {
            EcrireApplicationIni(kSections[i], "Active", 0);
            // The two links without a program, at 8 and 11, get no Executable. Positions 1 and 9
            // are given the bare file name, the others the full path under BinPath.
            if (*kProgrammes[i])
                EcrireApplicationIni(kSections[i], "Executable", i == 1 || i == 9 ? kProgrammes[i] : BinPath(kProgrammes[i]).c_str());
        }
        EcrireApplicationIni("Liaison", "Active", 1);
        EcrireApplicationIni(kSidexis, "FichierSIEMENS_IN", FichierEchange().c_str());
        EcrireApplicationIni(kSidexis, "ModeNumeroSS", 0);
        EcrireApplicationIni(kSidexis, "NomStationSIEMENS", "POSTE1");
        // The file has to exist beforehand: a launch whose exchange file is missing ends in a
        // message and starts nothing, as a test below shows.
        ASSERT_TRUE(m_dossier.WriteFile("SIOMIN.SDX", ""));
        // Lets the byte-for-byte test read the file as the program found it, under the key
        // contenu0.
        m_pairs.Fixer("REGARDER", FichierEchange());

        // The cases further down build on these values: 42 as the identifier, "Paul" as the first
        // name, and a social-security number beginning with 1.
        TPatient& patient = m_document->Patient();
        patient.Numero = 42;
        AfxCopyField(patient.Nom, "MARTIN");
        AfxCopyField(patient.Prenom, "Paul");
        patient.DateNaissance = {12, 3, 1980};
        AfxCopyField(patient.NumeroSecu, "180037512345678");
        AfxCopyField(m_document->m_Praticien.Nom, "DUPONT");
    }
    void TearDown() override
    {
        // Programs are ended before the settings, the log and the main window are put back, so
        // none outlives the state it was started under.
        m_pairs.Terminer();
        for (const char* section : kSections)
            EcrireApplicationIni(section, "Active", 0);
        EcrireApplicationIni("Liaison", "Active", 0);
        FixeFichierLog(nullptr);
        AfxGetApp()->m_pMainWnd = &m_principale;
        OuverturePatientTest::TearDown();
    }
    std::string FichierEchange() const { return m_dossier.File("SIOMIN.SDX"); }
    static void Allumer(const std::vector<const char*>& sections)
    {
        // Everything goes off first, so a case gets exactly the links it names, whatever the case
        // before had on. The order of the list has no effect on the final settings.
        for (const char* section : kSections)
            EcrireApplicationIni(section, "Active", 0);
        for (const char* section : sections)
            EcrireApplicationIni(section, "Active", 1);
    }
    // The programs that started, once the expected one has (or, when none
    // is expected, once a program would have had the time to).
    std::vector<std::string> ProgrammesDemarres(const char* attendu)
    {
        // With a program expected, the wait ends as soon as its record can be read. With nullptr,
        // or when the expected record has not come within the default 15 s, the pause gives any
        // other program time to show up in the list.
        if (!attendu || !m_pairs.AttendreReleve(attendu))
            ::Sleep(kDelaiRienNeDemarreMs);
        return m_pairs.Programmes();
    }
    // Turns the expected program, or nullptr for none, into a list that compares directly with
    // ProgrammesDemarres.
    static std::vector<std::string> Seulement(const char* programme)
    {
        return programme ? std::vector<std::string>{programme} : std::vector<std::string>{};
    }
    std::string LogComplet() const { return m_dossier.ReadFile("Gestion.log"); }

    TempFolder m_dossier{"qxaiguillage"};
    PairsDeTest m_pairs;
};

} // namespace

TEST_F(Aiguillage, EachEntryStartsItsRankAmongTheLinksThatAreOn)
{
    // Both commands must belong to known modules, or the cases expecting no program would pass for
    // the wrong reason.
    ASSERT_NE(MODULE_INTROUVABLE, IndexDuModule(30106));
    ASSERT_NE(MODULE_INTROUVABLE, IndexDuModule(30129));
    struct Cas {
        const char* nom;
        std::vector<const char*> allumees;
        UINT commande;
        const char* demarre;
    };
    // The rank is counted over the links that are on, in the fixed order. With Planmeca and
    // Sidexis on, Sidexis has rank 0 and Planmeca rank 1, so 30106 starts SIDEXIS.EXE and 30129
    // DXSTART.EXE. With VixWin on as well as Sidexis, Sidexis moves to rank 1 and answers to 30129
    // instead. Arakis takes a rank like the others but has no program to start.
    const Cas cas[] = {
        {"no link on, first entry", {}, 30106, nullptr},
        {"no link on, second entry", {}, 30129, nullptr},
        {"one link, first entry", {kSidexis}, 30106, "SIDEXIS.EXE"},
        {"one link, second entry", {kSidexis}, 30129, nullptr},
        // Switched on in the other order: the fixed order counts.
        {"Sidexis and a later link, first entry", {kPlanmeca, kSidexis}, 30106, "SIDEXIS.EXE"},
        {"Sidexis and a later link, second entry", {kPlanmeca, kSidexis}, 30129, "DXSTART.EXE"},
        {"VixWin comes before Sidexis", {kSidexis, kVixWin}, 30129, "SIDEXIS.EXE"},
        {"Arakis second starts nothing", {kSidexis, kArakis}, 30129, nullptr},
        {"Arakis alone starts nothing", {kArakis}, 30106, nullptr},
        {"Arakis comes after Planmeca", {kArakis, kPlanmeca}, 30106, "DXSTART.EXE"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Allumer(c.allumees);
        // No button press is prepared, because no case here expects a dialog, not even those that
        // start nothing.
        DialogAnswerer reponses;
        m_cadre.Envoyer(WMU_OUVRIR_MODULE, c.commande);
        EXPECT_EQ(Seulement(c.demarre), ProgrammesDemarres(c.demarre));
        EXPECT_TRUE(reponses.Seen().empty());
        // Removes the records too; otherwise the next case would count this one's program as its
        // own.
        m_pairs.Terminer();
        PostesAuCadre();
    }
}

TEST_F(Aiguillage, RightsOfTheImagingEntries)
{
    // Gives index 0 to Sidexis, 1 to Trophy and 2 to Planmeca; index 3 is past the end.
    Allumer({kSidexis, kTrophy, kPlanmeca});
    struct Cas {
        const char* nom;
        bool droitsParUtilisateur;
        int utilisateur;
        BYTE droit68, droit69;
        int index;
        bool refuse;
        const char* demarre;
    };
    // Right 68 goes with index 0 and right 69 with index 1. For a logged-in user with rights on,
    // index 2 is refused even when both rights are held. User number -1 stands for nobody logged
    // in, and then index 2 starts its link although both rights are 0, just as it does with the
    // rights switched off.
    const Cas cas[] = {
        {"rights on: index 2 is refused at once", true, 3, 1, 1, 2, true, nullptr},
        {"rights on: index 0 with right 68", true, 3, 1, 0, 0, false, "SIDEXIS.EXE"},
        {"rights on: index 1 without right 69", true, 3, 1, 0, 1, true, nullptr},
        {"rights on, nobody logged in: index 2 starts the third link", true, -1, 0, 0, 2, false, "DXSTART.EXE"},
        {"rights off: index 2 starts the third link", false, 3, 0, 0, 2, false, "DXSTART.EXE"},
        {"an index past the links that are on does nothing", false, 3, 0, 0, 3, false, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        GetFileCabinet()->Cabinet().DroitsUtilisateurs = c.droitsParUtilisateur ? 1 : 0;
        // A fresh user, so that only the two rights set below can differ between cases.
        m_document->m_Utilisateur = TUtilisateur{};
        m_document->m_Utilisateur.Numero = c.utilisateur;
        m_document->m_Utilisateur.Droits[68] = c.droit68;
        m_document->m_Utilisateur.Droits[69] = c.droit69;
        DialogAnswerer reponses;
        // Prepared before the call, since the refusal is shown and answered inside it.
        if (c.refuse)
            reponses.ThenPress(IDOK);
        // Called by index because the two commands of the bar reach only ranks 0 and 1, while
        // these cases also need 2 and 3.
        m_document->LancerLiaisonImagerie(c.index);
        EXPECT_EQ(Seulement(c.demarre), ProgrammesDemarres(c.demarre));
        // Fatal on a mismatch, so that Seen()[0] below is read only when there is a message.
        ASSERT_EQ(c.refuse ? 1u : 0u, reponses.Seen().size());
        if (c.refuse) {
            EXPECT_EQ(kDroitRefuse, reponses.Seen()[0].message);
        }
        m_pairs.Terminer();
    }
}

TEST_F(Aiguillage, WithTheMasterSwitchOffTheEntriesOpenTheImagingModule)
{
    Allumer({kSidexis});
    // Sidexis itself stays on, so only the master switch can explain that SIDEXIS.EXE does not
    // start.
    EcrireApplicationIni("Liaison", "Active", 0);
    Declarer(10, "FixtureLibre.dll", 30053, 0, 0, 2);
    m_cadre.Envoyer(WMU_OUVRIR_MODULE, 30106);
    // The fixture module was created exactly once and is the current one: the entry fell back to
    // the module instead of being ignored.
    EXPECT_EQ(1u, Evenements("libre:creer").size());
    EXPECT_EQ(10, m_document->m_nModuleCourant);
    EXPECT_EQ(Seulement(nullptr), ProgrammesDemarres(nullptr));
}

TEST_F(Aiguillage, SidexisFindsThePatientInItsExchangeFileByteForByte)
{
    // The champ members hold the expected bytes of each field, written by hand rather than
    // computed from the inputs.
    struct Cas {
        const char* nom;
        int modeNumeroSS;
        const char* secu;
        TDateNaissance naissance;
        const char* nomPatient;
        const char* praticien;
        std::string champNom, champNaissance, champIdentifiant, champSexe, champPraticien;
    };
    // Mode 0 puts the patient number in the identifier field and mode 1 the social-security
    // number, which may be empty. The sex follows the first digit of that number: 2 gives F, while
    // 1 or no number gives M. Accented letters are expected in the OEM character set, É as 0x90
    // for instance. The practitioner is cut to 11 characters, so DUPONTDURAND becomes DUPONTDURAN,
    // and a birth date of all 0 or all 0xFF bytes leaves the field empty but still present.
    const Cas cas[] = {
        {"patient 42 by number", 0, "180037512345678", {12, 3, 1980}, "MARTIN", "DUPONT", "MARTIN", "12.03.1980",
         "42", "M", "DUPONT"},
        {"patient 42 by social-security number", 1, "280037512345678", {12, 3, 1980}, "MARTIN", "DUPONT", "MARTIN",
         "12.03.1980", "280037512345678", "F", "DUPONT"},
        {"no social-security number", 1, "", {12, 3, 1980}, "MARTIN", "DUPONT", "MARTIN", "12.03.1980", "", "M",
         "DUPONT"},
        {"an accented surname", 0, "1", {12, 3, 1980}, "LEFÉVRE Çéèà", "DUPONT", "LEF\x90VRE \x80\x82\x8A\x85",
         "12.03.1980", "42", "M", "DUPONT"},
        {"a 12-character practitioner", 0, "1", {12, 3, 1980}, "MARTIN", "DUPONTDURAND", "MARTIN", "12.03.1980",
         "42", "M", "DUPONTDURAN"},
        {"birth-date bytes all 0", 0, "1", {0, 0, 0}, "MARTIN", "DUPONT", "MARTIN", "", "42", "M", "DUPONT"},
        {"birth-date bytes all 0xFF", 0, "2", {0xFF, 0xFF, -1}, "MARTIN", "DUPONT", "MARTIN", "", "42", "F", "DUPONT"},
    };
    Allumer({kSidexis});
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // An older, longer file: nothing of it may remain.
        ASSERT_TRUE(m_dossier.WriteFile("SIOMIN.SDX", std::string(400, 'X')));
        EcrireApplicationIni(kSidexis, "ModeNumeroSS", c.modeNumeroSS);
        TPatient& patient = m_document->Patient();
        AfxCopyField(patient.Nom, c.nomPatient);
        AfxCopyField(patient.NumeroSecu, c.secu);
        patient.DateNaissance = c.naissance;
        AfxCopyField(m_document->m_Praticien.Nom, c.praticien);

        // The time in the file is unknown to the test, so the launch is framed by two readings and
        // the result may match either.
        SYSTEMTIME avant{}, apres{};
        ::GetLocalTime(&avant);
        m_cadre.Envoyer(WMU_OUVRIR_MODULE, 30106);
        ::GetLocalTime(&apres);

        // Read without waiting: the record must already be there when Envoyer returns.
        const auto releve = m_pairs.Releve("SIDEXIS.EXE");
        ASSERT_TRUE(releve);
        const std::string copie = releve->Octets("contenu0");
        // The copy the program took equals the file afterwards, so nothing rewrote it after the
        // program had read it.
        EXPECT_EQ(copie, m_dossier.ReadFile("SIOMIN.SDX"));
        // Two records follow each other, N for the patient and A for the request with station,
        // date and time. For the first case N is 41 bytes long: 2 for the length, 2 for the letter
        // and its NUL, 35 for the six fields with their NULs, 2 for CR LF. It therefore begins
        // with 0x29 0x00.
        auto attendu = [&](const SYSTEMTIME& t) {
            char jour[16], heure[16];
            wsprintfA(jour, "%02u.%02u.%04u", t.wDay, t.wMonth, t.wYear);
            wsprintfA(heure, "%02u:%02u:%02u", t.wHour, t.wMinute, t.wSecond);
            return EnregistrementSidexis('N', {c.champNom, "Paul", c.champNaissance, c.champIdentifiant, c.champSexe,
                                               c.champPraticien})
                   + EnregistrementSidexis('A', {c.champNom, "Paul", c.champNaissance, c.champIdentifiant, "POSTE1",
                                                 jour, heure});
        };
        // One clock reading, between the two of the test.
        EXPECT_TRUE(copie == attendu(avant) || copie == attendu(apres)) << EnHex(copie);
        m_pairs.Terminer();
    }
}

TEST_F(Aiguillage, AnExchangeFileThatCannotBeWrittenStaysWholeAndNothingStarts)
{
    Allumer({kSidexis});
    struct Cas {
        const char* nom;
        std::string fichier;
        bool tenuOuvert; // by another program that lets nobody write
        const char* station;
        bool message;
    };
    // A station name of 70000 bytes pushes the A record past 65535, the largest value its two-byte
    // length can hold.
    const std::string station(70000, 'S');
    const Cas cas[] = {
        {"missing", m_dossier.File("ABSENT.SDX"), false, "POSTE1", true},
        {"held open by another program", FichierEchange(), true, "POSTE1", true},
        {"a record over 65535 bytes", FichierEchange(), false, station.c_str(), false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(m_dossier.WriteFile("SIOMIN.SDX", "ANCIEN"));
        // Sharing only reading makes any attempt to open the file for writing fail while this
        // handle is open.
        HANDLE autre = c.tenuOuvert ? ::CreateFileA(FichierEchange().c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                                                    OPEN_EXISTING, 0, nullptr)
                                    : INVALID_HANDLE_VALUE;
        EcrireApplicationIni(kSidexis, "FichierSIEMENS_IN", c.fichier.c_str());
        EcrireApplicationIni(kSidexis, "NomStationSIEMENS", c.station);
        DialogAnswerer reponses;
        if (c.message)
            reponses.ThenPress(IDOK);
        m_cadre.Envoyer(WMU_OUVRIR_MODULE, 30106);

        ASSERT_EQ(c.message ? 1u : 0u, reponses.Seen().size());
        if (c.message) {
            // The class library's own message for that file.
            CFileException erreur;
            // The same open is repeated to obtain the text to compare with. It has to happen while
            // the other handle is still held, or the second case would open without error.
            CFile essai;
            EXPECT_FALSE(essai.Open(c.fichier.c_str(), CFile::modeReadWrite, &erreur));
            EXPECT_EQ(erreur.GetErrorText().str(), reponses.Seen()[0].message);
        } else {
            // An oversized record shows no dialog; the log alone tells of it.
            EXPECT_NE(std::string::npos, LogComplet().find("65535"));
        }
        // Closed before the next case rewrites the file, which this handle would prevent.
        if (autre != INVALID_HANDLE_VALUE)
            ::CloseHandle(autre);
        EXPECT_EQ(Seulement(nullptr), ProgrammesDemarres(nullptr));
        // The old content is intact in each case, so the refusal comes before anything is
        // truncated or written.
        EXPECT_EQ("ANCIEN", m_dossier.ReadFile("SIOMIN.SDX"));
        EXPECT_FALSE(m_dossier.Exists("ABSENT.SDX"));
    }
}

TEST_F(Aiguillage, WhileALaunchWaitsSentMessagesAreServedAndPatientChangesHeld)
{
    // Both patients are stored, so that the command line asking for 55 has a patient to open.
    InsererPatient(42, "MARTIN", "Paul");
    InsererPatient(55, "SUIVANT", "Luc");
    Allumer({kSidexis});
    // As a second start of the program would hand its command line over.
    m_pairs.Fixer("WININI", "QUARTELIS|CmdLine|55");
    // The window handle travels as decimal text, because an environment variable holds only a
    // string.
    m_pairs.Fixer("DESTINATAIRE", std::to_string(reinterpret_cast<UINT_PTR>(m_cadre.m_hWnd)));
    // Two messages separated by a semicolon, each as number, wParam and lParam. Their order
    // matters: the command line is handed over first and the current patient is asked for second,
    // so an answer of 42 in envoi1 proves that the change to 55 had been put off.
    m_pairs.Fixer("ENVOIS", std::to_string(WMU_LIGNE_DE_COMMANDE) + ",0,0;" + std::to_string(WMU_NUMERO_PATIENT_COURANT)
                                + ",0,0");
    DialogAnswerer reponses;
    m_cadre.Envoyer(WMU_OUVRIR_MODULE, 30106);

    const auto releve = m_pairs.Releve("SIDEXIS.EXE");
    ASSERT_TRUE(releve);
    EXPECT_EQ("0", releve->Texte("envoi0"));
    // Served while the launch waited, on the patient of the launch.
    EXPECT_EQ("42", releve->Texte("envoi1"));
    // The command line was carried out once the launch had ended.
    EXPECT_EQ(55, m_document->Patient().Numero);
    // The entry has been consumed, so the same command line is not left behind.
    EXPECT_EQ("", LireWinIni("QUARTELIS", "CmdLine", "").str());
}

TEST_F(Aiguillage, AStartFailureCanBeShownWithTheSystemsText)
{
    DialogAnswerer reponses;
    // The press is queued before the error code is set, because calls made in between could change
    // the last error.
    reponses.ThenPress(IDOK);
    ::SetLastError(ERROR_FILE_NOT_FOUND);
    AfficherEchecDemarrage("C:\\Labo\\absent.exe");
    ASSERT_EQ(1u, reponses.Seen().size());
    const std::string message = reponses.Seen()[0].message;
    const std::string debut = "Error 2 : ";
    const std::string fin = "\nC:\\Labo\\absent.exe";
    // Guards the subtractions below and requires at least one character of system text between the
    // two ends. That text depends on the system's language, so only its surroundings are compared.
    ASSERT_GT(message.size(), debut.size() + fin.size());
    EXPECT_EQ(debut, message.substr(0, debut.size()));
    EXPECT_EQ(fin, message.substr(message.size() - fin.size()));
}
