#pragma once
// The module protocol: the entries that a module library exports (bound by
// name, standard calling convention), the rows of the shell's module table
// and the module bar's group and pair tables.

#include <windows.h>

#include <cstddef>
#include <cstdint>

class CWnd;

// Window class of the shell's main window: a second start, the network
// library and the common library find the running shell by it.
constexpr char kClasseFenetrePrincipale[] = "FENETRE_QUARTELIS32";

// ---------------------------------------------------------------------------
// Entries of a module library

// CreerModule (sub-index of the row): the library's module window, created
// on the first call and returned again until DetruireModule. The library
// owns the window.
using PFN_CREER_MODULE = CWnd*(__stdcall*)(DWORD sousIndex);
// DetruireModule: destroys the module window and forgets it; nothing when
// there is none.
using PFN_DETRUIRE_MODULE = void(__stdcall*)();
// ExecDlgRecherchePatient (parent): the patient search, modal. The chosen
// patient's whole record is left in the exchange buffer (its first 32-bit
// word is the number; zeros when confirmed without a patient; untouched
// when cancelled). Result: the dialog's end code.
using PFN_EXEC_DLG_RECHERCHE_PATIENT = int(__stdcall*)(CWnd* parent);
// ExecDlgRecherchePatientAvecModeAppel (parent, call mode): the same search
// in the given call mode.
using PFN_EXEC_DLG_RECHERCHE_PATIENT_AVEC_MODE_APPEL = int(__stdcall*)(CWnd* parent, int modeAppel);
// ExecDlgNumeroDossierODF (parent): the orthodontic file-number dialog;
// result its end code, -1 when it cannot be created.
using PFN_EXEC_DLG_NUMERO_DOSSIER_ODF = int(__stdcall*)(CWnd* parent);

// The names under which the entries are looked up.
inline constexpr char NOM_CREER_MODULE[] = "CreerModule";
inline constexpr char NOM_DETRUIRE_MODULE[] = "DetruireModule";
inline constexpr char NOM_EXEC_DLG_RECHERCHE_PATIENT[] = "ExecDlgRecherchePatient";
inline constexpr char NOM_EXEC_DLG_RECHERCHE_PATIENT_AVEC_MODE_APPEL[] = "ExecDlgRecherchePatientAvecModeAppel";
inline constexpr char NOM_EXEC_DLG_NUMERO_DOSSIER_ODF[] = "ExecDlgNumeroDossierODF";

// The patient-record library, loaded by this file name.
inline constexpr char NOM_DLL_DOSSIER_PATIENT[] = "PatRec.dll";

// ---------------------------------------------------------------------------
// Module table

inline constexpr int TAILLE_TABLE_DES_MODULES = 100;
// IndexDuModule's answer when no row has the command id.
inline constexpr int MODULE_INTROUVABLE = TAILLE_TABLE_DES_MODULES;
// The library name of a row that starts an external program.
inline constexpr char NOM_DLL_PROGRAMME_EXTERNE[] = "XXX";
// m_nDroit of a row without a user right.
inline constexpr int AUCUN_DROIT = -1;
// Bit of m_nDecharger: unload the library when another module opens
// (clear: only hide its window).
inline constexpr int DECHARGER_BIT = 0x1;

// m_nTypePatient.
enum TypePatientModule : int {
    MODULE_PATIENT_COURANT = 0,   // works on the current patient (searched first when none)
    MODULE_CABINET = 1,           // practice-wide: the current patient is closed first
    MODULE_SANS_PATIENT = 2,      // neither
};

// One row of the module table. Rows of the same library share the handle
// and the window. A free row: empty name, handle 0, command 0, flags 0,
// no window, right -1.
struct TInfoModule {
    const char* m_pszNomDll;      // library file name; "" free row; "XXX" external program
    HMODULE m_hModule;            // 0 = not loaded
    int m_nIdCommande;            // module command id (0 in a free row)
    int m_nDecharger;             // DECHARGER_BIT
    int m_nSousIndex;             // passed to CreerModule and with the activation requests
    int m_nTypePatient;           // TypePatientModule
    CWnd* m_pFenetre;             // the module window while loaded
    int m_nDroit;                 // user right checked before opening, -1 = none
};

// ---------------------------------------------------------------------------
// Module-bar tables

inline constexpr int NOMBRE_DE_GROUPES = 10;
inline constexpr int NOMBRE_DE_PAIRES = 90;

// A (group, module) pair. Group 0 belongs to no group; module 0 is a free
// slot of its group. Pair p occupies 32-bit words 2p and 2p + 1.
struct TPaireGroupeModule {
    std::uint32_t m_nIdGroupe;
    std::uint32_t m_nIdModule;
};

static_assert(sizeof(TPaireGroupeModule) == 8);
static_assert(offsetof(TPaireGroupeModule, m_nIdGroupe) == 0);
static_assert(offsetof(TPaireGroupeModule, m_nIdModule) == 4);
static_assert(sizeof(TPaireGroupeModule[NOMBRE_DE_PAIRES]) == 180 * sizeof(std::uint32_t));
#if !defined(_WIN64)
static_assert(sizeof(TInfoModule) == 32);
#endif
