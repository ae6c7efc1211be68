// The database version check: the data file of the current data folder must
// be an SQLite database (or still empty), of the expected version when the
// settings name one.
#include <gtest/gtest.h>

#include <windows.h>

#include <optional>
#include <string>

#include <sqlite3.h>

#include "common32.h"
#include "dossier_donnees.h"
#include "services_journal.h"
#include "support/app_folder.h"
#include "support/registry.h"

using namespace qxtest;
using qxperiphery::DossierDonneesDeTest;

namespace {

using Verification = BOOL(__stdcall*)();

// A real database file with this user version.
bool CreerBase(const std::string& chemin, int version)
{
    sqlite3* base = nullptr;
    if (sqlite3_open(chemin.c_str(), &base) != SQLITE_OK) {
        // SQLite can hand out a handle even when opening fails, and it has to be closed all the
        // same.
        sqlite3_close(base);
        return false;
    }
    const std::string sql = "CREATE TABLE t(x); PRAGMA user_version = " + std::to_string(version) + ";";
    const bool ok = sqlite3_exec(base, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
    // Closed before returning, so the check that follows meets a finished file that this process
    // no longer holds open.
    sqlite3_close(base);
    return ok;
}

// The expected version in the settings store while the object lives.
class VersionAttendue {
public:
    // No version means the setting is absent, which is a different case from a stored 0; anything
    // left from before is therefore deleted rather than set to 0.
    explicit VersionAttendue(std::optional<int> version)
    {
        if (version)
            EcrireApplicationIni("BASE", "VersionSchema", *version);
        else
            Effacer();
    }
    ~VersionAttendue() { Effacer(); }
    // A copy would delete the setting at its own end while the first object still relies on it.
    VersionAttendue(const VersionAttendue&) = delete;
    VersionAttendue& operator=(const VersionAttendue&) = delete;

private:
    static void Effacer()
    {
        // The result is ignored because the value is often not there, as in the cases that expect
        // no version.
        RegDeleteValue(HKEY_CURRENT_USER, std::string(DonneCleParametres().GetString()) + "\\BASE", "VersionSchema");
    }
};

} // namespace

TEST(SchemaCheck, AcceptsOnlyADatabaseOfTheExpectedVersion)
{
    enum class Fichier { Absent, Vide, Base7, Texte, EnteteCoupee };
    // Each row pairs a file state with an expected version. An empty file passes only while no
    // version is asked for, and 0 is written to the settings yet accepts database 7 like no
    // setting at all.
    const struct {
        const char* libelle;
        Fichier fichier;
        std::optional<int> attendue;
        BOOL resultat;
    } cas[] = {
        {"no data file", Fichier::Absent, std::nullopt, FALSE},
        {"empty, any version", Fichier::Vide, std::nullopt, TRUE},
        {"empty, version 3 expected", Fichier::Vide, 3, FALSE},
        {"database 7, any version", Fichier::Base7, std::nullopt, TRUE},
        {"database 7, 0 = any version", Fichier::Base7, 0, TRUE},
        {"database 7, 7 expected", Fichier::Base7, 7, TRUE},
        {"database 7, 8 expected", Fichier::Base7, 8, FALSE},
        {"not a database", Fichier::Texte, std::nullopt, FALSE},
        {"header cut short", Fichier::EnteteCoupee, std::nullopt, FALSE},
    };

    HMODULE bibliotheque = LoadLibraryA(BinPath("SchemaCheck.dll").c_str());
    ASSERT_NE(nullptr, bibliotheque);
    // The function is fetched by export ordinal 1, not by name, so renumbering the library's
    // exports breaks this test.
    auto verifier = reinterpret_cast<Verification>(reinterpret_cast<void (*)()>(GetProcAddress(bibliotheque, MAKEINTRESOURCEA(1))));
    ASSERT_NE(nullptr, verifier);

    for (const auto& c : cas) {
        // A new folder for each row, so no data file survives from the previous one; it has to
        // exist before the check runs, which finds its file through the current data folder.
        DossierDonneesDeTest donnees;
        const std::string fichier = donnees.Chemin() + "DATAS.dex";
        switch (c.fichier) {
        case Fichier::Absent:
            break;
        case Fichier::Vide:
            ASSERT_TRUE(donnees.Dossier().WriteFile("DATAS.dex", ""));
            break;
        case Fichier::Base7:
            ASSERT_TRUE(CreerBase(fichier, 7));
            break;
        case Fichier::Texte:
            // 200 bytes is longer than SQLite's 100-byte header, so the content and not the length
            // is what gets this file refused.
            ASSERT_TRUE(donnees.Dossier().WriteFile("DATAS.dex", std::string(200, 'x')));
            break;
        case Fichier::EnteteCoupee:
            // The explicit length keeps the zero byte: 15 characters and the terminator make the
            // 16-byte signature, with the rest of the header missing.
            ASSERT_TRUE(donnees.Dossier().WriteFile("DATAS.dex", std::string("SQLite format 3\0", 16)));
            break;
        }
        VersionAttendue version(c.attendue);
        // Made just before the call, so the journal holds this row's line only.
        qxperiphery::LecteurJournal journal;
        EXPECT_EQ(c.resultat, verifier()) << c.libelle;
        const auto lignes = journal.Nouvelles("SchemaCheck.dll", "VerifieVersionBase");
        // Exactly one line is expected per call, for refusals as well as acceptances.
        ASSERT_EQ(1u, lignes.size()) << c.libelle;
        ASSERT_GE(lignes[0].size(), 4u);
        // Field 2 is the path checked, compared without regard to case as Windows paths are; field
        // 3 is the result as "1" or "0".
        EXPECT_EQ(0, lstrcmpiA(fichier.c_str(), lignes[0][2].c_str())) << lignes[0][2];
        EXPECT_EQ(c.resultat ? "1" : "0", lignes[0][3]) << c.libelle;
    }
    FreeLibrary(bibliotheque);
}
