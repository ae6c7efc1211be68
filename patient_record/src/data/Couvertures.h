#pragma once
// The coverage tables as the insurance page and the new-patient dialog use
// them: the compulsory schemes and the insurers, walked in the tables' order
// for the lists and read by number for their rates, and the default rates of
// the "TAUXSECU" settings for a patient without a scheme record.

#include <array>
#include <cstdint>

#include "afx.h"
#include "common32_combobox.h"
#include "records.h"

// The scheme or insurer of that number. A number the table does not hold
// is told to the user (with avecMessage) and answers FALSE: the caller then
// takes no rates at all, never those of the record the table last held.
bool LireRegime(std::int32_t numero, TRegimeObligatoire& regime, bool avecMessage);
bool LireMutuelle(std::uint32_t numero, TMutuelle& mutuelle, bool avecMessage);

// Appends every scheme (insurer) name with its number as item data.
void AjouterRegimes(CQLComboBox& combo);
void AjouterMutuelles(CQLComboBox& combo);

// Rates 1 to 3 of the default-rates entry: "TAUXSECU" "SOIN", "PROTHESE"
// and "ODF", the first two 7000 by default, the third odfParDefaut.
std::array<std::uint32_t, 3> TauxParDefaut(std::uint32_t odfParDefaut);
