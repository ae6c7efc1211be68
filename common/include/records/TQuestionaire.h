#pragma once
// The patient's medical questionnaire. The questionnaire table
// (GetBtrieveQuestionaire) stores it in chunks (TQuestionaire) of at most
// five entries; a page joins the chunks of a patient into one
// TFicheQuestionnaire in memory. Every chunk repeats the header.

#include <cstddef>
#include <cstdint>

// Kinds of chunk (TQuestionaire::Genre).
enum EGenreQuestionnaire : std::uint8_t {
    QUESTIONNAIRE_REPONSES = 1,              // answers to questions
    QUESTIONNAIRE_ANTECEDENTS = 2,           // allergies and pathologies
};

// Kinds of allergy and pathology entry (TAntecedent::TypeElement).
enum ETypeAntecedent : std::uint8_t {
    ANTECEDENT_PATHOLOGIE = 1,
    ANTECEDENT_SUBSTANCE_ALLERGIE = 2,
    ANTECEDENT_CLASSE_ALLERGIE = 3,
};

#pragma pack(push, 1)

// One answer. Its text is "answer\tdate\tcomment\t" (at most 199
// characters); an empty text is an empty slot.
struct TReponseQuestionnaire {
    std::uint32_t NumeroQuestion;            // 0 = empty
    char Texte[200];
};

// One allergy or pathology; an empty label is an empty slot.
struct TAntecedent {
    char Code[10];
    char Libelle[200];
    std::int32_t Marque;                     // 1 = marked
    std::uint8_t TypeElement;                // ETypeAntecedent
};

struct TQuestionaire {
    std::uint32_t Numero;                    // next free number, taken for every chunk
    std::uint32_t NumeroPatient;             // key 1
    char Poids[10];                          // as typed, at most 9 characters
    char Taille[10];
    std::uint8_t Clairance;                  // creatinine clearance
    std::uint32_t DateDernieresRegles;       // OLE day; 0 none, 1 none (male patient)
    std::uint8_t Semaines;                   // weeks since that date
    std::uint8_t Genre;                      // EGenreQuestionnaire
    std::uint8_t NombreParBloc;              // entries per chunk, written 5
    union {
        TReponseQuestionnaire Reponses[5];   // QUESTIONNAIRE_REPONSES
        TAntecedent Antecedents[5];          // QUESTIONNAIRE_ANTECEDENTS
    };
};

// The whole questionnaire in memory (never stored as such).
struct TFicheQuestionnaire {
    std::uint32_t NumeroPatient;
    char Poids[10];
    char Taille[10];
    std::uint8_t Clairance;
    std::uint8_t m_Reserve019[3];
    std::uint32_t DateDernieresRegles;
    std::uint8_t Semaines;
    std::uint8_t GenreDernierBloc;           // kind of the last chunk joined
    std::uint8_t NombreParBloc;
    TReponseQuestionnaire Reponses[100];
    TAntecedent Antecedents[200];
    std::uint8_t m_ReserveF7CB[1];
};

#pragma pack(pop)

static_assert(sizeof(TReponseQuestionnaire) == 204);
static_assert(sizeof(TAntecedent) == 215);
static_assert(offsetof(TAntecedent, Libelle) == 10);
static_assert(offsetof(TAntecedent, Marque) == 210);
static_assert(offsetof(TAntecedent, TypeElement) == 214);

static_assert(sizeof(TQuestionaire) == 1111);
static_assert(offsetof(TQuestionaire, Numero) == 0x00);
static_assert(offsetof(TQuestionaire, NumeroPatient) == 0x04);
static_assert(offsetof(TQuestionaire, Poids) == 0x08);
static_assert(offsetof(TQuestionaire, Taille) == 0x12);
static_assert(offsetof(TQuestionaire, Clairance) == 0x1C);
static_assert(offsetof(TQuestionaire, DateDernieresRegles) == 0x1D);
static_assert(offsetof(TQuestionaire, Semaines) == 0x21);
static_assert(offsetof(TQuestionaire, Genre) == 0x22);
static_assert(offsetof(TQuestionaire, NombreParBloc) == 0x23);
static_assert(offsetof(TQuestionaire, Reponses) == 0x24);
static_assert(offsetof(TQuestionaire, Antecedents) == 0x24);
// The label of allergy entry i lies at 0x2E + 215 * i.
static_assert(offsetof(TQuestionaire, Antecedents) + offsetof(TAntecedent, Libelle) == 0x2E);

static_assert(sizeof(TFicheQuestionnaire) == 63436);
static_assert(offsetof(TFicheQuestionnaire, NumeroPatient) == 0x00);
static_assert(offsetof(TFicheQuestionnaire, Poids) == 0x04);
static_assert(offsetof(TFicheQuestionnaire, Taille) == 0x0E);
static_assert(offsetof(TFicheQuestionnaire, Clairance) == 0x18);
static_assert(offsetof(TFicheQuestionnaire, DateDernieresRegles) == 0x1C);
static_assert(offsetof(TFicheQuestionnaire, Semaines) == 0x20);
static_assert(offsetof(TFicheQuestionnaire, GenreDernierBloc) == 0x21);
static_assert(offsetof(TFicheQuestionnaire, NombreParBloc) == 0x22);
static_assert(offsetof(TFicheQuestionnaire, Reponses) == 0x23);
static_assert(offsetof(TFicheQuestionnaire, Antecedents) == 0x4FD3);
static_assert(offsetof(TFicheQuestionnaire, m_ReserveF7CB) == 63435);
