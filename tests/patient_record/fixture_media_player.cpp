// A stand-in for the system's player of ".wpl" playlists, registered as
// their handler in the test's Wine prefix. It writes the file it was given
// to "FixtureLecteurMedia.txt" beside itself (whole, through a temporary
// file), then shows at once a window in front whose title names
// "Windows Media", as the record module looks for. It ends when its window
// is closed, or after a minute at most. With QX_LECTEUR_SANS_FENETRE set it
// notes the file and ends without any window, as a player that fails to
// come up.
#include <windows.h>

#include <string>

extern int __argc;
extern char** __argv;

namespace {

constexpr char kClasse[] = "QxFixtureLecteurMedia";
constexpr char kTitre[] = "Lecteur Windows Media";
constexpr UINT_PTR kMinuterieFin = 1;
constexpr UINT kDureeMaximaleMs = 60000;

std::string DossierDuProgramme()
{
    char chemin[MAX_PATH] = {};
    GetModuleFileNameA(nullptr, chemin, sizeof chemin);
    std::string dossier(chemin);
    return dossier.substr(0, dossier.find_last_of('\\') + 1);
}

void NoterLArgument(const std::string& argument)
{
    const std::string releve = DossierDuProgramme() + "FixtureLecteurMedia.txt";
    const std::string provisoire = releve + ".tmp";
    HANDLE fichier = CreateFileA(provisoire.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                 nullptr);
    if (fichier == INVALID_HANDLE_VALUE)
        return;
    DWORD ecrits = 0;
    WriteFile(fichier, argument.data(), static_cast<DWORD>(argument.size()), &ecrits, nullptr);
    CloseHandle(fichier);
    MoveFileExA(provisoire.c_str(), releve.c_str(), MOVEFILE_REPLACE_EXISTING);
}

LRESULT CALLBACK Procedure(HWND fenetre, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_TIMER:
        DestroyWindow(fenetre);
        return 0;
    case WM_DESTROY:
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcA(fenetre, message, wParam, lParam);
    }
}

} // namespace

int main()
{
    NoterLArgument(__argc > 1 ? __argv[1] : "");
    if (GetEnvironmentVariableA("QX_LECTEUR_SANS_FENETRE", nullptr, 0) > 0)
        return 0;

    WNDCLASSA classe{};
    classe.lpfnWndProc = Procedure;
    classe.hInstance = GetModuleHandleA(nullptr);
    classe.lpszClassName = kClasse;
    RegisterClassA(&classe);
    HWND fenetre = CreateWindowExA(0, kClasse, kTitre, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT, CW_USEDEFAULT, 400, 300,
                                   nullptr, nullptr, classe.hInstance, nullptr);
    if (!fenetre)
        return 1;
    ShowWindow(fenetre, SW_SHOWNORMAL);
    SetForegroundWindow(fenetre);
    SetTimer(fenetre, kMinuterieFin, kDureeMaximaleMs, nullptr);
    MSG msg;
    while (GetMessageA(&msg, nullptr, 0, 0) > 0) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
    return 0;
}
