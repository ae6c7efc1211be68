// A program started by the tests: writes the arguments it received (as the
// system's command-line parser reads them, code page bytes in hexadecimal, one
// argument per line) into the file named by the variable QX_ARGS_OUT.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <string>

int main()
{
    char sortie[MAX_PATH] = "";
    if (!GetEnvironmentVariableA("QX_ARGS_OUT", sortie, MAX_PATH))
        return 2;
    int nombre = 0;
    LPWSTR* arguments = CommandLineToArgvW(GetCommandLineW(), &nombre);
    if (!arguments)
        return 3;
    std::string texte;
    char dossier[MAX_PATH] = "";
    GetCurrentDirectoryA(MAX_PATH, dossier);
    texte += std::string(dossier) + "\n";
    for (int i = 1; i < nombre; ++i) {
        char octets[4096] = "";
        int n = WideCharToMultiByte(CP_ACP, 0, arguments[i], -1, octets, sizeof octets, nullptr, nullptr);
        for (int k = 0; k + 1 < n; ++k) {
            char hex[3];
            std::snprintf(hex, sizeof hex, "%02X", static_cast<unsigned char>(octets[k]));
            texte += hex;
        }
        texte += "\n";
    }
    LocalFree(arguments);
    // Written aside and renamed, so that the test never reads half a file.
    std::string provisoire = std::string(sortie) + ".tmp";
    HANDLE f = CreateFileA(provisoire.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return 4;
    DWORD ecrits = 0;
    WriteFile(f, texte.data(), static_cast<DWORD>(texte.size()), &ecrits, nullptr);
    CloseHandle(f);
    return MoveFileExA(provisoire.c_str(), sortie, MOVEFILE_REPLACE_EXISTING) ? 0 : 5;
}
