#pragma once
// The item pages of the module-bar settings: one page per ordinary group of
// the bar lists the group's modules in the bar's order, each with a check
// box; checked modules are shown on the bar. A page reads its group's mask
// when it is first shown and writes it back on OK; a page never shown writes
// nothing.

#include "afx.h"
#include "QLPropertySheet.h"
#include "common32_listboxmc.h"

// The shape shared by the item pages.
class CPageItemsBarreModule : public CQLPropertyPage {
public:
    // nGroupe: the group whose pairs the page lists (any home group id
    // stands for every home group).
    CPageItemsBarreModule(UINT nIDTemplate, UINT nGroupe);

    void OnOk() override;
    void InitWidgets() override;

    // Column set-up of a module list with a check cell, shared with the user
    // group page's chosen list.
    static void InitColonnesListe(CQLListBoxMC& liste);
    // The list's title row over it, disabled, and the layout restored.
    static void AfficherTitreListe(CQLListBoxMC& liste, const char* dispositionParDefaut);

    UINT Groupe() const { return m_nGroupe; }
    CQLListBoxMC& Liste() { return m_Liste; }
    WORD Masque() const { return m_wMasque; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // The name of this page's mask: "ItemsMask" and the page's position.
    CString NomDuMasque() const;

    CQLListBoxMC m_Liste;
    WORD m_wMasque = 0;

private:
    bool EstDuGroupe(UINT nGroupe) const;
    UINT m_nGroupe;
};

class CDlgParamBarreDeBoutonDeModulePage1 : public CPageItemsBarreModule {
    DECLARE_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage1)
public:
    CDlgParamBarreDeBoutonDeModulePage1();
};

class CDlgParamBarreDeBoutonDeModulePage2 : public CPageItemsBarreModule {
    DECLARE_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage2)
public:
    CDlgParamBarreDeBoutonDeModulePage2();
};

class CDlgParamBarreDeBoutonDeModulePage5 : public CPageItemsBarreModule {
    DECLARE_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage5)
public:
    CDlgParamBarreDeBoutonDeModulePage5();
};

class CDlgParamBarreDeBoutonDeModulePage6 : public CPageItemsBarreModule {
    DECLARE_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage6)
public:
    CDlgParamBarreDeBoutonDeModulePage6();
};

class CDlgParamBarreDeBoutonDeModulePage7 : public CPageItemsBarreModule {
    DECLARE_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage7)
public:
    CDlgParamBarreDeBoutonDeModulePage7();
};

class CDlgParamBarreDeBoutonDeModulePage8 : public CPageItemsBarreModule {
    DECLARE_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage8)
public:
    CDlgParamBarreDeBoutonDeModulePage8();
};

class CDlgParamBarreDeBoutonDeModulePage11 : public CPageItemsBarreModule {
    DECLARE_DYNCREATE(CDlgParamBarreDeBoutonDeModulePage11)
public:
    CDlgParamBarreDeBoutonDeModulePage11();
};
