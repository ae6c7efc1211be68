// Library-wide services: start, data file, next numbers, exchange buffer.

#include "datastore.h"

#include "connexion.h"
#include "error_display.h"
#include "table_state.h"

#include <cstring>

std::vector<CBTrieveRecordset*> ToutesLesTablesPrincipales();

extern "C" {

const char* DonneVersionMoteur()
{
    return sqlite3_libversion();
}

// Returns FALSE when SQLite itself cannot start; the exchange buffer is then left for its first
// use.
BOOL InitialiseDonnees()
{
    if (sqlite3_initialize() != SQLITE_OK)
        return FALSE;
    DonneZoneEchange();
    return TRUE;
}

// A null path is passed on as an empty string, since a std::string cannot be built from a null
// pointer.
void FixeFichierDonnees(const char* chemin)
{
    CConnexion::Instance().FixeFichier(chemin ? chemin : "");
}

void FixeModeSansFenetre(BOOL sansFenetre)
{
    ::FixeModeSansFenetre(sansFenetre != FALSE);
}

void FixeDelaiAttenteVerrou(DWORD millisecondes)
{
    CConnexion::Instance().FixeDelaiAttenteVerrou(millisecondes);
}

// Makes the file through a connection of its own, then, if the shared connection is idle, points
// it at the new file for long enough to open and close the tables. An existing file is refused
// rather than overwritten.
int CreerFichierDonnees(const char* chemin)
{
    if (!chemin || !*chemin)
        return BT_FICHIER_ABSENT;
    if (GetFileAttributesA(chemin) != INVALID_FILE_ATTRIBUTES)
        return BT_CLE_EN_DOUBLE;
    sqlite3* base = nullptr;
    int rc = sqlite3_open_v2(CheminUtf8(chemin).c_str(), &base,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(base, "PRAGMA journal_mode=DELETE; PRAGMA user_version=1;", nullptr, nullptr, nullptr);
    // sqlite3_open_v2 can hand back a handle even when it fails, so the close comes before rc is
    // looked at; closing a null handle does nothing.
    sqlite3_close(base);
    if (rc != SQLITE_OK) {
        DeleteFileA(chemin);
        return CConnexion::Instance().Statut(rc);
    }
    // Every table, when no session is using the connection: the data file
    // is then complete for the native tools too. Otherwise each table is
    // created at its first opening.
    CConnexion& c = CConnexion::Instance();
    if (c.Connectee())
        return BT_OK;
    const std::string avant = c.FichierImpose();
    c.FixeFichier(chemin);
    CFileCabinet* cabinet = GetFileCabinet();
    if (!cabinet->Open()) {
        c.FixeFichier(avant);
        return cabinet->GetStatus();
    }
    int st = BT_OK;
    for (CBTrieveRecordset* t : ToutesLesTablesPrincipales()) {
        CEtatTable& e = t->Etat();
        if (e.ouverte)
            continue;
        st = e.Ouvrir();
        if (st != BT_OK)
            break;
        // Opening is what creates the table and its indexes, so it can be closed again at once.
        e.Fermer();
    }
    cabinet->Close();
    c.Reinitialiser();
    c.FixeFichier(avant);
    return st;
}

// Returns 0 on failure. The highest number found in the records is handed over together with the
// table name.
long DonneNumeroSuivant(CBTrieveRecordset* table)
{
    if (!table)
        return 0;
    CEtatTable& e = table->Etat();
    if (!e.ouverte) {
        e.Signaler(BT_FICHIER_NON_OUVERT, "numérotation");
        return 0;
    }
    CConnexion& c = CConnexion::Instance();
    // One write transaction: two workstations never get the same number.
    int st = c.DebutEcriture();
    std::int64_t plusGrand = 0, numero = 0;
    if (st == BT_OK)
        st = e.PlusGrandNumero(plusGrand);
    if (st == BT_OK)
        st = c.NumeroSuivant(e.descripteur.nom, plusGrand, numero);
    const int fin = c.FinEcriture(st == BT_OK);
    // A failed commit counts only if nothing failed before it, so the first error is the one
    // reported.
    if (st == BT_OK)
        st = fin;
    if (st != BT_OK) {
        e.Signaler(st, "numérotation");
        return 0;
    }
    return static_cast<long>(numero);
}

// One zeroed buffer for the whole process: each call returns the same address, and callers share
// its contents.
char* DonneZoneEchange()
{
    static TZoneEchange zone{};
    return reinterpret_cast<char*>(&zone);
}

}  // extern "C"
