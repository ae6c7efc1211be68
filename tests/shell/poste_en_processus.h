#pragma once
// A workstation in the test's own process: the program's folder, a test data
// folder with its settings, an application object, the French language
// library and, when asked, the program's own resources (templates, pictures).
// Everything is undone in reverse order when the object goes.

#include <windows.h>

#include <memory>

#include "afx.h"
#include "startup_fixture.h"

namespace qxtest {

class PosteEnProcessus {
public:
    enum class Ressources { Langue, LangueEtProgramme };
    explicit PosteEnProcessus(const char* nomApplication, Ressources ressources = Ressources::Langue);
    ~PosteEnProcessus();
    PosteEnProcessus(const PosteEnProcessus&) = delete;
    PosteEnProcessus& operator=(const PosteEnProcessus&) = delete;

    // False when a library could not be loaded.
    bool Pret() const { return m_langue && (!m_bProgramme || m_programme); }
    PosteDeTest& Poste() { return *m_poste; }

private:
    std::unique_ptr<PosteDeTest> m_poste;
    std::unique_ptr<CWinApp> m_app;
    HMODULE m_langue = nullptr;
    HMODULE m_programme = nullptr;
    bool m_bProgramme = false;
};

} // namespace qxtest
