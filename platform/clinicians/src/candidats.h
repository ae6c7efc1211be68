#pragma once
// The people a session can be opened for, and the password each must give.
// The records keep the passwords as plain text (their format is shared with
// the whole suite); they are read here only to be compared, never kept.

#include "afx.h"

#include <vector>

// Password kinds: 0 to 5 = one of a practitioner's six passwords, 8 = a
// user's password, 9 = the pseudo-user's.
constexpr int kTypeMotDePasseUtilisateur = 8;
constexpr int kTypeMotDePassePseudoUtilisateur = 9;

inline bool EstTypeUtilisateur(int type)
{
    return type == kTypeMotDePasseUtilisateur;
}

struct CCandidat {
    int numero = 0;   // a practitioner's or user's number, -1/-2/-3 for the pseudo-practitioners
    CString libelle;  // as the list shows it
};

// The practitioners in the order of their code, the users likewise.
std::vector<CCandidat> CandidatsPraticiens();
std::vector<CCandidat> CandidatsUtilisateurs();
// The three pseudo-practitioners, named by the language library.
std::vector<CCandidat> CandidatsPseudoPraticiens();

// The stored password of that person for that kind; false when the person is
// not on file or the kind is not one of its passwords. Reading a user leaves
// it as the current record of the users table.
bool LireMotDePasseAttendu(int type, int numero, CString& motDePasse);
