#pragma once
// TActesSPO: a care act of a patient (table of GetBtrieveActesSPO), 300 bytes.
// The acts of a practitioner stay open (NumeroCycle 0) until an act cycle
// closes them. Fields named after an act-definition offset take that
// definition field when the act is made from it.

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TActesSPO {
    std::uint32_t Numero;                    // key 0
    std::uint32_t NumeroPatient;
    std::uint32_t Date;                      // day of the act
    std::uint32_t Heure;                     // time word of DATEtoUINT32
    std::uint32_t NumeroDefinition;          // TParamActes::Numero
    std::uint32_t NumeroPraticien;
    char Etat;                               // ' ' ordinary, '@' confirm before a closing
    std::uint8_t Donnee86;
    std::int64_t Montant;                    // base amount for coefficient 1
    std::uint64_t Dents;                     // tooth mask
    char Devise[5];                          // currency of the amount
    char Libelle[51];
    char CodeMontant[5];
    std::uint8_t Donnee85;
    std::uint8_t Donnee87;
    char CodeLettreCle[5];
    std::uint16_t Donnee88;
    std::uint32_t Coefficient;
    // The reimbursement computed when the act is made (CalculRmbt): the
    // health-insurance base of its coefficient on its day, the rate of the
    // patient's compulsory scheme (hundredths of a percent) and what the
    // scheme pays back at that rate, to the cent.
    std::int64_t BaseRemboursement;
    std::uint32_t TauxRemboursement;
    std::int64_t MontantRembourse;
    std::uint8_t m_Reserve088[0x94 - 0x88];
    std::uint16_t Donnee8F;
    std::uint32_t Donnee8B;
    std::uint32_t Donnee94;
    std::uint32_t NumeroPostIt;              // note of the act, 0 = none
    std::uint32_t ZoneA2;                    // the tariff check looks only at acts with 0
    std::uint8_t m_Reserve0A6[0xAE - 0xA6];
    char TexteA1[11];
    char TexteAC[21];
    std::uint8_t m_Reserve0CE[0xE8 - 0xCE];
    std::uint32_t ValeurImport;              // a number taken from the imaging import
    std::uint8_t m_Reserve0EC[1];
    std::uint8_t NumeroCycle;                // 0 = in no closed cycle
    std::uint8_t m_Reserve0EE[300 - 0xEE];
};
#pragma pack(pop)

static_assert(sizeof(TActesSPO) == 300);
static_assert(offsetof(TActesSPO, Numero) == 0x00);
static_assert(offsetof(TActesSPO, NumeroPatient) == 0x04);
static_assert(offsetof(TActesSPO, Date) == 0x08);
static_assert(offsetof(TActesSPO, Heure) == 0x0C);
static_assert(offsetof(TActesSPO, NumeroDefinition) == 0x10);
static_assert(offsetof(TActesSPO, NumeroPraticien) == 0x14);
static_assert(offsetof(TActesSPO, Etat) == 0x18);
static_assert(offsetof(TActesSPO, Donnee86) == 0x19);
static_assert(offsetof(TActesSPO, Montant) == 0x1A);
static_assert(offsetof(TActesSPO, Dents) == 0x22);
static_assert(offsetof(TActesSPO, Devise) == 0x2A);
static_assert(offsetof(TActesSPO, Libelle) == 0x2F);
static_assert(offsetof(TActesSPO, CodeMontant) == 0x62);
static_assert(offsetof(TActesSPO, Donnee85) == 0x67);
static_assert(offsetof(TActesSPO, Donnee87) == 0x68);
static_assert(offsetof(TActesSPO, CodeLettreCle) == 0x69);
static_assert(offsetof(TActesSPO, Donnee88) == 0x6E);
static_assert(offsetof(TActesSPO, Coefficient) == 0x70);
static_assert(offsetof(TActesSPO, BaseRemboursement) == 0x74);
static_assert(offsetof(TActesSPO, TauxRemboursement) == 0x7C);
static_assert(offsetof(TActesSPO, MontantRembourse) == 0x80);
static_assert(offsetof(TActesSPO, Donnee8F) == 0x94);
static_assert(offsetof(TActesSPO, Donnee8B) == 0x96);
static_assert(offsetof(TActesSPO, Donnee94) == 0x9A);
static_assert(offsetof(TActesSPO, NumeroPostIt) == 0x9E);
static_assert(offsetof(TActesSPO, ZoneA2) == 0xA2);
static_assert(offsetof(TActesSPO, TexteA1) == 0xAE);
static_assert(offsetof(TActesSPO, TexteAC) == 0xB9);
static_assert(offsetof(TActesSPO, ValeurImport) == 0xE8);
static_assert(offsetof(TActesSPO, NumeroCycle) == 0xED);
