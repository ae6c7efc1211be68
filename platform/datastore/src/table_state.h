#pragma once
// The inside of a table object: record buffer, position, held record,
// silenced statuses, saved positions, prepared statements and the records
// read ahead for the next calls.

#include "catalog.h"

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

#include <windows.h>

class CBTrieveRecordset;

struct CLigne {
    std::int64_t id = 0;
    std::string donnees;
    std::string cle;
};

struct CPositionSauvee {
    int chemin;
    std::int64_t id;
    std::string cle;
    bool valide;
    bool supprime;
    std::vector<std::uint8_t> enregistrement;
};

enum class Lecture { Egal, PlusGrandOuEgal, Premier, Dernier, Suivant, Precedent };

// Path of the position: a key number, or the table order.
constexpr int CHEMIN_TABLE = -1;

struct CEtatTable {
    explicit CEtatTable(const TDescripteurTable& d);

    TDescripteurTable descripteur;
    std::vector<std::uint8_t> enregistrement;
    int statut = 0;
    bool ouverte = false;

    int chemin = CHEMIN_TABLE;
    std::int64_t id = 0;
    std::string cle;
    bool positionValide = false;
    bool courantSupprime = false;

    bool verrou = false;
    std::int64_t idVerrouille = 0;

    std::vector<int> nePasAfficher;
    std::vector<int> nePasTraiter;
    std::vector<CPositionSauvee> positions;

    // Read-ahead: rows that follow the current one on its path.
    std::vector<CLigne> avance;
    std::vector<CLigne> tampon;  // the rows of the read in progress
    std::size_t indexAvance = 0;
    bool avanceVersLaFin = true;
    int cheminAvance = -2;
    std::uint64_t generationAvance = 0;
    DWORD tickAvance = 0;
    // Reads of the next record since the last positioning, per path, and
    // the count of the previous walk: how far to read ahead next time.
    std::vector<int> suivantsEnCours;
    std::vector<int> suivantsPrecedents;

    // Statements of the current connection.
    std::uint64_t epoque = 0;
    std::vector<sqlite3_stmt*> requetes;

    // Operations (statuses as the engine gives them).
    int Ouvrir();
    int Fermer();
    void FermerSansEcrire();  // the session is reset under the table
    int Lire(Lecture mode, int cle, const std::string* recherche, int verrou);
    int LireAvecValeurTexte(Lecture mode, int cle, const char* valeur, int verrou);
    int LireAvecValeurNombre(Lecture mode, int cle, long long valeur, int verrou);
    int LireSelonEnregistrement(Lecture mode, int cle, int verrou);
    int Inserer(const std::uint8_t* donnees);
    int MettreAJour(const std::uint8_t* donnees);
    int Supprimer();
    int Liberer();
    long Compter();
    int SauverPosition();
    int RestaurerPosition(int numero);
    int LireDuPatient(int patient, int type, std::vector<std::string>& lignes);
    // Reads that leave the buffer and the position as they are: every
    // record whose key starts with the prefix, in key order; the first
    // record whose key's first field has that number; the highest number of
    // key 0.
    int LirePrefixe(int cle, const std::string& prefixe, std::vector<std::string>& lignes);
    int ChercherNombre(int cle, long long valeur, std::string& donnees);
    int PlusGrandNumero(std::int64_t& numero);
    bool EstSilencieux(int status) const;
    bool EstNonTraite(int status) const;

    // Reports a status: the message when not silenced. Answers the status.
    int Signaler(int status, const char* operation);
    // Ends a write: its status, or CBtrieveException for a refused write
    // that the caller did not silence.
    int FinirEcriture(int status, const char* operation);

private:
    // Statements of the table, then per path (the table order, then each key).
    enum RequeteFixe { R_LIRE_ID, R_INSERER, R_MAJ, R_SUPPRIMER, R_COMPTER, R_NOMBRE_FIXES };
    enum RequeteChemin { R_GE, R_SUIVANT, R_PRECEDENT, R_PREMIER, R_DERNIER, R_TOUT, R_PAR_CHEMIN };
    sqlite3_stmt* Requete(int index);
    sqlite3_stmt* RequeteDuChemin(int chemin, int sorte);
    std::string TexteRequete(int index) const;
    int Verifier(int cle, int verrou, bool cleObligatoire) const;
    int AssurerSchema();
    int Reconstruire(bool existe);
    void PrendreLigne(const CLigne& ligne, int nouveauChemin);
    void OublierAvance() { avance.clear(); indexAvance = 0; cheminAvance = -2; }
    bool AvanceUtilisable(int cheminVoulu, bool versLaFin) const;
    int Interroger(int chemin, int sorte, const std::string* cleDepart, std::int64_t idDepart, int limite,
                   std::vector<CLigne>& lignes);
    int LireVerrouille(Lecture mode, int chemin, const std::string* recherche);
    int Candidat(Lecture mode, int chemin, const std::string* recherche, int limite, std::vector<CLigne>& lignes);
    int PrendreVerrou(std::int64_t idVoulu, std::string& donnees);
    void CalculerCles(const std::uint8_t* donnees, std::vector<std::string>& cles) const;
    int Anticipation(int chemin) const;
};
