// The scanning service of the imaging program: started with the program's
// main window once the start-up has completed, stopped before the library is
// freed at shut-down. The stand-in scans nothing: it remembers the window it
// serves and records both calls in the services journal.
#include <windows.h>

#include <string>

#include "service_journal.h"

namespace {

HWND g_fenetreServie = nullptr;

std::string Poignee(HWND fenetre) { return std::to_string(reinterpret_cast<UINT_PTR>(fenetre)); }

} // namespace

// Journal line: OrbScanning.dll _StartOrbScanning@4 <window handle>.
extern "C" void __stdcall StartOrbScanning(HWND fenetre)
{
    g_fenetreServie = fenetre;
    qxservices::Journaliser({"OrbScanning.dll", "_StartOrbScanning@4", Poignee(fenetre)});
}

// Journal line: OrbScanning.dll _StopOrbScanning@0 <window it was serving, 0 = none>.
extern "C" void __stdcall StopOrbScanning()
{
    qxservices::Journaliser({"OrbScanning.dll", "_StopOrbScanning@0", Poignee(g_fenetreServie)});
    g_fenetreServie = nullptr;
}
