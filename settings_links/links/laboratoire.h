#pragma once
// The laboratory page's address: the template of the settings with the
// practice's laboratory code for "%1" and the patient number for "%3".

#include "afx.h"

// The laboratory code of a fixed field that need not end with a NUL, read
// within its length and padded on the left with zeros to two characters.
CString CodeLaboratoireSurDeux(const char* champ, size_t longueur);

// The template with every "%1" replaced by the code and every "%3" by the
// patient number in decimal; any other text is kept as it stands.
CString AdresseLaboratoire(const char* modele, const CString& code, int nNumeroPatient);
