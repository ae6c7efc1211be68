#pragma once
// Process-wide state of the start-up and shut-down.

#include <windows.h>

// 1 from the first step of the start-up until its last; 0 = start-up completed.
extern BOOL g_bDemarrageEnCours;
// This instance only handed its command line on, or restarted the program:
// its shut-down does nothing of its own.
extern BOOL g_bInstanceRelayee;
// The language resource library, loaded for the whole run.
extern HINSTANCE g_hRessourcesLangue;
