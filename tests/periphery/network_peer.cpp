// A second workstation for the network tests. It connects to the practice
// network of the current data folder with its own main window, announces
// itself with the change (0, 900, its process id), then answers every change
// (code, detail) it receives with (0, code + 1000, detail), until it receives
// code 999 or the time given in seconds (argument 1, default 20) runs out.
// Exit code: 0 after code 999, 2 when it cannot connect, 3 on time-out.
#include <windows.h>

#include <cstdlib>
#include <utility>
#include <vector>

#include "FileReseau.h"
#include "wmu_messages.h"

namespace {

std::vector<std::pair<DWORD, DWORD>> g_recus;

LRESULT CALLBACK ProcedureFenetre(HWND fenetre, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WMU_INFORME_MODULE_LOCAL) {
        g_recus.emplace_back(static_cast<DWORD>(wParam), static_cast<DWORD>(lParam));
        return 1;
    }
    return DefWindowProcA(fenetre, message, wParam, lParam);
}

} // namespace

int main(int argc, char** argv)
{
    const DWORD duree = (argc > 1 ? static_cast<DWORD>(std::atoi(argv[1])) : 20) * 1000;

    WNDCLASSA classe{};
    classe.lpfnWndProc = ProcedureFenetre;
    classe.hInstance = GetModuleHandleA(nullptr);
    classe.lpszClassName = "FENETRE_QUARTELIS32";
    RegisterClassA(&classe);
    HWND fenetre = CreateWindowA("FENETRE_QUARTELIS32", "poste", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr,
                                 nullptr, classe.hInstance, nullptr);
    if (!fenetre)
        return 4;

    CFileReseau* reseau = DonneFileReseau();
    if (!reseau->Connection())
        return 2;
    reseau->SendMessages(0, 900, GetCurrentProcessId());

    int resultat = 3;
    const DWORD debut = GetTickCount();
    while (resultat == 3 && GetTickCount() - debut < duree) {
        reseau->LireReseau();
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        for (const auto& [code, detail] : std::exchange(g_recus, {})) {
            if (code == 999) {
                resultat = 0;
                break;
            }
            reseau->SendMessages(0, code + 1000, detail);
        }
        Sleep(20);
    }
    reseau->Deconnection();
    DestroyWindow(fenetre);
    return resultat;
}
