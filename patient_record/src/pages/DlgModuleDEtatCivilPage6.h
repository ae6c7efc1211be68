#pragma once
// Page 6 of the record sheet: the page of the Swedish interface.
// The page's controls and their exchange with the working record come with
// the page itself; until then the page shows its template only.

#include "QLModulesPropertySheet.h"

inline constexpr UINT IDD_ETAT_CIVIL_PAGE6 = 7420;

class CDlgModuleDEtatCivilPage6 : public CQLModulesPropertyPage {
public:
    CDlgModuleDEtatCivilPage6();
    ~CDlgModuleDEtatCivilPage6() override;
};
