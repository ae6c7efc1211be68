/*
 * Gives Btrieve-style access to one table held in SQLite: each record is a fixed-length blob, with
 * one more column per defined key for that key's encoded bytes. Positioning reads end in Lire,
 * which serves a step from rows read ahead or queries through Candidat and Interroger.
 * PrendreLigne then makes the row current, and that position (path, id, key) is where the next
 * step, update or delete starts. Ouvrir must succeed first, since it connects and brings the table
 * to the expected layout. Writes run in a transaction and change the state in memory only once it
 * has ended well.
 */
#include "table_state.h"

#include "BtrieveException.h"
#include "connexion.h"
#include "datastore_api.h"
#include "error_display.h"
#include "key_encoding.h"

#include <algorithm>
#include <cstring>

namespace {

// Records read ahead serve the next calls for this long at most: a walk
// never sees data older than that, even when another workstation writes.
constexpr DWORD DUREE_AVANCE_MS = 200;
constexpr int ANTICIPATION_MAX = 64;

// Prepared statements are kept and used again, so each use ends by resetting the statement, which
// also ends its read, and by clearing its bindings. Many values are bound with SQLITE_STATIC;
// without the clearing, the statement would go on pointing at buffers that have since been freed.
struct CRaz {
    sqlite3_stmt* requete;
    ~CRaz()
    {
        if (requete) {
            sqlite3_reset(requete);
            sqlite3_clear_bindings(requete);
        }
    }
};

std::string Colonne(int cle) { return "k" + std::to_string(cle); }

std::string Guillemets(const std::string& nom) { return "\"" + nom + "\""; }

// These statuses mean that the call itself was wrong. FinirEcriture displays and returns them,
// while the other write errors are thrown unless silenced.
bool EstErreurDeSaisie(int status)
{
    return status == BT_OPERATION_INVALIDE || status == BT_NUMERO_CLE_INVALIDE ||
           status == BT_VALEUR_CLE_TROP_LONGUE || status == BT_TAILLE_ENREGISTREMENT;
}

// sqlite3_column_blob returns null for a NULL or empty column, so an empty literal takes its place
// with length 0. The bytes are copied because SQLite's pointer is no longer valid after the next
// step or reset.
void CopierDonnees(sqlite3_stmt* r, int colonne, std::string& donnees)
{
    const void* p = sqlite3_column_blob(r, colonne);
    const int n = sqlite3_column_bytes(r, colonne);
    donnees.assign(static_cast<const char*>(p ? p : ""), static_cast<std::size_t>(n));
}

}  // namespace

// The counters have one slot more than there are keys: slot 0 is for the walk by id and slot n + 1
// for key n. The record buffer starts zeroed and has the table's record length.
CEtatTable::CEtatTable(const TDescripteurTable& d)
    : descripteur(d),
      enregistrement(static_cast<std::size_t>(d.taille), 0),
      suivantsEnCours(d.cles.size() + 1, 0),
      suivantsPrecedents(d.cles.size() + 1, 0)
{
}

// ---- statements -------------------------------------------------------

std::string CEtatTable::TexteRequete(int index) const
{
    const std::string t = Guillemets(descripteur.nom);
    // Only defined keys have a column, so parameters are numbered by position in this list, not by
    // key number. With keys 0 and 2 defined, the insert fills (data, k0, k2) from ?1, ?2, ?3, and
    // the update takes the id as ?4. The binding loops count the same way, starting at 2, and must
    // stay in step with this.
    std::vector<int> definies;
    for (int n = 0; n < static_cast<int>(descripteur.cles.size()); ++n)
        if (descripteur.cles[n].Definie())
            definies.push_back(n);

    switch (index) {
    case R_LIRE_ID:
        return "SELECT data FROM " + t + " WHERE id = ?1";
    case R_INSERER: {
        std::string colonnes = "data", valeurs = "?1";
        for (std::size_t i = 0; i < definies.size(); ++i) {
            colonnes += ", " + Colonne(definies[i]);
            valeurs += ", ?" + std::to_string(i + 2);
        }
        return "INSERT INTO " + t + "(" + colonnes + ") VALUES(" + valeurs + ")";
    }
    case R_MAJ: {
        std::string s = "UPDATE " + t + " SET data = ?1";
        for (std::size_t i = 0; i < definies.size(); ++i)
            s += ", " + Colonne(definies[i]) + " = ?" + std::to_string(i + 2);
        return s + " WHERE id = ?" + std::to_string(definies.size() + 2);
    }
    case R_SUPPRIMER:
        return "DELETE FROM " + t + " WHERE id = ?1";
    case R_COMPTER:
        return "SELECT count(*) FROM " + t;
    default:
        break;
    }
    // Undoes the sum made in RequeteDuChemin: the quotient is the path plus one, the remainder the
    // kind of query. For key 1 the sum adds 2 * R_PAR_CHEMIN + sorte, so the quotient is 2 and
    // chemin comes back as 1.
    const int reste = index - R_NOMBRE_FIXES;
    const int chemin = reste / R_PAR_CHEMIN - 1;
    const int sorte = reste % R_PAR_CHEMIN;
    if (chemin == CHEMIN_TABLE) {
        // The NULL keeps three columns on this path too, so Interroger reads a row the same way
        // for every path; the key comes out empty. The two step queries leave ?1 unused so that
        // the id and the limit keep the numbers they have on a key path.
        const std::string sel = "SELECT id, data, NULL FROM " + t;
        switch (sorte) {
        case R_SUIVANT: return sel + " WHERE id > ?2 ORDER BY id LIMIT ?3";
        case R_PRECEDENT: return sel + " WHERE id < ?2 ORDER BY id DESC LIMIT ?3";
        case R_PREMIER: return sel + " ORDER BY id LIMIT ?1";
        case R_DERNIER: return sel + " ORDER BY id DESC LIMIT ?1";
        default: return {};
        }
    }
    const std::string k = Colonne(chemin);
    const std::string sel = "SELECT id, data, " + k + " FROM " + t;
    switch (sorte) {
    case R_GE: return sel + " WHERE " + k + " >= ?1 ORDER BY " + k + ", id LIMIT ?2";
    // The id breaks ties between equal keys. After key A with id 3, the next row can be key A with
    // id 7; comparing the key alone would jump over the remaining duplicates.
    case R_SUIVANT: return sel + " WHERE (" + k + ", id) > (?1, ?2) ORDER BY " + k + ", id LIMIT ?3";
    case R_PRECEDENT:
        return sel + " WHERE (" + k + ", id) < (?1, ?2) ORDER BY " + k + " DESC, id DESC LIMIT ?3";
    case R_PREMIER: return sel + " ORDER BY " + k + ", id LIMIT ?1";
    case R_DERNIER: return sel + " ORDER BY " + k + " DESC, id DESC LIMIT ?1";
    case R_TOUT: return sel + " WHERE " + k + " >= ?1 ORDER BY " + k + ", id";
    default: return {};
    }
}

// Statements are prepared at first use and kept until the connection's epoch changes; the old
// pointers are then dropped without being touched. A failed preparation leaves the slot null, so
// the next call tries again.
sqlite3_stmt* CEtatTable::Requete(int index)
{
    CConnexion& c = CConnexion::Instance();
    if (epoque != c.Epoque()) {
        requetes.assign(R_NOMBRE_FIXES + (descripteur.cles.size() + 1) * R_PAR_CHEMIN, nullptr);
        epoque = c.Epoque();
    }
    sqlite3_stmt*& r = requetes[static_cast<std::size_t>(index)];
    if (!r)
        r = c.Preparer(TexteRequete(index));
    return r;
}

sqlite3_stmt* CEtatTable::RequeteDuChemin(int chemin, int sorte)
{
    return Requete(R_NOMBRE_FIXES + (chemin + 1) * R_PAR_CHEMIN + sorte);
}

// ---- opening ----------------------------------------------------------

int CEtatTable::Ouvrir()
{
    // Openings are not counted: a second one changes nothing, and a single Fermer closes the
    // table.
    if (ouverte)
        return BT_OK;
    CConnexion& c = CConnexion::Instance();
    int st = c.Connecter();
    if (st == BT_OK)
        st = AssurerSchema();
    // The connection may have been made just for this table, so it is offered for closing before
    // the error is returned.
    if (st != BT_OK) {
        c.FermerSiInutile();
        return st;
    }
    ouverte = true;
    positionValide = false;
    OublierAvance();
    c.Inscrire(this);
    return BT_OK;
}

// Decides by signature, not by looking at the columns: the table is left alone when it exists and
// its recorded signature equals the descriptor's. A table with no recorded signature is treated as
// different and rebuilt.
int CEtatTable::AssurerSchema()
{
    CConnexion& c = CConnexion::Instance();
    c.DebutLecture();
    sqlite3_stmt* r = c.Preparer("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1");
    if (!r)
        return c.StatutDerniereErreur();
    bool existe = false;
    {
        // The inner block resets this query before the signature is read and before a rebuild
        // changes the schema it was reading.
        CRaz raz{r};
        sqlite3_bind_text(r, 1, descripteur.nom.c_str(), -1, SQLITE_TRANSIENT);
        int rc = sqlite3_step(r);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE)
            return c.Statut(rc);
        existe = rc == SQLITE_ROW;
    }
    std::string signature;
    int st = c.SignatureEnregistree(descripteur.nom, signature);
    if (st != BT_OK && st != BT_CLE_NON_TROUVEE)
        return st;
    if (existe && signature == descripteur.Signature())
        return BT_OK;
    return Reconstruire(existe);
}

// Creates the table, or brings one created with another layout to this one:
// records resized, keys computed again, indexes made anew.
int CEtatTable::Reconstruire(bool existe)
{
    CConnexion& c = CConnexion::Instance();
    int st = c.DebutEcriture();
    if (st != BT_OK)
        return st;
    const std::string t = Guillemets(descripteur.nom);
    // Everything from here to the end is one write transaction. Each later failure goes through
    // this helper, which rolls it back, so a half-converted table is not kept.
    auto echec = [&](int statut) {
        c.FinEcriture(false);
        return statut;
    };

    std::vector<std::string> colonnesExistantes;
    if (!existe) {
        // INTEGER PRIMARY KEY makes id SQLite's own rowid; Inserer relies on that when it takes
        // the new id from sqlite3_last_insert_rowid.
        std::string sql = "CREATE TABLE " + t + "(id INTEGER PRIMARY KEY, data BLOB NOT NULL";
        for (int n = 0; n < static_cast<int>(descripteur.cles.size()); ++n)
            if (descripteur.cles[n].Definie())
                sql += ", " + Colonne(n) + " BLOB";
        sql += ")";
        if ((st = c.Executer(sql.c_str())) != BT_OK)
            return echec(st);
    } else {
        sqlite3_stmt* info = c.Preparer("SELECT name FROM pragma_table_info(?1)");
        if (!info)
            return echec(c.StatutDerniereErreur());
        {
            CRaz raz{info};
            sqlite3_bind_text(info, 1, descripteur.nom.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(info) == SQLITE_ROW)
                colonnesExistantes.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(info, 0)));
        }
        // Columns are added here but not removed: one for a key that is no longer defined stays in
        // the table and is no longer written. An added column holds NULL until the loop below
        // fills it.
        for (int n = 0; n < static_cast<int>(descripteur.cles.size()); ++n) {
            if (!descripteur.cles[n].Definie())
                continue;
            if (std::find(colonnesExistantes.begin(), colonnesExistantes.end(), Colonne(n)) ==
                colonnesExistantes.end()) {
                const std::string sql = "ALTER TABLE " + t + " ADD COLUMN " + Colonne(n) + " BLOB";
                if ((st = c.Executer(sql.c_str())) != BT_OK)
                    return echec(st);
            }
        }
        // The old indexes go; their names are read back, so check them
        // before they stand in a statement.
        std::vector<std::string> index;
        // The test on sql leaves out the indexes SQLite makes by itself, which cannot be dropped.
        // The names are collected first so that this query is no longer reading the schema when
        // DROP INDEX runs.
        sqlite3_stmt* liste = c.Preparer("SELECT name FROM sqlite_master WHERE type = 'index' AND tbl_name = ?1"
                                         " AND sql IS NOT NULL");
        if (!liste)
            return echec(c.StatutDerniereErreur());
        {
            CRaz raz{liste};
            sqlite3_bind_text(liste, 1, descripteur.nom.c_str(), -1, SQLITE_TRANSIENT);
            while (sqlite3_step(liste) == SQLITE_ROW)
                index.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(liste, 0)));
        }
        for (const std::string& nom : index) {
            if (!NomDeTableValide(nom))
                continue;
            // Dropping comes before the records are rewritten, otherwise a unique index could
            // refuse a new key that clashes with an old one not yet computed again.
            const std::string sql = "DROP INDEX " + Guillemets(nom);
            if ((st = c.Executer(sql.c_str())) != BT_OK)
                return echec(st);
        }
        // Every record again, in slices, under the new layout.
        epoque = 0;  // the statements of this table follow the new columns
        // Each slice is read to its end and the query reset before its records are updated; the
        // next slice starts after the last id done. 1200 records take slices of 500, 500 and 200,
        // then an empty one ends the loop.
        sqlite3_stmt* lire = c.Preparer("SELECT id, data FROM " + t + " WHERE id > ?1 ORDER BY id LIMIT 500");
        sqlite3_stmt* maj = Requete(R_MAJ);
        if (!lire || !maj)
            return echec(c.StatutDerniereErreur());
        std::int64_t dernier = -1;
        std::vector<CLigne> tranche;
        std::vector<std::string> cles;
        for (;;) {
            tranche.clear();
            {
                CRaz raz{lire};
                sqlite3_bind_int64(lire, 1, dernier);
                int rc;
                while ((rc = sqlite3_step(lire)) == SQLITE_ROW) {
                    CLigne l;
                    l.id = sqlite3_column_int64(lire, 0);
                    CopierDonnees(lire, 1, l.donnees);
                    tranche.push_back(std::move(l));
                }
                if (rc != SQLITE_DONE)
                    return echec(c.Statut(rc));
            }
            if (tranche.empty())
                break;
            for (CLigne& l : tranche) {
                // A longer record is cut and a shorter one padded with zeros, so that the keys are
                // computed on the length the descriptor states.
                l.donnees.resize(static_cast<std::size_t>(descripteur.taille), '\0');
                CalculerCles(reinterpret_cast<const std::uint8_t*>(l.donnees.data()), cles);
                CRaz raz{maj};
                sqlite3_bind_blob(maj, 1, l.donnees.data(), descripteur.taille, SQLITE_STATIC);
                int p = 2;
                for (std::size_t n = 0; n < descripteur.cles.size(); ++n)
                    if (descripteur.cles[n].Definie())
                        sqlite3_bind_blob(maj, p++, cles[n].data(), static_cast<int>(cles[n].size()), SQLITE_STATIC);
                sqlite3_bind_int64(maj, p, l.id);
                int rc = sqlite3_step(maj);
                if (rc != SQLITE_DONE)
                    return echec(c.Statut(rc));
                dernier = l.id;
            }
        }
    }
    // The indexes come once the records have their new keys. If a key that allows no duplicates
    // now has two equal values, CREATE UNIQUE INDEX fails and the whole rebuild is rolled back.
    for (int n = 0; n < static_cast<int>(descripteur.cles.size()); ++n) {
        const TDescripteurCle& cle = descripteur.cles[n];
        if (!cle.Definie())
            continue;
        const std::string sql = std::string(cle.doublons ? "CREATE INDEX " : "CREATE UNIQUE INDEX ") +
                                Guillemets(descripteur.nom + "_" + Colonne(n)) + " ON " + t + "(" + Colonne(n) + ")";
        if ((st = c.Executer(sql.c_str())) != BT_OK)
            return echec(st);
    }
    // Recorded in the same transaction as the table, so that the signature cannot describe a
    // layout that was not finished. AssurerSchema trusts it at the next opening.
    if ((st = c.EnregistrerSignature(descripteur.nom, descripteur.Signature())) != BT_OK)
        return echec(st);
    return c.FinEcriture(true);
}

int CEtatTable::Fermer()
{
    if (!ouverte)
        return BT_FICHIER_NON_OUVERT;
    // Liberer writes to the database, so it must come before the table gives up the connection.
    if (verrou)
        Liberer();
    ouverte = false;
    positionValide = false;
    OublierAvance();
    CConnexion& c = CConnexion::Instance();
    c.Desinscrire(this);
    c.FermerSiInutile();
    return BT_OK;
}

// Resets the state in memory and nothing else: no lock is removed from the database and the
// connection is not told. Unlike Fermer, it also discards the saved positions.
void CEtatTable::FermerSansEcrire()
{
    ouverte = false;
    verrou = false;
    positionValide = false;
    positions.clear();
    OublierAvance();
}

// ---- statuses ---------------------------------------------------------

bool CEtatTable::EstNonTraite(int status) const
{
    return std::find(nePasTraiter.begin(), nePasTraiter.end(), status) != nePasTraiter.end();
}

// Either list keeps an error quiet. For a write that also means no exception, so the caller must
// look at the returned status.
bool CEtatTable::EstSilencieux(int status) const
{
    return EstNonTraite(status) ||
           std::find(nePasAfficher.begin(), nePasAfficher.end(), status) != nePasAfficher.end();
}

// Ends a read: the status is stored even when it is silenced, and the caller gets it back whether
// or not it was displayed.
int CEtatTable::Signaler(int status, const char* operation)
{
    statut = status;
    if (status != BT_OK && !EstSilencieux(status))
        AfficherErreurMoteur(status, descripteur.nom, operation);
    return status;
}

// Success and silenced errors are returned, wrong calls are displayed and returned, and the rest
// is thrown. The write methods end their transaction before they come here, so an exception does
// not leave one open.
int CEtatTable::FinirEcriture(int status, const char* operation)
{
    statut = status;
    if (status == BT_OK || EstSilencieux(status))
        return status;
    if (EstErreurDeSaisie(status)) {
        AfficherErreurMoteur(status, descripteur.nom, operation);
        return status;
    }
    throw CBtrieveException(status, descripteur.nom.c_str(), operation);
}

// Returns the first failure in the order open, lock mode, key, without recording it; the callers
// pass it to Signaler. With cleObligatoire set, it must come before any use of the key number as
// an index into descripteur.cles.
int CEtatTable::Verifier(int cle, int verrouDemande, bool cleObligatoire) const
{
    if (!ouverte)
        return BT_FICHIER_NON_OUVERT;
    if (verrouDemande != BT_SANS_VERROU && verrouDemande != BT_CLE_SEULE && verrouDemande != BT_VERROU_ATTENTE)
        return BT_OPERATION_INVALIDE;
    if (cleObligatoire && !descripteur.CleDefinie(cle))
        return BT_NUMERO_CLE_INVALIDE;
    return BT_OK;
}

// ---- reads ------------------------------------------------------------

void CEtatTable::CalculerCles(const std::uint8_t* donnees, std::vector<std::string>& cles) const
{
    // The result is indexed by key number, so an undefined key keeps an empty entry and the
    // following ones do not shift.
    cles.resize(descripteur.cles.size());
    for (std::size_t n = 0; n < descripteur.cles.size(); ++n) {
        if (descripteur.cles[n].Definie())
            EncoderCle(descripteur.cles[n], donnees, cles[n]);
        else
            cles[n].clear();
    }
}

// The start of a walk asks for one row plus as many as an earlier walk on this path went on to
// use: 0 recorded steps give a single row, 10 give 11 rows, and 100 are capped at 64.
int CEtatTable::Anticipation(int cheminVoulu) const
{
    return 1 + std::min(ANTICIPATION_MAX - 1, suivantsPrecedents[static_cast<std::size_t>(cheminVoulu + 1)]);
}

// Rows read ahead serve one path and one direction, and only while the connection's generation has
// not moved. The unsigned subtraction gives the right age even when the tick counter wraps: from
// 0xFFFFFFF0 to 0x10 is 32 ms.
bool CEtatTable::AvanceUtilisable(int cheminVoulu, bool versLaFin) const
{
    return cheminAvance == cheminVoulu && avanceVersLaFin == versLaFin && indexAvance < avance.size() &&
           generationAvance == CConnexion::Instance().Generation() &&
           GetTickCount() - tickAvance <= DUREE_AVANCE_MS;
}

// cleDepart may be null for the first and last rows and for steps by id, where it is not read.
// After an error lignes can hold part of a result, so callers must look at the status first.
int CEtatTable::Interroger(int cheminVoulu, int sorte, const std::string* cleDepart, std::int64_t idDepart,
                           int limite, std::vector<CLigne>& lignes)
{
    CConnexion& c = CConnexion::Instance();
    c.DebutLecture();
    sqlite3_stmt* r = RequeteDuChemin(cheminVoulu, sorte);
    if (!r) {
        lignes.clear();
        return c.StatutDerniereErreur();
    }
    CRaz raz{r};
    switch (sorte) {
    case R_GE:
        sqlite3_bind_blob(r, 1, cleDepart->data(), static_cast<int>(cleDepart->size()), SQLITE_STATIC);
        sqlite3_bind_int(r, 2, limite);
        break;
    case R_SUIVANT:
    case R_PRECEDENT:
        if (cheminVoulu != CHEMIN_TABLE)
            sqlite3_bind_blob(r, 1, cleDepart->data(), static_cast<int>(cleDepart->size()), SQLITE_STATIC);
        sqlite3_bind_int64(r, 2, idDepart);
        sqlite3_bind_int(r, 3, limite);
        break;
    default:
        sqlite3_bind_int(r, 1, limite);
        break;
    }
    // The rows reuse the strings of the previous reads.
    std::size_t n = 0;
    int rc;
    while ((rc = sqlite3_step(r)) == SQLITE_ROW) {
        if (n == lignes.size())
            lignes.emplace_back();
        CLigne& l = lignes[n++];
        l.id = sqlite3_column_int64(r, 0);
        CopierDonnees(r, 1, l.donnees);
        CopierDonnees(r, 2, l.cle);
    }
    // Drops the rows left over from a longer previous read; an empty result therefore leaves an
    // empty vector.
    lignes.resize(n);
    return rc == SQLITE_DONE ? BT_OK : c.Statut(rc);
}

// Path, id and key are set together because the next step compares on them. When the stored record
// is shorter than the buffer, the rest is zeroed so that no bytes of the previous record remain;
// extra bytes are ignored.
void CEtatTable::PrendreLigne(const CLigne& ligne, int nouveauChemin)
{
    const std::size_t n = std::min(ligne.donnees.size(), enregistrement.size());
    std::memcpy(enregistrement.data(), ligne.donnees.data(), n);
    std::fill(enregistrement.begin() + static_cast<std::ptrdiff_t>(n), enregistrement.end(), 0);
    chemin = nouveauChemin;
    id = ligne.id;
    cle = ligne.cle;
    positionValide = true;
    courantSupprime = false;
}

// Finds rows without moving the position. Steps start from the members cle and id; this works even
// when that record has been deleted, as the query compares values and does not need the row to
// exist.
int CEtatTable::Candidat(Lecture mode, int cheminVoulu, const std::string* recherche, int limite,
                         std::vector<CLigne>& lignes)
{
    int st = BT_OK;
    switch (mode) {
    case Lecture::Egal:
    case Lecture::PlusGrandOuEgal:
        st = Interroger(cheminVoulu, R_GE, recherche, 0, limite, lignes);
        if (st == BT_OK && lignes.empty())
            st = mode == Lecture::Egal ? BT_CLE_NON_TROUVEE : BT_FIN_DE_FICHIER;
        // Keys that begin with the search bytes sort directly from that value on, so the first row
        // is enough to decide. A search for bytes 41 42 accepts key 41 42 43 but not 41 43. The
        // rows after the first are not checked here: they are there for later steps.
        if (st == BT_OK && mode == Lecture::Egal && !CommencePar(lignes.front().cle, *recherche))
            st = BT_CLE_NON_TROUVEE;
        break;
    case Lecture::Premier:
    case Lecture::Dernier:
        st = Interroger(cheminVoulu, mode == Lecture::Premier ? R_PREMIER : R_DERNIER, nullptr, 0, limite, lignes);
        if (st == BT_OK && lignes.empty())
            st = BT_FIN_DE_FICHIER;
        break;
    case Lecture::Suivant:
    case Lecture::Precedent:
        st = Interroger(cheminVoulu, mode == Lecture::Suivant ? R_SUIVANT : R_PRECEDENT, &cle, id, limite, lignes);
        if (st == BT_OK && lignes.empty())
            st = BT_FIN_DE_FICHIER;
        break;
    }
    return st;
}

int CEtatTable::Lire(Lecture mode, int numeroCle, const std::string* recherche, int verrouDemande)
{
    const bool relative = mode == Lecture::Suivant || mode == Lecture::Precedent;
    if (relative && !positionValide)
        return Signaler(BT_POSITION_INVALIDE, "lecture");
    // A step stays on the path of the current position and ignores numeroCle.
    const int cheminVoulu = relative ? chemin : numeroCle;
    if (verrouDemande == BT_VERROU_ATTENTE)
        return Signaler(LireVerrouille(mode, cheminVoulu, recherche), "lecture");

    const bool versLaFin = mode != Lecture::Dernier && mode != Lecture::Precedent;
    const std::size_t indexChemin = static_cast<std::size_t>(cheminVoulu + 1);
    // No query is made here, yet PrendreLigne moves id and key along, so when the rows run out the
    // next query starts from the right record. The step is still counted, which lets the next
    // read-ahead grow.
    if (verrouDemande == BT_SANS_VERROU && relative && AvanceUtilisable(cheminVoulu, versLaFin)) {
        PrendreLigne(avance[indexAvance++], cheminVoulu);
        ++suivantsEnCours[indexChemin];
        statut = BT_OK;
        return BT_OK;
    }

    int limite = 1;
    if (verrouDemande == BT_SANS_VERROU) {
        // Grows with the length of the walk. After a start that read one row, unbroken steps in
        // one direction ask for 4, then 10, 30 and 64 rows, the step count being 0, 4, 14 and 44
        // at those moments.
        if (relative)
            limite = std::clamp(2 * (suivantsEnCours[indexChemin] + 1), 4, ANTICIPATION_MAX);
        else
            limite = Anticipation(cheminVoulu);
    }
    // Reading into tampon means that a failure, such as the end of the table, leaves the current
    // record, the position and the rows still ahead untouched.
    int st = Candidat(mode, cheminVoulu, recherche, limite, tampon);
    if (st != BT_OK)
        return Signaler(st, "lecture");
    // A key-only read answers with its status: the position and the record buffer stay as they
    // were.
    if (verrouDemande == BT_CLE_SEULE) {
        statut = BT_OK;
        return BT_OK;
    }
    if (relative) {
        ++suivantsEnCours[indexChemin];
    } else {
        // A new start closes the count of the walk before it. This comes after limite was worked
        // out, so the count stored here serves the starts that follow.
        suivantsPrecedents[indexChemin] = suivantsEnCours[indexChemin];
        suivantsEnCours[indexChemin] = 0;
    }
    // Swapping keeps the storage of both vectors for later reads. Row 0 becomes current, so the
    // rows ahead begin at index 1.
    std::swap(avance, tampon);
    PrendreLigne(avance.front(), cheminVoulu);
    indexAvance = 1;
    avanceVersLaFin = versLaFin;
    cheminAvance = cheminVoulu;
    generationAvance = CConnexion::Instance().Generation();
    tickAvance = GetTickCount();
    statut = BT_OK;
    return BT_OK;
}

// Takes the lock and reads the record in one write transaction, so the data returned is what the
// record held when it was locked. A table keeps one lock at a time: taking another lifts the
// former. A failure rolls that back too, which is why verrou and idVerrouille change only after
// the commit.
int CEtatTable::PrendreVerrou(std::int64_t idVoulu, std::string& donnees)
{
    CConnexion& c = CConnexion::Instance();
    int st = c.DebutEcriture();
    if (st != BT_OK)
        return st;
    st = c.VerifierVerrou(descripteur.nom, idVoulu);
    if (st == BT_OK && verrou && idVerrouille != idVoulu)
        c.LeverVerrou(descripteur.nom, idVerrouille);
    if (st == BT_OK)
        st = c.PoserVerrou(descripteur.nom, idVoulu);
    if (st == BT_OK) {
        sqlite3_stmt* r = Requete(R_LIRE_ID);
        if (!r) {
            st = c.StatutDerniereErreur();
        } else {
            CRaz raz{r};
            sqlite3_bind_int64(r, 1, idVoulu);
            int rc = sqlite3_step(r);
            // The id comes from an earlier query, so the record may have been deleted since.
            // LireVerrouille treats that status as a reason to search again.
            if (rc == SQLITE_ROW)
                CopierDonnees(r, 0, donnees);
            else
                st = rc == SQLITE_DONE ? BT_ENREGISTREMENT_DISPARU : c.Statut(rc);
        }
    }
    if (st != BT_OK) {
        c.FinEcriture(false);
        return st;
    }
    st = c.FinEcriture(true);
    if (st == BT_OK) {
        verrou = true;
        idVerrouille = idVoulu;
    }
    return st;
}

// The search is repeated at each attempt, so a record deleted meanwhile gives way to the one that
// now matches. With a delay of 120 ms and attempts that take no time, tries fall at about 0, 50,
// 100 and 150 ms, and the status of the last is returned. A delay of 0 allows one try.
int CEtatTable::LireVerrouille(Lecture mode, int cheminVoulu, const std::string* recherche)
{
    const DWORD debut = GetTickCount();
    const DWORD delai = CConnexion::Instance().DelaiAttenteVerrou();
    for (;;) {
        std::vector<CLigne> lignes;
        int st = Candidat(mode, cheminVoulu, recherche, 1, lignes);
        if (st != BT_OK)
            return st;
        CLigne ligne = std::move(lignes.front());
        std::string donnees;
        st = PrendreVerrou(ligne.id, donnees);
        if (st == BT_OK) {
            ligne.donnees = std::move(donnees);
            if (cheminVoulu != CHEMIN_TABLE) {
                // The record may have changed between the search and the lock, so its key is
                // encoded again from the data just read; otherwise the next step would start from
                // the old key. The copy is brought to full length for the encoding, while the data
                // itself is left to PrendreLigne.
                std::string copie = ligne.donnees;
                copie.resize(static_cast<std::size_t>(descripteur.taille), '\0');
                EncoderCle(descripteur.cles[static_cast<std::size_t>(cheminVoulu)],
                           reinterpret_cast<const std::uint8_t*>(copie.data()), ligne.cle);
            }
            PrendreLigne(ligne, cheminVoulu);
            OublierAvance();
            return BT_OK;
        }
        // These three conditions can pass with time; other errors are returned at once.
        const bool attendre = st == BT_ENREGISTREMENT_VERROUILLE || st == BT_ENREGISTREMENT_DISPARU ||
                              st == BT_FICHIER_VERROUILLE;
        if (!attendre || GetTickCount() - debut >= delai)
            return st;
        // The holder may need the file to let the record go.
        CConnexion::Instance().FinLecture();
        Sleep(50);
    }
}

int CEtatTable::LireAvecValeurTexte(Lecture mode, int numeroCle, const char* valeur, int verrouDemande)
{
    // The check comes before the key is looked up in descripteur.cles, where a wrong number would
    // index outside the vector.
    int st = Verifier(numeroCle, verrouDemande, true);
    std::string recherche;
    if (st == BT_OK)
        st = EncoderValeurTexte(descripteur.cles[static_cast<std::size_t>(numeroCle)], valeur, recherche);
    if (st != BT_OK)
        return Signaler(st, "lecture");
    return Lire(mode, numeroCle, &recherche, verrouDemande);
}

int CEtatTable::LireAvecValeurNombre(Lecture mode, int numeroCle, long long valeur, int verrouDemande)
{
    int st = Verifier(numeroCle, verrouDemande, true);
    std::string recherche;
    // A value that cannot be encoded for this key is reported below, and no query runs.
    if (st == BT_OK)
        st = EncoderValeurNombre(descripteur.cles[static_cast<std::size_t>(numeroCle)], valeur, recherche);
    if (st != BT_OK)
        return Signaler(st, "lecture");
    return Lire(mode, numeroCle, &recherche, verrouDemande);
}

int CEtatTable::LireSelonEnregistrement(Lecture mode, int numeroCle, int verrouDemande)
{
    const bool relative = mode == Lecture::Suivant || mode == Lecture::Precedent;
    // These two modes take their search value from the record buffer, so the caller fills in the
    // key fields there first. First and last need no value but accept the path by id, hence the
    // separate key test below. A step needs no valid key number.
    const bool cleObligatoire = mode == Lecture::Egal || mode == Lecture::PlusGrandOuEgal;
    int st = Verifier(numeroCle, verrouDemande, cleObligatoire);
    if (st == BT_OK && !relative && !cleObligatoire && numeroCle != CHEMIN_TABLE &&
        !descripteur.CleDefinie(numeroCle))
        st = BT_NUMERO_CLE_INVALIDE;
    if (st != BT_OK)
        return Signaler(st, "lecture");
    std::string recherche;
    if (cleObligatoire)
        EncoderCle(descripteur.cles[static_cast<std::size_t>(numeroCle)], enregistrement.data(), recherche);
    return Lire(mode, numeroCle, &recherche, verrouDemande);
}

// Returns -1 on failure, so that 0 can mean an empty table.
long CEtatTable::Compter()
{
    if (!ouverte) {
        Signaler(BT_FICHIER_NON_OUVERT, "comptage");
        return -1;
    }
    CConnexion& c = CConnexion::Instance();
    c.DebutLecture();
    sqlite3_stmt* r = Requete(R_COMPTER);
    if (!r) {
        Signaler(c.StatutDerniereErreur(), "comptage");
        return -1;
    }
    CRaz raz{r};
    int rc = sqlite3_step(r);
    if (rc != SQLITE_ROW) {
        Signaler(c.Statut(rc), "comptage");
        return -1;
    }
    statut = BT_OK;
    return static_cast<long>(sqlite3_column_int64(r, 0));
}

// Collects the records whose key begins with prefixe, in order of key then id, leaving the
// position, the rows ahead and statut alone. Errors are returned without being displayed. The
// query has no upper bound, so the loop must stop at the first key outside the prefix; since keys
// are sorted, none further on can match.
int CEtatTable::LirePrefixe(int numeroCle, const std::string& prefixe, std::vector<std::string>& lignes)
{
    lignes.clear();
    if (!ouverte)
        return BT_FICHIER_NON_OUVERT;
    if (!descripteur.CleDefinie(numeroCle))
        return BT_NUMERO_CLE_INVALIDE;
    CConnexion& c = CConnexion::Instance();
    c.DebutLecture();
    sqlite3_stmt* r = RequeteDuChemin(numeroCle, R_TOUT);
    if (!r)
        return c.StatutDerniereErreur();
    CRaz raz{r};
    sqlite3_bind_blob(r, 1, prefixe.data(), static_cast<int>(prefixe.size()), SQLITE_STATIC);
    std::string cleLigne;
    int rc;
    while ((rc = sqlite3_step(r)) == SQLITE_ROW) {
        CopierDonnees(r, 2, cleLigne);
        if (!CommencePar(cleLigne, prefixe))
            break;
        std::string donnees;
        CopierDonnees(r, 1, donnees);
        donnees.resize(static_cast<std::size_t>(descripteur.taille), '\0');
        lignes.push_back(std::move(donnees));
    }
    // SQLITE_ROW here means that the loop stopped at a key outside the prefix, which is a normal
    // end.
    return rc == SQLITE_ROW || rc == SQLITE_DONE ? BT_OK : c.Statut(rc);
}

// The key search finds the patient's records, and the type is then filtered in memory. A type of
// -1 keeps them all, and so does a table without a type field, marked by a negative offset.
int CEtatTable::LireDuPatient(int patient, int type, std::vector<std::string>& lignes)
{
    lignes.clear();
    if (!ouverte)
        return BT_FICHIER_NON_OUVERT;
    if (descripteur.clePatient < 0)
        return BT_NUMERO_CLE_INVALIDE;
    std::string prefixe;
    int st = EncoderValeurNombre(descripteur.cles[static_cast<std::size_t>(descripteur.clePatient)], patient, prefixe);
    if (st == BT_OK)
        st = LirePrefixe(descripteur.clePatient, prefixe, lignes);
    if (st != BT_OK || type == -1 || descripteur.offsetType < 0)
        return st;
    // Keeps as many low bytes of type as the field stores, so both sides are compared at the same
    // width: with one byte, 300 becomes 44 and -2 becomes 254. Four bytes are handled apart
    // because shifting a 32-bit value by 32 is undefined.
    const std::uint32_t masque =
        descripteur.largeurType >= 4 ? 0xFFFFFFFFu : (1u << (8 * descripteur.largeurType)) - 1;
    const std::uint32_t voulu = static_cast<std::uint32_t>(type) & masque;
    lignes.erase(std::remove_if(lignes.begin(), lignes.end(),
                                [&](const std::string& d) {
                                    std::uint32_t valeur = 0;
                                    // Reads the field with its low byte first: for the two bytes
                                    // 2C 01, the loop takes 01, then 2C, and gives 300.
                                    for (int i = descripteur.largeurType - 1; i >= 0; --i)
                                        valeur = (valeur << 8) |
                                                 static_cast<std::uint8_t>(d[static_cast<std::size_t>(descripteur.offsetType + i)]);
                                    return valeur != voulu;
                                }),
                 lignes.end());
    return BT_OK;
}

// Looks up one record without moving the position. donnees changes only on success; among several
// matches, the first in order of key then id is returned.
int CEtatTable::ChercherNombre(int numeroCle, long long valeur, std::string& donnees)
{
    if (!ouverte)
        return BT_FICHIER_NON_OUVERT;
    if (!descripteur.CleDefinie(numeroCle))
        return BT_NUMERO_CLE_INVALIDE;
    std::string recherche;
    int st = EncoderValeurNombre(descripteur.cles[static_cast<std::size_t>(numeroCle)], valeur, recherche);
    if (st != BT_OK)
        return st;
    std::vector<CLigne> lignes;
    st = Interroger(numeroCle, R_GE, &recherche, 0, 1, lignes);
    if (st != BT_OK)
        return st;
    if (lignes.empty() || !CommencePar(lignes.front().cle, recherche))
        return BT_CLE_NON_TROUVEE;
    donnees = std::move(lignes.front().donnees);
    donnees.resize(static_cast<std::size_t>(descripteur.taille), '\0');
    return BT_OK;
}

// Takes the number from the first four bytes of the record with the highest key 0, since the key
// column holds encoded bytes. An empty or unnumbered table gives 0 with BT_OK, and a negative
// number is raised to 0.
int CEtatTable::PlusGrandNumero(std::int64_t& numero)
{
    numero = 0;
    if (!ouverte)
        return BT_FICHIER_NON_OUVERT;
    if (!descripteur.numerotee || !descripteur.CleDefinie(0))
        return BT_OK;
    std::vector<CLigne> lignes;
    int st = Interroger(0, R_DERNIER, nullptr, 0, 1, lignes);
    if (st != BT_OK || lignes.empty())
        return st;
    std::int32_t n = 0;
    if (lignes.front().donnees.size() >= sizeof n)
        std::memcpy(&n, lignes.front().donnees.data(), sizeof n);
    numero = std::max<std::int64_t>(0, n);
    return BT_OK;
}

// ---- writes -----------------------------------------------------------

int CEtatTable::Inserer(const std::uint8_t* donnees)
{
    if (!ouverte)
        return FinirEcriture(BT_FICHIER_NON_OUVERT, "insertion");
    CConnexion& c = CConnexion::Instance();
    std::vector<std::string> cles;
    // donnees must hold at least descripteur.taille bytes. The keys are computed before the
    // transaction starts, which keeps it short for the other workstations.
    CalculerCles(donnees, cles);
    int st = c.DebutEcriture(true);
    if (st != BT_OK)
        return FinirEcriture(st, "insertion");
    sqlite3_stmt* r = Requete(R_INSERER);
    if (!r) {
        st = c.StatutDerniereErreur();
        c.FinEcriture(false);
        return FinirEcriture(st, "insertion");
    }
    {
        // The statement is reset at the end of this block, so it is no longer active when the
        // transaction ends.
        CRaz raz{r};
        sqlite3_bind_blob(r, 1, donnees, descripteur.taille, SQLITE_STATIC);
        int p = 2;
        for (std::size_t n = 0; n < descripteur.cles.size(); ++n)
            if (descripteur.cles[n].Definie())
                sqlite3_bind_blob(r, p++, cles[n].data(), static_cast<int>(cles[n].size()), SQLITE_STATIC);
        st = c.Statut(sqlite3_step(r));
    }
    if (st != BT_OK) {
        c.FinEcriture(false);
        return FinirEcriture(st, "insertion");
    }
    // SQLite keeps this value per connection and the next insert replaces it, so it is read before
    // the transaction is ended.
    const std::int64_t nouveau = sqlite3_last_insert_rowid(c.Base());
    st = c.FinEcriture(true);
    if (st != BT_OK)
        return FinirEcriture(st, "insertion");
    // The caller may pass the record buffer itself, and memcpy must not be given areas that
    // overlap.
    if (donnees != enregistrement.data())
        std::memcpy(enregistrement.data(), donnees, enregistrement.size());
    id = nouveau;
    // The path stays as it was, so a step after the insert goes to the neighbour of the new record
    // in that order.
    cle = chemin != CHEMIN_TABLE ? cles[static_cast<std::size_t>(chemin)] : std::string();
    positionValide = true;
    courantSupprime = false;
    OublierAvance();
    statut = BT_OK;
    return BT_OK;
}

int CEtatTable::MettreAJour(const std::uint8_t* donnees)
{
    if (!ouverte)
        return FinirEcriture(BT_FICHIER_NON_OUVERT, "mise à jour");
    if (!positionValide || courantSupprime)
        return FinirEcriture(BT_POSITION_INVALIDE, "mise à jour");
    CConnexion& c = CConnexion::Instance();
    std::vector<std::string> cles;
    CalculerCles(donnees, cles);
    int st = c.DebutEcriture();
    if (st != BT_OK)
        return FinirEcriture(st, "mise à jour");
    // Checked inside the write transaction, so that no other workstation can take the lock between
    // this test and the update.
    st = c.VerifierVerrou(descripteur.nom, id);
    sqlite3_stmt* r = st == BT_OK ? Requete(R_MAJ) : nullptr;
    if (st == BT_OK && !r)
        st = c.StatutDerniereErreur();
    if (st == BT_OK) {
        CRaz raz{r};
        sqlite3_bind_blob(r, 1, donnees, descripteur.taille, SQLITE_STATIC);
        int p = 2;
        for (std::size_t n = 0; n < descripteur.cles.size(); ++n)
            if (descripteur.cles[n].Definie())
                sqlite3_bind_blob(r, p++, cles[n].data(), static_cast<int>(cles[n].size()), SQLITE_STATIC);
        sqlite3_bind_int64(r, p, id);
        st = c.Statut(sqlite3_step(r));
        // An UPDATE that matches no row still succeeds in SQLite, so a record deleted elsewhere
        // shows only in the change count.
        if (st == BT_OK && sqlite3_changes(c.Base()) == 0)
            st = BT_ENREGISTREMENT_DISPARU;
    }
    // An update also ends this table's own lock on the record. The removal belongs to the same
    // transaction, and verrou is cleared only after the commit, so a failed update leaves the lock
    // in place on both sides.
    const bool liberer = st == BT_OK && verrou && idVerrouille == id;
    if (liberer)
        c.LeverVerrou(descripteur.nom, id);
    if (st != BT_OK) {
        c.FinEcriture(false);
        return FinirEcriture(st, "mise à jour");
    }
    st = c.FinEcriture(true);
    if (st != BT_OK)
        return FinirEcriture(st, "mise à jour");
    if (liberer)
        verrou = false;
    if (donnees != enregistrement.data())
        std::memcpy(enregistrement.data(), donnees, enregistrement.size());
    // The position follows the new key: if the update moves the record from key B to key F on the
    // current path, the next step goes to what comes after F.
    cle = chemin != CHEMIN_TABLE ? cles[static_cast<std::size_t>(chemin)] : std::string();
    OublierAvance();
    statut = BT_OK;
    return BT_OK;
}

int CEtatTable::Supprimer()
{
    if (!ouverte)
        return FinirEcriture(BT_FICHIER_NON_OUVERT, "suppression");
    if (!positionValide || courantSupprime)
        return FinirEcriture(BT_POSITION_INVALIDE, "suppression");
    CConnexion& c = CConnexion::Instance();
    int st = c.DebutEcriture();
    if (st != BT_OK)
        return FinirEcriture(st, "suppression");
    st = c.VerifierVerrou(descripteur.nom, id);
    sqlite3_stmt* r = st == BT_OK ? Requete(R_SUPPRIMER) : nullptr;
    if (st == BT_OK && !r)
        st = c.StatutDerniereErreur();
    if (st == BT_OK) {
        CRaz raz{r};
        sqlite3_bind_int64(r, 1, id);
        st = c.Statut(sqlite3_step(r));
        // As for an update, a DELETE that finds nothing is not an error for SQLite.
        if (st == BT_OK && sqlite3_changes(c.Base()) == 0)
            st = BT_ENREGISTREMENT_DISPARU;
    }
    const bool liberer = st == BT_OK && verrou && idVerrouille == id;
    if (liberer)
        c.LeverVerrou(descripteur.nom, id);
    if (st != BT_OK) {
        c.FinEcriture(false);
        return FinirEcriture(st, "suppression");
    }
    st = c.FinEcriture(true);
    if (st != BT_OK)
        return FinirEcriture(st, "suppression");
    if (liberer)
        verrou = false;
    // id, cle and positionValide are kept, so a step still goes to the neighbour of the deleted
    // record; the flag bars a second delete or an update.
    courantSupprime = true;
    OublierAvance();
    statut = BT_OK;
    return BT_OK;
}

// Having no lock counts as success. After a failure verrou stays set, so the call can be made
// again.
int CEtatTable::Liberer()
{
    if (!verrou)
        return BT_OK;
    CConnexion& c = CConnexion::Instance();
    int st = c.DebutEcriture();
    if (st == BT_OK) {
        c.LeverVerrou(descripteur.nom, idVerrouille);
        st = c.FinEcriture(true);
    }
    if (st == BT_OK)
        verrou = false;
    return st;
}

// ---- positions --------------------------------------------------------

int CEtatTable::SauverPosition()
{
    // The value returned is the index RestaurerPosition expects. The record buffer is saved as
    // well, because it is what remains if the record has gone by the time of the restore. The lock
    // is not part of a saved position.
    positions.push_back({chemin, id, cle, positionValide, courantSupprime, enregistrement});
    return static_cast<int>(positions.size()) - 1;
}

int CEtatTable::RestaurerPosition(int numero)
{
    if (positions.empty())
        return BT_POSITION_INVALIDE;
    // A negative number means the latest save. Restoring also discards that save and the ones made
    // after it: with saves 0, 1 and 2, restoring 1 leaves only 0, and the numbers 1 and 2 are no
    // longer valid.
    const std::size_t index = numero < 0 ? positions.size() - 1 : static_cast<std::size_t>(numero);
    if (index >= positions.size())
        return BT_POSITION_INVALIDE;
    CPositionSauvee p = std::move(positions[index]);
    positions.erase(positions.begin() + static_cast<std::ptrdiff_t>(index), positions.end());
    chemin = p.chemin;
    id = p.id;
    cle = p.cle;
    positionValide = p.valide;
    courantSupprime = p.supprime;
    enregistrement = std::move(p.enregistrement);
    // The rows ahead were read from the position being left, so a step must not be served from
    // them.
    OublierAvance();
    // The record as it stands now, when it is still there.
    if (ouverte && positionValide && !courantSupprime) {
        CConnexion::Instance().DebutLecture();
        sqlite3_stmt* r = Requete(R_LIRE_ID);
        if (r) {
            CRaz raz{r};
            sqlite3_bind_int64(r, 1, id);
            if (sqlite3_step(r) == SQLITE_ROW) {
                std::string donnees;
                CopierDonnees(r, 0, donnees);
                CLigne ligne{id, std::move(donnees), cle};
                PrendreLigne(ligne, chemin);
            } else {
                // The saved copy stays in the buffer and steps still work from the saved key and
                // id, but update and delete are refused.
                courantSupprime = true;
            }
        }
    }
    return BT_OK;
}
