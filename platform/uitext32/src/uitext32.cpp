// The base language library. Its one entry prepares nothing that this
// installation needs: the texts themselves live in UiText<language>.dll.
#include <windows.h>

namespace {
LONG g_appels = 0;
}

extern "C" __declspec(dllexport) LONG __stdcall InitialiseRessourcesLangue()
{
    // Counted, so that a caller can tell the entry really ran.
    return InterlockedIncrement(&g_appels);
}
