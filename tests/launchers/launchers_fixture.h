#pragma once
// A main frame over the module host's workstation whose application folder is
// a folder of the test: the launcher fixture library is copied there under
// the file names a test asks for, and their calls are read back from the
// services journal of that folder. The frame writes the modules it is asked
// to open into the same journal, so that their order with the library calls
// shows, and keeps the documents it is asked to open instead of opening them.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "cadre_de_test.h"
#include "module_host_fixture.h"
#include "support/temp_folder.h"

namespace qxtest {

class CCadreLanceurs : public CCadreDeTest {
public:
    explicit CCadreLanceurs(std::string journal) : m_journal(std::move(journal)) {}
    // The paths of WMU_OUVRIR_DOCUMENT_TEXTE and WMU_OUVRIR_FICHIER.
    std::vector<std::string> m_documentsTexte;
    std::vector<std::string> m_fichiers;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::string m_journal;
};

class LanceursTest : public HoteDesModulesTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The fixture library under each of those file names.
    void Installer(std::initializer_list<const char*> noms);
    void Installer(const std::vector<std::string>& noms);
    // The journal's lines since the last call, fields joined by "|".
    std::vector<std::string> Nouvelles();
    // A choice the fixture leaves in the exchange buffer for that entry.
    void Choisir(const char* entree, const char* cle, const std::string& valeur);
    bool Chargee(const std::string& nom) const;

    TempFolder m_application{"qxh30app"};
    CCadreLanceurs m_cadre{m_application.File("Services.log")};
    HMODULE m_langue = nullptr;

private:
    size_t m_lues = 0;
};

} // namespace qxtest
