#pragma once
// TPatient: the record of the patients table, 1200 bytes, exchanged whole
// between the data library, the shell and the patient-record module.
//
// Texts are zero-terminated in a field of fixed width (at most width - 1
// characters, code page 1252); copy them with AfxCopyField and read them
// with AfxFieldText. Dates are whole days of the OLE date scale, 0 = none.
// Rates are in hundredths of a percent (7000 = 70.00 %). Reserved zones are
// never read or written by the system, but a record read from the table
// keeps their bytes when it is written back (it is copied whole).
//
// Keys of the table: 0 Numero, 1 Nom, 2 NumeroLien1, 3 NumeroLien2,
// 7 NomJeuneFille, 8 NumeroSecu, 9 NumeroFiche, 10 NumeroODF, 11 TrancheODF.

#include "records/TDateNaissance.h"

#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct TPatient {
    // Patient number, key 0. -1 = new record not yet stored (module);
    // 0 = no current patient (the shell's area).
    std::int32_t Numero;
    // Practitioner number; -1, -2, -3 for the shell's pseudo-practitioners.
    std::int32_t NumeroPraticien;
    std::uint32_t NumeroLien1;          // first linked (head) patient, 0 = none; key 2
    std::uint32_t NumeroLien2;          // second linked (head) patient, 0 = none; key 3
    char Civilite[5];                   // general-parameter code
    char Nom[33];                       // key 1
    char NomJeuneFille[33];             // key 7
    char Prenom[33];
    char Adresse1[33];
    char Adresse2[33];
    char Adresse3[33];
    char CodePostal[11];
    char Ville[33];
    char Telephone1[20];
    char Telephone2[20];
    char Telephone3[20];
    char Email1[50];
    char Telephone4[20];
    char Telephone5[20];
    char Telephone6[20];
    char Email2[50];
    char CodeParametre[5];              // general-parameter code of the identity page
    std::int16_t NonEnCours;            // 0 = under care, 1 = not
    TDateNaissance DateNaissance;
    std::uint32_t DateCreation;
    std::uint32_t DateModification;
    std::uint32_t NumeroPhoto;          // identity-photo picture number, 0 = none
    std::uint32_t NumeroPostIt;         // note record number, 0 = none
    std::uint8_t Sexe;                  // 0 female, 1 male
    char TexteLibre[30];
    char NumeroDossier[124];            // numeric text used by imaging links when not empty
    std::uint32_t Correspondant1;       // referring correspondents, 0 = none
    std::uint32_t Correspondant2;
    std::uint32_t Correspondant3;
    std::uint32_t Correspondant4;
    std::uint32_t Correspondant5;
    // Compulsory scheme: a TRegimeObligatoire number, 0 = none,
    // -1 = no scheme record (rates from the "TAUXSECU" settings).
    std::int32_t NumeroRegime;
    std::uint8_t OptionRegime;
    std::uint32_t NumeroMutuelle1;      // TMutuelle number, 0 = none
    std::uint8_t OptionMutuelle1;
    std::uint32_t NumeroMutuelle2;
    std::uint8_t OptionMutuelle2;
    char NumeroSecu[20];                // key 8; first digit '2' = female
    std::uint32_t TauxRegimeA[3];       // scheme rates 1 to 3
    std::uint16_t TypeTauxRegimeA;
    std::uint32_t TauxRegimeB[3];       // scheme rates 4 to 6
    std::uint16_t TypeTauxRegimeB;
    char NumeroAdherent1[20];
    std::uint32_t TauxMutuelle1A[3];    // first insurer's rates 1 to 3
    std::uint16_t TypeTauxMutuelle1A;
    std::uint32_t TauxMutuelle1B[3];    // first insurer's rates 4 to 6
    std::uint16_t TypeTauxMutuelle1B;
    std::uint8_t OptionTauxMutuelle1;
    char NumeroAdherent2[20];
    std::uint32_t TauxMutuelle2A[3];    // second insurer's rates 1 to 3
    std::uint16_t TypeTauxMutuelle2A;
    std::uint32_t TauxMutuelle2B[3];    // second insurer's rates 4 to 6
    std::uint16_t TypeTauxMutuelle2B;
    std::uint8_t OptionTauxMutuelle2;
    std::uint8_t Option2Mutuelle2;
    std::uint8_t m_Reserve34F[53];
    char CodeCaisse[5];                 // fund code ("MC" opens a care-sheet variant)
    char CodeCentre[5];
    char CodeAssocie[5];
    std::uint16_t MarqueCarte;          // 0x200 = card names below come from the health card
    std::uint8_t Compteur1;             // 0..100
    std::uint8_t Compteur2;             // 0..100
    char CodeParametre2[5];             // general-parameter code of the insurance page
    std::uint8_t m_Reserve39C[5];
    char NumeroFiche[16];               // key 9
    std::uint8_t m_Reserve3B1[11];
    char NomCarte[33];
    char PrenomCarte[33];
    std::uint32_t DebutDroitsRegime;
    std::uint32_t FinDroitsRegime;
    std::uint32_t DebutDroitsMutuelle1;
    std::uint32_t FinDroitsMutuelle1;
    std::uint8_t RappelAucun;
    std::uint8_t RappelSMS;
    std::uint8_t RappelEmail;
    std::uint8_t RappelCourrier;
    std::uint8_t RappelTelephone;
    std::uint8_t m_Reserve413[4];
    char Ambiance[5];                   // general-parameter code of the correspondents page
    std::uint8_t IndicateurCreation;
    char NumeroODF[16];                 // orthodontic file number, key 10
    std::uint32_t TrancheODF;           // range 1..5, 0 = none; key 11
    std::uint8_t m_Reserve431[127];

    // The six rates of a coverage, numbered 1 to 6 as the insurance page
    // shows them; the record keeps them in two groups of three. A number
    // outside 1..6 reads 0 and writes nothing.
    std::uint32_t DonneTauxRegime(int n) const
    {
        return n >= 1 && n <= 3 ? TauxRegimeA[n - 1] : n >= 4 && n <= 6 ? TauxRegimeB[n - 4] : 0;
    }
    void FixeTauxRegime(int n, std::uint32_t taux)
    {
        if (n >= 1 && n <= 3) TauxRegimeA[n - 1] = taux;
        else if (n >= 4 && n <= 6) TauxRegimeB[n - 4] = taux;
    }
    std::uint32_t DonneTauxMutuelle1(int n) const
    {
        return n >= 1 && n <= 3 ? TauxMutuelle1A[n - 1] : n >= 4 && n <= 6 ? TauxMutuelle1B[n - 4] : 0;
    }
    void FixeTauxMutuelle1(int n, std::uint32_t taux)
    {
        if (n >= 1 && n <= 3) TauxMutuelle1A[n - 1] = taux;
        else if (n >= 4 && n <= 6) TauxMutuelle1B[n - 4] = taux;
    }
    std::uint32_t DonneTauxMutuelle2(int n) const
    {
        return n >= 1 && n <= 3 ? TauxMutuelle2A[n - 1] : n >= 4 && n <= 6 ? TauxMutuelle2B[n - 4] : 0;
    }
    void FixeTauxMutuelle2(int n, std::uint32_t taux)
    {
        if (n >= 1 && n <= 3) TauxMutuelle2A[n - 1] = taux;
        else if (n >= 4 && n <= 6) TauxMutuelle2B[n - 4] = taux;
    }
};
#pragma pack(pop)

static_assert(sizeof(TPatient) == 1200);
static_assert(offsetof(TPatient, Numero) == 0x000);
static_assert(offsetof(TPatient, NumeroPraticien) == 0x004);
static_assert(offsetof(TPatient, NumeroLien1) == 0x008);
static_assert(offsetof(TPatient, NumeroLien2) == 0x00C);
static_assert(offsetof(TPatient, Civilite) == 0x010);
static_assert(offsetof(TPatient, Nom) == 0x015);
static_assert(offsetof(TPatient, NomJeuneFille) == 0x036);
static_assert(offsetof(TPatient, Prenom) == 0x057);
static_assert(offsetof(TPatient, Adresse1) == 0x078);
static_assert(offsetof(TPatient, Adresse2) == 0x099);
static_assert(offsetof(TPatient, Adresse3) == 0x0BA);
static_assert(offsetof(TPatient, CodePostal) == 0x0DB);
static_assert(offsetof(TPatient, Ville) == 0x0E6);
static_assert(offsetof(TPatient, Telephone1) == 0x107);
static_assert(offsetof(TPatient, Telephone2) == 0x11B);
static_assert(offsetof(TPatient, Telephone3) == 0x12F);
static_assert(offsetof(TPatient, Email1) == 0x143);
static_assert(offsetof(TPatient, Telephone4) == 0x175);
static_assert(offsetof(TPatient, Telephone5) == 0x189);
static_assert(offsetof(TPatient, Telephone6) == 0x19D);
static_assert(offsetof(TPatient, Email2) == 0x1B1);
static_assert(offsetof(TPatient, CodeParametre) == 0x1E3);
static_assert(offsetof(TPatient, NonEnCours) == 0x1E8);
static_assert(offsetof(TPatient, DateNaissance) == 0x1EA);
static_assert(offsetof(TPatient, DateCreation) == 0x1EE);
static_assert(offsetof(TPatient, DateModification) == 0x1F2);
static_assert(offsetof(TPatient, NumeroPhoto) == 0x1F6);
static_assert(offsetof(TPatient, NumeroPostIt) == 0x1FA);
static_assert(offsetof(TPatient, Sexe) == 0x1FE);
static_assert(offsetof(TPatient, TexteLibre) == 0x1FF);
static_assert(offsetof(TPatient, NumeroDossier) == 0x21D);
static_assert(offsetof(TPatient, Correspondant1) == 0x299);
static_assert(offsetof(TPatient, Correspondant2) == 0x29D);
static_assert(offsetof(TPatient, Correspondant3) == 0x2A1);
static_assert(offsetof(TPatient, Correspondant4) == 0x2A5);
static_assert(offsetof(TPatient, Correspondant5) == 0x2A9);
static_assert(offsetof(TPatient, NumeroRegime) == 0x2AD);
static_assert(offsetof(TPatient, OptionRegime) == 0x2B1);
static_assert(offsetof(TPatient, NumeroMutuelle1) == 0x2B2);
static_assert(offsetof(TPatient, OptionMutuelle1) == 0x2B6);
static_assert(offsetof(TPatient, NumeroMutuelle2) == 0x2B7);
static_assert(offsetof(TPatient, OptionMutuelle2) == 0x2BB);
static_assert(offsetof(TPatient, NumeroSecu) == 0x2BC);
static_assert(offsetof(TPatient, TauxRegimeA) == 0x2D0);
static_assert(offsetof(TPatient, TypeTauxRegimeA) == 0x2DC);
static_assert(offsetof(TPatient, TauxRegimeB) == 0x2DE);
static_assert(offsetof(TPatient, TypeTauxRegimeB) == 0x2EA);
static_assert(offsetof(TPatient, NumeroAdherent1) == 0x2EC);
static_assert(offsetof(TPatient, TauxMutuelle1A) == 0x300);
static_assert(offsetof(TPatient, TypeTauxMutuelle1A) == 0x30C);
static_assert(offsetof(TPatient, TauxMutuelle1B) == 0x30E);
static_assert(offsetof(TPatient, TypeTauxMutuelle1B) == 0x31A);
static_assert(offsetof(TPatient, OptionTauxMutuelle1) == 0x31C);
static_assert(offsetof(TPatient, NumeroAdherent2) == 0x31D);
static_assert(offsetof(TPatient, TauxMutuelle2A) == 0x331);
static_assert(offsetof(TPatient, TypeTauxMutuelle2A) == 0x33D);
static_assert(offsetof(TPatient, TauxMutuelle2B) == 0x33F);
static_assert(offsetof(TPatient, TypeTauxMutuelle2B) == 0x34B);
static_assert(offsetof(TPatient, OptionTauxMutuelle2) == 0x34D);
static_assert(offsetof(TPatient, Option2Mutuelle2) == 0x34E);
static_assert(offsetof(TPatient, m_Reserve34F) == 0x34F);
static_assert(offsetof(TPatient, CodeCaisse) == 0x384);
static_assert(offsetof(TPatient, CodeCentre) == 0x389);
static_assert(offsetof(TPatient, CodeAssocie) == 0x38E);
static_assert(offsetof(TPatient, MarqueCarte) == 0x393);
static_assert(offsetof(TPatient, Compteur1) == 0x395);
static_assert(offsetof(TPatient, Compteur2) == 0x396);
static_assert(offsetof(TPatient, CodeParametre2) == 0x397);
static_assert(offsetof(TPatient, m_Reserve39C) == 0x39C);
static_assert(offsetof(TPatient, NumeroFiche) == 0x3A1);
static_assert(offsetof(TPatient, m_Reserve3B1) == 0x3B1);
static_assert(offsetof(TPatient, NomCarte) == 0x3BC);
static_assert(offsetof(TPatient, PrenomCarte) == 0x3DD);
static_assert(offsetof(TPatient, DebutDroitsRegime) == 0x3FE);
static_assert(offsetof(TPatient, FinDroitsRegime) == 0x402);
static_assert(offsetof(TPatient, DebutDroitsMutuelle1) == 0x406);
static_assert(offsetof(TPatient, FinDroitsMutuelle1) == 0x40A);
static_assert(offsetof(TPatient, RappelAucun) == 0x40E);
static_assert(offsetof(TPatient, RappelSMS) == 0x40F);
static_assert(offsetof(TPatient, RappelEmail) == 0x410);
static_assert(offsetof(TPatient, RappelCourrier) == 0x411);
static_assert(offsetof(TPatient, RappelTelephone) == 0x412);
static_assert(offsetof(TPatient, m_Reserve413) == 0x413);
static_assert(offsetof(TPatient, Ambiance) == 0x417);
static_assert(offsetof(TPatient, IndicateurCreation) == 0x41C);
static_assert(offsetof(TPatient, NumeroODF) == 0x41D);
static_assert(offsetof(TPatient, TrancheODF) == 0x42D);
static_assert(offsetof(TPatient, m_Reserve431) == 0x431);
// The shell reads the fund code by its place in the record.
static_assert(offsetof(TPatient, CodeCaisse) == 900);
