#pragma once
// The Sidexis records written out the long way, for the comparisons: the
// length (two bytes, little-endian, counting the whole record), the kind
// letter and a NUL, each field and a NUL, CR LF.

#include <string>
#include <vector>

namespace qxtest {

inline std::string EnregistrementSidexis(char genre, const std::vector<std::string>& champs)
{
    std::string corps(1, genre);
    corps += '\0';
    for (const std::string& champ : champs)
        corps += champ + std::string(1, '\0');
    corps += "\r\n";
    const size_t longueur = corps.size() + 2;
    return std::string{static_cast<char>(longueur & 0xFF), static_cast<char>(longueur >> 8)} + corps;
}

} // namespace qxtest
