#pragma once
// CFileChampsDeDonnees: the data fields that documents merge (letters,
// prints of the word processor), each known by a number, and their values
// as texts.
//
// A field names one field of a record the library holds: the patients
// table's, the practitioners table's or the practice file's current record.
// The caller reads the records it merges (the patient, the practitioner, the
// practice record) before it asks for their fields. Secrets (passwords) are
// no data fields.
//
// Field numbers:
//   patient       1 number, 2 civility code, 3 name, 4 maiden name, 5 first
//                 name, 6 to 8 address lines, 9 zip code, 10 town, 11 to 13
//                 telephones 1 to 3, 14 e-mail, 15 birth date (dd/mm/yyyy),
//                 16 social-security number, 17 file number, 18 orthodontic
//                 file number
//   practitioner  101 number, 102 short code, 103 title, 104 name, 105
//                 first name, 106 and 107 address lines, 108 zip code, 109
//                 town, 110 telephone, 111 title line, 112 identity number
//   practice      201 name, 202 currency code

#include "afx.h"
#include "datastore_api.h"

class DATASTORE_API CFileChampsDeDonnees {
public:
    // The value of that field in the current record of its table as a text
    // (numbers in decimal); enregistrement 1 = the current record, the only
    // one there is. An unknown field, another record or a record that was
    // never read (number 0): an empty text.
    CString ValeurChaineDuChamps(int champ, int enregistrement = 1) const;
    // Whether the library knows that field number.
    static BOOL EstChampConnu(int champ);
};
