// The settings store: values below the class library's profile key in HKCU.
#include "common32_settings.h"

#include "afx_string.h"
#include "common32_edition.h"
#include "registry_key.h"

#include <cstring>

namespace {

// The key of a section: the profile key, then each non-empty part of the path.
CString CheminSection(const char* section)
{
    CString chemin = DonneCleParametres();
    CString reste = section ? section : "";
    int debut = 0;
    // A part ends at the next backslash or at the end of the text, and empty parts add nothing. A
    // section of A, two backslashes and B gives the parts A and B: debut goes 0, 2, 3, then 5,
    // past the length of 4. A null or empty section gives the profile key itself.
    while (debut <= reste.GetLength()) {
        int fin = reste.Find('\\', debut);
        if (fin < 0)
            fin = reste.GetLength();
        if (fin > debut)
            chemin += "\\" + reste.Mid(debut, fin - debut);
        debut = fin + 1;
    }
    return chemin;
}

// Reads a value of the expected type; false when missing or of another type.
bool LireValeur(const char* section, const char* cle, DWORD typeAttendu, std::vector<BYTE>& donnees)
{
    common32::CleRegistre k;
    if (!k.Ouvrir(HKEY_CURRENT_USER, CheminSection(section)))
        return false;
    // The size is asked first and the data second; another program can enlarge the value in
    // between, so the pair is tried up to four times.
    for (int essai = 0; essai < 4; ++essai) {
        DWORD type = 0;
        DWORD taille = 0;
        if (RegQueryValueExA(k.get(), cle, nullptr, &type, nullptr, &taille) != ERROR_SUCCESS)
            return false;
        // An expandable string is accepted as text too, but its variables come back unexpanded.
        bool texte = typeAttendu == REG_SZ;
        if (!(type == typeAttendu || (texte && type == REG_EXPAND_SZ)))
            return false;
        donnees.assign(taille, 0);
        LONG res = RegQueryValueExA(k.get(), cle, nullptr, &type, donnees.empty() ? nullptr : donnees.data(),
                                    &taille);
        if (res == ERROR_MORE_DATA)
            continue; // changed in between: ask again
        if (res != ERROR_SUCCESS)
            return false;
        donnees.resize(taille);
        return true;
    }
    return false;
}

BOOL EcrireValeur(const char* section, const char* cle, DWORD type, const void* donnees, DWORD taille)
{
    common32::CleRegistre k;
    if (!k.Creer(HKEY_CURRENT_USER, CheminSection(section)))
        return FALSE;
    return RegSetValueExA(k.get(), cle, 0, type, static_cast<const BYTE*>(donnees), taille) == ERROR_SUCCESS;
}

} // namespace

int LireApplicationIni(const char* section, const char* cle, int defaut)
{
    std::vector<BYTE> donnees;
    // A value of another size counts as missing.
    if (!LireValeur(section, cle, REG_DWORD, donnees) || donnees.size() != sizeof(DWORD))
        return defaut;
    DWORD valeur = 0;
    memcpy(&valeur, donnees.data(), sizeof valeur);
    return static_cast<int>(valeur);
}

// Returns the whole text; buffer, when given with a size, also receives it, whether it was stored
// or is the default.
CString LireApplicationIni(const char* section, const char* cle, const char* defaut, char* buffer, int taille)
{
    std::vector<BYTE> donnees;
    CString texte;
    if (LireValeur(section, cle, REG_SZ, donnees)) {
        // The stored text may or may not carry its terminator.
        size_t longueur = 0;
        while (longueur < donnees.size() && donnees[longueur] != 0)
            ++longueur;
        texte = CString(reinterpret_cast<const char*>(donnees.data()), static_cast<int>(longueur));
    } else {
        texte = defaut ? defaut : "";
    }
    if (buffer && taille > 0)
        AfxCopyField(buffer, static_cast<size_t>(taille), texte);
    return texte;
}

BOOL LireApplicationIniBinaire(const char* section, const char* cle, std::vector<BYTE>& donnees)
{
    // Read into a local list, so the caller's data stay as they were on failure.
    std::vector<BYTE> lues;
    if (!LireValeur(section, cle, REG_BINARY, lues))
        return FALSE;
    donnees = std::move(lues);
    return TRUE;
}

BOOL EcrireApplicationIni(const char* section, const char* cle, int valeur)
{
    // A negative number is stored as its 32-bit pattern: -1 becomes 0xFFFFFFFF and is read back as
    // -1.
    DWORD nombre = static_cast<DWORD>(valeur);
    return EcrireValeur(section, cle, REG_DWORD, &nombre, sizeof nombre);
}

BOOL EcrireApplicationIni(const char* section, const char* cle, const char* texte)
{
    CString t = texte ? texte : "";
    // The size counts the terminator, as the registry expects for text: "abc" takes 4 bytes. A
    // null text is stored as an empty one.
    return EcrireValeur(section, cle, REG_SZ, t.GetString(), static_cast<DWORD>(t.GetLength() + 1));
}

BOOL EcrireApplicationIni(const char* section, const char* cle, const void* donnees, UINT taille)
{
    // A null pointer is accepted only with size 0, which stores an empty value.
    if (!donnees && taille)
        return FALSE;
    return EcrireValeur(section, cle, REG_BINARY, donnees, taille);
}
