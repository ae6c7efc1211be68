/*
 * Owns the process's single SQLite connection and what lives with it: cached statements, read and
 * write transactions, record locks and number counters shared between workstations. Connecter
 * opens the file, creates the qx_ tables, starts a timer and claims a session byte whose number
 * marks this process's rows in qx_verrous. Reads share a short transaction opened by DebutLecture
 * and ended by a write, the idle handler or the timer. A write runs between a successful
 * DebutEcriture and one FinEcriture, which push and pop the same entry of m_pointsDeSauvegarde.
 * Changement and m_epoque tell callers when copies or statements they hold are out of date.
 */
#include "connexion.h"

#include "afx_ui_app.h"
#include "common32.h"
#include "datastore_api.h"
#include "table_state.h"

#include <algorithm>

void FermerCabinetPourReinitialisation();

namespace {

// A workstation takes one of these places in the sessions file of the data
// file by locking its byte; the system lets the lock go when the process
// ends, however it ends, which frees the records it held.
constexpr int NOMBRE_SESSIONS = 256;
// Place s is the byte at this offset plus s. Windows can lock bytes beyond the end of a file, so
// the sessions file may stay empty.
constexpr DWORD OFFSET_SESSIONS = 0;

// The key (tbl, id) allows one holder per record, which the INSERT OR REPLACE statements below
// rely on. IF NOT EXISTS lets the script run at each connection.
const char* const SCHEMA_INTERNE =
    "CREATE TABLE IF NOT EXISTS qx_verrous(tbl TEXT NOT NULL, id INTEGER NOT NULL, session INTEGER NOT NULL,"
    " PRIMARY KEY(tbl, id)) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS qx_numeros(tbl TEXT PRIMARY KEY, dernier INTEGER NOT NULL) WITHOUT ROWID;"
    "CREATE TABLE IF NOT EXISTS qx_tables(tbl TEXT PRIMARY KEY, signature TEXT NOT NULL) WITHOUT ROWID;";

// Returns at once instead of waiting, because a refusal is itself the answer: the place is taken.
bool VerrouillerOctet(HANDLE fichier, int octet)
{
    OVERLAPPED ov{};
    ov.Offset = OFFSET_SESSIONS + static_cast<DWORD>(octet);
    return LockFileEx(fichier, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &ov) != 0;
}

// The offset and the length of one byte must match those of VerrouillerOctet, or Windows refuses
// to unlock the range.
void DeverrouillerOctet(HANDLE fichier, int octet)
{
    OVERLAPPED ov{};
    ov.Offset = OFFSET_SESSIONS + static_cast<DWORD>(octet);
    UnlockFileEx(fichier, 0, 1, 0, &ov);
}

// How often the watch thread looks at the read transaction.
constexpr DWORD PERIODE_VEILLE_MS = 20;
// Writes of one transaction between two looks at the data's size.
constexpr int ECRITURES_ENTRE_MESURES = 256;

// The connection's own mutex (the connection is opened in serialized mode):
// held, no other thread runs a statement on it.
struct CGardeBase {
    sqlite3_mutex* mutex;
    // SQLite's connection mutex is recursive, so statements run by the thread that holds the guard
    // do not block on it.
    explicit CGardeBase(sqlite3* base) : mutex(sqlite3_db_mutex(base)) { sqlite3_mutex_enter(mutex); }
    ~CGardeBase() { sqlite3_mutex_leave(mutex); }
    // A copy would leave the mutex a second time.
    CGardeBase(const CGardeBase&) = delete;
    CGardeBase& operator=(const CGardeBase&) = delete;
};

// True while a statement of the connection is between two steps.
bool InstructionEnCours(sqlite3* base)
{
    // Looks at every statement of the connection, not just those kept in m_requetes.
    for (sqlite3_stmt* r = sqlite3_next_stmt(base, nullptr); r; r = sqlite3_next_stmt(base, r))
        if (sqlite3_stmt_busy(r))
            return true;
    return false;
}

// Idle handler registered by Connecter. It stays registered until the end of the process, so it
// must check that the static connection object still exists before using it.
void FinLectureAuRepos()
{
    if (!ConnexionDetruite())
        CConnexion::Instance().FinLecture();
}

// Resets a statement whatever happens to the caller.
struct CRemiseAZero {
    sqlite3_stmt* requete;
    ~CRemiseAZero()
    {
        // Statements are cached and reused: without the reset one would stay busy and keep its
        // lock, and without the clearing old values would stay bound for the next use.
        if (requete) {
            sqlite3_reset(requete);
            sqlite3_clear_bindings(requete);
        }
    }
};

}  // namespace

std::string CheminUtf8(const std::string& cheminAnsi)
{
    if (cheminAnsi.empty())
        return {};
    // A length of -1 makes both conversions count the final zero: "abc" gives 4 here.
    int n = MultiByteToWideChar(CP_ACP, 0, cheminAnsi.c_str(), -1, nullptr, 0);
    std::wstring large(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, cheminAnsi.c_str(), -1, large.data(), n);
    int m = WideCharToMultiByte(CP_UTF8, 0, large.c_str(), -1, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(m), '\0');
    WideCharToMultiByte(CP_UTF8, 0, large.c_str(), -1, utf8.data(), m, nullptr, nullptr);
    // Cuts the final zero that the conversion wrote, so 4 becomes 3. A failed conversion (m = 0)
    // gives an empty string.
    utf8.resize(static_cast<std::size_t>(m > 0 ? m - 1 : 0));
    return utf8;
}

CConnexion& CConnexion::Instance()
{
    static CConnexion instance;
    return instance;
}

namespace {
// A plain bool has no destructor, so it can still be read after the connection object has been
// destroyed.
bool g_connexionDetruite = false;
}

bool ConnexionDetruite()
{
    return g_connexionDetruite;
}

CConnexion::~CConnexion()
{
    Fermer(true);
    g_connexionDetruite = true;
}

// 1 MB of data gives 1.25 MB, raised to the minimum of 2 MB; 40 MB gives 50 MB; 200 MB gives 250
// MB, cut to the maximum of 128 MB.
std::int64_t CConnexion::CachePourDonnees(std::int64_t octets)
{
    // A quarter more than the data, for what is being written.
    return std::clamp(octets + octets / 4, CACHE_MIN_OCTETS, CACHE_MAX_OCTETS);
}

void CConnexion::AjusterCache(std::int64_t octets)
{
    // In steps of a megabyte, so that a growing file changes it rarely.
    constexpr std::int64_t PAS = 1024 * 1024;
    // Rounds up to a whole step: 10,000,000 bytes become 12,500,000 with the margin, then 12 MB.
    const std::int64_t voulu = (CachePourDonnees(octets) + PAS - 1) / PAS * PAS;
    if (voulu == m_cache)
        return;
    // A negative cache_size is a size in KiB rather than a number of pages, so 12 MB is sent as
    // -12288.
    const std::string sql = "PRAGMA cache_size=-" + std::to_string(voulu / 1024);
    // The size is remembered only once accepted, so a refused change is tried again at the next
    // call.
    if (sqlite3_exec(m_base, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK)
        m_cache = voulu;
}

// Inside a write: the size of the data as the engine sees it, written or not.
void CConnexion::SuivreCroissance()
{
    m_ecrituresDepuisMesure = 0;
    // Connecter accepts a connection without this statement; the cache then keeps its size.
    if (!m_pages)
        return;
    if (sqlite3_step(m_pages) == SQLITE_ROW)
        AjusterCache(sqlite3_column_int64(m_pages, 0));
    sqlite3_reset(m_pages);
}

std::string CConnexion::FichierVoulu() const
{
    // Worked out anew at each call, so a change of path or data folder takes effect at the next
    // connection, not on the open one.
    if (!m_fichierImpose.empty())
        return m_fichierImpose;
    return DonneFichierData("DATAS.dex", 0).str();
}

int CConnexion::Statut(int rc) const
{
    // Extended codes are on, and the low byte holds the primary code: SQLITE_CONSTRAINT_UNIQUE,
    // 2067, gives 19, SQLITE_CONSTRAINT.
    switch (rc & 0xFF) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        // A row and the end of the rows give the same status, so a caller that must tell them
        // apart looks at the raw SQLite result first.
        return BT_OK;
    case SQLITE_CONSTRAINT:
        return BT_CLE_EN_DOUBLE;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return BT_FICHIER_VERROUILLE;
    case SQLITE_FULL:
        return BT_DISQUE_PLEIN;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return BT_ACCES_REFUSE;
    case SQLITE_CANTOPEN:
        return BT_FICHIER_ABSENT;
    default:
        return BT_ERREUR_ES;
    }
}

int CConnexion::Connecter()
{
    if (m_base)
        return BT_OK;
    const std::string fichier = FichierVoulu();
    const DWORD attributs = fichier.empty() ? INVALID_FILE_ATTRIBUTES : GetFileAttributesA(fichier.c_str());
    // An empty path, a missing file and a folder all count as absent.
    if (attributs == INVALID_FILE_ATTRIBUTES || (attributs & FILE_ATTRIBUTE_DIRECTORY))
        return BT_FICHIER_ABSENT;

    // The structure starts at zero, so if the size cannot be read the cache simply starts at its
    // minimum.
    WIN32_FILE_ATTRIBUTE_DATA taille{};
    GetFileAttributesExA(fichier.c_str(), GetFileExInfoStandard, &taille);
    const std::int64_t octets =
        (static_cast<std::int64_t>(taille.nFileSizeHigh) << 32) | static_cast<std::int64_t>(taille.nFileSizeLow);

    // Serialized: the watch thread may end the read transaction.
    sqlite3* base = nullptr;
    // SQLITE_OPEN_CREATE is left out, so a file that vanished since the check is an error and not
    // a new empty database.
    int rc = sqlite3_open_v2(CheminUtf8(fichier).c_str(), &base, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX,
                             nullptr);
    if (rc != SQLITE_OK) {
        // SQLite usually hands back a connection object even when opening fails, and it must be
        // closed; closing a null one does nothing.
        sqlite3_close(base);
        return Statut(rc);
    }
    // A statement that finds the file locked retries for up to five seconds before it reports
    // SQLITE_BUSY.
    sqlite3_busy_timeout(base, 5000);
    sqlite3_extended_result_codes(base, 1);
    // A rollback journal: it works on a network share, where the shared
    // memory of a write-ahead log does not; a process killed in the middle
    // of a write leaves the journal, which the next opening plays back.
    rc = sqlite3_exec(base,
                      "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;"
                      "PRAGMA temp_store=MEMORY; PRAGMA foreign_keys=OFF;"
                      "SELECT count(*) FROM sqlite_master;",
                      nullptr, nullptr, nullptr);
    // SQLite reads the file only when a statement needs it, so the SELECT above is what reveals a
    // damaged file or one that is not a database.
    if (rc != SQLITE_OK) {
        const int statut = Statut(rc);
        sqlite3_close(base);
        return statut;
    }
    // From here on m_base is set, so failures go through Fermer, which also releases the
    // statements and the timer.
    m_base = base;
    m_fichier = fichier;
    ++m_epoque;
    Changement();
    m_cache = 0;
    AjusterCache(octets);
    // These three are kept outside m_requetes, so the watch thread can end a read without touching
    // that map. Fermer finalizes them separately.
    sqlite3_prepare_v3(m_base, "BEGIN", -1, SQLITE_PREPARE_PERSISTENT, &m_debut, nullptr);
    sqlite3_prepare_v3(m_base, "COMMIT", -1, SQLITE_PREPARE_PERSISTENT, &m_fin, nullptr);
    sqlite3_prepare_v3(m_base, "SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()", -1,
                       SQLITE_PREPARE_PERSISTENT, &m_pages, nullptr);
    if (!m_debut || !m_fin) {
        Fermer();
        return BT_ERREUR_ES;
    }
    // The static initializer runs once per process, so reconnecting does not register the handler
    // again.
    static const bool inscrit = (AfxAddIdleHandler(&FinLectureAuRepos), true);
    (void)inscrit;
    // Without the timer, reads still end through FinLecture or through the age check in
    // DebutLecture.
    if (!CreateTimerQueueTimer(&m_veille, nullptr, &CConnexion::Veille, this, PERIODE_VEILLE_MS, PERIODE_VEILLE_MS,
                               WT_EXECUTEDEFAULT))
        m_veille = nullptr;
    rc = sqlite3_exec(m_base, SCHEMA_INTERNE, nullptr, nullptr, nullptr);
    // A data file that may only be read cannot receive the internal tables, but the connection is
    // kept.
    if (rc != SQLITE_OK && Statut(rc) != BT_ACCES_REFUSE) {
        const int statut = Statut(rc);
        Fermer();
        return statut;
    }
    OuvrirSessions();
    return BT_OK;
}

bool CConnexion::OuvrirSessions()
{
    const std::string chemin = m_fichier + ".sessions";
    // The sharing flags let all workstations keep the file open together; OPEN_ALWAYS creates it
    // at first use.
    m_fichierSessions = CreateFileA(chemin.c_str(), GENERIC_READ | GENERIC_WRITE,
                                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (m_fichierSessions == INVALID_HANDLE_VALUE)
        return false;
    // Takes the first free place: with bytes 0 and 1 held by others, this process becomes session
    // 2.
    for (int s = 0; s < NOMBRE_SESSIONS; ++s) {
        if (VerrouillerOctet(m_fichierSessions, s)) {
            m_session = s;
            break;
        }
    }
    if (m_session < 0) {
        CloseHandle(m_fichierSessions);
        m_fichierSessions = INVALID_HANDLE_VALUE;
        return false;
    }
    // Locks left under this place by a process that ended are stale.
    sqlite3_stmt* r = Preparer("DELETE FROM qx_verrous WHERE session = ?1");
    if (r) {
        CRemiseAZero raz{r};
        sqlite3_bind_int(r, 1, m_session);
        sqlite3_step(r);
    }
    return true;
}

// Rows still in qx_verrous under this session are not deleted here. Once the byte is free,
// VerifierVerrou on another workstation treats them as stale.
void CConnexion::FermerSessions()
{
    if (m_fichierSessions != INVALID_HANDLE_VALUE) {
        if (m_session >= 0)
            DeverrouillerOctet(m_fichierSessions, m_session);
        CloseHandle(m_fichierSessions);
    }
    m_fichierSessions = INVALID_HANDLE_VALUE;
    m_session = -1;
}

// Tests a session by trying to lock its byte: success proves that no process holds it. When
// verrouTest comes back true, the caller holds that byte and must unlock it.
bool CConnexion::SessionVivante(int session, bool& verrouTest)
{
    verrouTest = false;
    if (session == m_session)
        return true;
    if (m_fichierSessions == INVALID_HANDLE_VALUE || session < 0 || session >= NOMBRE_SESSIONS)
        return true;  // cannot tell: the lock holds
    // Any refusal counts as a live session, so a doubtful case keeps the record locked.
    if (!VerrouillerOctet(m_fichierSessions, session))
        return true;
    verrouTest = true;  // the caller lets the byte go after cleaning up
    return false;
}

void CConnexion::Fermer(bool finDuProcessus)
{
    // The timer goes first, and outside process end the call waits for a running callback, because
    // FinLectureSiAncienne uses m_base without checking it.
    if (m_veille) {
        // At the end of the process the watch thread is already gone:
        // waiting for it would never end.
        DeleteTimerQueueTimer(nullptr, m_veille, finDuProcessus ? nullptr : INVALID_HANDLE_VALUE);
        m_veille = nullptr;
    }
    if (m_base) {
        // Must come before the finalizing below, since ending the read uses m_fin.
        FinLecture();
        for (sqlite3_stmt** r : {&m_debut, &m_fin, &m_pages}) {
            sqlite3_finalize(*r);
            *r = nullptr;
        }
        if (m_transaction)
            sqlite3_exec(m_base, "ROLLBACK", nullptr, nullptr, nullptr);
        m_transaction = false;
        m_pointsDeSauvegarde.clear();
        // sqlite3_close refuses to close while a statement remains, so all are finalized first.
        // Pointers obtained from Preparer are invalid from here on, which the new m_epoque
        // signals.
        for (auto& [texte, r] : m_requetes)
            sqlite3_finalize(r);
        m_requetes.clear();
        sqlite3_close(m_base);
        m_base = nullptr;
    }
    FermerSessions();
    ++m_epoque;
    Changement();
}

void CConnexion::FermerSiInutile()
{
    if (m_base && m_tables.empty() && m_utilisateursCabinet == 0 && !m_transaction)
        Fermer();
}

void CConnexion::Reinitialiser()
{
    if (m_base) {
        if (m_transaction) {
            // The rollback comes before the locks are lifted: a deletion made inside the
            // transaction would be undone with it.
            sqlite3_exec(m_base, "ROLLBACK", nullptr, nullptr, nullptr);
            m_transaction = false;
        }
        LeverTousMesVerrous();
    }
    // Works on a copy, so that a table leaving m_tables while it closes cannot upset the loop.
    std::vector<CEtatTable*> tables = m_tables;
    for (CEtatTable* t : tables)
        t->FermerSansEcrire();
    m_tables.clear();
    FermerCabinetPourReinitialisation();
    m_utilisateursCabinet = 0;
    Fermer();
}

sqlite3_stmt* CConnexion::Preparer(const std::string& sql)
{
    if (!m_base)
        return nullptr;
    // The exact text is the key, so values must be bound, not written into the SQL, or the map
    // grows with each value. Two callers using the same text share one statement, so their uses
    // must not overlap.
    if (auto trouve = m_requetes.find(sql); trouve != m_requetes.end())
        return trouve->second;
    sqlite3_stmt* r = nullptr;
    int rc = sqlite3_prepare_v3(m_base, sql.c_str(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT, &r,
                                nullptr);
    if (rc != SQLITE_OK) {
        m_dernierStatut = Statut(rc);
        sqlite3_finalize(r);
        return nullptr;
    }
    m_requetes.emplace(sql, r);
    return r;
}

int CConnexion::Executer(const char* sql)
{
    if (!m_base)
        return BT_FICHIER_NON_OUVERT;
    // BEGIN fails inside an open transaction, and a write would otherwise run inside the read one.
    FinLecture();
    return Statut(sqlite3_exec(m_base, sql, nullptr, nullptr, nullptr));
}

// Steps once and does not end the read transaction, so callers that start a transaction call
// FinLecture first.
int CConnexion::Instruction(const char* sql)
{
    sqlite3_stmt* r = Preparer(sql);
    if (!r)
        return m_dernierStatut;
    const int rc = sqlite3_step(r);
    sqlite3_reset(r);
    return Statut(rc);
}

// Three cases: alone, BEGIN IMMEDIATE; inside another write or transaction, a savepoint; inside
// one with instructionUnique, no SQL at all. The entry pushed is true only for the savepoint,
// which tells FinEcriture what to undo or release.
int CConnexion::DebutEcriture(bool instructionUnique)
{
    if (!m_base)
        return BT_FICHIER_NON_OUVERT;
    const bool dansUneAutre = m_transaction || !m_pointsDeSauvegarde.empty();
    // Inside a transaction, a write of one statement is undone whole by the
    // engine when it fails: it needs no savepoint of its own.
    const bool point = dansUneAutre && !instructionUnique;
    int statut = BT_OK;
    if (point) {
        statut = Instruction("SAVEPOINT qx_ecriture");
    } else if (!dansUneAutre) {
        FinLecture();
        // IMMEDIATE takes the write lock now, so a conflict with another workstation shows here
        // and not halfway through the write.
        statut = Instruction("BEGIN IMMEDIATE");
    } else if (++m_ecrituresDepuisMesure >= ECRITURES_ENTRE_MESURES) {
        SuivreCroissance();
    }
    // Nothing is pushed on failure, so FinEcriture must not be called then: it would close an
    // enclosing write instead.
    if (statut == BT_OK)
        m_pointsDeSauvegarde.push_back(point);
    return statut;
}

int CConnexion::FinEcriture(bool valider)
{
    if (m_pointsDeSauvegarde.empty())
        return BT_OK;
    const bool point = m_pointsDeSauvegarde.back();
    m_pointsDeSauvegarde.pop_back();
    Changement();
    // Some failures (a full disk, an I/O error) make the engine undo the
    // whole transaction at once.
    if (!valider && m_transaction && sqlite3_get_autocommit(m_base)) {
        // The enclosing FinEcriture calls then find the list empty and return without running SQL
        // on a transaction that no longer exists.
        m_transaction = false;
        m_pointsDeSauvegarde.clear();
        return BT_OK;
    }
    if (point) {
        if (!valider)
            Instruction("ROLLBACK TO qx_ecriture");
        // ROLLBACK TO undoes the changes but leaves the savepoint open, so RELEASE is needed in
        // both cases. Nested savepoints share the name; SQLite picks the innermost.
        return Instruction("RELEASE qx_ecriture");
    }
    // An inner write without a savepoint leaves the commit to the enclosing one.
    if (m_transaction || !m_pointsDeSauvegarde.empty())
        return BT_OK;
    if (!valider)
        return Instruction("ROLLBACK");
    SuivreCroissance();
    int statut = Instruction("COMMIT");
    // A COMMIT that fails, on a busy file for instance, can leave the transaction open; the
    // rollback keeps it from blocking the next BEGIN.
    if (statut != BT_OK)
        Instruction("ROLLBACK");
    return statut;
}

int CConnexion::DebutTransaction()
{
    if (m_transaction)
        return BT_TRANSACTION_EN_COURS;
    // A transaction may be the first user of the connection; FermerSiInutile closes it again at
    // the end if nothing else needs it.
    int statut = Connecter();
    if (statut != BT_OK)
        return statut;
    FinLecture();
    statut = Instruction("BEGIN IMMEDIATE");
    if (statut == BT_OK)
        m_transaction = true;
    Changement();
    return statut;
}

int CConnexion::FinTransaction()
{
    if (!m_transaction || !m_base)
        return BT_PAS_DE_TRANSACTION;
    // The lock rows are deleted inside the transaction, so other workstations see the records
    // freed together with their new contents.
    LeverTousMesVerrous();
    SuivreCroissance();
    int statut = Instruction("COMMIT");
    if (statut != BT_OK)
        Instruction("ROLLBACK");
    // Cleared before FermerSiInutile, which never closes during a transaction.
    m_transaction = false;
    Changement();
    FermerSiInutile();
    return statut;
}

int CConnexion::AnnulationTransaction()
{
    if (!m_transaction || !m_base)
        return BT_PAS_DE_TRANSACTION;
    int statut = Instruction("ROLLBACK");
    m_transaction = false;
    // Comes after the rollback, which would bring back the deleted lock rows.
    LeverTousMesVerrous();
    Changement();
    FermerSiInutile();
    return statut;
}

void CConnexion::DebutLecture()
{
    if (!m_base || m_transaction || !m_pointsDeSauvegarde.empty())
        return;
    CGardeBase garde(m_base);
    if (m_lecture) {
        // The unsigned subtraction stays right when the tick counter wraps: from 0xFFFFFFF0 to
        // 0x10 it gives 32 ms.
        if (GetTickCount() - m_debutLecture < DUREE_LECTURE_MS)
            return;
        // Ending an old read before opening the next lets the file's lock go, so a long run of
        // reads leaves room for a waiting write.
        TerminerLecture();
    }
    // A transaction that is not ours (a statement run outside these calls)
    // is left alone.
    if (m_lecture || !sqlite3_get_autocommit(m_base))
        return;
    // A plain BEGIN takes no file lock; the first SELECT does. If it fails, m_lecture stays false
    // and each read runs in its own transaction.
    if (sqlite3_step(m_debut) == SQLITE_DONE) {
        m_lecture = true;
        m_debutLecture = GetTickCount();
    }
    sqlite3_reset(m_debut);
}

void CConnexion::FinLecture()
{
    if (!m_base)
        return;
    CGardeBase garde(m_base);
    TerminerLecture();
}

void CConnexion::TerminerLecture()
{
    if (!m_lecture)
        return;
    // A read transaction has nothing to keep: its commit only lets the
    // file's shared lock go. Should it fail, the next call tries again.
    const int rc = sqlite3_step(m_fin);
    sqlite3_reset(m_fin);
    // Autocommit being on means that no transaction is left, so the flag is cleared even if the
    // COMMIT reported an error.
    if (rc == SQLITE_DONE || sqlite3_get_autocommit(m_base))
        m_lecture = false;
}

VOID CALLBACK CConnexion::Veille(PVOID contexte, BOOLEAN)
{
    static_cast<CConnexion*>(contexte)->FinLectureSiAncienne();
}

// On the watch thread: a read transaction older than its time ends, unless
// the owner is using the connection right now (it then ends it itself).
void CConnexion::FinLectureSiAncienne()
{
    sqlite3_mutex* mutex = sqlite3_db_mutex(m_base);
    // Tries without waiting, so the timer thread never holds up behind a long statement; the next
    // tick comes 20 ms later.
    if (sqlite3_mutex_try(mutex) != SQLITE_OK)
        return;
    // A statement between two steps still needs its read, so the transaction is left for a later
    // tick.
    if (m_lecture && GetTickCount() - m_debutLecture >= DUREE_LECTURE_MS && !InstructionEnCours(m_base))
        TerminerLecture();
    sqlite3_mutex_leave(mutex);
}

// Each table appears once however often it registers. The pointers are not owned, so a table must
// leave the list before it is destroyed.
void CConnexion::Inscrire(CEtatTable* table)
{
    if (std::find(m_tables.begin(), m_tables.end(), table) == m_tables.end())
        m_tables.push_back(table);
}

void CConnexion::Desinscrire(CEtatTable* table)
{
    m_tables.erase(std::remove(m_tables.begin(), m_tables.end(), table), m_tables.end());
}

void CConnexion::RendreCabinet()
{
    // Reinitialiser sets the count to zero, so a user that returns its share later must not take
    // it below.
    if (m_utilisateursCabinet > 0)
        --m_utilisateursCabinet;
}

// BT_OK means the record is free, held by this session, or was held by a session that has ended.
// In that last case all rows of that session are purged, not just this one.
int CConnexion::VerifierVerrou(const std::string& table, std::int64_t id)
{
    sqlite3_stmt* r = Preparer("SELECT session FROM qx_verrous WHERE tbl = ?1 AND id = ?2");
    if (!r)
        return m_dernierStatut;
    int session = -1;
    {
        // The inner block resets the SELECT before the DELETE below works on the same table.
        CRemiseAZero raz{r};
        sqlite3_bind_text(r, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(r, 2, id);
        int rc = sqlite3_step(r);
        if (rc == SQLITE_DONE)
            return BT_OK;
        if (rc != SQLITE_ROW)
            return Statut(rc);
        session = sqlite3_column_int(r, 0);
    }
    bool verrouTest = false;
    if (SessionVivante(session, verrouTest))
        return session == m_session ? BT_OK : BT_ENREGISTREMENT_VERROUILLE;
    // The holder has ended: its locks go, while this process still holds its
    // place so that no newcomer takes it in the meantime.
    sqlite3_stmt* purge = Preparer("DELETE FROM qx_verrous WHERE session = ?1");
    int statut = BT_OK;
    if (purge) {
        CRemiseAZero raz{purge};
        sqlite3_bind_int(purge, 1, session);
        statut = Statut(sqlite3_step(purge));
    }
    if (verrouTest)
        DeverrouillerOctet(m_fichierSessions, session);
    return statut;
}

// REPLACE takes the place of whatever holder is recorded, so VerifierVerrou must come first, in
// the same write transaction, to keep another workstation from slipping in between.
int CConnexion::PoserVerrou(const std::string& table, std::int64_t id)
{
    sqlite3_stmt* r = Preparer("INSERT OR REPLACE INTO qx_verrous(tbl, id, session) VALUES(?1, ?2, ?3)");
    if (!r)
        return m_dernierStatut;
    CRemiseAZero raz{r};
    sqlite3_bind_text(r, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(r, 2, id);
    sqlite3_bind_int(r, 3, m_session);
    return Statut(sqlite3_step(r));
}

void CConnexion::LeverVerrou(const std::string& table, std::int64_t id)
{
    // The session in the condition keeps this call from removing another workstation's lock.
    sqlite3_stmt* r = Preparer("DELETE FROM qx_verrous WHERE tbl = ?1 AND id = ?2 AND session = ?3");
    if (!r)
        return;
    CRemiseAZero raz{r};
    sqlite3_bind_text(r, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(r, 2, id);
    sqlite3_bind_int(r, 3, m_session);
    sqlite3_step(r);
}

void CConnexion::LeverTousMesVerrous()
{
    FinLecture();
    sqlite3_stmt* r = Preparer("DELETE FROM qx_verrous WHERE session = ?1");
    if (r) {
        CRemiseAZero raz{r};
        sqlite3_bind_int(r, 1, m_session);
        sqlite3_step(r);
    }
    // The tables' own flags are cleared even when the deletion could not be prepared.
    for (CEtatTable* t : m_tables)
        t->verrou = false;
}

// The read and the write are two statements, so the caller needs a write transaction around them,
// or two workstations could obtain the same number.
int CConnexion::NumeroSuivant(const std::string& table, std::int64_t plusGrandExistant, std::int64_t& numero)
{
    sqlite3_stmt* lire = Preparer("SELECT dernier FROM qx_numeros WHERE tbl = ?1");
    sqlite3_stmt* ecrire = Preparer("INSERT OR REPLACE INTO qx_numeros(tbl, dernier) VALUES(?1, ?2)");
    if (!lire || !ecrire)
        return m_dernierStatut;
    std::int64_t dernier = 0;
    {
        CRemiseAZero raz{lire};
        sqlite3_bind_text(lire, 1, table.c_str(), -1, SQLITE_TRANSIENT);
        int rc = sqlite3_step(lire);
        if (rc == SQLITE_ROW)
            dernier = sqlite3_column_int64(lire, 0);
        else if (rc != SQLITE_DONE)
            return Statut(rc);
    }
    // With 12 recorded and 15 in the table the result is 16; with 20 recorded and 15 left after
    // deletions it is 21, so numbers given out are not reused.
    numero = std::max(dernier, plusGrandExistant) + 1;
    CRemiseAZero raz{ecrire};
    sqlite3_bind_text(ecrire, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_int64(ecrire, 2, numero);
    return Statut(sqlite3_step(ecrire));
}

int CConnexion::SignatureEnregistree(const std::string& table, std::string& signature)
{
    sqlite3_stmt* r = Preparer("SELECT signature FROM qx_tables WHERE tbl = ?1");
    if (!r)
        return m_dernierStatut;
    CRemiseAZero raz{r};
    sqlite3_bind_text(r, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    int rc = sqlite3_step(r);
    if (rc == SQLITE_ROW) {
        // The text belongs to SQLite and lasts only until the reset, so it is copied before raz
        // goes out of scope.
        signature = reinterpret_cast<const char*>(sqlite3_column_text(r, 0));
        return BT_OK;
    }
    signature.clear();
    // A table without a recorded signature gets its own status, distinct from a failed read.
    return rc == SQLITE_DONE ? BT_CLE_NON_TROUVEE : Statut(rc);
}

int CConnexion::EnregistrerSignature(const std::string& table, const std::string& signature)
{
    sqlite3_stmt* r = Preparer("INSERT OR REPLACE INTO qx_tables(tbl, signature) VALUES(?1, ?2)");
    if (!r)
        return m_dernierStatut;
    CRemiseAZero raz{r};
    sqlite3_bind_text(r, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    sqlite3_bind_text(r, 2, signature.c_str(), -1, SQLITE_TRANSIENT);
    return Statut(sqlite3_step(r));
}
