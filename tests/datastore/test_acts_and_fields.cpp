// The data library's operations for acts made outside the acts module (their
// reimbursement, their filing on the patient's sheet), the data fields that
// documents merge, and the appointments of a chair over some days.

#include "datastore_fixture.h"
#include "record_fields.h"

#include <cstring>

namespace {

constexpr UINT32 kJour = 45000;

// The value has been in force for 100 days on kJour, so it is the one that applies to acts of that
// day.
TParamGeneraux LettreCle(const char* code, __int64 valeur)
{
    TParamGeneraux p{};
    AfxCopyField(p.Categorie, "LC");
    AfxCopyField(p.Code, code);
    p.LettreCle.DateDebut = kJour - 100;
    p.LettreCle.Valeur = valeur;
    AfxCopyField(p.LettreCle.Devise, "EUR");
    return p;
}

// Rates are in hundredths of a percent: 7000 is 70 %.
TPatient Assure(int numero, int regime, std::uint32_t taux1)
{
    TPatient p{};
    p.Numero = numero;
    AfxCopyField(p.Nom, "ASSURE");
    p.NumeroRegime = regime;
    p.FixeTauxRegime(1, taux1);
    p.FixeTauxRegime(2, 1234); // never the act's rate
    return p;
}

// An act without a fee: only the key letter, the coefficient and the day matter to the
// reimbursement base.
TActesSPO Acte(int patient, const char* lettreCle, std::uint32_t coefficient)
{
    TActesSPO a{};
    a.Numero = 1;
    a.NumeroPatient = static_cast<std::uint32_t>(patient);
    a.Date = kJour;
    AfxCopyField(a.CodeLettreCle, lettreCle);
    AfxCopyField(a.Devise, "EUR");
    a.Coefficient = coefficient;
    return a;
}

class ActesImportes : public DataStoreTest {
protected:
    void SetUp() override
    {
        DataStoreTest::SetUp();
        // The base fixture opens the patients table only; these are the further tables that the
        // computation and the filing work with.
        ASSERT_TRUE(GetBtrieveParamGeneraux()->OpenTable(1));
        ASSERT_TRUE(GetBtrieveHistoriques()->OpenTable(1));
        ASSERT_TRUE(GetBtrieveActesSPO()->OpenTable(1));
        ASSERT_TRUE(GetBtrieveFichesPatient()->OpenTable(1));
        ASSERT_TRUE(GetBtrievePraticiens()->OpenTable(1));
        ASSERT_EQ(GetBtrieveParamGeneraux()->Insert(LettreCle("SC", 20900)), BT_OK);
        ASSERT_EQ(GetBtrieveParamGeneraux()->Insert(LettreCle("D", 17500)), BT_OK);
        InsererPatients({Assure(5, 1, 7000), Assure(6, 0, 7000), Assure(7, 2, 0), Patient(8, "AUTRE")});
    }
};

}  // namespace

TEST_F(ActesImportes, TheReimbursementIsTheBaseOfTheDayAtTheSchemesFirstRate)
{
    // The base is coefficient x value / 100, for example 1700 x 20900 / 100 = 355300. The amount
    // paid back is rounded to the cent, which is 100 units: 70 % of 355300 is 248710 and gives
    // 248700, while 70 % of 52500 is 36750 and goes up to 36800.
    struct Cas {
        int patient;
        const char* lettreCle;
        std::uint32_t coefficient;
        __int64 base;
        std::uint32_t taux;
        __int64 rembourse;
    } cas[] = {
        {5, "SC", 100, 20900, 7000, 14600},  // 70 % of 2.09 = 1.463, to the cent
        {5, "SC", 1700, 355300, 7000, 248700},
        {5, "d", 300, 52500, 7000, 36800},  // the key letter without regard to case
        {6, "SC", 100, 20900, 0, 0},        // no compulsory scheme: nothing paid back
        {7, "SC", 100, 20900, 0, 0},        // a scheme at 0 %
        {5, "", 100, 0, 7000, 0},           // an act without a key letter
        {5, "XX", 100, 0, 7000, 0},         // a key letter without a value
    };
    for (const Cas& c : cas) {
        TActesSPO acte = Acte(c.patient, c.lettreCle, c.coefficient);
        acte.MontantRembourse = 999; // what an earlier computation left
        EXPECT_EQ(GetBtrieveActesSPO()->CalculRmbt(&acte, nullptr, 0), BT_OK) << c.patient << c.lettreCle;
        EXPECT_EQ(acte.BaseRemboursement, c.base) << c.patient << " " << c.lettreCle << " " << c.coefficient;
        EXPECT_EQ(acte.TauxRemboursement, c.taux) << c.patient << " " << c.lettreCle;
        EXPECT_EQ(acte.MontantRembourse, c.rembourse) << c.patient << " " << c.lettreCle << " " << c.coefficient;
    }
}

TEST_F(ActesImportes, TheReimbursementOfAnUnknownPatientFailsAndLeavesThePatientsTableAlone)
{
    // Makes patient 8 the current record, so that the last check can tell whether the computation
    // moved the table.
    ASSERT_EQ(m_patients->GetEqual(0, 8L), BT_OK);
    TActesSPO acte = Acte(99, "SC", 100);
    acte.MontantRembourse = 999;
    // The missing patient is expected here, so its status is kept from bringing up a message box;
    // the setting is cleared right after the call.
    m_patients->NePasAfficher(BT_CLE_NON_TROUVEE, 0);
    EXPECT_EQ(GetBtrieveActesSPO()->CalculRmbt(&acte, nullptr, 0), BT_CLE_NON_TROUVEE);
    m_patients->NePasAfficher(0);
    // On failure the amounts are set to 0, so the 999 from before cannot be mistaken for a result.
    EXPECT_EQ(acte.MontantRembourse, 0);
    EXPECT_EQ(acte.BaseRemboursement, 0);

    // The patient's record handed over is used as it is; the table's
    // current record is still the one read before.
    const TPatient donne = Assure(99, 1, 5000);
    EXPECT_EQ(GetBtrieveActesSPO()->CalculRmbt(&acte, &donne, 0), BT_OK);
    EXPECT_EQ(acte.MontantRembourse, 10500); // 50 % of 2.09 = 1.045, halves away from zero
    EXPECT_EQ(m_patients->Patient().Numero, 8);
}

TEST_F(ActesImportes, AnActIsFiledOnItsPatientsSheetAsADatedEntry)
{
    CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
    TFichePatient autre{};
    autre.Numero = 40;
    autre.NumeroPatient = 8;
    autre.Type = FICHE_DATEE;
    // An entry of another patient is inserted and made current, which lets the test check both the
    // number given to the new entry and the position of the table.
    ASSERT_EQ(fiches->Insert(autre), BT_OK);
    ASSERT_EQ(fiches->GetEqual(0, 40L), BT_OK);

    TActesSPO acte = Acte(5, "SC", 100);
    acte.Numero = 77;
    acte.Heure = 1234;
    acte.NumeroPraticien = 3;
    ASSERT_EQ(fiches->ClasserActe(acte, 2), BT_OK);
    EXPECT_EQ(fiches->Fiche().Numero, 40u) << "the table's current record stays";

    CPtrArray entrees;
    ASSERT_EQ(fiches->LireEnregistrementsPatient(5, entrees), 1);
    // Copied before the array's records are released on the next line.
    const TFichePatient f = *static_cast<const TFichePatient*>(entrees[0]);
    CBTrieveRecordset::LibereEnregistrements(entrees);
    EXPECT_GT(f.Numero, 40u);
    EXPECT_EQ(f.Type, static_cast<std::uint32_t>(FICHE_DATEE_60));
    EXPECT_EQ(f.Date, kJour);
    EXPECT_EQ(f.Heure, 1234u);
    EXPECT_EQ(f.NumeroPraticien, 3);
    EXPECT_EQ(f.Etat, ' ');
    EXPECT_EQ(f.NumeroUtilisateur, 2);
    EXPECT_EQ(f.NumeroCycle, 0) << "an open act";
    EXPECT_EQ(f.Zone55, 0u) << "not a closed act";
    EXPECT_EQ(f.Acte.NumeroActe, 77u);

    // Filed entries of acts are no payments: the balance is the act's fee.
    TActesSPO garde = acte;
    // The act itself is stored only now, with its fee. If the filed entry counted as a payment,
    // the three totals would not add up to 50000.
    garde.Montant = 50000;
    ASSERT_EQ(GetBtrieveActesSPO()->Insert(garde), BT_OK);
    __int64 t1 = 0, t2 = 0, t3 = 0;
    ASSERT_EQ(CalculSoldesPatient(5, 0, 0, &t1, &t2, &t3, 0), BT_OK);
    EXPECT_EQ(t1 + t2 + t3, 50000);
}

TEST_F(ActesImportes, AnActWithoutNumberOrPatientIsNotFiled)
{
    CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
    TActesSPO sansNumero = Acte(5, "SC", 100);
    sansNumero.Numero = 0;
    TActesSPO sansPatient = Acte(0, "SC", 100);
    // Both refusals are checked on the same empty table, so the count of 0 at the end covers them
    // together.
    for (const TActesSPO& a : {sansNumero, sansPatient})
        EXPECT_NE(fiches->ClasserActe(a), BT_OK);
    EXPECT_EQ(fiches->GetRecordCount(), 0);
}

TEST_F(ActesImportes, AFiledActIsUndoneWithItsTransaction)
{
    CBTrieveDatabase* base = GetBTrieveDatabase();
    // ClasserActe has to write inside the transaction already open; a write of its own outside it
    // would survive the abort.
    ASSERT_EQ(base->BeginExclusiveTransaction(), BT_OK);
    TActesSPO acte = Acte(5, "SC", 100);
    ASSERT_EQ(GetBtrieveFichesPatient()->ClasserActe(acte), BT_OK);
    ASSERT_EQ(base->AbortTransaction(), BT_OK);
    EXPECT_EQ(GetBtrieveFichesPatient()->GetRecordCount(), 0);
}

// --- data fields ---------------------------------------------------------

TEST_F(ActesImportes, DataFieldsGiveTheCurrentRecordsFieldsAsTexts)
{
    CFileChampsDeDonnees* champs = GetFileChampsDeDonnees();
    ASSERT_NE(champs, nullptr);
    // An empty current record must give an empty text and not "0" or an error.
    m_patients->ClearRecord();
    EXPECT_EQ(champs->ValeurChaineDuChamps(3, 1), "") << "no patient read";

    TPatient p = Patient(31, "DUPONT");
    AfxCopyField(p.Prenom, "Émile");
    AfxCopyField(p.Ville, "Nîmes");
    AfxCopyField(p.NumeroSecu, "1850130123456");
    p.DateNaissance = FaireDateNaissance(7, 3, 1985);
    InsererPatients({p});
    ASSERT_EQ(m_patients->GetEqual(0, 31L), BT_OK);

    TPraticien praticien{};
    praticien.Numero = 3;
    // A field filled to its last byte has no end mark, so the text must be limited by the size of
    // the field: "ABCD" is expected, with nothing of the next field behind it.
    std::memcpy(praticien.CodeCourt, "ABCD", 4); // fills the field, no terminator
    AfxCopyField(praticien.Nom, "MARTIN");
    ASSERT_EQ(GetBtrievePraticiens()->Insert(praticien), BT_OK);

    AfxCopyField(GetFileCabinet()->Cabinet().Identification, "Cabinet du Port");

    // The field number selects the source: in these cases 1 to 16 come from the patient, 101 to
    // 104 from the practitioner and 201 from the practice record. Unknown numbers, negative ones
    // included, give an empty text.
    struct Cas {
        int champ;
        int enregistrement;
        const char* attendu;
    } cas[] = {
        {1, 1, "31"},           {3, 1, "DUPONT"},   {5, 1, "Émile"}, {10, 1, "Nîmes"},
        {15, 1, "07/03/1985"},  {16, 1, "1850130123456"},
        {2, 1, ""},             // an empty field
        {101, 1, "3"},          {102, 1, "ABCD"},   {104, 1, "MARTIN"},
        {201, 1, "Cabinet du Port"},
        {3, 2, ""},             // no other record than the current one
        {0, 1, ""},             {99, 1, ""},        {29999, 1, ""}, {-1, 1, ""},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(champs->ValeurChaineDuChamps(c.champ, c.enregistrement), c.attendu)
            << c.champ << "/" << c.enregistrement;
    EXPECT_TRUE(CFileChampsDeDonnees::EstChampConnu(3));
    EXPECT_FALSE(CFileChampsDeDonnees::EstChampConnu(99));
}

// --- appointments of a chair -----------------------------------------------

namespace {

// Filled by the window procedure below, which can be given no other place to write to; it has to
// be emptied before each read.
std::vector<std::uint32_t> g_recus;
LRESULT CALLBACK RecepteurRendezVous(HWND h, UINT message, WPARAM w, LPARAM l)
{
    if (message == WM_APP + 9) {
        // Keeps the key and not the pointer, so the list does not depend on how long the record
        // exists.
        g_recus.push_back(reinterpret_cast<const TAgenda*>(l)->Cle);
        return 1;
    }
    return DefWindowProcA(h, message, w, l);
}

}  // namespace

TEST_F(ActesImportes, AChairReadsItsOwnAppointmentsAndNoChairOnlyThoseWithout)
{
    CBtrieveAgenda* agenda = GetBtrieveAgenda();
    ASSERT_TRUE(agenda->OpenTable(1));
    auto rdv = [](std::uint32_t cle, const char* fauteuil, std::uint32_t heure) {
        TAgenda a{};
        a.Cle = cle;
        a.NumeroPraticien = 1;
        AfxCopyField(a.CodeFauteuil, fauteuil);
        a.Date = kJour;
        a.Heure = heure;
        return a;
    };
    // Two appointments have no chair and two name the same chair in different case. The hours rise
    // with the keys, so the expected lists are in order of time.
    for (const TAgenda& a : {rdv(1, "F1", 100), rdv(2, "", 200), rdv(3, "f1", 300), rdv(4, "F2", 400),
                             rdv(5, "", 500)})
        ASSERT_EQ(agenda->Insert(a), BT_OK);

    WNDCLASSA classe{};
    classe.lpfnWndProc = RecepteurRendezVous;
    classe.hInstance = GetModuleHandleA(nullptr);
    classe.lpszClassName = "QxRecepteurFauteuil";
    RegisterClassA(&classe);
    // A message-only window is enough: it is never shown and serves just to receive the records.
    HWND fenetre =
        CreateWindowA(classe.lpszClassName, "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, classe.hInstance, nullptr);
    ASSERT_NE(fenetre, nullptr);
    struct Cas {
        const char* fauteuil;
        std::vector<std::uint32_t> attendus;
    } cas[] = {
        {"", {2, 5}},   // no chair: only the appointments without one
        {nullptr, {2, 5}},
        {"F1", {1, 3}}, // a chair without regard to case
        {"f1", {1, 3}},
        {"F2", {4}},
        {"F3", {}},
    };
    for (const Cas& c : cas) {
        g_recus.clear();
        // The records are checked straight after the call with no message loop in between, so they
        // must be sent to the window and not posted. The return value is the number of
        // appointments delivered, 0 for the unknown chair F3.
        EXPECT_EQ(agenda->LireAgendaEntreDeuxDates(1, c.fauteuil, kJour, kJour, fenetre, WM_APP + 9),
                  static_cast<int>(c.attendus.size()));
        EXPECT_EQ(g_recus, c.attendus) << "chair [" << (c.fauteuil ? c.fauteuil : "null") << "]";
    }
    DestroyWindow(fenetre);
}
