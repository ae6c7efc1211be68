#pragma once
// A picture format page of the application settings: for one kind of picture
// use (its mode), the formats of the general-parameters table that are still
// available and those chosen for that kind; a double click moves a format
// from one list to the other.

#include "afx.h"
#include "QLPropertySheet.h"
#include "common32_listbox_catalogs.h"

class CDlgParamApplicationPage3 : public CQLPropertyPage {
    DECLARE_DYNCREATE(CDlgParamApplicationPage3)
public:
    CDlgParamApplicationPage3();

    // Stores the chosen formats of the mode when the page's window exists.
    void OnOk() override;

    // The kind of picture use (1 to 3), set before the page joins its sheet.
    int m_nMode = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;

    afx_msg void OnDblclkListeSelection();
    afx_msg void OnDblclkListeDisponible();
    DECLARE_MESSAGE_MAP()

private:
    // The stored list of the mode into the chosen list.
    void Charger();
    void Enregistrer();
    // Moves the selected line of source to cible unless cible already holds
    // a line that begins with it.
    static void Deplacer(CListBoxCatalogs& source, CListBoxCatalogs& cible);

    // The format lines the table gave when the page opened.
    int m_nFormats = 0;
    CListBoxCatalogs m_ListeDisponible;
    CListBoxCatalogs m_ListeSelection;
};
