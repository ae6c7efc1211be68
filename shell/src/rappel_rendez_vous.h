#pragma once
// Whether a patient just chosen has appointments worth a reminder: an
// appointment whose state is one of the appointment states of the general
// parameters ("EREN"), other than the ordinary state "01".

#include <cstdint>

// The tables' current records are left as they were found; the engine's
// "key not found" and "end of file" are expected and not shown (on the
// patients table as well when bPatientsAussi).
bool RappelRendezVousApplicable(std::uint32_t nPatient, bool bPatientsAussi = false);

// "Afficher_RDV" of the edition's root is "Yes" (whatever the case).
bool RappelRendezVousDemande();
