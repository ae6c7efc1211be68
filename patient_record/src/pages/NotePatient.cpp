/*
 * Carries out the one pending note change against the note table: a new note is inserted directly,
 * while a change or removal first reads and locks the stored record by its number.
 */
#include "NotePatient.h"

#include <cstring>

#include "datastore.h"

std::optional<TNoteAEcrire> g_NoteAEcrire;

void EcrireLaNoteDuDossier()
{
    if (!g_NoteAEcrire)
        return;
    const TNoteAEcrire a = *g_NoteAEcrire;
    CBtrievePostIt* notes = GetBtrievePostIt();
    if (!notes)
        throw CBtrieveException(BT_FICHIER_NON_OUVERT, "PostIt", "note");
    auto verifier = [notes](int statut, const char* operation) {
        if (statut != BT_OK)
            throw CBtrieveException(statut, notes->GetTableName(), operation);
    };
    if (a.operation == TNoteAEcrire::Operation::Creer) {
        verifier(notes->Insert(a.note), "création");
        return;
    }
    int statut;
    {
        // The silence covers this read alone, so the writes below report their refusals as usual.
        CSilenceStatuts silence(notes, BT_CLE_NON_TROUVEE);
        statut = notes->GetEqual(0, static_cast<long>(a.note.Numero), BT_VERROU_ATTENTE);
    }
    if (statut != BT_OK)
        return;
    if (a.operation == TNoteAEcrire::Operation::Supprimer) {
        verifier(notes->Delete(), "suppression");
        return;
    }
    // Starting from the record just read keeps every field other than date and text as stored.
    TPostIt note = notes->PostIt();
    note.Date = a.note.Date;
    std::memcpy(note.Texte, a.note.Texte, sizeof note.Texte);
    verifier(notes->Update(note), "mise à jour");
}
