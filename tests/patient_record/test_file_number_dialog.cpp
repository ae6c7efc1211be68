// The orthodontic file-number dialog on a workstation's data file: its
// proposals per range, the default ranges record, the refusal of a number a
// patient holds in either form, the capital letter, the masked edit; and the
// library's export that other libraries call.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "afx.h"
#include "common32.h"
#include "datastore.h"
#include "dialogs/DlgNumeroDossierODF.h"
#include "startup_fixture.h"
#include "support/app_folder.h"
#include "support/dialog_answerer.h"

using namespace qxtest;

namespace {

using Dlg = CDlgNumeroDossierODF;
// Runs the file-number dialog against a data file of its own and compares what it shows, refuses
// and returns. The tests write ranges and patients through the tables that the dialog reads, and
// getTrancheInfo must be called before the dialog is opened. Ouvrir then starts the modal loop and
// a timer runs the test's action inside it; the action has to close the dialog, or DoModal would
// not return. The result is 10012 after OK and after Cancel alike, so only getSelectedNumber tells
// them apart: it is empty after Cancel.
constexpr int kRadios[5] = {Dlg::IDC_TRANCHE_1, Dlg::IDC_TRANCHE_2, Dlg::IDC_TRANCHE_3, Dlg::IDC_TRANCHE_4,
                            Dlg::IDC_TRANCHE_5};

// A timer callback is a plain function and cannot capture anything, so the action waits here.
// There is one slot per thread: a second Ensuite before the first action has run replaces it.
thread_local std::function<void()> t_suite;

void CALLBACK LancerSuite(HWND, UINT, UINT_PTR id, DWORD)
{
    // A timer repeats until it is killed. This comes first because the action may open message
    // boxes, whose loops would dispatch the timer again.
    KillTimer(nullptr, id);
    // Taken out and cleared before the call, so that the action may itself queue another one. The
    // explicit nullptr is needed because a moved-from std::function has no specified content.
    auto action = std::move(t_suite);
    t_suite = nullptr;
    if (action)
        action();
}

// Runs once the dialog's own loop runs, as a user acts on a shown dialog.
void Ensuite(std::function<void()> action)
{
    t_suite = std::move(action);
    // With no window, the timer belongs to the thread and its callback is called by whichever
    // message loop is running there, which includes the loop inside DoModal.
    SetTimer(nullptr, 0, 1, LancerSuite);
}

std::string TexteDe(HWND dialogue, int id)
{
    char texte[64] = {};
    GetDlgItemTextA(dialogue, id, texte, sizeof texte);
    return texte;
}

// Sends characters one by one, as the keyboard would, so that the edit's mask filters each of
// them.
void Taper(HWND dialogue, int id, const std::string& texte)
{
    HWND champ = GetDlgItem(dialogue, id);
    SetWindowTextA(champ, "");
    SetFocus(champ);
    // The cast to unsigned char keeps an accented letter from being sign-extended into a huge
    // character code.
    for (char c : texte)
        SendMessageA(champ, WM_CHAR, static_cast<unsigned char>(c), 1);
}

// Tells the dialog about the click without touching the button itself, and returns once the dialog
// has handled it. Where the button must change state, the tests send BM_CLICK to it instead.
void Cliquer(HWND dialogue, int id)
{
    SendMessageA(dialogue, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialogue, id)));
}

class NumeroDossierODF : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An application object left by something else in the process is reused. In that case
        // m_app stays null and its reset in TearDown does nothing.
        if (!AfxGetApp())
            m_app = std::make_unique<CWinApp>("test_patient_record_module");
        m_poste = std::make_unique<PosteDeTest>();
        FixeModeSansFenetre(TRUE);
        // The path must be set before the tables are opened, so that they open in this
        // workstation's file.
        FixeFichierDonnees((m_poste->DossierData() + "DATAS.dex").c_str());
        m_patients = GetBtrieveLesPatients();
        m_tranches = GetBtrieveParamNumeroDossierODF();
        ASSERT_TRUE(m_patients->OpenTable(1));
        ASSERT_TRUE(m_tranches->OpenTable(1));
        // Loaded as a data file, the library gives its resources without any of its code being
        // run.
        m_langue = LoadLibraryExA(BinPath("UiText40C.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(nullptr, m_langue);
        FixeRessourcesLangue(m_langue);
    }
    void TearDown() override
    {
        // An action that never ran is dropped here, since it may hold references to locals of a
        // test that has ended.
        t_suite = nullptr;
        // The language resources are detached before their library is freed. TearDown also runs
        // after a failed SetUp, hence the test for null that follows.
        FixeRessourcesLangue(nullptr);
        if (m_langue)
            FreeLibrary(m_langue);
        // The database is reset before the workstation that holds its file is destroyed.
        GetBTrieveDatabase()->Reset();
        FixeFichierDonnees(nullptr);
        m_poste.reset();
        m_app.reset();
    }

    void Tranches(std::int16_t mode, std::int16_t defaut = 1)
    {
        TParamNumeroDossierODF t{};
        t.Numero = 1;
        for (int i = 0; i < 5; ++i) {
            t.Debut[i] = static_cast<std::uint32_t>(100000 * (i + 1));
            // Ranges follow each other without a gap: range 2 goes from 200000 to 299999 and has
            // colour 0x200, and range 5 ends at 599999.
            t.Fin[i] = t.Debut[i] + 99999;
            t.Couleur[i] = static_cast<std::uint32_t>(0x100 * (i + 1));
        }
        t.TrancheDefaut = defaut;
        t.ModeProposition = mode;
        ASSERT_EQ(BT_OK, m_tranches->Insert(t));
    }
    void PatientAvecNumero(int numero, const char* numeroODF, int tranche)
    {
        TPatient p{};
        p.Numero = numero;
        AfxCopyField(p.NumeroODF, numeroODF);
        p.TrancheODF = static_cast<std::uint32_t>(tranche);
        ASSERT_EQ(BT_OK, m_patients->Insert(p));
    }

    // Runs the dialog with the action once it is up.
    INT_PTR Ouvrir(Dlg& dialogue, std::function<void(HWND)> action)
    {
        DialogAnswerer repondeur;
        repondeur.Then([action](DialogView& vue) {
            HWND h = vue.Handle();
            // The handler only queues the action and returns, so the action and the window handle
            // are copied into the lambda. It runs later, from the dialog's loop.
            Ensuite([action, h] { action(h); });
        });
        const INT_PTR resultat = dialogue.DoModal();
        // Kept in the fixture because the answerer disappears when this method returns.
        m_vus = repondeur.Seen();
        return resultat;
    }

    std::unique_ptr<CWinApp> m_app;
    std::unique_ptr<PosteDeTest> m_poste;
    CBtrieveLesPatients* m_patients = nullptr;
    CBtrieveParamNumeroDossierODF* m_tranches = nullptr;
    HMODULE m_langue = nullptr;
    std::vector<DialogRecord> m_vus;
};

} // namespace

TEST_F(NumeroDossierODF, ProposalsFollowTheModeAndARangeWithoutPatientsProposesItsFirstNumberPlusOne)
{
    struct Cas {
        std::int16_t mode;
        const char* tranche2;
    };
    // Patients hold 200001, 200002 and 200005. Mode 0 proposes the number after the highest,
    // 200006; mode 1 proposes the first free one, 200003.
    for (const Cas& c : {Cas{0, "00000200006"}, Cas{1, "00000200003"}}) {
        // Both cases share one data file: the ranges record of the first is removed before the
        // second writes its own, while the patients are inserted once and kept.
        if (m_tranches->GetRecordCount() > 0) {
            ASSERT_EQ(BT_OK, m_tranches->GetFirst());
            ASSERT_EQ(BT_OK, m_tranches->Delete());
        }
        if (m_patients->GetRecordCount() == 0) {
            PatientAvecNumero(1, "00200001", 2);
            PatientAvecNumero(2, "00200002", 2);
            PatientAvecNumero(3, "00200005", 2);
        }
        Tranches(c.mode);
        Dlg dialogue;
        dialogue.getTrancheInfo();
        std::string propositions[5];
        std::string saisie;
        const INT_PTR resultat = Ouvrir(dialogue, [&](HWND h) {
            for (int i = 0; i < 5; ++i)
                propositions[i] = TexteDe(h, kRadios[i]);
            saisie = TexteDe(h, Dlg::IDC_NUMERO);
            Cliquer(h, IDCANCEL);
        });
        EXPECT_EQ(10012, resultat);
        EXPECT_EQ(c.tranche2, propositions[1]) << "mode " << c.mode;
        EXPECT_EQ("00000100001", propositions[0]) << "mode " << c.mode;
        // Range 5 starts at 500000, so its first proposal is 500001, written with a leading letter
        // A that the other ranges do not have.
        EXPECT_EQ("A0000500001", propositions[4]) << "mode " << c.mode;
        // The default range is 1: its proposal in the default form.
        EXPECT_EQ("00100001", saisie);
        EXPECT_EQ("", std::string(dialogue.getSelectedNumber()));
    }
}

TEST_F(NumeroDossierODF, WithoutARangesRecordTheDefaultOneIsCreated)
{
    Dlg dialogue;
    dialogue.getTrancheInfo();
    ASSERT_EQ(1, m_tranches->GetRecordCount());
    ASSERT_EQ(BT_OK, m_tranches->GetFirst());
    // This refers to the table's current record, so its fields are checked before the second
    // dialog reads the table again.
    const TParamNumeroDossierODF& t = m_tranches->Tranches();
    EXPECT_NE(0u, t.Numero);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(static_cast<std::uint32_t>(100000 * (i + 1)), t.Debut[i]);
        EXPECT_EQ(static_cast<std::uint32_t>(100000 * (i + 1) + 99999), t.Fin[i]);
        EXPECT_EQ(0x808080u, t.Couleur[i]);
    }
    EXPECT_EQ(1, t.TrancheDefaut);
    EXPECT_EQ(0, t.ModeProposition);
    EXPECT_EQ("00100001", std::string(dialogue.NumeroDefault()));
    EXPECT_EQ(0x808080, dialogue.GetCouleur());
    // Read again, the record is not written twice.
    Dlg encore;
    encore.getTrancheInfo();
    EXPECT_EQ(1, m_tranches->GetRecordCount());
}

TEST_F(NumeroDossierODF, ANumberHeldByAPatientIsRefusedInBothFormsAndTheDialogStaysOpen)
{
    Tranches(0);
    PatientAvecNumero(1, "00200005", 2);
    Dlg dialogue;
    dialogue.getTrancheInfo();
    std::vector<bool> ouvertApres;
    std::vector<DialogRecord> refus;
    const INT_PTR resultat = Ouvrir(dialogue, [&](HWND h) {
        // A second answerer, created inside the running action, takes the two refusal boxes, one
        // for each form typed. The dialog itself was recorded by the answerer in Ouvrir.
        DialogAnswerer boites;
        boites.ThenPress(IDOK).ThenPress(IDOK);
        // The patient is stored with the eight-character form. The eleven-character one has to be
        // recognised as the same number, 200005.
        for (const char* forme : {"00000200005", "00200005"}) {
            Taper(h, Dlg::IDC_NUMERO, forme);
            Cliquer(h, IDOK);
            ouvertApres.push_back(IsWindowVisible(h) != FALSE);
        }
        refus = boites.Seen();
        Cliquer(h, IDCANCEL);
    });
    EXPECT_EQ(10012, resultat);
    EXPECT_EQ((std::vector<bool>{true, true}), ouvertApres);
    ASSERT_EQ(2u, refus.size());
    for (const DialogRecord& r : refus) {
        EXPECT_EQ(std::string(QLLoadString(65205)), r.message);
        EXPECT_EQ(std::string(QLLoadString(65204)), r.title);
    }
    EXPECT_EQ("", std::string(dialogue.getSelectedNumber()));
}

TEST_F(NumeroDossierODF, ATypedNumberIsStoredInCapitalsWithTheRangeOfItsLastSevenCharacters)
{
    Tranches(0);
    struct Cas {
        const char* tape;
        const char* choisi;
        int tranche;
    };
    // The last seven characters of a0500012 are 0500012, so the letter drops out and 500012 falls
    // in range 5. 00000300007 gives 300007, in range 3. 900000 lies above 599999, the end of the
    // last range, so it is accepted with range 0.
    const Cas cas[] = {
        {"a0500012", "A0500012", 5},
        {"00000300007", "00000300007", 3},
        {"900000", "900000", 0},
    };
    for (const Cas& c : cas) {
        Dlg dialogue;
        dialogue.getTrancheInfo();
        const INT_PTR resultat = Ouvrir(dialogue, [&](HWND h) {
            Taper(h, Dlg::IDC_NUMERO, c.tape);
            Cliquer(h, IDOK);
        });
        EXPECT_EQ(10012, resultat) << c.tape;
        EXPECT_EQ(c.choisi, std::string(dialogue.getSelectedNumber())) << c.tape;
        EXPECT_EQ(c.tranche, dialogue.getNumeroTranche()) << c.tape;
        // The dialog itself, and no message box.
        EXPECT_EQ(1u, m_vus.size()) << c.tape;
    }
}

TEST_F(NumeroDossierODF, ARangeButtonPutsItsProposalInTheEditWhichItDisables)
{
    Tranches(0);
    Dlg dialogue;
    dialogue.getTrancheInfo();
    // Each flag starts with the opposite of the value expected, so an action that never ran would
    // fail the test.
    bool activeAvant = false, activeApres = true, activeLibre = false;
    std::string saisie;
    Ouvrir(dialogue, [&](HWND h) {
        activeAvant = IsWindowEnabled(GetDlgItem(h, Dlg::IDC_NUMERO)) != FALSE;
        SendDlgItemMessageA(h, Dlg::IDC_TRANCHE_3, BM_CLICK, 0, 0);
        saisie = TexteDe(h, Dlg::IDC_NUMERO);
        activeApres = IsWindowEnabled(GetDlgItem(h, Dlg::IDC_NUMERO)) != FALSE;
        // Going back to free entry enables the edit but leaves its text, so OK still returns the
        // proposal of range 3.
        SendDlgItemMessageA(h, Dlg::IDC_SAISIE_LIBRE, BM_CLICK, 0, 0);
        activeLibre = IsWindowEnabled(GetDlgItem(h, Dlg::IDC_NUMERO)) != FALSE;
        Cliquer(h, IDOK);
    });
    EXPECT_TRUE(activeAvant);
    EXPECT_EQ("00000300001", saisie);
    EXPECT_FALSE(activeApres);
    EXPECT_TRUE(activeLibre);
    EXPECT_EQ("00000300001", std::string(dialogue.getSelectedNumber()));
    EXPECT_EQ(3, dialogue.getNumeroTranche());
}

TEST_F(NumeroDossierODF, TheEditTakesOnlyWhatItsMaskAllows)
{
    Tranches(0);
    Dlg dialogue;
    dialogue.getTrancheInfo();
    std::string saisie;
    Ouvrir(dialogue, [&](HWND h) {
        // The dash, the space and the dot are dropped, and the edit is full after a and ten
        // digits. The letter stays small here; capitals are applied to the number that OK stores.
        Taper(h, Dlg::IDC_NUMERO, "a-1 2.3456789012345");
        saisie = TexteDe(h, Dlg::IDC_NUMERO);
        Cliquer(h, IDCANCEL);
    });
    // Letters and digits only, eleven at most.
    EXPECT_EQ("a1234567890", saisie);
}

TEST_F(NumeroDossierODF, ColoursAndRangesComeFromTheRangesRecord)
{
    Tranches(0, 5);
    Dlg dialogue;
    dialogue.getTrancheInfo();
    EXPECT_EQ("A0500001", std::string(dialogue.NumeroDefault()));
    EXPECT_EQ(0x500, dialogue.GetCouleur());
    // Asking for the colour of a number also changes the current one: the next call without an
    // argument answers 0x200 instead of the default range's 0x500.
    EXPECT_EQ(0x200, dialogue.GetCouleur("00200017"));
    EXPECT_EQ(0x200, dialogue.GetCouleur());
    EXPECT_EQ(0, dialogue.GetCouleur("0000007"));
    // Both ends belong to the range, 100000 and 199999 alike. 600000 is one past the end of range
    // 5 and gives 0.
    EXPECT_EQ(1, dialogue.findTranche(100000));
    EXPECT_EQ(1, dialogue.findTranche(199999));
    EXPECT_EQ(0, dialogue.findTranche(600000));
}

TEST_F(NumeroDossierODF, TheLibraryExportShowsTheDialogAndAnswersItsNumber)
{
    HMODULE lib = LoadLibraryA(BinPath("PatRec.dll").c_str());
    ASSERT_NE(nullptr, lib);
    using Exec = int(__stdcall*)(CWnd*);
    auto exec = reinterpret_cast<Exec>(reinterpret_cast<void*>(GetProcAddress(lib, "ExecDlgNumeroDossierODF")));
    ASSERT_NE(nullptr, exec);
    std::string titre, tranche1;
    DialogAnswerer repondeur;
    repondeur.Then([&](DialogView& vue) {
        titre = vue.Title();
        tranche1 = vue.Text(Dlg::IDC_TRANCHE_1);
        vue.Press(IDCANCEL);
    });
    // The call blocks until the handler queued above has cancelled the dialog.
    EXPECT_EQ(10012, exec(nullptr));
    EXPECT_EQ(std::string(QLLoadString(10012)), titre);
    // The default ranges were created for it.
    EXPECT_EQ("00000100001", tranche1);
    // Read through the test's own table, which shows that the library wrote to the same data file.
    EXPECT_EQ(1, m_tranches->GetRecordCount());
    FreeLibrary(lib);
}
