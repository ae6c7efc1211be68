// The settings store, the edition and language that place it, INI files and WIN.INI.
#include "store_fixture.h"

#include "support/temp_folder.h"

#include <fstream>
#include <sstream>

using namespace qxtest;

using SettingsStore = MagasinPropre;

// Each value is written through the library, then read straight from the registry and again
// through the library. The direct read is what pins the location: a write and a read that were
// wrong in the same way would still agree with each other.
TEST_F(SettingsStore, FrenchEditionZeroWritesUnderQuartelis40C)
{
    ASSERT_TRUE(EcrireApplicationIni("Propriétés\\BarreDeTitre", "EditRectColor", 0x123456));
    ASSERT_TRUE(EcrireApplicationIni("CHEMIN", "SVINI", "C:\\Sesam\\pyxvital.ini"));

    // Nested keys, one per part of the section path.
    EXPECT_EQ(RegReadDword(HKEY_CURRENT_USER, kCleFrancaise + "\\Propriétés\\BarreDeTitre", "EditRectColor"),
              0x123456u);
    EXPECT_EQ(RegReadString(HKEY_CURRENT_USER, kCleFrancaise + "\\CHEMIN", "SVINI"), "C:\\Sesam\\pyxvital.ini");
    // The defaults given here differ from the stored values, so a read that missed the key would
    // show.
    EXPECT_EQ(LireApplicationIni("Propriétés\\BarreDeTitre", "EditRectColor", 0), 0x123456);
    EXPECT_EQ(LireApplicationIni("CHEMIN", "SVINI", "absent"), "C:\\Sesam\\pyxvital.ini");
}

TEST_F(SettingsStore, AnotherLanguageOrEditionUsesAnotherKey)
{
    struct Cas {
        int edition;
        LANGID langue;
        const char* cle;
    };
    // The key is made of Software, a name joined to the language in hexadecimal, and the edition's
    // own name. Editions 0 and 1 share the middle part and differ only in the last one.
    const Cas cas[] = {
        {0, 0x409, "Software\\QUARTELIS-409\\QUARTELIS"},
        {1, 0x40C, "Software\\QUARTELIS-40C\\Quartelis XP"},
        {3, 0x40C, "Software\\POLYMAR-40C\\POLYMAR 2000"},
        {4, 0x40C, "Software\\KEVRA-40C\\KEVRA"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.cle);
        // The edition goes first and the language second: a change of edition may bring in that
        // edition's own stored language, as EachEditionReadsItsOwnLanguageChoice shows, and would
        // undo a language set before it.
        FixeProjectType(c.edition);
        FixeLangID(c.langue);
        EXPECT_EQ(DonneCleParametres(), c.cle);
        ASSERT_TRUE(EcrireApplicationIni("RESEAU", "DelaiLecture", 7000));
        EXPECT_EQ(RegReadDword(HKEY_CURRENT_USER, std::string(c.cle) + "\\RESEAU", "DelaiLecture"), 7000u);
        // Nothing of it shows in the French store of edition 0.
        FixeProjectType(0);
        FixeLangID(0x40C);
        // Getting the default 5000 rather than the 7000 just written shows that the two stores are
        // apart.
        EXPECT_EQ(LireApplicationIni("RESEAU", "DelaiLecture", 5000), 5000);
    }
}

TEST_F(SettingsStore, MissingValuesGiveTheDefault)
{
    EXPECT_EQ(LireApplicationIni("RESEAU", "DelaiLecture", 5000), 5000);
    // The default comes back unchanged even when negative, so a caller using -1 as a marker cannot
    // tell it from a stored -1.
    EXPECT_EQ(LireApplicationIni("RESEAU", "DelaiLecture", -1), -1);
    EXPECT_EQ(LireApplicationIni("CHEMIN", "SVINI", "C:\\defaut.ini"), "C:\\defaut.ini");
    // A null default is accepted and gives an empty text.
    EXPECT_EQ(LireApplicationIni("CHEMIN", "SVINI", nullptr), "");
    // A stored empty text is a value, not a missing one.
    ASSERT_TRUE(EcrireApplicationIni("CHEMIN", "SVINI", ""));
    EXPECT_EQ(LireApplicationIni("CHEMIN", "SVINI", "C:\\defaut.ini"), "");
    // The key exists now, the value still does not.
    EXPECT_EQ(LireApplicationIni("CHEMIN", "Autre", "d"), "d");
}

TEST_F(SettingsStore, NumbersAndTextsKeepTheirOwnRegistryTypes)
{
    ASSERT_TRUE(EcrireApplicationIni("SESAM", "UseRESIP", 1));
    ASSERT_TRUE(EcrireApplicationIni("SESAM", "Nom", "RESIP"));
    // The zero and the 0xFF are there on purpose: a value handled as text would stop at the first
    // byte.
    const unsigned char octets[] = {0, 1, 2, 0xFF};
    ASSERT_TRUE(EcrireApplicationIni("SESAM", "Octets", octets, sizeof octets));

    EXPECT_EQ(TypeDeValeur(kCleFrancaise + "\\SESAM", "UseRESIP"), static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(TypeDeValeur(kCleFrancaise + "\\SESAM", "Nom"), static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(TypeDeValeur(kCleFrancaise + "\\SESAM", "Octets"), static_cast<DWORD>(REG_BINARY));

    // A read of one form never answers a value of another form.
    EXPECT_EQ(LireApplicationIni("SESAM", "UseRESIP", "defaut"), "defaut");
    // No conversion is tried between forms: a number asked of a text value gives the default, not
    // 0 or a parsed number. The binary read has no default and reports the mismatch by returning
    // false.
    EXPECT_EQ(LireApplicationIni("SESAM", "Nom", 42), 42);
    std::vector<BYTE> lus;
    EXPECT_FALSE(LireApplicationIniBinaire("SESAM", "Nom", lus));
    ASSERT_TRUE(LireApplicationIniBinaire("SESAM", "Octets", lus));
    EXPECT_EQ(lus, std::vector<BYTE>(octets, octets + sizeof octets));
}

TEST_F(SettingsStore, NegativeNumbersAndAccentedTextsRoundTrip)
{
    // Numbers are stored as REG_DWORD, which has no sign: -3 is kept as 0xFFFFFFFD and must be
    // turned back into a signed int when read.
    ASSERT_TRUE(EcrireApplicationIni("Utilisateur", "Index", -3));
    EXPECT_EQ(LireApplicationIni("Utilisateur", "Index", 0), -3);
    ASSERT_TRUE(EcrireApplicationIni("Propriétés\\BarreDeBoutonDeModule", "ModuleOuvertParDéfaut", "Fiche d'état civil"));
    EXPECT_EQ(LireApplicationIni("Propriétés\\BarreDeBoutonDeModule", "ModuleOuvertParDéfaut", ""),
              "Fiche d'état civil");
}

TEST_F(SettingsStore, SectionPathsAreNestedWhateverTheirStrayBackslashes)
{
    // Leading, doubled and trailing backslashes count for nothing, so this path gives the same
    // three nested keys as the tidy spelling read below. Callers may therefore join section names
    // without checking their ends.
    ASSERT_TRUE(EcrireApplicationIni("\\Propriétés\\\\Modules\\Etat-civil\\", "CouleurNomSV", 255));
    EXPECT_EQ(RegReadDword(HKEY_CURRENT_USER, kCleFrancaise + "\\Propriétés\\Modules\\Etat-civil", "CouleurNomSV"),
              255u);
    EXPECT_EQ(LireApplicationIni("Propriétés\\Modules\\Etat-civil", "CouleurNomSV", 0), 255);
}

TEST_F(SettingsStore, TextReadIntoABufferIsCutToItsSize)
{
    ASSERT_TRUE(EcrireApplicationIni("CHEMIN", "SVINI", "0123456789"));
    // Six bytes hold five characters and the final zero, hence 01234 below, while the returned
    // CString keeps the whole text.
    char tampon[6];
    // Filled with x so that no zero is there by chance; a missing terminator would then show in
    // the comparison.
    memset(tampon, 'x', sizeof tampon);
    CString texte = LireApplicationIni("CHEMIN", "SVINI", "", tampon, sizeof tampon);
    EXPECT_EQ(texte, "0123456789");
    EXPECT_EQ(std::string(tampon), "01234");
}

TEST_F(SettingsStore, LanguageComesFromTheStoredChoice)
{
    struct Cas {
        const char* stocke; // nullptr: no value
        LANGID langue;
    };
    // The choice is read as a hexadecimal LANGID in either case. No value, an empty one, zero, a
    // word or more than four digits all fall back to 0x40C.
    const Cas cas[] = {
        {"40C", 0x40C}, {"409", 0x409}, {"c0a", 0xC0A}, {"816", 0x816},
        {nullptr, 0x40C}, {"", 0x40C}, {"FRANCAIS", 0x40C}, {"12345", 0x40C}, {"0", 0x40C},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.stocke ? c.stocke : "(none)");
        // Removes what the previous row stored; without this the row with no value would read the
        // old one.
        RegDeleteValue(HKEY_CURRENT_USER, "Software\\QUARTELIS", "ThreadLocal");
        if (c.stocke) {
            ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "Software\\QUARTELIS", "ThreadLocal", c.stocke));
        }
        // Zero forgets the language held in memory, so the next GetLangID reads the registry
        // again.
        FixeLangID(0);
        EXPECT_EQ(GetLangID(), c.langue);
        // The primary language is the low ten bits of the LANGID: 0xC0A gives 0x0A and 0x40C gives
        // 0x0C.
        EXPECT_EQ(GetPrimaryLangID(), PRIMARYLANGID(c.langue));
    }
}

TEST_F(SettingsStore, LanguageStaysForTheRunOnceRead)
{
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "Software\\QUARTELIS", "ThreadLocal", "409"));
    FixeLangID(0);
    EXPECT_EQ(GetLangID(), 0x409);
    // A new choice is for the next start: the settings of this run stay where they are.
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "Software\\QUARTELIS", "ThreadLocal", "407"));
    EXPECT_EQ(GetLangID(), 0x409);
    // The settings key follows the language kept in memory. Were it to follow the registry, a
    // change of language would move the settings in the middle of a run.
    EXPECT_EQ(DonneCleParametres(), "Software\\QUARTELIS-409\\QUARTELIS");
}

TEST_F(SettingsStore, EachEditionReadsItsOwnLanguageChoice)
{
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "Software\\QUARTELIS", "ThreadLocal", "409"));
    // Each edition keeps ThreadLocal under its own key, so the two choices do not overwrite each
    // other.
    ASSERT_TRUE(RegWriteString(HKEY_CURRENT_USER, "Software\\KEVRA", "ThreadLocal", "410"));
    FixeLangID(0);
    FixeProjectType(4);
    EXPECT_EQ(GetLangID(), 0x410);
    EXPECT_EQ(DonneCleRegistreClasse(), "KEVRA-410");
    // No FixeLangID(0) is needed here: going back to edition 0 is enough for GetLangID to answer
    // with that edition's choice instead of 0x410.
    FixeProjectType(0);
    EXPECT_EQ(GetLangID(), 0x409);
    // An unknown number leaves the current edition as it was, rather than falling back to a
    // default or failing.
    FixeProjectType(7); // not an edition: ignored
    EXPECT_EQ(GetProjectType(), 0);
}

TEST_F(SettingsStore, TitleBarTypeIsASettingDefaultingToGradientBars)
{
    EXPECT_EQ(GetProjectTitleBarType(), 1);
    ASSERT_TRUE(EcrireApplicationIni("Propriétés\\Interface", "TypeBarreDeTitre", 0));
    EXPECT_EQ(GetProjectTitleBarType(), 0);
    // A stored value outside the known types is treated like a missing one and gives 1.
    ASSERT_TRUE(EcrireApplicationIni("Propriétés\\Interface", "TypeBarreDeTitre", 5));
    EXPECT_EQ(GetProjectTitleBarType(), 1);
}

TEST(IniFiles, TextsAndNumbersRoundTripInAFile)
{
    TempFolder dossier;
    std::string fichier = dossier.File("pyxvital.ini");
    // The file does not exist yet, and reading from it gives the defaults instead of an error.
    EXPECT_EQ(LireFichierIni("Répertoires", "Interface", "C:\\INTERF", fichier.c_str()), "C:\\INTERF");
    EXPECT_EQ(LireFichierIni("Répertoires", "Delai", 250, fichier.c_str()), 250);

    ASSERT_TRUE(EcrireFichierIni("Répertoires", "Interface", "D:\\Sesam\\Interf", fichier.c_str()));
    // An INI file holds only text, so the sign has to survive being written as characters and
    // parsed again.
    ASSERT_TRUE(EcrireFichierIni("Répertoires", "Delai", -40, fichier.c_str()));
    EXPECT_EQ(LireFichierIni("Répertoires", "Interface", "", fichier.c_str()), "D:\\Sesam\\Interf");
    EXPECT_EQ(LireFichierIni("Répertoires", "Delai", 250, fichier.c_str()), -40);

    // The file is a plain INI file other programs can read.
    std::string contenu = dossier.ReadFile("pyxvital.ini");
    EXPECT_NE(contenu.find("[Répertoires]"), std::string::npos) << contenu;
    EXPECT_NE(contenu.find("Interface=D:\\Sesam\\Interf"), std::string::npos) << contenu;
}

TEST(IniFiles, NumbersWrittenByHandReadAsTheSystemReadsThem)
{
    TempFolder dossier;
    // A present value is parsed up to the first character that is not a digit: 34xyz gives 34, and
    // abc gives 0, not the default. The default 7 serves only for a missing or empty value.
    ASSERT_TRUE(dossier.WriteFile("a.ini", "[S]\nnombre= 12 \ntexte=abc\nsuite=34xyz\nvide=\n"));
    std::string fichier = dossier.File("a.ini");
    EXPECT_EQ(LireFichierIni("S", "nombre", 0, fichier.c_str()), 12);
    EXPECT_EQ(LireFichierIni("S", "texte", 7, fichier.c_str()), 0);
    EXPECT_EQ(LireFichierIni("S", "suite", 7, fichier.c_str()), 34);
    EXPECT_EQ(LireFichierIni("S", "vide", 7, fichier.c_str()), 7);
    EXPECT_EQ(LireFichierIni("S", "absent", 7, fichier.c_str()), 7);
}

TEST(IniFiles, LongTextsAreReadWhole)
{
    TempFolder dossier;
    std::string fichier = dossier.File("long.ini");
    std::string longue(3000, 'a');
    // The text is 3003 characters long and ends differently from the rest, so a read cut at a
    // fixed buffer size would lose the ending.
    longue += "fin";
    ASSERT_TRUE(EcrireFichierIni("S", "K", longue.c_str(), fichier.c_str()));
    EXPECT_EQ(LireFichierIni("S", "K", "", fichier.c_str()).str(), longue);
}

TEST(WinIni, CommandLineHandOverRoundTrips)
{
    ASSERT_TRUE(EcrireWinIni("QUARTELIS", "CmdLine", "123 /SV"));
    EXPECT_EQ(LireWinIni("QUARTELIS", "CmdLine", "absent"), "123 /SV");
    // Cleared as the running instance does after reading it.
    ASSERT_TRUE(EcrireWinIni("QUARTELIS", "CmdLine", ""));
    // A cleared value reads as empty, not as the default, so the reader can tell a command line
    // already taken from one never written.
    EXPECT_EQ(LireWinIni("QUARTELIS", "CmdLine", "absent"), "");
    ASSERT_TRUE(EcrireWinIni("QUARTELIS", "Essais", 3));
    EXPECT_EQ(LireWinIni("QUARTELIS", "Essais", 0), 3);
    EXPECT_EQ(LireWinIni("QUARTELIS", "Absent", 9), 9);
    // Seen by the system's own profile read.
    char lu[64] = "";
    GetProfileStringA("QUARTELIS", "Essais", "", lu, sizeof lu);
    EXPECT_STREQ(lu, "3");
    // A null key name deletes the whole section, which keeps the test from leaving entries in the
    // user's own WIN.INI.
    WriteProfileStringA("QUARTELIS", nullptr, nullptr);
}
