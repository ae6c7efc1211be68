// The new-patient dialog run modally over the shell's frame on a data file:
// a test fills it as a user would, and reads back the stored patient, the
// chosen patient and the exchange buffer; the homonym warning, the language
// variants, and what Enter, Cancel and an unreadable scheme leave.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "PatientChoisi.h"
#include "common32.h"
#include "datastore.h"
#include "dialogs/DialogNouveau.h"
#include "patient_open_fixture.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "support/registry.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// An action run once the dialog's own message loop runs.
thread_local std::function<void()> t_action;

// Runs the pending action from the dialog's own message loop, which dispatches the timer. The
// timer is killed first because it would otherwise fire again, for instance while the action shows
// a message box.
void CALLBACK LancerAction(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    // The slot is emptied before the call, so the action may itself queue another one with
    // Ensuite. A moved-from std::function has no guaranteed state, hence the explicit null.
    auto action = std::move(t_action);
    t_action = nullptr;
    if (action)
        action();
}

// There is one slot per thread: a second call before the timer fires replaces the first action,
// and the extra timer then finds nothing to run.
void Ensuite(std::function<void()> action)
{
    t_action = std::move(action);
    SetTimer(nullptr, 0, 1, LancerAction);
}

// Picks an entry by its attached number, not by its text. Without a match the current selection
// stays. CB_SETCURSEL sends no CBN_SELCHANGE, so the dialog gets no notice of the choice.
void ChoisirDonnee(HWND dialogue, int combo, long donnee)
{
    HWND c = GetDlgItem(dialogue, combo);
    for (LRESULT i = 0; i < SendMessageA(c, CB_GETCOUNT, 0, 0); ++i)
        if (static_cast<long>(SendMessageA(c, CB_GETITEMDATA, static_cast<WPARAM>(i), 0)) == donnee)
            SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
}

long DonneeChoisie(HWND dialogue, int combo)
{
    HWND c = GetDlgItem(dialogue, combo);
    const LRESULT i = SendMessageA(c, CB_GETCURSEL, 0, 0);
    // An empty selection gives -999 because -1 is a real entry number in the scheme list.
    return i < 0 ? -999 : static_cast<long>(SendMessageA(c, CB_GETITEMDATA, static_cast<WPARAM>(i), 0));
}

void ChoisirCivilite(HWND dialogue, const char* code)
{
    HWND c = GetDlgItem(dialogue, 7620);
    // CB_SELECTSTRING matches on the beginning of the text. With the tab added, "M" finds the
    // entry "M\t..." and not "MME\t...".
    const std::string debut = std::string(code) + "\t";
    SendMessageA(c, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(debut.c_str()));
    // Selecting by message does not notify the parent, so the change is announced by hand as a
    // user's choice would be.
    SendMessageA(dialogue, WM_COMMAND, MAKEWPARAM(7620, CBN_SELCHANGE), reinterpret_cast<LPARAM>(c));
}

// The OK button pressed with the mouse: it has the focus.
void PresserOK(HWND dialogue)
{
    // The focus matters: the same IDOK command sent while a field has the focus stands for Enter
    // and must store nothing.
    SetFocus(GetDlgItem(dialogue, IDOK));
    SendMessageA(dialogue, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialogue, IDOK)));
}

// Posted and not sent, so the running action returns before the dialog handles the cancel.
void Annuler(HWND dialogue) { PostMessageA(dialogue, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0); }

// What a test types or chooses; the other fields get fixed values in Remplir. A mutuelle of 0
// means none.
struct Saisie {
    const char* civilite = "M";
    const char* nom = "MARTIN";
    long regime = -1;   // entry chosen by its number; -2: left as the dialog sets it
    long mutuelle = 0;
    const char* adherent = "ADH 77";
};

// Adds to the patient-opening fixture what the dialog's lists need: three civilities, scheme 5 and
// insurer 8. Tests pass an action to Executer, which runs the dialog to its end, then check the
// tables, g_PatientChoisi and the exchange buffer.
class DialogueNouveauPatient : public OuverturePatientTest {
protected:
    void SetUp() override
    {
        OuverturePatientTest::SetUp();
        // The dialog talks to the frame window here; TearDown puts m_principale back before the
        // base class cleans up.
        AfxGetApp()->m_pMainWnd = &m_cadre;
        // Default rates written under TAUXSECU by one test would change the 7000 expected by
        // another, so the key is removed before and after each test.
        RegDeleteTree(HKEY_CURRENT_USER, std::string(DonneRacineRegistreEdition()) + "\\TAUXSECU");
        g_PatientChoisi = TPatient{};
        // The last argument is the civility's sex, one higher than the value stored in the
        // patient: 2 gives 1, 1 gives 0, and 0 means that the civility has none.
        Civilite("M", "Monsieur", 2);
        Civilite("MME", "Madame", 1);
        Civilite("DR", "Docteur", 0);
        TRegimeObligatoire r{};
        r.Numero = 5;
        AfxCopyField(r.Code, "CPAM");
        AfxCopyField(r.Nom, "CPAM");
        // Six different rates, 1000 to 6000 here and 100 to 600 for the insurer, make a swapped
        // rank or a mix of the two sources visible.
        for (int n = 1; n <= 6; ++n)
            r.FixeTaux(n, 1000u * static_cast<std::uint32_t>(n));
        ASSERT_EQ(BT_OK, GetBtrieveRegimeObligatoire()->Insert(r));
        TMutuelle m{};
        m.Numero = 8;
        AfxCopyField(m.Code, "MGEN");
        AfxCopyField(m.Nom, "MGEN");
        for (int n = 1; n <= 6; ++n)
            m.FixeTaux(n, 100u * static_cast<std::uint32_t>(n));
        m.OptionTaux = 1;
        ASSERT_EQ(BT_OK, GetBtrieveMutuelle()->Insert(m));
        // A filler other than zero shows whether the dialog wrote the buffer: a stored patient
        // cannot equal it by chance, and a cancelled run must leave it intact.
        std::memset(DonneZoneEchange(), 0x11, sizeof(TZoneEchange));
    }
    void TearDown() override
    {
        // Done here and not in the Italian test, so the language is reset even when an assertion
        // ends that test early.
        FixeLangID(0);
        RegDeleteTree(HKEY_CURRENT_USER, std::string(DonneRacineRegistreEdition()) + "\\TAUXSECU");
        AfxGetApp()->m_pMainWnd = &m_principale;
        OuverturePatientTest::TearDown();
    }
    static void Civilite(const char* code, const char* libelle, std::uint8_t sexe)
    {
        TParamGeneraux p{};
        // The category is the first tab-separated part of string 6002. The lookup in the sex test
        // builds its key the same way, and the two must agree to find the record.
        AfxCopyField(p.Categorie, SousChaine(QLLoadString(6002), 0, "\t"));
        AfxCopyField(p.Code, code);
        AfxCopyField(p.Libelle, libelle);
        p.Civilite.Sexe = sexe;
        ASSERT_EQ(BT_OK, GetBtrieveParamGeneraux()->Insert(p));
    }
    // Fills the whole form from one Saisie. The civility goes through its change notification,
    // while the fields and the two other lists are set silently.
    static void Remplir(HWND d, const Saisie& s)
    {
        ChoisirCivilite(d, s.civilite);
        const struct {
            int id;
            const char* texte;
        } champs[] = {{7622, s.nom},         {7623, "Claire"},       {7624, "12 rue des Lilas"},
                      {7625, "Bâtiment B"},  {7626, "3e étage"},     {7627, "75011"},
                      {7628, "PARIS"},       {7629, "01 23 45 67 89"}, {7630, "2720875111222"},
                      {7631, s.adherent}};
        for (const auto& c : champs)
            SetDlgItemTextA(d, c.id, c.texte);
        // With -2 the scheme list keeps the entry that the dialog selected itself when it opened.
        if (s.regime != -2)
            ChoisirDonnee(d, 7633, s.regime);
        ChoisirDonnee(d, 7621, s.mutuelle);
    }
    // The dialog run with that action once it is on screen: its result.
    INT_PTR Executer(std::function<void(HWND)> action, DialogAnswerer& repondeur)
    {
        // The answerer only hands over the window; the action is put off to a timer so that it
        // runs inside the dialog's modal loop. It must end by closing the dialog, through an
        // accepted OK or Annuler, or DoModal does not return.
        repondeur.Then([action](DialogView& v) {
            HWND d = v.Handle();
            Ensuite([action, d] { action(d); });
        });
        CDialogNouveau dialogue(nullptr);
        return dialogue.DoModal();
    }
    static long NombreDePatients() { return GetBtrieveLesPatients()->GetRecordCount(); }
    // Reads a patient back from the table by number. A missing number is an accepted outcome and
    // gives a zeroed patient, so later comparisons fail on zeros and not on a record left over
    // from an earlier read.
    static TPatient Lu(int numero)
    {
        TPatient p{};
        CBtrieveLesPatients* patients = GetBtrieveLesPatients();
        CSilenceStatuts silence(patients, BT_CLE_NON_TROUVEE);
        if (patients->GetEqual(0, static_cast<long>(numero)) == BT_OK)
            p = patients->Patient();
        return p;
    }
    static std::vector<std::uint32_t> TauxRegime(const TPatient& p)
    {
        std::vector<std::uint32_t> t;
        // Rates are numbered from 1, so rate n lands at index n - 1 of the vector.
        for (int n = 1; n <= 6; ++n)
            t.push_back(p.DonneTauxRegime(n));
        return t;
    }
    static std::vector<std::uint32_t> TauxMutuelle(const TPatient& p)
    {
        std::vector<std::uint32_t> t;
        for (int n = 1; n <= 6; ++n)
            t.push_back(p.DonneTauxMutuelle1(n));
        return t;
    }
};

} // namespace

TEST_F(DialogueNouveauPatient, OKStoresTheTypedPatientUnderTheNextNumberAndHandsItOver)
{
    // With patient 3 already stored, the new number has to be greater than 3.
    InsererPatient(3, "ANCIEN");
    struct Cas {
        const char* nom;
        Saisie saisie;
        std::int32_t regime;
        std::vector<std::uint32_t> tauxRegime;
        std::uint32_t mutuelle;
        std::vector<std::uint32_t> tauxMutuelle;
        std::uint8_t optionMutuelle;
        std::uint8_t sexe;
    };
    // The order counts: the second case chooses no insurer after a first case with insurer 8, so
    // rates kept from the earlier run would show. Saisie values left out keep their defaults, here
    // the member number ADH 77.
    const Cas cas[] = {
        {"sans régime, avec mutuelle", {"MME", "DURAND", 0, 8}, 0, {0, 0, 0, 0, 0, 0}, 8,
         {100, 200, 300, 400, 500, 600}, 1, 0},
        {"un régime, sans mutuelle après une avec", {"M", "LEROY", 5, 0}, 5, {1000, 2000, 3000, 4000, 5000, 6000}, 0,
         {0, 0, 0, 0, 0, 0}, 0, 1},
        // A civility without a sex keeps the default civility's.
        {"taux par défaut, civilité sans sexe", {"DR", "MARTIN", -2, 0}, -1, {7000, 7000, 7000, 0, 0, 0}, 0,
         {0, 0, 0, 0, 0, 0}, 0, 1},
    };
    UINT32 aujourdhui = 0, heure = 0;
    DATEtoUINT32(aujourdhui, heure);
    for (const Cas& c : cas) {
        // Counted again for each case, because the previous one added a patient.
        const long avant = NombreDePatients();
        DialogAnswerer repondeur;
        const INT_PTR resultat = Executer(
            [&](HWND d) {
                // Each opening must start on the default scheme, numbered -1, and on no insurer,
                // whatever the run before chose.
                EXPECT_EQ(-1, DonneeChoisie(d, 7633)) << c.nom;
                EXPECT_EQ(0, DonneeChoisie(d, 7621)) << c.nom;
                Remplir(d, c.saisie);
                PresserOK(d);
            },
            repondeur);
        ASSERT_EQ(IDOK, resultat) << c.nom;
        EXPECT_EQ(avant + 1, NombreDePatients()) << c.nom;
        // Copied now, so the checks below compare against the patient as the dialog handed it
        // over.
        const TPatient choisi = g_PatientChoisi;
        ASSERT_GT(choisi.Numero, 3) << c.nom;
        const TPatient p = Lu(choisi.Numero);
        // The table, g_PatientChoisi and the start of the exchange buffer must hold the same
        // record byte for byte, including the bytes after the end of each text.
        EXPECT_EQ(0, std::memcmp(&p, &choisi, sizeof p)) << c.nom;
        EXPECT_EQ(0, std::memcmp(&p, DonneZoneEchange(), sizeof p)) << c.nom;
        EXPECT_STREQ(c.saisie.civilite, p.Civilite) << c.nom;
        EXPECT_STREQ(c.saisie.nom, p.Nom);
        EXPECT_STREQ("Claire", p.Prenom);
        EXPECT_STREQ("12 rue des Lilas", p.Adresse1);
        EXPECT_STREQ("Bâtiment B", p.Adresse2);
        EXPECT_STREQ("3e étage", p.Adresse3);
        EXPECT_STREQ("75011", p.CodePostal);
        EXPECT_STREQ("PARIS", p.Ville);
        EXPECT_STREQ("01 23 45 67 89", p.Telephone1);
        EXPECT_STREQ("2720875111222", p.NumeroSecu);
        EXPECT_STREQ("ADH 77", p.NumeroAdherent1);
        // MME carries sex 1 and is stored as 0, M carries 2 and is stored as 1. DR carries none,
        // so the 1 of the default civility M remains.
        EXPECT_EQ(c.sexe, p.Sexe) << c.nom;
        EXPECT_EQ(c.regime, p.NumeroRegime) << c.nom;
        EXPECT_EQ(c.tauxRegime, TauxRegime(p)) << c.nom;
        EXPECT_EQ(c.mutuelle, p.NumeroMutuelle1) << c.nom;
        EXPECT_EQ(c.tauxMutuelle, TauxMutuelle(p)) << c.nom;
        EXPECT_EQ(c.optionMutuelle, p.OptionTauxMutuelle1) << c.nom;
        EXPECT_EQ(aujourdhui, p.DateCreation);
        EXPECT_EQ(aujourdhui, p.DateModification);
        EXPECT_EQ(1, p.Compteur1);
        EXPECT_EQ(1, p.Compteur2);
        for (std::uint8_t drapeau : {p.RappelSMS, p.RappelEmail, p.RappelCourrier, p.RappelTelephone, p.IndicateurCreation})
            EXPECT_EQ(1, drapeau) << c.nom;
        // Fields that the form does not ask for must be blank, not filled from earlier data.
        EXPECT_EQ(0u, p.NumeroLien1);
        EXPECT_EQ(0u, p.NumeroLien2);
        EXPECT_EQ('\0', p.CodeCaisse[0]);
        EXPECT_EQ(0, p.DateNaissance.Annee);
        // The practitioner is not typed: the expected number is the one that the frame answers to
        // this message.
        EXPECT_EQ(static_cast<std::int32_t>(m_cadre.Envoyer(WMU_INDEX_PRATICIEN_COURANT, 0, 0)), p.NumeroPraticien);
    }
}

TEST_F(DialogueNouveauPatient, EachRunStartsFromABlankRecordSoNoSexIsCarriedOver)
{
    // Without the default civility among the parameters, only the chosen
    // civility gives a sex.
    CBtrieveParamGeneraux* parametres = GetBtrieveParamGeneraux();
    // Parametre() is the record buffer that GetEqual takes its key from. It is blanked first so
    // that nothing from an earlier read stays in it.
    TParamGeneraux& cle = parametres->Parametre();
    cle = TParamGeneraux{};
    AfxCopyField(cle.Categorie, SousChaine(QLLoadString(6002), 0, "\t"));
    AfxCopyField(cle.Code, "M");
    ASSERT_EQ(BT_OK, parametres->GetEqual(0));
    // Delete removes the record that GetEqual has just found, so the two calls must stay together
    // in this order.
    ASSERT_EQ(BT_OK, parametres->Delete());
    Civilite("SR", "Señor", 2);
    struct Cas {
        const char* civilite;
        std::uint8_t sexe;
    };
    // SR comes first because it stores sex 1; DR has no sex, so a record reused from the first run
    // would show 1 and not 0.
    for (const Cas& c : {Cas{"SR", 1}, Cas{"DR", 0}}) {
        DialogAnswerer repondeur;
        const INT_PTR resultat = Executer(
            [&](HWND d) {
                Remplir(d, Saisie{c.civilite, "MARTIN", -1, 0});
                PresserOK(d);
            },
            repondeur);
        ASSERT_EQ(IDOK, resultat) << c.civilite;
        EXPECT_EQ(c.sexe, Lu(g_PatientChoisi.Numero).Sexe) << c.civilite;
    }
}

TEST_F(DialogueNouveauPatient, TheItalianInterfaceHidesSchemeAndInsurerAndStoresTheDefaultRates)
{
    // The language is set before Executer builds the dialog, since the controls must already be
    // hidden when the action runs.
    FixeLangID(0x0410);
    // Three values unlike the usual 7000 prove that the settings are read. They become rates 1 to
    // 3, in the order SOIN, PROTHESE, ODF, and rates 4 to 6 stay 0.
    EcrireApplicationIni("TAUXSECU", "SOIN", 6000);
    EcrireApplicationIni("TAUXSECU", "PROTHESE", 5000);
    EcrireApplicationIni("TAUXSECU", "ODF", 4000);
    DialogAnswerer repondeur;
    const INT_PTR resultat = Executer(
        [](HWND d) {
            for (int id : {7618, 7633, 7121, 7614, 7621, 7170, 7616, 7631})
                EXPECT_FALSE(IsWindowVisible(GetDlgItem(d, id))) << id;
            // A surname alone is enough for the patient to be stored.
            SetDlgItemTextA(d, 7622, "ROSSI");
            PresserOK(d);
        },
        repondeur);
    ASSERT_EQ(IDOK, resultat);
    const TPatient p = Lu(g_PatientChoisi.Numero);
    EXPECT_STREQ("ROSSI", p.Nom);
    EXPECT_EQ(-1, p.NumeroRegime);
    EXPECT_EQ((std::vector<std::uint32_t>{6000, 5000, 4000, 0, 0, 0}), TauxRegime(p));
    EXPECT_EQ(0u, p.NumeroMutuelle1);
}

TEST_F(DialogueNouveauPatient, EnterInAFieldOrAnEmptySurnameStoresNothingAndTheDialogStaysOpen)
{
    InsererPatient(3, "ANCIEN");
    const long avant = NombreDePatients();
    DialogAnswerer repondeur;
    const INT_PTR resultat = Executer(
        [&](HWND d) {
            Remplir(d, Saisie{});
            // With the focus in the surname, the IDOK command below is taken as Enter and not as a
            // press on the button, although the form is complete.
            SetFocus(GetDlgItem(d, 7622));
            // Enter in the surname: the dialog box's default command.
            SendMessageA(d, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, IDOK)));
            EXPECT_TRUE(IsWindow(d));
            EXPECT_EQ(avant, NombreDePatients());
            SetDlgItemTextA(d, 7622, "");
            // The answer must be ready before OK is pressed, because the message box is modal and
            // holds up PresserOK until it is closed.
            repondeur.Then([](DialogView& v) { v.Press(IDOK); });
            PresserOK(d);
            EXPECT_EQ(avant, NombreDePatients());
            Annuler(d);
        },
        repondeur);
    EXPECT_EQ(IDCANCEL, resultat);
    EXPECT_EQ(avant, NombreDePatients());
    // Two windows were seen: the dialog itself, then the message about the empty surname. Enter in
    // the field therefore brought up no box.
    ASSERT_EQ(2u, repondeur.Seen().size());
    EXPECT_EQ(std::string(QLLoadString(7619)), repondeur.Seen()[1].message);
    EXPECT_EQ(0, g_PatientChoisi.Numero);
}

TEST_F(DialogueNouveauPatient, HomonymsAreListedUpToTwentyWhenTheFirstNameIsLeft)
{
    // Two more than the twenty that the warning lists, and with another first name than the one
    // typed below: only the surname makes a homonym.
    for (int i = 0; i < 22; ++i)
        InsererPatient(100 + i, "DURAND", "Paul");
    InsererPatient(200, "LEGRAND", "Luc");
    struct Cas {
        const char* nom;
        int lignes;  // 0: no warning
        UINT texte;
        bool suite;
    };
    // 22 DURAND give 20 lines, text 7992 and a closing "..."; "legrand" finds LEGRAND whatever the
    // case and gives one line under text 7991; PERSONNE gives no box.
    for (const Cas& c : {Cas{"DURAND", 20, 7992, true}, Cas{"legrand", 1, 7991, false}, Cas{"PERSONNE", 0, 0, false}}) {
        DialogAnswerer repondeur;
        Executer(
            [&](HWND d) {
                SetDlgItemTextA(d, 7622, c.nom);
                // Text set by a program does not count as an edit, so the modified flag is raised
                // by hand as typing would do.
                SendDlgItemMessageA(d, 7622, EM_SETMODIFY, TRUE, 0);
                SetDlgItemTextA(d, 7623, "jean");
                repondeur.Then([](DialogView& v) { v.Press(IDOK); });
                // Stands for leaving the first-name field. It brings up the warning, if there is
                // one, and also turns "jean" into "Jean".
                SendMessageA(d, WM_COMMAND, MAKEWPARAM(7623, EN_KILLFOCUS), reinterpret_cast<LPARAM>(GetDlgItem(d, 7623)));
                char prenom[64] = {};
                GetDlgItemTextA(d, 7623, prenom, sizeof prenom);
                EXPECT_STREQ("Jean", prenom);
                Annuler(d);
            },
            repondeur);
        const auto& vus = repondeur.Seen();
        if (c.lignes == 0) {
            // Only the dialog itself was seen; the prepared answer was not used.
            EXPECT_EQ(1u, vus.size()) << c.nom;
            continue;
        }
        ASSERT_EQ(2u, vus.size()) << c.nom;
        const std::string& message = vus[1].message;
        EXPECT_EQ(0u, message.find(std::string(QLLoadString(c.texte)))) << message;
        int lignes = 0;
        // Each listed patient is counted by the " - " in its line.
        for (std::size_t pos = message.find(" - "); pos != std::string::npos; pos = message.find(" - ", pos + 1))
            ++lignes;
        EXPECT_EQ(c.lignes, lignes) << c.nom;
        // The length is tested first, because compare would throw if size() - 4 wrapped around.
        EXPECT_EQ(c.suite, message.size() >= 4 && message.compare(message.size() - 4, 4, "\n...") == 0) << c.nom;
    }
}

TEST_F(DialogueNouveauPatient, APickedInsurerStaysInTheDialogAndCancelHandsNothingOver)
{
    // An otherwise blank patient with a recognizable number shows whether a cancelled run touches
    // the chosen patient.
    TPatient marque{};
    marque.Numero = 4242;
    g_PatientChoisi = marque;
    std::vector<char> zoneAvant(DonneZoneEchange(), DonneZoneEchange() + sizeof(TZoneEchange));
    DialogAnswerer repondeur;
    const INT_PTR resultat = Executer(
        [&](HWND d) {
            SetDlgItemTextA(d, 7627, "13001");
            SetDlgItemTextA(d, 7628, "MARSEILLE");
            auto* zone = reinterpret_cast<TZoneEchange*>(DonneZoneEchange());
            // The test plays the part of the picking window: it puts the record at the start of
            // the exchange buffer, then announces it with the number of the button that would have
            // opened the window.
            std::memset(zone, 0, sizeof(TMutuelle));
            zone->Mutuelle.Numero = 8;
            AfxCopyField(zone->Mutuelle.Code, "MGEN");
            AfxCopyField(zone->Mutuelle.Nom, "MGEN");
            // The 7170 tells the dialog to read an insurer from the buffer; 7121 below stands for
            // a scheme. Both records exist in the tables, so the lists can select them.
            SendMessageA(d, WMU_RETOUR_DISPLAY_DIALOG, 7170, 0);
            EXPECT_EQ(8, DonneeChoisie(d, 7621));
            std::memset(zone, 0, sizeof(TRegimeObligatoire));
            zone->Regime.Numero = 5;
            AfxCopyField(zone->Regime.Code, "CPAM");
            SendMessageA(d, WMU_RETOUR_DISPLAY_DIALOG, 7121, 0);
            EXPECT_EQ(5, DonneeChoisie(d, 7633));
            char texte[64] = {};
            // Taking in a picked record must not reset what the user has already typed.
            GetDlgItemTextA(d, 7627, texte, sizeof texte);
            EXPECT_STREQ("13001", texte);
            GetDlgItemTextA(d, 7628, texte, sizeof texte);
            EXPECT_STREQ("MARSEILLE", texte);
            // The "..." buttons without a reference library: nothing opens
            // and the buffer comes back as it was.
            std::memcpy(DonneZoneEchange(), zoneAvant.data(), zoneAvant.size());
            SendMessageA(d, WM_COMMAND, MAKEWPARAM(7170, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(d, 7170)));
            EXPECT_EQ(8, DonneeChoisie(d, 7621));
            Annuler(d);
        },
        repondeur);
    EXPECT_EQ(IDCANCEL, resultat);
    EXPECT_EQ(4242, g_PatientChoisi.Numero);
    // The picked insurer was only a choice in the dialog; after Cancel the chosen patient still
    // has none.
    EXPECT_EQ(0u, g_PatientChoisi.NumeroMutuelle1);
    EXPECT_EQ(0, std::memcmp(zoneAvant.data(), DonneZoneEchange(), zoneAvant.size()));
}

TEST_F(DialogueNouveauPatient, AnUnreadableSchemeOrInsurerIsToldAndNoPatientIsStored)
{
    const long avant = NombreDePatients();
    struct Cas {
        int combo;
        const char* table;
    };
    // The first run deletes scheme 5 and nothing puts it back. In the second run the list
    // therefore keeps its default scheme, and the message can only come from insurer 8.
    for (const Cas& c : {Cas{7633, "régime"}, Cas{7621, "mutuelle"}}) {
        DialogAnswerer repondeur;
        const INT_PTR resultat = Executer(
            [&](HWND d) {
                Remplir(d, Saisie{"M", "MARTIN", 5, 8});
                // Gone from its table since the list was filled.
                if (c.combo == 7633)
                    ASSERT_EQ(BT_OK, GetBtrieveRegimeObligatoire()->GetEqual(0, 5L));
                else
                    ASSERT_EQ(BT_OK, GetBtrieveMutuelle()->GetEqual(0, 8L));
                // Deletes the record read just above. The dialog's list still shows it, so the
                // failure comes only when OK looks it up.
                ASSERT_EQ(BT_OK, c.combo == 7633 ? GetBtrieveRegimeObligatoire()->Delete() : GetBtrieveMutuelle()->Delete());
                repondeur.Then([](DialogView& v) { v.Press(IDOK); });
                PresserOK(d);
                EXPECT_TRUE(IsWindow(d));
                Annuler(d);
            },
            repondeur);
        EXPECT_EQ(IDCANCEL, resultat) << c.table;
        EXPECT_EQ(avant, NombreDePatients()) << c.table;
        // The dialog and one message: the failed lookup is told once, and the dialog stays open
        // until the cancel.
        ASSERT_EQ(2u, repondeur.Seen().size()) << c.table;
        EXPECT_NE(std::string::npos, repondeur.Seen()[1].message.find("introuvable")) << repondeur.Seen()[1].message;
        EXPECT_EQ(0, g_PatientChoisi.Numero);
    }
}

// Needs no data file, hence no fixture. The exported names are C++ mangled names, which include
// the class name and the parameter types: renaming the class or changing the constructor's CWnd*
// parameter would break programs linked to them.
TEST(DialogueNouveauPatientExporte, TheLibraryOffersTheClassUnderItsOwnName)
{
    HMODULE lib = LoadLibraryA(BinPath("PatRec.dll").c_str());
    ASSERT_NE(nullptr, lib);
    // The constructor from a parent window, the destructor and the run.
    for (const char* nom : {"_ZN14CDialogNouveauC1EP4CWnd", "_ZN14CDialogNouveauD1Ev", "_ZN14CDialogNouveau4OnOKEv"})
        EXPECT_NE(nullptr, reinterpret_cast<void*>(GetProcAddress(lib, nom))) << nom;
    EXPECT_TRUE(FreeLibrary(lib));
}
