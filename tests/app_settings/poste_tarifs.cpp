// A second workstation for the tariff check's tests: it holds one care act
//   poste_tarifs <data file> <act number> <folder>
// writes <folder>pret once it holds it; when <folder>modifier appears it
// changes the act's text and writes it (which releases it) and writes
// <folder>modifie; it ends when <folder>fin appears.
//   poste_tarifs imprime <file> <out file>
// stands for the system's printing of a file: it writes the file's path
// into the out file.

#include "datastore.h"

#include <cstring>
#include <string>

namespace {

bool Existe(const std::string& chemin)
{
    return GetFileAttributesA(chemin.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void Signaler(const std::string& chemin)
{
    HANDLE f = CreateFileA(chemin.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f != INVALID_HANDLE_VALUE)
        CloseHandle(f);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        return 2;
    if (std::string(argv[1]) == "imprime") {
        // Whole under another name first: a reader never sees half of it.
        const std::string temporaire = std::string(argv[3]) + ".tmp";
        HANDLE f = CreateFileA(temporaire.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                               nullptr);
        if (f == INVALID_HANDLE_VALUE)
            return 6;
        DWORD ecrits = 0;
        WriteFile(f, argv[2], static_cast<DWORD>(std::strlen(argv[2])), &ecrits, nullptr);
        CloseHandle(f);
        return MoveFileExA(temporaire.c_str(), argv[3], MOVEFILE_REPLACE_EXISTING) ? 0 : 7;
    }
    FixeModeSansFenetre(TRUE);
    FixeFichierDonnees(argv[1]);
    const long numero = std::stol(argv[2]);
    const std::string dossier = argv[3];
    CBtrieveActesSPO* actes = GetBtrieveActesSPO();
    if (!actes->OpenTable(1))
        return 3;
    if (actes->GetEqual(0, numero, BT_VERROU_ATTENTE) != BT_OK)
        return 4;
    Signaler(dossier + "pret");
    bool modifie = false;
    while (!Existe(dossier + "fin")) {
        if (!modifie && Existe(dossier + "modifier")) {
            TActesSPO acte = actes->Acte();
            AfxCopyField(acte.Libelle, "MODIFIE AILLEURS");
            if (actes->Update(acte) != BT_OK)
                return 5;
            modifie = true;
            Signaler(dossier + "modifie");
        }
        Sleep(10);
    }
    actes->Close();
    return 0;
}
