#pragma once
// A module line of the module-bar settings lists: the module, whether the bar
// shows it, its caption and an empty second text.

#include "afx.h"
#include "common32_listboxmc.h"

class CObjItemModule : public CObjLigneMC {
public:
    CObjItemModule(UINT nModule, BOOL bCoche, const CString& libelle);

    CString TexteColonne(int nColonne) const override;
    int EtatCoche() const override { return m_bCoche ? 1 : 0; }
    void FixeEtatCoche(BOOL bCoche) override { m_bCoche = bCoche ? 1 : 0; }

    UINT m_nModule;
    BYTE m_bCoche;
    CString m_strLibelle;
    CString m_strTexte2;
};
