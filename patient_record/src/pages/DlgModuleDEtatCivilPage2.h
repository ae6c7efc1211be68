#pragma once
// Page 2 of the record sheet: compulsory scheme and insurers.
// The page's controls and their exchange with the working record come with
// the page itself; until then the page shows its template only.

#include "QLModulesPropertySheet.h"

inline constexpr UINT IDD_ETAT_CIVIL_PAGE2 = 7101;

class CDlgModuleDEtatCivilPage2 : public CQLModulesPropertyPage {
public:
    CDlgModuleDEtatCivilPage2();
    ~CDlgModuleDEtatCivilPage2() override;
};
