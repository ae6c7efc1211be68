#pragma once
// The drug database as the module reaches it: the access object of
// DRUGLINK.dll, its state (checked afresh by every caller, nothing cached),
// the check that stands before a picker opens, and copies of its texts.

#include "afx.h"
#include "druglink.h"

enum class EtatVidal { Absent, Perime, Utilisable };

// The fixed messages of the two unusable states (CP1252, \n a line break).
extern const char kMessageVidalNonDetecte[];
extern const char kMessageVidalPerime[];
// The picker's own message when the installation is not detected.
extern const char kMessageInstallationNonDetectee[];

// The last access object the module asked for; nothing else reads it.
extern VidalUser* g_pVidalUser;

// Absent when Detecte is zero (or there is no object); out of date when the
// information text is "Fin d'exploitation." whatever its letter case.
EtatVidal DonneEtatVidal(const VidalUser* vidal);

// Before a picker opens: asks GetVidalUser, shows the message of an absent
// or out-of-date database and answers TRUE (do not open the picker); FALSE
// when the database is usable.
BOOL VerifieVidal();

// A picker's check when its window is initialised: takes the access object
// afresh, and for an absent or out-of-date database shows the picker's
// message and ends it with -1. The state found; an absent database leaves
// the picker nothing to set up.
EtatVidal VerifieVidalDuChoix(CDialog& choix, VidalUser*& pVidal);

// A text of the library, copied at once; an operation missing from the
// object or answering nothing gives an empty text.
CString CopieTexteVidal(const char* texte);
