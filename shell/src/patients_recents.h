#pragma once
// The recent-patients list of the settings: "Propriétés\MRU" "Patient" holds
// the numbers, most recent first, joined by ";"; "NombreMaximum" is its
// length (default 10, at most 25).

#include "afx.h"

#include <cstdint>

inline constexpr char kSectionPatientsRecents[] = "Propriétés\\MRU";
inline constexpr int kPatientsRecentsAuPlus = 25;

// The list's length as the settings give it, 25 at most (0 or less: no list).
int NombrePatientsRecents();

// Field i of a list (from 0), read as a number; 0 when the list has no such field.
std::uint32_t PatientRecent(const char* liste, int i);

// The list with that patient at its head: found among the first nombreMaximum
// entries it moves up, otherwise the last one falls off. Zero entries keep
// their place but are not written.
CString PlacerPatientEnTete(const char* liste, int nombreMaximum, std::uint32_t numero);
