#pragma once
// The library-wide records of the patient-record module. They start at zero
// when the shell loads the library and go with it at every patient change;
// the module window and its pages read and write them directly.

#include <windows.h>

#include <optional>

#include "records.h"

// The working copy of the current patient; number -1 while a new record has
// not been stored.
extern TPatient g_Patient;
// The heads of the patient's two links, and the same records as loaded.
extern TPatient g_PatientLie1;
extern TPatient g_PatientLie2;
extern TPatient g_PatientLie1Initial;
extern TPatient g_PatientLie2Initial;

// 1 while the drug-database page's print and examination buttons are on the
// action bar; 1 while that page may add and remove them.
extern BYTE g_bBoutonsPage7;
extern BYTE g_bPage7GereBoutons;
// 5 after the bar was set in view mode, 1 after an activation since.
extern int g_nEtapeActivation;

// What the pages prepared for a new patient and that is stored with it, in
// the same transaction: the note of the identity page and the assessment of
// the medical page. Empty when the pages prepared nothing.
struct TPreparationsNouveauPatient {
    std::optional<TPostIt> note;
    std::optional<TFichePatient> bilan;
};
extern TPreparationsNouveauPatient g_Preparations;
