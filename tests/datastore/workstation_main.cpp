// A second workstation on the same data file, driven by the tests:
//   verrou <data file> <patient> <folder>   holds the patient until <folder>fin exists
//   attendre <data file> <patient> <ms>     waits up to ms for the patient; exit code = status
//   ecrire <data file> <progress file>      inserts patients one by one, each kept,
//                                           writing the count kept so far, until killed
//   numeros <data file> <count> <out file>  takes that many next numbers, one per line
//   prendre <data file> <patient> <count> <folder>
//                                           once <folder>pret exists, that many times holds
//                                           the patient and renames it "PRISn", writing to
//                                           <folder>prises "status lock-ms update-ms" per line

#include "datastore.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

bool Existe(const std::string& chemin)
{
    return GetFileAttributesA(chemin.c_str()) != INVALID_FILE_ATTRIBUTES;
}

void Ecrire(const std::string& chemin, const std::string& texte)
{
    // Written whole then renamed, so that a reader never sees half a line.
    const std::string temp = chemin + ".tmp";
    HANDLE f = CreateFileA(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return;
    DWORD ecrits = 0;
    WriteFile(f, texte.data(), static_cast<DWORD>(texte.size()), &ecrits, nullptr);
    CloseHandle(f);
    MoveFileExA(temp.c_str(), chemin.c_str(), MOVEFILE_REPLACE_EXISTING);
}

TPatient PatientNumero(int numero)
{
    TPatient p{};
    p.Numero = numero;
    char nom[33];
    std::snprintf(nom, sizeof nom, "POSTE%06d", numero);
    AfxCopyField(p.Nom, nom);
    return p;
}

double MaintenantMs()
{
    LARGE_INTEGER frequence, t;
    QueryPerformanceFrequency(&frequence);
    QueryPerformanceCounter(&t);
    return 1000.0 * static_cast<double>(t.QuadPart) / static_cast<double>(frequence.QuadPart);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 100;
    const std::string ordre = argv[1];
    FixeModeSansFenetre(TRUE);
    FixeFichierDonnees(argv[2]);
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    if (!patients->OpenTable(1))
        return 101;

    if (ordre == "verrou" && argc >= 5) {
        const int st = patients->GetEqual(0, std::atol(argv[3]), BT_VERROU_ATTENTE);
        if (st != BT_OK)
            return st;
        const std::string dossier = argv[4];
        Ecrire(dossier + "pret", "1");
        for (int i = 0; i < 3000 && !Existe(dossier + "fin"); ++i)
            Sleep(10);
        patients->Unlock();
        return 0;
    }
    if (ordre == "attendre" && argc >= 5) {
        FixeDelaiAttenteVerrou(static_cast<DWORD>(std::atol(argv[4])));
        patients->NePasAfficher(BT_ENREGISTREMENT_VERROUILLE, 0);
        return patients->GetEqual(0, std::atol(argv[3]), BT_VERROU_ATTENTE);
    }
    if (ordre == "ecrire" && argc >= 4) {
        for (int n = 1; n <= 1000000; ++n) {
            TPatient p = PatientNumero(n);
            if (patients->Insert(p) != BT_OK)
                return 102;
            Ecrire(argv[3], std::to_string(n));
        }
        return 0;
    }
    if (ordre == "numeros" && argc >= 5) {
        std::string sortie;
        const int nombre = std::atoi(argv[3]);
        for (int i = 0; i < nombre; ++i) {
            const long n = DonneNumeroSuivant(patients);
            TPatient p = PatientNumero(static_cast<int>(n));
            patients->Insert(p);
            sortie += std::to_string(n) + "\n";
        }
        Ecrire(argv[4], sortie);
        return 0;
    }
    if (ordre == "prendre" && argc >= 6) {
        const long numero = std::atol(argv[3]);
        const int fois = std::atoi(argv[4]);
        const std::string dossier = argv[5];
        for (int i = 0; i < 3000 && !Existe(dossier + "pret"); ++i)
            Sleep(10);
        std::string sortie;
        for (int i = 1; i <= fois; ++i) {
            const double debut = MaintenantMs();
            int st = patients->GetEqual(0, numero, BT_VERROU_ATTENTE);
            const double pris = MaintenantMs();
            if (st == BT_OK) {
                AfxCopyField(patients->Patient().Nom, ("PRIS" + std::to_string(i)).c_str());
                st = patients->Update();
            }
            const double ecrit = MaintenantMs();
            char ligne[64];
            std::snprintf(ligne, sizeof ligne, "%d %.1f %.1f\n", st, pris - debut, ecrit - pris);
            sortie += ligne;
            Sleep(30);
        }
        Ecrire(dossier + "prises", sortie);
        return 0;
    }
    return 103;
}
