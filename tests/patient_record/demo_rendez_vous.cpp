// Gives a patient of the demo data what the correspondents page shows, for
// the screenshots of that page: three correspondents, e-mails and reminder
// modes, the appointment statuses and three appointments with memos.
//   patient_record_demo_rendez_vous <data file> <patient>
// What is there already is left as it is. Exit code 0 when done.

#include "common32.h"
#include "datastore.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Inserts demo records into the Btrieve tables under fixed keys, so that a second run finds them
// and adds no duplicates. The five tables are opened before anything is written; then the patient
// is read, linked to the correspondents and updated, and the statuses and appointments follow.
// Each appointment shares its key with its memo.
constexpr std::uint32_t kPremierCorrespondant = 9001;
constexpr std::uint32_t kPremiereCle = 900001;

template <class Table, class Record>
void InsererSiAbsent(Table* table, long numero, const Record& r)
{
    // Not finding the key is the normal case on a fresh file, so that status is silenced until the
    // function ends. A result other than BT_OK leads to the insert.
    CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE);
    if (table->GetEqual(0, numero, BT_CLE_SEULE) != BT_OK)
        table->Insert(r);
}

void Parametre(const char* categorie, const char* code, const char* libelle, std::uint8_t drapeau)
{
    CBtrieveParamGeneraux* table = GetBtrieveParamGeneraux();
    TParamGeneraux p{};
    AfxCopyField(p.Categorie, categorie);
    AfxCopyField(p.Code, code);
    AfxCopyField(p.Libelle, libelle);
    p.Statut.Drapeau = drapeau;
    // This GetEqual takes no key value: it searches with the table's own record, which must
    // therefore be filled first.
    table->Parametre() = p;
    CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE);
    if (table->GetEqual(0, BT_CLE_SEULE) != BT_OK)
        table->Insert(p);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
        return 100;
    FixeModeSansFenetre(TRUE);
    FixeFichierDonnees(argv[1]);
    const long patient = std::atol(argv[2]);
    // A table that does not open ends the run before any record is written.
    for (CBTrieveRecordset* t : {static_cast<CBTrieveRecordset*>(GetBtrieveLesPatients()),
                                 static_cast<CBTrieveRecordset*>(GetBtrieveCorrespondants()),
                                 static_cast<CBTrieveRecordset*>(GetBtrieveAgenda()),
                                 static_cast<CBTrieveRecordset*>(GetBtrieveMemoAgenda()),
                                 static_cast<CBTrieveRecordset*>(GetBtrieveParamGeneraux())})
        if (!t->OpenTable(1))
            return 101;
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    // The whole record is copied, changed and written back by Update, so it is locked from the
    // read on; otherwise a change made meanwhile elsewhere could be overwritten.
    if (patients->GetEqual(0, patient, BT_VERROU_ATTENTE) != BT_OK)
        return 102;
    TPatient p = patients->Patient();

    const char* noms[3][2] = {{"LEGRAND", "Sophie"}, {"MOREAU", "Alain"}, {"PETIT", "Claire"}};
    for (std::uint32_t i = 0; i < 3; ++i) {
        TCorrespondant c{};
        c.Numero = kPremierCorrespondant + i;
        AfxCopyField(c.Nom, noms[i][0]);
        AfxCopyField(c.Prenom, noms[i][1]);
        InsererSiAbsent(GetBtrieveCorrespondants(), static_cast<long>(c.Numero), c);
    }
    // These links and the reminder modes are set on every run, whereas an e-mail already entered
    // is kept. Correspondant3 is not touched: the third person, 9003, goes to Correspondant4.
    p.Correspondant1 = kPremierCorrespondant;
    p.Correspondant2 = kPremierCorrespondant + 1;
    p.Correspondant4 = kPremierCorrespondant + 2;
    if (!p.Email1[0])
        AfxCopyField(p.Email1, "patient@exemple.fr");
    p.RappelAucun = 0;
    p.RappelSMS = 1;
    p.RappelEmail = 1;
    p.RappelCourrier = 0;
    p.RappelTelephone = 0;
    patients->Update(p);

    Parametre("EREN", "", "Statuts", 0);
    // The codes ATT and FIN are the ones the appointments below refer to.
    Parametre("EREN", "ATT", "Attendu", 0);
    Parametre("EREN", "ARR", "Arrivé", 1);
    Parametre("EREN", "FIN", "Terminé", 0);

    UINT32 jour = 0, heure = 0;
    DATEtoUINT32(jour, heure);
    // heure is in seconds from midnight: 10 * 3600 + 1800 = 37800 is 10:30.
    const struct {
        int decalage;
        std::uint32_t heure;
        const char* statut;
        const char* memo;
    } rendezVous[] = {{-14, 9 * 3600, "FIN", "Détartrage"}, {2, 10 * 3600 + 1800, "ATT", "Contrôle de la couronne"},
                      {21, 14 * 3600, "", "Empreintes"}};
    std::uint32_t cle = kPremiereCle;
    for (const auto& r : rendezVous) {
        TAgenda a{};
        a.Cle = cle;
        a.NumeroPatient = static_cast<std::uint32_t>(patient);
        a.NumeroPraticien = static_cast<std::uint32_t>(p.NumeroPraticien);
        // A negative offset works through unsigned wrap-around: -14 becomes 4294967282, and adding
        // it to jour gives jour - 14.
        a.Date = jour + static_cast<std::uint32_t>(r.decalage);
        a.Heure = r.heure;
        a.Duree = 30;
        AfxCopyField(a.CodeStatut, r.statut);
        InsererSiAbsent(GetBtrieveAgenda(), static_cast<long>(cle), a);
        TMemoAgenda m{};
        m.Cle = cle;
        AfxCopyField(m.Memo, r.memo);
        // Looked up separately from the appointment, so a missing memo is added even where the
        // appointment exists.
        InsererSiAbsent(GetBtrieveMemoAgenda(), static_cast<long>(cle), m);
        ++cle;
    }
    std::printf("demo: patient %ld ready\n", patient);
    return 0;
}
