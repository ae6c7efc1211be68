/*
 * Decides whether the current user may do something, asking the shell's main window for that user
 * on each call. Any condition that switches the test off ends in a grant.
 */
#include "DroitsDuModule.h"

#include "FenetrePrincipale.h"
#include "common32.h"
#include "datastore.h"
#include "wmu_messages.h"

namespace {

const TUtilisateur* UtilisateurCourant()
{
    return reinterpret_cast<const TUtilisateur*>(EnvoyerPrincipale(WMU_UTILISATEUR_COURANT));
}

} // namespace

bool TestDesDroitsApplique()
{
    CFileCabinet* cabinet = GetFileCabinet();
    if (!cabinet || cabinet->Cabinet().DroitsUtilisateurs == 0)
        return false;
    const TUtilisateur* utilisateur = UtilisateurCourant();
    // Null, the result without a main window, counts like number -1: no test applies.
    return utilisateur && utilisateur->Numero != -1 && utilisateur->ExempteDroits != 1;
}

bool DroitDuModule(int droit, int niveau, bool avecMessage)
{
    if (!TestDesDroitsApplique())
        return true;
    if (VerifieDroitUtilisateur(droit, niveau, UtilisateurCourant()))
        return true;
    if (avecMessage)
        AfxMessageBox(QLLoadString(kTexteDroitsRefuses));
    return false;
}
