#include "DlgModuleDEtatCivilPage7.h"

CDlgModuleDEtatCivilPage7::CDlgModuleDEtatCivilPage7() : CQLModulesPropertyPage(IDD_ETAT_CIVIL_PAGE7)
{
    m_nPageDeFiche = 1;
}

CDlgModuleDEtatCivilPage7::~CDlgModuleDEtatCivilPage7() = default;
