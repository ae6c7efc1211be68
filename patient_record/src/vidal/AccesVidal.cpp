/*
 * Fetches the drug database's access object and sorts its state into absent, out of date or
 * usable. DonneEtatVidal only judges; VerifieVidal and VerifieVidalDuChoix fetch the object again
 * at each call, record it in g_pVidalUser and tell the user when it cannot be used.
 */
#include "vidal/AccesVidal.h"

#include "common32.h"

const char kMessageVidalNonDetecte[] = "Vidal non détecté.\nVeuillez basculer en mode \"ordonnance classique\".";
const char kMessageVidalPerime[] =
    "ATTENTION VOTRE VERSION DU VIDAL N'EST PLUS A JOUR.VOUS DEVEZ SOIT REVENIR EN MODE CLASSIQUE SOIT METTRE "
    "A JOUR VOTRE VIDAL AFIN D'ETABLIR DES ORDONNANCES BASEES SUR LE VIDAL!";
const char kMessageInstallationNonDetectee[] = "L'installation VIDAL n'est pas détectée";

VidalUser* g_pVidalUser = nullptr;

CString CopieTexteVidal(const char* texte)
{
    return CString(texte ? texte : "");
}

// The order of the tests matters: the object and Detecte are checked before its function pointer
// is looked at, and the pointer before it is called.
EtatVidal DonneEtatVidal(const VidalUser* vidal)
{
    if (!vidal || vidal->Detecte == 0)
        return EtatVidal::Absent;
    // A library that cannot tell its version is treated as not up to date
    // rather than trusted.
    if (!vidal->DonneInformations)
        return EtatVidal::Perime;
    CString informations = CopieTexteVidal(vidal->DonneInformations());
    return informations.CompareNoCase(DRUGLINK_FIN_EXPLOITATION) == 0 ? EtatVidal::Perime : EtatVidal::Utilisable;
}

BOOL VerifieVidal()
{
    g_pVidalUser = GetVidalUser();
    switch (DonneEtatVidal(g_pVidalUser)) {
    case EtatVidal::Absent:
        AfxMessageBox(kMessageVidalNonDetecte, MB_OK);
        return TRUE;
    case EtatVidal::Perime:
        AfxMessageBox(kMessageVidalPerime, MB_OK | MB_ICONEXCLAMATION);
        return TRUE;
    case EtatVidal::Utilisable:
        break;
    }
    return FALSE;
}

EtatVidal VerifieVidalDuChoix(CDialog& choix, VidalUser*& pVidal)
{
    // The pickers' own string for an out-of-date database.
    constexpr UINT kTextePerime = 100026;
    pVidal = GetVidalUser();
    g_pVidalUser = pVidal;
    // The caller's pointer is already replaced at this point, whatever the state turns out to be.
    const EtatVidal etat = DonneEtatVidal(pVidal);
    if (etat == EtatVidal::Absent) {
        AfxMessageBox(kMessageInstallationNonDetectee);
        // EndDialog only marks the dialog to close once its message handler returns. Execution
        // goes on, so the caller must look at the state returned.
        choix.EndDialog(-1);
    } else if (etat == EtatVidal::Perime) {
        AfxMessageBox(QLLoadString(kTextePerime), MB_OK | MB_ICONEXCLAMATION);
        choix.EndDialog(-1);
    }
    return etat;
}
