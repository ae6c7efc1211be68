/*
 * Gives each launcher test an application folder where copies of one fixture library take the
 * names of the program's libraries, and collects what was called. SetUp loads the language library
 * before creating the frame, then directs the application path to that folder. A test installs its
 * copies, may prepare a choice in "Choix.ini", runs a launcher and reads the new journal lines.
 * The frame records requests to open modules, text documents and files instead of carrying them
 * out.
 */
#include "launchers_fixture.h"

#include <fstream>

#include "common32.h"
#include "datastore.h"
#include "support/app_folder.h"
#include "wmu_messages.h"

namespace qxtest {

LRESULT CCadreLanceurs::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WMU_OUVRIR_MODULE: {
        const std::string ligne = "cadre\tWMU_OUVRIR_MODULE\t" + std::to_string(static_cast<unsigned>(wParam)) + "\r\n";
        // The stream closes with the statement, so the line is written before the sender gets its
        // answer.
        std::ofstream(m_journal, std::ios::app | std::ios::binary) << ligne;
        return 1;
    }
    case WMU_OUVRIR_DOCUMENT_TEXTE:
        m_documentsTexte.emplace_back(lParam ? reinterpret_cast<const char*>(lParam) : "");
        return 1;
    case WMU_OUVRIR_FICHIER:
        m_fichiers.emplace_back(lParam ? reinterpret_cast<const char*>(lParam) : "");
        return 1;
    default:
        return CCadreDeTest::WindowProc(message, wParam, lParam);
    }
}

void LanceursTest::SetUp()
{
    HoteDesModulesTest::SetUp();
    m_langue = ::LoadLibraryExA(BinPath("UiText40C.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(nullptr, m_langue);
    FixeRessourcesLangue(m_langue);
    ASSERT_TRUE(m_cadre.Creer());
    AfxGetApp()->m_pMainWnd = &m_cadre;
    m_document->m_Utilisateur.Numero = -1;
    m_document->m_bAucunUtilisateur = TRUE;
    FixeCheminApplication(m_application.Path().c_str());
}

void LanceursTest::TearDown()
{
    // The path and main window go back to the shared ones before the base class cleans up.
    FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
    AfxGetApp()->m_pMainWnd = &m_principale;
    if (CFileCabinet* cabinet = GetFileCabinet())
        cabinet->Cabinet().DroitsUtilisateurs = 0;
    HoteDesModulesTest::TearDown();
    FixeRessourcesLangue(nullptr);
    if (m_langue)
        ::FreeLibrary(m_langue);
}

void LanceursTest::Installer(std::initializer_list<const char*> noms)
{
    Installer(std::vector<std::string>(noms.begin(), noms.end()));
}

void LanceursTest::Installer(const std::vector<std::string>& noms)
{
    for (const std::string& nom : noms)
        ASSERT_TRUE(CopyFileA(BinPath("FixtureLanceurs.dll").c_str(), m_application.File(nom).c_str(), FALSE)) << nom;
}

std::vector<std::string> LanceursTest::Nouvelles()
{
    std::vector<std::string> lignes;
    std::ifstream fichier(m_application.File("Services.log"), std::ios::binary);
    std::string ligne;
    size_t n = 0;
    while (std::getline(fichier, ligne)) {
        // Lines already returned are skipped but still counted: with 3 read and 5 in the file, 2
        // are returned and m_lues becomes 5.
        if (n++ < m_lues)
            continue;
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        for (char& c : ligne)
            if (c == '\t')
                c = '|';
        lignes.push_back(ligne);
    }
    m_lues = n;
    return lignes;
}

void LanceursTest::Choisir(const char* entree, const char* cle, const std::string& valeur)
{
    WritePrivateProfileStringA(entree, cle, valeur.c_str(), m_application.File("Choix.ini").c_str());
}

bool LanceursTest::Chargee(const std::string& nom) const
{
    // The full path is used so that a library of the same name loaded from another folder does not
    // count.
    return GetModuleHandleA(m_application.File(nom).c_str()) != nullptr;
}

} // namespace qxtest
