/*
 * Holds the one shared instance of the chosen patient, zeroed at start-up.
 */
#include "PatientChoisi.h"

TPatient g_PatientChoisi{};
