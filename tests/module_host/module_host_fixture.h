#pragma once
// The module host in the test's process: a workstation, a document, a main
// window that records what the host asks of the frame, and the event log
// that the test module libraries write to.

#include <memory>
#include <string>
#include <vector>

#include "QUARTELIS32Doc.h"
#include "startup_fixture.h"

namespace qxtest {

// What the test module libraries reported, in order.
std::vector<std::string>& EvenementsModules();

// The main window: keeps the frame requests it receives.
class CFenetreHoteDeTest : public CWnd {
public:
    struct Requete {
        UINT message;
        WPARAM wParam;
        LPARAM lParam;
    };
    std::vector<Requete> m_requetes;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
};

class HoteDesModulesTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Declares a row for one of the test libraries.
    void Declarer(int ligne, const char* dll, int commande, int decharger, int sousIndex, int type = 2);
    // The events of the log that start with that text.
    static std::vector<std::string> Evenements(const std::string& debut = "");
    static int CompterFenetres();
    static bool Charge(const char* dll) { return GetModuleHandleA(dll) != nullptr; }
    static void FixerRefus(const char* dll, bool refuse);

    std::unique_ptr<PosteDeTest> m_poste;
    std::unique_ptr<CWinApp> m_app;
    CFenetreHoteDeTest m_principale;
    std::unique_ptr<CQUARTELIS32Doc> m_document;
};

} // namespace qxtest
