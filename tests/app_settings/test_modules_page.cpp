// The modules page of the application settings: its lists by edition and
// interface language, the imaging rule, the drug-database setting and its
// version check, the practice passwords and the information boxes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app_settings_fixture.h"
#include "common32.h"
#include "common32_information_box.h"
#include "datastore.h"
#include "support/app_folder.h"
#include "support/child_process.h"
#include "support/dialog_answerer.h"

using namespace qxtest;

namespace {

constexpr char kBarre[] = "Propriétés\\BarreDeBoutonDeModule";
constexpr char kVidal[] = "Propriétés\\Vidal";
constexpr char kNonDetecte[] = "L'installation Vidal n'est pas détectée";
constexpr int kPageModules = 5;

// Tests the control's own style bit rather than calling IsWindowVisible, which also requires each
// parent window to be visible. The answer therefore does not depend on whether the page itself is
// on screen.
bool Visible(HWND fenetre, int id) { return (::GetWindowLongA(::GetDlgItem(fenetre, id), GWL_STYLE) & WS_VISIBLE) != 0; }
bool Actif(HWND fenetre, int id) { return ::IsWindowEnabled(::GetDlgItem(fenetre, id)) != FALSE; }
bool Coche(HWND fenetre, int id) { return ::IsDlgButtonChecked(fenetre, id) == BST_CHECKED; }

// The buffer starts zeroed, so a control without text gives an empty string. Captions longer than
// 255 characters come back cut, because one of the 256 bytes holds the terminator.
std::string TexteDe(HWND fenetre, int id)
{
    char texte[256] = {};
    ::GetDlgItemTextA(fenetre, id, texte, sizeof texte);
    return texte;
}

// Finds the entry by its item data, not by its position, because the position of a module shifts
// with the edition. If no entry carries the value, the selection is left as it was and a non-fatal
// failure is recorded, so the calling test goes on.
void Choisir(HWND page, int id, UINT donnee)
{
    const int n = static_cast<int>(::SendDlgItemMessageA(page, id, CB_GETCOUNT, 0, 0));
    for (int i = 0; i < n; ++i) {
        if (static_cast<UINT>(::SendDlgItemMessageA(page, id, CB_GETITEMDATA, i, 0)) == donnee) {
            DialogView(page).SelectComboIndex(id, i);
            return;
        }
    }
    ADD_FAILURE() << "no entry " << donnee << " in " << id;
}

// Both helpers wrap a complete cycle: SurLaPage opens the dialog, checks it and closes it, while
// EcrireCabinet reads the practice record, changes it and writes it back. A test prepares the
// record first and opens the dialog afterwards, so that the page starts from the prepared values.
class PageModules : public ParametresApplicationTest {
protected:
    // Opens the dialog on the modules page, runs the check on it, then OK
    // or Cancel.
    void SurLaPage(const std::function<void(HWND)>& verifier, int fin = IDCANCEL)
    {
        // The handler has to be queued before the command is sent, because it runs while the
        // dialog is open.
        DialogAnswerer reponses;
        reponses.Then([&](DialogView& vue) {
            verifier(Page(vue.Handle(), kPageModules));
            vue.Press(fin);
        });
        m_cadre.Commande(kCommande);
        // Without this check, a dialog that never opened would let the test pass with none of its
        // expectations evaluated.
        EXPECT_EQ(0u, reponses.Pending());
    }

    // Reading before changing keeps the fields that the callback does not touch. A failed ASSERT
    // leaves only this helper, not the test that called it.
    void EcrireCabinet(const std::function<void(TCabinet&)>& changer)
    {
        ASSERT_EQ(0, GetFileCabinet()->Read());
        changer(GetFileCabinet()->Cabinet());
        ASSERT_EQ(0, GetFileCabinet()->Write());
    }
};

} // namespace

TEST_F(PageModules, ListsAndGroupsFollowTheEditionAndTheInterfaceLanguage)
{
    // One flag can stand for several controls: compta covers 30373, 30376 and 30375 together, and
    // bascules gives both the visibility and the checked state of 30398 and 30399.
    struct Cas {
        int edition;
        LANGID langue;
        bool compta;
        bool vidal;
        std::vector<UINT> imagerie;
        UINT imagerieChoisie;
        bool bascules;
    };
    const std::vector<UINT> kToutes = {30053, 30050, 30101, 30057, 30056, 30105, 30106, 30129};
    const std::vector<UINT> kLiaisons = {30106, 30129};
    // Accounting depends on edition and language together: edition 1 hides it in French (0x040C)
    // but shows it in Italian (0x0410), and edition 0 hides it in English (0x0409). The Vidal
    // control follows the language alone and shows only in the French rows. The imaging list
    // follows the edition alone: editions 1 and 2 keep just the two links, with 30106 selected.
    const Cas cas[] = {
        {0, 0x040C, true, true, kToutes, 30053, true},
        {1, 0x040C, false, true, kLiaisons, 30106, false},
        {2, 0x040C, false, true, kLiaisons, 30106, false},
        {3, 0x040C, true, true, kToutes, 30053, true},
        {0, 0x0409, false, false, kToutes, 30053, true},
        {0, 0x0410, true, false, kToutes, 30053, true},
        {1, 0x0410, true, false, kLiaisons, 30106, false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE("edition " + std::to_string(c.edition) + " language " + std::to_string(c.langue));
        // Edition and language are set before the dialog opens, so that the page is built under
        // the values of this row.
        FixeProjectType(c.edition);
        FixeLangID(c.langue);
        SurLaPage([&](HWND page) {
            for (int id : {30373, 30376, 30375})
                EXPECT_EQ(c.compta, Visible(page, id)) << id;
            EXPECT_EQ(c.vidal, Visible(page, 30444));
            // These two captions are compared with French text, so the rows in other languages
            // skip them. The caption of 30449 further down is expected to be the same in each row.
            if (c.langue == 0x040C) {
                EXPECT_EQ("Prescriptions avec la base de médicaments Vidal", TexteDe(page, 32683));
                EXPECT_EQ("Prescriptions classiques", TexteDe(page, 32682));
            }
            EXPECT_EQ(TexteDe(page, 30376), TexteDe(page, 30394)) << "the imaging label repeats the module label";
            // Comparing vectors checks the order of the entries as well as their presence.
            EXPECT_EQ(c.imagerie, Donnees(page, 30378));
            EXPECT_EQ(static_cast<int>(c.imagerieChoisie), DonneeChoisie(page, 30378));
            const std::vector<UINT> agenda = Donnees(page, 30297);
            EXPECT_FALSE(agenda.empty());
            // Only the range of the entries is checked here, not an exact list; the preselected
            // entry, 30060, must be the same for each edition and language in the table.
            for (UINT id : agenda)
                EXPECT_TRUE(id >= 30059 && id <= 30061) << id;
            EXPECT_EQ(30060, DonneeChoisie(page, 30297));
            // A hidden switch must also be clear: in editions 1 and 2 both expectations are false.
            for (int id : {30398, 30399}) {
                EXPECT_EQ(c.bascules, Visible(page, id)) << id;
                EXPECT_EQ(c.bascules, Coche(page, id)) << id;
            }
            EXPECT_EQ("Réafficher les messages d'information", TexteDe(page, 30449));
        });
    }
}

TEST_F(PageModules, TheAccountingListFollowsThePseudoPractitionersAndTheSecondPlaysNoPart)
{
    struct Cas {
        BYTE pseudo1, pseudo2, pseudo3;
        std::vector<UINT> entrees;
        bool active;
        int choisie;
    };
    // The second row gives the same result as the first, which shows that PseudoPraticien2 changes
    // nothing. A set PseudoPraticien1 enables the list and lets 30083 be selected; a set
    // PseudoPraticien3 also enables it, but puts 30141 in the place of 30083.
    const Cas cas[] = {
        {0, 0, 0, {30117, 30083}, false, 30117},
        {0, 1, 0, {30117, 30083}, false, 30117},
        {1, 0, 0, {30117, 30083}, true, 30083},
        {0, 0, 1, {30117, 30141}, true, 30141},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(std::to_string(c.pseudo1) + std::to_string(c.pseudo2) + std::to_string(c.pseudo3));
        // All three flags are written for each row, so none is left over from the row before.
        EcrireCabinet([&](TCabinet& cabinet) {
            cabinet.PseudoPraticien1 = c.pseudo1;
            cabinet.PseudoPraticien2 = c.pseudo2;
            cabinet.PseudoPraticien3 = c.pseudo3;
        });
        // The stored choice is one that the list offers, never 30117. In the first two rows 30083
        // is stored and present, yet 30117 must be selected: a disabled list ignores the stored
        // choice.
        EcrireApplicationIni(kBarre, "Compta", c.pseudo3 ? 30141 : 30083);
        SurLaPage([&](HWND page) {
            EXPECT_EQ(c.entrees, Donnees(page, 30375));
            EXPECT_EQ(c.active, Actif(page, 30375));
            EXPECT_EQ(c.choisie, DonneeChoisie(page, 30375));
        });
    }
}

TEST_F(PageModules, TheImagingLinksHideTheAutomaticSwitchAndOtherModulesShowItWithTheStoredValue)
{
    for (int stocke : {0, 1}) {
        SCOPED_TRACE(stocke);
        EcrireApplicationIni(kBarre, "BasculeAutoRadio", stocke);
        SurLaPage([&](HWND page) {
            EXPECT_EQ(stocke == 1, Coche(page, 30399));
            // Choosing a link has to clear the switch as well as hide it, even when 1 is stored.
            Choisir(page, 30378, 30106);
            EXPECT_FALSE(Visible(page, 30399));
            EXPECT_FALSE(Coche(page, 30399));
            Choisir(page, 30378, 30050);
            EXPECT_TRUE(Visible(page, 30399));
            EXPECT_EQ(stocke == 1, Coche(page, 30399)) << "from the stored value";
            // A click before the change does not survive it.
            Cliquer(page, 30399);
            Choisir(page, 30378, 30129);
            EXPECT_FALSE(Visible(page, 30399));
            Choisir(page, 30378, 30101);
            // With 1 stored, the click above cleared the box, the link hid it, and 30101 must show
            // it checked again. With 0 stored the same steps run the other way round. The state
            // comes back from the settings, not from what was last on screen.
            EXPECT_EQ(stocke == 1, Coche(page, 30399));
        });
    }
}

TEST_F(PageModules, OkWritesTheModuleChoicesInTheirKeys)
{
    SurLaPage(
        [&](HWND page) {
            // The module is chosen before the switches are clicked, because changing the imaging
            // module sets 30399 again from the stored value and would undo an earlier click.
            Choisir(page, 30378, 30050);
            Cliquer(page, 30398);
            Cliquer(page, 30399);
        },
        IDOK);
    EXPECT_EQ(30060, Nombre(kBarre, "Agenda"));
    EXPECT_EQ(0, Nombre(kBarre, "BasculeAutoAgenda"));
    // The accounting list was not touched, yet OK writes its current selection too.
    EXPECT_EQ(30117, Nombre(kBarre, "Compta"));
    EXPECT_EQ(30050, Nombre(kBarre, "Imagerie"));
    EXPECT_EQ(0, Nombre(kBarre, "BasculeAutoRadio"));
    EXPECT_EQ("", Texte(kVidal, "Chemin"));
}

TEST_F(PageModules, TheDrugDatabaseIsStoredAsPathUnlessItsVersionSaysItIsOutOfService)
{
    struct Cas {
        const char* nom;
        bool environnement;
        bool base;
        const char* version;
        int radio;
        const char* stocke;
        bool message;
    };
    // Only the exact text with its full stop counts as out of service: "Fin d'exploitation."
    // brings up the message and the path is not kept, while the same words without the stop are
    // treated as an ordinary version. A missing library is no refusal either, and the path is
    // stored. The last row shows that the version plays no part once classic prescriptions are
    // chosen.
    const Cas cas[] = {
        {"a version", true, true, "2026.10", 32683, "path", false},
        {"out of service", true, true, "Fin d'exploitation.", 32683, "", true},
        {"out of service, another text", true, true, "Fin d'exploitation", 32683, "path", false},
        {"no database library", true, false, "", 32683, "path", false},
        {"no environment library", false, false, "", 32683, "path", false},
        {"classic prescriptions", true, true, "Fin d'exploitation.", 32682, "", false},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        InstallerVidal(c.environnement, c.base, c.version);
        EcrireApplicationIni(kVidal, "Chemin", c.radio == 32683 ? "" : "path");
        DialogAnswerer reponses;
        // Written out instead of going through SurLaPage, because the test needs the answerer
        // afterwards to look through the dialogs it has seen.
        reponses.Then([&](DialogView& vue) {
            HWND page = Page(vue.Handle(), kPageModules);
            // Each row starts with the other radio button checked, so the click below is a real
            // change and not a confirmation of what was already there.
            EXPECT_EQ(c.radio != 32683, Coche(page, 32683)) << "as stored";
            Cliquer(page, c.radio);
            EXPECT_TRUE(Coche(page, c.radio));
            EXPECT_FALSE(Coche(page, c.radio == 32683 ? 32682 : 32683));
            vue.Press(IDOK);
        });
        m_cadre.Commande(kCommande);
        ASSERT_EQ(0u, reponses.Pending());
        const auto& vus = reponses.Seen();
        // No handler is queued for the message box, so its text is looked for in the record of
        // dialogs seen. The settings dialog is in that record as well, hence a search rather than
        // a count.
        const bool message = std::any_of(vus.begin(), vus.end(), [](const DialogRecord& r) { return r.message == kNonDetecte; });
        EXPECT_EQ(c.message, message);
        EXPECT_EQ(c.stocke, Texte(kVidal, "Chemin"));
        RetirerVidal();
    }
}

namespace {

// The password-change dialog filled in: the current password, the new one twice.
void Changer(DialogView& dialogue, const char* ancien, const char* nouveau)
{
    dialogue.SetText(25162, ancien);
    dialogue.SetText(25164, nouveau);
    dialogue.SetText(25166, nouveau);
    dialogue.Press(IDOK);
}

// SendInput changes the real keyboard state, which a WM_KEYDOWN message sent to a window would not
// do. The key then stays down for the whole session until it is released, so each press needs its
// matching release.
void ToucheMajuscule(bool enfoncee)
{
    INPUT entree{};
    entree.type = INPUT_KEYBOARD;
    entree.ki.wVk = VK_SHIFT;
    entree.ki.dwFlags = enfoncee ? 0 : KEYEVENTF_KEYUP;
    ::SendInput(1, &entree, sizeof entree);
}

// Reads the record from the file again, then copies the whole structure, including bytes that no
// named field covers. Two copies can thus be compared without listing the fields.
std::vector<BYTE> OctetsDuCabinet()
{
    EXPECT_EQ(0, GetFileCabinet()->Read());
    const auto* debut = reinterpret_cast<const BYTE*>(&GetFileCabinet()->Cabinet());
    return std::vector<BYTE>(debut, debut + sizeof(TCabinet));
}

} // namespace

TEST_F(PageModules, ShiftChoosesThePasswordToChangeAndTheFieldKeepsAtMostTwentyFourCharacters)
{
    const std::string long30(30, 'x');
    struct Cas {
        bool majuscule;
        const char* nouveau;
        std::string jeu1;
        std::string jeu2;
    };
    // Without Shift the first password changes and "beta" stays; with Shift the second changes and
    // "alpha" stays. In the last row 30 characters are entered and 24 are kept.
    const Cas cas[] = {
        {false, "nouveau-un", "nouveau-un", "beta"},
        {true, "nouveau-deux", "alpha", "nouveau-deux"},
        {true, long30.c_str(), "alpha", std::string(24, 'x')},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nouveau);
        // Both passwords are put back for each row, since the row before has changed one of them.
        EcrireCabinet([](TCabinet& cabinet) {
            AfxCopyField(cabinet.MotDePasseJeu1, "alpha");
            AfxCopyField(cabinet.MotDePasseJeu2, "beta");
        });
        DialogAnswerer reponses;
        reponses
            .Then([&](DialogView& vue) {
                HWND page = Page(vue.Handle(), kPageModules);
                // Shift must already be down when the button is pressed, because that is when the
                // password to change is chosen. It is released only once the next dialog is open.
                if (c.majuscule)
                    ToucheMajuscule(true);
                Presser(page, 30443);
            })
            .Then([&](DialogView& changement) {
                if (c.majuscule)
                    ToucheMajuscule(false);
                EXPECT_EQ("Modification du mot de passe", changement.Title());
                // The current password must belong to the chosen slot: "beta" for the second,
                // "alpha" for the first.
                Changer(changement, c.majuscule ? "beta" : "alpha", c.nouveau);
                FinirParametres(IDCANCEL);
            });
        m_cadre.Commande(kCommande);
        ASSERT_EQ(0u, reponses.Pending());
        // Read again so that the comparison is with the file and not with a copy still in memory.
        ASSERT_EQ(0, GetFileCabinet()->Read());
        const TCabinet& cabinet = GetFileCabinet()->Cabinet();
        EXPECT_EQ(c.jeu1, std::string(cabinet.MotDePasseJeu1));
        EXPECT_EQ(c.jeu2, std::string(cabinet.MotDePasseJeu2));
        // Twenty-four characters fill positions 0 to 23, so the terminator has to stand at index
        // 24.
        EXPECT_EQ('\0', cabinet.MotDePasseJeu2[24]);
        EXPECT_TRUE(ChangementsPostes().empty()) << "the sheet was cancelled, the password stays changed";
    }
}

TEST_F(PageModules, ACancelledChangeLeavesThePracticeRecordByteForByte)
{
    EcrireCabinet([](TCabinet& cabinet) {
        AfxCopyField(cabinet.MotDePasseJeu1, "alpha");
        AfxCopyField(cabinet.Identification, "Cabinet d'origine");
    });
    // Taken after the record has been written, so that both sides of the later comparison come
    // from the file.
    const std::vector<BYTE> avant = OctetsDuCabinet();
    for (int bouton : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(bouton);
        DialogAnswerer reponses;
        reponses.Then([&](DialogView& vue) { Presser(Page(vue.Handle(), kPageModules), 30443); })
            .Then([&](DialogView& changement) {
                if (bouton == IDOK) {
                    // The same password again: nothing changes.
                    Changer(changement, "alpha", "alpha");
                } else {
                    changement.Press(IDCANCEL);
                }
                FinirParametres(IDCANCEL);
            });
        m_cadre.Commande(kCommande);
        ASSERT_EQ(0u, reponses.Pending());
        EXPECT_EQ(avant, OctetsDuCabinet());
    }
}

TEST_F(PageModules, AChangeMadeByAnotherWorkstationWhileTheDialogIsOpenSurvives)
{
    EcrireCabinet([](TCabinet& cabinet) {
        AfxCopyField(cabinet.MotDePasseJeu1, "alpha");
        AfxCopyField(cabinet.Identification, "Cabinet d'origine");
    });
    // Starts at a value other than the expected 0, so the test fails if the child process never
    // ran.
    long sortie = -1;
    DialogAnswerer reponses;
    reponses.Then([&](DialogView& vue) { Presser(Page(vue.Handle(), kPageModules), 30443); })
        .Then([&](DialogView& changement) {
            ChildProcess poste;
            ASSERT_TRUE(poste.Start(BinPath("app_settings_poste.exe"),
                                    {m_poste->DossierData() + "DATAS.dex", "Cabinet renomme ailleurs"}));
            // The other process must have finished its write before the password is changed,
            // otherwise the order of the two writes would be left to chance.
            sortie = poste.Wait();
            Changer(changement, "alpha", "omega");
            FinirParametres(IDCANCEL);
        });
    m_cadre.Commande(kCommande);
    ASSERT_EQ(0u, reponses.Pending());
    EXPECT_EQ(0, sortie);
    ASSERT_EQ(0, GetFileCabinet()->Read());
    // Both changes must be in the file. "omega" shows that the password was written; the new name
    // shows that the dialog did not write back the record as it stood on opening, with "Cabinet
    // d'origine" in it.
    EXPECT_STREQ("omega", GetFileCabinet()->Cabinet().MotDePasseJeu1);
    EXPECT_STREQ("Cabinet renomme ailleurs", GetFileCabinet()->Cabinet().Identification);
}

TEST_F(PageModules, TheResetButtonBringsBackEverySilencedInformationBox)
{
    QLInformationBoxMasquer("Rappel");
    QLInformationBoxMasquer("Sauvegarde");
    ASSERT_TRUE(QLInformationBoxEstMasquee("Rappel"));
    SurLaPage([&](HWND page) {
        ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(30449, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(page, 30449)));
        // Checked while the dialog is still open: the reset takes effect on the click and does not
        // wait for OK.
        EXPECT_FALSE(QLInformationBoxEstMasquee("Rappel"));
        EXPECT_FALSE(QLInformationBoxEstMasquee("Sauvegarde"));
    });
    EXPECT_EQ(0, QLInformationBoxResetAll()) << "nothing left to reset";
}

TEST_F(PageModules, WithoutThePractitionersLibraryBothPasswordButtonsDoNothing)
{
    EcrireCabinet([](TCabinet& cabinet) { AfxCopyField(cabinet.MotDePasseJeu1, "alpha"); });
    const std::vector<BYTE> avant = OctetsDuCabinet();
    // The file as it is spelt on disk, so that it comes back under that name.
    WIN32_FIND_DATAA trouve{};
    HANDLE recherche = ::FindFirstFileA(BinPath("CLINICIANS.DLL").c_str(), &trouve);
    ASSERT_NE(INVALID_HANDLE_VALUE, recherche);
    ::FindClose(recherche);
    const std::string bibliotheque = BinPath(trouve.cFileName);
    // The library is renamed and not deleted, so that it can be put back afterwards.
    const std::string cachee = bibliotheque + ".cachee";
    ASSERT_EQ(nullptr, ::GetModuleHandleA("CLINICIANS.DLL")) << "a library still loaded cannot go away";
    ASSERT_TRUE(::MoveFileExA(bibliotheque.c_str(), cachee.c_str(), MOVEFILE_REPLACE_EXISTING));
    DialogAnswerer reponses;
    reponses.Then([&](DialogView& vue) {
        HWND page = Page(vue.Handle(), kPageModules);
        // SendMessage returns only after the page has handled the click, so both buttons have been
        // dealt with before Cancel is pressed.
        for (int id : {30443, 30447})
            ::SendMessageA(page, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(page, id)));
        vue.Press(IDCANCEL);
    });
    m_cadre.Commande(kCommande);
    ::MoveFileExA(cachee.c_str(), bibliotheque.c_str(), MOVEFILE_REPLACE_EXISTING);
    // The library is back under its name before the first expectation, so a failure from here on
    // does not deprive later tests of it.
    EXPECT_EQ(0u, reponses.Pending());
    std::string vus;
    for (const DialogRecord& r : reponses.Seen())
        vus += r.title + " / ";
    // The single dialog allowed is the settings dialog itself.
    EXPECT_EQ(1u, reponses.Seen().size()) << "no other dialog opened: " << vus;
    EXPECT_EQ(avant, OctetsDuCabinet());
}
