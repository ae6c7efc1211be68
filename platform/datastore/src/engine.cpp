/*
 * Gives the version text of the SQLite library in use.
 */
#include "datastore.h"
#include <sqlite3.h>

const char* DonneVersionMoteur()
{
    return sqlite3_libversion();
}
