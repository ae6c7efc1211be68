#pragma once
// The patients that the record benchmark adds to a copy of the demo data and
// what their identity page shows. Names are made from the number, so that the
// driver knows which record is on the screen without reading the data file.

#include <string>

namespace banc {

// The record benchmark's data file holds patients 1 to this number.
constexpr int kPatientsDuBanc = 100000;
// The patients opened by the runs are numbered from this one on, above the
// demo's own.
constexpr int kPremierPatientDuBanc = 1000;

// "BANC" followed by the number in letters (A = 0 ... J = 9): no two
// patients share a name, and the name key keeps them in number order.
inline std::string NomDuPatient(int numero)
{
    std::string chiffres = std::to_string(numero);
    for (char& c : chiffres)
        c = static_cast<char>('A' + (c - '0'));
    return "BANC" + chiffres;
}

inline std::string PrenomDuPatient(int numero)
{
    static const char* const prenoms[] = {"Amélie", "Jérôme", "Hélène", "François", "Céline", "Noël", "Zoé"};
    return prenoms[numero % 7];
}

// The patient opened by a run: spread over the whole file, never twice the
// same one in a row, each run a change of patient.
inline int PatientDuPassage(int passage)
{
    constexpr int etendue = kPatientsDuBanc - kPremierPatientDuBanc;
    return kPremierPatientDuBanc + static_cast<int>((static_cast<long long>(passage) * 37813 + 4111) % etendue);
}

} // namespace banc
