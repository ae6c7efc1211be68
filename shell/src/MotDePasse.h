#pragma once
// Copies of secrets (passwords) kept for one check, and their wiping. The
// stored passwords are plain text in the shared records; a copy made to hand
// one to the practitioners library lives in fixed storage, never in the heap,
// and is wiped on every way out through stores the compiler may not drop as
// dead, however soon the storage goes.

#include <windows.h>

#include <cstddef>
#include <cstring>

// Wipes the bytes of a secret.
inline void EffacerSecret(void* zone, std::size_t taille)
{
    if (zone && taille)
        ::SecureZeroMemory(zone, taille);
}

template <std::size_t N> inline void EffacerSecret(char (&zone)[N])
{
    EffacerSecret(zone, N);
}

// A text of at most N - 1 characters made of secrets, wiped when it goes.
template <std::size_t N> class CTexteSecret {
public:
    CTexteSecret() = default;
    ~CTexteSecret() { Effacer(); }
    CTexteSecret(const CTexteSecret&) = delete;
    CTexteSecret& operator=(const CTexteSecret&) = delete;

    // Appends the text of a fixed record field (up to its first NUL, or the
    // whole field when it has none), cut to the room left.
    template <std::size_t M> void Ajouter(const char (&champ)[M]) { Ajouter(champ, strnlen(champ, M)); }
    void Ajouter(char c) { Ajouter(&c, 1); }

    const char* Texte() const { return m_texte; }
    // The text as the practitioners library's dialogs take it, writable: the
    // multi-password dialog answers in it.
    char* Zone() { return m_texte; }
    static constexpr std::size_t Capacite() { return N; }
    bool EstVide() const { return m_texte[0] == '\0'; }
    void Effacer() { EffacerSecret(m_texte); }

private:
    void Ajouter(const char* texte, std::size_t longueur)
    {
        // The text is all the object holds: not even its length outlives it.
        const std::size_t debut = strnlen(m_texte, N - 1);
        const std::size_t place = N - 1 - debut;
        const std::size_t n = longueur < place ? longueur : place;
        std::memcpy(m_texte + debut, texte, n);
        m_texte[debut + n] = '\0';
    }

    char m_texte[N]{};
};

// One stored password: the password fields of the records hold 25 bytes.
using CMotDePasse = CTexteSecret<26>;
