#include "DlgModuleDEtatCivilPage1.h"

CDlgModuleDEtatCivilPage1::CDlgModuleDEtatCivilPage1() : CQLModulesPropertyPage(IDD_ETAT_CIVIL_PAGE1)
{
    m_nPageDeFiche = 1;
}

CDlgModuleDEtatCivilPage1::~CDlgModuleDEtatCivilPage1() = default;
