/*
 * Links the six telephone fields of a patient record to the kinds offered by the page. Champ holds
 * the only mapping; both ChampDuTelephone overloads, the initial choice of kinds and the storing
 * go through it.
 */
#include "LignesTelephone.h"

#include <algorithm>

#include "afx.h"

namespace {

template <class P>
auto Champ(P& patient, int type) -> decltype(&patient.Telephone1[0])
{
    // The kinds do not follow the field numbers: kind 1 is Telephone3 and kind 4 is Telephone2.
    switch (type) {
    case 0: return patient.Telephone1;
    case 1: return patient.Telephone3;
    case 2: return patient.Telephone4;
    case 3: return patient.Telephone6;
    case 4: return patient.Telephone2;
    case 5: return patient.Telephone5;
    default: return nullptr;
    }
}

} // namespace

char* ChampDuTelephone(TPatient& patient, int type)
{
    return Champ(patient, type);
}

const char* ChampDuTelephone(const TPatient& patient, int type)
{
    return Champ(patient, type);
}

std::array<int, 3> TypesAffiches(const TPatient& patient)
{
    std::array<int, 3> types{};
    int n = 0;
    // With only kind 4 filled, this loop gives 4 and the next adds 0 and 1, so the result is 4, 0,
    // 1.
    for (int t = 0; t < kNombreTypesTelephone && n < 3; ++t)
        if (ChampDuTelephone(patient, t)[0] != '\0')
            types[n++] = t;
    // The remaining lines take the lowest kinds not shown yet.
    for (int t = 0; n < 3; ++t)
        if (std::find(types.begin(), types.begin() + n, t) == types.begin() + n)
            types[n++] = t;
    return types;
}

bool StockeTelephone(TPatient& patient, int type, const char* texte)
{
    char* champ = ChampDuTelephone(patient, type);
    if (!champ)
        return false;
    // A null text empties the field.
    AfxCopyField(champ, sizeof patient.Telephone1, texte ? texte : "");
    return true;
}
