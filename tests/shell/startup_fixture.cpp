/*
 * Prepares a workstation for one test and reads back the journal the called services leave in the
 * bin folder. The constructor wipes the registry settings, creates the folders, writes the paths
 * for both languages, then creates the data file and its practice record, and ends with an empty
 * journal. The journal functions are static and reopen the file on each call, so they see lines
 * other processes have added since. The destructor ends leftover program instances.
 */
#include "startup_fixture.h"

#include <fstream>

#include <tlhelp32.h>

#include "common32.h"
#include "datastore.h"
#include "support/app_folder.h"
#include "support/registry.h"

namespace qxtest {
namespace {

// Parents come before children: CreateDirectoryA makes only the last level of a path, so "Sons"
// has to precede "Sons\\Actes".
const char* const kDossiers[] = {"Data", "Radios", "Textes", "Sons", "Sons\\Actes", "Sons\\ParamActes",
                                 "Sons\\Observations", "Sons\\MemoAgenda", "Palettes", "Filtres", "INTERF"};

std::string JournalPath()
{
    return BinPath("Services.log");
}

}  // namespace

PosteDeTest::PosteDeTest(bool droitsUtilisateurs, bool pasDArchivage)
{
    // Settings left by an earlier test would leak into this one, so all three trees go before
    // anything is written.
    RegDeleteTree(HKEY_CURRENT_USER, "Software\\QUARTELIS-40C");
    RegDeleteTree(HKEY_CURRENT_USER, "Software\\QUARTELIS-409");
    RegDeleteTree(HKEY_CURRENT_USER, "Software\\QUARTELIS");
    // A null value deletes the entry itself, which differs from storing an empty string.
    WriteProfileStringA("QUARTELIS", "CmdLine", nullptr);
    for (const char* nom : kDossiers)
        CreateDirectoryA((m_dossier.Path() + "\\" + nom).c_str(), nullptr);

    const std::string racine = m_dossier.Path() + "\\";
    // The French and the English interface keep their own settings: both
    // point at this workstation's folders.
    for (LANGID langue : {LANGID(0x40C), LANGID(0x409)}) {
        // Chosen before the setters below, so that each pass fills the settings of one language.
        FixeLangID(langue);
        FixeCheminData((racine + "Data\\").c_str());
        FixeCheminRadios((racine + "Radios\\").c_str());
        FixeCheminTextes((racine + "Textes\\").c_str());
        FixeCheminSonActes((racine + "Sons\\Actes\\").c_str());
        FixeCheminSonParamActes((racine + "Sons\\ParamActes\\").c_str());
        FixeCheminSonObservations((racine + "Sons\\Observations\\").c_str());
        FixeCheminSonMemoAgenda((racine + "Sons\\MemoAgenda\\").c_str());
        FixeCheminPalette((racine + "Palettes\\").c_str());
        FixeCheminFiltre((racine + "Filtres\\").c_str());
        // The health-card component's INI file of this workstation.
        const std::string ini = racine + "pyxvital.ini";
        EcrireApplicationIni("CHEMIN", "SVINI", ini.c_str());
        WritePrivateProfileStringA("Répertoires", "Interface", (racine + "INTERF").c_str(), ini.c_str());
    }
    FixeLangID(0);

    const std::string donnees = racine + "Data\\DATAS.dex";
    FixeModeSansFenetre(TRUE);
    CreerFichierDonnees(donnees.c_str());
    FixeFichierDonnees(donnees.c_str());
    CFileCabinet* cabinet = GetFileCabinet();
    if (cabinet->Open()) {
        // Read first, so that Write puts back the rest of the record as it was and only the three
        // fields set here change.
        cabinet->Read();
        AfxCopyField(cabinet->Cabinet().Identification, "Cabinet du Dr Test");
        cabinet->Cabinet().DroitsUtilisateurs = droitsUtilisateurs ? 1 : 0;
        cabinet->Cabinet().PasDArchivage = pasDArchivage ? 1 : 0;
        cabinet->Write();
        cabinet->Close();
    }
    FixeFichierDonnees(nullptr);
    ViderJournal();
}

PosteDeTest::~PosteDeTest()
{
    TerminerProgrammesRestants();
    WriteProfileStringA("QUARTELIS", "CmdLine", nullptr);
}

std::vector<std::string> PosteDeTest::Journal()
{
    std::vector<std::string> lignes;
    std::ifstream fichier(JournalPath());
    std::string ligne;
    while (std::getline(fichier, ligne)) {
        if (!ligne.empty() && ligne.back() == '\r')
            ligne.pop_back();
        lignes.push_back(ligne);
    }
    return lignes;
}

void PosteDeTest::ViderJournal()
{
    DeleteFileA(JournalPath().c_str());
}

std::vector<std::string> PosteDeTest::Appels(const std::string& service, const std::string& operation)
{
    std::vector<std::string> trouves;
    // The tab belongs to the prefix: "Network.dll" and "Connection" look for
    // "Network.dll\tConnection", which a "Network.dll\tDeconnection" line does not match. An
    // operation that merely begins with the same letters does match.
    const std::string debut = service + "\t" + operation;
    for (const std::string& ligne : Journal()) {
        if (ligne.compare(0, debut.size(), debut) == 0)
            trouves.push_back(ligne);
    }
    return trouves;
}

}  // namespace qxtest

namespace qxtest {

std::vector<std::string> PosteDeTest::AttendreAppels(const std::string& service, const std::string& operation,
                                                     size_t nombre, DWORD delaiMs)
{
    DWORD debut = GetTickCount();
    std::vector<std::string> appels = Appels(service, operation);
    // The unsigned difference stays right when the tick count wraps. On timeout the loop just ends
    // and the caller gets fewer calls than asked, so callers check the size.
    while (appels.size() < nombre && GetTickCount() - debut < delaiMs) {
        Sleep(50);
        appels = Appels(service, operation);
    }
    return appels;
}

void PosteDeTest::TerminerProgrammesRestants()
{
    HANDLE instantane = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (instantane == INVALID_HANDLE_VALUE)
        return;
    PROCESSENTRY32 entree{};
    // Process32First fails unless the structure's size is filled in beforehand.
    entree.dwSize = sizeof entree;
    for (BOOL ok = Process32First(instantane, &entree); ok; ok = Process32Next(instantane, &entree)) {
        if (lstrcmpiA(entree.szExeFile, "QUARTEX.exe") != 0)
            continue;
        if (HANDLE processus = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, entree.th32ProcessID)) {
            TerminateProcess(processus, 1);
            // TerminateProcess returns before the process is gone. The wait, which needs the
            // SYNCHRONIZE right asked for above, gives it up to five seconds.
            WaitForSingleObject(processus, 5000);
            CloseHandle(processus);
        }
    }
    CloseHandle(instantane);
}

}  // namespace qxtest
