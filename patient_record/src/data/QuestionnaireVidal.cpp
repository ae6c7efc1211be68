/*
 * Builds the allergy and pathology chunks of a questionnaire in memory, and swaps a patient's
 * whole stored set of chunks for a new one. The swap works in three passes: collect the numbers of
 * the old chunks, delete them one by one, insert the new ones under fresh numbers. A failing table
 * status is turned into an exception, so a half-done swap has to be undone by the caller's
 * transaction.
 */
#include "data/QuestionnaireVidal.h"

#include "common32.h"
#include "datastore.h"

namespace {

void Verifier(int statut, CBtrieveQuestionaire& table, const char* operation)
{
    if (statut != BT_OK)
        throw CBtrieveException(statut, table.GetTableName(), operation);
}

} // namespace

std::vector<TQuestionaire> DecouperAntecedents(const TFicheQuestionnaire& fiche, std::uint32_t patient,
                                               const TEnteteQuestionnaire& entete)
{
    // Entries after a gap are not counted. With 7 entries, two chunks result: places 0 to 4, then
    // 0 and 1 followed by three empty slots.
    int nombre = 0;
    while (nombre < kAntecedentsMax && fiche.Antecedents[nombre].Libelle[0])
        ++nombre;
    return DecouperEnBlocs(BlocVide(patient, entete, QUESTIONNAIRE_ANTECEDENTS), nombre,
                           [&](TQuestionaire& bloc, int place, int i) {
                               TAntecedent& entree = bloc.Antecedents[place];
                               entree = fiche.Antecedents[i];
                               // Both texts always end inside their fields.
                               entree.Code[sizeof entree.Code - 1] = 0;
                               entree.Libelle[sizeof entree.Libelle - 1] = 0;
                           });
}

void RemplacerQuestionnaire(CBtrieveQuestionaire& table, int patient, const std::vector<TQuestionaire>& blocs)
{
    // The numbers of the old chunks first: the deletions never depend on
    // where a deletion leaves the walk.
    std::vector<long> anciens;
    {
        // Reaching no chunk, or the end of the table, is a normal end of this walk. The inner
        // block limits the silence to the reading pass.
        CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
        int st = table.GetEqual(1, static_cast<long>(patient));
        // GetNext runs on into the next patient's chunks, so the patient number is compared on
        // each record.
        for (; st == BT_OK && table.Questionnaire().NumeroPatient == static_cast<std::uint32_t>(patient);
             st = table.GetNext())
            anciens.push_back(static_cast<long>(table.Questionnaire().Numero));
        if (st != BT_OK && st != BT_CLE_NON_TROUVEE && st != BT_FIN_DE_FICHIER)
            Verifier(st, table, "lecture du questionnaire");
    }
    for (long numero : anciens) {
        // Delete acts on the current record, so each chunk is first found again by its number and
        // locked.
        Verifier(table.GetEqual(0, numero, BT_VERROU_ATTENTE), table, "lecture du questionnaire");
        Verifier(table.Delete(), table, "suppression du questionnaire");
    }
    // Taken by value: the number is written into a copy, and the caller's chunks keep theirs.
    for (TQuestionaire bloc : blocs) {
        const long numero = DonneNumeroSuivant(&table);
        if (numero <= 0)
            throw CBtrieveException(table.GetStatus(), table.GetTableName(), "numérotation");
        bloc.Numero = static_cast<std::uint32_t>(numero);
        Verifier(table.Insert(bloc), table, "création du questionnaire");
    }
    table.FinEcritures();
}
