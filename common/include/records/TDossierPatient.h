#pragma once
// TDossierPatient: the shell's current-patient area, 6600 bytes, filled
// whole by the data library's LireDossierPatient and cleared whole when the
// patient is closed. m_Patient.Numero 0 = no patient open.

#include "records/TMutuelle.h"
#include "records/TPatient.h"
#include "records/TRegimeObligatoire.h"

#include <cstddef>

#pragma pack(push, 1)
struct TDossierPatient {
    TPatient m_Patient;                 // the current patient
    TPatient m_PatientLie1;             // head of the first link (zeros when none)
    TPatient m_PatientLie2;             // head of the second link
    TMutuelle m_Couverture1;            // first insurer
    TMutuelle m_Couverture2;            // second insurer
    TRegimeObligatoire m_Couverture3;   // compulsory scheme
};
#pragma pack(pop)

static_assert(sizeof(TDossierPatient) == 6600);
static_assert(offsetof(TDossierPatient, m_Patient) == 0);
static_assert(offsetof(TDossierPatient, m_PatientLie1) == 1200);
static_assert(offsetof(TDossierPatient, m_PatientLie2) == 2400);
static_assert(offsetof(TDossierPatient, m_Couverture1) == 3600);
static_assert(offsetof(TDossierPatient, m_Couverture2) == 4600);
static_assert(offsetof(TDossierPatient, m_Couverture3) == 5600);
