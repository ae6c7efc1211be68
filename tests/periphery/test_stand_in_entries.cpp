// Each stand-in loads from the program's folder and offers its entries under
// the exact names (or ordinals) the program looks up; each call reaches the
// services journal with its values.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "FileReseau.h"
#include "services_journal.h"
#include "support/app_folder.h"

using namespace qxtest;
using qxperiphery::LecteurJournal;
using qxperiphery::LigneJournal;

namespace {

class Bibliotheque {
public:
    explicit Bibliotheque(const std::string& nom) : m_h(LoadLibraryA(BinPath(nom).c_str())) {}
    ~Bibliotheque()
    {
        if (m_h)
            FreeLibrary(m_h);
    }
    // A copy would call FreeLibrary a second time for a handle that was loaded once.
    Bibliotheque(const Bibliotheque&) = delete;
    Bibliotheque& operator=(const Bibliotheque&) = delete;
    HMODULE get() const { return m_h; }
    // The name may also be an ordinal made by MAKEINTRESOURCEA. A library that failed to load
    // gives nullptr here, as a missing entry does.
    FARPROC Entree(LPCSTR nom) const { return m_h ? GetProcAddress(m_h, nom) : nullptr; }
    // The entry as the caller's own function type.
    template <class Fonction>
    Fonction Entree(LPCSTR nom) const
    {
        // Nothing checks Fonction against the real entry: a wrong calling convention or parameter
        // list compiles and fails only at the call. The step through void (*)() keeps compilers
        // from warning about a cast between unlike function types.
        return reinterpret_cast<Fonction>(reinterpret_cast<void (*)()>(Entree(nom)));
    }

private:
    HMODULE m_h;
};

} // namespace

TEST(StandIns, OfferTheirEntriesUnderTheExactNames)
{
    const struct {
        const char* fichier;
        LPCSTR entree;
        // An ordinal is a small number held in a pointer, so printing entree as text would read
        // address 1. Failure messages use this label instead.
        const char* libelle;
    } cas[] = {
        {"HealthCard.dll", "ExecuteCommandeSV", "ExecuteCommandeSV"},
        {"HealthCard.dll", "VerifieArchivageDesFichiersRS_", "VerifieArchivageDesFichiersRS_"},
        {"OrbScanning.dll", "_StartOrbScanning@4", "_StartOrbScanning@4"},
        {"OrbScanning.dll", "_StopOrbScanning@0", "_StopOrbScanning@0"},
        {"Network.dll", MAKEINTRESOURCEA(1), "ordinal 1"},
        {"SchemaCheck.dll", MAKEINTRESOURCEA(1), "ordinal 1"},
    };
    for (const auto& c : cas) {
        Bibliotheque bibliotheque(c.fichier);
        ASSERT_NE(nullptr, bibliotheque.get()) << c.fichier;
        EXPECT_NE(nullptr, bibliotheque.Entree(c.entree)) << c.fichier << " " << c.libelle;
    }
    EXPECT_NE(INVALID_FILE_ATTRIBUTES, GetFileAttributesA(BinPath("BackupDesk.exe").c_str()));
}

TEST(StandIns, HealthCardRecordsEachCommand)
{
    Bibliotheque carte("HealthCard.dll");
    using Commande = int(__stdcall*)(HWND, const char*, int);
    using Verification = int(__stdcall*)();
    auto commande = carte.Entree<Commande>("ExecuteCommandeSV");
    auto verification = carte.Entree<Verification>("VerifieArchivageDesFichiersRS_");
    ASSERT_NE(nullptr, commande);
    ASSERT_NE(nullptr, verification);

    LecteurJournal journal;
    // The start command (no text, code 5), then the quit command.
    EXPECT_NE(0, commande(nullptr, nullptr, 5));
    EXPECT_NE(0, commande(nullptr, "Q", 0));
    EXPECT_NE(0, verification());

    const auto lignes = journal.Nouvelles();
    ASSERT_EQ(3u, lignes.size());
    // The null window is written as 0 and the null text as <aucune>, which keeps it distinct from
    // a real text.
    EXPECT_EQ((LigneJournal{"HealthCard.dll", "ExecuteCommandeSV", "0", "<aucune>", "5"}), lignes[0]);
    EXPECT_EQ((LigneJournal{"HealthCard.dll", "ExecuteCommandeSV", "0", "Q", "0"}), lignes[1]);
    EXPECT_EQ((LigneJournal{"HealthCard.dll", "VerifieArchivageDesFichiersRS_"}), lignes[2]);
}

TEST(StandIns, ScanningStopsTheWindowItStarted)
{
    Bibliotheque numerisation("OrbScanning.dll");
    using Demarrer = void(__stdcall*)(HWND);
    using Arreter = void(__stdcall*)();
    auto demarrer = numerisation.Entree<Demarrer>("_StartOrbScanning@4");
    auto arreter = numerisation.Entree<Arreter>("_StopOrbScanning@0");
    ASSERT_NE(nullptr, demarrer);
    ASSERT_NE(nullptr, arreter);

    LecteurJournal journal;
    // The handle is only a value to follow: 0x1234 is 4096 + 512 + 48 + 4 = 4660, the decimal text
    // expected in the journal.
    const HWND fenetre = reinterpret_cast<HWND>(static_cast<UINT_PTR>(0x1234));
    demarrer(fenetre);
    arreter();
    arreter(); // a second stop serves nothing any more

    const auto lignes = journal.Nouvelles();
    ASSERT_EQ(3u, lignes.size());
    EXPECT_EQ((LigneJournal{"OrbScanning.dll", "_StartOrbScanning@4", "4660"}), lignes[0]);
    EXPECT_EQ((LigneJournal{"OrbScanning.dll", "_StopOrbScanning@0", "4660"}), lignes[1]);
    // The first stop used up the stored window, so the second one still writes a line, but with 0.
    EXPECT_EQ((LigneJournal{"OrbScanning.dll", "_StopOrbScanning@0", "0"}), lignes[2]);
}

TEST(StandIns, NetworkOrdinalOneIsTheLibrarysOneObject)
{
    Bibliotheque bibliotheque("Network.dll");
    auto entree = bibliotheque.Entree<PFN_DONNE_FILE_RESEAU>(MAKEINTRESOURCEA(1));
    ASSERT_NE(nullptr, entree);
    CFileReseau* objet = entree();
    ASSERT_NE(nullptr, objet);
    EXPECT_EQ(objet, entree());
    // The same object as the linked entry gives.
    EXPECT_EQ(objet, DonneFileReseau());
}

TEST(StandIns, NetworkDisconnectWithoutConnectionIsHarmless)
{
    CFileReseau* reseau = DonneFileReseau();
    // The object is shared by the whole process, so a connection left open elsewhere would change
    // the lines expected below.
    ASSERT_FALSE(reseau->EstConnecte());
    LecteurJournal journal;
    reseau->Deconnection();
    reseau->SendMessages(0, 2, 15);
    EXPECT_FALSE(reseau->EstConnecte());
    const auto lignes = journal.Nouvelles();
    ASSERT_EQ(2u, lignes.size());
    EXPECT_EQ((LigneJournal{"Network.dll", "Deconnection", "non connecte"}), lignes[0]);
    EXPECT_EQ((LigneJournal{"Network.dll", "SendMessages", "0", "2", "15", "non connecte"}), lignes[1]);
}
