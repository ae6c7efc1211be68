#include "BarreDeBoutonDeModule.h"

#include <algorithm>
#include <initializer_list>

#include "qx_ids.h"

namespace {

// The pairs of the main edition, by first position: the group and its
// modules in position order (0 = an empty position).
struct Plage {
    int debut;
    UINT groupe;
    std::initializer_list<UINT> modules;
};

const Plage kPlagesParDefaut[] = {
    {0, ID_GROUPE_ACCUEIL_QUARTELIS, {30036, 30037, 30038, 30039, 30040, 30041, 30042, 30043, 30060, 30053}},
    {10, ID_GROUPE_IMAGERIE, {30036, 30053, 30050, 30101, 30057, 30056, 30105, 30106, 30129, 30124}},
    {20, ID_GROUPE_COMPTABILITE, {30081, 30075, 30073, 30077, 30078, 30096, 30097, 30098, 30117, 30074}},
    {31, ID_GROUPE_GESTION, {30085, 30084, 30132, 30080, 30086, 30088, 30089, 30103, 30123, 30100}},
    {41, ID_GROUPE_DOCUMENTS, {30036, 30087, 30099, 30102, 30090}},
    {55, ID_GROUPE_AGENDA, {30059, 30060, 30061, 30124}},
    {59, ID_GROUPE_OUTILS_UTILISATEUR, {30063, 30064, 30065, 30066, 30067, 30068, 30069, 30070, 30071, 30072}},
    {69, ID_GROUPE_PROGRAMMES_EXTERNES, {30119, 30120, 30106, 30129, 30128, 30142}},
    {75, ID_GROUPE_UTILISATEUR, {30036, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
};

// Group mask 0x3FF with group 30107 (bit 6) never shown.
const UINT kGroupesVisiblesParDefaut[] = {ID_GROUPE_ACCUEIL_QUARTELIS, ID_GROUPE_IMAGERIE,
                                          ID_GROUPE_COMPTABILITE,      ID_GROUPE_AGENDA,
                                          ID_GROUPE_GESTION,           ID_GROUPE_DOCUMENTS,
                                          ID_GROUPE_OUTILS_UTILISATEUR, ID_GROUPE_UTILISATEUR,
                                          ID_GROUPE_PROGRAMMES_EXTERNES};

} // namespace

CBarreDeBoutonDeModule::CBarreDeBoutonDeModule()
    : m_GroupesVisibles(std::begin(kGroupesVisiblesParDefaut), std::end(kGroupesVisiblesParDefaut))
{
    for (const Plage& plage : kPlagesParDefaut) {
        int position = plage.debut;
        for (UINT module : plage.modules) {
            m_TablePaires[2 * position] = plage.groupe;
            m_TablePaires[2 * position + 1] = module;
            ++position;
        }
    }
}

void CBarreDeBoutonDeModule::FixerCouleurs()
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

int CBarreDeBoutonDeModule::GroupeCourant() const
{
    if (m_nGroupeCourant < 0 || m_nGroupeCourant >= static_cast<int>(m_GroupesVisibles.size()))
        return 0;
    return static_cast<int>(m_GroupesVisibles[static_cast<size_t>(m_nGroupeCourant)]);
}

void CBarreDeBoutonDeModule::FixerGroupeCourant(int nGroupe)
{
    const auto it = std::find(m_GroupesVisibles.begin(), m_GroupesVisibles.end(), static_cast<UINT>(nGroupe));
    if (it != m_GroupesVisibles.end())
        m_nGroupeCourant = static_cast<int>(it - m_GroupesVisibles.begin());
}

int CBarreDeBoutonDeModule::IndexGroupe(int nGroupe) const
{
    const auto it = std::find(m_GroupesVisibles.begin(), m_GroupesVisibles.end(), static_cast<UINT>(nGroupe));
    return it == m_GroupesVisibles.end() ? 0 : static_cast<int>(it - m_GroupesVisibles.begin());
}
