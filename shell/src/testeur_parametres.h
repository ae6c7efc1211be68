#pragma once
// The module timing tester's settings: "TESTEUR.INI" in the application
// folder, section "Testeur".

#include "afx.h"

inline constexpr int TESTEUR_NOMBRE_DE_LIGNES = 100;

CString LireListeModulesTesteur();
int LireNbCyclesTesteur();
int LireTempoTesteur();
void EcrireListeModulesTesteur(const char* szListe);
void EcrireNbCyclesTesteur(int nNbCycles);
void EcrireTempoTesteur(int nTempo);

// Runs the settings dialog; on OK fills the three outputs from the file
// (flag i = character i of the module list is "1"), on Cancel leaves them.
void DemanderParametresTesteur(int* pNbCycles, BOOL abModules[TESTEUR_NOMBRE_DE_LIGNES], int* pTempo);
