/*
 * Turns an engine status into a sentence for the user and shows it. AfficherErreurMoteur gets the
 * sentence from TexteErreurMoteur, which takes the cause from Raison, then sends it to a window or
 * to the error output. The choice hangs on one flag shared by the whole process, which
 * FixeModeSansFenetre sets.
 */
#include "error_display.h"

#include "datastore_api.h"

#include <cstdio>

namespace {

// Read at each display, so a change counts from the next message on.
bool g_sansFenetre = false;

// The texts are literals and need no freeing. A status without its own case gets the general
// sentence, so the result is never null.
const char* Raison(int status)
{
    switch (status) {
    case BT_OPERATION_INVALIDE: return "opération inconnue du moteur";
    case BT_ERREUR_ES: return "le fichier de données est endommagé ou illisible";
    case BT_FICHIER_NON_OUVERT: return "la table n'est pas ouverte";
    case BT_CLE_NON_TROUVEE: return "aucun enregistrement ne porte cette clé";
    case BT_CLE_EN_DOUBLE: return "un enregistrement porte déjà cette clé";
    case BT_NUMERO_CLE_INVALIDE: return "clé inconnue pour cette table";
    case BT_POSITION_INVALIDE: return "aucun enregistrement courant";
    case BT_FIN_DE_FICHIER: return "fin du fichier";
    case BT_FICHIER_ABSENT: return "le fichier de données est introuvable";
    case BT_DISQUE_PLEIN: return "le disque est plein";
    case BT_VALEUR_CLE_TROP_LONGUE: return "la valeur cherchée dépasse la clé";
    case BT_TAILLE_ENREGISTREMENT: return "la taille de l'enregistrement ne convient pas";
    case BT_TRANSACTION_EN_COURS: return "une transaction est déjà en cours";
    case BT_PAS_DE_TRANSACTION: return "aucune transaction en cours";
    case BT_ENREGISTREMENT_DISPARU: return "l'enregistrement a été supprimé par un autre poste";
    case BT_ACCES_REFUSE: return "le fichier de données ne peut pas être modifié";
    case BT_ENREGISTREMENT_VERROUILLE: return "l'enregistrement est utilisé par un autre poste";
    case BT_FICHIER_VERROUILLE: return "le fichier de données est utilisé par un autre poste";
    default: return "erreur du moteur de base de données";
    }
}

}  // namespace

std::string TexteErreurMoteur(int status, const std::string& table, const char* operation)
{
    char texte[512];
    // A long table or operation name can't overrun the buffer: snprintf cuts the message at 511
    // characters and still ends it with a zero.
    std::snprintf(texte, sizeof texte, "Erreur %d sur la table %s (%s) : %s.", status, table.c_str(),
                  operation ? operation : "", Raison(status));
    return texte;
}

void AfficherErreurMoteur(int status, const std::string& table, const char* operation)
{
    const std::string texte = TexteErreurMoteur(status, table, operation);
    if (g_sansFenetre) {
        std::fprintf(stderr, "%s\n", texte.c_str());
        return;
    }
    // Blocks the caller until the user closes the box.
    MessageBoxA(GetActiveWindow(), texte.c_str(), "Base de données", MB_OK | MB_ICONEXCLAMATION);
}

void FixeModeSansFenetre(bool sansFenetre)
{
    g_sansFenetre = sansFenetre;
}
