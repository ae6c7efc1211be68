#pragma once
// The mailboxes of the practice network: one file per connected process in
// the network folder, holding one line "<key> <code> <detail>" (decimal) per
// change not read yet. Writers and the reader take an exclusive lock on the
// whole file for each access, so lines are never mixed nor lost.

#include <windows.h>

#include <string>
#include <vector>

namespace reseau {

struct Changement {
    DWORD cle = 0;
    DWORD code = 0;
    DWORD detail = 0;
};

std::string FormaterChangement(const Changement& changement);
// Every well-formed line of the text, in order; other lines are skipped.
std::vector<Changement> LireChangements(const std::string& texte);

// The name of this process's mailbox: "<computer name>-<process id>.boite".
std::string NomBoiteDuProcessus();
// Full paths of every mailbox of the folder.
std::vector<std::string> BoitesDuDossier(const std::string& dossierReseau);

// Creates (emptying a leftover of the same name) and holds open the mailbox;
// INVALID_HANDLE_VALUE on failure. Held without delete sharing, so that a
// sender can tell a live mailbox from a stale one.
HANDLE OuvrirBoitePropre(const std::string& chemin);
// Takes every change of the own mailbox and empties it.
std::vector<Changement> ReleverBoite(HANDLE boite);
// Appends the line to another process's mailbox. A mailbox that nobody holds
// any more is removed instead; false then, and false when it cannot be written.
bool DeposerDansBoite(const std::string& chemin, const std::string& ligne);

} // namespace reseau
