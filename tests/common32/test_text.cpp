// Text helpers.
#include <gtest/gtest.h>

#include "common32.h"

TEST(SousChaine, FieldsOfATable)
{
    struct Cas {
        const char* texte;
        int champ;
        const char* separateur;
        const char* attendu;
    };
    // A text with n separators has n + 1 fields, numbered from 0, or from -1 when counted from the
    // end. With three fields, -3 is the first and -4 is outside. A missing field and an empty one
    // both give an empty text, so callers cannot tell them apart. An empty separator leaves the
    // text whole as field 0.
    const Cas cas[] = {
        {"Légende\nBulle\nBarre d'état", 0, "\n", "Légende"},
        {"Légende\nBulle\nBarre d'état", 1, "\n", "Bulle"},
        {"Légende\nBulle\nBarre d'état", 2, "\n", "Barre d'état"},
        {"Légende\nBulle\nBarre d'état", 3, "\n", ""},        // missing field
        {"Légende\nBulle\nBarre d'état", -1, "\n", "Barre d'état"}, // from the end
        {"Légende\nBulle\nBarre d'état", -3, "\n", "Légende"},
        {"Légende\nBulle\nBarre d'état", -4, "\n", ""},
        {"", 0, ";", ""},                   // empty text
        {"", 1, ";", ""},
        {"seul", 0, ";", "seul"},           // no separator: the whole text is field 0
        {"seul", 1, ";", ""},
        {";a;", 0, ";", ""},                // separators at both ends
        {";a;", 1, ";", "a"},
        {";a;", 2, ";", ""},
        {";a;", 3, ";", ""},
        {"a;;b", 1, ";", ""},               // empty field in the middle
        {"a;;b", 2, ";", "b"},
        {"SCP ou SCM ou SEL", 1, " ou ", "SCM"}, // separators of several characters
        {"SCP ou SCM ou SEL", 2, " ou ", "SEL"},
        {"a;b", 0, "", "a;b"},              // empty separator
        {"a;b", 1, "", ""},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << '"' << c.texte << "\" field " << c.champ);
        EXPECT_EQ(SousChaine(c.texte, c.champ, c.separateur), c.attendu);
    }
    // A null text is treated as an empty one.
    EXPECT_EQ(SousChaine(nullptr, 0, ";"), "");
    EXPECT_EQ(SousChaine("PORTRAIT;12;3", 1, ';'), "12");
    // Tab-separated lines read from the end, as the drug-database search does.
    EXPECT_EQ(SousChaine("x\tAspirine\tASP01\t", -3, "\t"), "Aspirine");
    EXPECT_EQ(SousChaine("x\tAspirine\tASP01\t", -2, "\t"), "ASP01");
}

TEST(TextHelpers, ReplaceCountAndFileNames)
{
    CString t = "Nom %1 prénom %1 %2";
    // The text is changed in place and the number of replacements is returned.
    EXPECT_EQ(ReplaceSeparator(t, "%1", "DUPONT"), 2);
    EXPECT_EQ(t, "Nom DUPONT prénom DUPONT %2");
    // An empty text to look for matches nothing; the count is 0 and t stays as it is.
    EXPECT_EQ(ReplaceSeparator(t, "", "x"), 0);
    // A null replacement deletes the text found.
    EXPECT_EQ(ReplaceSeparator(t, "%2", nullptr), 1);
    EXPECT_EQ(t, "Nom DUPONT prénom DUPONT ");

    EXPECT_EQ(NombreDOccurences("a\nb\nc", "\n"), 2);
    EXPECT_EQ(NombreDOccurences("aaaa", "aa"), 2); // not overlapping
    EXPECT_EQ(NombreDOccurences("", "\n"), 0);
    EXPECT_EQ(NombreDOccurences("abc", ""), 0);
    EXPECT_EQ(NombreDOccurences("a;b;c;", ';'), 3);

    EXPECT_EQ(GetFileNameOnly("C:\\Quartelis\\Textes\\lettre.doc"), "lettre.doc");
    EXPECT_EQ(GetFileNameOnly("C:/a/b.txt"), "b.txt");
    // The colon of a drive also ends the folder part, and a path ending in a backslash has no file
    // name, so it gives an empty text.
    EXPECT_EQ(GetFileNameOnly("C:b.txt"), "b.txt");
    EXPECT_EQ(GetFileNameOnly("b.txt"), "b.txt");
    EXPECT_EQ(GetFileNameOnly("C:\\dossier\\"), "");
}

TEST(TextHelpers, CapitalsKnowAccentedLetters)
{
    struct Cas {
        const char* texte;
        int mode;
        const char* attendu;
    };
    // Mode 0 raises only the first letter of the text. Mode 1 does so for each word, where a
    // blank, a hyphen or an apostrophe starts a new one, and lowers the other letters: MARIE
    // becomes Marie.
    const Cas cas[] = {
        {"éric", 0, "Éric"},
        {"jean-pierre", 0, "Jean-pierre"},
        {"jean-pierre", 1, "Jean-Pierre"},
        {"MARIE o'NEIL", 1, "Marie O'Neil"},
        {"", 1, ""},
    };
    for (const Cas& c : cas) {
        CString t = c.texte;
        EXPECT_EQ(MakeFirstUpper(t, c.mode), c.attendu) << c.texte;
        // The function both returns the result and modifies its argument, so a caller who needs
        // the original must copy it first.
        EXPECT_EQ(t, c.attendu) << "changed in place";
    }
    EXPECT_EQ(ConvertStringMinusculeToMajuscule("hélène müller"), "HÉLÈNE MÜLLER");
}

TEST(TextHelpers, FrenchTelephoneNumbersAreGroupedByTwo)
{
    // Points, hyphens and blanks are removed before grouping, and only a plain ten-digit number is
    // regrouped. International and short numbers come back as typed.
    EXPECT_EQ(FormateTelephoneStr("0123456789"), "01 23 45 67 89");
    EXPECT_EQ(FormateTelephoneStr(" 01.23.45-67 89 "), "01 23 45 67 89");
    EXPECT_EQ(FormateTelephoneStr("+33 1 23 45 67 89"), "+33 1 23 45 67 89");
    EXPECT_EQ(FormateTelephoneStr("12345"), "12345");
    EXPECT_EQ(FormateTelephoneStr(""), "");
}
