// Act cycles in the data library: closing and reopening acts and sheet
// entries, sequence numbers, the balance at the end of a day, the balance
// journal, and the base amount of a key letter on a day.

#include "datastore_fixture.h"

#include <cstring>

namespace {

// Days are plain numbers here, so the tests step around kJour with small offsets. Offsets must
// stay well above 0, because closing reads an end day of 0 as "no end day".
constexpr UINT32 kJour = 45000;
constexpr int kPatient = 7;
constexpr int kPraticien = 3;
constexpr int kAutrePraticien = 9;

// With the defaults the result is an open act of kPatient: cycle 0 and a blank state. The order of
// the last arguments differs from Fiche below: state first, then cycle. A char and an int convert
// into each other, so swapped arguments would still compile.
TActesSPO Acte(int numero, int praticien, UINT32 jour, __int64 montant, char etat = ' ', int cycle = 0,
               int patient = kPatient)
{
    // Value-initialisation zeroes the fields that are not set below, so no stray bytes reach the
    // table.
    TActesSPO a{};
    a.Numero = static_cast<std::uint32_t>(numero);
    a.NumeroPatient = static_cast<std::uint32_t>(patient);
    a.Date = jour;
    a.NumeroPraticien = static_cast<std::uint32_t>(praticien);
    a.Etat = etat;
    a.Montant = montant;
    a.NumeroCycle = static_cast<std::uint8_t>(cycle);
    return a;
}

// Here the cycle comes before the state, as in entry 6 of the closing test: amount 0, cycle 0,
// state 'X'. The amount goes into MontantDate; the balance journal test reads TotauxCycle instead.
TFichePatient Fiche(int numero, std::uint32_t type, int praticien, UINT32 jour, __int64 montant = 0, int cycle = 0,
                    char etat = ' ')
{
    TFichePatient f{};
    f.Numero = static_cast<std::uint32_t>(numero);
    f.NumeroPatient = kPatient;
    f.Date = jour;
    f.Type = type;
    f.NumeroPraticien = praticien;
    f.Etat = etat;
    f.NumeroCycle = static_cast<std::uint8_t>(cycle);
    f.MontantDate.Montant = montant;
    return f;
}

// Fixture for acts and sheet entries. The tests share one recordset per table with the helpers, so
// a helper that reads also moves the position and replaces the buffer that the test sees.
class Cycles : public DataStoreTest {
protected:
    // The base class is set up before the tables are opened. A failed assertion here keeps the
    // test body from running, so the tests can use both pointers without checking them.
    void SetUp() override
    {
        DataStoreTest::SetUp();
        m_actes = GetBtrieveActesSPO();
        m_fiches = GetBtrieveFichesPatient();
        ASSERT_TRUE(m_actes->OpenTable(1));
        ASSERT_TRUE(m_fiches->OpenTable(1));
    }

    // The vector type named at the call picks the overload. A failed insert leaves this helper at
    // once but not the calling test, which then goes on with fewer records; the message names the
    // act.
    void Inserer(const std::vector<TActesSPO>& actes)
    {
        for (const TActesSPO& a : actes)
            ASSERT_EQ(m_actes->Insert(a), BT_OK) << a.Numero;
    }
    void Inserer(const std::vector<TFichePatient>& fiches)
    {
        for (const TFichePatient& f : fiches)
            ASSERT_EQ(m_fiches->Insert(f), BT_OK) << f.Numero;
    }
    // Reads the act again from the table through key 0, so it shows what was stored and not what
    // an earlier read left in the buffer. It moves the current record: check position and buffer
    // before calling it. EXPECT is used because ASSERT cannot return from a function that has a
    // result.
    int CycleDeLActe(int numero)
    {
        EXPECT_EQ(m_actes->GetEqual(0, static_cast<long>(numero)), BT_OK);
        return m_actes->Acte().NumeroCycle;
    }
    // The counterpart for sheet entries, with the same effect on m_fiches. If the number is not
    // found, the test is marked as failed and the value returned is just what the buffer holds.
    int CycleDeLaFiche(int numero)
    {
        EXPECT_EQ(m_fiches->GetEqual(0, static_cast<long>(numero)), BT_OK);
        return m_fiches->Fiche().NumeroCycle;
    }

    // Null until SetUp fetches them from the library's getters; the fixture does not delete them.
    CBtrieveActesSPO* m_actes = nullptr;
    CBtrieveFichesPatient* m_fiches = nullptr;
};

}  // namespace

TEST_F(Cycles, ClosingTakesTheOpenActsOfThePractitionerUpToTheEndDay)
{
    Inserer(std::vector<TActesSPO>{
        Acte(1, kPraticien, kJour - 2, 100),
        Acte(2, kPraticien, kJour, 100),
        Acte(3, kPraticien, kJour + 1, 100),            // after the end day
        Acte(4, kPraticien, kJour - 2, 100, '@'),       // asks before closing: stays open
        Acte(5, kAutrePraticien, kJour - 2, 100),       // another practitioner's
        Acte(6, kPraticien, kJour - 5, 100, ' ', 1),    // closed already
        Acte(7, kPraticien, kJour - 2, 100, ' ', 0, 8), // another patient's
    });
    // The caller's buffer and position survive the operation.
    ASSERT_EQ(m_actes->GetEqual(0, 5L), BT_OK);

    // The end day is included: act 2, dated kJour itself, goes into cycle 2 along with act 1.
    ASSERT_TRUE(m_actes->FermetureDuCycleCourant(2, kPatient, kPraticien, kJour));
    EXPECT_EQ(m_actes->Acte().Numero, 5u);
    // Going on from act 5 to act 6 shows that the place along key 0 was kept too, not just the
    // contents of the buffer.
    EXPECT_EQ(m_actes->GetNext(), BT_OK);
    EXPECT_EQ(m_actes->Acte().Numero, 6u);

    // Expected cycle of act n at index n - 1. Acts 1 and 2 alone pass each condition; act 6 keeps
    // its cycle 1.
    const int attendus[] = {2, 2, 0, 0, 0, 1, 0};
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(CycleDeLActe(n), attendus[n - 1]) << "act " << n;

    // Without an end day every open act of the practitioner goes, whatever its day.
    ASSERT_TRUE(m_actes->FermetureDuCycleCourant(3, kPatient, kPraticien, 0));
    // Act 3 was left open by the first closing because of its day, and now goes into cycle 3. Act
    // 1 stays in cycle 2, since a closing takes open acts alone, and act 4 is still held back by
    // its state '@'.
    EXPECT_EQ(CycleDeLActe(3), 3);
    EXPECT_EQ(CycleDeLActe(1), 2);
    EXPECT_EQ(CycleDeLActe(4), 0);
}

// Besides the types, the entries differ by day, practitioner, state and cycle, so that one call
// meets several reasons for leaving an entry alone.
TEST_F(Cycles, ClosingSheetEntriesPassesOverTheTypesCyclesIgnore)
{
    Inserer(std::vector<TFichePatient>{
        Fiche(1, FICHE_DATEE, kPraticien, kJour, 5000),
        Fiche(2, FICHE_DATEE_C0, kPraticien, kJour + 3, 5000),
        Fiche(3, FICHE_IGNOREE_CYCLES, kPraticien, kJour),
        Fiche(4, FICHE_BILAN_MEDICAL, kPraticien, kJour),
        Fiche(5, FICHE_DOCUMENT_CLASSE, kAutrePraticien, kJour),
        Fiche(6, FICHE_DATEE_60, kPraticien, kJour, 0, 0, 'X'),
        Fiche(7, FICHE_TOTAUX_CYCLE, kPraticien, kJour, 0, 1),
    });
    ASSERT_TRUE(m_fiches->FermetureDuCycleCourant(2, kPatient, kPraticien, kJour));
    // Entry 1 is the one that closes. Entry 2 lies three days past the end day, 3 and 4 are of
    // types that are passed over, 5 belongs to the other practitioner, and 7 was in cycle 1 from
    // the start.
    const int attendus[] = {2, 0, 0, 0, 0, 0, 1};
    for (int n = 1; n <= 7; ++n)
        EXPECT_EQ(CycleDeLaFiche(n), attendus[n - 1]) << "entry " << n;

    // Reopening the cycle gives back its entries and leaves the totals entry of
    // another cycle, and those of other practitioners, alone.
    ASSERT_TRUE(m_fiches->FermetureDuCycleCourant(1, kPatient, kAutrePraticien, 0));
    // At this point entry 1 is the only one in cycle 2. Entry 5 was closed into cycle 1 just above
    // and entry 7 was inserted there, so both must keep their number.
    ASSERT_TRUE(m_fiches->AnnulationDuDernierCycle(2, kPatient, kPraticien));
    EXPECT_EQ(CycleDeLaFiche(1), 0);
    EXPECT_EQ(CycleDeLaFiche(5), 1);
    EXPECT_EQ(CycleDeLaFiche(7), 1);
}

// A cycle number alone does not identify a cycle: acts 2, 3 and 4 all carry number 2, but act 4
// belongs to the other practitioner and must stay closed.
TEST_F(Cycles, CancellingOpensTheActsOfThatCycleOnly)
{
    Inserer(std::vector<TActesSPO>{
        Acte(1, kPraticien, kJour, 100, ' ', 1),
        Acte(2, kPraticien, kJour, 100, ' ', 2),
        Acte(3, kPraticien, kJour, 100, ' ', 2),
        Acte(4, kAutrePraticien, kJour, 100, ' ', 2),
    });
    ASSERT_TRUE(m_actes->AnnulationDuDernierCycle(2, kPatient, kPraticien));
    EXPECT_EQ(CycleDeLActe(1), 1);
    EXPECT_EQ(CycleDeLActe(2), 0);
    EXPECT_EQ(CycleDeLActe(3), 0);
    EXPECT_EQ(CycleDeLActe(4), 2);
    EXPECT_FALSE(m_actes->AnnulationDuDernierCycle(0, kPatient, kPraticien)) << "cycle 0 is the open acts";
}

TEST_F(Cycles, ClosingIsUndoneWithTheTransaction)
{
    Inserer(std::vector<TActesSPO>{Acte(1, kPraticien, kJour, 100), Acte(2, kPraticien, kJour, 100)});
    // The transaction is opened by the caller, and the closing has to run inside it so that the
    // abort below can take its changes back.
    ASSERT_EQ(GetBTrieveDatabase()->BeginExclusiveTransaction(), BT_OK);
    ASSERT_TRUE(m_actes->FermetureDuCycleCourant(1, kPatient, kPraticien, 0));
    // Reading cycle 1 before the abort proves that the closing did write. Without this check, the
    // zeros afterwards would also fit a closing that had done nothing.
    EXPECT_EQ(CycleDeLActe(2), 1);
    ASSERT_EQ(GetBTrieveDatabase()->AbortTransaction(), BT_OK);
    EXPECT_EQ(CycleDeLActe(1), 0);
    EXPECT_EQ(CycleDeLActe(2), 0);

    // A table that is not open closes nothing and says so.
    m_actes->Close();
    // The list of status codes ends with 0, as in the other calls of NePasAfficher.
    m_actes->NePasAfficher(BT_FICHIER_NON_OUVERT, 0);
    EXPECT_FALSE(m_actes->FermetureDuCycleCourant(1, kPatient, kPraticien, 0));
}

// The next number is the highest one in use plus one, looked up separately for each patient and
// type.
TEST_F(Cycles, SequenceNumbersArePerPatientAndType)
{
    // With no entry of that type yet, numbering starts at 1.
    EXPECT_EQ(m_fiches->NumeroSequenceSuivant(kPatient, FICHE_TOTAUX_CYCLE), 1u);
    TFichePatient a = Fiche(1, FICHE_TOTAUX_CYCLE, kPraticien, kJour, 0, 1);
    a.NumeroSequence = 1;
    TFichePatient b = Fiche(2, FICHE_TOTAUX_CYCLE, kAutrePraticien, kJour, 0, 3);
    b.NumeroSequence = 3;
    TFichePatient c = Fiche(3, FICHE_DOCUMENT_CLASSE, kPraticien, kJour);
    c.NumeroSequence = 12;
    Inserer(std::vector<TFichePatient>{a, b, c});
    // Numbers 1 and 3 give 4: the gap at 2 is not filled, and counting the entries would have
    // given 3. Number 12 of the other type does not interfere.
    EXPECT_EQ(m_fiches->NumeroSequenceSuivant(kPatient, FICHE_TOTAUX_CYCLE), 4u) << "every practitioner counts";
    EXPECT_EQ(m_fiches->NumeroSequenceSuivant(kPatient, FICHE_DOCUMENT_CLASSE), 13u);
    EXPECT_EQ(m_fiches->NumeroSequenceSuivant(kPatient + 1, FICHE_TOTAUX_CYCLE), 1u);
}

// The three totals are kept apart: acts in the first, FICHE_DATEE payments in the second and
// FICHE_DATEE_C0 payments in the third, payments being negative.
TEST_F(Cycles, BalanceAtTheEndOfADayLeavesOutLaterItems)
{
    Inserer(std::vector<TActesSPO>{
        Acte(1, kPraticien, kJour - 1, 300000),
        Acte(2, kPraticien, kJour + 1, 200000),
        Acte(3, kAutrePraticien, kJour, 70000),
    });
    Inserer(std::vector<TFichePatient>{
        Fiche(1, FICHE_DATEE, kPraticien, kJour, 100000),
        Fiche(2, FICHE_DATEE_C0, kPraticien, kJour, 50000),
        Fiche(3, FICHE_DATEE_C0, kPraticien, kJour + 1, 25000),
        Fiche(4, FICHE_IGNOREE_CYCLES, kPraticien, kJour, 999999),
    });
    // Starting from 1 instead of 0 shows that the function overwrites the totals and does not add
    // to them.
    __int64 t1 = 1, t2 = 1, t3 = 1;
    ASSERT_EQ(CalculSoldesCycle(kJour, kPatient, 0, kPraticien, &t1, &t2, &t3, 0), BT_OK);
    // Act 2 and entry 3 are dated the day after, act 3 is another practitioner's, and the 999999
    // of entry 4 is of a type that does not count.
    EXPECT_EQ(t1, 300000);
    EXPECT_EQ(t2, -100000);
    EXPECT_EQ(t3, -50000);
    // Without a practitioner, act 3 joins in: 300000 + 70000.
    ASSERT_EQ(CalculSoldesCycle(kJour, kPatient, 0, 0, &t1, &t2, &t3, 0), BT_OK);
    EXPECT_EQ(t1, 370000) << "practitioner 0: every practitioner";

    // Up to the last item, the same totals as the patient's balance.
    __int64 p1 = 0, p2 = 0, p3 = 0;
    ASSERT_EQ(CalculSoldesPatient(kPatient, 0, kPraticien, &p1, &p2, &p3, 0), BT_OK);
    // No item is later than kJour + 1, so the limit leaves nothing out: 300000 + 200000 for the
    // acts, -100000, and -50000 - 25000 for the last total.
    ASSERT_EQ(CalculSoldesCycle(kJour + 1, kPatient, 0, kPraticien, &t1, &t2, &t3, 0), BT_OK);
    EXPECT_EQ(t1, p1);
    EXPECT_EQ(t2, p2);
    EXPECT_EQ(t3, p3);
}

TEST_F(Cycles, TheBalanceJournalAddsUpToTheCyclesStillClosed)
{
    // Somme is worked out from the three totals: 300000 - 100000 - 50000 = 150000. The second call
    // stores an entry with each sign reversed, so the pair adds up to zero.
    ASSERT_EQ(m_fiches->EnregistrerSoldeCloture(kPatient, kPraticien, 300000, -100000, -50000, "EURO", 2), BT_OK);
    ASSERT_EQ(m_fiches->ExtournerSoldeCloture(kPatient, kPraticien, 300000, -100000, -50000, "EUR", 0), BT_OK);

    CPtrArray journal;
    ASSERT_EQ(m_fiches->LireEnregistrementsPatient(kPatient, journal, FICHE_IGNOREE_CYCLES), 2);
    const auto* cloture = static_cast<const TFichePatient*>(journal[0]);
    const auto* extourne = static_cast<const TFichePatient*>(journal[1]);
    EXPECT_NE(cloture->Numero, extourne->Numero);
    EXPECT_EQ(cloture->NumeroPraticien, kPraticien);
    EXPECT_EQ(cloture->NumeroSequence, 2u);
    EXPECT_EQ(cloture->TotauxCycle.Somme, 150000);
    EXPECT_EQ(cloture->TotauxCycle.Total2, -100000);
    EXPECT_STREQ(cloture->TotauxCycle.Devise, "EURO") << "four characters kept";
    // No day is passed in, so the method has to fill it itself.
    EXPECT_NE(cloture->Date, 0u);
    EXPECT_EQ(extourne->TotauxCycle.Somme, -150000);
    EXPECT_EQ(extourne->TotauxCycle.Total1, -300000);
    EXPECT_EQ(extourne->TotauxCycle.Total3, 50000);
    // cloture and extourne point to records held by the array. They are not used past this line,
    // and the array is filled again further down.
    CBTrieveRecordset::LibereEnregistrements(journal);

    // The journal is no payment and no open item.
    __int64 t1 = 0, t2 = 0, t3 = 0;
    ASSERT_EQ(CalculSoldesPatient(kPatient, 0, kPraticien, &t1, &t2, &t3, 0), BT_OK);
    EXPECT_EQ(t1 + t2 + t3, 0);
    // Closing succeeds even though there is nothing here for it to close: the two journal entries
    // are of a type it passes over and stay in cycle 0.
    ASSERT_TRUE(m_fiches->FermetureDuCycleCourant(3, kPatient, kPraticien, 0));
    ASSERT_EQ(m_fiches->LireEnregistrementsPatient(kPatient, journal, FICHE_IGNOREE_CYCLES), 2);
    EXPECT_EQ(static_cast<const TFichePatient*>(journal[1])->NumeroCycle, 0);
    CBTrieveRecordset::LibereEnregistrements(journal);
}

// --- base amounts of the key letters ------------------------------------

namespace {

// A key letter holds its current value since debut and, where jourNouvelle is not 0, a new value
// from that day on. Amounts are in ten-thousandths, so 2.09 is 20900.
TParamGeneraux LettreCle(const char* code, UINT32 debut, __int64 valeur, UINT32 jourNouvelle, __int64 nouvelle,
                         const char* devise = "EUR")
{
    TParamGeneraux p{};
    AfxCopyField(p.Categorie, "LC");
    AfxCopyField(p.Code, code);
    p.LettreCle.DateDebut = debut;
    p.LettreCle.Valeur = valeur;
    p.LettreCle.DateNouvelleValeur = jourNouvelle;
    p.LettreCle.NouvelleValeur = nouvelle;
    AfxCopyField(p.LettreCle.Devise, devise);
    return p;
}

// The rate is kept in the same LettreCle.Valeur field as an amount, but in millionths of a euro:
// 152449 means that one franc is 0.152449 EUR.
TParamGeneraux Devise(const char* code, __int64 millioniemes)
{
    TParamGeneraux p{};
    AfxCopyField(p.Categorie, "DEV");
    AfxCopyField(p.Code, code);
    p.LettreCle.Valeur = millioniemes;
    return p;
}

// A past period of a key letter, with both end days included; the two SC periods below adjoin
// without overlapping, at kJour - 51 and kJour - 50.
THistorique Periode(const char* code, UINT32 debut, UINT32 fin, __int64 valeur)
{
    THistorique h{};
    h.DateDebut = debut;
    h.DateFin = fin;
    h.Genre = 10;
    AfxCopyField(h.CodeLettreCle, code);
    h.Valeur = valeur;
    AfxCopyField(h.Devise, "EUR");
    return h;
}

}  // namespace

TEST_F(Cycles, BaseAmountFollowsTheKeyLetterValueOfTheDay)
{
    CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
    CBtrieveHistoriques* historiques = GetBtrieveHistoriques();
    ASSERT_TRUE(parametres->OpenTable(1));
    ASSERT_TRUE(historiques->OpenTable(1));
    // SC: 2.09 since kJour, 2.50 from kJour + 10; periods before kJour.
    ASSERT_EQ(parametres->Insert(LettreCle("SC", kJour, 20900, kJour + 10, 25000)), BT_OK);
    ASSERT_EQ(parametres->Insert(LettreCle("D", kJour, 17500, 0, 0)), BT_OK);
    ASSERT_EQ(parametres->Insert(Devise("EUR", 1000000)), BT_OK);
    ASSERT_EQ(parametres->Insert(Devise("FRF", 152449)), BT_OK);
    ASSERT_EQ(historiques->Insert(Periode("SC", kJour - 100, kJour - 51, 18000)), BT_OK);
    ASSERT_EQ(historiques->Insert(Periode("SC", kJour - 50, kJour - 1, 19300)), BT_OK);
    // This period covers the same days as the second SC period, so the lookup has to match the
    // code as well as the day.
    ASSERT_EQ(historiques->Insert(Periode("D", kJour - 50, kJour - 1, 1)), BT_OK);

    // The caller holds a key letter while it computes: nothing moves.
    ASSERT_EQ(parametres->GetEqual(0, "LC", BT_VERROU_ATTENTE), BT_OK);
    // The code is remembered instead of being written out, as the test does not depend on which
    // key letter GetEqual found first.
    const CString tenu = AfxFieldText(parametres->Parametre().Code);

    const char euros[5] = "EUR";
    // The coefficient is in hundredths and the result in ten-thousandths, rounded to the cent.
    // 1700 x 20900 / 100 = 355300 is already whole cents; 150 x 20900 / 100 = 31350 is half a cent
    // over and goes up to 31400.
    struct Cas {
        const char* code;
        UINT32 coefficient;
        UINT32 jour;
        __int64 attendu;
    } cas[] = {
        {"SC", 100, kJour, 20900},          // current value
        {"sc", 1700, kJour + 9, 355300},    // coefficient 17, the code without regard to case
        {"SC", 150, kJour, 31400},          // 1.5 x 2.09 = 3.135, to the cent
        {"SC", 100, kJour + 10, 25000},     // the new value from its day on
        {"SC", 100, kJour - 1, 19300},      // the closed period that holds the day
        {"SC", 100, kJour - 60, 18000},
        {"SC", 100, kJour - 500, 20900},    // before any known period: the current value
        {"D", 100, kJour + 400, 17500},     // no new value
        {"XX", 100, kJour, 0},              // unknown key letter
        {"", 100, kJour, 0},
    };
    for (const Cas& c : cas)
        EXPECT_EQ(parametres->CalculBaseSS(c.code, c.coefficient, euros, c.jour), c.attendu)
            << c.code << " " << c.coefficient << " " << c.jour - kJour;

    // In the act's currency: 2.09 EUR is 13.71 FRF.
    const char francs[5] = "FRF";
    // 2.09 / 0.152449 = 13.7095, rounded to 13.71 and stored as 137100.
    EXPECT_EQ(parametres->CalculBaseSS("SC", 100, francs, kJour), 137100);
    // Without a currency the amount comes back in euros.
    EXPECT_EQ(parametres->CalculBaseSS("SC", 100, nullptr, kJour), 20900);

    EXPECT_EQ(AfxFieldText(parametres->Parametre().Code), tenu);
    EXPECT_EQ(parametres->Update(), BT_OK) << "the held record is still this table's";
}
