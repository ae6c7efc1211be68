/*
 * Reads the recent-patients setting and rebuilds its text with one patient moved to the front.
 * PlacerPatientEnTete works on the text it is given and returns the new one; storing it is left to
 * the caller.
 */
#include "patients_recents.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "common32.h"

int NombrePatientsRecents()
{
    return std::min(LireApplicationIni(kSectionPatientsRecents, "NombreMaximum", 10), kPatientsRecentsAuPlus);
}

std::uint32_t PatientRecent(const char* liste, int i)
{
    const CString champ = SousChaine(liste ? liste : "", i, ';');
    return static_cast<std::uint32_t>(std::strtoul(champ.GetString(), nullptr, 10));
}

CString PlacerPatientEnTete(const char* liste, int nombreMaximum, std::uint32_t numero)
{
    const int nombre = std::min(nombreMaximum, kPatientsRecentsAuPlus);
    if (nombre <= 0)
        return CString();

    std::array<std::uint32_t, kPatientsRecentsAuPlus> numeros{};
    // The number of separators is the index of the last field: "5;7;9" has two, so fields 0 to 2
    // are read.
    const int dernier = std::min(NombreDOccurences(liste ? liste : "", ';'), nombre - 1);
    for (int i = 0; i <= dernier; ++i)
        numeros[static_cast<size_t>(i)] = PatientRecent(liste, i);

    // Found: the entries above it move down over it. Not found: the whole
    // list moves down and its last entry falls off.
    const auto debut = numeros.begin();
    auto position = std::find(debut, debut + nombre, numero);
    if (position == debut + nombre)
        position = debut + (nombre - 1);
    // With "5;7;9", length 3, patient 9 gives "9;5;7"; patient 4 is absent, so 9 is overwritten
    // and the result is "4;5;7".
    std::move_backward(debut, position, position + 1);
    numeros[0] = numero;

    CString texte;
    for (int i = 0; i < nombre; ++i) {
        // Zero also fills the unused slots of a short list.
        if (numeros[static_cast<size_t>(i)] == 0)
            continue;
        CString champ;
        champ.Format(texte.IsEmpty() ? "%u" : ";%u", static_cast<unsigned>(numeros[static_cast<size_t>(i)]));
        texte += champ;
    }
    return texte;
}
