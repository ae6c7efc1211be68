/*
 * Collects the homonyms of a surname by walking key 1 from the first name not below it. The key's
 * order puts equal names next to each other, so the walk can end at the first different one.
 */
#include "Homonymes.h"

THomonymes ChercheLesHomonymes(CBtrieveLesPatients& table, const CString& nom, int maximum, EOrdreDesNoms ordre)
{
    THomonymes homonymes;
    {
        const int position = table.SavePosition();
        CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
        for (int statut = table.GetGreaterOrEqual(1, nom); statut == BT_OK && homonymes.nombre < maximum;
             statut = table.GetNext()) {
            const TPatient& p = table.Patient();
            // An empty name skips this test, so the first patients of the key are listed up to the
            // maximum.
            if (!nom.IsEmpty() && nom.CompareNoCase(p.Nom) != 0)
                break;
            CString ligne;
            if (ordre == EOrdreDesNoms::PrenomPuisNom)
                ligne.Format("\n%d - %s %s", p.Numero, p.Prenom, p.Nom);
            else
                ligne.Format("\n%d - %s %s", p.Numero, p.Nom, p.Prenom);
            homonymes.lignes += ligne;
            ++homonymes.nombre;
        }
        // A negative position means there is none to go back to.
        if (position >= 0)
            table.RestorePosition(position);
    }
    return homonymes;
}
