// The archive manager stand-in records the command line it was started with,
// so that the quoting of its caller can be checked, and is ready for input
// at once, as its caller waits for.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "common32.h"
#include "services_journal.h"
#include "support/app_folder.h"

using namespace qxtest;
using qxperiphery::LecteurJournal;
using qxperiphery::LigneJournal;

TEST(ArchiveManager, RecordsEveryArgumentIntact)
{
    const std::vector<std::vector<std::string>> cas = {
        {"1"},
        {"1", "/user:7"},
        {"1", "/user:7", "C:\\Mes archives\\Cabinet \"Dupont\"\\"},
        {"", "a b", "\"", "\\\\serveur\\partage", "caf\xE9 100%", "tab\tulation"},
    };
    const std::string programme = BinPath("BackupDesk.exe");
    for (const auto& arguments : cas) {
        std::vector<CString> texte;
        for (const std::string& argument : arguments)
            texte.emplace_back(argument.c_str());
        LecteurJournal journal;
        HANDLE processus = nullptr;
        // Started the way the program starts it: each argument protected.
        ASSERT_TRUE(RunExternalProcess(programme.c_str(), texte, &processus));
        ASSERT_NE(nullptr, processus);
        EXPECT_NE(WAIT_TIMEOUT, WaitForInputIdle(processus, 10000)) << "the caller would wait for ever";
        ASSERT_EQ(WAIT_OBJECT_0, WaitForSingleObject(processus, 20000));
        DWORD code = 1;
        GetExitCodeProcess(processus, &code);
        CloseHandle(processus);
        EXPECT_EQ(0u, code);

        const auto lignes = journal.Nouvelles("BackupDesk.exe", "arguments");
        ASSERT_EQ(1u, lignes.size());
        LigneJournal attendu{"BackupDesk.exe", "arguments", std::to_string(arguments.size())};
        attendu.insert(attendu.end(), arguments.begin(), arguments.end());
        EXPECT_EQ(attendu, lignes[0]);
        // The raw command line is kept too, behind the program path.
        const auto brutes = journal.Nouvelles("BackupDesk.exe", "ligne");
        ASSERT_EQ(1u, brutes.size());
        ASSERT_EQ(3u, brutes[0].size());
        EXPECT_NE(std::string::npos, brutes[0][2].find("BackupDesk.exe")) << brutes[0][2];
    }
}
