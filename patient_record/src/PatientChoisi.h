#pragma once
// The patient chosen in the patient search or created by the new-patient
// dialog, as stored in the patients table; zero when none.

#include "records.h"

extern TPatient g_PatientChoisi;
