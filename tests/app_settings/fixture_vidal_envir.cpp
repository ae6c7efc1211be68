// The drug database's environment library as the tests install it: its
// common folder is the one the test names in QX_VIDAL_COMMUN.
#include <windows.h>

extern "C" __stdcall const char* VDL_GetCommonPath(const char*)
{
    static char dossier[MAX_PATH];
    const DWORD n = ::GetEnvironmentVariableA("QX_VIDAL_COMMUN", dossier, sizeof dossier);
    if (n == 0 || n >= sizeof dossier)
        dossier[0] = '\0';
    return dossier;
}
