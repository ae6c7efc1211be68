#pragma once
// The mailboxes of the practice network: one file per connected process in
// the network folder, holding one line "<key> <code> <detail>" (decimal) per
// change not read yet, and one line "M <sender> <text>" (both in hexadecimal,
// so that no text can make or break a line) per message typed by a user. Writers and the reader take an exclusive lock on the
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

// A text message from the user of another workstation.
struct MessageTexte {
    std::string expediteur;   // the sender's workstation, as its mailbox names it
    std::string texte;
};
// What a mailbox held.
struct ContenuBoite {
    std::vector<Changement> changements;
    std::vector<MessageTexte> messages;
};

// The longest message carried, in characters.
constexpr size_t kLongueurMessageMax = 1000;

std::string FormaterChangement(const Changement& changement);
// Every well-formed change line of the text, in order; other lines are skipped.
std::vector<Changement> LireChangements(const std::string& texte);
// The message line, the text cut to kLongueurMessageMax.
std::string FormaterMessage(const std::string& expediteur, const std::string& texte);
// Every well-formed message line of the text, in order.
std::vector<MessageTexte> LireMessages(const std::string& texte);

// The name of this process's mailbox: "<computer name>-<process id>.boite".
std::string NomBoiteDuProcessus();
// The workstation a mailbox (path or name) stands for: its name without the
// extension.
std::string PosteDeLaBoite(const std::string& boite);
// Full paths of every mailbox of the folder.
std::vector<std::string> BoitesDuDossier(const std::string& dossierReseau);

// Creates (emptying a leftover of the same name) and holds open the mailbox;
// INVALID_HANDLE_VALUE on failure. Held without delete sharing, so that a
// sender can tell a live mailbox from a stale one.
HANDLE OuvrirBoitePropre(const std::string& chemin);
// Takes every change and message of the own mailbox and empties it.
ContenuBoite ReleverBoite(HANDLE boite);
// Appends the line to another process's mailbox. A mailbox that nobody holds
// any more is removed instead; false then, and false when it cannot be written.
bool DeposerDansBoite(const std::string& chemin, const std::string& ligne);

} // namespace reseau
