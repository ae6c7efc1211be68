#pragma once
// The patient's medical assessment (a patient-entry record of type 0x140):
// a new one made as the pages that save one make it, and its code fields
// written from the checked rows of the medical page's lists.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "afx.h"
#include "records.h"

inline constexpr int kContreIndicationsMax = 20;
inline constexpr int kCodesMedicauxMax = 5;

// A new assessment: number from the table's next number (0 when it gave
// none), the patient, today's date and time, type 0x140, the practitioner
// and the user, the creation byte 0x20; the rest zero.
TFichePatient NouveauBilanMedical(std::uint32_t numero, std::uint32_t patient, std::int32_t praticien,
                                  std::int32_t utilisateur);

// The code fields emptied, then the given codes written in order, at most as
// many as the field holds, each cut to the field's width less its end.
void EcrireCodes(char (&codes)[kContreIndicationsMax][5], const std::vector<CString>& valeurs);
void EcrireCodes(char (&codes)[kContreIndicationsMax][15], const std::vector<CString>& valeurs);
void EcrireCodes(char (&codes)[kCodesMedicauxMax][5], const std::vector<CString>& valeurs);

// Whether a code is one of the stored ones (exact comparison; with
// sansBlancs, each stored code is compared with its surrounding blanks
// removed).
template <std::size_t N, std::size_t L>
bool CodeStocke(const char (&codes)[N][L], const char* code, bool sansBlancs = false)
{
    for (const auto& stocke : codes) {
        CString s(stocke, static_cast<int>(strnlen(stocke, L)));
        if (sansBlancs)
            s.Trim();
        if (!s.IsEmpty() && s == code)
            return true;
    }
    return false;
}
