// The playlist of the patient's appointment later today, written when the
// shell opens the record and handed to the ".wpl" handler of the test's Wine
// prefix: a fixture player that notes the file it was given and shows a
// window titled with "Windows Media".
#include <gtest/gtest.h>

#include <windows.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "datastore.h"
#include "fiche_ouverte_fixture.h"
#include "support/app_folder.h"
#include "support/registry.h"

using namespace qxtest;

namespace {

// The key under which opening the record sets ModeLoop; the marker test deletes that value and
// reads it back.
constexpr char kClePreferences[] = "Software\\Microsoft\\MediaPlayer\\Preferences";
// Window class by which the tests find the player; the fixture program must register this same
// name.
constexpr char kClasseLecteur[] = "QxFixtureLecteurMedia";
// The file type that ".wpl" points to, and under which the open command is registered.
constexpr char kTypeListe[] = "QxTest.ListeDeLecture";

// Works on its own copy. Paths are compared through it because Windows ignores case in file names,
// so the player may report another spelling of the same file.
std::string Minuscules(std::string texte)
{
    CharLowerBuffA(texte.data(), static_cast<DWORD>(texte.size()));
    return texte;
}

std::optional<std::string> LireFichier(const std::string& chemin)
{
    // Full sharing lets the file be read even while the program or the player still has it open.
    HANDLE fichier = CreateFileA(chemin.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                 nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    // No value means the file can't be opened, which the tests take as never written; an empty
    // file gives an empty string instead.
    if (fichier == INVALID_HANDLE_VALUE)
        return std::nullopt;
    std::string contenu;
    char tampon[4096];
    DWORD lus = 0;
    // At the end of the file ReadFile succeeds with 0 bytes, so both conditions are needed to
    // stop.
    while (ReadFile(fichier, tampon, sizeof tampon, &lus, nullptr) && lus > 0)
        contenu.append(tampon, lus);
    CloseHandle(fichier);
    return contenu;
}

void EcrireFichier(const std::string& chemin, const std::string& contenu)
{
    // CREATE_ALWAYS empties an existing file, so no old tail is left behind the new text.
    HANDLE fichier = CreateFileA(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(INVALID_HANDLE_VALUE, fichier);
    DWORD ecrits = 0;
    WriteFile(fichier, contenu.data(), static_cast<DWORD>(contenu.size()), &ecrits, nullptr);
    CloseHandle(fichier);
}

// One list per appointment, named after its key: 5201 gives PlayList\5201.wpl under the
// application folder.
std::string CheminListe(std::uint32_t cle)
{
    return AppFolder() + "PlayList\\" + std::to_string(cle) + ".wpl";
}
std::string CheminReleve()
{
    return BinPath("FixtureLecteurMedia.txt");
}

// The SMIL text the player is given for these media.
std::string Smil(std::uint32_t cle, const std::vector<std::string>& lignesMedia)
{
    // Compared byte for byte with the written file, so line ends count: "\n" after each line, none
    // after the last tag. Media lines go in unchanged, and callers pass them already escaped.
    std::string texte = "<smil>\n<head>\n<title>" + std::to_string(cle) + "</title>\n</head>\n<body>\n<seq>\n";
    for (const std::string& ligne : lignesMedia)
        texte += ligne + "\n";
    return texte + "</seq>\n</body>\n</smil>";
}

// Prepares the day, the application folder and the registered player, then lets each test insert
// appointments relative to now and open the record. Results are read from outside: the list on
// disk, the note left by the player, and the player's window.
class ListeDeLecture : public FicheOuverteTest {
protected:
    void SetUp() override
    {
        FicheOuverteTest::SetUp();
        const TJourHeure maintenant = DATEtoJourHeure();
        m_aujourdhui = maintenant.jour;
        // The time is in seconds: 52230 gives minute 870, which is 14:30.
        m_minute = static_cast<int>(maintenant.heure / 60);
        // The cases need minutes before and after now on the same day.
        if (m_minute < 10 || m_minute > 23 * 60 + 49)
            GTEST_SKIP() << "too close to midnight";
        // The folder that the program gives at its start, in this
        // interface's settings.
        FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
        EnregistrerLeLecteur(true);
        // A note left by an earlier run would look like a launch.
        DeleteFileA(CheminReleve().c_str());
        // Empties the exchange zone, since a leftover "MP_RDV" there would suppress the whole
        // playlist step.
        DonneZoneEchange()[0] = 0;
    }
    void TearDown() override
    {
        // The player goes first, so that no process of this test is left for the next one to find
        // by its window class.
        FermerLeLecteur();
        FicheOuverteTest::TearDown();
        EnregistrerLeLecteur(false);
        for (std::uint32_t cle : m_cles)
            DeleteFileA(CheminListe(cle).c_str());
        // RemoveDirectoryA removes only an empty folder, so the lists are deleted before it.
        RemoveDirectoryA((AppFolder() + "PlayList").c_str());
        DeleteFileA(CheminReleve().c_str());
    }

    static void EnregistrerLeLecteur(bool oui)
    {
        // Both keys are removed in either case, so registering starts from nothing and false
        // leaves no handler at all.
        RegDeleteTree(HKEY_CLASSES_ROOT, ".wpl");
        RegDeleteTree(HKEY_CLASSES_ROOT, kTypeListe);
        if (!oui)
            return;
        // Windows goes from the extension to the type, then to the type's open command. The quotes
        // around %1 keep a path with spaces as one argument.
        ASSERT_TRUE(RegWriteString(HKEY_CLASSES_ROOT, ".wpl", "", kTypeListe));
        ASSERT_TRUE(RegWriteString(HKEY_CLASSES_ROOT, std::string(kTypeListe) + "\\shell\\open\\command", "",
                                   "\"" + BinPath("FixtureLecteurMedia.exe") + "\" \"%1\""));
    }

    // An appointment of the patient, minutes from now and days from today,
    // with its media (none: no extension record).
    void RendezVous(std::uint32_t cle, int patient, int minutes, int jours, const std::vector<std::string>& medias,
                    const char* secondTexte = "VID")
    {
        // Noted before anything can fail, so TearDown deletes the list even after a failed insert.
        m_cles.push_back(cle);
        // A list already on disk is played as it is, so an old one would hide what this
        // appointment should produce.
        DeleteFileA(CheminListe(cle).c_str());
        TAgenda rdv{};
        rdv.Cle = cle;
        rdv.NumeroPatient = static_cast<std::uint32_t>(patient);
        rdv.Date = m_aujourdhui + static_cast<std::uint32_t>(jours);
        // Back to seconds on a whole minute: at minute 870, an offset of 2 gives 52320.
        rdv.Heure = static_cast<std::uint32_t>((m_minute + minutes) * 60);
        ASSERT_EQ(BT_OK, GetBtrieveAgenda()->Insert(rdv));
        // One extension record per media, all under the appointment's key, in the order given.
        for (const std::string& media : medias) {
            TAgendaEx extension{};
            extension.Cle = cle;
            // The fields are filled by byte offset: the media path takes bytes 4 to 1027 and the
            // second text starts at 1028. A path of 1024 characters therefore has no terminator.
            char* octets = reinterpret_cast<char*>(&extension);
            std::memcpy(octets + 4, media.data(), std::min<std::size_t>(media.size(), 1024));
            // Five bytes are always written: "VID" is padded with zeros, while "VIDEO" fills them
            // with no terminator.
            std::strncpy(octets + 1028, secondTexte, 5);
            ASSERT_EQ(BT_OK, GetBtrieveAgendaEx()->Insert(extension));
        }
    }

    HWND FenetreDuLecteur() const { return FindWindowA(kClasseLecteur, nullptr); }
    // The player's window once it is minimised (null after 5 seconds).
    HWND LecteurReduit() const
    {
        // 500 tries 10 ms apart make the 5 seconds. A window that exists but isn't minimised yet
        // keeps the loop waiting.
        for (int i = 0; i < 500; ++i) {
            HWND lecteur = FenetreDuLecteur();
            if (lecteur && IsIconic(lecteur))
                return lecteur;
            Sleep(10);
        }
        return nullptr;
    }
    void FermerLeLecteur()
    {
        // Repeats until no window of the class is left, so several players are closed one after
        // the other.
        while (HWND lecteur = FenetreDuLecteur()) {
            DWORD pid = 0;
            GetWindowThreadProcessId(lecteur, &pid);
            // The process is opened before WM_CLOSE is posted; afterwards it might already be
            // gone, with nothing to wait on.
            HANDLE processus = OpenProcess(SYNCHRONIZE, FALSE, pid);
            PostMessageA(lecteur, WM_CLOSE, 0, 0);
            if (processus) {
                // Waits for the process to end, not just for its window to vanish, for at most 10
                // seconds.
                WaitForSingleObject(processus, 10000);
                CloseHandle(processus);
            }
        }
    }
    // The path the player noted, or no value if it was never started.
    std::optional<std::string> Releve() const { return LireFichier(CheminReleve()); }

    UINT32 m_aujourdhui = 0;
    // Minute of the day, read once in SetUp so that all offsets of a test count from the same
    // moment.
    int m_minute = 0;
    std::vector<std::uint32_t> m_cles;
};

} // namespace

TEST_F(ListeDeLecture, OnlyTheLastAppointmentReadThatIsLaterTodayWithMediaIsWrittenAndPlayed)
{
    struct RendezVousDuCas {
        std::uint32_t cle;
        int minutes;
        int jours;
        std::vector<std::string> medias;
        const char* secondTexte;
    };
    struct Cas {
        const char* nom;
        std::vector<RendezVousDuCas> rendezVous;
        // The key whose list is expected to be written and played; no value means neither happens.
        std::optional<std::uint32_t> joue;
        std::vector<std::string> lignes;
    };
    const std::vector<std::string> deux = {"C:\\Salle\\accueil.wmv", "D:\\Films\\brossage.mpg"};
    // The rule is strictly later, today, with media: offsets of -2 and 0 give nothing, nor does
    // tomorrow. With 5501 at +5 and 5502 at +3 the second is played, and 5501 gets no file at all.
    // An empty second text counts as no media, even with both paths present.
    const Cas cas[] = {
        {"plus tôt aujourd'hui", {{5101, -2, 0, deux, "VID"}}, std::nullopt, {}},
        {"plus tard aujourd'hui", {{5201, 2, 0, deux, "VID"}}, 5201u,
         {"<media src=\"C:\\Salle\\accueil.wmv\"/>", "<media src=\"D:\\Films\\brossage.mpg\"/>"}},
        {"demain", {{5301, 2, 1, deux, "VID"}}, std::nullopt, {}},
        {"à la minute même", {{5401, 0, 0, deux, "VID"}}, std::nullopt, {}},
        {"deux plus tard, le dernier lu", {{5501, 5, 0, {"C:\\a.wmv"}, "VID"}, {5502, 3, 0, {"C:\\b.wmv"}, "VID"}},
         5502u, {"<media src=\"C:\\b.wmv\"/>"}},
        {"plus tard sans média", {{5601, 2, 0, {}, "VID"}}, std::nullopt, {}},
        {"plus tard, second texte vide", {{5701, 2, 0, deux, ""}}, std::nullopt, {}},
    };
    // Each case has its own patient, from 41 up, so appointments of earlier cases don't count for
    // it.
    int patient = 40;
    for (const Cas& c : cas) {
        ++patient;
        InsererPatient(patient, "LINDQVIST");
        // Another patient's appointment of later today is not this one's.
        RendezVous(c.rendezVous.front().cle + 50, patient + 100, 2, 0, deux);
        for (const RendezVousDuCas& r : c.rendezVous)
            RendezVous(r.cle, patient, r.minutes, r.jours, r.medias, r.secondTexte);
        // Without this, the note of the previous case would pass for a launch in this one.
        DeleteFileA(CheminReleve().c_str());
        DialogAnswerer repondeur;
        Ouvrir(patient);
        EXPECT_TRUE(repondeur.Seen().empty()) << c.nom;
        for (const RendezVousDuCas& r : c.rendezVous) {
            const auto liste = LireFichier(CheminListe(r.cle));
            // An empty joue equals no key, so the cases that play nothing expect every list to be
            // absent.
            EXPECT_EQ(c.joue == r.cle, liste.has_value()) << c.nom << " " << r.cle;
            if (c.joue == r.cle && liste) {
                EXPECT_EQ(Smil(r.cle, c.lignes), *liste) << c.nom;
            }
        }
        EXPECT_FALSE(LireFichier(CheminListe(c.rendezVous.front().cle + 50)).has_value()) << c.nom;
        if (c.joue) {
            const auto releve = Releve();
            ASSERT_TRUE(releve.has_value()) << c.nom;
            EXPECT_EQ(Minuscules(CheminListe(*c.joue)), Minuscules(*releve)) << c.nom;
            // Waits for the window, since the player may be minimised only after the record is
            // open.
            EXPECT_NE(nullptr, LecteurReduit()) << c.nom;
        } else {
            EXPECT_FALSE(Releve().has_value()) << c.nom;
            EXPECT_EQ(nullptr, FenetreDuLecteur()) << c.nom;
        }
        // Closed before the next case, which may expect no player window.
        FermerLeLecteur();
        Fermer();
    }
}

TEST_F(ListeDeLecture, AMediaPathIsWrittenAsAnEscapedAttributeInTheSingleByteCodePage)
{
    InsererPatient(12, "LINDQVIST");
    // A quote, an ampersand, a less-than sign and accented letters (CP1252).
    RendezVous(6101, 12, 2, 0, {"C:\\Vidéos\\\"Été\" & <Noël>.wmv"});
    Ouvrir(12);
    const auto liste = LireFichier(CheminListe(6101));
    ASSERT_TRUE(liste.has_value());
    // Accented letters become numeric references: é is 233, É is 201 and ë is 235. Quote,
    // ampersand and less-than use their named entities, and backslashes stay as they are.
    EXPECT_EQ(Smil(6101, {"<media src=\"C:\\Vid&#233;os\\&quot;&#201;t&#233;&quot; &amp; &lt;No&#235;l&gt;.wmv\"/>"}),
              *liste);
    // One byte per character, nothing beyond ASCII: read the same by any
    // XML reader, declared encoding or not.
    for (char octet : *liste)
        ASSERT_LT(static_cast<unsigned char>(octet), 0x80u);
}

TEST_F(ListeDeLecture, AMediaPathFillingItsWholeFieldIsReadUpToTheFieldsEnd)
{
    InsererPatient(12, "LINDQVIST");
    // 1024 characters without a terminator; the second text follows at once.
    RendezVous(6201, 12, 2, 0, {std::string(1024, 'M')}, "VIDEO");
    Ouvrir(12);
    const auto liste = LireFichier(CheminListe(6201));
    ASSERT_TRUE(liste.has_value());
    // Reading on to a terminator would add "VIDEO" after the last M; the exact comparison rules
    // that out.
    EXPECT_EQ(Smil(6201, {"<media src=\"" + std::string(1024, 'M') + "\"/>"}), *liste);
}

TEST_F(ListeDeLecture, TheMarkerSuppressesTheWholeStepAndStaysWithoutItTheLoopIsSet)
{
    InsererPatient(12, "LINDQVIST");
    RendezVous(6301, 12, 2, 0, {"C:\\a.wmv"});
    struct Cas {
        const char* zone;
        bool joue;
    };
    // "MP_RDVX" merely begins with the marker and must not count as it, so the whole text has to
    // match.
    for (const Cas& c : {Cas{"MP_RDV", false}, Cas{"MP_RDVX", true}}) {
        // Removed first, so that a 1 found afterwards was written by this opening.
        RegDeleteValue(HKEY_CURRENT_USER, kClePreferences, "ModeLoop");
        // The same appointment serves both rounds, so its list must not survive from one to the
        // next.
        DeleteFileA(CheminListe(6301).c_str());
        std::strcpy(DonneZoneEchange(), c.zone);
        Ouvrir(12);
        // The marker is still in the zone after the opening, whereas the other text has been
        // emptied.
        EXPECT_STREQ(c.joue ? "" : "MP_RDV", DonneZoneEchange()) << c.zone;
        // A missing value compares unequal to 1, so the suppressed round also proves that nothing
        // was written.
        EXPECT_EQ(c.joue, RegReadDword(HKEY_CURRENT_USER, kClePreferences, "ModeLoop") == std::optional<DWORD>(1))
            << c.zone;
        EXPECT_EQ(c.joue, LireFichier(CheminListe(6301)).has_value()) << c.zone;
        EXPECT_EQ(c.joue, Releve().has_value()) << c.zone;
        FermerLeLecteur();
        DeleteFileA(CheminReleve().c_str());
        Fermer();
    }
}

TEST_F(ListeDeLecture, AnExistingPlaylistIsPlayedAsItIs)
{
    InsererPatient(12, "LINDQVIST");
    RendezVous(6401, 12, 2, 0, {"C:\\nouveau.wmv"});
    // The folder is made here because the list has to exist before the record opens.
    CreateDirectoryA((AppFolder() + "PlayList").c_str(), nullptr);
    // Another media and a "\r\n" ending, neither of which the program would write for this
    // appointment, so any rewrite shows up in the comparison.
    const std::string ancienne = "<smil><body><seq><media src=\"C:\\ancien.wmv\"/></seq></body></smil>\r\n";
    EcrireFichier(CheminListe(6401), ancienne);
    Ouvrir(12);
    EXPECT_EQ(ancienne, LireFichier(CheminListe(6401)));
    const auto releve = Releve();
    ASSERT_TRUE(releve.has_value());
    EXPECT_EQ(Minuscules(CheminListe(6401)), Minuscules(*releve));
}

TEST_F(ListeDeLecture, WithoutAHandlerTheRecordOpensNormallyWithoutAMessage)
{
    // Undoes the registration made by SetUp.
    EnregistrerLeLecteur(false);
    InsererPatient(12, "LINDQVIST");
    RendezVous(6501, 12, 2, 0, {"C:\\a.wmv"});
    DialogAnswerer repondeur;
    const DWORD debut = GetTickCount();
    Ouvrir(12);
    // Unsigned subtraction stays right even if the tick count wraps to 0 in between.
    const DWORD duree = GetTickCount() - debut;
    EXPECT_TRUE(repondeur.Seen().empty());
    EXPECT_EQ(1, Mode());
    EXPECT_NE(nullptr, Feuille());
    // The list is written all the same; nothing plays it.
    EXPECT_TRUE(LireFichier(CheminListe(6501)).has_value());
    EXPECT_FALSE(Releve().has_value());
    EXPECT_EQ(nullptr, FenetreDuLecteur());
    // A failed launch skips the waits for the player's window.
    EXPECT_LT(duree, 2000u);
}

TEST_F(ListeDeLecture, APlayerThatNeverShowsAWindowLeavesTheRecordOpenWithoutAMessage)
{
    // Set before the opening because a started program inherits its parent's environment.
    SetEnvironmentVariableA("QX_LECTEUR_SANS_FENETRE", "1");
    InsererPatient(12, "LINDQVIST");
    RendezVous(6601, 12, 2, 0, {"C:\\a.wmv"});
    DialogAnswerer repondeur;
    const DWORD debut = GetTickCount();
    Ouvrir(12);
    const DWORD duree = GetTickCount() - debut;
    // A null value deletes the variable; left in place, it would also hide the player's window in
    // later tests.
    SetEnvironmentVariableA("QX_LECTEUR_SANS_FENETRE", nullptr);
    EXPECT_TRUE(repondeur.Seen().empty());
    EXPECT_EQ(1, Mode());
    EXPECT_NE(nullptr, Feuille());
    // The player was handed the list, then never came to the front.
    const auto releve = Releve();
    // The note proves that the player did start, so the missing window isn't a failed launch.
    ASSERT_TRUE(releve.has_value());
    EXPECT_EQ(Minuscules(CheminListe(6601)), Minuscules(*releve));
    EXPECT_EQ(nullptr, FenetreDuLecteur());
    // What the unanswered waits add to the record's opening.
    RecordProperty("ouverture_ms", static_cast<int>(duree));
}
