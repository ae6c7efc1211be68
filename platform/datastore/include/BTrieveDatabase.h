#pragma once
// CBTrieveDatabase: the engine session of this workstation.

#include "datastore_api.h"

class DATASTORE_API CBTrieveDatabase {
public:
    // Ends the session: a running transaction is rolled back, the records
    // held are released and every table and the practice file are closed;
    // the next opening finds the data file of the data folder as it is named
    // then (after a data-set switch, the new set's). Answers 0.
    int Reset();
    // An exclusive transaction: every write until its end is kept or undone
    // as one, and no other workstation writes meanwhile. 0 = begun,
    // BT_TRANSACTION_EN_COURS when one is running, BT_FICHIER_VERROUILLE when
    // another workstation writes for too long.
    int BeginExclusiveTransaction();
    // 0 = kept. A transaction that cannot be kept is undone: the status says so.
    int EndTransaction();
    // 0 = undone; BT_PAS_DE_TRANSACTION when none was running.
    int AbortTransaction();
    BOOL EnTransaction() const;
};
