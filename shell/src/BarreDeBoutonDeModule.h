#pragma once
// The module button bar on the side of the main window: the way into the
// working modules, one group at a time.

#include "afx.h"

class CBarreDeBoutonDeModule : public CDialogBar {
public:
    // Re-reads the colours and repaints the bar.
    void FixerCouleurs();
    // Makes a module the bar's current module.
    void FixerModuleCourant(int nIdModule) { m_nModuleCourant = nIdModule; }
    // Selects a module's button before it is opened.
    void SelectionnerModule(int nIdModule) { m_nModuleCourant = nIdModule; }
    int ModuleCourant() const { return m_nModuleCourant; }
    // The group shown, 0 = none.
    int GroupeCourant() const { return m_nGroupeCourant; }
    void FixerGroupeCourant(int nGroupe) { m_nGroupeCourant = nGroupe; }

private:
    int m_nModuleCourant = 0;
    int m_nGroupeCourant = 0;
};
