#pragma once
// Page 1 of the record sheet: identity and address.
// The page's controls and their exchange with the working record come with
// the page itself; until then the page shows its template only.

#include "QLModulesPropertySheet.h"

inline constexpr UINT IDD_ETAT_CIVIL_PAGE1 = 7001;

class CDlgModuleDEtatCivilPage1 : public CQLModulesPropertyPage {
public:
    CDlgModuleDEtatCivilPage1();
    ~CDlgModuleDEtatCivilPage1() override;
};
