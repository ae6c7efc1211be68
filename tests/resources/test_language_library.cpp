// Language libraries give their texts as code page 1252 bytes.
#include <gtest/gtest.h>

#include <windows.h>

#include "support/app_folder.h"

using namespace qxtest;

TEST(LanguageLibrary, FrenchTextComesBackAsCp1252)
{
    HMODULE lib = LoadLibraryExA(BinPath("UiText40C.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, lib);
    char text[512] = {};
    int len = LoadStringA(lib, 30001, text, sizeof text);
    ASSERT_GT(len, 0);
    std::string s(text, static_cast<size_t>(len));
    // "arrêter": the ê is the single byte 0xEA in CP1252 (two bytes in UTF-8).
    EXPECT_NE(std::string::npos, s.find("arr\xEAter")) << s;
    EXPECT_EQ(GetACP(), 1252u);
    FreeLibrary(lib);
}
