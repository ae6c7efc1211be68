// The silenced information boxes: one value per box name under the section
// of the settings store.
#include "common32_information_box.h"

#include <string>
#include <vector>

#include "common32_edition.h"
#include "common32_settings.h"

namespace {

constexpr char kSection[] = "InformationBox";

// Registry path that the reset opens under HKEY_CURRENT_USER: the settings key, a backslash and
// the section name the two other functions pass.
std::string CleSection()
{
    return std::string(DonneCleParametres().GetString()) + "\\" + kSection;
}

} // namespace

BOOL QLInformationBoxEstMasquee(const char* nom)
{
    // A box without a stored value reads as 0 and is shown; so is one with a null or empty name.
    return nom && *nom && LireApplicationIni(kSection, nom, 0) != 0;
}

void QLInformationBoxMasquer(const char* nom)
{
    if (nom && *nom)
        EcrireApplicationIni(kSection, nom, 1);
}

int QLInformationBoxResetAll()
{
    HKEY cle = nullptr;
    // Reading serves the enumeration, KEY_SET_VALUE the deletions. A key that does not open counts
    // as no silenced box.
    if (::RegOpenKeyExA(HKEY_CURRENT_USER, CleSection().c_str(), 0, KEY_READ | KEY_SET_VALUE, &cle) != ERROR_SUCCESS)
        return 0;
    // The names first, then the deletions: deleting while enumerating
    // would skip values.
    std::vector<std::string> noms;
    for (DWORD index = 0;; ++index) {
        char nom[256];
        // Set again at each turn, because the call replaces it with the length of the name it
        // read, without the final zero.
        DWORD taille = sizeof nom;
        if (::RegEnumValueA(cle, index, nom, &taille, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        noms.emplace_back(nom, taille);
    }
    int masquees = 0;
    for (const std::string& nom : noms) {
        // The count takes nonzero DWORD values, while deletion is tried on every name collected:
        // values 1, 0 and a text return 1.
        DWORD valeur = 0;
        DWORD taille = sizeof valeur;
        DWORD type = 0;
        if (::RegQueryValueExA(cle, nom.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(&valeur), &taille) ==
                ERROR_SUCCESS &&
            type == REG_DWORD && valeur != 0)
            ++masquees;
        ::RegDeleteValueA(cle, nom.c_str());
    }
    ::RegCloseKey(cle);
    return masquees;
}
