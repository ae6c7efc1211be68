/*
 * Holds the one definition of each shared variable that the header declares extern.
 */
#include "EtatDuModule.h"

TPatient g_Patient{};
TPatient g_PatientLie1{};
TPatient g_PatientLie2{};
TPatient g_PatientLie1Initial{};
TPatient g_PatientLie2Initial{};
BYTE g_bBoutonsPage7 = 0;
BYTE g_bPage7GereBoutons = 0;
int g_nEtapeActivation = 0;
TPreparationsNouveauPatient g_Preparations;
