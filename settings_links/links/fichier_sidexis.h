#pragma once
// The exchange file Sidexis reads the patient to open from: the record N
// (the patient) then the record A (the request: station, date and time).
// Each record: its length as an unsigned 16-bit little-endian number that
// counts every byte of the record (these two and the closing CR LF too), the
// kind letter and a NUL, the fields each ended by a NUL, then CR LF.

#include <optional>
#include <string>

#include "afx.h"
#include "records.h"

// The largest record the 16-bit length can describe.
inline constexpr size_t kTailleMaximaleEnregistrementSidexis = 0xFFFF;

struct TDemandeSidexis {
    bool parNumeroSecu = false; // identify the patient by the social-security number
    CString station;            // this workstation's name, as stored
    SYSTEMTIME instant{};       // the one clock reading of the request
};

// Both records, in memory; nothing when one of them would not fit its
// 16-bit length (a very long station name).
std::optional<std::string> ConstruitFichierSidexis(const TPatient& patient, const TPraticien& praticien,
                                                   const TDemandeSidexis& demande);
