// The patient search as the shell and the suite's libraries call it: the
// dialog of PatRec.dll runs modally on a workstation's data file, a test
// types into it as a user would, and reads what it hands back in the data
// library's exchange buffer.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afx.h"
#include "common32.h"
#include "datastore.h"
#include "startup_fixture.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// These are the control numbers of the dialog under test, passed to GetDlgItem, so they must match
// the dialog's own numbering. IDC_LISTE also appears in the settings as the key "Liste7455".
enum : int {
    IDC_NOM = 7451,
    IDC_PRENOM = 7453,
    IDC_TELEPHONE = 7454,
    IDC_LISTE = 7455,
    IDC_NOMBRE_TROUVES = 7460,
    IDC_EN_COURS_UNIQUEMENT = 7469,
    IDC_DOSSIER_UNIQUEMENT = 7473,
};

// The tests write settings such as NbPatientMax and ClavierVisible under this section before
// opening the dialog, and read back from it what the dialog stored.
constexpr char kSection[] = "Propriétés\\Dialogues\\DlgRecherchePatient";
// The value must differ from 0: the tests tell bytes the dialog left alone (0xAB) from bytes it
// cleared (0).
constexpr unsigned char kMotif = 0xAB;

// An action run once the dialog's own message loop runs, the way a user acts
// on a dialog that is on the screen. An action may queue the next one.
thread_local std::function<void()> t_action;

// The action is moved out and the slot emptied before it runs, because the action may call Ensuite
// and fill the slot again. Clearing the slot afterwards would drop the queued step. Killing the
// timer first makes it fire once, even if the action runs long enough for messages to be
// dispatched again.
void CALLBACK LancerAction(HWND, UINT, UINT_PTR id, DWORD)
{
    KillTimer(nullptr, id);
    auto action = std::move(t_action);
    t_action = nullptr;
    if (action)
        action();
}

// There is one slot, so a second call before the first action has run replaces that action. A
// timer without a window is delivered by the message loop of the thread that set it, so the
// callback sees the same thread_local slot and runs only once that loop is dispatching.
void Ensuite(std::function<void()> action)
{
    t_action = std::move(action);
    SetTimer(nullptr, 0, 1, LancerAction);
}

// Types a text into a field that has the focus, key by key.
void Taper(HWND dialogue, int id, const std::string& texte)
{
    HWND champ = GetDlgItem(dialogue, id);
    // Moving the focus here also takes it from the previous field, which can start a search there
    // before the first character arrives.
    SetFocus(champ);
    // The cast to unsigned char keeps an accented character, negative as a signed char, from being
    // sign-extended into a wrong WM_CHAR code.
    for (char c : texte)
        SendMessageA(champ, WM_CHAR, static_cast<unsigned char>(c), 1);
}

// The click is posted, not sent: the dialog handles it after the running action has returned, so
// an action can end with a click that closes the dialog. Tests that must look at the dialog right
// after a click use SendMessageA instead.
void Cliquer(HWND dialogue, int id)
{
    PostMessageA(dialogue, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialogue, id)));
}

HWND Liste(HWND dialogue) { return GetDlgItem(dialogue, IDC_LISTE); }

// A shown cell: the row's text holds the shown columns separated by tabs.
std::string TexteDeCellule(HWND dialogue, int ligne, int colonne)
{
    // LB_GETTEXT takes no buffer size, so a row has to fit in 511 characters plus the terminator.
    char texte[512] = {};
    SendMessageA(Liste(dialogue), LB_GETTEXT, static_cast<WPARAM>(ligne), reinterpret_cast<LPARAM>(texte));
    std::string reste = texte;
    // Each pass cuts one leading cell. For "2\tDURAND\tPaul" and column 1, one pass leaves
    // "DURAND\tPaul" and the final substr gives "DURAND". A column past the last one gives an
    // empty string, the same as a blank cell. For the last column, find returns npos and the whole
    // remainder is taken.
    for (int c = 0; c < colonne; ++c) {
        const auto tab = reste.find('\t');
        if (tab == std::string::npos)
            return {};
        reste = reste.substr(tab + 1);
    }
    return reste.substr(0, reste.find('\t'));
}

// The patient numbers of the list's rows, top to bottom.
std::vector<int> NumerosListes(HWND dialogue)
{
    std::vector<int> numeros;
    const int n = static_cast<int>(SendMessageA(Liste(dialogue), LB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i)
        numeros.push_back(std::stoi(TexteDeCellule(dialogue, i, 0)));
    return numeros;
}

// LB_GETCURSEL gives -1 when no row is selected. Tests start their variables at -2 so that an
// action that never ran is not mistaken for an empty selection.
int LigneSelectionnee(HWND dialogue)
{
    return static_cast<int>(SendMessageA(Liste(dialogue), LB_GETCURSEL, 0, 0));
}

// LB_SETCURSEL sends no selection notification to the dialog, so only the list's own state changes
// here.
void Selectionner(HWND dialogue, int ligne)
{
    SendMessageA(Liste(dialogue), LB_SETCURSEL, static_cast<WPARAM>(ligne), 0);
}

std::string TexteDe(HWND dialogue, int id)
{
    char texte[256] = {};
    GetDlgItemTextA(dialogue, id, texte, sizeof texte);
    return texte;
}

// Value initialization zeroes each field not set below, so a record built here can be compared
// byte by byte with the one handed back.
TPatient Patient(int numero, const char* nom, const char* prenom = "")
{
    TPatient p{};
    p.Numero = numero;
    AfxCopyField(p.Nom, nom);
    AfxCopyField(p.Prenom, prenom);
    // A mark in a field the list does not show: the record handed back is
    // the stored one, not a copy of the row.
    AfxCopyField(p.TexteLibre, ("fiche " + std::to_string(numero)).c_str());
    return p;
}

// Each test gets its own workstation folder, a newly opened patient table and an exchange buffer
// filled with kMotif, so that what the dialog wrote, cleared or left alone can be told apart
// afterwards.
class RecherchePatient : public ::testing::Test {
protected:
    using Exec = int(__stdcall*)(CWnd*);
    using ExecMode = int(__stdcall*)(CWnd*, int);

    void SetUp() override
    {
        // An application object is created only when none exists, and m_app then owns it. TearDown
        // therefore never destroys one that was there before.
        if (!AfxGetApp())
            m_app = std::make_unique<CWinApp>("test_patient_record");
        m_poste = std::make_unique<PosteDeTest>();
        FixeModeSansFenetre(TRUE);
        // The data file's path comes from the workstation object, so that object must exist first,
        // and the path must be set before the table is opened.
        FixeFichierDonnees((m_poste->DossierData() + "DATAS.dex").c_str());
        m_patients = GetBtrieveLesPatients();
        ASSERT_TRUE(m_patients->OpenTable(1));
        m_lib = LoadLibraryA(BinPath("PatRec.dll").c_str());
        ASSERT_NE(nullptr, m_lib);
        m_exec = reinterpret_cast<Exec>(reinterpret_cast<void*>(GetProcAddress(m_lib, "ExecDlgRecherchePatient")));
        m_execMode = reinterpret_cast<ExecMode>(
            reinterpret_cast<void*>(GetProcAddress(m_lib, "ExecDlgRecherchePatientAvecModeAppel")));
        ASSERT_NE(nullptr, m_exec);
        ASSERT_NE(nullptr, m_execMode);
        m_zone = reinterpret_cast<unsigned char*>(DonneZoneEchange());
        // The whole buffer is filled, not just the patient area, so that a write beyond the record
        // shows up too.
        std::memset(m_zone, kMotif, sizeof(TZoneEchange));
    }

    void TearDown() override
    {
        // An action left over from a test holds references to that test's local variables.
        // Dropping it means a timer that still fires finds an empty slot and does nothing.
        t_action = nullptr;
        // Google Test runs TearDown even when an assertion in SetUp stopped it early, so the
        // library may not have been loaded.
        if (m_lib)
            FreeLibrary(m_lib);
        m_patients->NePasAfficher(0);
        GetBTrieveDatabase()->Reset();
        FixeFichierDonnees(nullptr);
        // One test points this at a window on its own stack. If an assertion ends that test early,
        // the pointer would otherwise outlive the window.
        if (AfxGetApp())
            AfxGetApp()->m_pMainWnd = nullptr;
        m_poste.reset();
        m_app.reset();
    }

    // A failed ASSERT leaves only this helper: the remaining records are not inserted, while the
    // calling test records the failure and carries on.
    void Inserer(const std::vector<TPatient>& patients)
    {
        for (const TPatient& p : patients)
            ASSERT_EQ(BT_OK, m_patients->Insert(p)) << p.Nom;
    }

    // The first 1200 bytes of the exchange buffer against a record.
    bool ZoneContient(const TPatient& patient) const
    {
        return std::memcmp(m_zone, &patient, sizeof(TPatient)) == 0;
    }
    // The range is half open, [debut, fin), so sizeof(TPatient) can end one check and begin the
    // next without overlap.
    bool ZoneEntre(size_t debut, size_t fin, unsigned char octet) const
    {
        for (size_t i = debut; i < fin; ++i)
            if (m_zone[i] != octet)
                return false;
        return true;
    }

    // Opens the search in call mode 0; the action runs once it is up.
    int Ouvrir(std::function<void(HWND)> action, int modeAppel = 0)
    {
        DialogAnswerer repondeur;
        repondeur.Then([action](DialogView& vue) {
            HWND dialogue = vue.Handle();
            Ensuite([action, dialogue] { action(dialogue); });
        });
        // Mode 0 goes through the plain export, and a nonzero mode through the one that takes a
        // call mode, so both entry points get exercised.
        const int resultat = modeAppel ? m_execMode(nullptr, modeAppel) : m_exec(nullptr);
        m_vus = repondeur.Seen();
        return resultat;
    }

    std::unique_ptr<CWinApp> m_app;
    std::unique_ptr<PosteDeTest> m_poste;
    CBtrieveLesPatients* m_patients = nullptr;
    HMODULE m_lib = nullptr;
    Exec m_exec = nullptr;
    ExecMode m_execMode = nullptr;
    unsigned char* m_zone = nullptr;
    std::vector<DialogRecord> m_vus;
};

} // namespace

// The lower-case "du" has to match DUPONT, DURAND and DUVAL but not MARTIN. Several rows keep the
// dialog open, so the row has to be chosen by hand.
TEST_F(RecherchePatient, SurnamePrefixListsEveryMatchAndOkHandsBackTheChosenRecordAsStored)
{
    TPatient durand = Patient(2, "DURAND", "Paul");
    AfxCopyField(durand.Telephone1, "0472102030");
    durand.DateNaissance = TDateNaissance{19, 8, 1972};
    Inserer({Patient(1, "DUPONT", "Jean"), durand, Patient(3, "MARTIN"), Patient(4, "DUVAL", "Anne")});

    std::vector<int> numeros;
    std::vector<std::string> ligne;
    std::string compteur;
    int selectionAvant = -2;
    const int resultat = Ouvrir([&](HWND dialogue) {
        Taper(dialogue, IDC_NOM, "du");
        SetFocus(GetDlgItem(dialogue, IDC_PRENOM)); // leaving the field searches
        numeros = NumerosListes(dialogue);
        // Row 1 is DURAND. Its cells show the display form of the stored values: "0472102030"
        // appears as "04 72 10 20 30" and the date 19, 8, 1972 as "19/08/1972".
        for (int c = 0; c < 5; ++c)
            ligne.push_back(TexteDeCellule(dialogue, 1, c));
        compteur = TexteDe(dialogue, IDC_NOMBRE_TROUVES);
        selectionAvant = LigneSelectionnee(dialogue);
        Selectionner(dialogue, 1);
        Cliquer(dialogue, IDOK);
    });

    EXPECT_EQ(IDOK, resultat);
    EXPECT_EQ((std::vector<int>{1, 2, 4}), numeros);
    EXPECT_EQ((std::vector<std::string>{"2", "DURAND", "Paul", "04 72 10 20 30", "19/08/1972"}), ligne);
    EXPECT_EQ("3 patient(s) trouvé(s)", compteur);
    // The search itself selects the first row, before the test moves the selection to row 1.
    EXPECT_EQ(0, selectionAvant);
    EXPECT_TRUE(ZoneContient(durand));
    // Only the patient area may be written. The bytes between the record and the end of the
    // exchange buffer still hold the fill value.
    EXPECT_TRUE(ZoneEntre(sizeof(TPatient), sizeof(TZoneEchange), kMotif));
}

TEST_F(RecherchePatient, ADoubleClickOnARowChoosesIt)
{
    const TPatient duval = Patient(4, "DUVAL", "Anne");
    Inserer({Patient(1, "DUPONT"), duval});
    const int resultat = Ouvrir([&](HWND dialogue) {
        Taper(dialogue, IDC_NOM, "DU");
        SetFocus(GetDlgItem(dialogue, IDC_PRENOM));
        // The double click below is sent alone, without the button press a real mouse produces
        // before it, so the row is selected by hand first.
        Selectionner(dialogue, 1);
        RECT ligne{};
        // The rectangle is in the list's client coordinates, which is also what the mouse message
        // carries. Two pixels in from its corner lies inside row 1.
        SendMessageA(Liste(dialogue), LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&ligne));
        SendMessageA(Liste(dialogue), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(ligne.left + 2, ligne.top + 2));
        Cliquer(dialogue, IDCANCEL); // not reached when the double click chose the row
    });
    EXPECT_EQ(IDOK, resultat);
    EXPECT_TRUE(ZoneContient(duval));
}

TEST_F(RecherchePatient, ANameLongerThanTheNumberKeysSearchesWithoutAnEngineMessage)
{
    // The engine's messages would show as boxes the answerer cancels.
    FixeModeSansFenetre(FALSE);
    const char* const nom = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    Inserer({Patient(1, nom), Patient(2, "ABEL")});
    const int resultat = Ouvrir([&](HWND dialogue) {
        Taper(dialogue, IDC_NOM, nom);
        SetFocus(GetDlgItem(dialogue, IDC_PRENOM));
    });
    FixeModeSansFenetre(TRUE);
    // The 1 is the number of the one patient found, which ends the dialog by itself. ABEL shares
    // only the first two letters and is not matched.
    EXPECT_EQ(1, resultat);
    // With message boxes allowed, a box from the engine would be recorded as a second dialog. One
    // entry means that only the search itself appeared.
    EXPECT_EQ(1u, m_vus.size());
}

TEST_F(RecherchePatient, OkWithoutARowZeroesThePatientAreaAndKeepsTheDialogOpen)
{
    Inserer({Patient(1, "DUPONT"), Patient(2, "DURAND")});
    bool ouvertApresOK = false;
    const int resultat = Ouvrir([&](HWND dialogue) {
        // The click is sent so that it has been handled completely before the next line checks
        // whether the dialog is still visible.
        SendMessageA(dialogue, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialogue, IDOK)));
        ouvertApresOK = IsWindowVisible(dialogue) != FALSE;
        Cliquer(dialogue, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, resultat);
    EXPECT_TRUE(ouvertApresOK);
    // The zeros come from OK and not from the Cancel that follows, since cancelling leaves the
    // buffer untouched, as the next test checks.
    EXPECT_TRUE(ZoneEntre(0, sizeof(TPatient), 0));
    EXPECT_TRUE(ZoneEntre(sizeof(TPatient), sizeof(TZoneEchange), kMotif));
}

TEST_F(RecherchePatient, CancelLeavesTheExchangeBufferAsItWasEvenWithAFieldStillToSearch)
{
    Inserer({Patient(1, "DUPONT"), Patient(2, "DURAND")});
    // "DUP" finds exactly one patient: leaving the field as the dialog closes
    // must not choose it.
    const int resultat = Ouvrir([&](HWND dialogue) {
        Taper(dialogue, IDC_NOM, "DUP");
        Cliquer(dialogue, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, resultat);
    // A search that had chosen DUPONT would have returned 1 and written the record. Here the whole
    // buffer, patient area included, must keep the fill value.
    EXPECT_TRUE(ZoneEntre(0, sizeof(TZoneEchange), kMotif));
}

TEST_F(RecherchePatient, ASearchFindingOnePatientEndsTheDialogWithItsNumber)
{
    // The numbers 7 and 8 differ from IDOK (1) and IDCANCEL (2), so the returned 8 can only be
    // read as the patient's number.
    const TPatient martin = Patient(8, "MARTIN", "Luc");
    Inserer({Patient(7, "DUPONT"), martin});
    const int resultat = Ouvrir([&](HWND dialogue) {
        Taper(dialogue, IDC_NOM, "mar");
        SetFocus(GetDlgItem(dialogue, IDC_PRENOM));
    });
    EXPECT_EQ(8, resultat);
    EXPECT_TRUE(ZoneContient(martin));
}

TEST_F(RecherchePatient, CurrentPatientsOnlyIsAppliedStoredAndRestoredAtTheNextOpening)
{
    TPatient ancien = Patient(2, "DUPUIS");
    ancien.NonEnCours = 1;
    Inserer({Patient(1, "DUPONT"), ancien, Patient(3, "DURAND")});

    std::vector<int> numeros;
    Ouvrir([&](HWND dialogue) {
        // BM_CLICK toggles the box and notifies the dialog as a real click does, so the setting is
        // changed before the search runs.
        SendDlgItemMessageA(dialogue, IDC_EN_COURS_UNIQUEMENT, BM_CLICK, 0, 0);
        Taper(dialogue, IDC_NOM, "DU");
        SetFocus(GetDlgItem(dialogue, IDC_PRENOM));
        numeros = NumerosListes(dialogue);
        Cliquer(dialogue, IDCANCEL);
    });
    EXPECT_EQ((std::vector<int>{1, 3}), numeros);
    // The default passed here is the opposite of the expected value, so a missing key fails the
    // check. The read after the second opening expects 0 and passes 1 for the same reason.
    EXPECT_EQ(1, LireApplicationIni(kSection, "EnCoursUniquement", 0));

    bool cocheeALOuverture = false;
    Ouvrir([&](HWND dialogue) {
        // The state is read before the click that clears the box, which shows that the first
        // opening's choice was restored. With the box cleared, patient 2 is listed again.
        cocheeALOuverture = IsDlgButtonChecked(dialogue, IDC_EN_COURS_UNIQUEMENT) == BST_CHECKED;
        SendDlgItemMessageA(dialogue, IDC_EN_COURS_UNIQUEMENT, BM_CLICK, 0, 0);
        Taper(dialogue, IDC_NOM, "DU");
        SetFocus(GetDlgItem(dialogue, IDC_PRENOM));
        numeros = NumerosListes(dialogue);
        Cliquer(dialogue, IDCANCEL);
    });
    EXPECT_TRUE(cocheeALOuverture);
    EXPECT_EQ((std::vector<int>{1, 2, 3}), numeros);
    EXPECT_EQ(0, LireApplicationIni(kSection, "EnCoursUniquement", 1));
}

// Patient 5 matches "MARTIN" by surname and by maiden name, yet may appear once. Patient 6 matches
// by surname only, and patient 9, BERNARD, by the maiden name MARTINI only.
TEST_F(RecherchePatient, APatientFoundBySeveralWalksIsListedOnce)
{
    TPatient martin = Patient(5, "MARTIN");
    AfxCopyField(martin.NomJeuneFille, "MARTINEZ");
    TPatient bernard = Patient(9, "BERNARD");
    AfxCopyField(bernard.NomJeuneFille, "MARTINI");
    Inserer({martin, Patient(6, "MARTINEAU"), bernard});

    std::vector<int> numeros;
    Ouvrir([&](HWND dialogue) {
        Taper(dialogue, IDC_NOM, "MARTIN");
        SetFocus(GetDlgItem(dialogue, IDC_PRENOM));
        numeros = NumerosListes(dialogue);
        Cliquer(dialogue, IDCANCEL);
    });
    EXPECT_EQ((std::vector<int>{5, 6, 9}), numeros);
}

TEST_F(RecherchePatient, ATypedNumberFindsItsPatientFirstThenThePrefixWalks)
{
    TPatient secu = Patient(32, "ABEL");
    AfxCopyField(secu.NumeroSecu, "1234567");
    TPatient fiche = Patient(31, "BRUN");
    AfxCopyField(fiche.NumeroFiche, "12-B");
    Inserer({Patient(12, "LEROY"), fiche, secu, Patient(40, "CARON")});

    struct Cas {
        const char* texte;
        bool dossierUniquement;
        std::vector<int> attendus;
        int resultat;
    };
    // "12" matches patient 12 by number, 32 by the social-security number "1234567" and 31 by the
    // file number "12-B". With the box checked only the number counts, and the single row ends the
    // dialog with 12. "12-" still finds patient 12 but no longer fits "1234567", so 32 drops out.
    // CARON matches none of them.
    const Cas cas[] = {
        {"12", true, {12}, 12},
        {"12", false, {12, 32, 31}, IDCANCEL},
        {"12-", false, {12, 31}, IDCANCEL},
    };
    for (const Cas& c : cas) {
        std::vector<int> numeros;
        const int resultat = Ouvrir([&](HWND dialogue) {
            // The box keeps its state from the last search: set it for this case.
            CheckDlgButton(dialogue, IDC_DOSSIER_UNIQUEMENT, c.dossierUniquement ? BST_CHECKED : BST_UNCHECKED);
            Taper(dialogue, IDC_NOM, c.texte);
            SetFocus(GetDlgItem(dialogue, IDC_PRENOM));
            // In the first case the search has already ended the dialog, but its window exists
            // until this action returns, so the list can still be read. The Cancel posted after it
            // must not change the result 12.
            numeros = NumerosListes(dialogue);
            Cliquer(dialogue, IDCANCEL);
        });
        EXPECT_EQ(c.attendus, numeros) << c.texte;
        EXPECT_EQ(c.resultat, resultat) << c.texte;
    }
}

TEST_F(RecherchePatient, FirstNameAndTelephoneNarrowTheRowsWhateverTheGrouping)
{
    TPatient jean = Patient(1, "DUPONT", "Jean");
    AfxCopyField(jean.Telephone1, "0472102030");
    TPatient jeanne = Patient(2, "DUPONT", "Jeanne");
    AfxCopyField(jeanne.Telephone3, "04 72 99 00 00");
    Inserer({jean, jeanne, Patient(3, "DUPONT", "Paul")});

    std::vector<int> numeros;
    const int resultat = Ouvrir([&](HWND dialogue) {
        Taper(dialogue, IDC_NOM, "DUPONT");
        // Moving to the first-name field searches on DUPONT alone, which finds three patients and
        // so keeps the dialog open. "jean" then fits both Jean and Jeanne when that field is left
        // in turn.
        Taper(dialogue, IDC_PRENOM, "jean");
        SetFocus(GetDlgItem(dialogue, IDC_TELEPHONE));
        numeros = NumerosListes(dialogue);
        // The digits are compared without their separators: "04.72.99" fits "04 72 99 00 00" in
        // Jeanne's third telephone field, while Jean's "0472102030" differs after 0472.
        Taper(dialogue, IDC_TELEPHONE, "04.72.99");
        SetFocus(GetDlgItem(dialogue, IDC_NOM));
    });
    EXPECT_EQ((std::vector<int>{1, 2}), numeros);
    EXPECT_EQ(2, resultat);
    // The result 2 is Jeanne's number but also the value of IDCANCEL. The record in the buffer
    // tells the two apart, since cancelling writes nothing.
    EXPECT_TRUE(ZoneContient(jeanne));
}

TEST_F(RecherchePatient, EmptyFieldsListTheTableInNumberOrderUpToTheLimitWhenTheListGetsTheFocus)
{
    // The limit of 2 is below the three records inserted, which are stored as 3, 1, 2. The
    // expected 1, 2 therefore proves both the order and the cut.
    EcrireApplicationIni(kSection, "NbPatientMax", 2);
    Inserer({Patient(3, "CARON"), Patient(1, "ABEL"), Patient(2, "BRUN")});
    // The list starts with a dummy entry so that finding it empty later proves the action really
    // read an empty list.
    std::vector<int> aLOuverture{-1};
    std::vector<int> numeros;
    int selection = -2;
    Ouvrir([&](HWND dialogue) {
        aLOuverture = NumerosListes(dialogue);
        SetFocus(Liste(dialogue));
        numeros = NumerosListes(dialogue);
        selection = LigneSelectionnee(dialogue);
        Cliquer(dialogue, IDCANCEL);
    });
    EXPECT_TRUE(aLOuverture.empty());
    EXPECT_EQ((std::vector<int>{1, 2}), numeros);
    EXPECT_EQ(0, selection);
}

TEST_F(RecherchePatient, ArrowKeysInTheSearchFieldsMoveThroughTheList)
{
    Inserer({Patient(1, "DUPONT"), Patient(2, "DURAND"), Patient(3, "DUVAL")});
    int apresBas = -2, apresHaut = -2;
    bool focusSurLaListe = false;
    Ouvrir([&](HWND dialogue) {
        Taper(dialogue, IDC_NOM, "DU");
        SetFocus(GetDlgItem(dialogue, IDC_PRENOM));
        // The search has selected row 0. The key goes to the name field, yet it must move the
        // list's selection to row 1 and give the list the focus.
        SendDlgItemMessageA(dialogue, IDC_NOM, WM_KEYDOWN, VK_DOWN, 0);
        // The results are read in a later step, after the dialog's loop has had a turn. The handle
        // is copied because it is a parameter of the outer action, which has returned by then. The
        // other captures are locals of the test and outlive the dialog.
        Ensuite([&, dialogue] {
            apresBas = LigneSelectionnee(dialogue);
            focusSurLaListe = GetFocus() == Liste(dialogue);
            SendDlgItemMessageA(dialogue, IDC_PRENOM, WM_KEYDOWN, VK_UP, 0);
            Ensuite([&, dialogue] {
                apresHaut = LigneSelectionnee(dialogue);
                Cliquer(dialogue, IDCANCEL);
            });
        });
    });
    EXPECT_EQ(1, apresBas);
    EXPECT_TRUE(focusSurLaListe);
    EXPECT_EQ(0, apresHaut);
}

TEST_F(RecherchePatient, ARowWhosePatientWasDeletedMeanwhileHandsBackNothing)
{
    Inserer({Patient(1, "DUPONT"), Patient(2, "DURAND")});
    bool ouvertApresOK = false;
    const int resultat = Ouvrir([&](HWND dialogue) {
        Taper(dialogue, IDC_NOM, "DU");
        SetFocus(GetDlgItem(dialogue, IDC_PRENOM));
        // Another workstation deletes patient 2 while it is listed.
        ASSERT_EQ(BT_OK, m_patients->GetEqual(0, 2L));
        ASSERT_EQ(BT_OK, m_patients->Delete());
        // This moves the table off the deleted record, back to patient 1, before the listed row of
        // patient 2 is chosen.
        ASSERT_EQ(BT_OK, m_patients->GetEqual(0, 1L));
        Selectionner(dialogue, 1);
        SendMessageA(dialogue, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialogue, IDOK)));
        ouvertApresOK = IsWindowVisible(dialogue) != FALSE;
        Cliquer(dialogue, IDCANCEL);
    });
    EXPECT_EQ(IDCANCEL, resultat);
    EXPECT_TRUE(ouvertApresOK);
    // The row was selected, but its record can no longer be read, so OK behaves as it does without
    // a row: the patient area is cleared and the dialog stays open.
    EXPECT_TRUE(ZoneEntre(0, sizeof(TPatient), 0));
}

TEST_F(RecherchePatient, LinkModeOffersNoPatientAlreadyLinkedAndNeverClosesOnOneRow)
{
    TPatient lie = Patient(2, "DUPONT", "Fils");
    // A nonzero link makes patient 2 already attached, to patient 1, so mode 11 leaves him out and
    // only patient 1 remains.
    lie.NumeroLien1 = 1;
    Inserer({Patient(1, "DUPONT", "Pere"), lie});

    std::vector<int> numeros;
    const int resultat = Ouvrir(
        [&](HWND dialogue) {
            // Unlike mode 0, where the list stays empty until a search, mode 11 has filled it by
            // the time the dialog is up, so it is read without typing anything.
            numeros = NumerosListes(dialogue);
            Cliquer(dialogue, IDCANCEL);
        },
        11);
    // The module has no current patient: the empty surname lists the table,
    // and its one row does not close the dialog.
    EXPECT_EQ((std::vector<int>{1}), numeros);
    EXPECT_EQ(IDCANCEL, resultat);
    EXPECT_TRUE(ZoneEntre(0, sizeof(TZoneEchange), kMotif));
}

TEST_F(RecherchePatient, AnEmptyTableGetsASamplePatientThatTheMainWindowOpens)
{
    CWnd principale;
    ASSERT_TRUE(principale.CreateEx(0, AfxRegisterWndClass(0), "shell", WS_OVERLAPPEDWINDOW, 0, 0, 640, 480, nullptr, nullptr));
    // The module announces the new patient to the application's main window, so a real window has
    // to stand there before the call.
    AfxGetApp()->m_pMainWnd = &principale;

    DialogAnswerer repondeur;
    const int resultat = m_exec(&principale);
    // No dialog may appear: the call creates the sample patient and returns his number directly,
    // which is why the result is only required to be positive.
    EXPECT_TRUE(repondeur.Seen().empty());
    ASSERT_GT(resultat, 0);

    ASSERT_EQ(1, m_patients->GetRecordCount());
    ASSERT_EQ(BT_OK, m_patients->GetEqual(0, static_cast<long>(resultat)));
    const TPatient& exemple = m_patients->Patient();
    EXPECT_STREQ("DUPONT", exemple.Nom);
    EXPECT_EQ(19, exemple.DateNaissance.Jour);
    EXPECT_EQ(8, exemple.DateNaissance.Mois);
    EXPECT_EQ(1972, exemple.DateNaissance.Annee);
    EXPECT_NE(0u, exemple.DateCreation);

    MSG message{};
    // The message was posted, so it still waits in this thread's queue. The filter on window and
    // message number takes out this one and leaves other messages in place.
    ASSERT_TRUE(PeekMessageA(&message, principale.m_hWnd, WMU_OUVRIR_PATIENT, WMU_OUVRIR_PATIENT, PM_REMOVE));
    EXPECT_EQ(static_cast<WPARAM>(resultat), message.wParam);
    EXPECT_EQ(1, message.lParam);
    // The pointer is cleared before the window is destroyed, so the application never refers to a
    // window that is gone.
    AfxGetApp()->m_pMainWnd = nullptr;
    principale.DestroyWindow();
}

TEST_F(RecherchePatient, TheListHasTwelveColumnsAndKeepsTheLayoutChosenWithARow)
{
    TPatient dupont = Patient(1, "DUPONT", "Jean");
    TPatient durand = Patient(2, "DURAND", "Paul");
    AfxCopyField(durand.NumeroSecu, "172086912345678");
    AfxCopyField(durand.NumeroFiche, "F-22");
    AfxCopyField(durand.NumeroODF, "ODF-7");
    AfxCopyField(durand.PrenomCarte, "PAUL-HENRI");
    Inserer({dupont, durand});
    // Social-security number, file number and the card's first name.
    const std::string disposition = "0;1;3;9,30;8,60;11,100";

    struct Cas {
        int orthodontie;
        std::string dossier;
    };
    // Column 8 depends on the orthodontics setting: at 0 it shows NumeroFiche, "F-22", and at 1
    // NumeroODF, "ODF-7". The layout is written again for each case because choosing a row stores
    // it.
    for (const Cas& c : {Cas{0, "F-22"}, Cas{1, "ODF-7"}}) {
        EcrireApplicationIni("Propriétés\\Modules\\Fiche d'Actes", "GestionOrthodontie", c.orthodontie);
        EcrireApplicationIni(kSection, "Liste7455", disposition.c_str());
        std::vector<std::string> ligne;
        Ouvrir([&](HWND dialogue) {
            Taper(dialogue, IDC_NOM, "DU");
            SetFocus(GetDlgItem(dialogue, IDC_PRENOM));
            for (int colonne = 0; colonne < 3; ++colonne)
                ligne.push_back(TexteDeCellule(dialogue, 1, colonne));
            Selectionner(dialogue, 1);
            Cliquer(dialogue, IDOK);
        });
        EXPECT_EQ((std::vector<std::string>{"172086912345678", c.dossier, "PAUL-HENRI"}), ligne) << c.orthodontie;
        EXPECT_EQ(disposition, std::string(LireApplicationIni(kSection, "Liste7455", ""))) << c.orthodontie;
    }
    EcrireApplicationIni("Propriétés\\Modules\\Fiche d'Actes", "GestionOrthodontie", 0);

    // Without a stored layout: five columns, four in the Italian interface,
    // and the choice stores the default it showed.
    struct Langue {
        LANGID langue;
        std::string premiereCellule;
        std::string defaut;
    };
    // The Italian default has no pair for column 0, the patient number, so its first cell is the
    // surname DURAND where the other language shows "2".
    for (const Langue& l : {Langue{0x40C, "2", "0;1;5;0,12;1,42;2,64;3,84;4,100"},
                            Langue{0x410, "DURAND", "0;1;4;1,42;2,64;3,84;4,100"}}) {
        FixeLangID(l.langue);
        EcrireApplicationIni(kSection, "Liste7455", "");
        std::string cellule;
        Ouvrir([&](HWND dialogue) {
            Taper(dialogue, IDC_NOM, "DU");
            SetFocus(GetDlgItem(dialogue, IDC_PRENOM));
            cellule = TexteDeCellule(dialogue, 1, 0);
            Selectionner(dialogue, 1);
            Cliquer(dialogue, IDOK);
        });
        EXPECT_EQ(l.premiereCellule, cellule) << std::hex << l.langue;
        EXPECT_EQ(l.defaut, std::string(LireApplicationIni(kSection, "Liste7455", ""))) << std::hex << l.langue;
    }
    // TearDown makes no call that resets the language, so it is put back here for the tests that
    // follow.
    FixeLangID(0);
}

TEST_F(RecherchePatient, TheFamilyButtonListsTheHeadsOfThePatientsLinksAndEveryoneAttached)
{
    // 10 heads link 1 of 11 and 12; 20 heads link 2 of 12; 30 heads link 1
    // of 31; 40 and 41 are attached to nobody.
    auto lie = [](int numero, const char* prenom, std::uint32_t lien1, std::uint32_t lien2) {
        TPatient p = Patient(numero, "FAMILLE", prenom);
        p.NumeroLien1 = lien1;
        p.NumeroLien2 = lien2;
        return p;
    };
    Inserer({lie(10, "Paul", 0, 0), lie(11, "Lea", 10, 0), lie(12, "Tom", 10, 20), lie(20, "Anne", 0, 0),
             lie(30, "Max", 0, 0), lie(31, "Eva", 30, 0), lie(40, "Luc", 0, 0), lie(41, "Zoe", 0, 0)});
    struct Cas {
        int patient;
        std::vector<int> famille; // sorted
        int resultat;
        bool supprimeAvant = false;
    };
    // Patient 12 gathers the heads 10 and 20 and everyone attached to either, which gives 10, 11,
    // 12 and 20. Patient 11 knows only head 10, so 20 is absent. Patient 41 comes last because his
    // case deletes his record.
    const Cas cas[] = {
        {30, {30, 31}, IDCANCEL},        // a head: himself and his attached patient
        {11, {10, 11, 12}, IDCANCEL},    // attached by link 1
        {12, {10, 11, 12, 20}, IDCANCEL}, // by both links
        {40, {40}, 40},                  // alone: one row, the dialog ends with him
        {41, {}, IDCANCEL, true},        // deleted meanwhile: nothing
    };
    for (const Cas& c : cas) {
        std::vector<int> famille;
        std::string compteur;
        const int resultat = Ouvrir([&](HWND dialogue) {
            Taper(dialogue, IDC_NOM, "FAMILLE");
            SetFocus(GetDlgItem(dialogue, IDC_PRENOM));
            const std::vector<int> tous = NumerosListes(dialogue);
            // The row is looked up by number, so the case does not depend on the order of the
            // eight listed patients.
            const auto position = std::find(tous.begin(), tous.end(), c.patient) - tous.begin();
            Selectionner(dialogue, static_cast<int>(position));
            if (c.supprimeAvant) {
                ASSERT_EQ(BT_OK, m_patients->GetEqual(0, static_cast<long>(c.patient)));
                ASSERT_EQ(BT_OK, m_patients->Delete());
            }
            SendMessageA(dialogue, WM_COMMAND, MAKEWPARAM(2555, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialogue, 2555)));
            // Patient 40's family is one row, which ends the dialog while the click is being
            // handled. There is nothing left to read or cancel then, and the lists are compared
            // only for cases that end with IDCANCEL.
            if (!IsWindow(dialogue) || !IsWindowVisible(dialogue))
                return;
            famille = NumerosListes(dialogue);
            compteur = TexteDe(dialogue, IDC_NOMBRE_TROUVES);
            Cliquer(dialogue, IDCANCEL);
        });
        // The expected families are sorted, so the order in which the dialog lists them is not
        // checked.
        std::sort(famille.begin(), famille.end());
        EXPECT_EQ(c.resultat, resultat) << c.patient;
        if (c.resultat == IDCANCEL) {
            EXPECT_EQ(c.famille, famille) << c.patient;
            EXPECT_EQ(std::to_string(c.famille.size()) + " patient(s) trouvé(s)", compteur) << c.patient;
        }
    }
}

namespace {

// The parameter carries the address of PresserTouche's pair, valid because EnumChildWindows
// returns only when the enumeration is over. Returning FALSE stops at the first child whose text
// matches exactly, case included.
BOOL CALLBACK ChercherTouche(HWND fenetre, LPARAM parametre)
{
    auto* recherche = reinterpret_cast<std::pair<std::string, HWND>*>(parametre);
    char texte[32] = {};
    GetWindowTextA(fenetre, texte, sizeof texte);
    if (recherche->first == texte) {
        recherche->second = fenetre;
        return FALSE;
    }
    return TRUE;
}

// A key of the on-screen keyboard pressed with the mouse.
bool PresserTouche(HWND clavier, const std::string& touche)
{
    std::pair<std::string, HWND> recherche{touche, nullptr};
    EnumChildWindows(clavier, ChercherTouche, reinterpret_cast<LPARAM>(&recherche));
    if (!recherche.second)
        return false;
    SendMessageA(recherche.second, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    SendMessageA(recherche.second, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    return true;
}

RECT RectDansLeDialogue(HWND dialogue, int id)
{
    RECT r{};
    GetWindowRect(GetDlgItem(dialogue, id), &r);
    // MapWindowPoints treats the rectangle as two points, hence the count of 2, and converts it
    // from screen to client coordinates. Positions then compare directly between controls of the
    // same dialog.
    MapWindowPoints(nullptr, dialogue, reinterpret_cast<POINT*>(&r), 2);
    return r;
}

// The control's own style bit is read. IsWindowVisible would also depend on whether its parent
// windows are visible.
bool Visible(HWND dialogue, int id) { return (GetWindowLongA(GetDlgItem(dialogue, id), GWL_STYLE) & WS_VISIBLE) != 0; }

} // namespace

TEST_F(RecherchePatient, TheOnScreenKeyboardTypesIntoTheNameFieldAndTheListMakesRoomForIt)
{
    Inserer({Patient(1, "DUPONT"), Patient(2, "DURAND"), Patient(3, "MARTIN")});
    EcrireApplicationIni(kSection, "AvecSon", 0);
    EcrireApplicationIni(kSection, "ClavierVisible", 1);
    struct Etat {
        bool clavierVisible = false;
        long basListe = 0, hautBouton = 0;
        bool cacherVisible = false, montrerVisible = false;
    };
    // The caller names the button to measure because a different one is shown in each state: 7471
    // while the keyboard is open, 7470 once it is hidden.
    auto releve = [](HWND dialogue, int bouton) {
        Etat e;
        e.clavierVisible = Visible(dialogue, 7472);
        e.basListe = RectDansLeDialogue(dialogue, IDC_LISTE).bottom;
        e.hautBouton = RectDansLeDialogue(dialogue, bouton).top;
        e.cacherVisible = Visible(dialogue, 7471);
        e.montrerVisible = Visible(dialogue, 7470);
        return e;
    };
    Etat ouvert, cache;
    std::vector<int> trouves;
    std::string tape;
    bool toucheTrouvee = false;
    Ouvrir([&](HWND dialogue) {
        ouvert = releve(dialogue, 7471);
        // The keys type into the name field, so it takes the focus before the first one is
        // pressed.
        SetFocus(GetDlgItem(dialogue, IDC_NOM));
        // The chain stops at the first key not found, and toucheTrouvee then ends the test after
        // the dialog has closed.
        toucheTrouvee = PresserTouche(GetDlgItem(dialogue, 7472), "D") && PresserTouche(GetDlgItem(dialogue, 7472), "U") &&
                        PresserTouche(GetDlgItem(dialogue, 7472), "Entrée");
        tape = TexteDe(dialogue, IDC_NOM);
        trouves = NumerosListes(dialogue);
        SendMessageA(dialogue, WM_COMMAND, MAKEWPARAM(7471, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialogue, 7471)));
        cache = releve(dialogue, 7470);
        Cliquer(dialogue, IDCANCEL);
    });
    ASSERT_TRUE(toucheTrouvee);
    EXPECT_TRUE(ouvert.clavierVisible);
    EXPECT_TRUE(ouvert.cacherVisible);
    EXPECT_FALSE(ouvert.montrerVisible);
    EXPECT_EQ(ouvert.hautBouton - 2, ouvert.basListe);
    // Enter on the keyboard left the field, which searched.
    EXPECT_EQ("DU", tape);
    EXPECT_EQ((std::vector<int>{1, 2}), trouves);
    EXPECT_FALSE(cache.clavierVisible);
    EXPECT_TRUE(cache.montrerVisible);
    // The list's bottom stays two pixels above whichever button is shown, so it moves along with
    // the buttons when the keyboard is hidden.
    EXPECT_EQ(cache.hautBouton - 2, cache.basListe);
    EXPECT_EQ(0, LireApplicationIni(kSection, "ClavierVisible", 1));
}

TEST_F(RecherchePatient, WithoutTheKeyboardLibraryOnlyTheButtonsAndTheListMove)
{
    const std::string bibliotheque = BinPath("KeyPad.dll");
    const std::string ecartee = bibliotheque + ".ecartee";
    // The library is renamed so that it cannot be found under its own name. Replacing an existing
    // target lets the test run even if a copy set aside earlier is still there.
    ASSERT_TRUE(MoveFileExA(bibliotheque.c_str(), ecartee.c_str(), MOVEFILE_REPLACE_EXISTING));
    Inserer({Patient(1, "DUPONT")});
    EcrireApplicationIni(kSection, "ClavierVisible", 0);
    // The value -1 means the action never ran, 0 that the keyboard's placeholder has no child
    // window, and 1 that it has one.
    int enfantsDuClavier = -1;
    long basListe = 0, hautBouton = 0;
    bool montrerVisible = false;
    Ouvrir([&](HWND dialogue) {
        enfantsDuClavier = GetWindow(GetDlgItem(dialogue, 7472), GW_CHILD) ? 1 : 0;
        basListe = RectDansLeDialogue(dialogue, IDC_LISTE).bottom;
        hautBouton = RectDansLeDialogue(dialogue, 7470).top;
        montrerVisible = Visible(dialogue, 7470);
        Cliquer(dialogue, IDCANCEL);
    });
    // The library gets its name back before any expectation is checked, because later tests need
    // it.
    MoveFileExA(ecartee.c_str(), bibliotheque.c_str(), MOVEFILE_REPLACE_EXISTING);
    EXPECT_EQ(0, enfantsDuClavier);
    EXPECT_TRUE(montrerVisible);
    EXPECT_EQ(hautBouton - 2, basListe);
}

TEST_F(RecherchePatient, FromCallModeTenTheNewPatientButtonStoresAPatientAndEndsTheSearch)
{
    Inserer({Patient(1, "DUPONT")});
    struct Cas {
        int modeAppel;
        bool bouton;
    };
    // The button is hidden in mode 1 and shown in modes 10 and 30. The mode is added to the
    // surname, so "NOUVEAU10" and "NOUVEAU30" cannot be confused.
    for (const Cas& c : {Cas{1, false}, Cas{10, true}, Cas{30, true}}) {
        bool boutonVisible = false;
        DialogAnswerer repondeur;
        // The answers are used in order, one per dialog: the search first, then the dialog its
        // button opens. In mode 1 the second is never needed. The click is posted, so it can be
        // queued here without going through Ensuite.
        repondeur.Then([&](DialogView& vue) {
            HWND dialogue = vue.Handle();
            boutonVisible = (GetWindowLongA(GetDlgItem(dialogue, 24055), GWL_STYLE) & WS_VISIBLE) != 0;
            if (c.bouton)
                Cliquer(dialogue, 24055);
            else
                Cliquer(dialogue, IDCANCEL);
        });
        // The new-patient dialog, opened by the button.
        repondeur.Then([&](DialogView& vue) {
            HWND nouveau = vue.Handle();
            Ensuite([nouveau, &c] {
                SetDlgItemTextA(nouveau, 7622, ("NOUVEAU" + std::to_string(c.modeAppel)).c_str());
                // The focus moves to OK first, as it would for a user leaving the name field to
                // press the button.
                SetFocus(GetDlgItem(nouveau, IDOK));
                SendMessageA(nouveau, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                             reinterpret_cast<LPARAM>(GetDlgItem(nouveau, IDOK)));
            });
        });
        // The count is taken anew for each case because every stored patient stays in the table:
        // mode 10 goes from 1 to 2 records, mode 30 from 2 to 3.
        const long avant = m_patients->GetRecordCount();
        const int resultat = m_execMode(nullptr, c.modeAppel);
        EXPECT_EQ(c.bouton, boutonVisible) << c.modeAppel;
        if (!c.bouton) {
            EXPECT_EQ(IDCANCEL, resultat);
            continue;
        }
        // A new patient ends the search with IDOK and not with his number, so the number has to be
        // taken from the record in the exchange buffer.
        EXPECT_EQ(IDOK, resultat) << c.modeAppel;
        ASSERT_EQ(avant + 1, m_patients->GetRecordCount()) << c.modeAppel;
        TPatient stocke{};
        std::memcpy(&stocke, m_zone, sizeof stocke);
        EXPECT_STREQ(("NOUVEAU" + std::to_string(c.modeAppel)).c_str(), stocke.Nom);
        ASSERT_EQ(BT_OK, m_patients->GetEqual(0, static_cast<long>(stocke.Numero)));
        // The stored record is read back by that number and must match the buffer byte for byte,
        // so the caller receives exactly what was stored.
        EXPECT_EQ(0, std::memcmp(&m_patients->Patient(), &stocke, sizeof stocke));
    }
}
