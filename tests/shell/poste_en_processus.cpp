/*
 * Builds and undoes an in-process workstation: test folder and settings first, then the
 * application object, resource modules and language library.
 */
#include "poste_en_processus.h"

#include "common32.h"
#include "datastore.h"
#include "support/app_folder.h"

namespace qxtest {

PosteEnProcessus::PosteEnProcessus(const char* nomApplication, Ressources ressources)
    : m_bProgramme(ressources == Ressources::LangueEtProgramme)
{
    FixeCheminApplication(BinPath("QUARTEX.exe").c_str());
    FixeModeSansFenetre(TRUE);
    m_poste = std::make_unique<PosteDeTest>();
    // An application object that already exists is reused. m_app then stays empty, and its reset
    // in the destructor does nothing.
    if (!AfxGetApp())
        m_app = std::make_unique<CWinApp>(nomApplication);
    if (m_bProgramme) {
        m_programme = LoadLibraryExA(BinPath("QUARTEX.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        if (m_programme)
            AfxAddResourceModule(m_programme);
    }
    m_langue = LoadLibraryExA(BinPath("UiText40C.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    if (m_langue)
        FixeRessourcesLangue(m_langue);
}

PosteEnProcessus::~PosteEnProcessus()
{
    if (CWinApp* app = AfxGetApp())
        app->m_pMainWnd = nullptr;
    // The language handle is withdrawn before FreeLibrary, so nothing keeps using a module that
    // has been unmapped.
    FixeRessourcesLangue(nullptr);
    if (m_langue)
        FreeLibrary(m_langue);
    if (m_programme) {
        AfxRemoveResourceModule(m_programme);
        FreeLibrary(m_programme);
    }
    m_app.reset();
    m_poste.reset();
    FixeLangID(0);
}

} // namespace qxtest
