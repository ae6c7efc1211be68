// The module host of the document: the module table's libraries, their
// activation and unloading, and the current module's share of the commands.
#include "QUARTELIS32Doc.h"

void LibererTableDesModules()
{
    // No module library is loaded yet: the module table comes with the host.
}

BOOL CQUARTELIS32Doc::ActiverModule(int)
{
    return FALSE;
}

BOOL CQUARTELIS32Doc::DechargerModule(int)
{
    return TRUE;
}

BOOL CQUARTELIS32Doc::QuitterTousLesModules()
{
    return TRUE;
}

BOOL CQUARTELIS32Doc::RevenirAuModulePrecedent()
{
    return FermerLeDossierPatient();
}

BOOL CQUARTELIS32Doc::CommandeAuModuleCourant(WPARAM, LPARAM)
{
    return FALSE;
}

void CQUARTELIS32Doc::NotifierTousLesModules(WPARAM, LPARAM)
{
}

int CQUARTELIS32Doc::IndexDuModule(UINT) const
{
    return -1;
}
