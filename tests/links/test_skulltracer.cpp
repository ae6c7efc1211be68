// The SkullTracer link on a real main frame: the link file of the Windows
// folder read back byte for byte for each starting content, the messages
// shown, whether the fake imaging program (copied as SkullTracer) was
// opened, and the patient record "Lien.tmp" byte for byte.
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "patient_open_fixture.h"
#include "releve_pair.h"
#include "skull_tracer.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "support/registry.h"

using namespace qxtest;

namespace {

// The fixture deletes this whole folder before and after each test, so nothing else may live in
// it. The QuartAppPath setting makes it the program's own folder, and its ST subfolder plays the
// SkullTracer folder.
constexpr char kDossierApplication[] = "C:\\QXSKULL";
constexpr char kDossierSkull[] = "C:\\QXSKULL\\ST";
constexpr char kLienIncomplet[] = "Le fichier de liaison avec SkullTracer ne désigne pas le dossier de SkullTracer.";
constexpr char kLienNonEcrit[] = "Le fichier de liaison avec SkullTracer ne peut pas être écrit.";
constexpr char kProgrammeAbsent[] = "Le programme SkullTracer est introuvable.";
constexpr char kAbsent[] = "<absent>";
// Long enough for a program opened without waiting to record its start.
constexpr DWORD kDelaiRienNeDemarreMs = 1500;

std::string Racine() { return DonneRacineRegistreEdition().str(); }

std::string FichierLien()
{
    char dossier[MAX_PATH] = "";
    ::GetWindowsDirectoryA(dossier, MAX_PATH);
    return std::string(dossier) + "\\QuartelisSkull.ini";
}

std::string FichierPatient() { return std::string(kDossierApplication) + "\\Lien.tmp"; }

// Replaces the whole file, so a shorter text leaves no tail of an older one. Returns false when
// the file cannot be opened, as with a read-only one, and also when fewer bytes than asked were
// written.
bool Ecrire(const std::string& chemin, const std::string& contenu)
{
    HANDLE f = ::CreateFileA(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return false;
    DWORD ecrits = 0;
    const BOOL ok = ::WriteFile(f, contenu.data(), static_cast<DWORD>(contenu.size()), &ecrits, nullptr);
    ::CloseHandle(f);
    return ok && ecrits == contenu.size();
}

// Returns kAbsent when the file cannot be opened, which keeps a missing file apart from an empty
// one, whose text is "". Bytes come back untranslated, so CR LF and plain LF can be told apart in
// the comparisons.
std::string Lire(const std::string& chemin)
{
    HANDLE f = ::CreateFileA(chemin.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return kAbsent;
    std::string contenu;
    char bloc[4096];
    DWORD lus = 0;
    while (::ReadFile(f, bloc, sizeof bloc, &lus, nullptr) && lus > 0)
        contenu.append(bloc, lus);
    ::CloseHandle(f);
    return contenu;
}

std::vector<std::string> Messages(const DialogAnswerer& reponses)
{
    std::vector<std::string> messages;
    for (const DialogRecord& r : reponses.Seen())
        messages.push_back(r.message);
    return messages;
}

// The patient's fields that the record takes.
struct TPatientSkull {
    int numero;
    const char* nom;
    const char* prenom;
    const char* secu;
    // The record shows 1 as H, 0 as F and 2 as I.
    int sexe;
};

// Sets up the folders on disk and offers the checks on the fake program's start. Both Ouvert and
// PasOuvert end with Terminer, so a test that launches several times begins each launch without
// the peer of the one before.
class SkullTracer : public OuverturePatientTest {
protected:
    void SetUp() override
    {
        OuverturePatientTest::SetUp();
        AfxGetApp()->m_pMainWnd = &m_cadre;
        // An unset optional means that there was no such value; TearDown then deletes it rather
        // than writing an empty one.
        m_ancienChemin = RegReadString(HKEY_CURRENT_USER, Racine(), "QuartAppPath");
        ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, Racine(), "QuartAppPath", kDossierApplication));
        RemoveFolderTree(std::string(kDossierApplication) + "\\");
        ASSERT_TRUE(CreeRepertoire((std::string(kDossierSkull) + "\\").c_str()));
        // The fake program's record is later looked up under the name of this copy,
        // SkullTracer.exe.
        ASSERT_TRUE(::CopyFileA(BinPath("TW.EXE").c_str(), (std::string(kDossierSkull) + "\\SkullTracer.exe").c_str(),
                                FALSE));
        EffacerLien();
        Patient({42, "MARTIN", "Paul", "1850175123456", 1});
    }
    void TearDown() override
    {
        // The fake program has to be gone first: Windows does not delete the file of a running
        // executable, so the folder would stay behind.
        m_pairs.Terminer();
        EffacerLien();
        RemoveFolderTree(std::string(kDossierApplication) + "\\");
        if (m_ancienChemin)
            RegWriteString(HKEY_CURRENT_USER, Racine(), "QuartAppPath", *m_ancienChemin);
        else
            RegDeleteValue(HKEY_CURRENT_USER, Racine(), "QuartAppPath");
        AfxGetApp()->m_pMainWnd = &m_principale;
        OuverturePatientTest::TearDown();
    }
    // The attributes are reset first because DeleteFile refuses a read-only file, which one of the
    // tests leaves behind. Both results are ignored, since the file may well be absent.
    static void EffacerLien()
    {
        ::SetFileAttributesA(FichierLien().c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileA(FichierLien().c_str());
    }
    void Patient(const TPatientSkull& p)
    {
        TPatient& patient = m_document->Patient();
        patient = TPatient{};
        patient.Numero = p.numero;
        AfxCopyField(patient.Nom, p.nom);
        AfxCopyField(patient.Prenom, p.prenom);
        // The number is copied without a terminating zero and cut to the field's size. A shorter
        // one is followed by the zeros of the reset above.
        std::memcpy(patient.NumeroSecu, p.secu, std::min(std::strlen(p.secu), sizeof patient.NumeroSecu));
        patient.Sexe = static_cast<std::uint8_t>(p.sexe);
    }
    // Whether SkullTracer was opened; its record is removed.
    bool Ouvert()
    {
        std::optional<ReleveDePair> releve = m_pairs.AttendreReleve("SkullTracer.exe", 8000);
        m_pairs.Terminer();
        return releve.has_value();
    }
    bool PasOuvert()
    {
        ::Sleep(kDelaiRienNeDemarreMs);
        // A start that never happens cannot be awaited, so the whole delay passes before this
        // single look; shortening the delay could let a late start go unnoticed.
        const bool aucun = !m_pairs.Releve("SkullTracer.exe");
        m_pairs.Terminer();
        return aucun;
    }

    PairsDeTest m_pairs;
    std::optional<std::string> m_ancienChemin;
};

const std::string kPathSkull = std::string("Path=") + kDossierSkull;
const std::string kPathApplication = std::string("Path=") + kDossierApplication;

} // namespace

TEST(Remplissage, GivesBlanksOrZerosOfTheCount)
{
    struct Cas {
        int nombre;
        int type;
        const char* attendu;
    };
    // Type 0 gives blanks and type 1 zeros; the other types tried, 2 and -1, give an empty text,
    // as do a count of zero and a negative one.
    const Cas cas[] = {{3, 0, "   "}, {4, 1, "0000"}, {1, 1, "0"}, {0, 0, ""}, {-2, 1, ""}, {3, 2, ""}, {3, -1, ""}};
    for (const Cas& c : cas)
        EXPECT_STREQ(c.attendu, Remplissage(c.nombre, c.type)) << c.nombre << "," << c.type;
}

TEST_F(SkullTracer, TheLinkFileIsKeptCurrentForEachStartingContent)
{
    struct Cas {
        const char* nom;
        std::optional<std::string> avant;   // nullopt: no file
        std::string apres;
        std::vector<std::string> messages;
        bool ouvert;
        bool fichierPatient;
    };
    // A file that had to be created leads to the missing-program message with the patient record
    // written, whereas an existing file without a usable [SKULLTRACER] path gives the
    // incomplete-link message and no record. PATH with a blank before the equals sign does not
    // count as the key, so a new Path line goes under the header and the old line stays. Blanks
    // around a header or a value and the case of letters do not count as differences. A rewritten
    // file has CR LF between its lines and none after the last.
    const std::vector<Cas> cas = {
        {"MissingFileIsCreatedAndTheProgramIsNotKnownYet", std::nullopt, "[QUARTELIS]\r\n" + kPathApplication,
         {kProgrammeAbsent}, false, true},
        {"SkullTracerSectionAsLastLine", "[SKULLTRACER]", "[SKULLTRACER]\r\n[QUARTELIS]\r\n" + kPathApplication,
         {kLienIncomplet}, false, false},
        {"LowerCaseHeaderAndAKeyWithABlank",
         "[quartelis]\r\nPATH = C:\\OLD\r\n[SKULLTRACER]\r\n" + kPathSkull,
         "[quartelis]\r\n" + kPathApplication + "\r\nPATH = C:\\OLD\r\n[SKULLTRACER]\r\n" + kPathSkull, {}, true, true},
        {"UpToDateIsLeftAsItIs", "[SKULLTRACER]\r\n" + kPathSkull + "\r\n  [Quartelis]  \r\npath= c:\\qxskull ",
         "[SKULLTRACER]\r\n" + kPathSkull + "\r\n  [Quartelis]  \r\npath= c:\\qxskull ", {}, true, true},
        {"OtherFolderIsReplaced", "[QUARTELIS]\r\nPath=C:\\AILLEURS\r\n[SKULLTRACER]\r\n" + kPathSkull + "\r\n",
         "[QUARTELIS]\r\n" + kPathApplication + "\r\n[SKULLTRACER]\r\n" + kPathSkull, {}, true, true},
        {"OurHeaderAsLastLineGetsItsPath", "[SKULLTRACER]\n" + kPathSkull + "\n[QUARTELIS]",
         "[SKULLTRACER]\r\n" + kPathSkull + "\r\n[QUARTELIS]\r\n" + kPathApplication, {}, true, true},
        {"NoSkullTracerSection", "[AUTRE]\r\nx=1", "[AUTRE]\r\nx=1\r\n[QUARTELIS]\r\n" + kPathApplication,
         {kLienIncomplet}, false, false},
        {"SkullTracerSectionWithoutPath", "[SKULLTRACER]\r\nChemin=C:\\ST",
         "[SKULLTRACER]\r\nChemin=C:\\ST\r\n[QUARTELIS]\r\n" + kPathApplication, {kLienIncomplet}, false, false},
        {"TheLastSkullTracerSectionCounts",
         "[SKULLTRACER]\r\n" + kPathSkull + "\r\n[SKULLTRACER]\r\n[QUARTELIS]\r\n" + kPathApplication,
         "[SKULLTRACER]\r\n" + kPathSkull + "\r\n[SKULLTRACER]\r\n[QUARTELIS]\r\n" + kPathApplication,
         {kLienIncomplet}, false, false},
        {"ProgramMissingInTheNamedFolder", "[SKULLTRACER]\r\nPath=C:\\QXSKULL\\VIDE",
         "[SKULLTRACER]\r\nPath=C:\\QXSKULL\\VIDE\r\n[QUARTELIS]\r\n" + kPathApplication, {kProgrammeAbsent}, false,
         true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        EffacerLien();
        ::DeleteFileA(FichierPatient().c_str());
        if (c.avant) {
            ASSERT_TRUE(Ecrire(FichierLien(), *c.avant));
        }
        DialogAnswerer reponses;
        m_document->LiaisonSkullTracer();
        EXPECT_EQ(c.apres, Lire(FichierLien()));
        EXPECT_EQ(c.messages, Messages(reponses));
        if (c.ouvert)
            EXPECT_TRUE(Ouvert());
        else
            EXPECT_TRUE(PasOuvert());
        EXPECT_EQ(c.fichierPatient, Lire(FichierPatient()) != kAbsent);
    }
}

// The starting text lacks the [QUARTELIS] section, which forces a write; the read-only attribute
// then makes it fail. The patient record and the program come after that step, so neither may
// appear.
TEST_F(SkullTracer, AnUnwritableLinkFileShowsItsMessageAndStopsThere)
{
    const std::string avant = "[SKULLTRACER]\r\n" + kPathSkull;
    ASSERT_TRUE(Ecrire(FichierLien(), avant));
    ASSERT_TRUE(::SetFileAttributesA(FichierLien().c_str(), FILE_ATTRIBUTE_READONLY));
    DialogAnswerer reponses;
    m_document->LiaisonSkullTracer();
    EXPECT_EQ(avant, Lire(FichierLien()));
    EXPECT_EQ(std::vector<std::string>{kLienNonEcrit}, Messages(reponses));
    EXPECT_TRUE(PasOuvert());
    EXPECT_EQ(kAbsent, Lire(FichierPatient()));
}

TEST_F(SkullTracer, ThePatientRecordIsWrittenByteForByte)
{
    // The record is 120 bytes: 62 fixed ones here (14 + 28 + 20), then 14 for the social security
    // number, 35 for the name, 6 for the patient number and 3 for the sex letter with 00.
    const std::string inconnu = "P1INC01Inconnu" + std::string(28, ' ') + std::string(20, ' ');
    struct Cas {
        const char* nom;
        TPatientSkull patient;
        std::string enregistrement;   // kAbsent: no file
        std::vector<std::string> messages;
    };
    // The first character of the social security number is left out: 185017512345678 gives
    // 85017512345678, and a lone 2 gives 14 blanks. Surname, blank and first name share 35 places,
    // so 26 letters and a blank leave 8 for the first name. The patient number is filled with
    // zeros to six digits; 999999 still fits, while 1234567 is refused with a message. With both
    // names empty no record is written and no message shown.
    const std::vector<Cas> cas = {
        {"FifteenCharacterSocialSecurityMale", {42, "MARTIN", "Paul", "185017512345678", 1},
         inconnu + "85017512345678" + "MARTIN Paul" + std::string(24, ' ') + "000042" + "H00", {}},
        {"ShortSocialSecurityFemale", {7, "DURAND", "Marie", "2", 0},
         inconnu + std::string(14, ' ') + "DURAND Marie" + std::string(23, ' ') + "000007" + "F00", {}},
        {"OtherSexAndNoSocialSecurity", {999999, "X", "", "", 2},
         inconnu + std::string(14, ' ') + "X " + std::string(33, ' ') + "999999" + "I00", {}},
        {"LongSocialSecurityIsCutToItsField", {5, "A", "B", "1234567890123456789", 1},
         inconnu + "23456789012345" + "A B" + std::string(32, ' ') + "000005" + "H00", {}},
        {"LongNameIsCut", {5, "ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP", "", 1},
         inconnu + std::string(14, ' ') + "ABCDEFGHIJKLMNOPQRSTUVWXYZ ABCDEFGH" + "000005" + "H00", {}},
        {"EmptyNameWritesNoFile", {42, "", "", "185017512345678", 1}, kAbsent, {}},
        {"SevenDigitNumberWritesNoFile", {1234567, "MARTIN", "Paul", "1", 1}, kAbsent,
         {"Le numéro de ce patient (1234567) a plus de six chiffres : SkullTracer ne peut pas le recevoir. Le patient "
          "n'a pas été transmis à SkullTracer."}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        ASSERT_TRUE(Ecrire(FichierLien(), "[SKULLTRACER]\r\n" + kPathSkull));
        // An old record never survives a start.
        ASSERT_TRUE(Ecrire(FichierPatient(), "ANCIEN"));
        Patient(c.patient);
        DialogAnswerer reponses;
        m_document->LiaisonSkullTracer();
        const std::string lu = Lire(FichierPatient());
        EXPECT_EQ(c.enregistrement, lu);
        // Checked apart from the text, so that a wrong padding count in the table cannot be
        // matched by an equally wrong record.
        if (c.enregistrement != kAbsent) {
            EXPECT_EQ(120u, lu.size());
        }
        EXPECT_EQ(c.messages, Messages(reponses));
        // SkullTracer is opened whatever became of the record.
        EXPECT_TRUE(Ouvert());
    }
}
