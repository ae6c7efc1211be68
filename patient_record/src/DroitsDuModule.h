#pragma once
// The user-rights test of the patient-record module: asked only while the
// practice record's per-user-rights switch is on, a user is logged in and
// that user is not exempt.

inline constexpr unsigned kTexteDroitsRefuses = 30750;

// Whether the test applies to the shell's current user.
bool TestDesDroitsApplique();
// Whether the user may do it (always when the test does not apply); a
// refusal shows string 30750 when avecMessage is set.
bool DroitDuModule(int droit, int niveau, bool avecMessage);
