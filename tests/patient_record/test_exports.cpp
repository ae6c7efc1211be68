// The patient-record library as the shell and the suite's libraries bind it.
#include <gtest/gtest.h>

#include <windows.h>

#include "support/app_folder.h"

using namespace qxtest;

TEST(PatRecExports, LoadsAndOffersEveryEntryUnderItsPlainName)
{
    HMODULE lib = LoadLibraryA(BinPath("PatRec.dll").c_str());
    ASSERT_NE(nullptr, lib);
    for (const char* name : {"CreerModule", "DetruireModule", "ExecDlgRecherchePatient",
                             "ExecDlgRecherchePatientAvecModeAppel", "ExecDlgNumeroDossierODF"}) {
        EXPECT_NE(nullptr, reinterpret_cast<void*>(GetProcAddress(lib, name))) << name;
        // Only the plain name: a caller never has to guess a decoration.
        std::string decorated = std::string("_") + name + "@4";
        EXPECT_EQ(nullptr, reinterpret_cast<void*>(GetProcAddress(lib, decorated.c_str()))) << decorated;
    }
    EXPECT_TRUE(FreeLibrary(lib));
}
