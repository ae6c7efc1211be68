#pragma once
// The record sheet of the module window: the seven record pages, of which the
// interface language and the drug-database setting choose the tabs. A page's
// window is made the first time its tab is shown; a page that is not on the
// sheet never gets one.

#include <vector>

#include "QLModulesPropertySheet.h"
#include "pages/DlgModuleDEtatCivilPage1.h"
#include "pages/DlgModuleDEtatCivilPage2.h"
#include "pages/DlgModuleDEtatCivilPage3.h"
#include "pages/DlgModuleDEtatCivilPage4.h"
#include "pages/DlgModuleDEtatCivilPage5.h"
#include "pages/DlgModuleDEtatCivilPage6.h"
#include "pages/DlgModuleDEtatCivilPage7.h"

class CDlgModuleDEtatCivilSheets : public CQLModulesPropertySheet {
public:
    CDlgModuleDEtatCivilSheets();
    ~CDlgModuleDEtatCivilSheets() override;

    // A visible child window of the module window.
    BOOL Creer(CWnd* pModule);
    BOOL OnInitDialog() override;

    // Shows that tab (0 = the first).
    BOOL AfficherOnglet(int nOnglet);
    // Page 1 to 7 as the Parts number them: nullptr for another number.
    CQLModulesPropertyPage* Page(int nPage);
    // Whether that page has its window (it was shown once).
    bool PageCreee(int nPage);
    // The tab of the medical page on the sheet (page 3 or 7).
    int OngletMedical() const;
    // The pages on the sheet, in tab order, as their numbers.
    const std::vector<int>& PagesAffichees() const { return m_pagesAffichees; }

    CDlgModuleDEtatCivilPage1 m_page1;
    CDlgModuleDEtatCivilPage2 m_page2;
    CDlgModuleDEtatCivilPage3 m_page3;
    CDlgModuleDEtatCivilPage4 m_page4;
    CDlgModuleDEtatCivilPage5 m_page5;
    CDlgModuleDEtatCivilPage6 m_page6;
    CDlgModuleDEtatCivilPage7 m_page7;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg LRESULT OnChoixDePage(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void AjouterPage(int nPage);

    std::vector<int> m_pagesAffichees;
};
