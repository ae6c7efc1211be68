#pragma once
// The library's own messages for engine errors.

#include <string>

// "Erreur 4 sur la table Patients (lecture) : aucun enregistrement ne porte cette clé."
std::string TexteErreurMoteur(int status, const std::string& table, const char* operation);
// A message box, or a line on the error output for programs without windows.
void AfficherErreurMoteur(int status, const std::string& table, const char* operation);
void FixeModeSansFenetre(bool sansFenetre);
