// Two services of the application object offered to the main frame: the
// archive manager and the printer copies.
#include "QUARTELIS32App.h"

#include <vector>

#include "common32.h"
#include "external_libraries.h"
#include "shell_string_ids.h"

void CQUARTELIS32App::LancerGestionnaireArchives()
{
    const CString programme = DonneCheminApplication(0) + "BackupDesk.exe";
    if (GetFileAttributesA(programme) == INVALID_FILE_ATTRIBUTES) {
        CString message;
        message.Format(QLLoadString(IDS_GESTIONNAIRE_ARCHIVES_ABSENT).GetString(), programme.GetString());
        AfxMessageBox(message, MB_OK);
        return;
    }
    std::vector<CString> arguments{"1"};
    if (LireCabinetOctet(0x70F) != 0) {
        CString utilisateur;
        utilisateur.Format("/user:%d", LireApplicationIni("Utilisateur", "Index", 0));
        arguments.push_back(utilisateur);
    }
    // The program path is quoted and passed as the application name, so that
    // an application folder with blanks cannot start another program.
    HANDLE processus = nullptr;
    if (!RunExternalProcess(programme, arguments, &processus))
        return;
    if (processus) {
        WaitForInputIdle(processus, INFINITE);
        CloseHandle(processus);
    }
}

void CQUARTELIS32App::ReinitialiserCopiesImprimante()
{
    PRINTDLGA reglages{};
    reglages.lStructSize = sizeof reglages;
    if (!GetPrinterDeviceDefaults(&reglages) || !reglages.hDevMode || !reglages.hDevNames)
        return;
    auto* mode = static_cast<DEVMODEA*>(GlobalLock(reglages.hDevMode));
    auto* noms = static_cast<DEVNAMES*>(GlobalLock(reglages.hDevNames));
    if (mode && noms) {
        mode->dmCopies = 1;
        char* peripherique = reinterpret_cast<char*>(noms) + noms->wDeviceOffset;
        HANDLE imprimante = nullptr;
        if (OpenPrinterA(peripherique, &imprimante, nullptr)) {
            DocumentPropertiesA(nullptr, imprimante, peripherique, mode, mode,
                                DM_IN_BUFFER | DM_OUT_BUFFER);
            ClosePrinter(imprimante);
        }
    }
    if (noms)
        GlobalUnlock(reglages.hDevNames);
    if (mode)
        GlobalUnlock(reglages.hDevMode);
}
