#pragma once
// DRUGLINK.dll: the suite's link to the drug database.
//
// GetVidalUser (C calling convention, no argument) gives the access object,
// a block of 32-bit words owned by the library and never freed by callers.
// Its operations are plain function pointers called with the standard calling
// convention and no object argument. Every text they answer is a
// NUL-terminated string owned by the library, valid until the next call of
// the same operation: callers copy it at once.
//
// This build is the stand-in used by development and tests. Its state comes
// from the application's settings store (COMMON32's LireApplicationIni), so
// each interface language and edition has its own:
//
//   section DRUGLINK_SECTION ("DRUGLINK"), text value DRUGLINK_CLE_ETAT ("Etat"):
//     missing, empty or anything else  absent: Detecte is 0
//     DRUGLINK_ETAT_PERIME ("perime")  out of date: DonneInformations and
//                                      DonneEnfants answer "Fin d'exploitation."
//     DRUGLINK_ETAT_UTILISABLE ("utilisable")  usable, with the catalogue below
//   text value DRUGLINK_CLE_VERSION ("Version"): the version (field 3 of
//     DonneInformations) while usable; default DRUGLINK_VERSION_DEFAUT
//   text value DRUGLINK_CLE_INFORMATIONS ("Informations"): when present, the
//     whole text DonneInformations answers in the out-of-date state instead
//     of "Fin d'exploitation." (to try other letter cases)
//   number value DRUGLINK_CLE_REQUETES ("RequetesClasses"): written by the
//     library, the number of DonneEnfants calls so far; a test sets it to 0
//     (or deletes it) before counting
//
// The state is read again at every GetVidalUser and every operation, so a
// test may change it between two calls; nothing is cached.
//
// The catalogue while usable:
//   classes (DonneEnfants, domain 8), lines "label\tsubclass count\tcode\n":
//     CI99999 (root): CI00100 Insuffisance rénale (1), CI00200 Grossesse (0),
//                     CI00300 Allergie aux anesthésiques locaux (2)
//     CI00100: CI00400 Troubles du rythme cardiaque (1)
//     CI00300: CI00400 Troubles du rythme cardiaque (1),
//              CI00310 Allergie à la lidocaïne (0)
//     CI00400: CI00410 Bradycardie sévère (0)
//     any other code: empty text
//   so CI00400 stands at two places and CI00200 has no subclass; a depth-first
//   walk that writes each code once gives CI00100, CI00400, CI00410, CI00200,
//   CI00300, CI00310 with 4 queries (CI99999, CI00100, CI00400, CI00300).
//   pathologies (RechercheLibelle, domain 29): labels containing the text,
//     ignoring letter case; lines "number\tCIM10\tcode\tlabel\n" in the order
//     J45.0, J45.9, K29.7, K02.1, I10, E11.9 (see druglink.cpp for the labels:
//     "as" finds J45.0, J45.9 and K29.7). DerniereRechercheVide is nonzero
//     after a search that found nothing and before any search.
//   hierarchies (DonneHierarchieCode, domain 29): "label0\tcode0\t...\tlabel5\tcode5"
//     (labels at fields 0, 2, 4, 6, 8, 10); I10 and K02.1 leave level 5 empty;
//     an unknown code gives an empty text.
//   allergy substances (RechercheSubstances) and classes
//     (RechercheClassesAllergie): labels containing the text, ignoring letter
//     case; lines "number\tlabel\tcode\tkind\n" (label third from the end,
//     code second from the end); nothing found: the text of string 80711 of
//     the language library, its surrounding blanks removed.

#include <cstddef>
#include <cstdint>

#define DRUGLINK_SECTION "DRUGLINK"
#define DRUGLINK_CLE_ETAT "Etat"
#define DRUGLINK_CLE_VERSION "Version"
#define DRUGLINK_CLE_INFORMATIONS "Informations"
#define DRUGLINK_CLE_REQUETES "RequetesClasses"
#define DRUGLINK_ETAT_PERIME "perime"
#define DRUGLINK_ETAT_UTILISABLE "utilisable"
#define DRUGLINK_VERSION_DEFAUT "2026.12"
#define DRUGLINK_FIN_EXPLOITATION "Fin d'exploitation."

// Domains of the drug database's queries.
enum : int {
    DRUGLINK_DOMAINE_CLASSES = 8, // contra-indication classes
    DRUGLINK_DOMAINE_CIM10 = 29,  // CIM-10 pathologies
};

#ifdef QX_BUILDING_DRUGLINK
#define DRUGLINK_API __declspec(dllexport)
#else
#define DRUGLINK_API __declspec(dllimport)
#endif

extern "C" {

typedef const char*(__stdcall* PFN_DonneHierarchieCode)(const char* code, int domaine);
typedef int(__stdcall* PFN_DerniereRechercheVide)();
typedef const char*(__stdcall* PFN_DonneInformations)();
typedef const char*(__stdcall* PFN_DonneEnfants)(const char* classe, int domaine);
typedef const char*(__stdcall* PFN_RechercheLibelle)(const char* texte, int debut, int mode, int domaine);
typedef const char*(__stdcall* PFN_RechercheSubstances)(const char* texte);
typedef const char*(__stdcall* PFN_RechercheClassesAllergie)(const char* texte);

// The access object as the module reads it: 32-bit words at fixed places.
// The words not named are the library's own.
struct VidalUser {
    std::uint32_t Reserve00;                              // 0x00
    std::uint32_t Detecte;                                // 0x04: nonzero = installation found
    std::uint32_t Reserve08[6];                           // 0x08 - 0x1C
    PFN_DonneHierarchieCode DonneHierarchieCode;          // 0x20
    std::uint32_t Reserve24[4];                           // 0x24 - 0x30
    PFN_DerniereRechercheVide DerniereRechercheVide;      // 0x34
    std::uint32_t Reserve38[5];                           // 0x38 - 0x48
    PFN_DonneInformations DonneInformations;              // 0x4C
    PFN_DonneEnfants DonneEnfants;                        // 0x50
    std::uint32_t Reserve54[30];                          // 0x54 - 0xC8
    PFN_RechercheLibelle RechercheLibelle;                // 0xCC
    std::uint32_t Reserve0D0[3];                          // 0xD0 - 0xD8
    PFN_RechercheSubstances RechercheSubstances;          // 0xDC
    std::uint32_t Reserve0E0;                             // 0xE0
    PFN_RechercheClassesAllergie RechercheClassesAllergie; // 0xE4
};

DRUGLINK_API VidalUser* __cdecl GetVidalUser();

} // extern "C"

static_assert(sizeof(void*) == 4, "the access object is a block of 32-bit words");
static_assert(offsetof(VidalUser, Detecte) == 0x04);
static_assert(offsetof(VidalUser, DonneHierarchieCode) == 0x20);
static_assert(offsetof(VidalUser, DerniereRechercheVide) == 0x34);
static_assert(offsetof(VidalUser, DonneInformations) == 0x4C);
static_assert(offsetof(VidalUser, DonneEnfants) == 0x50);
static_assert(offsetof(VidalUser, RechercheLibelle) == 0xCC);
static_assert(offsetof(VidalUser, RechercheSubstances) == 0xDC);
static_assert(offsetof(VidalUser, RechercheClassesAllergie) == 0xE4);
static_assert(sizeof(VidalUser) == 0xE8);
