// A second workstation on the data file of a deletion test:
//   verrou <data file> <actes|fiches|notes> <record number> <folder>
// holds that record of the acts, patient-file or notes table, writes
// <folder>pret, and lets the record go once <folder>fin exists.

#include "datastore.h"

#include <cstdlib>
#include <string>

namespace {

bool Existe(const std::string& chemin)
{
    return GetFileAttributesA(chemin.c_str()) != INVALID_FILE_ATTRIBUTES;
}

CBTrieveRecordset* Table(const std::string& nom)
{
    if (nom == "actes")
        return GetBtrieveActesSPO();
    if (nom == "fiches")
        return GetBtrieveFichesPatient();
    if (nom == "notes")
        return GetBtrievePostIt();
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 6 || std::string(argv[1]) != "verrou")
        return 100;
    FixeModeSansFenetre(TRUE);
    FixeFichierDonnees(argv[2]);
    CBTrieveRecordset* table = Table(argv[3]);
    if (!table || !table->OpenTable(1))
        return 101;
    const int st = table->GetEqual(0, std::atol(argv[4]), BT_VERROU_ATTENTE);
    if (st != BT_OK)
        return st;
    const std::string dossier = argv[5];
    HANDLE pret = CreateFileA((dossier + "pret").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (pret != INVALID_HANDLE_VALUE)
        CloseHandle(pret);
    for (int i = 0; i < 6000 && !Existe(dossier + "fin"); ++i)
        Sleep(10);
    table->Unlock();
    return 0;
}
