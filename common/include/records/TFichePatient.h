#pragma once
// TFichePatient: an entry of a patient's sheet (table of
// GetBtrieveFichesPatient), 2148 bytes. A header common to every type, then
// a content whose form depends on the type: the medical assessment
// (TBilanMedical), dated amounts, act-cycle totals or a filed document.
// The table's key 1 starts with NumeroPatient, so a patient's entries are
// walked from the first one while that field stays the patient's number.

// The questionnaire records that go with the medical data.
#include "records/TQuestionaire.h"

#include <cstddef>
#include <cstdint>

// Types of entry (TFichePatient::Type).
enum ETypeFichePatient : std::uint32_t {
    FICHE_DATEE = 0x00,              // dated entry with an amount
    FICHE_DATEE_60 = 0x60,           // dated entry, header only: an act filed on the sheet (TActeClasse)
    FICHE_IGNOREE_CYCLES = 0x80,     // an entry that the act cycles pass over
    FICHE_DATEE_C0 = 0xC0,           // dated entry with an amount
    FICHE_DOCUMENT_CLASSE = 0xD1,    // a document filed with the patient (209)
    FICHE_BILAN_MEDICAL = 0x140,     // the medical assessment (320)
    FICHE_TOTAUX_CYCLE = 0x160,      // the frozen totals of a closed act cycle
};

#pragma pack(push, 1)

// Medical assessment, type 0x140. The answer fields carry the number of the
// string that asks the default question they answer; nothing here writes
// them, the drug-database page reads them to pre-fill its questionnaire.
struct TBilanMedical {
    std::uint32_t Reponse7210;               // date word
    std::uint32_t Reponse7211;               // date word
    char Reponse7212[101];
    std::uint8_t Reponse7213;                // yes/no
    char Reponse7214[101];
    char Reponse7215[101];
    char Reponse7216[101];
    char CodesMedicaux[5][5];                // general-parameter codes, empty slots last
    char Reponse7217[11];
    char Reponse7218[101];
    char Reponse7219[101];
    std::uint8_t Reponse7220;                // yes/no
    std::uint32_t Reponse7221;               // date word
    char Reponse7222[101];
    char ContreIndications[20][5];           // classic form: general-parameter codes
    char ContreIndicationsVidal[20][15];     // drug-database form: cache codes
    std::int32_t Poids;                      // value of the weight edit (hundredths)
    std::int32_t Taille;                     // value of the height edit (hundredths)
    std::uint8_t m_Reserve4F1[2148 - 0x4F1];
};

// Dated entries of types 0 and 0xC0.
struct TMontantFiche {
    std::int64_t Montant;
    char Code[5];
    std::uint8_t m_Reserve071[2148 - 0x071];
};

// Act-cycle totals, type 0x160; the header's NumeroCycle is the cycle.
struct TTotauxCycle {
    std::int64_t Somme;                      // the sum of the three totals
    char Devise[5];                          // currency of the four amounts
    std::int64_t Total1;
    std::int64_t Total2;
    std::int64_t Total3;
    std::uint32_t Zone89;                    // 0
    std::uint8_t m_Reserve08D[2148 - 0x08D];
};

// An act filed on the patient's sheet, type 0x60: the header carries the
// act's day, time and practitioner; the content names the act.
struct TActeClasse {
    std::uint32_t NumeroActe;                // TActesSPO::Numero
    std::uint8_t m_Reserve068[2148 - 0x068];
};

// A filed document, type 0xD1; the header's Titre names it.
struct TDocumentClasse {
    char SousDossier[5];                     // subfolder of the printer choice
    char NomFichier[128];                    // file name of the filed copy
    char Dossier[256];                       // folder of the filed copy
    std::uint8_t m_Reserve1E9[2148 - 0x1E9];
};

struct TFichePatient {
    std::uint32_t Numero;                    // next free number of the table
    std::uint32_t NumeroPatient;             // TPatient::Numero; key 1
    std::uint32_t Date;                      // day word of DATEtoUINT32
    std::uint32_t Heure;                     // time word of DATEtoUINT32
    std::uint32_t Type;                      // ETypeFichePatient
    std::int32_t NumeroPraticien;
    char Etat;                               // ' ' when created
    char Titre[51];
    std::uint32_t Zone4C;                    // 0 when created
    std::uint32_t NumeroSequence;            // per patient and type: filed document or cycle number
    std::uint8_t NumeroCycle;                // 0 = open; cycle totals: the cycle
    std::uint32_t Zone55;                    // 0 when created
    std::int32_t NumeroUtilisateur;          // -1 = nobody logged in
    std::uint8_t m_Reserve05D[0x064 - 0x05D];
    // The content by type. Each form spans the rest of the record; its
    // offsets are counted from the start of the content (0x064).
    union {
        std::uint8_t Contenu[2148 - 0x064];
        TBilanMedical Bilan;                 // FICHE_BILAN_MEDICAL
        TMontantFiche MontantDate;           // FICHE_DATEE, FICHE_DATEE_C0
        TTotauxCycle TotauxCycle;            // FICHE_TOTAUX_CYCLE
        TDocumentClasse Document;            // FICHE_DOCUMENT_CLASSE
        TActeClasse Acte;                    // FICHE_DATEE_60
    };
};

#pragma pack(pop)

static_assert(sizeof(TFichePatient) == 2148);
static_assert(sizeof(TBilanMedical) == 2148 - 0x064);
static_assert(sizeof(TMontantFiche) == 2148 - 0x064);
static_assert(sizeof(TTotauxCycle) == 2148 - 0x064);
static_assert(sizeof(TDocumentClasse) == 2148 - 0x064);
static_assert(sizeof(TActeClasse) == 2148 - 0x064);
static_assert(offsetof(TFichePatient, Numero) == 0x000);
static_assert(offsetof(TFichePatient, NumeroPatient) == 0x004);
static_assert(offsetof(TFichePatient, Date) == 0x008);
static_assert(offsetof(TFichePatient, Heure) == 0x00C);
static_assert(offsetof(TFichePatient, Type) == 0x010);
static_assert(offsetof(TFichePatient, NumeroPraticien) == 0x014);
static_assert(offsetof(TFichePatient, Etat) == 0x018);
static_assert(offsetof(TFichePatient, Titre) == 0x019);
static_assert(offsetof(TFichePatient, Zone4C) == 0x04C);
static_assert(offsetof(TFichePatient, NumeroSequence) == 0x050);
static_assert(offsetof(TFichePatient, NumeroCycle) == 0x054);
static_assert(offsetof(TFichePatient, Zone55) == 0x055);
static_assert(offsetof(TFichePatient, NumeroUtilisateur) == 0x059);
static_assert(offsetof(TFichePatient, Contenu) == 0x064);
static_assert(offsetof(TFichePatient, Bilan) == 0x064);
static_assert(offsetof(TFichePatient, MontantDate) == 0x064);
static_assert(offsetof(TFichePatient, TotauxCycle) == 0x064);
static_assert(offsetof(TFichePatient, Document) == 0x064);
static_assert(offsetof(TFichePatient, Acte) == 0x064);

// Offsets of the content forms, counted from the start of the record.
static_assert(0x064 + offsetof(TBilanMedical, Reponse7210) == 0x064);
static_assert(0x064 + offsetof(TBilanMedical, Reponse7211) == 0x068);
static_assert(0x064 + offsetof(TBilanMedical, Reponse7212) == 0x06C);
static_assert(0x064 + offsetof(TBilanMedical, Reponse7213) == 0x0D1);
static_assert(0x064 + offsetof(TBilanMedical, Reponse7214) == 0x0D2);
static_assert(0x064 + offsetof(TBilanMedical, Reponse7215) == 0x137);
static_assert(0x064 + offsetof(TBilanMedical, Reponse7216) == 0x19C);
static_assert(0x064 + offsetof(TBilanMedical, CodesMedicaux) == 0x201);
static_assert(0x064 + offsetof(TBilanMedical, Reponse7217) == 0x21A);
static_assert(0x064 + offsetof(TBilanMedical, Reponse7218) == 0x225);
static_assert(0x064 + offsetof(TBilanMedical, Reponse7219) == 0x28A);
static_assert(0x064 + offsetof(TBilanMedical, Reponse7220) == 0x2EF);
static_assert(0x064 + offsetof(TBilanMedical, Reponse7221) == 0x2F0);
static_assert(0x064 + offsetof(TBilanMedical, Reponse7222) == 0x2F4);
static_assert(0x064 + offsetof(TBilanMedical, ContreIndications) == 0x359);
static_assert(0x064 + offsetof(TBilanMedical, ContreIndicationsVidal) == 0x3BD);
static_assert(0x064 + offsetof(TBilanMedical, Poids) == 0x4E9);
static_assert(0x064 + offsetof(TBilanMedical, Taille) == 0x4ED);
static_assert(0x064 + offsetof(TMontantFiche, Montant) == 0x064);
static_assert(0x064 + offsetof(TMontantFiche, Code) == 0x06C);
static_assert(0x064 + offsetof(TTotauxCycle, Somme) == 0x064);
static_assert(0x064 + offsetof(TTotauxCycle, Devise) == 0x06C);
static_assert(0x064 + offsetof(TTotauxCycle, Total1) == 0x071);
static_assert(0x064 + offsetof(TTotauxCycle, Total2) == 0x079);
static_assert(0x064 + offsetof(TTotauxCycle, Total3) == 0x081);
static_assert(0x064 + offsetof(TTotauxCycle, Zone89) == 0x089);
static_assert(0x064 + offsetof(TDocumentClasse, SousDossier) == 0x064);
static_assert(0x064 + offsetof(TDocumentClasse, NomFichier) == 0x069);
static_assert(0x064 + offsetof(TDocumentClasse, Dossier) == 0x0E9);
