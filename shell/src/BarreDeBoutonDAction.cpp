#include "BarreDeBoutonDAction.h"

#include <algorithm>

BOOL CBarreDeBoutonDAction::AjouterBouton(int nIdAction)
{
    auto meme = [&](const Bouton& b) { return b.nIdAction == nIdAction; };
    if (std::any_of(m_Boutons.begin(), m_Boutons.end(), meme) || m_Boutons.size() >= kNombreMaximumDeBoutons)
        return FALSE;
    m_Boutons.push_back({nIdAction, kRelache});
    FixerCouleurs();
    return TRUE;
}

BOOL CBarreDeBoutonDAction::SupprimerBouton(int nIdAction)
{
    auto fin = std::remove_if(m_Boutons.begin(), m_Boutons.end(),
                              [&](const Bouton& b) { return b.nIdAction == nIdAction; });
    BOOL trouve = fin != m_Boutons.end();
    m_Boutons.erase(fin, m_Boutons.end());
    if (trouve)
        FixerCouleurs();
    return trouve;
}

void CBarreDeBoutonDAction::FixerEtatBouton(int nIdAction, int nEtat)
{
    for (Bouton& b : m_Boutons)
        if (b.nIdAction == nIdAction)
            b.nEtat = nEtat;
    FixerCouleurs();
}

int CBarreDeBoutonDAction::EtatBouton(int nIdAction) const
{
    for (const Bouton& b : m_Boutons)
        if (b.nIdAction == nIdAction)
            return b.nEtat;
    return kRelache;
}

void CBarreDeBoutonDAction::Reinitialiser(BOOL bCouleurs)
{
    m_Boutons.clear();
    if (bCouleurs)
        FixerCouleurs();
}

void CBarreDeBoutonDAction::FixerCouleurs()
{
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

std::vector<int> CBarreDeBoutonDAction::IdsDesBoutons() const
{
    std::vector<int> ids;
    for (const Bouton& b : m_Boutons)
        ids.push_back(b.nIdAction);
    return ids;
}
