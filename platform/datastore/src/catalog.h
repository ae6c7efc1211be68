#pragma once
// The tables of the data file: record length and keys of each. This is the
// one place where the layout of a table is declared to the engine.

#include <cstdint>
#include <string>
#include <vector>

enum class TypeSegment : std::uint8_t {
    Texte,    // zero-terminated text in a fixed field, compared without regard to case
    Entier,   // signed little-endian integer of 1, 2, 4 or 8 bytes
    Date,     // unsigned 32-bit day or time word
    Montant,  // signed 64-bit amount
};

struct TSegmentCle {
    int offset;
    int largeur;
    TypeSegment type;
};

struct TDescripteurCle {
    std::vector<TSegmentCle> segments;  // empty: no key of that number
    bool doublons = true;
    bool Definie() const { return !segments.empty(); }
};

struct TDescripteurTable {
    // Name in the data file: letters, digits and '_' only, so that it can
    // stand in the SQL text (every value goes through bound parameters).
    std::string nom;
    int taille = 0;
    std::vector<TDescripteurCle> cles;  // indexed by key number
    int clePatient = -1;                // key whose first field is the patient number
    int offsetType = -1;                // type field of a patient's records
    int largeurType = 0;
    // Key 0 is the record number (32-bit at offset 0), which
    // DonneNumeroSuivant gives out.
    bool numerotee = true;

    bool CleDefinie(int cle) const { return cle >= 0 && cle < static_cast<int>(cles.size()) && cles[cle].Definie(); }
    // Length and keys in one text, to notice a table created with another layout.
    std::string Signature() const;
};

bool NomDeTableValide(const std::string& nom);

// Identifiers of the main tables (one per accessor without argument).
enum class IdTable {
    CodePostal, Table5, Praticiens, Table58, Imprimantes, ParamGeneraux, Historiques,
    Utilisateurs, Table54, Table56, Table71, LesPatients, PostIt, FichesPatient, Table32,
    ActesSPO, Correspondants, ParamQuestion, Table61, Questionaire, Table63, Table23,
    Mutuelle, Table24, Table46, ParamActes, Table15, Table11, RegimeObligatoire, Table52,
    Table35, Table36, Table37, Table38, Table40, NumeroCommande, Table41, Table42, Table55,
    Table49, Table51, Agenda, MemoAgenda, AgendaEx, Table43, Table44,
    ParamNumeroDossierODF, Table65, Table66, Table67, Table69, Table68, Table70,
    TableLabo197, TableLabo195, TableLabo196, TableLabo198, TableLabo199, Comptable8,
    Nombre
};

const TDescripteurTable& DescripteurTable(IdTable id);

// An accounting table of one company code and practitioner; the name holds
// the code in hexadecimal, whatever characters it has.
TDescripteurTable DescripteurComptable(int numero, const char* societe, int praticien);

