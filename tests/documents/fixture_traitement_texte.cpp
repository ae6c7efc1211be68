// A word-processor module for the tests: its window answers the print and
// edit requests and leaves what it received in the process environment
// (variable QX_TRAITEMENT_TEXTE: "message wParam path"), since the shell
// frees the library before the test can ask it anything.
#include <windows.h>

#include <cstdio>

#include "afx.h"
#include "wmu_messages.h"

namespace {

constexpr char kClasse[] = "FixtureTraitementTexte";
constexpr LRESULT kReponseImpression = 77;
CWnd g_fenetre;
HINSTANCE g_instance = nullptr;

LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WMU_OUVRIR_DOCUMENT_TEXTE || message == WMU_EDITER_DOCUMENT_TEXTE) {
        char trace[600];
        const char* chemin = reinterpret_cast<const char*>(lParam);
        std::snprintf(trace, sizeof trace, "%u %u %s", message - WM_USER, static_cast<unsigned>(wParam),
                      chemin ? chemin : "(0)");
        ::SetEnvironmentVariableA("QX_TRAITEMENT_TEXTE", trace);
        return message == WMU_OUVRIR_DOCUMENT_TEXTE ? kReponseImpression : 1;
    }
    // Loaded as a module, it may always be left.
    if (message == WMU_ACTIVATE_MODULE)
        return 1;
    return ::DefWindowProcA(hwnd, message, wParam, lParam);
}

} // namespace

extern "C" {

__declspec(dllexport) CWnd* __stdcall CreerModule(DWORD)
{
    if (!g_fenetre.m_hWnd) {
        WNDCLASSA classe{};
        classe.lpfnWndProc = Procedure;
        classe.hInstance = g_instance;
        classe.lpszClassName = kClasse;
        ::RegisterClassA(&classe);
        HWND hwnd = ::CreateWindowExA(0, kClasse, "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, g_instance, nullptr);
        if (!hwnd)
            return nullptr;
        g_fenetre.Attach(hwnd);
    }
    return &g_fenetre;
}

__declspec(dllexport) void __stdcall DetruireModule()
{
    if (HWND hwnd = g_fenetre.Detach())
        ::DestroyWindow(hwnd);
}

} // extern "C"

BOOL WINAPI DllMain(HINSTANCE instance, DWORD raison, LPVOID)
{
    if (raison == DLL_PROCESS_ATTACH)
        g_instance = instance;
    if (raison == DLL_PROCESS_DETACH)
        ::UnregisterClassA(kClasse, instance);
    return TRUE;
}
