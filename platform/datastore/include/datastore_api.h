#pragma once
// Export macro and engine statuses of the data library (DataStore.dll).

#include <windows.h>

#ifdef QX_BUILDING_DATASTORE
#define DATASTORE_API __declspec(dllexport)
#else
#define DATASTORE_API __declspec(dllimport)
#endif

// Engine statuses: 0 is success; every other value is the reason an operation
// did not do what was asked. Reads return 0 when a record is current.
enum : int {
    BT_OK = 0,
    BT_OPERATION_INVALIDE = 1,         // an argument the operation does not know (a lock value)
    BT_ERREUR_ES = 2,                  // the data file is damaged or unreadable
    BT_FICHIER_NON_OUVERT = 3,         // the table is not open
    BT_CLE_NON_TROUVEE = 4,            // no record with that key value
    BT_CLE_EN_DOUBLE = 5,              // a unique key already holds that value
    BT_NUMERO_CLE_INVALIDE = 6,        // no such key on the table, or a value of another type
    BT_POSITION_INVALIDE = 8,          // no current record to read on from, update or delete
    BT_FIN_DE_FICHIER = 9,             // no further record in that direction
    BT_FICHIER_ABSENT = 12,            // the data file does not exist
    BT_DISQUE_PLEIN = 18,              // the disk is full
    BT_VALEUR_CLE_TROP_LONGUE = 21,    // a search value does not fit its key
    BT_TAILLE_ENREGISTREMENT = 22,     // a record buffer of the wrong size
    BT_TRANSACTION_EN_COURS = 37,      // a transaction is already running
    BT_PAS_DE_TRANSACTION = 39,        // end or abort without a running transaction
    BT_ENREGISTREMENT_DISPARU = 43,    // the current record was deleted by another workstation
    BT_ACCES_REFUSE = 46,              // the data file cannot be written
    BT_ENREGISTREMENT_VERROUILLE = 84, // another workstation holds the record
    BT_FICHIER_VERROUILLE = 85,        // another workstation holds the data file too long
};

// Lock arguments of the reads.
enum : int {
    BT_SANS_VERROU = 0,                // plain read
    BT_CLE_SEULE = 50,                 // test only: is there such a record? buffer untouched
    BT_VERROU_ATTENTE = 100,           // hold the record for update, waiting while another holds it
};
