#include "DlgModuleDEtatCivilPage2.h"

CDlgModuleDEtatCivilPage2::CDlgModuleDEtatCivilPage2() : CQLModulesPropertyPage(IDD_ETAT_CIVIL_PAGE2)
{
    m_nPageDeFiche = 1;
}

CDlgModuleDEtatCivilPage2::~CDlgModuleDEtatCivilPage2() = default;
