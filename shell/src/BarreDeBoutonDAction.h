#pragma once
// The action button bar: the row of at most eleven buttons the current module
// fills with its actions.

#include "afx.h"

#include <vector>

class CBarreDeBoutonDAction : public CDialogBar {
public:
    static constexpr size_t kNombreMaximumDeBoutons = 11;
    // Button states.
    static constexpr int kInactif = 0;
    static constexpr int kEnfonce = 1;
    static constexpr int kRelache = 2;

    // Adds the button of an action at the end of the row; FALSE when it is
    // already there or the row is full.
    BOOL AjouterBouton(int nIdAction);
    BOOL SupprimerBouton(int nIdAction);
    void FixerEtatBouton(int nIdAction, int nEtat);
    // The state of an action's button; an action without button is "up".
    int EtatBouton(int nIdAction) const;
    // Empties the row; bCouleurs also re-reads the colours and repaints.
    void Reinitialiser(BOOL bCouleurs);
    void FixerCouleurs();

    // The action ids in the order of the row.
    std::vector<int> IdsDesBoutons() const;

private:
    struct Bouton {
        int nIdAction;
        int nEtat;
    };
    std::vector<Bouton> m_Boutons;
};
