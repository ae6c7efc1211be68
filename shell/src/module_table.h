#pragma once
// The module table: one row per module the shell can show in its module area
// and per module-bar entry that starts an external program. Rows are found by
// their module's command id; a row's index is its identity in the shell.

#include "afx.h"
#include "module_protocol.h"

// Primary interface languages that change the table.
inline constexpr LANGID LANGUE_ESPAGNOL = 0x0A;
inline constexpr LANGID LANGUE_FRANCAIS = 0x0C;
inline constexpr LANGID LANGUE_ITALIEN = 0x10;

// The process-wide table (100 rows), or nullptr once freed or before it was
// built.
TInfoModule* TableDesModules();

// Allocates the table (when it does not exist yet) and declares the rows of
// the edition (0 to 4) and primary interface language.
void ConstruireTableDesModules(int nEdition, LANGID nLangue);
// The interface language's library names for the fee modules.
void AppliquerVariantesDeLangue(LANGID nLangue);

void DeclarerModule(int nLigne, const char* pszNomDll, HMODULE hModule, int nIdCommande, int nDecharger,
                    int nSousIndex, int nTypePatient, CWnd* pFenetre, int nDroit);
// The first row whose command id is nIdModule; MODULE_INTROUVABLE when none.
int IndexDuModule(UINT nIdModule);
// Rows 10 to 15 as the built-in imaging module.
void DeclarerModulesImagerie();
// An entry of a module library by name, nullptr when it has none.
template <typename Fonction> Fonction EntreeDuModule(HMODULE module, const char* nom)
{
    return reinterpret_cast<Fonction>(reinterpret_cast<void*>(GetProcAddress(module, nom)));
}
// True when the two rows name the same library (case-insensitive).
bool MemeBibliotheque(const TInfoModule& a, const TInfoModule& b);
