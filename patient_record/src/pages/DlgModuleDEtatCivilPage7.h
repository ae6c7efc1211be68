#pragma once
// Page 7 of the record sheet: medical data from the drug database.
// Its template is the language library's 10012 (the same number is the
// file-number dialog's in the library's neutral resources).
// The page's controls and their exchange with the working record come with
// the page itself; until then the page shows its template only.

#include "QLModulesPropertySheet.h"

inline constexpr UINT IDD_ETAT_CIVIL_PAGE7 = 10012;

class CDlgModuleDEtatCivilPage7 : public CQLModulesPropertyPage {
public:
    CDlgModuleDEtatCivilPage7();
    ~CDlgModuleDEtatCivilPage7() override;
};
