// CString, AfxCopyField and AfxFieldText.
#include "afx.h"
#include "fixture_library.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// Only 'M' uses the second number; the other rows set it to 0.
struct PartCase {
    const char* text;
    char op;        // 'M' Mid(a, b), 'm' Mid(a), 'L' Left(a), 'R' Right(a)
    int a, b;
    const char* expected;
};

class CStringParts : public ::testing::TestWithParam<PartCase> {};

TEST_P(CStringParts, ClampsOutOfRangeCounts)
{
    const PartCase& c = GetParam();
    CString s(c.text);
    CString r;
    switch (c.op) {
    case 'M': r = s.Mid(c.a, c.b); break;
    case 'm': r = s.Mid(c.a); break;
    case 'L': r = s.Left(c.a); break;
    default: r = s.Right(c.a); break;
    }
    EXPECT_STREQ(r, c.expected);
}

// A negative start becomes 0 but the count is kept: Mid(-2, 3) gives "abc", not "a". Counts beyond
// the end stop at the end, and negative counts give an empty string.
INSTANTIATE_TEST_SUITE_P(Table, CStringParts, ::testing::Values(
    PartCase{"abcdef", 'M', 1, 3, "bcd"},
    PartCase{"abcdef", 'M', 4, 10, "ef"},
    PartCase{"abcdef", 'M', -2, 3, "abc"},
    PartCase{"abcdef", 'M', 10, 2, ""},
    PartCase{"abcdef", 'M', 2, -1, ""},
    PartCase{"abcdef", 'm', 3, 0, "def"},
    PartCase{"abcdef", 'm', 6, 0, ""},
    PartCase{"abcdef", 'm', 99, 0, ""},
    PartCase{"abcdef", 'L', 2, 0, "ab"},
    PartCase{"abcdef", 'L', 99, 0, "abcdef"},
    PartCase{"abcdef", 'L', -1, 0, ""},
    PartCase{"abcdef", 'R', 2, 0, "ef"},
    PartCase{"abcdef", 'R', 99, 0, "abcdef"},
    PartCase{"abcdef", 'R', -5, 0, ""},
    PartCase{"", 'M', 0, 1, ""}));

TEST(CStringSearch, FindAndReverseFind)
{
    const CString s("un deux un trois");
    // In this text 'u' stands at 0, 5 and 8, and 't' first at 11. Unlike Mid, Find does not move a
    // negative start to 0: it reports -1, as it does for a start past the end. An empty search
    // text is found at 0.
    struct { int got; int expected; } cases[] = {
        {s.Find('u'), 0},
        {s.Find('u', 1), 5},
        {s.Find("un"), 0},
        {s.Find("un", 1), 8},
        {s.Find("quatre"), -1},
        {s.Find('z'), -1},
        {s.Find('u', -1), -1},
        {s.Find("un", 99), -1},
        {s.Find(""), 0},
        {s.ReverseFind('u'), 8},
        {s.ReverseFind('z'), -1},
        {s.FindOneOf("zyt"), 11},
        {CString().ReverseFind('a'), -1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        EXPECT_EQ(cases[i].got, cases[i].expected) << "case " << i;
}

TEST(CStringReplace, CountsAndRewrites)
{
    struct Case { const char* text; const char* from; const char* to; int count; const char* expected; };
    // The scan goes on after the inserted text, so replacing "-" by "--" ends after two changes.
    // Matches do not overlap: "aaa" holds "aa" once and leaves one 'a'. An empty search text
    // changes nothing.
    const Case cases[] = {
        {"a-b-c", "-", "--", 2, "a--b--c"},
        {"aaa", "aa", "b", 1, "ba"},
        {"texte", "x", "", 1, "tete"},
        {"abc", "", "z", 0, "abc"},
        {"abc", "d", "z", 0, "abc"},
        {"", "a", "b", 0, ""},
        {"né né", "né", "NÉ", 2, "NÉ NÉ"},
    };
    for (const Case& c : cases) {
        CString s(c.text);
        EXPECT_EQ(s.Replace(c.from, c.to), c.count) << c.text;
        EXPECT_STREQ(s, c.expected) << c.text;
    }
    CString chars("a.b.c");
    EXPECT_EQ(chars.Replace('.', '/'), 2);
    EXPECT_STREQ(chars, "a/b/c");
}

TEST(CStringTrim, Variants)
{
    struct Case { const char* text; int kind; const char* expected; };
    // kind: 0 Trim, 1 TrimLeft, 2 TrimRight, 3 Trim('*'), 4 TrimLeft("xy"), 5 TrimRight("xy")
    const Case cases[] = {
        {"  \t a b \r\n", 0, "a b"},
        {"  \t a b \r\n", 1, "a b \r\n"},
        {"  \t a b \r\n", 2, "  \t a b"},
        {"   ", 0, ""},
        {"", 0, ""},
        {"**a*b**", 3, "a*b"},
        {"xyxaxy", 4, "axy"},
        {"xyxaxy", 5, "xyxa"},
        {"xyx", 4, ""},
        {"xyx", 5, ""},
    };
    for (const Case& c : cases) {
        CString s(c.text);
        switch (c.kind) {
        case 0: s.Trim(); break;
        case 1: s.TrimLeft(); break;
        case 2: s.TrimRight(); break;
        case 3: s.Trim('*'); break;
        case 4: s.TrimLeft("xy"); break;
        default: s.TrimRight("xy"); break;
        }
        EXPECT_STREQ(s, c.expected) << "'" << c.text << "' kind " << c.kind;
    }
}

TEST(CStringFormat, LongResultsAreComplete)
{
    const std::string part(5000, 'x');
    CString s;
    s.Format("[%s|%d|%s]", part.c_str(), 123456, part.c_str());
    // The 10 extra characters are two brackets, two bars and six digits. The first bar stands at
    // 5001, after the bracket and the 5000 letters.
    ASSERT_EQ(s.GetLength(), static_cast<int>(2 * part.size() + 10));
    EXPECT_EQ(s.Left(2), "[x");
    EXPECT_EQ(s.Mid(5001, 8), "|123456|");
    EXPECT_EQ(s.Right(2), "x]");

    s.AppendFormat("%05d", 42);
    EXPECT_EQ(s.Right(6), "]00042");
}

TEST(CStringBuffer, GetBufferAndReleaseBuffer)
{
    CString s("abc");
    // The buffer has to hold 10 characters plus the terminator, since strcpy below writes 11
    // bytes. Until ReleaseBuffer is called, the string does not know its new length.
    char* p = s.GetBuffer(10);
    EXPECT_EQ(std::string(p, 3), "abc");   // the old text is kept
    std::strcpy(p, "0123456789");          // the whole requested length is writable
    s.ReleaseBuffer();
    EXPECT_STREQ(s, "0123456789");

    // Asking for 0 does not shorten the buffer: the ten current characters stay in it and can be
    // edited.
    p = s.GetBuffer(0);
    p[4] = '\0';
    s.ReleaseBuffer();                     // -1: up to the first zero
    EXPECT_STREQ(s, "0123");

    s.GetBuffer(20);
    // An explicit length cuts the string there, whatever follows in the buffer.
    s.ReleaseBuffer(2);
    EXPECT_STREQ(s, "01");

    char* q = s.GetBufferSetLength(5);
    // memcpy writes no terminator, so the length has to be given to ReleaseBuffer instead of being
    // searched for.
    std::memcpy(q, "HELLO", 5);
    s.ReleaseBuffer(5);
    EXPECT_STREQ(s, "HELLO");
}

TEST(CStringCase, AccentedLettersOfCodePage1252)
{
    // In code page 1252 most accented pairs differ by 0x20, as é (E9) and É (C9) do. However, œ
    // and Œ are 9C and 8C, and ÿ and Ÿ are FF and 9F, so simple arithmetic on the byte would get
    // them wrong.
    CString s("élève à l'école, œuvre de ÿves, ça");
    s.MakeUpper();
    EXPECT_STREQ(s, "ÉLÈVE À L'ÉCOLE, ŒUVRE DE ŸVES, ÇA");
    s.MakeLower();
    EXPECT_STREQ(s, "élève à l'école, œuvre de ÿves, ça");
}

TEST(CStringCase, CompareNoCaseWithAccents)
{
    EXPECT_EQ(CString("élève").CompareNoCase("ÉLÈVE"), 0);
    EXPECT_EQ(CString("Çà").CompareNoCase("çÀ"), 0);
    // Only the case is ignored; an accent still makes two letters different.
    EXPECT_NE(CString("élève").CompareNoCase("eleve"), 0);
    EXPECT_LT(CString("abc").CompareNoCase("ABD"), 0);
    EXPECT_GT(CString("abd").CompareNoCase("ABC"), 0);
    // Byte comparison sees the case.
    EXPECT_NE(CString("élève").Compare("ÉLÈVE"), 0);
}

TEST(CStringResources, LoadStringThroughTheChain)
{
    CString s;
    // This has to run before the fixture is constructed, since the same load succeeds afterwards.
    EXPECT_FALSE(s.LoadString(IDS_FIXTURE_ACCENTS)) << "not on the chain yet";
    EXPECT_TRUE(s.IsEmpty());

    FixtureLibrary fixture;
    ASSERT_NE(fixture.Module(), nullptr);
    ASSERT_TRUE(s.LoadString(IDS_FIXTURE_ACCENTS));
    EXPECT_STREQ(s, "Élève à l'école, œuvre déjà reçue");

    // Longer than the first buffer: nothing is cut.
    ASSERT_TRUE(s.LoadString(IDS_FIXTURE_LONG));
    const CString sentence("Ligne de texte numérotée pour vérifier les chaînes longues. ");
    // The resource is the sentence six times over. The length and the last copy together show that
    // the end was not lost.
    EXPECT_EQ(s.GetLength(), sentence.GetLength() * 6);
    EXPECT_EQ(s.Right(sentence.GetLength()), sentence);

    CString direct;
    EXPECT_TRUE(direct.LoadString(fixture.Module(), IDS_FIXTURE_ACCENTS));
    EXPECT_EQ(direct, "Élève à l'école, œuvre déjà reçue");

    CString formatted;
    // Here the first argument is a string ID: the format text itself comes from the resources.
    formatted.Format(IDS_FIXTURE_FORMAT, "DUPONT", 3);
    EXPECT_STREQ(formatted, "Patient DUPONT : 3 rendez-vous");

    // The string is filled first, so that finding it empty shows that a failed load clears it.
    s = "gardé";
    EXPECT_FALSE(s.LoadString(IDS_FIXTURE_ACCENTS + 7));
    EXPECT_TRUE(s.IsEmpty());
}

TEST(CopyField, NeverWritesPastTheFieldAndAlwaysTerminates)
{
    struct Case { std::size_t fieldSize; const char* text; const char* expected; };
    // A field of 8 bytes holds 7 characters and a zero: "abcdefg" just fits and "abcdefgh" loses
    // its last letter. A null text is treated as an empty one.
    const Case cases[] = {
        {8, "abc", "abc"},
        {8, "abcdefg", "abcdefg"},
        {8, "abcdefgh", "abcdefg"},
        {8, "abcdefghijklmnop", "abcdefg"},
        {1, "abc", ""},
        {8, "", ""},
        {8, nullptr, ""},
    };
    for (const Case& c : cases) {
        char buffer[32];
        // The marker shows both errors: a '#' left inside the field means missing padding, and a
        // changed one after it means an overrun. The rest of the field has to be zero, not just
        // the byte after the text.
        std::memset(buffer, '#', sizeof buffer);
        AfxCopyField(buffer, c.fieldSize, c.text);
        EXPECT_STREQ(buffer, c.expected) << c.fieldSize << " " << (c.text ? c.text : "null");
        for (std::size_t i = std::strlen(c.expected); i < c.fieldSize; ++i)
            EXPECT_EQ(buffer[i], '\0') << "padding at " << i;
        for (std::size_t i = c.fieldSize; i < sizeof buffer; ++i)
            ASSERT_EQ(buffer[i], '#') << "written past the field at " << i;
    }
    char untouched = '#';
    // With a size of 0 there is no room even for the terminator, so nothing is written.
    AfxCopyField(&untouched, 0, "abc");
    EXPECT_EQ(untouched, '#');

    char field[5];
    // This form takes the size from the array itself: 5 bytes keep "DUPO" and a zero.
    AfxCopyField(field, "DUPONTEL");
    EXPECT_STREQ(field, "DUPO");
}

TEST(CopyField, FieldTextReadsUnterminatedFields)
{
    // The field is full and has no zero, so the array size has to stop the reading. In the second
    // field the zero at index 2 stops it, and the bytes behind it are ignored.
    const char full[4] = {'A', 'B', 'C', 'D'};
    EXPECT_EQ(AfxFieldText(full), "ABCD");
    const char shorter[6] = {'A', 'B', '\0', 'X', 'Y', 'Z'};
    EXPECT_EQ(AfxFieldText(shorter), "AB");
}

} // namespace
