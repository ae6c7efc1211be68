#pragma once
// A library loaded by full path for one call and freed on every way out: a
// library of the suite from the application folder, or the drug database's
// own from its folder. A missing library or entry gives a null entry, which
// the caller skips.

#include "afx.h"
#include "common32.h"

class CBibliothequeChargee {
public:
    explicit CBibliothequeChargee(const CString& chemin)
        : m_module(::LoadLibraryExA(chemin, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH))
    {
    }
    ~CBibliothequeChargee()
    {
        if (m_module)
            ::FreeLibrary(m_module);
    }
    CBibliothequeChargee(const CBibliothequeChargee&) = delete;
    CBibliothequeChargee& operator=(const CBibliothequeChargee&) = delete;


    bool Chargee() const { return m_module != nullptr; }
    template <class Fonction> Fonction Entree(const char* nom) const
    {
        return m_module ? reinterpret_cast<Fonction>(reinterpret_cast<void*>(::GetProcAddress(m_module, nom))) : nullptr;
    }

private:
    HMODULE m_module;
};

// The path of a library of the application folder.
inline CString CheminBibliothequeApplication(const char* nom)
{
    return DonneCheminApplication(0) + nom;
}
