#pragma once
// The record sheet of a module window and its pages: every page can be made
// read-only or editable at once, and builds and frees its own controls.

#include "afx.h"
#include "plugins_api.h"

class PLUGINS_API CQLModulesPropertyPage : public CPropertyPage {
public:
    explicit CQLModulesPropertyPage(UINT nIDTemplate);
    ~CQLModulesPropertyPage() override;

    virtual void CreationDesControles();
    virtual void DesactiveLaSaisie();
    virtual void ActiveLaSaisie();
    virtual void DestructionDesControles();
    virtual void AutoAjusteLaPositionDesControles();
    virtual void SauveLaPage();
    virtual void AfficheLaPage();
    virtual BOOL SauveLeContenu(CDataExchange* pDX);
    virtual BOOL AfficheLeContenu(CDataExchange* pDX);
    virtual void PaintLeContenu(CDC* pDC);
    virtual void AjusteLaPositionDesControles();

    // Set to 1 by every record page's constructor.
    int m_nPageDeFiche = 0;
    // Controls that the page keeps read-only while the record is only shown.
    CArray<UINT, UINT> m_ControlesSaisie;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
};

class PLUGINS_API CQLModulesPropertySheet : public CPropertySheet {
public:
    CQLModulesPropertySheet();
    ~CQLModulesPropertySheet() override;

    BOOL OnInitDialog() override;
    // The title of one tab from a string of the resource chain.
    BOOL SetPageTitle(int nOnglet, UINT nIdTexte);
    // Moves the sheet to the right edge of its parent.
    void AligneADroite();

    virtual void CreationDesControles();
    virtual void DesactiveLaSaisie();
    virtual void ActiveLaSaisie();
    virtual void DestructionDesControles();

    // The data exchange of every page that has a window (a page never shown
    // stores nothing): with TRUE FALSE as soon as one page refuses.
    BOOL EchangeDesPages(BOOL bSauve);

private:
    template <typename Action> void PourChaquePageCreee(Action action);
};
