#pragma once
// Page 5 of the record sheet: linked patients.
// The page's controls and their exchange with the working record come with
// the page itself; until then the page shows its template only.

#include "QLModulesPropertySheet.h"

inline constexpr UINT IDD_ETAT_CIVIL_PAGE5 = 7401;

class CDlgModuleDEtatCivilPage5 : public CQLModulesPropertyPage {
public:
    CDlgModuleDEtatCivilPage5();
    ~CDlgModuleDEtatCivilPage5() override;
};
