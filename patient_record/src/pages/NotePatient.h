#pragma once
// The note of a stored patient as the identity page leaves it at saving. The
// page only prepares the change; the module window writes it in the same
// transaction as the patient, so that a refused patient write leaves the
// note as it was.

#include <optional>

#include "records.h"

struct TNoteAEcrire {
    enum class Operation { Creer, Modifier, Supprimer };
    Operation operation = Operation::Creer;
    // Creer: the whole record; Modifier: its number, date and text;
    // Supprimer: its number.
    TPostIt note{};
};

// Empty when the saving changes no note.
extern std::optional<TNoteAEcrire> g_NoteAEcrire;

// Writes the prepared change, inside the caller's transaction; a refused
// write raises CBtrieveException. A note to change or delete that is no
// longer there is left alone.
void EcrireLaNoteDuDossier();
