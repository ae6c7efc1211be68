#pragma once
// The one connection of the process to the data file (an SQLite database),
// opened when the first table or the practice file opens and closed when the
// last one closes or the session is reset, so that each opening finds the
// data file of the data folder that the caller names at that moment.

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <windows.h>

struct CEtatTable;

class CConnexion {
public:
    static CConnexion& Instance();

    // The data file: the one given by FixeFichierDonnees, otherwise the
    // common library's data folder followed by "DATAS.dex".
    void FixeFichier(const std::string& chemin) { m_fichierImpose = chemin; }
    std::string FichierVoulu() const;
    const std::string& FichierImpose() const { return m_fichierImpose; }

    // 0 when connected, else the status (missing, damaged file...).
    int Connecter();
    bool Connectee() const { return m_base != nullptr; }
    // Closes when no table, no practice file and no transaction needs it.
    void FermerSiInutile();
    // Ends everything: transaction rolled back, locks released, every table
    // closed, connection closed.
    void Reinitialiser();

    sqlite3* Base() const { return m_base; }
    const std::string& Fichier() const { return m_fichier; }

    // A prepared statement kept until the connection closes; nullptr when the
    // text does not compile (the status is then in StatutDerniereErreur).
    sqlite3_stmt* Preparer(const std::string& sql);
    // Runs a statement without result rows; answers the status.
    int Executer(const char* sql);
    // One statement, prepared once.
    int Instruction(const char* sql);
    int StatutDerniereErreur() const { return m_dernierStatut; }

    // The engine status of an SQLite result.
    int Statut(int rc) const;

    // Writes: inside the caller's transaction a savepoint, otherwise a
    // transaction of its own that takes the write lock at once.
    int DebutEcriture(bool instructionUnique = false);
    int FinEcriture(bool valider);

    // Reads that follow one another share one read transaction: each
    // statement of its own would take and give back the file's shared lock
    // and look for a journal. DebutLecture opens it (nothing inside a
    // write or the caller's transaction); it ends at FinLecture, which the
    // thread's idle time, every write, every wait for a record and the
    // connection's end call, and after DUREE_LECTURE_MS at the latest,
    // also when the caller makes no further call, so that another
    // workstation's write never waits longer than that.
    static constexpr DWORD DUREE_LECTURE_MS = 50;
    void DebutLecture();
    void FinLecture();

    // The caller's exclusive transaction.
    bool EnTransaction() const { return m_transaction; }
    int DebutTransaction();
    int FinTransaction();
    int AnnulationTransaction();

    // Tables and the practice file that use the connection.
    void Inscrire(CEtatTable* table);
    void Desinscrire(CEtatTable* table);
    void PrendreCabinet() { ++m_utilisateursCabinet; }
    void RendreCabinet();

    // Changes whenever this process writes or a transaction begins or ends,
    // and at each connection: read-ahead copies are only good for one value.
    std::uint64_t Generation() const { return m_generation; }
    void Changement() { ++m_generation; }
    // Changes at each connection: prepared statements of an older one are gone.
    std::uint64_t Epoque() const { return m_epoque; }

    // Record locks shared by every workstation on the data file. A lock of a
    // workstation whose process has ended counts as free.
    int Session() const { return m_session; }
    int VerifierVerrou(const std::string& table, std::int64_t id);
    int PoserVerrou(const std::string& table, std::int64_t id);
    void LeverVerrou(const std::string& table, std::int64_t id);
    void LeverTousMesVerrous();

    // Record numbers already given out per table.
    int NumeroSuivant(const std::string& table, std::int64_t plusGrandExistant, std::int64_t& numero);

    // Layout of each table as it was created.
    int SignatureEnregistree(const std::string& table, std::string& signature);
    int EnregistrerSignature(const std::string& table, const std::string& signature);

    // Wait of a read that holds a record another workstation holds.
    DWORD DelaiAttenteVerrou() const { return m_delaiVerrou; }
    void FixeDelaiAttenteVerrou(DWORD ms) { m_delaiVerrou = ms; }

    // Page cache for the size of the data: the whole file while it fits
    // in CACHE_MAX_OCTETS, never less than CACHE_MIN_OCTETS.
    static constexpr std::int64_t CACHE_MIN_OCTETS = 2 * 1024 * 1024;
    static constexpr std::int64_t CACHE_MAX_OCTETS = 128 * 1024 * 1024;
    static std::int64_t CachePourDonnees(std::int64_t octets);

private:
    CConnexion() = default;
    ~CConnexion();
    void Fermer(bool finDuProcessus = false);
    void TerminerLecture();  // under the connection's mutex
    void AjusterCache(std::int64_t octets);
    void SuivreCroissance();
    static VOID CALLBACK Veille(PVOID contexte, BOOLEAN);
    void FinLectureSiAncienne();
    bool OuvrirSessions();
    void FermerSessions();
    bool SessionVivante(int session, bool& verrouTest);

    sqlite3* m_base = nullptr;
    std::string m_fichier;
    std::string m_fichierImpose;
    std::unordered_map<std::string, sqlite3_stmt*> m_requetes;
    std::vector<CEtatTable*> m_tables;
    int m_utilisateursCabinet = 0;
    bool m_transaction = false;
    std::vector<bool> m_pointsDeSauvegarde;  // one per write begun: a savepoint or not
    int m_dernierStatut = 0;
    std::uint64_t m_generation = 1;
    std::uint64_t m_epoque = 1;
    HANDLE m_fichierSessions = INVALID_HANDLE_VALUE;
    int m_session = -1;
    DWORD m_delaiVerrou = 5000;

    // The read transaction: state kept under the connection's mutex, which
    // the watch thread takes too.
    bool m_lecture = false;
    DWORD m_debutLecture = 0;
    sqlite3_stmt* m_debut = nullptr;
    sqlite3_stmt* m_fin = nullptr;
    HANDLE m_veille = nullptr;
    std::int64_t m_cache = 0;
    sqlite3_stmt* m_pages = nullptr;
    int m_ecrituresDepuisMesure = 0;
};

// True once the connection object has gone at the end of the process
// (the tables, destroyed later, then leave it alone).
bool ConnexionDetruite();

// The path as SQLite wants it (UTF-8) from an ANSI path.
std::string CheminUtf8(const std::string& cheminAnsi);
