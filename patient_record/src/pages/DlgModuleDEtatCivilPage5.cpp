#include "DlgModuleDEtatCivilPage5.h"

CDlgModuleDEtatCivilPage5::CDlgModuleDEtatCivilPage5() : CQLModulesPropertyPage(IDD_ETAT_CIVIL_PAGE5)
{
    m_nPageDeFiche = 1;
}

CDlgModuleDEtatCivilPage5::~CDlgModuleDEtatCivilPage5() = default;
