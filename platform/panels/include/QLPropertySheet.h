#pragma once
// The suite's property sheet and page bases.

#include "afx.h"
#include "panels_api.h"

class PANELS_API CQLPropertyPage : public CPropertyPage {
public:
    explicit CQLPropertyPage(UINT nIDTemplate);
    ~CQLPropertyPage() override;

    virtual void OnOk();
    virtual void OnNew();
    virtual void OnNosave();
    virtual void OnRemove();
    virtual void OnSave();
    virtual void OnUpdate();
    virtual void OnSelChangeListbox();
    virtual void ActivateWidgets();
    virtual BOOL CheckMandatoryWidgets();
    virtual void ResetWidgets();
    // Fills the page; called once, when the page is first set up as the
    // active page.
    virtual void InitWidgets();
    virtual void SetWidgetLimits();

protected:
    BOOL OnSetActive() override;

private:
    bool m_bInitialisee = false;
};

class PANELS_API CQLPropertySheet : public CPropertySheet {
public:
    CQLPropertySheet();
    ~CQLPropertySheet() override;

    BOOL OnInitDialog() override;
    // Tab title from a text, or from a string number when the text is null.
    BOOL SetPageTitle(int nPage, LPCSTR lpszTitre, UINT nIdTexte = 0);
    // Every page that has a window saves its settings.
    void OnOk();
};

// The ready-made colour and font pages: QLColorPropertyPage.h, QLFontPropertyPage.h.
