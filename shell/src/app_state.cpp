/*
 * Defines the start-up flags and the resource handle, initially cleared.
 */
#include "app_state.h"

BOOL g_bDemarrageEnCours = FALSE;
BOOL g_bInstanceRelayee = FALSE;
HINSTANCE g_hRessourcesLangue = nullptr;
