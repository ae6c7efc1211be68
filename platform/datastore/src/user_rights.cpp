/*
 * Answers TRUE when bit niveau (0 to 7) of Droits[droit] is set, FALSE for bad arguments.
 */
#include "datastore.h"

extern "C" BOOL VerifieDroitUtilisateur(int droit, int niveau, const TUtilisateur* utilisateur)
{
    if (!utilisateur || droit < 0 || droit >= static_cast<int>(sizeof utilisateur->Droits) || niveau < 0 ||
        niveau > 7)
        return FALSE;
    return (utilisateur->Droits[droit] >> niveau) & 1 ? TRUE : FALSE;
}
