// sqlite_natif <folder> <patients>: the floor of the data library's figures.
// The plain-SQLite work of datastore_bench (same records, same schema and
// indexes, same journal and page cache as the data library gives itself,
// reads sharing a read transaction for as long as the library lets one
// last), built natively with the machine's gcc from the same amalgamation.
// Not part of the program: tools/bench builds and runs it. Prints one line
// "mesures native ..." in datastore_bench's form.

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <random>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Both lists of keys, the numbers to read and the name prefixes to walk from, are drawn before any
// clock starts, so the random generator costs nothing in the figures.
constexpr int NOMBRE_LECTURES = 20000;
constexpr int NOMBRE_PARCOURS = 5000;
// Rows that follow the first match of a walk: the query asks for SUIVANTS + 1, so 21 rows.
constexpr int SUIVANTS = 20;
// As the data library: cache for the data plus a quarter, 2 MB to 128 MB,
// looked at every 256 writes; a read transaction lasts 50 ms at most.
constexpr std::int64_t CACHE_MIN = 2 * 1024 * 1024;
constexpr std::int64_t CACHE_MAX = 128 * 1024 * 1024;
constexpr int ECRITURES_ENTRE_MESURES = 256;
constexpr double DUREE_LECTURE_MS = 50.0;

// The patient record as datastore_bench fills it: 1200 bytes, the number
// first, the texts at their places (only their contents matter here).
struct Patient {
    std::int32_t numero;
    std::uint32_t lien1, lien2, tranche;
    char nom[33];
    char prenom[33];
    char nomJeuneFille[33];
    char secu[16];
    char fiche[16];
    char odf[16];
    // Fills what the named fields leave: 16 + 99 + 48 = 163 bytes are taken, so 1037 remain.
    // Character arrays need no alignment and 1200 is a multiple of 4, so no padding appears. A
    // field added above must be subtracted here, or the assertion below stops the build.
    char reste[1200 - 16 - 33 * 3 - 16 * 3];
};
static_assert(sizeof(Patient) == 1200);

// Milliseconds on a clock that never goes back, even when the system time is changed. Only the
// difference between two calls has a meaning.
double Maintenant()
{
    using namespace std::chrono;
    return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Advances the generator given by the caller, so the names depend on its seed and on the order of
// the calls.
std::string NomAuHasard(std::mt19937& alea, int longueur)
{
    std::uniform_int_distribution<int> lettre(0, 25);
    std::string nom;
    for (int i = 0; i < longueur; ++i)
        nom += static_cast<char>('A' + lettre(alea));
    return nom;
}

// Cuts a text that is too long to taille - 1 bytes and always ends it with a zero. taille must be
// at least 1. Bytes after the terminator are left as they were.
void Copier(char* champ, std::size_t taille, const std::string& texte)
{
    const std::size_t n = std::min(taille - 1, texte.size());
    std::memcpy(champ, texte.data(), n);
    champ[n] = '\0';
}

// The fixed seed gives the same records on each run of the program. The links repeat by design of
// the modulo: with 10000 patients, each value of lien1 is carried by 20 records.
std::vector<Patient> Patients(int nombre)
{
    std::mt19937 alea(1);
    std::vector<Patient> patients(static_cast<std::size_t>(nombre));
    for (int i = 0; i < nombre; ++i) {
        Patient& p = patients[static_cast<std::size_t>(i)];
        // The whole structure goes into the blob, so the fields not set below must be zero.
        // nomJeuneFille, fiche and odf stay empty strings and are indexed as such.
        std::memset(&p, 0, sizeof p);
        p.numero = i + 1;
        Copier(p.nom, sizeof p.nom, NomAuHasard(alea, 8));
        Copier(p.prenom, sizeof p.prenom, NomAuHasard(alea, 6));
        p.lien1 = static_cast<std::uint32_t>(i % 500);
        p.lien2 = static_cast<std::uint32_t>(i % 700);
        Copier(p.secu, sizeof p.secu, std::to_string(1000000000 + i));
        p.tranche = static_cast<std::uint32_t>(i % 6);
    }
    return patients;
}

// Finds the line that starts with champ, colon included, as in "VmRSS:   5120 kB". atol skips the
// blanks and stops at the unit, giving 5120. The result is 0 when no line matches or the file
// cannot be opened.
long Kio(const char* champ)
{
    std::ifstream etat("/proc/self/status");
    std::string ligne;
    const std::size_t n = std::strlen(champ);
    while (std::getline(etat, ligne))
        if (ligne.compare(0, n, champ) == 0)
            return std::atol(ligne.c_str() + n);
    return 0;
}

// Works on a connection it does not own: main opens and closes it. It remembers the cache size
// last set and whether a read transaction is open, so that SQLite is only called on a change.
class Base {
public:
    explicit Base(sqlite3* b) : m_base(b) {}
    bool Executer(const char* sql) { return sqlite3_exec(m_base, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }
    void AjusterCache()
    {
        sqlite3_stmt* r = nullptr;
        sqlite3_prepare_v2(m_base, "SELECT page_count * page_size FROM pragma_page_count(), pragma_page_size()", -1,
                           &r, nullptr);
        std::int64_t octets = 0;
        if (r && sqlite3_step(r) == SQLITE_ROW)
            octets = sqlite3_column_int64(r, 0);
        sqlite3_finalize(r);
        constexpr std::int64_t PAS = 1024 * 1024;
        const std::int64_t voulu = (std::clamp(octets + octets / 4, CACHE_MIN, CACHE_MAX) + PAS - 1) / PAS * PAS;
        if (voulu != m_cache) {
            // A negative cache_size counts kibibytes; a positive one would count pages.
            Executer(("PRAGMA cache_size=-" + std::to_string(voulu / 1024)).c_str());
            m_cache = voulu;
        }
    }
    // Reads share a read transaction of at most DUREE_LECTURE_MS.
    void Lecture()
    {
        // The age is only looked at when a read begins. The callers reset their statement before
        // the next call, so the COMMIT below finds no read still running. If BEGIN fails, the read
        // runs in a transaction of its own and the next call tries again.
        const double t = Maintenant();
        if (m_lecture && t - m_debutLecture < DUREE_LECTURE_MS)
            return;
        if (m_lecture)
            Executer("COMMIT");
        m_lecture = Executer("BEGIN");
        m_debutLecture = t;
    }
    void FinLecture()
    {
        if (m_lecture)
            Executer("COMMIT");
        m_lecture = false;
    }

private:
    sqlite3* m_base;
    std::int64_t m_cache = 0;
    bool m_lecture = false;
    double m_debutLecture = 0;
};

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: sqlite_natif <folder> <patients>\n");
        return 2;
    }
    const std::string fichier = std::string(argv[1]) + "/bench_natif.db";
    // atoi gives 0 for a text that is not a number, so such an argument also ends up as 1000.
    const int nombre = std::max(1000, std::atoi(argv[2]));
    // A file left by an interrupted run would make CREATE TABLE fail.
    std::remove(fichier.c_str());

    const std::vector<Patient> patients = Patients(nombre);
    // A second seed, apart from the one of the records. The numbers lie between 1 and nombre, so
    // each one exists; the same one may come up several times.
    std::mt19937 alea(2);
    std::uniform_int_distribution<int> tirage(1, nombre);
    std::vector<int> numeros(NOMBRE_LECTURES);
    for (int& n : numeros)
        n = tirage(alea);
    std::vector<std::string> prefixes(NOMBRE_PARCOURS);
    for (std::string& p : prefixes)
        p = NomAuHasard(alea, 3);

    sqlite3* s = nullptr;
    if (sqlite3_open_v2(fichier.c_str(), &s, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return 1;
    Base base(s);
    // The unique index on numero serves the reads and the one on nom the walks. Index entries end
    // with the row's id, so "ORDER BY nom, id" needs no sort. Each insertion maintains nine
    // indexes besides the table.
    const bool pret =
        base.Executer("PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL;") &&
        base.Executer("CREATE TABLE p(id INTEGER PRIMARY KEY, data BLOB NOT NULL, numero INTEGER NOT NULL,"
                      " nom TEXT COLLATE NOCASE, lien1 INTEGER, lien2 INTEGER, nomjf TEXT COLLATE NOCASE,"
                      " secu TEXT COLLATE NOCASE, fiche TEXT COLLATE NOCASE, odf TEXT COLLATE NOCASE, tranche INTEGER);"
                      "CREATE UNIQUE INDEX p_numero ON p(numero); CREATE INDEX p_nom ON p(nom);"
                      "CREATE INDEX p_lien1 ON p(lien1); CREATE INDEX p_lien2 ON p(lien2); CREATE INDEX p_nomjf ON p(nomjf);"
                      "CREATE INDEX p_secu ON p(secu); CREATE INDEX p_fiche ON p(fiche); CREATE INDEX p_odf ON p(odf);"
                      "CREATE INDEX p_tranche ON p(tranche);");
    sqlite3_stmt* inserer = nullptr;
    sqlite3_stmt* lire = nullptr;
    sqlite3_stmt* parcourir = nullptr;
    if (!pret ||
        sqlite3_prepare_v2(s,
                           "INSERT INTO p(data, numero, nom, lien1, lien2, nomjf, secu, fiche, odf, tranche)"
                           " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                           -1, &inserer, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(s, "SELECT data FROM p WHERE numero = ?1", -1, &lire, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(s, "SELECT data FROM p WHERE nom >= ?1 ORDER BY nom, id LIMIT ?2", -1, &parcourir,
                           nullptr) != SQLITE_OK)
        return 1;
    base.AjusterCache();

    double debut = Maintenant();
    // One transaction holds all the insertions, and its COMMIT is inside the measured time.
    base.Executer("BEGIN IMMEDIATE");
    int ecritures = 0;
    for (const Patient& p : patients) {
        // SQLITE_STATIC makes SQLite keep the pointer without a copy. That holds because patients
        // outlives the statement's use and is never modified.
        sqlite3_bind_blob(inserer, 1, &p, sizeof p, SQLITE_STATIC);
        sqlite3_bind_int(inserer, 2, p.numero);
        sqlite3_bind_text(inserer, 3, p.nom, -1, SQLITE_STATIC);
        sqlite3_bind_int64(inserer, 4, p.lien1);
        sqlite3_bind_int64(inserer, 5, p.lien2);
        sqlite3_bind_text(inserer, 6, p.nomJeuneFille, -1, SQLITE_STATIC);
        sqlite3_bind_text(inserer, 7, p.secu, -1, SQLITE_STATIC);
        sqlite3_bind_text(inserer, 8, p.fiche, -1, SQLITE_STATIC);
        sqlite3_bind_text(inserer, 9, p.odf, -1, SQLITE_STATIC);
        sqlite3_bind_int64(inserer, 10, p.tranche);
        if (sqlite3_step(inserer) != SQLITE_DONE)
            return 1;
        sqlite3_reset(inserer);
        if (++ecritures % ECRITURES_ENTRE_MESURES == 0)
            base.AjusterCache();
    }
    // Sizes the cache for the finished data, as the last batch may hold fewer than 256 writes.
    base.AjusterCache();
    if (!base.Executer("COMMIT"))
        return 1;
    const double insertion = Maintenant() - debut;

    // Sum of the numbers read, printed at the end: it shows whether two runs with the same number
    // of patients read the same records.
    long controle = 0;
    Patient copie;
    debut = Maintenant();
    for (int n : numeros) {
        base.Lecture();
        sqlite3_bind_int(lire, 1, n);
        if (sqlite3_step(lire) == SQLITE_ROW) {
            // The blob's pointer is only valid until the next step or reset, hence the copy at
            // once.
            std::memcpy(&copie, sqlite3_column_blob(lire, 0), sizeof copie);
            controle += copie.numero;
        }
        // A statement must be reset before new values can be bound to it.
        sqlite3_reset(lire);
    }
    const double lecture = Maintenant() - debut;

    debut = Maintenant();
    for (const std::string& prefixe : prefixes) {
        base.Lecture();
        sqlite3_bind_text(parcourir, 1, prefixe.c_str(), -1, SQLITE_STATIC);
        sqlite3_bind_int(parcourir, 2, SUIVANTS + 1);
        while (sqlite3_step(parcourir) == SQLITE_ROW) {
            std::memcpy(&copie, sqlite3_column_blob(parcourir, 0), sizeof copie);
            controle += copie.numero;
        }
        sqlite3_reset(parcourir);
    }
    const double parcours = Maintenant() - debut;
    // Called after the time is taken, so this last COMMIT is not counted in the walks.
    base.FinLecture();

    struct stat etat {};
    stat(fichier.c_str(), &etat);
    // The memory is read while the connection is open, so it includes SQLite's page cache as well
    // as the vector of patients.
    std::printf("mesures native patients=%d insert_ms=%.1f get_ms=%.1f walk_ms=%.1f control=%ld rss_kb=%ld"
                " peak_kb=%ld file_kb=%lld\n",
                nombre, insertion, lecture, parcours, controle, Kio("VmRSS:"), Kio("VmHWM:"),
                static_cast<long long>(etat.st_size) / 1024);
    // sqlite3_close refuses to close a connection that still has statements, so they go first, and
    // the file is removed last.
    sqlite3_finalize(inserer);
    sqlite3_finalize(lire);
    sqlite3_finalize(parcourir);
    sqlite3_close(s);
    std::remove(fichier.c_str());
    return 0;
}
