/*
 * Grants the right outright when there is no practice record, rights checking is off, or no main
 * window exists; otherwise the main window supplies the user to check.
 */
#include "droit_parametres.h"

#include "datastore.h"
#include "wmu_messages.h"

namespace {

constexpr int kDroitParametresApplication = 18;

} // namespace

BOOL DroitParametresApplication(int nNiveau)
{
    CFileCabinet* cabinet = GetFileCabinet();
    if (!cabinet || cabinet->Cabinet().DroitsUtilisateurs == 0)
        return TRUE;
    CWnd* principale = AfxGetMainWnd();
    if (!principale)
        return TRUE;
    // An index of -1 means nobody is logged in, which grants; this must precede the record
    // request, where null refuses.
    if (static_cast<int>(principale->SendMessage(WMU_INDEX_UTILISATEUR_COURANT, 0, 0)) == -1)
        return TRUE;
    const auto* utilisateur =
        reinterpret_cast<const TUtilisateur*>(principale->SendMessage(WMU_UTILISATEUR_COURANT, 0, 0));
    // A logged-in user whose record cannot be had is refused rather than
    // let through.
    return utilisateur && VerifieDroitUtilisateur(kDroitParametresApplication, nNiveau, utilisateur);
}
