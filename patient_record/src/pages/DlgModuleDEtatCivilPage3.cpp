#include "DlgModuleDEtatCivilPage3.h"

CDlgModuleDEtatCivilPage3::CDlgModuleDEtatCivilPage3() : CQLModulesPropertyPage(IDD_ETAT_CIVIL_PAGE3)
{
    m_nPageDeFiche = 1;
}

CDlgModuleDEtatCivilPage3::~CDlgModuleDEtatCivilPage3() = default;
