// The language libraries: texts as code page 1252 bytes, the same numbered
// strings in the French and the English library, placeholders where the
// program formats a text, language names that the language buttons can tell
// apart.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "support/app_folder.h"

using namespace qxtest;

namespace {

// A language library loaded as data, freed when the object goes.
class Bibliotheque {
public:
    explicit Bibliotheque(const std::string& nom)
        : m_h(LoadLibraryExA(BinPath(nom).c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE))
    {
    }
    ~Bibliotheque()
    {
        if (m_h)
            FreeLibrary(m_h);
    }
    Bibliotheque(const Bibliotheque&) = delete;
    Bibliotheque& operator=(const Bibliotheque&) = delete;
    HMODULE get() const { return m_h; }

private:
    HMODULE m_h;
};

BOOL CALLBACK NoterBloc(HMODULE, LPCSTR, LPSTR nom, LONG_PTR parametre)
{
    if (IS_INTRESOURCE(nom))
        reinterpret_cast<std::vector<UINT>*>(parametre)->push_back(static_cast<UINT>(reinterpret_cast<UINT_PTR>(nom)));
    return TRUE;
}

// Every numbered string of the library (a string table block holds the
// strings 16 × (block - 1) to 16 × block - 1).
std::map<UINT, std::string> TousLesTextes(HMODULE bibliotheque)
{
    std::vector<UINT> blocs;
    EnumResourceNamesA(bibliotheque, MAKEINTRESOURCEA(6) /* RT_STRING */, NoterBloc, reinterpret_cast<LONG_PTR>(&blocs));
    std::map<UINT, std::string> textes;
    for (UINT bloc : blocs) {
        for (UINT id = (bloc - 1) * 16; id < bloc * 16; ++id) {
            char texte[4096] = {};
            int longueur = LoadStringA(bibliotheque, id, texte, sizeof texte);
            if (longueur > 0)
                textes[id] = std::string(texte, static_cast<size_t>(longueur));
        }
    }
    return textes;
}

const char* const kBibliotheques[] = {"UiText40C.dll", "UiText409.dll"};

// The texts the start-up and shut-down show or use.
const UINT kTextesDuDemarrage[] = {
    103,   30001, 30028, 30213, 30323, 30324, 30325,                               // start-up, shut-down
    30219, 30326, 30207, 30327, 30208, 30345, 30288, 30346, 30291, 30329, 30210, // data checks
    30328, 30209, 30342, 30274, 30343, 30279, 30344, 30285,                      //
    30218, 31000, 31001, 31002, 31003, 31004, 31005, 31006, 31007, 31008, 31009, 31010, // language choice
};

// The texts formatted with one path.
const UINT kMessagesAvecChemin[] = {30213, 30326, 30327, 30345, 30346, 30329, 30328, 30342, 30343, 30344};
// Other texts the program fills in, with the conversions each takes in order
// ("ss": two texts, "ds": a number then a text).
const std::pair<UINT, const char*> kMessagesAvecTextes[] = {
    {1202, "ss"}, {27606, "ss"}, {30204, "s"}, {30573, "s"}, {4527, "ds"}, {30318, "s"}, {32928, "ss"}, {32930, "ss"},
    {25441, "s"}, {7026, "ss"}, {7060, "s"}, {7069, "s"}, {7404, "ss"}, {7405, "ss"}, {7982, "s"},
    // The e-mail of a module's document: the error code, the server's reply.
    {33032, "d"}, {33033, "s"},
    // The correspondents page's latest records and the appointment reminder.
    {7337, "sss"}, {7338, "s"}, {7339, "sss"}, {7994, "ssss"},
    // The pathology picker's count.
    {61449, "d"},
    // The tariff check's report lines (code, label, then the amounts) and its
    // missing table file (the path, then the system's reason).
    {33002, "ssss"}, {33003, "ssss"}, {33004, "ss"}, {33005, "ss"}, {33006, "ssss"}, {33007, "ss"},
    {33008, "ss"}, {33009, "ss"}, {33021, "ss"}};

class LanguageLibrary : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override
    {
        ASSERT_NE(nullptr, m_bibliotheque.get()) << GetParam();
        m_textes = TousLesTextes(m_bibliotheque.get());
        ASSERT_FALSE(m_textes.empty());
    }
    Bibliotheque m_bibliotheque{GetParam()};
    std::map<UINT, std::string> m_textes;
};

} // namespace

TEST(LanguageLibraries, FrenchAndEnglishHoldTheSameStringIds)
{
    Bibliotheque francais("UiText40C.dll");
    Bibliotheque anglais("UiText409.dll");
    ASSERT_NE(nullptr, francais.get());
    ASSERT_NE(nullptr, anglais.get());
    std::set<UINT> idsFrancais;
    std::set<UINT> idsAnglais;
    for (const auto& [id, texte] : TousLesTextes(francais.get()))
        idsFrancais.insert(id);
    for (const auto& [id, texte] : TousLesTextes(anglais.get()))
        idsAnglais.insert(id);
    ASSERT_GE(idsFrancais.size(), std::size(kTextesDuDemarrage));
    for (UINT id : idsFrancais)
        EXPECT_TRUE(idsAnglais.count(id)) << "string " << id << " only in the French library";
    for (UINT id : idsAnglais)
        EXPECT_TRUE(idsFrancais.count(id)) << "string " << id << " only in the English library";
}

TEST(LanguageLibraries, FrenchAccentsComeBackAsCp1252)
{
    Bibliotheque francais("UiText40C.dll");
    ASSERT_NE(nullptr, francais.get());
    const auto textes = TousLesTextes(francais.get());
    // One byte per accented letter in CP1252 (two in UTF-8).
    const struct {
        UINT id;
        const char* extrait;
    } cas[] = {
        {30001, "arr\xEAter"},
        {30326, "base de donn\xE9" "es"},
        {30326, "V\xE9rifiez"},
        {30324, "800 \xD7 600"},
        {30219, "S\xE9lectionnez"},
        {31000, "Fran\xE7" "ais"},
        {31007, "N\xE9" "erlandais"},
        {30285, "m\xE9mos"},
    };
    for (const auto& c : cas) {
        auto it = textes.find(c.id);
        ASSERT_NE(textes.end(), it) << c.id;
        EXPECT_NE(std::string::npos, it->second.find(c.extrait)) << c.id << ": " << it->second;
    }
    EXPECT_EQ(GetACP(), 1252u);
}

TEST(LanguageLibraries, EachIsTaggedWithItsLanguage)
{
    const struct {
        const char* nom;
        WORD langue;
    } cas[] = {{"UiText40C.dll", MAKELANGID(LANG_FRENCH, SUBLANG_FRENCH)},
               {"UiText409.dll", MAKELANGID(LANG_ENGLISH, SUBLANG_ENGLISH_US)}};
    for (const auto& c : cas) {
        Bibliotheque bibliotheque(c.nom);
        ASSERT_NE(nullptr, bibliotheque.get()) << c.nom;
        // The block of the start-up messages 30320 to 30335.
        HRSRC bloc = FindResourceExA(bibliotheque.get(), MAKEINTRESOURCEA(6), MAKEINTRESOURCEA(30323 / 16 + 1), c.langue);
        EXPECT_NE(nullptr, bloc) << c.nom;
    }
}

TEST_P(LanguageLibrary, HoldsEveryTextOfTheStartUp)
{
    for (UINT id : kTextesDuDemarrage) {
        auto it = m_textes.find(id);
        EXPECT_TRUE(it != m_textes.end() && !it->second.empty()) << "string " << id;
    }
}

TEST_P(LanguageLibrary, OnlyTheFormattedMessagesHoldPlaceholdersAndExactlyTheirOwn)
{
    // Texts filled in by the program: each conversion is one value it gives,
    // in that order; any other "%" would be read as a value it does not give.
    std::map<UINT, std::string> attendus;
    for (UINT id : kMessagesAvecChemin)
        attendus[id] = "s";
    for (const auto& [id, conversions] : kMessagesAvecTextes)
        attendus[id] = conversions;
    for (const auto& [id, texte] : m_textes) {
        std::string conversions;
        for (size_t i = 0; i < texte.size(); ++i) {
            if (texte[i] != '%')
                continue;
            // Flags, width and precision ("%-10s", "%14s") come before the
            // conversion's letter.
            while (i + 1 < texte.size() && std::strchr("-+ #0123456789.", texte[i + 1]))
                ++i;
            conversions += i + 1 < texte.size() ? texte[++i] : '%';
        }
        const auto it = attendus.find(id);
        EXPECT_EQ(it == attendus.end() ? std::string() : it->second, conversions) << "string " << id << ": " << texte;
    }
}

TEST_P(LanguageLibrary, HoldsNoUtf8Sequence)
{
    // A script compiled with the wrong code page gives two bytes, a lead byte
    // 0xC2 to 0xDF followed by 0x80 to 0xBF, for each accented letter.
    for (const auto& [id, texte] : m_textes) {
        for (size_t i = 0; i + 1 < texte.size(); ++i) {
            auto tete = static_cast<unsigned char>(texte[i]);
            auto suite = static_cast<unsigned char>(texte[i + 1]);
            EXPECT_FALSE(tete >= 0xC2 && tete <= 0xDF && suite >= 0x80 && suite <= 0xBF)
                << "string " << id << ": " << texte;
        }
    }
}

TEST_P(LanguageLibrary, PickerPromptLosesOnlyItsDots)
{
    // The folder picker cuts the last three characters of 30219.
    auto it = m_textes.find(30219);
    ASSERT_NE(m_textes.end(), it);
    const std::string& invite = it->second;
    ASSERT_GT(invite.size(), 3u);
    EXPECT_EQ("...", invite.substr(invite.size() - 3));
    EXPECT_NE(' ', invite[invite.size() - 4]) << "the picker adds the blank itself";
}

TEST_P(LanguageLibrary, NoLanguageNameStartsAnother)
{
    // A button selects the first list entry that begins with its name, with no
    // regard to case: a name that begins another would pick the wrong one.
    std::vector<std::string> noms;
    for (UINT id = 31000; id <= 31010; ++id) {
        auto it = m_textes.find(id);
        ASSERT_NE(m_textes.end(), it) << id;
        std::string nom = it->second;
        CharLowerBuffA(nom.data(), static_cast<DWORD>(nom.size()));
        noms.push_back(nom);
    }
    for (size_t i = 0; i < noms.size(); ++i) {
        for (size_t j = 0; j < noms.size(); ++j) {
            if (i != j) {
                EXPECT_NE(0u, noms[j].rfind(noms[i], 0)) << noms[i] << " begins " << noms[j];
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, LanguageLibrary, ::testing::ValuesIn(kBibliotheques));
