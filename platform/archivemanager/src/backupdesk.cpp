// The archive manager, as the program starts it at shut-down and on request:
// "BackupDesk.exe 1" or "BackupDesk.exe 1 /user:<number>". The stand-in
// archives nothing. It writes two lines to the services journal of its
// folder and ends:
//   BackupDesk.exe ligne <the command line exactly as received>
//   BackupDesk.exe arguments <count> <argument 1> <argument 2> ...
// the arguments as the Windows command-line rules read them back (program
// name left out), so that the quoting of the caller can be checked.
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

#include "service_journal.h"

namespace {

std::string Ansi(const wchar_t* texte)
{
    int taille = WideCharToMultiByte(CP_ACP, 0, texte, -1, nullptr, 0, nullptr, nullptr);
    if (taille <= 1)
        return {};
    std::string resultat(static_cast<size_t>(taille), '\0');
    WideCharToMultiByte(CP_ACP, 0, texte, -1, resultat.data(), taille, nullptr, nullptr);
    resultat.resize(static_cast<size_t>(taille - 1));
    return resultat;
}

std::vector<std::string> Arguments()
{
    std::vector<std::string> arguments;
    int nombre = 0;
    LPWSTR* liste = CommandLineToArgvW(GetCommandLineW(), &nombre);
    if (!liste)
        return arguments;
    for (int i = 1; i < nombre; ++i)
        arguments.push_back(Ansi(liste[i]));
    LocalFree(liste);
    return arguments;
}

} // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int)
{
    qxservices::Journaliser({"BackupDesk.exe", "ligne", GetCommandLineA()});

    const std::vector<std::string> arguments = Arguments();
    std::vector<std::string> champs{"BackupDesk.exe", "arguments", std::to_string(arguments.size())};
    champs.insert(champs.end(), arguments.begin(), arguments.end());
    qxservices::Journaliser(champs);

    // Ready for input, as the caller waits for: the message queue exists and
    // is empty. Then the work is done.
    MSG message;
    PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE);
    return 0;
}
