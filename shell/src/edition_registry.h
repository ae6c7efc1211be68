#pragma once
// The edition's own per-user registry root and the first-run flags kept there.

#include "afx.h"

// "Afficher_Setup" of the current edition, at most 50 bytes; empty when missing.
CString LireAfficherSetup();

// n = 0: "Afficher_Setup", 1: "Afficher_RDV"; both are set to "Yes".
void EcrireIndicateurAffichage(int n);

// Reads a text value (at most 50 bytes) of the edition's root, creating the
// key (class "String") when it is missing. nom = nullptr reads the default value.
CString LireValeurRacineEdition(const char* nom);

// Writes a text value of the edition's root, creating the key when missing,
// and flushes it.
bool EcrireValeurRacineEdition(const char* nom, const char* valeur);
