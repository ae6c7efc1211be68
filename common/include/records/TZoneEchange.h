#pragma once
// TZoneEchange: the data library's exchange buffer (DonneZoneEchange), shared
// by every dialog of the suite for the whole run. A chooser leaves its choice
// at the start of the buffer; the caller reads it right after the chooser
// returns and copies what it keeps.

#include "records/TCodePostal.h"
#include "records/TCorrespondant.h"
#include "records/TMutuelle.h"
#include "records/TParamGeneraux.h"
#include "records/TPatient.h"
#include "records/TRegimeObligatoire.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TZoneEchange {
    union {
        std::uint8_t Octets[4096];
        std::int32_t Numero;                 // a chosen number (patient, correspondent)
        char Texte[1024];                    // a text: template name, picker lines, print message
        TPatient Patient;                    // patient search, new-patient dialog
        TCodePostal CodePostal;              // zip-code chooser
        TMutuelle Mutuelle;                  // insurer chooser
        TRegimeObligatoire Regime;           // scheme chooser
        TCorrespondant Correspondant;        // correspondent chooser
        TParamGeneraux ParamGeneral;         // general-parameter chooser
    };
};
#pragma pack(pop)

// The longest text a chooser leaves, with its terminating zero.
inline constexpr std::size_t TAILLE_TEXTE_ZONE_ECHANGE = sizeof(TZoneEchange::Texte);

static_assert(sizeof(TZoneEchange) == 4096);
static_assert(sizeof(TZoneEchange) >= 1200);
static_assert(offsetof(TZoneEchange, Patient) == 0);
static_assert(offsetof(TZoneEchange, Correspondant) + offsetof(TCorrespondant, Nom) == 14);
