#pragma once
// The identity photo's files: the next picture of a patient's radiographs
// folder, and what the photo search counts as a picture.

#include "afx.h"

// The full path of the next picture of the patient: the patient's
// radiographs folder, one more than the highest number that begins the
// title of a file there (folders are not counted), and ".zdf".
CString GetNextFileName(int nPatient);
// The number of a picture path: the decimal number after its last
// backslash; 0 when there is none.
int NumeroDuFichierPhoto(const char* chemin);
// Whether the path names a picture the photo search takes: its last four
// characters are one of the picture extensions, case aside.
BOOL EstUneImage(const char* chemin);

// The most recently created picture of a folder and its sub-folders,
// created strictly after the reference time (seconds since 1 January 1970,
// UTC): the picture's path goes into image and its creation time into
// reference; among pictures created at the same second the first found
// stays. An empty folder empties image.
void ChercheImageRecente(const char* dossier, CString& image, long long& reference);
// The reference time at rest: 1 January 1980, 00:00 local time.
long long DateDeReferencePhoto();
