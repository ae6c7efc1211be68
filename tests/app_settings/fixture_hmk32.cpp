// The drug database's library as the tests install it: the version is the
// text the test names in QX_VIDAL_VERSION, given only after VDL_Ini, as the
// database needs.
#include <windows.h>

namespace {
bool g_initialise = false;
}

extern "C" __stdcall int VDL_Ini(const char*)
{
    g_initialise = true;
    return 0;
}

extern "C" __stdcall const char* VDL_Version()
{
    static char version[128];
    if (!g_initialise)
        return "VDL_Ini non appelé";
    const DWORD n = ::GetEnvironmentVariableA("QX_VIDAL_VERSION", version, sizeof version);
    if (n == 0 || n >= sizeof version)
        version[0] = '\0';
    return version;
}
