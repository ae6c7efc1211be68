// The application's settings profile in HKCU with nested section paths, and
// in an INI file without a registry key.
#include <gtest/gtest.h>

#include "support/registry.h"
#include "support/temp_folder.h"
#include "ui_test_support.h"

using namespace qxtest;

namespace {

const char kKey[] = "QXTEST-AFXUI";
const char kRoot[] = "Software\\QXTEST-AFXUI";
const char kProfile[] = "Software\\QXTEST-AFXUI\\Test afx ui";

// Deletes the test key before each test as well as after it, so values left by an interrupted run
// cannot satisfy a later check.
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegDeleteTree(HKEY_CURRENT_USER, kRoot);
        app.SetRegistryKey(kKey);
    }
    void TearDown() override { RegDeleteTree(HKEY_CURRENT_USER, kRoot); }

    TestApplication app;
};

} // namespace

TEST_F(ProfileTest, TextsAndNumbersRoundTripUnderTheirSectionPath)
{
    // The number -1 checks that the sign survives storage as a DWORD: GetProfileInt gives back an
    // unsigned value, and the cast makes it -1 again. The empty text checks that a stored empty
    // string is not taken for a missing entry, which would give "absent".
    struct Case {
        const char* section;
        const char* entry;
        const char* text;
        int number;
    } cases[] = {
        {"Propriétés\\BarreDeTitre", "ModuleCourant", "30036", -1},
        {"RESEAU", "DelaiLecture", "", 5000},
        {"Liaison\\DentAView\\Options", "Executable", "C:\\PROGRA~1\\DIGIDENT\\DV.EXE /C", 0},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(app.WriteProfileString(c.section, c.entry, c.text)) << c.section;
        ASSERT_TRUE(app.WriteProfileInt(c.section, "Nombre", c.number)) << c.section;
    }
    // Reading starts only after every section has been written, so a section that overwrote
    // another's "Nombre" would be noticed.
    for (const Case& c : cases) {
        EXPECT_EQ(app.GetProfileString(c.section, c.entry, "absent"), c.text) << c.section;
        EXPECT_EQ(static_cast<int>(app.GetProfileInt(c.section, "Nombre", 99)), c.number) << c.section;
        // Each section is its own key under the profile: nested keys for paths.
        std::string path = std::string(kProfile) + "\\" + c.section;
        // Reads the registry directly, past the application object, to prove where the value lies.
        // The fallbacks "?" and 12345 match no case, so a missing value cannot pass.
        EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, path, c.entry).value_or("?"), c.text) << path;
        EXPECT_EQ(RegReadDword(HKEY_CURRENT_USER, path, "Nombre").value_or(12345),
                  static_cast<DWORD>(c.number))
            << path;
    }
}

TEST_F(ProfileTest, MissingValuesGiveTheDefault)
{
    EXPECT_EQ(app.GetProfileString("Propriétés\\Vidal", "Chemin", "défaut"), "défaut");
    // Leaving out the default argument means an empty string.
    EXPECT_EQ(app.GetProfileString("Propriétés\\Vidal", "Chemin"), "");
    EXPECT_EQ(app.GetProfileInt("POSTE", "MIRZAL", 7), 7u);
    // A number stored as text by another program still reads as a number;
    // a text that is no number gives the default.
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, std::string(kProfile) + "\\POSTE", "MIRZAL", "42"));
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, std::string(kProfile) + "\\POSTE", "Autre", "oui"));
    EXPECT_EQ(app.GetProfileInt("POSTE", "MIRZAL", 7), 42u);
    EXPECT_EQ(app.GetProfileInt("POSTE", "Autre", 7), 7u);
}

TEST_F(ProfileTest, NullValueRemovesTheEntryAndNullEntryTheSection)
{
    // Sets up a section with two entries and a nested section, so that removing one entry, and
    // then the whole section, can be told apart.
    app.WriteProfileString("Propriétés\\MRU", "Patient", "12;99;7;");
    app.WriteProfileString("Propriétés\\MRU\\Sous", "Cle", "x");
    app.WriteProfileInt("Propriétés\\MRU", "NombreMaximum", 10);
    // Only "Patient" goes; "NombreMaximum" beside it must still read 10.
    ASSERT_TRUE(app.WriteProfileString("Propriétés\\MRU", "Patient", nullptr));
    EXPECT_EQ(app.GetProfileString("Propriétés\\MRU", "Patient", "parti"), "parti");
    EXPECT_EQ(app.GetProfileInt("Propriétés\\MRU", "NombreMaximum", 0), 10u);
    // The section's key still has the subkey "Sous" at this point, and RegDeleteKey refuses a key
    // with subkeys, so the removal has to take the whole tree. The parent "Propriétés" must stay.
    ASSERT_TRUE(app.WriteProfileString("Propriétés\\MRU", nullptr, nullptr));
    EXPECT_FALSE(RegKeyExists(HKEY_CURRENT_USER, std::string(kProfile) + "\\Propriétés\\MRU"));
    EXPECT_TRUE(RegKeyExists(HKEY_CURRENT_USER, std::string(kProfile) + "\\Propriétés"));
}

TEST_F(ProfileTest, TheProfileIsNamedAfterTheApplicationWhenTheKeyIsSet)
{
    // The name has to change before SetRegistryKey, since the profile path is built from it in
    // that call. The fixture has already made the call once under the old name, so this also shows
    // that a second call replaces the path.
    app.m_pszAppName = "Quartelis XP";
    app.SetRegistryKey("QXTEST-AFXUI");
    app.WriteProfileInt("Propriétés\\BarreDeStatus", "Visible", 0);
    EXPECT_EQ(RegReadDword(HKEY_CURRENT_USER, std::string(kRoot) + "\\Quartelis XP\\Propriétés\\BarreDeStatus",
                           "Visible")
                  .value_or(9),
              0u);
}

TEST(ProfileIni, WithoutARegistryKeyTheIniFileHoldsTheSettings)
{
    TempFolder folder("afxui");
    TestApplication app;
    std::string ini = folder.File("test.ini");
    // No SetRegistryKey call is made in this test; that is what sends the settings to the file
    // named here.
    app.m_pszProfileName = ini.c_str();
    ASSERT_TRUE(app.WriteProfileString("Section", "Texte", "valeur"));
    ASSERT_TRUE(app.WriteProfileInt("Section", "Nombre", 31));
    EXPECT_EQ(app.GetProfileString("Section", "Texte", ""), "valeur");
    EXPECT_EQ(app.GetProfileInt("Section", "Nombre", 0), 31u);
    // Looks into the file itself, because a matching GetProfileString alone would not show where
    // the value was kept.
    EXPECT_NE(folder.ReadFile("test.ini").find("Texte=valeur"), std::string::npos);
}
