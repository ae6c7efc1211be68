// Act cycles and the base amounts update on the main frame, in the test's
// own process: the frame over a plain window, a workstation's data file, the
// French language library; the dialogs and boxes are answered by the test.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "cadre_de_test.h"
#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "qx_ids.h"
#include "poste_en_processus.h"
#include "startup_fixture.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

constexpr int kPatient = 12;
constexpr int kPraticien = 3;
constexpr int kAutrePraticien = 8;
// Ini section that the frame's cycle commands and these tests both use: "Courant" holds the cycle
// chosen for viewing, "Total" the number of the last cycle in existence, as the closings and
// cancellations below show.
constexpr char kSection[] = "Propriétés\\Cycle";

// Gives today as a whole day number, so a test can write jour - 10 or T + 3 for another day; the
// time that DATEtoUINT32 returns as well is dropped.
UINT32 Aujourdhui()
{
    UINT32 jour = 0;
    UINT32 heure = 0;
    DATEtoUINT32(jour, heure);
    return jour;
}

// Box texts are looked up by number in the loaded language resources, so the comparisons follow
// the resource and not a wording copied into the tests.
std::string Texte(UINT id)
{
    return QLLoadString(id).GetString();
}

// An update handler's answer.
class CEtatCommande : public CCmdUI {
public:
    explicit CEtatCommande(UINT id) { m_nID = id; }
    // Only records the answer: the base method would act on a menu item or a control, and there is
    // none here. As it does not set m_bEnableChanged either, DoUpdate must be called with FALSE,
    // or MFC would call Enable a second time and overwrite the handler's answer.
    void Enable(BOOL bOn) override { m_bActive = bOn; }
    BOOL m_bActive = -1;
};

// Gives each test a workstation, a document with patient 12 and practitioner 3 open, and a frame
// to send commands to. The static helpers write records straight into the tables and read them
// back, so a test sets up its data, runs a command, then compares tables, ini values and posted
// messages.
class CyclesDuCadre : public ::testing::Test {
protected:
    // The workstation comes first because the document, the frame and the tables used further down
    // all work inside it. A failed ASSERT leaves SetUp at once and the test body is not run.
    void SetUp() override
    {
        m_environnement =
            std::make_unique<PosteEnProcessus>("test_cycles", PosteEnProcessus::Ressources::Langue);
        ASSERT_TRUE(m_environnement->Pret());
        m_document = std::make_unique<CQUARTELIS32Doc>();
        m_cadre = std::make_unique<CCadreDeTest>();
        ASSERT_TRUE(m_cadre->Creer());
        // The practice record belongs to the process, not to the fixture, so it is emptied before
        // the currency is set; "EUR" is the currency the closing test expects to find in the
        // totals.
        GetFileCabinet()->Cabinet() = TCabinet{};
        AfxCopyField(GetFileCabinet()->Cabinet().Devise1, "EUR");
        AjouterPraticien(kPraticien);
        AjouterPraticien(kAutrePraticien);
        m_document->Patient().Numero = kPatient;
        m_document->m_Praticien.Numero = kPraticien;
        // With no user logged in, the totals entry of a closing is expected to carry user number
        // -1.
        m_document->m_bAucunUtilisateur = TRUE;
        EcrireApplicationIni(kSection, "Courant", 0);
        EcrireApplicationIni(kSection, "Total", 0);
        // Empties the queue of anything announced while the frame was being created, so that a
        // test's first count starts from zero.
        Annonces();
    }
    void TearDown() override
    {
        // Reverse order of SetUp: the frame goes before the document, and both go while the
        // workstation still exists.
        m_cadre.reset();
        m_document.reset();
        m_environnement.reset();
    }

    // The adding helpers return void because ASSERT_EQ needs it; a failed insertion is reported
    // and ends the helper, but the calling test goes on.
    static void AjouterPraticien(int numero)
    {
        TPraticien praticien{};
        praticien.Numero = numero;
        AfxCopyField(praticien.Nom, "DENT");
        ASSERT_EQ(0, GetBtrievePraticiens()->Insert(praticien));
    }
    // The defaults describe an open act: state blank and cycle 0. Amounts are in ten-thousandths
    // of the currency unit, so 600000 is 60.00; a cycle above 255 would be cut by the one-byte
    // field.
    static void AjouterActe(int numero, int praticien, UINT32 jour, __int64 montant, char etat = ' ', int cycle = 0)
    {
        TActesSPO acte{};
        acte.Numero = static_cast<std::uint32_t>(numero);
        acte.NumeroPatient = kPatient;
        acte.Date = jour;
        acte.NumeroPraticien = static_cast<std::uint32_t>(praticien);
        acte.Etat = etat;
        acte.Montant = montant;
        acte.NumeroCycle = static_cast<std::uint8_t>(cycle);
        ASSERT_EQ(0, GetBtrieveActesSPO()->Insert(acte));
    }
    static void AjouterFiche(int numero, std::uint32_t type, int praticien, UINT32 jour, __int64 montant = 0,
                             int cycle = 0)
    {
        TFichePatient fiche{};
        fiche.Numero = static_cast<std::uint32_t>(numero);
        fiche.NumeroPatient = kPatient;
        fiche.Date = jour;
        fiche.Type = type;
        fiche.NumeroPraticien = praticien;
        fiche.Etat = ' ';
        fiche.NumeroCycle = static_cast<std::uint8_t>(cycle);
        // A totals entry repeats its cycle number as its sequence number, as the closing itself
        // does; the other kinds of entry get 0.
        fiche.NumeroSequence = static_cast<std::uint32_t>(type == FICHE_TOTAUX_CYCLE ? cycle : 0);
        fiche.MontantDate.Montant = montant;
        ASSERT_EQ(0, GetBtrieveFichesPatient()->Insert(fiche));
    }
    // A closed cycle: its totals entry, dated that day.
    static void AjouterCycle(int numero, int cycle, int praticien, UINT32 jour, __int64 total1)
    {
        AjouterFiche(numero, FICHE_TOTAUX_CYCLE, praticien, jour, 0, cycle);
        // The totals are filled in by a second write: the entry just inserted is read back by its
        // number, which makes it the current record, then changed in the table's buffer and saved
        // with Update. Only Total1 is set, so Somme equals it.
        CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient();
        ASSERT_EQ(0, fiches->GetEqual(0, static_cast<long>(numero)));
        fiches->Fiche().TotauxCycle.Total1 = total1;
        fiches->Fiche().TotauxCycle.Somme = total1;
        AfxCopyField(fiches->Fiche().TotauxCycle.Devise, "EUR");
        ASSERT_EQ(0, fiches->Update());
    }
    static int CycleDeLActe(int numero)
    {
        // EXPECT and not ASSERT, since the method returns a value. If the read fails, the failure
        // is recorded and the number returned comes from whatever the buffer holds.
        EXPECT_EQ(0, GetBtrieveActesSPO()->GetEqual(0, static_cast<long>(numero)));
        return GetBtrieveActesSPO()->Acte().NumeroCycle;
    }
    static std::vector<TFichePatient> Fiches(std::uint32_t type)
    {
        CPtrArray tableau;
        GetBtrieveFichesPatient()->LireEnregistrementsPatient(kPatient, tableau, static_cast<int>(type));
        std::vector<TFichePatient> fiches;
        for (INT_PTR i = 0; i < tableau.GetSize(); ++i)
            fiches.push_back(*static_cast<const TFichePatient*>(tableau[i]));
        // The array holds pointers to records that must be released here; the vector already has
        // its own copies, so the result stays valid afterwards.
        CBTrieveRecordset::LibereEnregistrements(tableau);
        return fiches;
    }
    // The announcements posted to the modules since the last call.
    std::vector<std::pair<WPARAM, LPARAM>> Annonces()
    {
        std::vector<std::pair<WPARAM, LPARAM>> annonces;
        MSG msg;
        // The same message is given as lower and upper bound, so other messages stay in the queue.
        // PM_REMOVE makes the next call return only what was posted in between.
        while (PeekMessageA(&msg, m_cadre->m_hWnd, WMU_INFORME_MODULE, WMU_INFORME_MODULE, PM_REMOVE))
            annonces.emplace_back(msg.wParam, msg.lParam);
        return annonces;
    }
    BOOL Active(UINT id)
    {
        CEtatCommande etat(id);
        // Sends the command's update request through the frame's normal routing. With FALSE, MFC
        // does not disable a command that has no handler, so an answer of FALSE can only come from
        // a handler.
        etat.DoUpdate(m_cadre.get(), FALSE);
        return etat.m_bActive;
    }
    // The default of 99 shows up as a failure if the entry is missing, since no test expects that
    // number.
    static int Courant() { return LireApplicationIni(kSection, "Courant", 99); }
    static int Total() { return LireApplicationIni(kSection, "Total", 99); }

    // Answers the period dialog: OK, after an optional end day.
    static DialogAnswerer::Handler Periode(UINT32 jourFin = 0, SYSTEMTIME* debutVu = nullptr, DWORD* etatDebut = nullptr,
                                           bool* debutActif = nullptr)
    {
        // The handler copies the pointers, not what they point to, and runs later, when the dialog
        // opens; the caller's variables must still exist then.
        return [=](DialogView& dlg) {
            HWND debut = GetDlgItem(dlg.Handle(), 5093);
            HWND fin = GetDlgItem(dlg.Handle(), 5094);
            SYSTEMTIME vu{};
            // The return value tells whether the picker holds a date: GDT_VALID, or GDT_NONE when
            // its box is unticked. In the second case vu keeps its zeros.
            const DWORD etat = static_cast<DWORD>(SendMessageA(debut, DTM_GETSYSTEMTIME, 0, reinterpret_cast<LPARAM>(&vu)));
            if (debutVu)
                *debutVu = vu;
            if (etatDebut)
                *etatDebut = etat;
            if (debutActif)
                *debutActif = IsWindowEnabled(debut) != FALSE;
            // Day 0 means that the end day proposed by the dialog is kept.
            if (jourFin) {
                SYSTEMTIME st{};
                COleDateTime(UINT32toDATE(jourFin, 0)).GetAsSystemTime(st);
                // The day must be set before OK is pressed, because OK ends the dialog and its
                // controls.
                SendMessageA(fin, DTM_SETSYSTEMTIME, GDT_VALID, reinterpret_cast<LPARAM>(&st));
            }
            dlg.Press(IDOK);
        };
    }

    std::unique_ptr<PosteEnProcessus> m_environnement;
    std::unique_ptr<CQUARTELIS32Doc> m_document;
    std::unique_ptr<CCadreDeTest> m_cadre;
};

} // namespace

// --- the current cycle ------------------------------------------------------

TEST_F(CyclesDuCadre, CurrentCycleChoicesAreStoredAndAnnounced)
{
    // The stored number is -1 for all cycles, 0 for none and otherwise the cycle itself, which is
    // the command's distance from ID_CHOISIR_CYCLE_PREMIER: + 5 stores 5, and the last command of
    // the range stores 49.
    struct Cas {
        UINT commande;
        int courant;
        WPARAM code;
    } cas[] = {
        {ID_TOUS_LES_CYCLES, -1, INFORME_TOUS_LES_CYCLES},
        {ID_CHOISIR_CYCLE_PREMIER + 5, 5, INFORME_CYCLE_CHOISI},
        {ID_CHOISIR_CYCLE_DERNIER, 49, INFORME_CYCLE_CHOISI},
        {ID_AUCUN_CYCLE, 0, INFORME_AUCUN_CYCLE},
    };
    for (const Cas& c : cas) {
        m_cadre->Commande(c.commande);
        EXPECT_EQ(Courant(), c.courant) << c.commande;
        // The number is asked from the frame by message as well as read from the ini file; both
        // must agree after each command.
        EXPECT_EQ(m_cadre->Envoyer(WMU_CYCLE_COURANT), c.courant) << c.commande;
        // Reading the announcements also empties the queue, so each case is held to exactly one of
        // its own.
        const auto annonces = Annonces();
        ASSERT_EQ(annonces.size(), 1u) << c.commande;
        EXPECT_EQ(annonces[0].first, c.code);
        EXPECT_EQ(annonces[0].second, c.courant);
    }
}

TEST_F(CyclesDuCadre, CycleCommandsNeedAnOpenPatient)
{
    // ID_ANNULER_DERNIER_CYCLE is left out of this first list: it also needs a closed cycle, and
    // the patient has none yet.
    for (UINT id : {ID_AUCUN_CYCLE, ID_TOUS_LES_CYCLES, ID_FERMER_CYCLE})
        EXPECT_TRUE(Active(id)) << id;
    // Patient number 0 stands for no open patient.
    m_document->Patient().Numero = 0;
    for (UINT id : {ID_AUCUN_CYCLE, ID_TOUS_LES_CYCLES, ID_FERMER_CYCLE, ID_ANNULER_DERNIER_CYCLE})
        EXPECT_FALSE(Active(id)) << id;
}

TEST_F(CyclesDuCadre, CancellingIsOfferedForThePractitionersLastCycleWithNothingOpenSince)
{
    // One patient's data is changed step by step and the command's state asked after each step, so
    // every addition that blocks the command is removed again before the next one is tried.
    const UINT32 jour = Aujourdhui() - 10;
    EXPECT_FALSE(Active(ID_ANNULER_DERNIER_CYCLE)) << "no cycle";
    AjouterCycle(1, 1, kPraticien, jour, 0);
    AjouterActe(1, kPraticien, jour, 1000, ' ', 1);
    AjouterActe(2, kAutrePraticien, jour, 1000);                 // another practitioner's open act
    AjouterFiche(2, FICHE_IGNOREE_CYCLES, kPraticien, jour);     // cycles pass over these
    AjouterFiche(3, FICHE_BILAN_MEDICAL, kPraticien, jour);
    EXPECT_TRUE(Active(ID_ANNULER_DERNIER_CYCLE));

    // This entry has cycle 0 and a type that closings take, unlike the two entries above, so it
    // counts as new work after cycle 1.
    AjouterFiche(4, FICHE_DATEE, kPraticien, jour, 500);
    EXPECT_FALSE(Active(ID_ANNULER_DERNIER_CYCLE)) << "a new open entry";
    // Delete works on the current record, so the entry has to be read by its number first.
    ASSERT_EQ(0, GetBtrieveFichesPatient()->GetEqual(0, 4L));
    ASSERT_EQ(0, GetBtrieveFichesPatient()->Delete());
    AjouterActe(3, kPraticien, jour, 1000);
    EXPECT_FALSE(Active(ID_ANNULER_DERNIER_CYCLE)) << "a new open act";
    ASSERT_EQ(0, GetBtrieveActesSPO()->GetEqual(0, 3L));
    ASSERT_EQ(0, GetBtrieveActesSPO()->Delete());
    EXPECT_TRUE(Active(ID_ANNULER_DERNIER_CYCLE));

    // Cycle 2 is now the last one for the patient, but it belongs to practitioner 8 while the
    // document is open for practitioner 3.
    AjouterCycle(5, 2, kAutrePraticien, jour, 0);
    EXPECT_FALSE(Active(ID_ANNULER_DERNIER_CYCLE)) << "the last cycle is another practitioner's";
    // Sent anyway, the command leaves it alone.
    DialogAnswerer reponses;
    m_cadre->Commande(ID_ANNULER_DERNIER_CYCLE);
    // No answer was prepared, and none is needed: the command must return without a question and
    // leave both totals entries in place.
    EXPECT_TRUE(reponses.Seen().empty());
    EXPECT_EQ(Fiches(FICHE_TOTAUX_CYCLE).size(), 2u);
}

// --- closing ---------------------------------------------------------------

TEST_F(CyclesDuCadre, ClosingUpToTodayFreezesTheTotalsOfEveryOpenItem)
{
    const UINT32 aujourdhui = Aujourdhui();
    AjouterActe(1, kPraticien, aujourdhui - 3, 600000);
    AjouterActe(2, kPraticien, aujourdhui + 2, 400000);   // dated later: taken all the same
    AjouterActe(3, kAutrePraticien, aujourdhui, 90000);
    AjouterFiche(1, FICHE_DATEE, kPraticien, aujourdhui, 250000);
    AjouterFiche(2, FICHE_DATEE_C0, kPraticien, aujourdhui, 150000);

    SYSTEMTIME debut{};
    // Both variables start with the opposite of what is expected, so the checks pass only if the
    // handler really read the dialog.
    DWORD etatDebut = GDT_VALID;
    bool debutActif = true;
    DialogAnswerer reponses;
    // Answers are used in the order given: first the period dialog, then the question with text
    // 30662.
    reponses.Then(Periode(0, &debut, &etatDebut, &debutActif)).ThenPress(IDYES);
    m_cadre->Commande(ID_FERMER_CYCLE);

    ASSERT_EQ(reponses.Seen().size(), 2u);
    EXPECT_EQ(etatDebut, static_cast<DWORD>(GDT_NONE)) << "first closing: no start date";
    EXPECT_FALSE(debutActif);
    EXPECT_EQ(reponses.Seen()[1].message, Texte(30662));

    EXPECT_EQ(CycleDeLActe(1), 1);
    EXPECT_EQ(CycleDeLActe(2), 1);
    EXPECT_EQ(CycleDeLActe(3), 0) << "another practitioner's act stays open";
    const auto totaux = Fiches(FICHE_TOTAUX_CYCLE);
    ASSERT_EQ(totaux.size(), 1u);
    const TFichePatient& t = totaux[0];
    EXPECT_EQ(t.NumeroPatient, static_cast<std::uint32_t>(kPatient));
    // The entry carries the end day, here the proposed one, today, although act 2 is dated two
    // days later.
    EXPECT_EQ(t.Date, aujourdhui);
    EXPECT_EQ(t.NumeroPraticien, kPraticien);
    EXPECT_EQ(t.Etat, ' ');
    EXPECT_STREQ(t.Titre, "Cycle n° 1");
    EXPECT_EQ(t.NumeroSequence, 1u);
    EXPECT_EQ(t.NumeroCycle, 1);
    EXPECT_EQ(t.NumeroUtilisateur, -1);
    // Fees add up and payments count as negative: 600000 + 400000 = 1000000 for the two acts,
    // -250000 for the FICHE_DATEE entry and -150000 for the FICHE_DATEE_C0 one, which leaves
    // 600000. The other practitioner's 90000 is in none of them.
    EXPECT_EQ(t.TotauxCycle.Total1, 1000000);
    EXPECT_EQ(t.TotauxCycle.Total2, -250000);
    EXPECT_EQ(t.TotauxCycle.Total3, -150000);
    EXPECT_EQ(t.TotauxCycle.Somme, 600000);
    EXPECT_STREQ(t.TotauxCycle.Devise, "EUR");
    // Payments get the cycle number too, not only acts; otherwise they would count again in the
    // next closing.
    EXPECT_EQ(Fiches(FICHE_DATEE)[0].NumeroCycle, 1);

    EXPECT_EQ(Total(), 1);
    EXPECT_EQ(Courant(), 0);
    const auto annonces = Annonces();
    ASSERT_EQ(annonces.size(), 1u);
    EXPECT_EQ(annonces[0], std::make_pair(WPARAM{INFORME_CYCLE_FERME}, LPARAM{0}));
}

TEST_F(CyclesDuCadre, AnEarlierEndDayLeavesLaterActsOpenAndTheNextClosingStartsThere)
{
    const UINT32 aujourdhui = Aujourdhui();
    AjouterCycle(1, 1, kPraticien, aujourdhui - 30, 0);
    AjouterCycle(2, 2, kAutrePraticien, aujourdhui - 5, 0);   // another practitioner's: not the start
    AjouterActe(1, kPraticien, aujourdhui - 20, 10000);
    // Dated after the chosen end day, so it must stay open. With an end day of today such acts are
    // taken, as the test above shows; an earlier end day is a real limit.
    AjouterActe(2, kPraticien, aujourdhui - 2, 20000);

    SYSTEMTIME debut{};
    DWORD etatDebut = GDT_NONE;
    DialogAnswerer reponses;
    reponses.Then(Periode(aujourdhui - 10, &debut, &etatDebut)).ThenPress(IDYES);
    m_cadre->Commande(ID_FERMER_CYCLE);
    ASSERT_EQ(reponses.Seen().size(), 2u);
    EXPECT_EQ(etatDebut, static_cast<DWORD>(GDT_VALID));
    // Compared as exact values, so the start must be midnight of the day on which practitioner 3
    // last closed, 30 days ago.
    EXPECT_EQ(COleDateTime(debut).m_dt, static_cast<double>(UINT32toDATE(aujourdhui - 30, 0)));

    // Numbers run on across practitioners: cycles 1 and 2 exist, so this closing is cycle 3
    // although it is only the second for practitioner 3.
    EXPECT_EQ(CycleDeLActe(1), 3);
    EXPECT_EQ(CycleDeLActe(2), 0);
    const auto totaux = Fiches(FICHE_TOTAUX_CYCLE);
    ASSERT_EQ(totaux.size(), 3u);
    EXPECT_EQ(totaux[2].Date, aujourdhui - 10);
    // Only the act of 20 days ago counts, 10000; with act 2 it would be 30000.
    EXPECT_EQ(totaux[2].TotauxCycle.Total1, 10000) << "the balance at the end day";
    EXPECT_EQ(Total(), 3);
}

TEST_F(CyclesDuCadre, ClosingStopsWithItsMessageWhenNothingCanBeClosed)
{
    const UINT32 jour = Aujourdhui() - 1;
    // Neither act can be closed: the first already has a cycle number, the second has a state
    // other than blank.
    AjouterActe(1, kPraticien, jour, 1000, ' ', 1);
    AjouterActe(2, kPraticien, jour, 1000, '@');

    // From the view of the open acts only.
    for (int courant : {-1, 4}) {
        // Closing is refused both from the view of all cycles (-1) and from that of a single cycle
        // (4). The one box seen is the message itself: the period dialog does not open, and the
        // chosen view is kept.
        EcrireApplicationIni(kSection, "Courant", courant);
        DialogAnswerer reponses;
        reponses.ThenPress(IDOK);
        m_cadre->Commande(ID_FERMER_CYCLE);
        ASSERT_EQ(reponses.Seen().size(), 1u) << courant;
        EXPECT_EQ(reponses.Seen()[0].message, Texte(70165));
        EXPECT_EQ(Courant(), courant);
    }
    // Back to the view of open acts, so that the next command gets past the check just tested and
    // reaches the period dialog.
    EcrireApplicationIni(kSection, "Courant", 0);

    // Only a closed act and one in another state.
    DialogAnswerer reponses;
    reponses.Then(Periode()).ThenPress(IDOK);
    m_cadre->Commande(ID_FERMER_CYCLE);
    ASSERT_EQ(reponses.Seen().size(), 2u);
    EXPECT_EQ(reponses.Seen()[1].message, Texte(30751));
    // A refusal after the period dialog must leave no trace: no totals entry and no message to the
    // modules.
    EXPECT_TRUE(Fiches(FICHE_TOTAUX_CYCLE).empty());
    EXPECT_TRUE(Annonces().empty());
}

TEST_F(CyclesDuCadre, OtherPractitionersItemsAndActsToConfirmAskBeforeClosing)
{
    const UINT32 jour = Aujourdhui() - 1;
    AjouterActe(1, kAutrePraticien, jour, 1000);
    // Its state '@' is enough to bring up the question, even though it already has a cycle number
    // and lies 40 days before the other act.
    AjouterActe(2, kPraticien, jour - 40, 0, '@', 1);   // closed, but still asks

    // No at the confirmation: nothing is written.
    {
        DialogAnswerer reponses;
        // IDNO answers the question with text 30661, which comes after the period dialog and
        // before anything is written.
        reponses.Then(Periode()).ThenPress(IDNO);
        m_cadre->Commande(ID_FERMER_CYCLE);
        ASSERT_EQ(reponses.Seen().size(), 2u);
        EXPECT_EQ(reponses.Seen()[1].message, Texte(30661));
        EXPECT_TRUE(Fiches(FICHE_TOTAUX_CYCLE).empty());
    }
    // Yes, then the totals (all zero for this practitioner) are confirmed.
    DialogAnswerer reponses;
    reponses.Then(Periode()).ThenPress(IDYES).ThenPress(IDYES);
    m_cadre->Commande(ID_FERMER_CYCLE);
    ASSERT_EQ(reponses.Seen().size(), 3u);
    EXPECT_EQ(reponses.Seen()[2].message, Texte(30605));
    const auto totaux = Fiches(FICHE_TOTAUX_CYCLE);
    ASSERT_EQ(totaux.size(), 1u);
    EXPECT_EQ(totaux[0].NumeroPraticien, kPraticien);
    // Nothing of practitioner 3 is open, yet the confirmed closing still writes its entry, with a
    // sum of 0; the other practitioner's act keeps cycle 0.
    EXPECT_EQ(totaux[0].TotauxCycle.Somme, 0);
    EXPECT_EQ(CycleDeLActe(1), 0);
}

TEST_F(CyclesDuCadre, AClosingThatCannotBeNumberedIsUndoneAndSaysSo)
{
    // The cycle number is one byte: after 255 no closing can be written.
    const UINT32 jour = Aujourdhui() - 1;
    // The next number would be 256, which does not fit in the byte of NumeroCycle.
    AjouterCycle(1, 255, kPraticien, jour - 5, 0);
    AjouterActe(1, kPraticien, jour, 1000);
    // 7 matches no cycle in the data, so finding it again at the end proves that the failed
    // closing did not write the entry.
    EcrireApplicationIni(kSection, "Total", 7);

    DialogAnswerer reponses;
    reponses.Then(Periode()).ThenPress(IDYES).ThenPress(IDOK);
    m_cadre->Commande(ID_FERMER_CYCLE);
    ASSERT_EQ(reponses.Seen().size(), 3u);
    EXPECT_EQ(reponses.Seen()[2].message, Texte(30606));
    // Everything done before the failure has to be rolled back together: the act is open again,
    // the only totals entry is the one set up here, and no balance journal entry remains.
    EXPECT_EQ(CycleDeLActe(1), 0);
    EXPECT_EQ(Fiches(FICHE_TOTAUX_CYCLE).size(), 1u);
    EXPECT_TRUE(Fiches(FICHE_IGNOREE_CYCLES).empty());
    EXPECT_EQ(Total(), 7);
    EXPECT_TRUE(Annonces().empty());
    // The transaction must be ended on the failure path too, since later writes would otherwise
    // still belong to it.
    EXPECT_FALSE(GetBTrieveDatabase()->EnTransaction());
}

// --- cancelling ----------------------------------------------------------

TEST_F(CyclesDuCadre, CancellingCycleThreeReopensItsItemsAndAnnouncesIt)
{
    const UINT32 jour = Aujourdhui() - 20;
    // The three entries are numbered 1, 2, 3 but stand for cycles 1, 3, 2, so that the highest
    // cycle and the last inserted entry differ.
    AjouterCycle(1, 1, kPraticien, jour, 100);
    AjouterCycle(2, 3, kPraticien, jour + 10, 300000);   // highest number, not the last inserted
    AjouterCycle(3, 2, kPraticien, jour + 5, 200);
    AjouterActe(1, kPraticien, jour, 100, ' ', 1);
    AjouterActe(2, kPraticien, jour + 8, 300000, ' ', 3);
    AjouterFiche(4, FICHE_DATEE, kPraticien, jour + 8, 50000, 3);
    // A cycle is being viewed, so the test can see the view go back to 0 after the cancellation.
    EcrireApplicationIni(kSection, "Courant", 2);

    // The cycle entry inserted last is cycle 2: the command is offered.
    ASSERT_TRUE(Active(ID_ANNULER_DERNIER_CYCLE));
    {
        DialogAnswerer reponses;
        // Answering No must keep all three totals entries; the same command is then sent again
        // with Yes.
        reponses.ThenPress(IDNO);
        m_cadre->Commande(ID_ANNULER_DERNIER_CYCLE);
        EXPECT_EQ(reponses.Seen().at(0).message, Texte(30663));
        EXPECT_EQ(Fiches(FICHE_TOTAUX_CYCLE).size(), 3u);
    }
    DialogAnswerer reponses;
    reponses.ThenPress(IDYES);
    m_cadre->Commande(ID_ANNULER_DERNIER_CYCLE);

    EXPECT_EQ(CycleDeLActe(1), 1);
    // Cycle 3 is the one cancelled, so its act and its dated entry return to cycle 0 while the act
    // of cycle 1 is left alone.
    EXPECT_EQ(CycleDeLActe(2), 0);
    EXPECT_EQ(Fiches(FICHE_DATEE)[0].NumeroCycle, 0);
    const auto totaux = Fiches(FICHE_TOTAUX_CYCLE);
    ASSERT_EQ(totaux.size(), 2u);
    EXPECT_EQ(totaux[0].NumeroCycle, 1);
    EXPECT_EQ(totaux[1].NumeroCycle, 2);
    // The balance journal takes the cancelled totals back.
    const auto journal = Fiches(FICHE_IGNOREE_CYCLES);
    ASSERT_EQ(journal.size(), 1u);
    EXPECT_EQ(journal[0].TotauxCycle.Total1, -300000);

    // The total falls to the highest cycle left, 2.
    EXPECT_EQ(Total(), 2);
    EXPECT_EQ(Courant(), 0);
    const auto annonces = Annonces();
    ASSERT_EQ(annonces.size(), 2u);
    // The order matters: the modules first learn which cycle was cancelled, 3, and then that the
    // view is back to 0.
    EXPECT_EQ(annonces[0], std::make_pair(WPARAM{INFORME_CYCLE_ANNULE}, LPARAM{3}));
    EXPECT_EQ(annonces[1], std::make_pair(WPARAM{INFORME_CYCLE_CHOISI}, LPARAM{0}));
}

TEST_F(CyclesDuCadre, CloseThenCancelGivesEverythingBack)
{
    const UINT32 jour = Aujourdhui() - 2;
    AjouterActe(1, kPraticien, jour, 70000);
    {
        // Each command gets its own answerer in its own block, so an answer left over from one
        // step cannot be used by the next.
        DialogAnswerer reponses;
        reponses.Then(Periode()).ThenPress(IDYES);
        m_cadre->Commande(ID_FERMER_CYCLE);
    }
    ASSERT_EQ(CycleDeLActe(1), 1);
    ASSERT_TRUE(Active(ID_ANNULER_DERNIER_CYCLE));
    {
        DialogAnswerer reponses;
        reponses.ThenPress(IDYES);
        m_cadre->Commande(ID_ANNULER_DERNIER_CYCLE);
    }
    EXPECT_EQ(CycleDeLActe(1), 0);
    EXPECT_TRUE(Fiches(FICHE_TOTAUX_CYCLE).empty());
    // The journal keeps its entries after a cancellation; what must hold is that their sums cancel
    // out, so the check adds them up and does not count them.
    __int64 somme = 0;
    for (const TFichePatient& f : Fiches(FICHE_IGNOREE_CYCLES))
        somme += f.TotauxCycle.Somme;
    EXPECT_EQ(somme, 0);
    EXPECT_EQ(Total(), 0);
    EXPECT_FALSE(Active(ID_ANNULER_DERNIER_CYCLE));

    // The cycle number is given again to the next closing.
    {
        DialogAnswerer reponses;
        reponses.Then(Periode()).ThenPress(IDYES);
        m_cadre->Commande(ID_FERMER_CYCLE);
    }
    // With no cycle left the numbering starts from 1 again; cancelled numbers are not reserved.
    EXPECT_EQ(CycleDeLActe(1), 1);
    EXPECT_EQ(Total(), 1);
}

// --- base amounts of the key letters at session opening --------------------

namespace {

// Builds a key letter, found by category "LC" and its code. It holds the value in force with its
// start day, and beside it the next value with the day from which it is due.
TParamGeneraux LettreCle(const char* code, UINT32 debut, __int64 valeur, UINT32 jourNouvelle, __int64 nouvelle)
{
    TParamGeneraux p{};
    AfxCopyField(p.Categorie, "LC");
    AfxCopyField(p.Code, code);
    p.LettreCle.DateDebut = debut;
    p.LettreCle.Valeur = valeur;
    p.LettreCle.DateNouvelleValeur = jourNouvelle;
    p.LettreCle.NouvelleValeur = nouvelle;
    AfxCopyField(p.LettreCle.Devise, "EUR");
    return p;
}

// Coefficients are in hundredths, so an act follows the tariff when its amount is coefficient x
// value / 100: with 20900, coefficient 100 gives 20900 and 1700 gives 355300.
TParamActes ActeDuTarif(int numero, const char* lettre, std::uint32_t c1, std::uint32_t c2, __int64 m1, __int64 m2,
                        __int64 s1, __int64 s2)
{
    TParamActes a{};
    a.Numero = static_cast<std::uint32_t>(numero);
    AfxCopyField(a.CodeLettreCle, lettre);
    AfxCopyField(a.Libelle, ("Acte " + std::to_string(numero)).c_str());
    a.Coefficient1 = c1;
    a.Coefficient2 = c2;
    a.Montant1 = m1;
    a.Montant2 = m2;
    a.SecondMontant1 = s1;
    a.SecondMontant2 = s2;
    AfxCopyField(a.Devise, "EUR");
    return a;
}

class BasesSecuriteSociale : public CyclesDuCadre {
protected:
    // The base SetUp must run first, since it opens the workstation whose tables are filled here.
    // The key letters cover a value due today, one overdue, one still to come and one due without
    // a change; the acts cover amounts that follow the old value and amounts that do not.
    void SetUp() override
    {
        CyclesDuCadre::SetUp();
        T = Aujourdhui();
        CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
        ASSERT_EQ(0, parametres->Insert(LettreCle("", 0, 0, 0, 0)));             // the category's own entry
        ASSERT_EQ(0, parametres->Insert(LettreCle("SC", T - 400, 20900, T, 25000)));  // due today
        ASSERT_EQ(0, parametres->Insert(LettreCle("D", T - 400, 17500, T - 7, 18000))); // due a week ago
        ASSERT_EQ(0, parametres->Insert(LettreCle("Z", T - 400, 1000, T + 3, 2000)));   // not yet
        ASSERT_EQ(0, parametres->Insert(LettreCle("Y", T - 400, 1000, T - 1, 1000)));   // the same value
        CBtrieveParamActes* actes = GetBtrieveParamActes();
        // Followed the old tariff, without second amounts.
        ASSERT_EQ(0, actes->Insert(ActeDuTarif(1, "SC", 100, 200, 20900, 41800, 0, 0)));
        // Followed the old tariff, second amounts the old base amounts.
        ASSERT_EQ(0, actes->Insert(ActeDuTarif(2, "SC", 1700, 0, 355300, 0, 355300, 0)));
        // Changed by hand: confirmed in the dialog with another amount.
        ASSERT_EQ(0, actes->Insert(ActeDuTarif(3, "SC", 100, 0, 21000, 0, 12000, 3000)));
        // Changed by hand: the dialog is cancelled.
        ASSERT_EQ(0, actes->Insert(ActeDuTarif(4, "SC", 100, 0, 99900, 0, 0, 0)));
        // Another key letter's act.
        ASSERT_EQ(0, actes->Insert(ActeDuTarif(5, "Z", 100, 0, 1000, 0, 0, 0)));
        ASSERT_EQ(0, actes->Insert(ActeDuTarif(6, "D", 100, 0, 17500, 0, 0, 0)));
    }

    // Reads by key: category and code are put in an otherwise empty record, which GetEqual then
    // uses to search on key 0. The result is a copy, so later reads do not change it.
    static TParamGeneraux Lettre(const char* code)
    {
        TParamGeneraux p{};
        AfxCopyField(p.Categorie, "LC");
        AfxCopyField(p.Code, code);
        CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
        parametres->SetRecord(&p, sizeof p);
        EXPECT_EQ(0, parametres->GetEqual(0));
        return parametres->Parametre();
    }
    static TParamActes Acte(int numero)
    {
        EXPECT_EQ(0, GetBtrieveParamActes()->GetEqual(0, static_cast<long>(numero)));
        return GetBtrieveParamActes()->ParamActe();
    }
    static std::vector<THistorique> Historique()
    {
        std::vector<THistorique> periodes;
        CBtrieveHistoriques* h = GetBtrieveHistoriques();
        // Reaching the end of the table is how the loop stops, so that status must not bring up a
        // message box; the list of silenced statuses ends with 0, and the call with 0 alone clears
        // it again.
        h->NePasAfficher(BT_FIN_DE_FICHIER, 0);
        for (int st = h->GetFirst(); st == 0; st = h->GetNext())
            periodes.push_back(h->Historique());
        h->NePasAfficher(0);
        return periodes;
    }

    UINT32 T = 0;
};

} // namespace

TEST_F(BasesSecuriteSociale, DueKeyLettersSwitchAndTheirActsFollow)
{
    std::string libelle, actuelle1, nouvelle1, actuelSecond1, nouveauSecond1, actuelle2;
    DialogAnswerer reponses;
    // Both switched letters are reported, D before SC. Then come only the acts whose amount
    // differs from the old tariff: act 3 (21000 instead of 20900) and act 4 (99900). Acts 1, 2 and
    // 6 are updated without a question.
    reponses.ThenPress(IDOK)   // D
        .ThenPress(IDOK)       // SC
        .Then([&](DialogView& dlg) {
            libelle = dlg.Text(30301);
            actuelle1 = dlg.Text(30309);
            actuelle2 = dlg.Text(30311);
            actuelSecond1 = dlg.Text(30310);
            nouvelle1 = dlg.Text(30313);
            nouveauSecond1 = dlg.Text(30315);
            // Typed with a decimal comma, as the French interface expects; 2,60 is stored as
            // 26000. The other proposed amounts are left as they are.
            dlg.SetText(30313, "2,60");
            dlg.Press(IDOK);
        })
        .ThenPress(IDCANCEL);
    m_cadre->MettreAJourBasesSecuriteSociale();

    ASSERT_EQ(reponses.Seen().size(), 4u);
    CString attendu;
    attendu.Format(QLLoadString(30573), "D");
    EXPECT_EQ(reponses.Seen()[0].message, attendu.GetString());
    attendu.Format(QLLoadString(30573), "SC");
    EXPECT_EQ(reponses.Seen()[1].message, attendu.GetString());
    EXPECT_EQ(reponses.Seen()[2].title, Texte(30300));
    EXPECT_EQ(libelle, "Acte 3");
    EXPECT_EQ(actuelle1, FormateMontantStr(21000).GetString());
    EXPECT_EQ(actuelle2, FormateMontantStr(0).GetString());
    EXPECT_EQ(actuelSecond1, FormateMontantStr(12000).GetString());
    // The proposal is computed from the new value, 100 x 25000 / 100, and not from the 21000 set
    // by hand.
    EXPECT_EQ(nouvelle1, FormateMontantStr(25000).GetString());
    EXPECT_EQ(nouveauSecond1, FormateMontantStr(12000).GetString()) << "the act's own second amount is proposed";

    // The key letters: the current period starts today with the new value.
    for (const char* code : {"SC", "D"}) {
        const TParamGeneraux l = Lettre(code);
        // The new period starts on the day of the update even for D, which was due a week earlier.
        EXPECT_EQ(l.LettreCle.DateDebut, T) << code;
        // The announced value stays in the record after the switch, so the two are now equal and
        // the letter is no longer a candidate.
        EXPECT_EQ(l.LettreCle.Valeur, l.LettreCle.NouvelleValeur) << code;
    }
    EXPECT_EQ(Lettre("Z").LettreCle.Valeur, 1000);
    EXPECT_EQ(Lettre("Z").LettreCle.DateDebut, T - 400);
    // Y was due yesterday, but its new value equals the old one: no switch, no new start day and
    // no history entry.
    EXPECT_EQ(Lettre("Y").LettreCle.DateDebut, T - 400);

    // The closed periods end yesterday.
    const auto periodes = Historique();
    ASSERT_EQ(periodes.size(), 2u);
    EXPECT_STREQ(periodes[0].CodeLettreCle, "D");
    EXPECT_STREQ(periodes[1].CodeLettreCle, "SC");
    for (const THistorique& p : periodes) {
        EXPECT_EQ(p.DateDebut, T - 400);
        // A closed period ends the day before the new one starts, so the two neither overlap nor
        // leave a gap.
        EXPECT_EQ(p.DateFin, T - 1);
        EXPECT_EQ(p.Genre, 10u);
        EXPECT_STREQ(p.Devise, "EUR");
    }
    EXPECT_EQ(periodes[1].Valeur, 20900);

    // The acts.
    EXPECT_EQ(Acte(1).Montant1, 25000);
    // The second coefficient is applied in the same way: 200 x 25000 / 100 = 50000.
    EXPECT_EQ(Acte(1).Montant2, 50000);
    EXPECT_EQ(Acte(1).SecondMontant1, 0);
    EXPECT_EQ(Acte(2).Montant1, 425000);
    EXPECT_EQ(Acte(2).SecondMontant1, 355300) << "second amounts are written back as they were";
    EXPECT_EQ(Acte(3).Montant1, 26000) << "the amount the user typed";
    EXPECT_EQ(Acte(3).SecondMontant1, 12000);
    EXPECT_EQ(Acte(3).SecondMontant2, 3000);
    EXPECT_EQ(Acte(4).Montant1, 99900) << "cancelled: unchanged";
    EXPECT_EQ(Acte(5).Montant1, 1000) << "another key letter's act";
    EXPECT_EQ(Acte(6).Montant1, 18000);

    // A second session the same day changes nothing and asks nothing.
    DialogAnswerer encore;
    m_cadre->MettreAJourBasesSecuriteSociale();
    EXPECT_TRUE(encore.Seen().empty());
    EXPECT_EQ(Historique().size(), 2u);
    // Act 4 still differs from the tariff, but it is not asked about again because its key letter
    // SC is no longer due.
    EXPECT_EQ(Acte(4).Montant1, 99900);
}

TEST_F(BasesSecuriteSociale, AnotherInterfaceLanguageUpdatesNothing)
{
    // 0x409 is US English. SC and D are due in the data, so it is the language alone that stops
    // the update, before any box or write.
    FixeLangID(0x409);
    DialogAnswerer reponses;
    m_cadre->MettreAJourBasesSecuriteSociale();
    EXPECT_TRUE(reponses.Seen().empty());
    EXPECT_EQ(Lettre("SC").LettreCle.DateDebut, T - 400);
    EXPECT_TRUE(Historique().empty());
    EXPECT_EQ(Acte(1).Montant1, 20900);
}
