#pragma once
// An open registry key, closed when the object goes.

#include <windows.h>

namespace common32 {

class CleRegistre {
public:
    CleRegistre() = default;
    ~CleRegistre() { Fermer(); }
    CleRegistre(const CleRegistre&) = delete;
    CleRegistre& operator=(const CleRegistre&) = delete;

    // Opens an existing key for reading.
    bool Ouvrir(HKEY racine, const char* chemin)
    {
        Fermer();
        if (RegOpenKeyExA(racine, chemin, 0, KEY_READ, &m_cle) != ERROR_SUCCESS)
            m_cle = nullptr;
        return m_cle != nullptr;
    }
    // Opens the key for writing, creating it (and its parents) when missing.
    bool Creer(HKEY racine, const char* chemin)
    {
        Fermer();
        char classe[] = "String";
        if (RegCreateKeyExA(racine, chemin, 0, classe, REG_OPTION_NON_VOLATILE, KEY_READ | KEY_WRITE, nullptr,
                            &m_cle, nullptr) != ERROR_SUCCESS)
            m_cle = nullptr;
        return m_cle != nullptr;
    }
    void Fermer()
    {
        if (m_cle)
            RegCloseKey(m_cle);
        m_cle = nullptr;
    }
    HKEY get() const { return m_cle; }

private:
    HKEY m_cle = nullptr;
};

} // namespace common32
