// The correspondents page of the record as the shell drives it: five
// correspondents chosen and one cleared, the e-mails, the under-care check,
// the reminder modes and the ambiance saved and shown again after the shell
// reopens the patient; names the record does not hold are not shown; an
// e-mail address too long is refused with nothing saved; the action bar of
// the page in view mode.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <cstring>
#include <string>
#include <vector>

#include "page_correspondants_fixture.h"
#include "support/app_folder.h"
#include "support/temp_folder.h"

using namespace qxtest;

namespace {

// A chooser's answer for correspondent k, handed to the page as the
// reference dialog leaves it.
void ChoisirCorrespondant(HWND page, int k, int numero, const char* nom, const char* prenom)
{
    // The answer travels in the program's exchange buffer and not in the message, so it has to be
    // complete there before the page is told. The buffer is read here through the TZoneEchange
    // layout, whose Correspondant member holds the chosen person.
    auto* zone = reinterpret_cast<TZoneEchange*>(DonneZoneEchange());
    // Clearing first removes what an earlier answer left behind, so the fields not set below read
    // as zero or empty.
    std::memset(zone, 0, sizeof(TCorrespondant));
    zone->Correspondant.Numero = static_cast<std::uint32_t>(numero);
    AfxCopyField(zone->Correspondant.Nom, nom);
    AfxCopyField(zone->Correspondant.Prenom, prenom);
    // The slot is coded in wParam: k = 3 sends 7352. SendMessageA returns once the page has dealt
    // with the answer, so a test may read the page's texts on its next line.
    SendMessageA(page, WMU_RETOUR_DISPLAY_DIALOG, static_cast<WPARAM>(7349 + k), 0);
}

// Gives the full text of the selected entry, with the tab between code and label. An unselected
// combo gives "(aucune)", which cannot be confused with an entry whose text is empty.
std::string EntreeChoisie(HWND page, int combo)
{
    HWND c = GetDlgItem(page, combo);
    const LRESULT i = SendMessageA(c, CB_GETCURSEL, 0, 0);
    if (i < 0)
        return "(aucune)";
    // CB_GETLBTEXT copies without knowing the size of the buffer, so the entries listed must stay
    // below 512 characters.
    char texte[512] = {};
    SendMessageA(c, CB_GETLBTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(texte));
    return texte;
}

// Selects an entry as a user would. Despite the parameter's name the whole text must match, code,
// tab and label, though CB_FINDSTRINGEXACT ignores letter case. The ASSERT leaves only this helper
// when the entry is missing; the calling test goes on.
void ChoisirEntree(HWND page, int combo, const char* debut)
{
    HWND c = GetDlgItem(page, combo);
    // Starting from -1 makes the search cover the list from its first entry.
    const LRESULT i = SendMessageA(c, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(debut));
    ASSERT_GE(i, 0) << debut;
    SendMessageA(c, CB_SETCURSEL, static_cast<WPARAM>(i), 0);
    // CB_SETCURSEL sends no notification of its own, so the page would not hear of the new choice
    // without this message.
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(combo, CBN_SELCHANGE), reinterpret_cast<LPARAM>(c));
}

// Lets a loop reach the five separately named fields. k runs from 1 to 5, as in the field names;
// another value would read outside the array.
std::uint32_t Correspondant(const TPatient& p, int k)
{
    const std::uint32_t valeurs[5] = {p.Correspondant1, p.Correspondant2, p.Correspondant3, p.Correspondant4,
                                      p.Correspondant5};
    return valeurs[k - 1];
}

class PageCorrespondants : public PageCorrespondantsTest {
protected:
    // Gives the tables the names and codes the tests rely on: correspondents 101 to 105, and the
    // ambiances Z, ZEN and CALM. Z is deliberately the beginning of ZEN, so a lookup by prefix
    // would pick the wrong entry. It must run before the page is opened.
    void Tables()
    {
        const char* noms[5] = {"ALPHA", "BRAVO", "CHARLIE", "DELTA", "ECHO"};
        for (int k = 1; k <= 5; ++k)
            InsererCorrespondant(100 + k, noms[k - 1], "Docteur");
        InsererParametre("AMBI", "", "Ambiances");
        InsererParametre("AMBI", "Z", "Zen court");
        InsererParametre("AMBI", "ZEN", "Zen");
        InsererParametre("AMBI", "CALM", "Calme");
    }
};

} // namespace

TEST_F(PageCorrespondants, EverythingChosenIsSavedAndShownAgainOnceTheShellReopensThePatient)
{
    Tables();
    TPatient p = PatientMarque(12, "DUPONT");
    // A reminder mode is already set in the stored record. The dialog below unticks it, so the
    // final comparison also shows that the save clears an old mode and does not merely add new
    // ones.
    p.RappelCourrier = 1;
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(p));
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    Cliquer(ID_ACTION_MODIFIER);
    ASSERT_EQ(3, Mode());

    for (int k = 1; k <= 5; ++k)
        ChoisirCorrespondant(page, k, 100 + k, k == 1 ? "ALPHA" : k == 2 ? "BRAVO" : k == 3 ? "CHARLIE" : k == 4 ? "DELTA" : "ECHO",
                             "Docteur");
    EXPECT_EQ("CHARLIE Docteur", TexteDe(page, 7333));
    // Button 7367 clears correspondent 3: its text 7333 goes empty at once, and the stored number
    // is expected to be 0 after the save.
    Clic(page, 7367);
    EXPECT_EQ("", TexteDe(page, 7333));
    SetDlgItemTextA(page, kEmail1, "jean.dupont@exemple.fr");
    SetDlgItemTextA(page, kEmail2, "cabinet@exemple.fr");
    // One click takes the tick off. The record keeps the opposite of the box, so the unticked box
    // is stored as NonEnCours = 1.
    Clic(page, kPatientEnCours);
    ChoisirEntree(page, kAmbiance, "ZEN\tZen");
    {
        // The reminder modes: text message and e-mail.
        DialogAnswerer repondeur;
        // The answer is queued before the click, because the click does not return while the
        // reminder dialog is open. All five boxes are set explicitly, so the result does not
        // depend on what the dialog showed first.
        repondeur.Then([](DialogView& d) {
            d.SetCheck(10071, false);
            d.SetCheck(10072, true);
            d.SetCheck(10073, true);
            d.SetCheck(10074, false);
            d.SetCheck(10075, false);
            d.Press(IDOK);
        });
        Clic(page, kBoutonRappel);
        ASSERT_EQ(1u, repondeur.Seen().size());
    }
    // The button's caption sums up the modes: text 10079, a space, then the names of the ticked
    // modes joined by a comma. It is kept to be compared again after the reopening.
    const std::string resume = Chaine(10079) + " " + Chaine(10072) + ", " + Chaine(10073);
    EXPECT_EQ(resume, TexteDe(page, kBoutonRappel));

    m_cadre.m_recus.clear();
    // Enregistrer returns the messages shown during the save; an empty list means that it went
    // through without a word.
    EXPECT_EQ(std::vector<std::string>{}, Enregistrer());
    const TPatient stocke = Lu(12);
    // The third place is 0 because correspondent 3 was cleared after being chosen; its neighbours
    // keep their places and do not move up.
    const std::uint32_t attendus[5] = {101, 102, 0, 104, 105};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(attendus[k - 1], Correspondant(stocke, k)) << k;
    EXPECT_STREQ("jean.dupont@exemple.fr", stocke.Email1);
    EXPECT_STREQ("cabinet@exemple.fr", stocke.Email2);
    EXPECT_EQ(1, stocke.NonEnCours);
    EXPECT_STREQ("ZEN", stocke.Ambiance);
    EXPECT_EQ((std::vector<int>{0, 1, 1, 0, 0}),
              (std::vector<int>{stocke.RappelAucun, stocke.RappelSMS, stocke.RappelEmail, stocke.RappelCourrier,
                                stocke.RappelTelephone}));
    // The reserved areas are not the page's.
    EXPECT_EQ(kMarque, static_cast<unsigned char>(stocke.m_Reserve34F[0]));

    // The shell reopens the patient in a fresh library.
    ExecuterPostes();
    page = MontrerLaPage();
    ASSERT_NE(nullptr, page);
    const char* noms[5] = {"ALPHA Docteur", "BRAVO Docteur", "", "DELTA Docteur", "ECHO Docteur"};
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(noms[k - 1], TexteDe(page, 7330 + k)) << k;
    EXPECT_EQ("jean.dupont@exemple.fr", TexteDe(page, kEmail1));
    EXPECT_EQ("cabinet@exemple.fr", TexteDe(page, kEmail2));
    EXPECT_EQ(BST_UNCHECKED, IsDlgButtonChecked(page, kPatientEnCours));
    EXPECT_EQ("ZEN\tZen", EntreeChoisie(page, kAmbiance));
    EXPECT_EQ(resume, TexteDe(page, kBoutonRappel));
}

TEST_F(PageCorrespondants, ANameTheRecordDoesNotHoldIsNotShownAfterACancel)
{
    Tables();
    // Correspondent 2 is none, correspondent 4 a number the table lacks.
    TPatient p = PatientMarque(12, "DUPONT");
    p.Correspondant1 = 101;
    p.Correspondant4 = 999;
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(p));
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("ALPHA Docteur", TexteDe(page, 7331));
    // The two slots are empty for different reasons: 2 holds no number, while 4 holds 999, which
    // has no entry in the table. In both, cancelling has to bring back an empty text and must not
    // leave the name just chosen.
    for (int k : {2, 4}) {
        Cliquer(ID_ACTION_MODIFIER);
        ChoisirCorrespondant(page, k, 100 + k, "CHOISI", "Puis annule");
        EXPECT_EQ("CHOISI Puis annule", TexteDe(page, 7330 + k)) << k;
        Cliquer(ID_ACTION_ANNULER);
        EXPECT_EQ(1, Mode());
        EXPECT_EQ("", TexteDe(page, 7330 + k)) << k;
        EXPECT_EQ("ALPHA Docteur", TexteDe(page, 7331)) << k;
    }
    // An answer without a name is no choice.
    Cliquer(ID_ACTION_MODIFIER);
    // The number 103 is a real one, so only the empty name can make the page ignore this answer.
    ChoisirCorrespondant(page, 1, 103, "", "");
    EXPECT_EQ("ALPHA Docteur", TexteDe(page, 7331));
    EXPECT_EQ(std::vector<std::string>{}, Enregistrer());
    EXPECT_EQ(101u, Lu(12).Correspondant1);
    // The unknown number is not shown, but saving must not turn it into 0: a correspondent missing
    // from the table is no reason to lose the reference.
    EXPECT_EQ(999u, Lu(12).Correspondant4);
}

TEST_F(PageCorrespondants, AnEMailAddressTooLongIsRefusedNamingItsFieldAndNothingIsSaved)
{
    Tables();
    TPatient p = PatientMarque(12, "DUPONT");
    // A stored address different from the ones typed makes it visible whether a refused save wrote
    // anything.
    AfxCopyField(p.Email1, "avant@exemple.fr");
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(p));
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    // The two sides of the limit: 50 characters is one too many, 49 is the longest address
    // accepted.
    const std::string longue50(50, 'a');
    const std::string longue49(49, 'b');
    struct Cas {
        int champ;
        std::string texte;
        const char* nom; // nullptr: accepted
    };
    const Cas cas[] = {
        {kEmail1, longue50, "E-mail 1"},
        {kEmail2, longue50, "E-mail 2"},
        {kEmail2, "x@y.fr" + std::string(44, 'c'), "E-mail 2"},
        {kEmail1, longue49, nullptr},
    };
    for (const Cas& c : cas) {
        Cliquer(ID_ACTION_MODIFIER);
        ASSERT_EQ(3, Mode());
        // A valid change made beside the bad address. On refusal it has to be held back too, so
        // Correspondant5 stays 0; when the address is accepted it becomes 105.
        ChoisirCorrespondant(page, 5, 105, "ECHO", "Docteur");
        // A text pasted in goes past the edit's limit.
        SetDlgItemTextA(page, c.champ, c.texte.c_str());
        // Forgets the messages received so far, so that the check on WMU_INFORME_MODULE concerns
        // this save only.
        m_cadre.m_recus.clear();
        const std::vector<std::string> vus = Enregistrer();
        if (c.nom) {
            // A refusal shows two boxes. The first must name the field and give the limit of 49;
            // the ASSERT protects the access to vus[0].
            ASSERT_EQ(2u, vus.size()) << c.texte;
            EXPECT_NE(std::string::npos, vus[0].find(c.nom)) << vus[0];
            EXPECT_NE(std::string::npos, vus[0].find("49")) << vus[0];
            EXPECT_EQ(3, Mode());
            const TPatient stocke = Lu(12);
            EXPECT_STREQ("avant@exemple.fr", stocke.Email1);
            EXPECT_EQ(0u, stocke.Correspondant5);
            EXPECT_TRUE(m_cadre.Recus(WMU_INFORME_MODULE).empty());
            // A refused save stays in modification with the long text in the field. Cancelling
            // goes back to view mode, from which the next case starts.
            Cliquer(ID_ACTION_ANNULER);
        } else {
            EXPECT_EQ(std::vector<std::string>{}, vus);
            EXPECT_EQ(1, Mode());
            EXPECT_EQ(longue49, std::string(Lu(12).Email1));
            EXPECT_EQ(105u, Lu(12).Correspondant5);
        }
    }
}

TEST_F(PageCorrespondants, ShownInViewModeThePagePutsItsPrintButtonsBeforeTheHelpAndTakesThemAwayWhenHidden)
{
    Tables();
    InsererPatient(12, "DUPONT");
    Ouvrir(12);
    // The bar as it stands before the page is shown, to prove that button 24502 comes from this
    // page.
    const std::vector<unsigned> avant = Barre();
    ASSERT_FALSE(avant.empty());
    EXPECT_EQ(avant.end(), std::find(avant.begin(), avant.end(), 24502u));
    HWND page = MontrerLaPage();
    ASSERT_NE(nullptr, page);
    std::vector<unsigned> vue = Barre();
    // Checked before the last three are taken, since end() - 3 is only valid with at least three
    // buttons.
    ASSERT_GE(vue.size(), 3u);
    EXPECT_EQ((std::vector<unsigned>{24502, 24542, 24660}), std::vector<unsigned>(vue.end() - 3, vue.end()));
    EXPECT_EQ(1, std::count(vue.begin(), vue.end(), 24502u));
    ChoisirOnglet(0);
    std::vector<unsigned> cachee = Barre();
    EXPECT_EQ(cachee.end(), std::find(cachee.begin(), cachee.end(), 24502u));
    EXPECT_EQ(cachee.end(), std::find(cachee.begin(), cachee.end(), 24542u));
    // With the page hidden the button 24660 is still there and is the last one again, so the page
    // removed its own buttons and no more.
    EXPECT_EQ(24660u, cachee.back());
}

TEST_F(PageCorrespondants, TheFirstAmbianceMeansNoneAndAShortCodeIsNotTakenForALongerOne)
{
    Tables();
    TPatient p = PatientMarque(12, "DUPONT");
    // Code Z is also the beginning of ZEN; the page has to select the entry of the whole code.
    AfxCopyField(p.Ambiance, "Z");
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(p));
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ("Z\tZen court", EntreeChoisie(page, kAmbiance));
    Cliquer(ID_ACTION_MODIFIER);
    // Text 11089 is the entry that stands for no ambiance. Choosing it stores an empty code, not
    // the text of the entry.
    ChoisirEntree(page, kAmbiance, Chaine(11089).c_str());
    EXPECT_EQ(std::vector<std::string>{}, Enregistrer());
    EXPECT_STREQ("", Lu(12).Ambiance);
}

namespace {

// Files one dated entry under a patient. Fields not given stay zero through the initialiser, and
// the number is chosen by the test so that filing order and dates can disagree.
void InsererFiche(std::uint32_t numero, std::uint32_t patient, std::uint32_t type, std::uint32_t jour, __int64 montant,
                  const char* code)
{
    TFichePatient f{};
    f.Numero = numero;
    f.NumeroPatient = patient;
    f.Type = type;
    f.Date = jour;
    f.MontantDate.Montant = montant;
    AfxCopyField(f.MontantDate.Code, code);
    ASSERT_EQ(BT_OK, GetBtrieveFichesPatient()->Insert(f)) << numero;
}

// Builds the expected label from the resource string of that number. With a code the format
// receives date, amount and code; without one it receives the date alone, so the arguments have to
// suit the string. GetString is needed because the values pass through a variable argument list.
std::string Formate(UINT id, std::uint32_t jour, __int64 montant = 0, const char* code = nullptr)
{
    CString texte;
    if (code)
        texte.Format(QLLoadString(id), FormateDateStr(UINT32toDATE(jour)).GetString(),
                     FormateMontantStr(montant).GetString(), code);
    else
        texte.Format(QLLoadString(id), FormateDateStr(UINT32toDATE(jour)).GetString());
    return texte.GetString();
}

} // namespace

TEST_F(PageCorrespondants, TheLatestEntryOfEachTypeIsSummedUpAndAMissingTypeKeepsItsText)
{
    // Patient 12: two payments (the later one wins, whatever the order they
    // were filed in), one act, no third-party payment; patient 13's entries
    // are not its.
    InsererPatient(12, "DUPONT");
    InsererPatient(13, "AUTRE");
    InsererFiche(1, 12, FICHE_DATEE, 46000, 150000, "CHQ1");
    InsererFiche(2, 12, FICHE_DATEE, 45000, 990000, "ESP");
    InsererFiche(3, 12, FICHE_DATEE_60, 45500, 0, "");
    InsererFiche(4, 13, FICHE_DATEE_C0, 46100, 10000, "TP");
    // Same day as entry 1 but a higher number: the label is expected to show entry 1, CHQ1, so the
    // first one stands when dates are equal. Entry 2 was filed after entry 1 with an earlier date,
    // and loses for that.
    InsererFiche(5, 12, FICHE_DATEE, 46000, 770000, "CB");
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    EXPECT_EQ(Formate(7337, 46000, 150000, "CHQ1"), TexteDe(page, 7337));
    EXPECT_EQ(Formate(7338, 45500), TexteDe(page, 7338));
    // The sole third-party payment belongs to patient 13, so patient 12 sees text 7812 here.
    EXPECT_EQ(Chaine(7812), TexteDe(page, 7339));
}

TEST_F(PageCorrespondants, TheLabelsOfTheLatestEntriesFollowTheInterfaceLanguage)
{
    InsererPatient(12, "DUPONT");
    struct Cas {
        LANGID langue;
        bool acte;
        bool tiers;
    };
    // Windows language identifiers: French of France, English of the United States, Italian, and
    // French of Belgium. The last one hides the act label although it is French, so the rule
    // cannot rest on the primary language alone.
    for (const Cas& c : {Cas{0x040C, true, true}, Cas{0x0409, false, true}, Cas{0x0410, false, false}, Cas{0x080C, false, true}}) {
        FixeLangID(c.langue);
        HWND page = OuvrirLaPage(12);
        ASSERT_NE(nullptr, page) << std::hex << c.langue;
        // Reads the control's own style bit. IsWindowVisible would also depend on the parent
        // windows, and would say nothing about the label itself.
        const auto visible = [page](int id) { return (GetWindowLongA(GetDlgItem(page, id), GWL_STYLE) & WS_VISIBLE) != 0; };
        EXPECT_TRUE(visible(7337)) << std::hex << c.langue;
        EXPECT_EQ(c.acte, visible(7338)) << std::hex << c.langue;
        EXPECT_EQ(c.tiers, visible(7339)) << std::hex << c.langue;
        PostesAuCadre();
        Fermer();
    }
    // Puts French back, so that the language of the last case does not stay set after this test.
    FixeLangID(0x040C);
}

TEST_F(PageCorrespondants, InModificationThePageNeedsTheIdentityRightAtLevelTwo)
{
    InsererPatient(12, "DUPONT");
    struct Cas {
        BYTE niveaux29;
        bool accordee;
    };
    // The two levels differ by the bit 0x04 alone, which is what decides whether the page may be
    // shown in modification.
    for (const Cas& c : {Cas{0x01, false}, Cas{0x05, true}}) {
        HWND page = OuvrirLaPage(12);
        ASSERT_NE(nullptr, page);
        // Leaves the page before the user is connected, so that coming back to it later is a fresh
        // request to show it.
        ChoisirOnglet(0);
        ConnecterUtilisateur(c.niveaux29);
        // Set alike in both cases, so the difference in outcome comes from the level under test.
        m_document->m_Utilisateur.Droits[30] = 0x04;
        Cliquer(ID_ACTION_MODIFIER);
        ASSERT_EQ(3, Mode());
        // The correspondents tab is the fourth in the French interface.
        DialogAnswerer repondeur;
        ChoisirOnglet(3);
        EXPECT_EQ(c.accordee, (GetWindowLongA(page, GWL_STYLE) & WS_VISIBLE) != 0) << int(c.niveaux29);
        // Refused without a message.
        EXPECT_TRUE(repondeur.Seen().empty()) << int(c.niveaux29);
        Cliquer(ID_ACTION_ANNULER);
        // Takes the cabinet's user rights off again before closing, so the next case opens the
        // page as this one did.
        GetFileCabinet()->Cabinet().DroitsUtilisateurs = 0;
        PostesAuCadre();
        Fermer();
    }
}

TEST_F(PageCorrespondants, TheGeneralParametersEditorsChoiceBecomesTheAmbianceAndAMissingEditorDoesNothing)
{
    Tables();
    InsererPatient(12, "DUPONT");
    HWND page = OuvrirLaPage(12);
    ASSERT_NE(nullptr, page);
    Cliquer(ID_ACTION_MODIFIER);
    ChoisirEntree(page, kAmbiance, "ZEN\tZen");
    // No editor library: the choice stays.
    Clic(page, 10069);
    EXPECT_EQ("ZEN\tZen", EntreeChoisie(page, kAmbiance));

    // The suite's editor, a library of the tests under its name, leaves the
    // entry chosen in the exchange buffer (its code after the category).
    TempFolder editeur("qxh36cat");
    ASSERT_TRUE(CopyFileA(BinPath("FixtureLanceurs.dll").c_str(), editeur.File("Catalogs.dll").c_str(), FALSE));
    ASSERT_TRUE(editeur.WriteFile("Choix.ini", "[ExecDlgParamGeneraux]\r\nTexte=AMBI CALM\r\n"));
    // Adds the temporary folder to the places Windows searches for libraries, so that a load by
    // name finds the copied Catalogs.dll.
    SetDllDirectoryA(editeur.Path().c_str());
    // An entry added in the editor is in the list afterwards.
    InsererParametre("AMBI", "NEUF", "Nouvelle");
    Clic(page, 10069);
    // A null argument restores the default search order, so later loads no longer look in the
    // temporary folder.
    SetDllDirectoryA(nullptr);
    EXPECT_EQ("CALM\tCalme", EntreeChoisie(page, kAmbiance));
    HWND c = GetDlgItem(page, kAmbiance);
    EXPECT_GE(SendMessageA(c, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("NEUF\tNouvelle")), 0);
    EXPECT_EQ(std::vector<std::string>{}, Enregistrer());
    EXPECT_STREQ("CALM", Lu(12).Ambiance);
    // The page must have released the library after use. A library still loaded would also keep
    // its file from being deleted with the temporary folder.
    EXPECT_EQ(nullptr, GetModuleHandleA("Catalogs.dll"));
}
