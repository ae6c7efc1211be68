#pragma once
// A suite library of the application folder loaded for one call and freed on
// every way out; a missing library or entry gives a null entry, which the
// caller skips.

#include "afx.h"

#include "external_libraries.h"

class CBibliothequeTemporaire {
public:
    explicit CBibliothequeTemporaire(const char* nom) : m_module(ChargerBibliothequeApplication(nom)) {}
    ~CBibliothequeTemporaire()
    {
        if (m_module)
            ::FreeLibrary(m_module);
    }
    CBibliothequeTemporaire(const CBibliothequeTemporaire&) = delete;
    CBibliothequeTemporaire& operator=(const CBibliothequeTemporaire&) = delete;

    // FALSE when the library could not be loaded.
    bool Chargee() const { return m_module != nullptr; }

    template <class Fonction> Fonction Entree(LPCSTR nom) const
    {
        return EntreeDeBibliotheque<Fonction>(m_module, nom);
    }

private:
    HINSTANCE m_module;
};
