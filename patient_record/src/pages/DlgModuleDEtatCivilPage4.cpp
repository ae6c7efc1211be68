#include "DlgModuleDEtatCivilPage4.h"

CDlgModuleDEtatCivilPage4::CDlgModuleDEtatCivilPage4() : CQLModulesPropertyPage(IDD_ETAT_CIVIL_PAGE4)
{
    m_nPageDeFiche = 1;
}

CDlgModuleDEtatCivilPage4::~CDlgModuleDEtatCivilPage4() = default;
