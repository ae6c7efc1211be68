#pragma once
// The drug-database medical page's side of the stored questionnaire: its
// allergies and pathologies split into chunks, and the writing of a
// patient's whole questionnaire (answers and allergies) in place of the
// stored one.

#include <cstdint>
#include <vector>

#include "data/Questionnaire.h"

class CBtrieveQuestionaire;

// The kind-2 chunks of a questionnaire's allergies and pathologies, in
// order: the entries up to the first with an empty label (at most 200),
// five to a chunk, the last one completed with empty slots; one chunk of
// empty slots when there is none. Numbers are left 0.
std::vector<TQuestionaire> DecouperAntecedents(const TFicheQuestionnaire& fiche, std::uint32_t patient,
                                               const TEnteteQuestionnaire& entete);

// Every stored chunk of the patient replaced by these, in the caller's
// transaction: the old ones deleted, then each new chunk inserted with the
// table's next number. A refused read, deletion, numbering or insertion
// raises CBtrieveException; the caller's transaction then keeps the old ones.
void RemplacerQuestionnaire(CBtrieveQuestionaire& table, int patient, const std::vector<TQuestionaire>& blocs);
