#pragma once
// Page 3 of the record sheet: classic medical data with the questionnaire.
// The page's controls and their exchange with the working record come with
// the page itself; until then the page shows its template only.

#include "QLModulesPropertySheet.h"

inline constexpr UINT IDD_ETAT_CIVIL_PAGE3 = 7201;

class CDlgModuleDEtatCivilPage3 : public CQLModulesPropertyPage {
public:
    CDlgModuleDEtatCivilPage3();
    ~CDlgModuleDEtatCivilPage3() override;
};
