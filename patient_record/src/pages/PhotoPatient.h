#pragma once
// The identity photo: the picture chosen on the identity page becomes the
// patient's stored photo when the record is saved.

#include "afx.h"

// The setting that holds the picture chosen for the record being edited.
inline constexpr const char* kSectionPhoto = "CHEMIN";
inline constexpr const char* kClePhoto = "ImageFile";

// After a successful save: the chosen picture, when there is one, is written
// as the patient's next picture and its number recorded in the stored record,
// the shell's current record and the module's working copy.
void SaveIdenticalPhoto();
