#pragma once
// Page 4 of the record sheet: correspondents, reminders and appointments.
// The page's controls and their exchange with the working record come with
// the page itself; until then the page shows its template only.

#include "QLModulesPropertySheet.h"

inline constexpr UINT IDD_ETAT_CIVIL_PAGE4 = 7301;

class CDlgModuleDEtatCivilPage4 : public CQLModulesPropertyPage {
public:
    CDlgModuleDEtatCivilPage4();
    ~CDlgModuleDEtatCivilPage4() override;
};
