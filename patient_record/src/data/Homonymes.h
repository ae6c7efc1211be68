#pragma once
// The patients who bear a surname (compared without case), as the lines of
// the homonym warning: "\n<number> - <names>", at most a given number; the
// table's position is kept for its caller.

#include "afx.h"
#include "datastore.h"

enum class EOrdreDesNoms { NomPuisPrenom, PrenomPuisNom };

struct THomonymes {
    CString lignes;
    int nombre = 0;
};

THomonymes ChercheLesHomonymes(CBtrieveLesPatients& table, const CString& nom, int maximum, EOrdreDesNoms ordre);
