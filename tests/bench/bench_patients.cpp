// bench_patients <data folder>: fills a copy of the demo data up to the
// record benchmark's number of patients. Each added patient is a copy of one
// of the demo's patients (scheme, insurers, practitioner, address, rates)
// under a number and a name of its own, without note, photo, links or
// file number, so that opening it asks nothing of the user. Patients already
// there are kept; a second run adds nothing. Answers 0 when the file holds
// every patient of the benchmark.

#include "common32.h"
#include "datastore.h"
#include "patients_du_banc.h"

#include <cstdio>
#include <string>
#include <vector>

namespace {

int Echec(const char* quoi)
{
    std::fprintf(stderr, "bench_patients: %s\n", quoi);
    return 1;
}

// The demo's patients, the models of the added ones (numbers below the
// benchmark's own).
std::vector<TPatient> Modeles(CBtrieveLesPatients* table)
{
    std::vector<TPatient> modeles;
    for (int st = table->GetFirstByKey(0); st == BT_OK && table->Patient().Numero < banc::kPremierPatientDuBanc;
         st = table->GetNext())
        modeles.push_back(table->Patient());
    return modeles;
}

TPatient PatientDuBanc(const TPatient& modele, int numero)
{
    TPatient p = modele;
    p.Numero = numero;
    AfxCopyField(p.Nom, banc::NomDuPatient(numero).c_str());
    AfxCopyField(p.Prenom, banc::PrenomDuPatient(numero).c_str());
    AfxCopyField(p.NomJeuneFille, "");
    AfxCopyField(p.NumeroODF, "");
    AfxCopyField(p.NumeroFiche, "");
    if (p.NumeroSecu[0])
        AfxCopyField(p.NumeroSecu, std::to_string(1000000000000LL + numero).c_str());
    p.NumeroLien1 = p.NumeroLien2 = 0;
    p.NumeroPostIt = 0;
    p.NumeroPhoto = 0;
    return p;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: bench_patients <data folder>\n");
        return 2;
    }
    FixeModeSansFenetre(TRUE);
    CString fichier = argv[1];
    AddBackSlash(fichier);
    fichier += "DATAS.dex";
    if (GetFileAttributesA(fichier) == INVALID_FILE_ATTRIBUTES)
        return Echec("no data file in that folder");
    FixeFichierDonnees(fichier);
    CBtrieveLesPatients* table = GetBtrieveLesPatients();
    if (!table->OpenTable(1))
        return Echec("the patients table does not open");
    table->NePasAfficher(BT_FIN_DE_FICHIER, BT_CLE_NON_TROUVEE, 0);

    const std::vector<TPatient> modeles = Modeles(table);
    if (modeles.empty())
        return Echec("the data file holds no demo patient to copy");
    int dernier = 0;
    if (table->GetLastByKey(0) == BT_OK)
        dernier = table->Patient().Numero;
    const int premier = dernier + 1;

    CBTrieveDatabase* base = GetBTrieveDatabase();
    base->BeginExclusiveTransaction();
    int ajoutes = 0;
    for (int n = premier; n <= banc::kPatientsDuBanc; ++n, ++ajoutes)
        if (table->Insert(PatientDuBanc(modeles[static_cast<std::size_t>(n) % modeles.size()], n)) != BT_OK) {
            base->AbortTransaction();
            return Echec("an insert failed");
        }
    if (base->EndTransaction() != BT_OK)
        return Echec("the transaction was not kept");

    // What the driver relies on: the last patient there, under its name.
    const int st = table->GetEqual(0, static_cast<long>(banc::kPatientsDuBanc));
    const bool complet = st == BT_OK && banc::NomDuPatient(banc::kPatientsDuBanc) == table->Patient().Nom;
    std::printf("bench_patients: %d patients added after number %d\n", ajoutes, premier - 1);
    table->Close();
    base->Reset();
    FixeFichierDonnees(nullptr);
    return complet ? 0 : Echec("the last patient is not there");
}
