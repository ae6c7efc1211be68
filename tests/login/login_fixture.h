#pragma once
// The main frame over a plain window in the test's own process, a
// workstation's data file with practitioners and users, the French language
// library, and the practitioners library of the bin folder. The library's
// dialogs run on this thread, where the answerer meets them.

#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "QUARTELIS32Doc.h"
#include "cadre_de_test.h"
#include "datastore.h"
#include "startup_fixture.h"
#include "support/dialog_answerer.h"

namespace qxtest {

// Controls of the practitioners library's dialogs.
constexpr int kListeChoix = 25104;
constexpr int kMotDePasse = 25106;
constexpr int kParametragePraticiens = 25107;
constexpr int kNomSaisie = 25111;

class SessionDuPoste : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Rights on or off in the practice record, written to the data file (the
    // session opening reads it again).
    void FixerDroitsUtilisateurs(bool actifs);
    static TCabinet& Cabinet() { return GetFileCabinet()->Cabinet(); }
    static void EcrireCabinet();

    static void AjouterPraticien(int numero, const char* code, const char* nom, const char* motDePasse0 = "",
                                 int lie = 0, const char* motDePasse2 = "");
    static void AjouterUtilisateur(int numero, const char* code, const char* nom, const char* motDePasse = "");
    static TPraticien LirePraticien(int numero);

    // The private notifications posted to the frame since the last call:
    // (code, value) pairs, in order.
    std::vector<std::pair<WPARAM, LPARAM>> Notifications();

    // The practitioners library is looked for in this folder from now on.
    void ApplicationDans(const std::string& dossier);

    // A handler that types the password and presses OK.
    static DialogAnswerer::Handler Taper(const std::string& motDePasse);
    // A handler that selects the list line, types the password, presses OK.
    static DialogAnswerer::Handler Choisir(int ligne, const std::string& motDePasse);

    CQUARTELIS32Doc& Doc() { return *m_document; }
    CCadreDeTest& Cadre() { return *m_cadre; }

    std::unique_ptr<PosteDeTest> m_poste;
    std::unique_ptr<CWinApp> m_app;
    HMODULE m_langue = nullptr;
    std::unique_ptr<CQUARTELIS32Doc> m_document;
    std::unique_ptr<CCadreDeTest> m_cadre;
};

// The text of the list line of that index.
std::string LigneListe(HWND dialogue, int ligne);
int SelectionListe(HWND dialogue);

} // namespace qxtest
