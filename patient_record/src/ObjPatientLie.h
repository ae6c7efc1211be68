#pragma once
// One row of a patient list: a copy of the patient's record and the short
// code of its practitioner.

#include "afx.h"
#include "records.h"

class CObjPatientLie : public CObject {
public:
    explicit CObjPatientLie(const TPatient* record);

    TPatient m_Patient{};
    // Empty when the patient has no practitioner or it no longer exists.
    CString m_strPraticien;
};
