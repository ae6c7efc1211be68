/*
 * Copies a text, turning quotation marks into apostrophes.
 */
#include "mots_de_commande.h"

CString TexteDeCommande(const char* texte)
{
    // Null gives an empty text.
    CString mot = texte ? texte : "";
    mot.Replace('"', '\'');
    return mot;
}
