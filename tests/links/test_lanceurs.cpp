// The command-line imaging launchers on a real main frame with a current
// patient: each starts the fake imaging program under its program's name,
// which records the command line it received, compared byte for byte.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "informe_codes.h"
#include "patient_open_fixture.h"
#include "releve_pair.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "support/registry.h"
#include "support/temp_folder.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

constexpr char kTrophy[] = "Liaison\\TrophyW";
constexpr char kVisrad[] = "Liaison\\Visrad";
constexpr char kMediadent[] = "Liaison\\Mediadent";
constexpr char kDxis[] = "Liaison\\Dxis";
constexpr char kDentAView[] = "Liaison\\DentAView";
constexpr char kPlanmeca[] = "Liaison\\Planmeca";
// SetUp and TearDown wipe these sections. A launcher whose section is not listed would carry its
// settings into the next test.
constexpr const char* kSections[] = {kTrophy, kVisrad, kMediadent, kDxis, kDentAView, kPlanmeca};
// Long enough for a program started without waiting to record its start.
constexpr DWORD kDelaiRienNeDemarreMs = 1500;

// The settings functions take the section alone; the direct registry calls need the settings root
// in front of it.
std::string CleSection(const char* section)
{
    return std::string(DonneCleParametres().GetString()) + "\\" + section;
}

// Replaces an existing file and reports success only when all the bytes were written, so a partial
// write counts as a failure.
bool EcrireFichier(const std::string& chemin, const std::string& contenu)
{
    HANDLE f = ::CreateFileA(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return false;
    DWORD ecrits = 0;
    const BOOL ok = ::WriteFile(f, contenu.data(), static_cast<DWORD>(contenu.size()), &ecrits, nullptr);
    ::CloseHandle(f);
    return ok && ecrits == contenu.size();
}

// Returns the bytes unchanged. A file that cannot be opened gives "<absent>", which keeps it apart
// from an empty one.
std::string LireFichier(const std::string& chemin)
{
    HANDLE f = ::CreateFileA(chemin.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return "<absent>";
    std::string contenu;
    char bloc[4096];
    DWORD lus = 0;
    // At the end of the file ReadFile succeeds with zero bytes, so both conditions are needed to
    // stop.
    while (::ReadFile(f, bloc, sizeof bloc, &lus, nullptr) && lus > 0)
        contenu.append(bloc, lus);
    ::CloseHandle(f);
    return contenu;
}

// A patient of the cases: number, surname, first name.
struct TPatientDeCas {
    int numero;
    const char* nom;
    const char* prenom;
};

// The events WMU_INFORME_MODULE brings to this thread's windows, with the
// text of their detail when it is the DXIS picture.
struct TImageRecue {
    // The path is copied into a string because the pointer in the message need not outlive its
    // handling.
    HWND fenetre;
    std::string chemin;
};
// A hook procedure receives no pointer of its own, so the list is reached through this global. It
// is null while no observer exists.
std::vector<TImageRecue>* g_imagesRecues = nullptr;

// Windows calls this before a window of the thread handles a sent message; posted messages do not
// pass here. It only notes the matching ones and hands each call on, so the delivery itself is
// unchanged.
LRESULT CALLBACK ObserverEnvois(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* envoi = reinterpret_cast<const CWPSTRUCT*>(lParam);
    // The code is tested first, since lParam is read as a message structure only for HC_ACTION.
    if (code == HC_ACTION && g_imagesRecues && envoi->message == WMU_INFORME_MODULE
        && envoi->wParam == INFORME_IMAGE_DXIS)
        g_imagesRecues->push_back({envoi->hwnd, reinterpret_cast<const char*>(envoi->lParam)});
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// Records pictures from its construction to its destruction. There is one global list, so only one
// observer may exist at a time.
class ObservateurImages {
public:
    ObservateurImages()
    {
        g_imagesRecues = &m_recues;
        // Limited to the calling thread, which is why no module handle is needed.
        m_crochet = ::SetWindowsHookExA(WH_CALLWNDPROC, ObserverEnvois, nullptr, ::GetCurrentThreadId());
    }
    ~ObservateurImages()
    {
        ::UnhookWindowsHookEx(m_crochet);
        // Cleared after the hook is removed, so the procedure cannot write to a list that is going
        // away.
        g_imagesRecues = nullptr;
    }
    const std::vector<TImageRecue>& Recues() const { return m_recues; }

private:
    std::vector<TImageRecue> m_recues;
    HHOOK m_crochet = nullptr;
};

// Gives each test a main window, a practitioner, a current patient and empty link sections. Tests
// then write only the settings they are about, and the other values take their defaults.
class Lanceurs : public OuverturePatientTest {
protected:
    void SetUp() override
    {
        OuverturePatientTest::SetUp();
        AfxGetApp()->m_pMainWnd = &m_cadre;
        FixeFichierLog(m_dossier.File("Gestion.log").c_str());
        for (const char* section : kSections)
            RegDeleteTree(HKEY_CURRENT_USER, CleSection(section));
        // The three parts of the practitioner's name, which one of the command lines carries in
        // front of the patient.
        AfxCopyField(m_document->m_Praticien.Titre, "Dr");
        AfxCopyField(m_document->m_Praticien.Prenom, "Jean");
        AfxCopyField(m_document->m_Praticien.Nom, "DUPONT");
        Patient({123, "MARTIN", "Paul"});
    }
    void TearDown() override
    {
        // Before anything else, because programs may still be running from copies in m_dossier.
        m_pairs.Terminer();
        for (const char* section : kSections)
            RegDeleteTree(HKEY_CURRENT_USER, CleSection(section));
        FixeFichierLog(nullptr);
        AfxGetApp()->m_pMainWnd = &m_principale;
        OuverturePatientTest::TearDown();
    }
    // Changes the number, the names and the title of the current patient and leaves the other
    // fields, such as the birth date, as they were.
    void Patient(const TPatientDeCas& p)
    {
        TPatient& patient = m_document->Patient();
        patient.Numero = p.numero;
        AfxCopyField(patient.Nom, p.nom);
        AfxCopyField(patient.Prenom, p.prenom);
        AfxCopyField(patient.Civilite, "M");
    }
    // A copy of the fake program under that name in the test's folder.
    std::string CopieDuPair(const std::string& nom) const
    {
        const std::string copie = m_dossier.File(nom);
        ::CopyFileA(BinPath("TW.EXE").c_str(), copie.c_str(), FALSE);
        return copie;
    }
    std::string LogComplet() const { return m_dossier.ReadFile("Gestion.log"); }
    // The record of the program, once a program would have had the time to
    // record its start when none is expected.
    std::optional<ReleveDePair> ReleveApres(const std::string& programme, bool attendu)
    {
        // The two sides differ in cost: an expected record is returned as soon as it appears,
        // while an absence is believed only after the full pause.
        if (attendu)
            return m_pairs.AttendreReleve(programme);
        ::Sleep(kDelaiRienNeDemarreMs);
        return m_pairs.Releve(programme);
    }

    TempFolder m_dossier{"qxlanceurs"};
    PairsDeTest m_pairs;
};

// One case of a command line: the patient, the bytes after the program and
// the number of words the program reads after its own.
struct TCasDeLigne {
    const char* nom;
    TPatientDeCas patient;
    std::string suite;
    // Counts words as the program splits them, so a surname with a blank adds one more.
    int mots;
};

// Launches the link for each case and compares what its program received.
void VerifierLignes(CQUARTELIS32Doc& document, void (CQUARTELIS32Doc::*lanceur)(), PairsDeTest& pairs,
                    const std::string& programme, const std::string& chemin, const std::vector<TCasDeLigne>& cas,
                    const std::function<void(const TPatientDeCas&)>& patient)
{
    // The patient is set through a function because the fixture's own method is protected. An
    // ASSERT that fails in here leaves only this helper: the remaining cases are skipped, but the
    // calling test goes on.
    for (const TCasDeLigne& c : cas) {
        SCOPED_TRACE(c.nom);
        patient(c.patient);
        (document.*lanceur)();
        // The launcher returns once the program is idle: its record is there.
        const auto releve = pairs.Releve(programme);
        ASSERT_TRUE(releve);
        EXPECT_EQ("1", releve->Texte("inactif"));
        EXPECT_EQ("\"" + chemin + "\" " + c.suite, releve->Octets("ligne"));
        EXPECT_EQ(c.mots + 1, releve->Nombre("argc"));
        // Both flags and the show state are checked in each case, as these launchers share the
        // maximised start that is awaited until idle.
        EXPECT_EQ(STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK, releve->Nombre("drapeaux"));
        EXPECT_EQ(SW_MAXIMIZE, releve->Nombre("affichage"));
        // The next case looks for the same program name, so this one's record must not remain.
        pairs.Terminer();
    }
}

} // namespace

TEST_F(Lanceurs, TrophyWithItsDefaultsCreatesThePatientFolderBeforeItStarts)
{
    // Clears what an interrupted run may have left; a patient folder already there would make the
    // test pass without the launcher.
    RemoveFolderTree("C:\\TW\\");
    ASSERT_TRUE(CreeRepertoire("C:\\TW\\"));
    ASSERT_TRUE(::CopyFileA(BinPath("TW.EXE").c_str(), "C:\\TW\\TW.EXE", FALSE));
    // A list separated by semicolons: the program notes whether each path exists when it starts,
    // as existe0 and existe1. Looking from the test afterwards could not prove the order.
    m_pairs.Fixer("EXISTE", "C:\\TW\\RADIOS.rvg\\;C:\\TW\\RADIOS.rvg\\V0000123\\");
    m_document->LiaisonTrophy();
    const auto releve = m_pairs.Releve("TW.EXE");
    ASSERT_TRUE(releve);
    EXPECT_EQ("1", releve->Texte("existe0"));
    EXPECT_EQ("1", releve->Texte("existe1"));
    // Patient 123 is padded to seven digits after the default letter V, and the final backslash is
    // left out.
    EXPECT_EQ("-PC:\\TW\\RADIOS.rvg\\V0000123", releve->Octets("arg1"));
    EXPECT_EQ("\"C:\\TW\\TW.EXE\" -PC:\\TW\\RADIOS.rvg\\V0000123 -NMARTIN Paul", releve->Octets("ligne"));
    // Ends the program before its folder is removed, since the file of a running program cannot be
    // deleted.
    m_pairs.Terminer();
    RemoveFolderTree("C:\\TW\\");
}

TEST_F(Lanceurs, TrophyCommandLines)
{
    const std::string radios = m_dossier.File("Radios");
    EcrireApplicationIni(kTrophy, "Repertoire", radios.c_str());
    EcrireApplicationIni(kTrophy, "SousRepertoire", "P");
    EcrireApplicationIni(kTrophy, "Executable", BinPath("TW.EXE").c_str());
    // The folder and the sub-folder letter come from the settings here, so P replaces the default
    // V.
    const std::string p = "-P" + radios + "\\P";
    // The names are not quoted, so blanks split them: patient 7 gives the folder, "-NLE", "GALL"
    // and two first names, five words. A quotation mark becomes an apostrophe, or it would group
    // words and change the count. The counts also need a test folder path without blanks.
    VerifierLignes(*m_document, &CQUARTELIS32Doc::LiaisonTrophy, m_pairs, "TW.EXE", BinPath("TW.EXE"),
                   {
                       {"plain names", {123, "MARTIN", "Paul"}, p + "0000123 -NMARTIN Paul", 3},
                       {"blanks and accents in CP1252", {7, "LE GALL", "Élodie Anaïs"},
                        p + "0000007 -NLE GALL \xC9lodie Ana\xEFs", 5},
                       {"a quotation mark adds no argument", {8, "O\"BRIEN \"-Xmal", "Paul"},
                        p + "0000008 -NO'BRIEN '-Xmal Paul", 4},
                       {"a percent sign stays text", {9, "100%s%d", "Paul"}, p + "0000009 -N100%s%d Paul", 3},
                   },
                   [&](const TPatientDeCas& c) { Patient(c); });
    EXPECT_TRUE(m_dossier.Exists("Radios\\P0000123\\"));
}

TEST_F(Lanceurs, VisradCommandLinesWithTheProgramOfTheApplicationFolder)
{
    FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
    // The link has no Executable setting in this test, so it depends on the application folder; a
    // wrong one stops the test here.
    ASSERT_EQ(AppFolder(), DonneCheminApplication(0).str());
    const std::string programme = BinPath("VISRAD3.EXE");
    // The number is written without padding, unlike the folder names of the previous launcher.
    // Patient 7 gives "7", "LE", "GALL" and the first name, four words.
    VerifierLignes(*m_document, &CQUARTELIS32Doc::LiaisonVisrad, m_pairs, "VISRAD3.EXE", programme,
                   {
                       {"plain names", {123, "MARTIN", "Paul"}, "123 MARTIN Paul", 3},
                       {"blanks and accents in CP1252", {7, "LE GALL", "Élodie"}, "7 LE GALL \xC9lodie", 4},
                       {"a quotation mark adds no argument", {8, "O\"BRIEN", "\"Paul"}, "8 O'BRIEN 'Paul", 3},
                   },
                   [&](const TPatientDeCas& c) { Patient(c); });
}

TEST_F(Lanceurs, MediadentCommandLines)
{
    EcrireApplicationIni(kMediadent, "Executable", BinPath("XRV.EXE").c_str());
    // Four words in themselves: the title stuck to "/D", the first name, the surname and "/PM".
    const std::string praticien = "/DDr Jean DUPONT /PM ";
    // To the practitioner's four words come the names and the folder: 4 + 2 + 1 = 7, or 8 when the
    // surname has a blank. The folder is the default one followed by the unpadded number.
    const auto cas = std::vector<TCasDeLigne>{
        {"plain names, default folder", {123, "MARTIN", "Paul"},
         praticien + "MARTIN Paul /FC:\\Mediadent\\Patients\\123", 7},
        {"blanks and accents in CP1252", {7, "LE GALL", "Élodie"},
         praticien + "LE GALL \xC9lodie /FC:\\Mediadent\\Patients\\7", 8},
        {"a quotation mark adds no argument", {8, "O\"BRIEN", "Paul"},
         praticien + "O'BRIEN Paul /FC:\\Mediadent\\Patients\\8", 7},
    };
    VerifierLignes(*m_document, &CQUARTELIS32Doc::LiaisonMediadent, m_pairs, "XRV.EXE", BinPath("XRV.EXE"), cas,
                   [&](const TPatientDeCas& c) { Patient(c); });
    // A folder without its final backslash runs into the number.
    EcrireApplicationIni(kMediadent, "Repertoire", "D:\\Radios");
    // Expects "D:\\Radios" and 123 to give "D:\\Radios123": the launcher adds no separator, so the
    // stored folder must bring its own.
    VerifierLignes(*m_document, &CQUARTELIS32Doc::LiaisonMediadent, m_pairs, "XRV.EXE", BinPath("XRV.EXE"),
                   {{"folder without backslash", {123, "MARTIN", "Paul"}, praticien + "MARTIN Paul /FD:\\Radios123", 7}},
                   [&](const TPatientDeCas& c) { Patient(c); });
}

TEST_F(Lanceurs, PlanmecaQuotesItsFourValuesTheWindowsWay)
{
    struct Cas {
        const char* nom;
        TPatientDeCas patient;
        TDateNaissance naissance;
        std::string suite;
        std::vector<std::string> arguments;
    };
    // Here quotation marks are kept and escaped, not replaced. Backslashes are doubled only in
    // front of a quotation mark, including the closing one: a surname ending in one backslash is
    // sent with two, and a backslash followed by a quotation mark becomes three backslashes and
    // the mark. A birth date of zeros gives an empty fourth value, not a missing one.
    const Cas cas[] = {
        {"plain names", {123, "MARTIN", "Paul"}, {12, 3, 1980}, "\"123\" \"MARTIN\" \"Paul\" \"12/03/1980\"",
         {"123", "MARTIN", "Paul", "12/03/1980"}},
        {"no birth date", {123, "MARTIN", "Paul"}, {0, 0, 0}, "\"123\" \"MARTIN\" \"Paul\" \"\"",
         {"123", "MARTIN", "Paul", ""}},
        {"blanks and accents in CP1252", {7, "LE GALL", "Élodie"}, {0, 0, 0}, "\"7\" \"LE GALL\" \"\xC9lodie\" \"\"",
         {"7", "LE GALL", "\xC9lodie", ""}},
        {"an inner quotation mark", {8, "O\"BRIEN", "Paul"}, {0, 0, 0}, "\"8\" \"O\\\"BRIEN\" \"Paul\" \"\"",
         {"8", "O\"BRIEN", "Paul", ""}},
        {"a final backslash", {9, "MARTIN\\", "Paul\\\""}, {0, 0, 0},
         "\"9\" \"MARTIN\\\\\" \"Paul\\\\\\\"\" \"\"", {"9", "MARTIN\\", "Paul\\\"", ""}},
        {"a percent sign stays text", {10, "%1", "%s"}, {0, 0, 0}, "\"10\" \"%1\" \"%s\" \"\"", {"10", "%1", "%s", ""}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        Patient(c.patient);
        // Set after the patient, whose helper leaves the birth date alone; otherwise the date of
        // the first case would remain.
        m_document->Patient().DateNaissance = c.naissance;
        m_document->LiaisonPlanmeca();
        const auto releve = m_pairs.Releve("DXSTART.EXE");
        ASSERT_TRUE(releve);
        EXPECT_EQ("\"" + BinPath("DXSTART.EXE") + "\" " + c.suite, releve->Octets("ligne"));
        // Four values and the program make 5 in each case, the empty date included.
        ASSERT_EQ(static_cast<long>(c.arguments.size() + 1), releve->Nombre("argc"));
        for (size_t i = 0; i < c.arguments.size(); ++i)
            EXPECT_EQ(c.arguments[i], releve->Octets("arg" + std::to_string(i + 1))) << i;
        m_pairs.Terminer();
    }
}

TEST_F(Lanceurs, DentAViewCopiesItsEmptyDatabaseOnlyWhenItIsMissing)
{
    const std::string programme = CopieDuPair("DVCONTROL.EXE");
    EcrireApplicationIni(kDentAView, "Executable", programme.c_str());
    ASSERT_TRUE(m_dossier.WriteFile("Vide.mdb", "BASE VIDE"));
    // The folder is appended directly, so the pictures path must already end in a backslash.
    const std::string dossier = DonneCheminRadios(-1, 1).str() + "DAV_MDB\\";
    const std::string base = dossier + "DAV.mdb";
    struct Cas {
        const char* nom;
        const char* baseVide;
        const char* baseExistante; // nullptr: none
        bool demarre;
        const char* contenu;       // of DAV.mdb afterwards, nullptr: none
    };
    const std::string vide = m_dossier.File("Vide.mdb");
    const std::string absente = m_dossier.File("Absente.mdb");
    // The empty database is needed only when there is none to keep: the third case starts without
    // it. With neither of them the launcher gives up before the program.
    const Cas cas[] = {
        {"missing database: copied", vide.c_str(), nullptr, true, "BASE VIDE"},
        {"existing database: kept", vide.c_str(), "DONNEES", true, "DONNEES"},
        {"existing database, no empty one: kept", absente.c_str(), "DONNEES", true, "DONNEES"},
        {"no database and no empty one: nothing starts", absente.c_str(), nullptr, false, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // Each case starts without the folder, so a database copied by the first case cannot pass
        // for an existing one in the next.
        RemoveFolderTree(dossier);
        if (c.baseExistante) {
            ASSERT_TRUE(CreeRepertoire(dossier.c_str()));
            ASSERT_TRUE(EcrireFichier(base, c.baseExistante));
        }
        EcrireApplicationIni(kDentAView, "BaseVide", c.baseVide);
        // Set to 0, so that a 1 read afterwards was written by this launch.
        EcrireApplicationIni(kDentAView, "EnCours", 0);
        Patient({5, "MARTIN", "Paul"});
        m_document->LiaisonDentAView();
        const auto releve = ReleveApres("DVCONTROL.EXE", c.demarre);
        EXPECT_EQ(c.demarre, releve.has_value());
        EXPECT_EQ(c.demarre ? 1 : 0, LireApplicationIni(kDentAView, "EnCours", -1));
        // Holds in the last case too: the folder is created even when no database can be put in it
        // and nothing starts.
        EXPECT_NE(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(dossier.c_str()));
        if (c.contenu)
            EXPECT_EQ(c.contenu, LireFichier(base));
        else
            EXPECT_EQ(INVALID_FILE_ATTRIBUTES, ::GetFileAttributesA(base.c_str()));
        m_pairs.Terminer();
    }
}

TEST_F(Lanceurs, DentAViewCommandLines)
{
    const std::string programme = CopieDuPair("DVCONTROL.EXE");
    EcrireApplicationIni(kDentAView, "Executable", programme.c_str());
    ASSERT_TRUE(m_dossier.WriteFile("Vide.mdb", "BASE VIDE"));
    EcrireApplicationIni(kDentAView, "BaseVide", m_dossier.File("Vide.mdb").c_str());
    const std::string d = "/D:" + DonneCheminRadios(-1, 1).str() + "DAV_MDB\\DAV.mdb /P:";
    // The window handle is written as a signed decimal number of 32 bits, which is enough because
    // Windows keeps the significant part of a handle within 32 bits.
    const std::string b = " /B:" + std::to_string(static_cast<int>(reinterpret_cast<INT_PTR>(m_cadre.m_hWnd)));
    // Numbers are padded to six digits, so 5 gives "000005", while 1234567 keeps its seven. Colons
    // join the parts without blanks, hence three words for plain names. With "LE GALL" and two
    // first names the middle part splits into three, which makes five.
    VerifierLignes(*m_document, &CQUARTELIS32Doc::LiaisonDentAView, m_pairs, "DVCONTROL.EXE", programme,
                   {
                       {"patient 5", {5, "MARTIN", "Paul"}, d + "000005:Paul:MARTIN" + b, 3},
                       {"more than six digits written whole", {1234567, "MARTIN", "Paul"}, d + "1234567:Paul:MARTIN" + b,
                        3},
                       {"blanks and accents in CP1252", {5, "LE GALL", "Élodie Anne"},
                        d + "000005:\xC9lodie Anne:LE GALL" + b, 5},
                       {"a quotation mark adds no argument", {5, "O\"BRIEN", "Paul \""}, d + "000005:Paul ':O'BRIEN" + b,
                        4},
                   },
                   [&](const TPatientDeCas& c) { Patient(c); });
    // The /B: value is the main window.
    Patient({5, "MARTIN", "Paul"});
    m_document->LiaisonDentAView();
    const auto releve = m_pairs.Releve("DVCONTROL.EXE");
    ASSERT_TRUE(releve);
    // The third word is the window only because this patient's names have no blanks.
    const std::string dernier = releve->Octets("arg3");
    ASSERT_EQ(0u, dernier.rfind("/B:", 0));
    // Takes the way back from text to handle: the three characters "/B:" are skipped and the
    // number is widened with its sign, as the receiving program has to do.
    const HWND fenetre = reinterpret_cast<HWND>(static_cast<INT_PTR>(std::stol(dernier.substr(3))));
    EXPECT_TRUE(::IsWindow(fenetre));
    EXPECT_EQ(m_cadre.m_hWnd, fenetre);
}

TEST_F(Lanceurs, ClosingThePatientTellsDentAViewOnceAndResetsItsMark)
{
    const std::string programme = CopieDuPair("DVCONTROL.EXE");
    EcrireApplicationIni(kDentAView, "Executable", programme.c_str());
    struct Cas {
        const char* nom;
        int active;
        int enCours; // -1: missing
        bool demarre;
    };
    // A missing mark counts as set, so the first close tells the program. That close writes 0, and
    // the next one starts nothing. With the link off, a mark of 1 is neither acted on nor reset.
    const Cas cas[] = {
        {"first close with the mark missing", 1, -1, true},
        {"after a launch", 1, 1, true},
        {"second close", 1, 0, false},
        {"link off", 0, 1, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EcrireApplicationIni(kDentAView, "Active", c.active);
        // The value has to be deleted to be missing; writing -1 would store a real value.
        if (c.enCours < 0)
            RegDeleteValue(HKEY_CURRENT_USER, CleSection(kDentAView), "EnCours");
        else
            EcrireApplicationIni(kDentAView, "EnCours", c.enCours);
        ASSERT_TRUE(m_document->FermerLeDossierPatient());
        const auto releve = ReleveApres("DVCONTROL.EXE", c.demarre);
        ASSERT_EQ(c.demarre, releve.has_value());
        if (releve) {
            // Closing sends "/C" alone, without any patient data.
            EXPECT_EQ("\"" + programme + "\" /C", releve->Octets("ligne"));
            EXPECT_EQ(STARTF_USESHOWWINDOW | STARTF_FORCEONFEEDBACK, releve->Nombre("drapeaux"));
        }
        // 0 after a close with the link on, whether or not a program was started; still 1 when the
        // link is off.
        EXPECT_EQ(c.active ? 0 : 1, LireApplicationIni(kDentAView, "EnCours", -1));
        m_pairs.Terminer();
    }
    EcrireApplicationIni(kDentAView, "Active", 0);
}

TEST_F(Lanceurs, DxisWaitsForItsEndAndHandsThePictureToTheImagingModule)
{
    // Declares the imaging module under the number 10 that ActiverModule uses below.
    Declarer(10, "FixtureLibre.dll", 30053, 0, 0, 2);
    EcrireApplicationIni(kDxis, "Repertoire", m_dossier.Path().c_str());
    EcrireApplicationIni(kDxis, "Executable", BinPath("DXIS.EXE").c_str());
    const std::string image = m_dossier.File("dxis.bmp");
    struct Cas {
        const char* nom;
        bool ecritImage;
        bool moduleCourant;
        bool programmePresent;
        bool recue;
    };
    // The picture reaches the module only when the program wrote one and a module is current.
    // Without a current module the file simply stays in the folder. With the program missing, the
    // link still goes on to look for the picture and finds none.
    const Cas cas[] = {
        {"picture and imaging module current", true, true, true, true},
        {"no picture", false, true, true, false},
        {"no module current", true, false, true, false},
        {"missing program: logged, picture looked for at once", false, true, false, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // An old picture is never taken for the new one.
        ASSERT_TRUE(m_dossier.WriteFile("dxis.bmp", "ANCIENNE"));
        // Leaves the module activated by the case before; the case without a current module
        // depends on it.
        ASSERT_TRUE(m_document->FermerLeDossierPatient());
        Patient({123, "MARTIN", "Paul"});
        if (c.moduleCourant) {
            ASSERT_TRUE(m_document->ActiverModule(10));
            ASSERT_EQ(10, m_document->m_nModuleCourant);
        }
        // The temporary string behind c_str() lives until the end of the whole statement, so the
        // pointer is still valid during the call.
        EcrireApplicationIni(kDxis, "Executable", c.programmePresent ? BinPath("DXIS.EXE").c_str() : "C:\\absent\\DXIS.EXE");
        m_pairs.Fixer("ECRIRE", c.ecritImage ? image + "|" + EnHex("BM-NOUVELLE") : "");
        m_pairs.Fixer("DELAI", "700");
        m_pairs.Fixer("CODE", "0");
        // Its length marks where this case's log begins, and the search below starts there.
        const std::string logAvant = LogComplet();
        // Created after the module is activated, so only messages sent during the launch are
        // recorded.
        ObservateurImages observateur;
        const DWORD debut = ::GetTickCount();
        m_document->LiaisonDxis();
        const DWORD duree = ::GetTickCount() - debut;

        const auto releve = m_pairs.Releve("DXIS.EXE");
        ASSERT_EQ(c.programmePresent, releve.has_value());
        if (releve) {
            EXPECT_EQ("\"" + BinPath("DXIS.EXE") + "\" /a", releve->Octets("ligne"));
            EXPECT_EQ(SW_SHOWNORMAL, releve->Nombre("affichage"));
            // Returned only after the end.
            EXPECT_GE(duree, 650u);
            // A null handle means that the process can no longer be opened, which is no failure
            // here. If it opens, it must already be signalled, so the wait is given no time at
            // all.
            HANDLE p = ::OpenProcess(SYNCHRONIZE, FALSE, static_cast<DWORD>(releve->Nombre("pid")));
            if (p) {
                EXPECT_EQ(WAIT_OBJECT_0, ::WaitForSingleObject(p, 0));
                ::CloseHandle(p);
            }
        } else {
            // A program that could not start must not cost the delay of the one that did.
            EXPECT_LT(duree, 650u);
            EXPECT_NE(std::string::npos, LogComplet().find("C:\\absent\\DXIS.EXE", logAvant.size()));
        }
        ASSERT_EQ(c.recue ? 1u : 0u, observateur.Recues().size());
        if (c.recue) {
            EXPECT_EQ(image, observateur.Recues()[0].chemin);
            // The hook has shown the message on its way; this event shows that the module itself
            // received it, once.
            EXPECT_EQ(1u, Evenements("libre:informe:24:").size());
        }
        // A missing file compares as an empty string. Where no new picture was written, this
        // proves that the old one was deleted before the launch.
        EXPECT_EQ(c.ecritImage ? "BM-NOUVELLE" : "", m_dossier.Exists("dxis.bmp") ? m_dossier.ReadFile("dxis.bmp") : "");
        EvenementsModules().clear();
        m_pairs.Terminer();
    }
}

TEST_F(Lanceurs, DxisReportsAnOldPictureItCannotDeleteAndGoesOn)
{
    EcrireApplicationIni(kDxis, "Repertoire", m_dossier.Path().c_str());
    EcrireApplicationIni(kDxis, "Executable", BinPath("DXIS.EXE").c_str());
    // Makes the fake program end, which the link waits for.
    m_pairs.Fixer("CODE", "0");
    ASSERT_TRUE(m_dossier.WriteFile("dxis.bmp", "ANCIENNE"));
    const std::string image = m_dossier.File("dxis.bmp");
    // Opened without FILE_SHARE_DELETE: while this handle is open, deleting the file fails with a
    // sharing violation.
    HANDLE tenue = ::CreateFileA(image.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, tenue);
    bool exclamation = false;
    DialogAnswerer reponses;
    // The icon must be looked for while the box is open, since its controls are gone once the
    // launcher returns.
    reponses.Then([&](DialogView& boite) {
        // System icons are shared, so loading the same one again gives the same handle and the two
        // can be compared directly.
        const HICON attendue = ::LoadIconA(nullptr, IDI_EXCLAMATION);
        // Goes through the direct children of the box, asking each for an icon; only a static
        // control holding one is expected to answer with its handle.
        for (HWND enfant = ::GetWindow(boite.Handle(), GW_CHILD); enfant; enfant = ::GetWindow(enfant, GW_HWNDNEXT))
            if (reinterpret_cast<HICON>(::SendMessageA(enfant, STM_GETICON, 0, 0)) == attendue)
                exclamation = true;
        // The box is modal: without an answer the launcher would not return.
        boite.Press(IDOK);
    });
    m_document->LiaisonDxis();
    ::CloseHandle(tenue);

    ASSERT_EQ(1u, reponses.Seen().size());
    // The number in brackets is the MFC cause code, not the Windows error, so the expected text
    // converts it in the same way.
    const std::string detail =
        image + " (" + std::to_string(CFileException::OsErrorToException(ERROR_SHARING_VIOLATION)) + ")";
    EXPECT_NE(std::string::npos, reponses.Seen()[0].message.find(detail)) << reponses.Seen()[0].message;
    EXPECT_TRUE(exclamation);
    // The launch went on.
    EXPECT_TRUE(m_pairs.Releve("DXIS.EXE").has_value());
}
