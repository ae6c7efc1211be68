/*
 * Keeps the practice's settings as one row of the Cabinet table, whose blob is the raw image of
 * m_cabinet. Open must succeed before Read or Write, and Close gives back the hold it took on the
 * shared connection. Callers change the structure in memory and then call Write. Read shows its
 * errors and returns a status, while Write throws CBtrieveException.
 */
#include "FileCabinet.h"

#include "BtrieveException.h"
#include "connexion.h"
#include "datastore.h"
#include "error_display.h"

#include <cstring>

namespace {

const char* const TABLE_CABINET = "Cabinet";
constexpr int NUMERO_ENREGISTREMENT = 1;

}  // namespace

CFileCabinet::CFileCabinet()
{
    // Zeros leave the identification empty, which the merge fields take as no cabinet record.
    std::memset(&m_cabinet, 0, sizeof m_cabinet);
}

BOOL CFileCabinet::Open()
{
    // A repeated Open stops here, so PrendreCabinet runs once per opening and matches the one
    // RendreCabinet in Close.
    if (m_bOuvert)
        return TRUE;
    CConnexion& c = CConnexion::Instance();
    int st = c.Connecter();
    if (st == BT_OK)
        st = c.Executer("CREATE TABLE IF NOT EXISTS Cabinet(id INTEGER PRIMARY KEY, data BLOB NOT NULL)");
    m_nStatus = st;
    if (st != BT_OK) {
        c.FermerSiInutile();
        AfficherErreurMoteur(st, TABLE_CABINET, "ouverture");
        return FALSE;
    }
    c.PrendreCabinet();
    m_bOuvert = TRUE;
    return TRUE;
}

int CFileCabinet::Read()
{
    if (!m_bOuvert) {
        m_nStatus = BT_FICHIER_NON_OUVERT;
        AfficherErreurMoteur(m_nStatus, TABLE_CABINET, "lecture");
        return m_nStatus;
    }
    CConnexion& c = CConnexion::Instance();
    c.DebutLecture();
    sqlite3_stmt* r = c.Preparer("SELECT data FROM Cabinet WHERE id = ?1");
    if (!r) {
        m_nStatus = c.StatutDerniereErreur();
        AfficherErreurMoteur(m_nStatus, TABLE_CABINET, "lecture");
        return m_nStatus;
    }
    sqlite3_bind_int(r, 1, NUMERO_ENREGISTREMENT);
    int rc = sqlite3_step(r);
    if (rc == SQLITE_ROW) {
        // Cleared before the copy, so that a blob shorter than the structure leaves zeros in the
        // remaining fields and not values of the previous read.
        std::memset(&m_cabinet, 0, sizeof m_cabinet);
        const int n = sqlite3_column_bytes(r, 0);
        const void* p = sqlite3_column_blob(r, 0);
        // The smaller of the two sizes is copied: a longer blob is cut at the end of the
        // structure.
        if (p)
            std::memcpy(&m_cabinet, p, static_cast<std::size_t>(n < static_cast<int>(sizeof m_cabinet) ? n : sizeof m_cabinet));
        m_nStatus = BT_OK;
    } else if (rc == SQLITE_DONE) {
        // A new data file: the shell then runs the practice settings.
        std::memset(&m_cabinet, 0, sizeof m_cabinet);
        m_nStatus = BT_CLE_NON_TROUVEE;
    } else {
        m_nStatus = c.Statut(rc);
        AfficherErreurMoteur(m_nStatus, TABLE_CABINET, "lecture");
    }
    // Comes after the copy because the blob pointer is no longer valid once the statement is
    // reset.
    sqlite3_reset(r);
    return m_nStatus;
}

int CFileCabinet::Write()
{
    if (!m_bOuvert) {
        m_nStatus = BT_FICHIER_NON_OUVERT;
        throw CBtrieveException(m_nStatus, TABLE_CABINET, "écriture");
    }
    CConnexion& c = CConnexion::Instance();
    int st = c.DebutEcriture();
    if (st == BT_OK) {
        sqlite3_stmt* r = c.Preparer("INSERT OR REPLACE INTO Cabinet(id, data) VALUES(?1, ?2)");
        if (!r) {
            st = c.StatutDerniereErreur();
        } else {
            sqlite3_bind_int(r, 1, NUMERO_ENREGISTREMENT);
            // SQLITE_STATIC makes SQLite read m_cabinet in place, so the structure must not change
            // before the step. The bindings are cleared afterwards to drop that pointer.
            sqlite3_bind_blob(r, 2, &m_cabinet, static_cast<int>(sizeof m_cabinet), SQLITE_STATIC);
            st = c.Statut(sqlite3_step(r));
            sqlite3_reset(r);
            sqlite3_clear_bindings(r);
        }
        // Called after a failed insertion too, with false, so that the write begun above is ended.
        // The first error is kept, and the status of the ending counts only if the insertion
        // worked.
        const int fin = c.FinEcriture(st == BT_OK);
        if (st == BT_OK)
            st = fin;
    }
    m_nStatus = st;
    if (st != BT_OK)
        throw CBtrieveException(st, TABLE_CABINET, "écriture");
    return BT_OK;
}

int CFileCabinet::Close()
{
    if (m_bOuvert) {
        m_bOuvert = FALSE;
        CConnexion& c = CConnexion::Instance();
        c.RendreCabinet();
        c.FermerSiInutile();
    }
    m_nStatus = BT_OK;
    return BT_OK;
}

void FermerCabinetPourReinitialisation()
{
    GetFileCabinet()->OublierOuverture();
}

extern "C" CFileCabinet* GetFileCabinet()
{
    static CFileCabinet cabinet;
    return &cabinet;
}
