#pragma once
// The module button bar on the side of the main window: the way into the
// working modules, one group at a time.

#include "afx.h"

#include <array>
#include <vector>

class CBarreDeBoutonDeModule : public CDialogBar {
public:
    // The bar's copy of the (group, module) pair table: pair p in words 2p
    // (group, 0 = no group) and 2p + 1 (module, 0 = free slot).
    static constexpr int kNombreDePaires = 90;
    using TablePaires = std::array<UINT, 2 * kNombreDePaires>;

    CBarreDeBoutonDeModule();

    // Re-reads the colours and repaints the bar.
    void FixerCouleurs();
    // Makes a module the bar's current module.
    void FixerModuleCourant(int nIdModule) { m_nModuleCourant = nIdModule; }
    // Selects a module's button before it is opened.
    void SelectionnerModule(int nIdModule) { m_nModuleCourant = nIdModule; }
    int ModuleCourant() const { return m_nModuleCourant; }
    // The current group's id, 0 = none.
    int GroupeCourant() const;
    // Makes a shown group the current one; a group that is not shown leaves
    // the current group as it is.
    void FixerGroupeCourant(int nGroupe);
    // Position of a group among the shown groups, 0 when it is not shown.
    int IndexGroupe(int nGroupe) const;

    // The shown groups in the order of the group table, the position of the
    // current one among them, and the bar's pair table. Until the bar reads
    // the user's settings they hold the main edition's defaults with the
    // French interface.
    std::vector<UINT> m_GroupesVisibles;
    int m_nGroupeCourant = 0;
    TablePaires m_TablePaires{};

private:
    int m_nModuleCourant = 0;
};
