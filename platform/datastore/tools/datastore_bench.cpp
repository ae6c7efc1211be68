// datastore_bench [folder [patients [library|sqlite|both]]]: times the data
// library against plain SQLite statements doing the same work in the same
// process, on 100,000 patients unless told: bulk insert, get-equal by
// number, at-or-after on the name key followed by 20 nexts. The plain table
// has the same indexes as the library's patients table and the data file the
// same settings. Prints the figures, then one line "mesures ..." per side
// for tools/bench (times in ms, the process's memory after the run and the
// data file's size).

#include "datastore.h"

#include <sqlite3.h>

#include <psapi.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

// Not a constant because main replaces it from the second argument. That must happen before
// Patients() and the number distribution use it, or the lookups would not match the stored
// numbers.
int NOMBRE_PATIENTS = 100000;
constexpr int NOMBRE_LECTURES = 20000;
constexpr int NOMBRE_PARCOURS = 5000;
constexpr int SUIVANTS = 20;

// Milliseconds from the performance counter, whose origin is arbitrary, so only the difference of
// two calls means anything. At 10,000,000 ticks per second, 25,000 ticks give 2.5 ms. The
// frequency is fixed while the system runs, so it is read once.
double Maintenant()
{
    static LARGE_INTEGER frequence = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return f;
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequence.QuadPart);
}

// Draws from the caller's generator and advances it, so the names obtained depend on the order of
// the calls.
std::string NomAuHasard(std::mt19937& alea, int longueur)
{
    std::uniform_int_distribution<int> lettre(0, 25);
    std::string nom;
    for (int i = 0; i < longueur; ++i)
        nom += static_cast<char>('A' + lettre(alea));
    return nom;
}

std::vector<TPatient> Patients()
{
    // The fixed seed makes each run of the same build time the same patients.
    std::mt19937 alea(1);
    std::vector<TPatient> patients(NOMBRE_PATIENTS);
    for (int i = 0; i < NOMBRE_PATIENTS; ++i) {
        TPatient& p = patients[static_cast<std::size_t>(i)];
        // The whole struct is stored as a blob and some text fields are never filled below.
        // Zeroing makes those fields empty terminated strings and gives the padding bytes a fixed
        // value.
        std::memset(&p, 0, sizeof p);
        // Numbers run from 1 to NOMBRE_PATIENTS without gaps, the range main draws its lookups
        // from, so each lookup has a record to find.
        p.Numero = i + 1;
        AfxCopyField(p.Nom, NomAuHasard(alea, 8).c_str());
        AfxCopyField(p.Prenom, NomAuHasard(alea, 6).c_str());
        // The remainders give the secondary keys many duplicates: with 100,000 patients each
        // NumeroLien1 value is shared by 200 of them, and each NumeroLien2 value by 142 or 143.
        p.NumeroLien1 = static_cast<std::uint32_t>(i % 500);
        p.NumeroLien2 = static_cast<std::uint32_t>(i % 700);
        AfxCopyField(p.NumeroSecu, std::to_string(1000000000 + i).c_str());
        p.TrancheODF = static_cast<std::uint32_t>(i % 6);
    }
    return patients;
}

struct Mesures {
    double insertion = 0, lecture = 0, parcours = 0;
    long long controle = 0;  // what the reads found, so that both sides did the same work
    SIZE_T memoire = 0, memoireMax = 0;  // resident bytes after the reads, and at most
    long long fichier = 0;               // data file bytes
};

// Must run while the side's database is still open, so that its cache counts in the resident size.
// A query that fails leaves its figures at 0.
void MesurerMemoire(const std::string& fichier, Mesures& m)
{
    PROCESS_MEMORY_COUNTERS compteurs{};
    compteurs.cb = sizeof compteurs;
    if (GetProcessMemoryInfo(GetCurrentProcess(), &compteurs, sizeof compteurs)) {
        m.memoire = compteurs.WorkingSetSize;
        // The peak covers the process since its start, so when both sides run, the figure of the
        // second includes the first.
        m.memoireMax = compteurs.PeakWorkingSetSize;
    }
    WIN32_FILE_ATTRIBUTE_DATA a{};
    // The high half is widened to 64 bits before the shift, as shifting a 32-bit value by 32 is
    // undefined. High 1 and low 0 give 4,294,967,296 bytes.
    if (GetFileAttributesExA(fichier.c_str(), GetFileExInfoStandard, &a))
        m.fichier = (static_cast<long long>(a.nFileSizeHigh) << 32) | a.nFileSizeLow;
}

int Echec(const char* quoi)
{
    std::fprintf(stderr, "datastore_bench: %s\n", quoi);
    return 1;
}

// Runs the three timed phases on a newly created file and stops with false at the first failure of
// a set-up or insert step. Read results are not checked one by one: they go into m.controle, which
// main compares with the other side.
bool MesurerBibliotheque(const std::string& fichier, const std::vector<TPatient>& patients,
                         const std::vector<int>& numeros, const std::vector<std::string>& prefixes, Mesures& m)
{
    DeleteFileA(fichier.c_str());
    if (CreerFichierDonnees(fichier.c_str()) != BT_OK)
        return false;
    FixeFichierDonnees(fichier.c_str());
    CBtrieveLesPatients* table = GetBtrieveLesPatients();
    if (!table->OpenTable(1))
        return false;
    // A walk that starts near the last name, from ZZZ for example, reaches the end of the key
    // before its 20 nexts. That status is an ordinary end here.
    table->NePasAfficher(BT_FIN_DE_FICHIER, 0);
    CBTrieveDatabase* base = GetBTrieveDatabase();

    double debut = Maintenant();
    base->BeginExclusiveTransaction();
    for (const TPatient& p : patients)
        if (table->Insert(p) != BT_OK)
            return false;
    // The commit is inside the timed span, since that is where the inserts are made durable.
    if (base->EndTransaction() != BT_OK)
        return false;
    m.insertion = Maintenant() - debut;

    debut = Maintenant();
    for (int n : numeros) {
        // A number that is not found adds nothing to the sum, so a missed record shows up as a
        // different controle.
        if (table->GetEqual(0, static_cast<long>(n)) == BT_OK)
            m.controle += table->Patient().Numero;
    }
    m.lecture = Maintenant() - debut;

    debut = Maintenant();
    for (const std::string& prefixe : prefixes) {
        int st = table->GetGreaterOrEqual(1, prefixe.c_str());
        for (int i = 0; st == BT_OK; ++i) {
            m.controle += table->Patient().Numero;
            // The test stands after the record is counted and before the next read: i = 0 is the
            // record found by the key, i = 20 the twentieth next, so a full walk counts 21
            // records.
            if (i == SUIVANTS)
                break;
            st = table->GetNext();
        }
    }
    m.parcours = Maintenant() - debut;
    MesurerMemoire(fichier, m);
    base->Reset();
    FixeFichierDonnees(nullptr);
    return true;
}

// Runs one or several statements separated by semicolons, stopping at the first that fails. Rows
// and error text are dropped.
bool Executer(sqlite3* base, const char* sql)
{
    return sqlite3_exec(base, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool MesurerSQLite(const std::string& fichier, const std::vector<TPatient>& patients, const std::vector<int>& numeros,
                   const std::vector<std::string>& prefixes, Mesures& m)
{
    DeleteFileA(fichier.c_str());
    sqlite3* base = nullptr;
    if (sqlite3_open_v2(fichier.c_str(), &base, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK)
        return false;
    // The && chain creates the tables only once the settings are accepted. A negative cache_size
    // is in KiB, so -131072 is 128 MB. The data column holds the whole record; the others repeat
    // the fields that carry an index.
    const bool pret =
        // The library's cache holds the whole file up to 128 MB.
        Executer(base, "PRAGMA journal_mode=DELETE; PRAGMA synchronous=FULL; PRAGMA cache_size=-131072;") &&
        Executer(base,
                 "CREATE TABLE p(id INTEGER PRIMARY KEY, data BLOB NOT NULL, numero INTEGER NOT NULL,"
                 " nom TEXT COLLATE NOCASE, lien1 INTEGER, lien2 INTEGER, nomjf TEXT COLLATE NOCASE,"
                 " secu TEXT COLLATE NOCASE, fiche TEXT COLLATE NOCASE, odf TEXT COLLATE NOCASE, tranche INTEGER);"
                 "CREATE UNIQUE INDEX p_numero ON p(numero); CREATE INDEX p_nom ON p(nom);"
                 "CREATE INDEX p_lien1 ON p(lien1); CREATE INDEX p_lien2 ON p(lien2); CREATE INDEX p_nomjf ON p(nomjf);"
                 "CREATE INDEX p_secu ON p(secu); CREATE INDEX p_fiche ON p(fiche); CREATE INDEX p_odf ON p(odf);"
                 "CREATE INDEX p_tranche ON p(tranche);");
    sqlite3_stmt* inserer = nullptr;
    sqlite3_stmt* lire = nullptr;
    sqlite3_stmt* parcourir = nullptr;
    // pret is tested first because the statements can only be prepared once table p exists. In the
    // walk, id breaks ties between equal names in insertion order, and the LIMIT is bound at each
    // run.
    if (!pret ||
        sqlite3_prepare_v2(base,
                           "INSERT INTO p(data, numero, nom, lien1, lien2, nomjf, secu, fiche, odf, tranche)"
                           " VALUES(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                           -1, &inserer, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(base, "SELECT data FROM p WHERE numero = ?1", -1, &lire, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(base, "SELECT data FROM p WHERE nom >= ?1 ORDER BY nom, id LIMIT ?2", -1, &parcourir,
                           nullptr) != SQLITE_OK) {
        sqlite3_close(base);
        return false;
    }

    double debut = Maintenant();
    Executer(base, "BEGIN IMMEDIATE");
    for (const TPatient& p : patients) {
        // SQLITE_STATIC makes SQLite keep the pointer without copying. This holds because patients
        // outlives the step and each round binds all ten parameters again.
        sqlite3_bind_blob(inserer, 1, &p, sizeof p, SQLITE_STATIC);
        sqlite3_bind_int(inserer, 2, p.Numero);
        sqlite3_bind_text(inserer, 3, p.Nom, -1, SQLITE_STATIC);
        // The links are unsigned 32-bit values, so they are bound as 64-bit: above 2,147,483,647
        // they would turn negative as int.
        sqlite3_bind_int64(inserer, 4, p.NumeroLien1);
        sqlite3_bind_int64(inserer, 5, p.NumeroLien2);
        sqlite3_bind_text(inserer, 6, p.NomJeuneFille, -1, SQLITE_STATIC);
        sqlite3_bind_text(inserer, 7, p.NumeroSecu, -1, SQLITE_STATIC);
        sqlite3_bind_text(inserer, 8, p.NumeroFiche, -1, SQLITE_STATIC);
        sqlite3_bind_text(inserer, 9, p.NumeroODF, -1, SQLITE_STATIC);
        sqlite3_bind_int64(inserer, 10, p.TrancheODF);
        if (sqlite3_step(inserer) != SQLITE_DONE)
            return false;
        // A statement must be reset before new values can be bound to it.
        sqlite3_reset(inserer);
    }
    if (!Executer(base, "COMMIT"))
        return false;
    m.insertion = Maintenant() - debut;

    // Reads share a read transaction of at most 50 ms, as in the library.
    bool enLecture = false;
    double debutLecture = 0;
    // Called before each read. A transaction begun at 1000 ms still serves a read at 1049 ms; at
    // 1050 ms it is committed and another begun. If BEGIN fails, enLecture stays false, the read
    // runs in its own implicit transaction and the next call tries again.
    auto lecture = [&] {
        const double t = Maintenant();
        if (enLecture && t - debutLecture < 50.0)
            return;
        if (enLecture)
            Executer(base, "COMMIT");
        enLecture = Executer(base, "BEGIN");
        debutLecture = t;
    };
    TPatient copie;
    debut = Maintenant();
    for (int n : numeros) {
        lecture();
        sqlite3_bind_int(lire, 1, n);
        if (sqlite3_step(lire) == SQLITE_ROW) {
            // The blob pointer is valid only until the next step or reset, so the record is copied
            // out first, which also charges this side for delivering a full record.
            std::memcpy(&copie, sqlite3_column_blob(lire, 0), sizeof copie);
            m.controle += copie.Numero;
        }
        sqlite3_reset(lire);
    }
    m.lecture = Maintenant() - debut;

    debut = Maintenant();
    for (const std::string& prefixe : prefixes) {
        lecture();
        sqlite3_bind_text(parcourir, 1, prefixe.c_str(), -1, SQLITE_STATIC);
        // The record found plus its 20 nexts: 21 rows, the same count as the library's walk.
        sqlite3_bind_int(parcourir, 2, SUIVANTS + 1);
        while (sqlite3_step(parcourir) == SQLITE_ROW) {
            std::memcpy(&copie, sqlite3_column_blob(parcourir, 0), sizeof copie);
            m.controle += copie.Numero;
        }
        sqlite3_reset(parcourir);
    }
    m.parcours = Maintenant() - debut;
    if (enLecture)
        Executer(base, "COMMIT");
    MesurerMemoire(fichier, m);

    // sqlite3_close refuses while prepared statements remain. The file would then stay open and
    // main could not delete it.
    sqlite3_finalize(inserer);
    sqlite3_finalize(lire);
    sqlite3_finalize(parcourir);
    sqlite3_close(base);
    return true;
}

}  // namespace

int main(int argc, char** argv)
{
    FixeModeSansFenetre(TRUE);
    std::string dossier;
    if (argc > 1) {
        dossier = argv[1];
    } else {
        char temp[MAX_PATH];
        GetTempPathA(MAX_PATH, temp);
        dossier = temp;
    }
    // An empty folder stays empty and means the current directory; otherwise exactly one separator
    // is ensured before the file names are appended.
    if (!dossier.empty() && dossier.back() != '\\')
        dossier += '\\';
    // atoi gives 0 for text that is not a number, which the lower bound turns into 1000.
    if (argc > 2)
        NOMBRE_PATIENTS = std::max(1000, std::atoi(argv[2]));
    const std::string cote = argc > 3 ? argv[3] : "both";
    // Each side is switched off only by the other's name, so an unknown word runs both.
    const bool avecBibliotheque = cote != "sqlite", avecSQLite = cote != "library";

    const std::vector<TPatient> patients = Patients();
    // Lookups and prefixes are drawn once, outside the timed spans, and handed to both sides so
    // that they do identical reads.
    std::mt19937 alea(2);
    std::uniform_int_distribution<int> numero(1, NOMBRE_PATIENTS);
    std::vector<int> numeros(NOMBRE_LECTURES);
    for (int& n : numeros)
        n = numero(alea);
    std::vector<std::string> prefixes(NOMBRE_PARCOURS);
    // Three letters give 17,576 prefixes, about 6 names each at 100,000 patients, so a walk of 21
    // records usually runs on past its prefix.
    for (std::string& p : prefixes)
        p = NomAuHasard(alea, 3);

    Mesures bibliotheque, sqlite;
    if (avecSQLite && !MesurerSQLite(dossier + "bench_sqlite.db", patients, numeros, prefixes, sqlite))
        return Echec("plain SQLite run failed");
    if (avecBibliotheque &&
        !MesurerBibliotheque(dossier + "bench_DATAS.dex", patients, numeros, prefixes, bibliotheque))
        return Echec("data library run failed");
    DeleteFileA((dossier + "bench_sqlite.db").c_str());
    DeleteFileA((dossier + "bench_DATAS.dex").c_str());
    DeleteFileA((dossier + "bench_DATAS.dex.sessions").c_str());
    // Compared only when both sides ran, since a side left out keeps a controle of 0.
    if (avecBibliotheque && avecSQLite && bibliotheque.controle != sqlite.controle)
        return Echec("the two runs did not read the same records");

    std::printf("datastore_bench: %d patients, %d get-equal by number, %d at-or-after on the name + %d nexts\n",
                NOMBRE_PATIENTS, NOMBRE_LECTURES, NOMBRE_PARCOURS, SUIVANTS);
    std::printf("%-32s %12s %12s %8s\n", "operation", "library ms", "sqlite ms", "ratio");
    // The ratio is library time over SQLite time: 300 ms against 200 ms prints 1.50. It prints
    // 0.00 when the SQLite side has no time, as when it was not run.
    auto ligne = [](const char* quoi, double b, double s) {
        std::printf("%-32s %12.1f %12.1f %8.2f\n", quoi, b, s, s > 0 ? b / s : 0.0);
    };
    ligne("bulk insert (one transaction)", bibliotheque.insertion, sqlite.insertion);
    ligne("get-equal by number", bibliotheque.lecture, sqlite.lecture);
    ligne("at-or-after name + 20 nexts", bibliotheque.parcours, sqlite.parcours);
    auto mesures = [](const char* quoi, const Mesures& m) {
        std::printf("mesures %s patients=%d insert_ms=%.1f get_ms=%.1f walk_ms=%.1f control=%lld rss_kb=%lu"
                    " peak_kb=%lu file_kb=%lld\n",
                    quoi, NOMBRE_PATIENTS, m.insertion, m.lecture, m.parcours, m.controle,
                    static_cast<unsigned long>(m.memoire / 1024), static_cast<unsigned long>(m.memoireMax / 1024),
                    m.fichier / 1024);
    };
    if (avecBibliotheque)
        mesures("library", bibliotheque);
    if (avecSQLite)
        mesures("sqlite", sqlite);
    return 0;
}
