#pragma once
// Workstation settings of the database engine, written under HKLM at start-up.

#include <windows.h>

// "Cache Size": a quarter of the physical memory, at most 32 MB.
DWORD CalculerTailleCacheMoteur(DWORDLONG memoirePhysique);

// Writes both settings keys below the given root (HKEY_LOCAL_MACHINE in the
// program). Registry failures are ignored: the engine then keeps its own values.
void EcrireParametresMoteur(HKEY racine, DWORDLONG memoirePhysique);
