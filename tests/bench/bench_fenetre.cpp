// The floor of the program's start-up: one registry read, then a maximised
// window painted once, then the message loop. tools/bench times it to its
// window as it times the program to its first dialog.

#include <windows.h>

namespace {

constexpr char CLASSE[] = "BenchFenetreNue";
constexpr char TITRE[] = "Fenetre nue";

LRESULT CALLBACK Procedure(HWND fenetre, UINT message, WPARAM w, LPARAM l)
{
    switch (message) {
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(fenetre, &ps);
        RECT r;
        GetClientRect(fenetre, &r);
        FillRect(dc, &r, reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1));
        TextOutA(dc, 10, 10, TITRE, lstrlenA(TITRE));
        EndPaint(fenetre, &ps);
        return 0;
    }
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(fenetre, message, w, l);
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int)
{
    // The one setting a program reads before its window.
    char valeur[MAX_PATH] = "";
    DWORD taille = sizeof valeur;
    RegGetValueA(HKEY_CURRENT_USER, "Software\\QUARTELIS", nullptr, RRF_RT_REG_SZ, nullptr, valeur, &taille);

    WNDCLASSA classe{};
    classe.lpfnWndProc = Procedure;
    classe.hInstance = instance;
    classe.hCursor = LoadCursor(nullptr, IDC_ARROW);
    classe.lpszClassName = CLASSE;
    if (!RegisterClassA(&classe))
        return 1;
    HWND fenetre = CreateWindowA(CLASSE, TITRE, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                                 CW_USEDEFAULT, nullptr, nullptr, instance, nullptr);
    if (!fenetre)
        return 1;
    ShowWindow(fenetre, SW_SHOWMAXIMIZED);
    UpdateWindow(fenetre);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
