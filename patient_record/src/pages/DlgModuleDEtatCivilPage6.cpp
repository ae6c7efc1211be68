#include "DlgModuleDEtatCivilPage6.h"

CDlgModuleDEtatCivilPage6::CDlgModuleDEtatCivilPage6() : CQLModulesPropertyPage(IDD_ETAT_CIVIL_PAGE6)
{
    m_nPageDeFiche = 1;
}

CDlgModuleDEtatCivilPage6::~CDlgModuleDEtatCivilPage6() = default;
