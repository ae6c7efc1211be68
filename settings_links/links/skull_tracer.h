#pragma once
// The SkullTracer link: the link file that tells SkullTracer and this
// program where the other one lies, and the patient record "Lien.tmp" that
// SkullTracer reads.

#include <vector>

#include "afx.h"
#include "records.h"

// count blanks (kind 0) or count zeros (kind 1); empty for a count of 0 or
// less and for any other kind.
CString Remplissage(int nNombre, int nType);

// Brings the link file's lines up to date for this program's folder (the
// "[QUARTELIS]" section and its Path line) and takes SkullTracer's program
// from its "[SKULLTRACER]" section. FALSE when that section is missing, is
// the last line or is not followed by a Path line: programme is then empty
// (the lines are brought up to date all the same).
BOOL MettreAJourLienSkull(std::vector<CString>& lignes, const CString& cheminApplication, CString& programme);

// The record of the patient for SkullTracer, always 120 characters; FALSE
// when the patient's number has more than six digits (or is negative) and
// cannot be written in its field.
BOOL EnregistrementSkull(const TPatient& patient, CString& enregistrement);
constexpr int kLongueurEnregistrementSkull = 120;
