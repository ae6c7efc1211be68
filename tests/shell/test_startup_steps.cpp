// The start-up steps that prepare the ground: engine settings, language
// library, help file, first-run flags.
#include <gtest/gtest.h>

#include <vector>

#include "edition_registry.h"
#include "engine_settings.h"
#include "help_file.h"
#include "language_library.h"
#include "support/registry.h"
#include "support/temp_folder.h"

using namespace qxtest;

namespace {

// It has to be a constant expression: the braces below narrow products of it to DWORD, which is
// allowed only for constants that fit. Being 64 bits wide, it also keeps 8192 * kMo, which exceeds
// 32 bits, from overflowing.
constexpr DWORDLONG kMo = 1024 * 1024;
// The two spaces before 6.15 belong to the key name; with a single one the reads would look in
// another key.
const char kCleParametres[] =
    "Software\\Btrieve Technologies\\Microkernel Workstation Engine\\Version  6.15\\Settings";
const char kCleInterface[] =
    "Software\\Btrieve Technologies\\Microkernel Workstation Engine\\Version  6.15\\"
    "Microkernel Interface\\Settings";

} // namespace

TEST(EngineSettings, CacheIsAQuarterOfMemoryUpTo32MB)
{
    // A quarter of 64 MB is 16 MB and of 100 MB is 25 MB. 128 MB lands exactly on the 32 MB limit,
    // and 512 MB, whose quarter would be 128 MB, is held there.
    struct Cas { DWORDLONG memoire; DWORD cache; } cas[] = {
        {64 * kMo, 16 * kMo},
        {100 * kMo, 25 * kMo},
        {128 * kMo, 32 * kMo},
        {512 * kMo, 32 * kMo},
        {8192 * kMo, 32 * kMo},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(c.cache, CalculerTailleCacheMoteur(c.memoire)) << c.memoire / kMo << " MB";
}

TEST(EngineSettings, WritesBothKeysWithNumbersAndTexts)
{
    // Values left by an earlier run could satisfy the checks, so the branch is removed before the
    // writing and again at the end.
    RegDeleteTree(HKEY_LOCAL_MACHINE, "Software\\Btrieve Technologies");
    EcrireParametresMoteur(HKEY_LOCAL_MACHINE, 64 * kMo);

    // None of the expected numbers is 0, so value_or(0) makes a missing value, or one that is not
    // a REG_DWORD, fail the check.
    EXPECT_EQ(1u, RegReadDword(HKEY_LOCAL_MACHINE, kCleInterface, "Local").value_or(0));
    EXPECT_EQ(16u, RegReadDword(HKEY_LOCAL_MACHINE, kCleInterface, "Load Retries").value_or(0));
    // The size is stored in bytes: 64 MB of memory gives 16 * 1048576 = 16777216.
    EXPECT_EQ(16 * kMo, RegReadDword(HKEY_LOCAL_MACHINE, kCleParametres, "Cache Size").value_or(0));
    EXPECT_EQ(512u, RegReadDword(HKEY_LOCAL_MACHINE, kCleParametres, "Max Files").value_or(0));
    // This setting is a text although it looks like a number; RegReadString gives nothing for a
    // REG_DWORD.
    EXPECT_EQ("1", RegReadString(HKEY_LOCAL_MACHINE, kCleParametres, "Balanced Trees").value_or("<absent>"));
    EXPECT_EQ("C:\\WINDOWS\\MKDEWE.TRA", RegReadString(HKEY_LOCAL_MACHINE, kCleParametres, "Trace File").value_or("<absent>"));
    // The value must exist and be empty. The "<absent>" default keeps a missing value from passing
    // as an empty one.
    EXPECT_EQ("", RegReadString(HKEY_LOCAL_MACHINE, kCleParametres, "Work Space").value_or("<absent>"));
    EXPECT_EQ(32u, RegReadDword(HKEY_LOCAL_MACHINE, kCleParametres, "Trace Keybuf Len").value_or(0));
    RegDeleteTree(HKEY_LOCAL_MACHINE, "Software\\Btrieve Technologies");
}

TEST(LanguageLibrary, FallsBackThroughTheCandidates)
{
    // The expected order is UiTextLOC, the exact language, the same primary language with its
    // default sublanguage (0xC0A to 40A, 0x816 to 416), then 40C. The last row has no files at all
    // and still expects the 40C name.
    struct Cas {
        std::vector<const char*> fichiers; // present in the application folder
        WORD langue;
        const char* attendu;
    } cas[] = {
        {{"UiText40C.dll", "UiText40A.dll"}, 0xC0A, "UiText40A.dll"},
        {{"UiText40C.dll", "UiText416.dll"}, 0x816, "UiText416.dll"},
        {{"UiText40C.dll"}, 0x409, "UiText40C.dll"},
        {{"UiText40C.dll", "UiText409.dll"}, 0x409, "UiText409.dll"},
        {{"UiText40C.dll", "UiText409.dll", "UiTextLOC.dll"}, 0x409, "UiTextLOC.dll"},
        {{"UiText40C.dll", "UiTextC0A.dll", "UiText40A.dll"}, 0xC0A, "UiTextC0A.dll"},
        {{}, 0x407, "UiText40C.dll"},
    };
    for (const Cas& c : cas) {
        // A new folder for each row, so that files of the row before cannot be chosen.
        TempFolder dossier;
        for (const char* nom : c.fichiers)
            dossier.WriteFile(nom, "x");
        // The backslash is added here because the expected path is this folder with the file name
        // joined straight on.
        CString dossierApp = CString(dossier.Path().c_str()) + "\\";
        EXPECT_EQ(dossierApp + c.attendu, ChoisirFichierRessourcesLangue(dossierApp, c.langue))
            << c.attendu << " / " << std::hex << c.langue;
    }
}

TEST(HelpFile, ByEditionAndLanguage)
{
    const CString app = "C:\\QUARTEX\\";
    // The rows pass primary language ids such as LANG_GERMAN, not full ids like the 0x407 used
    // above. German leads edition 0 to the Help-409 folder, but edition 3 to its own file beside
    // the program.
    struct Cas { int edition; WORD langue; const char* attendu; } cas[] = {
        {0, LANG_FRENCH, "C:\\QUARTEX\\QUARTEX.CHM"},
        {0, LANG_GERMAN, "C:\\QUARTEX\\Help\\Help-409\\QUARTEX.CHM"},
        {1, LANG_SWEDISH, "C:\\QUARTEX\\Help\\Help-409\\QUARTEX.CHM"},
        {0, LANG_RUSSIAN, "C:\\QUARTEX\\QUARTEX.CHM"},
        {3, LANG_GERMAN, "C:\\QUARTEX\\POLYMAR2000.CHM"},
        {4, LANG_ENGLISH, "C:\\QUARTEX\\QUARTEX.CHM"},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(CString(c.attendu), CheminFichierAide(c.edition, c.langue, app))
            << c.edition << "/" << c.langue;
}

TEST(FirstRun, FlagsLandInTheEditionRoot)
{
    // The first read must find nothing, so the branch goes before it.
    RegDeleteTree(HKEY_CURRENT_USER, "Software\\QUARTELIS");
    EXPECT_TRUE(LireAfficherSetup().IsEmpty());
    // Both calls are made before either value is checked: together they must leave both flags, and
    // the second must not disturb the first.
    EcrireIndicateurAffichage(0);
    EcrireIndicateurAffichage(1);
    EXPECT_EQ("Yes", RegReadString(HKEY_CURRENT_USER, "Software\\QUARTELIS", "Afficher_Setup").value_or("<absent>"));
    EXPECT_EQ("Yes", RegReadString(HKEY_CURRENT_USER, "Software\\QUARTELIS", "Afficher_RDV").value_or("<absent>"));
    EXPECT_EQ(CString("Yes"), LireAfficherSetup());
    RegDeleteTree(HKEY_CURRENT_USER, "Software\\QUARTELIS");
}

TEST(LanguageLibrary, BaseLibraryAnswersOnOrdinalOne)
{
    HMODULE base = LoadLibraryA("UiText32.dll");
    ASSERT_NE(nullptr, base);
    using Entree = LONG(__stdcall*)();
    // The function is looked up by ordinal, with the number passed in place of a name. The cast
    // must agree with the library on calling convention and arguments, since nothing checks it.
    auto entree = reinterpret_cast<Entree>(GetProcAddress(base, MAKEINTRESOURCEA(1)));
    ASSERT_NE(nullptr, entree);
    // Only the step between two calls is checked, not the starting number: if the first answers 5,
    // the second must answer 6. Storing the first answer fixes the order of the calls.
    LONG premier = entree();
    EXPECT_EQ(premier + 1, entree());
    // The entry pointer is not to be used once the library is released, so this comes after the
    // last call.
    FreeLibrary(base);
}
