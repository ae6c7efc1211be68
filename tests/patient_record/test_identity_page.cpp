// The identity page of the record module as the shell drives it: a record
// typed on the page and saved through the module window, then reopened by
// the shell in a fresh library; the national-number and telephone-line
// rules of the page.
#include <gtest/gtest.h>

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "DlgDeBaseDesModules.h"
#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "module_table.h"
#include "pages/LignesTelephone.h"
#include "pages/NumeroNational.h"
#include "fiche_ouverte_fixture.h"
#include "qx_ids.h"
#include "support/app_folder.h"
#include "support/child_process.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {


// Drives the identity page through the module window and checks what reaches the patient, note and
// postal-code tables. A typical test inserts a patient, opens it, switches to modification, types
// into controls by their ids, saves, and reads the record back from the table. Mode() is 1 in
// view, 2 for a new patient and 3 in modification, and a refused save leaves it at 3. After a
// save, ExecuterPostes lets the posted reopening take place, so handles and texts must be fetched
// again. Focus changes are imitated by sending the page the notification its controls would send.
class PageIdentite : public FicheOuverteTest {
protected:
    // The identity page's window: its template's marker 7001.
    HWND Page() const { return PageAvec(7001); }
    std::string TexteDe(int id) const
    {
        // Large enough for the longest note the page accepts, 2047 characters.
        char texte[4096] = {};
        GetDlgItemTextA(Page(), id, texte, sizeof texte);
        return texte;
    }
    void Ecrire(int id, const std::string& texte) const { SetDlgItemTextA(Page(), id, texte.c_str()); }
    // A kind chosen in a telephone line's combo, as the user does.
    void ChoisirType(int combo, int type) const
    {
        // CB_SETCURSEL changes the selection without notifying the parent, so the notification a
        // user's choice would cause is sent by hand. The index in the combo is the telephone kind
        // itself.
        HWND c = GetDlgItem(Page(), combo);
        SendMessageA(c, CB_SETCURSEL, type, 0);
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(combo, CBN_SELENDOK), reinterpret_cast<LPARAM>(c));
    }
    int TypeAffiche(int combo) const
    {
        return static_cast<int>(SendMessageA(GetDlgItem(Page(), combo), CB_GETCURSEL, 0, 0));
    }

    static bool NoteLue(UINT32 numero, TPostIt& note)
    {
        CBtrievePostIt* notes = GetBtrievePostIt();
        // A missing note is an expected answer here, so that status is silenced while this object
        // lives. When false is returned, the caller's note is left untouched.
        CSilenceStatuts silence(notes, BT_CLE_NON_TROUVEE);
        if (notes->GetEqual(0, static_cast<long>(numero)) != BT_OK)
            return false;
        note = notes->PostIt();
        return true;
    }
    // Modify, let the test type, save: the messages the user saw.
    template <class Saisie>
    std::vector<std::string> ModifierEtEnregistrer(Saisie saisie)
    {
        Cliquer(ID_ACTION_MODIFIER);
        EXPECT_EQ(3, Mode());
        saisie();
        // Created after the typing, so the messages returned are those of the save alone.
        DialogAnswerer repondeur;
        Cliquer(ID_ACTION_ENREGISTRER);
        std::vector<std::string> vus;
        for (const auto& v : repondeur.Seen())
            vus.push_back(v.message);
        return vus;
    }
};

// The key is padded to two digits, which keeps the number at fifteen characters even for a key
// below 10. For 2720875111222 the key is 41, which gives 272087511122241.
CString AvecCle(const char* treize)
{
    CString n;
    n.Format("%s%02d", treize, CalculeLaClefINSEE(treize));
    return n;
}

} // namespace

TEST_F(PageIdentite, EveryFieldTypedIsStoredAndTheShellReopensThePageWithTheSame)
{
    // The reserved bytes of this record carry a marker, checked after the save to show that the
    // page preserves fields it does not edit.
    TPatient original = PatientMarque(12, "DUPONT");
    AfxCopyField(original.Telephone6, "0611223344");
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(original));
    Ouvrir(12);
    ASSERT_NE(nullptr, Page());
    // Only the fax (kind 3) is filled: it comes first, then the lowest kinds.
    EXPECT_EQ(3, TypeAffiche(7065));
    EXPECT_EQ(0, TypeAffiche(7066));
    EXPECT_EQ(1, TypeAffiche(7073));
    EXPECT_EQ("0611223344", TexteDe(7067));

    const CString nir = AvecCle("2720875111222");
    const auto vus = ModifierEtEnregistrer([&] {
        // The spaces around the name are typed on purpose: the record must hold MARTIN without
        // them.
        Ecrire(7002, "  MARTIN ");
        Ecrire(7003, "Claire");
        Ecrire(7004, "DURAND");
        Ecrire(7005, "19/08/1972");
        Ecrire(7006, "12 rue des Lilas");
        Ecrire(7007, "Bâtiment B");
        Ecrire(7008, "3e étage");
        Ecrire(7009, "75011");
        Ecrire(7010, "PARIS");
        // The control holds the number with the spaces of its mask, while the record stores the
        // fifteen characters without them.
        Ecrire(7011, std::string(TexteDuMasque(kMasqueNIR, nir)));
        Ecrire(7012, "01/02/2020");
        Ecrire(7013, "texte libre");
        Ecrire(10006, "Allergique au latex");
        // Control 7067 belongs to the first line, which shows kind 3, so this text goes to
        // Telephone6. 7068 belongs to the second line, kind 0, and goes to Telephone1.
        Ecrire(7067, "0102030405");
        Ecrire(7068, "0147000000");
        CheckRadioButton(Page(), 7016, 7017, 7017);
    });
    EXPECT_TRUE(vus.empty()) << (vus.empty() ? "" : vus[0]);
    EXPECT_EQ(1, Mode());

    const TPatient stocke = Lu(12);
    EXPECT_STREQ("MARTIN", stocke.Nom);
    EXPECT_STREQ("Claire", stocke.Prenom);
    EXPECT_STREQ("DURAND", stocke.NomJeuneFille);
    EXPECT_EQ(19, stocke.DateNaissance.Jour);
    EXPECT_EQ(8, stocke.DateNaissance.Mois);
    EXPECT_EQ(1972, stocke.DateNaissance.Annee);
    EXPECT_STREQ("12 rue des Lilas", stocke.Adresse1);
    EXPECT_STREQ("Bâtiment B", stocke.Adresse2);
    EXPECT_STREQ("3e étage", stocke.Adresse3);
    EXPECT_STREQ("75011", stocke.CodePostal);
    EXPECT_STREQ("PARIS", stocke.Ville);
    EXPECT_STREQ(nir, stocke.NumeroSecu);
    EXPECT_EQ(UINT32toDATE(stocke.DateCreation), DonneDate(1, 2, 2020));
    EXPECT_STREQ("texte libre", stocke.TexteLibre);
    EXPECT_STREQ("0102030405", stocke.Telephone6);
    EXPECT_STREQ("0147000000", stocke.Telephone1);
    EXPECT_EQ(1, stocke.Sexe);
    for (unsigned char octet : stocke.m_Reserve431)
        ASSERT_EQ(kMarque, octet);
    TPostIt note{};
    ASSERT_NE(0u, stocke.NumeroPostIt);
    ASSERT_TRUE(NoteLue(stocke.NumeroPostIt, note));
    EXPECT_STREQ("Allergique au latex", note.Texte);
    EXPECT_EQ(12u, note.NumeroPatient);
    EXPECT_EQ(3, note.Genre);
    // Saving also added the postal code and town typed above to their own table.
    EXPECT_EQ(1, GetBtrieveCodePostal()->GetRecordCount());

    // The shell reopens the saved patient in a fresh library.
    ExecuterPostes();
    ASSERT_EQ(12, m_document->Patient().Numero);
    // Compared byte for byte, so a field that no control shows would be caught too if the
    // reopening changed it.
    EXPECT_EQ(0, std::memcmp(&stocke, &m_document->Patient(), sizeof stocke));
    ASSERT_NE(nullptr, Page());
    EXPECT_EQ("MARTIN", TexteDe(7002));
    EXPECT_EQ("Claire", TexteDe(7003));
    EXPECT_EQ("DURAND", TexteDe(7004));
    EXPECT_EQ("19/08/1972", TexteDe(7005));
    EXPECT_EQ("75011", TexteDe(7009));
    EXPECT_EQ("PARIS", TexteDe(7010));
    EXPECT_EQ(std::string(TexteDuMasque(kMasqueNIR, nir)), TexteDe(7011));
    EXPECT_EQ("01/02/2020", TexteDe(7012));
    EXPECT_EQ("texte libre", TexteDe(7013));
    EXPECT_EQ("Allergique au latex", TexteDe(10006));
    EXPECT_EQ("12", TexteDe(7050));
    // Two kinds are now filled, 0 and 3, and they are shown in ascending order. The fax has moved
    // to the second line, so the two numbers have changed places since they were typed.
    EXPECT_EQ(0, TypeAffiche(7065));
    EXPECT_EQ(3, TypeAffiche(7066));
    EXPECT_EQ("0147000000", TexteDe(7067));
    EXPECT_EQ("0102030405", TexteDe(7068));

    // Saved again as it is: the record stays the same, the zip pair is not
    // added twice.
    EXPECT_TRUE(ModifierEtEnregistrer([] {}).empty());
    EXPECT_EQ(1, GetBtrieveCodePostal()->GetRecordCount());
    const TPatient encore = Lu(12);
    EXPECT_EQ(0, std::memcmp(&stocke, &encore, sizeof stocke));
}

TEST_F(PageIdentite, TheNoteIsChangedThenEmptiedWhichDeletesIt)
{
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(PatientMarque(12, "DUPONT")));
    Ouvrir(12);
    EXPECT_TRUE(ModifierEtEnregistrer([&] { Ecrire(10006, "Premier texte"); }).empty());
    const UINT32 numero = Lu(12).NumeroPostIt;
    ASSERT_NE(0u, numero);
    // The reopening posted by the save has to finish first, so that the next text is typed on the
    // reopened page.
    ExecuterPostes();
    EXPECT_TRUE(ModifierEtEnregistrer([&] { Ecrire(10006, "Second texte"); }).empty());
    TPostIt note{};
    ASSERT_TRUE(NoteLue(numero, note));
    EXPECT_STREQ("Second texte", note.Texte);
    // The same number and a single record show that the note was rewritten in place rather than
    // deleted and added again.
    EXPECT_EQ(numero, Lu(12).NumeroPostIt);
    EXPECT_EQ(1, GetBtrievePostIt()->GetRecordCount());
    ExecuterPostes();
    EXPECT_TRUE(ModifierEtEnregistrer([&] { Ecrire(10006, ""); }).empty());
    // Emptying the text removes both sides: the note record, and the number through which the
    // patient refers to it.
    EXPECT_EQ(0u, Lu(12).NumeroPostIt);
    EXPECT_FALSE(NoteLue(numero, note));
    EXPECT_EQ(0, GetBtrievePostIt()->GetRecordCount());
}

// The patient and the note are two records, and a failed write of the first must not leave the
// second already changed. A lock held by another process makes the patient write fail.
TEST_F(PageIdentite, ARefusedPatientWriteLeavesTheNoteAsItWas)
{
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(PatientMarque(12, "DUPONT")));
    Ouvrir(12);
    EXPECT_TRUE(ModifierEtEnregistrer([&] { Ecrire(10006, "Avant"); }).empty());
    const UINT32 numero = Lu(12).NumeroPostIt;
    ASSERT_NE(0u, numero);
    ExecuterPostes();
    Cliquer(ID_ACTION_MODIFIER);
    Ecrire(10006, "Après");
    PostesAuCadre();

    // Another workstation holds the patient for longer than the engine waits.
    TempFolder signaux("qxh15sig");
    ChildProcess poste;
    ASSERT_TRUE(poste.Start(BinPath("datastore_poste.exe"),
                            {"verrou", m_poste->DossierData() + "DATAS.dex", "12", signaux.Path()}));
    // The child creates the file "pret" once it holds the lock. The wait is limited to 2000 turns
    // of 10 ms, about 20 seconds.
    for (int i = 0; i < 2000 && !signaux.Exists("pret"); ++i)
        Sleep(10);
    ASSERT_TRUE(signaux.Exists("pret"));
    // A wait of 300 ms makes the save give up quickly while the child still holds the lock.
    FixeDelaiAttenteVerrou(300);
    {
        DialogAnswerer repondeur;
        Cliquer(ID_ACTION_ENREGISTRER);
        EXPECT_FALSE(repondeur.Seen().empty());
    }
    EXPECT_EQ(3, Mode());
    TPostIt note{};
    ASSERT_TRUE(NoteLue(numero, note));
    EXPECT_STREQ("Avant", note.Texte);
    // This file tells the child to let go. Waiting for its exit guarantees that the lock is gone
    // before the second save.
    signaux.WriteFile("fin", "1");
    EXPECT_EQ(0, poste.Wait(20000));
    FixeDelaiAttenteVerrou(5000);

    // Saved again once the record is free: the note follows.
    DialogAnswerer ensuite;
    // Nothing is typed again: the page still holds the text of the refused save, and this second
    // attempt stores it.
    Cliquer(ID_ACTION_ENREGISTRER);
    EXPECT_TRUE(ensuite.Seen().empty());
    ASSERT_TRUE(NoteLue(numero, note));
    EXPECT_STREQ("Après", note.Texte);
    EXPECT_EQ(1, GetBtrievePostIt()->GetRecordCount());
}

TEST_F(PageIdentite, ANewPatientsNoteIsStoredUnderHisNewNumber)
{
    // With patient 3 already stored, the number given to the new patient has to be above 3.
    InsererPatient(3, "AUTRE");
    EXPECT_EQ(0, Cliquer(ID_ACTION_NOUVEAU_PATIENT));
    ExecuterPostes();
    ASSERT_EQ(2, Mode());
    ASSERT_NE(nullptr, Page());
    // Until the save gives the patient a number, the number field shows a text from the language
    // library.
    EXPECT_EQ(std::string(QLLoadString(7050)), TexteDe(7050));
    Ecrire(7002, "NOUVEAU");
    Ecrire(10006, "Note du nouveau");
    DialogAnswerer repondeur;
    Cliquer(ID_ACTION_ENREGISTRER);
    EXPECT_TRUE(repondeur.Seen().empty());
    ExecuterPostes();
    const TPatient& ouvert = m_document->Patient();
    ASSERT_GT(ouvert.Numero, 3);
    EXPECT_STREQ("NOUVEAU", Lu(ouvert.Numero).Nom);
    TPostIt note{};
    ASSERT_TRUE(NoteLue(Lu(ouvert.Numero).NumeroPostIt, note));
    // The note must carry the number assigned during the save, which did not exist yet when its
    // text was typed.
    EXPECT_EQ(static_cast<std::uint32_t>(ouvert.Numero), note.NumeroPatient);
    EXPECT_STREQ("Note du nouveau", note.Texte);
    EXPECT_EQ("Note du nouveau", TexteDe(10006));
}

TEST_F(PageIdentite, BadInputStopsTheSaveWithAMessageAndChangesNothing)
{
    const TPatient original = PatientMarque(12, "DUPONT");
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(original));
    Ouvrir(12);
    struct Cas {
        int id;
        std::string texte;
        UINT message;
    };
    // The note is one character over the limit of 2047. The creation date must exist in the
    // calendar. The two birth dates are refused for their form: one has no year, the other a year
    // of five digits.
    const Cas cas[] = {
        {10006, std::string(2048, 'n'), 7088},
        {7012, "31/02/2020", 7089},
        {7005, "12/13", 7090},
        {7005, "1/1/99999", 7090},
    };
    for (const Cas& c : cas) {
        const auto vus = ModifierEtEnregistrer([&] {
            // A valid change goes with each bad one, so the comparison with the original shows
            // that a refused save stores neither.
            Ecrire(7002, "AUTRE");
            Ecrire(c.id, c.texte);
        });
        ASSERT_LE(1u, vus.size()) << c.id << " " << c.texte;
        EXPECT_EQ(std::string(QLLoadString(c.message)), vus[0]) << c.texte;
        EXPECT_EQ(3, Mode()) << c.texte;
        const TPatient stocke = Lu(12);
        EXPECT_EQ(0, std::memcmp(&original, &stocke, sizeof original)) << c.texte;
        EXPECT_EQ(0, GetBtrievePostIt()->GetRecordCount());
        // The refused save left the page in modification, so it is cancelled before the next case
        // starts.
        Cliquer(ID_ACTION_ANNULER);
    }
    // A note of exactly 2047 characters is kept whole; an empty birth date
    // stores zeros; a birth date not in the calendar is stored as typed.
    EXPECT_TRUE(ModifierEtEnregistrer([&] {
        Ecrire(10006, std::string(2047, 'n'));
        Ecrire(7005, "31/02/1980");
    }).empty());
    TPostIt note{};
    ASSERT_TRUE(NoteLue(Lu(12).NumeroPostIt, note));
    EXPECT_EQ(2047u, std::strlen(note.Texte));
    EXPECT_EQ(31, Lu(12).DateNaissance.Jour);
    EXPECT_EQ(2, Lu(12).DateNaissance.Mois);
    ExecuterPostes();
    EXPECT_TRUE(ModifierEtEnregistrer([&] { Ecrire(7005, ""); }).empty());
    const TDateNaissance vide = Lu(12).DateNaissance;
    EXPECT_EQ(0, vide.Jour + vide.Mois + vide.Annee);
}

TEST_F(PageIdentite, ATelephoneTypedOnALineWhoseKindAnotherLineShowsIsStoredAndShownOnBoth)
{
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(PatientMarque(12, "DUPONT")));
    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    // The second and third lines now both show kind 2, that is the same field of the record. What
    // is typed on one has to appear on the other straight away.
    ChoisirType(7066, 2);
    ChoisirType(7073, 2);
    Ecrire(7074, "0299887766");
    EXPECT_EQ("0299887766", TexteDe(7068));
    // The first line joins them after the typing and shows the number at once, although nothing
    // has been saved yet.
    ChoisirType(7065, 2);
    EXPECT_EQ("0299887766", TexteDe(7067));
    Ecrire(7067, "0311");
    EXPECT_EQ("0311", TexteDe(7068));
    EXPECT_EQ("0311", TexteDe(7074));
    DialogAnswerer repondeur;
    Cliquer(ID_ACTION_ENREGISTRER);
    EXPECT_TRUE(repondeur.Seen().empty());
    const TPatient stocke = Lu(12);
    // Kind 2 is stored in Telephone4: the numbering of the kinds does not follow that of the
    // fields.
    EXPECT_STREQ("0311", stocke.Telephone4);
    // Kinds that no line showed keep what they held.
    for (const char* autre : {stocke.Telephone1, stocke.Telephone2, stocke.Telephone3, stocke.Telephone5, stocke.Telephone6})
        EXPECT_STREQ("", autre);
}

TEST_F(PageIdentite, TheFrenchNumberIsPrefilledFromSexAndBirthDateAndCompletedWithItsKey)
{
    InsererPatient(12, "DUPONT");
    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    HWND page = Page();
    ASSERT_NE(nullptr, page);
    struct Cas {
        const char* nom;
        int radio;
        const char* naissance;
        std::string avant;
        std::string apres;
    };
    // The prefill is the sex digit, then the year and month of birth: a woman born in August 1972
    // gives 2, 72, 08. Without a date only the sex digit is written. Thirteen valid characters get
    // their two-digit key, Corsican numbers with 2A or 2B included. A number starting with 3, or
    // one that is incomplete, is left as it is.
    const Cas cas[] = {
        {"femme née en août 1972", 7016, "19/08/1972", "", "27208"},
        {"homme sans date", 7017, "", "", "1"},
        {"femme sans date", 7016, "", "", "2"},
        {"treize chiffres", 7017, "", "1850578006048", "185057800604830"},
        {"Corse du Sud", 7016, "", "280052A004123", "280052A00412357"},
        {"Haute-Corse", 7017, "", "175122B123456", "175122B12345680"},
        {"treize chiffres commençant par 3", 7017, "", "3850578006048", "3850578006048"},
        {"incomplet", 7017, "", "18505", "18505"},
    };
    for (const Cas& c : cas) {
        CheckRadioButton(page, 7016, 7017, c.radio);
        Ecrire(7005, c.naissance);
        Ecrire(7011, std::string(TexteDuMasque(kMasqueNIR, c.avant.c_str())));
        // Entering the field.
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(7011, EN_SETFOCUS), reinterpret_cast<LPARAM>(GetDlgItem(page, 7011)));
        // The text is read back without its mask, so the expected values need no spaces.
        EXPECT_EQ(c.apres, std::string(ChampsDuMasque(kMasqueNIR, TexteDe(7011).c_str()))) << c.nom;
    }
    Cliquer(ID_ACTION_ANNULER);
    // In view mode, and for a patient attached to a head patient, the
    // number stays as typed.
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(7011, EN_SETFOCUS), reinterpret_cast<LPARAM>(GetDlgItem(page, 7011)));
    EXPECT_EQ("", TexteDe(7011));
    m_document->FermerLeDossierPatient();
    TPatient attache{};
    attache.Numero = 13;
    // Patient 13 is attached to patient 12, so entering the empty field fills in nothing, even in
    // modification.
    attache.NumeroLien1 = 12;
    AfxCopyField(attache.Nom, "DUPONT");
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(attache));
    Ouvrir(13);
    Cliquer(ID_ACTION_MODIFIER);
    page = Page();
    SendMessageA(page, WM_COMMAND, MAKEWPARAM(7011, EN_SETFOCUS), reinterpret_cast<LPARAM>(GetDlgItem(page, 7011)));
    EXPECT_EQ("", TexteDe(7011));
}

// Swedish check digits come from the nine digits after the century. For 19811218987 these are
// 811218987: doubling every second one from the first, and adding the digits of each product,
// gives 7+1+2+2+2+8+9+8+5 = 44, and 6 completes it to 50. A twelfth digit already present does not
// change the result, so the same function serves to complete a number and to check one.
TEST(NumeroNational, KeysColoursMasksAndSwedishCheckDigits)
{
    struct Cle {
        const char* treize;
        int cle;
    };
    // The key is 97 minus the remainder of the number divided by 97: 1850578006048 leaves 67,
    // which gives 30. For Corsica, 2A counts as 19 and 2B as 18. Twelve characters, or a letter
    // anywhere else, give -1.
    for (const Cle& c : {Cle{"1850578006048", 30}, Cle{"2720875111222", 41}, Cle{"280052A004123", 57},
                         Cle{"175122B123456", 80}, Cle{"185057800604", -1}, Cle{"18505780060X8", -1}})
        EXPECT_EQ(c.cle, CalculeLaClefINSEE(c.treize)) << c.treize;

    struct Couleur {
        const char* numero;
        bool noir;
    };
    // A number without its key is not black either: thirteen valid digits alone give false, as an
    // empty text does.
    for (const Couleur& c : {Couleur{"185057800604830", true}, Couleur{"185057800604831", false},
                             Couleur{"1850578006048", false}, Couleur{"", false}, Couleur{"280052A00412357", true},
                             Couleur{"18505780060483X", false}})
        EXPECT_EQ(c.noir, CleNIRJuste(c.numero)) << c.numero;

    bool ecrit = false;
    // The date is packed with the day in the low byte, the month in the next one and the year in
    // the upper half. Both 0xFFFFFFFF and 0, used below, count as no date.
    EXPECT_EQ(CString("27208"), PreRemplissageNIR("", true, 19 | 8 << 8 | 1972u << 16, ecrit));
    EXPECT_TRUE(ecrit);
    EXPECT_EQ(CString("1"), PreRemplissageNIR("", false, 0xFFFFFFFFu, ecrit));
    EXPECT_EQ(CString("2"), PreRemplissageNIR("", true, 0, ecrit));
    // A number already started is returned unchanged, and the flag becomes false to say that
    // nothing was filled in.
    EXPECT_EQ(CString("38505"), PreRemplissageNIR("38505", true, 0, ecrit));
    EXPECT_FALSE(ecrit);

    EXPECT_EQ(CString("1 85 05 78 006 048 30"), TexteDuMasque(kMasqueNIR, "185057800604830"));
    // The mask stops after the last character given, so an incomplete number gets no trailing
    // separators.
    EXPECT_EQ(CString("1 85 0"), TexteDuMasque(kMasqueNIR, "1850"));
    EXPECT_EQ(CString("185057800604830"), ChampsDuMasque(kMasqueNIR, "1 85 05 78 006 048 30"));
    EXPECT_EQ(CString("198112189876"), ChampsDuMasque(kMasqueSuedois, "19811218-9876"));

    // The Luhn digit skips the century.
    for (const Cle& c : {Cle{"198112189876", 6}, Cle{"19811218987", 6}, Cle{"196408233234", 4}, Cle{"194910011234", 0}})
        EXPECT_EQ(c.cle, CleNumeroSuedois(c.treize)) << c.treize;
}

TEST(LignesTelephone, TheFilledKindsComeFirstThenTheLowestOthers)
{
    struct Cas {
        std::vector<int> remplis;
        std::array<int, 3> lignes;
    };
    // Filled kinds are taken in ascending order, up to three, then the lowest empty ones complete
    // the lines. With 1 and 4 filled the lines are 1, 4, 0. With 1, 2, 3 and 5 filled there is no
    // line left for 5.
    const Cas cas[] = {
        {{}, {0, 1, 2}},        {{3}, {3, 0, 1}},       {{2}, {2, 0, 1}},       {{1}, {1, 0, 2}},
        {{0}, {0, 1, 2}},       {{0, 2}, {0, 2, 1}},    {{0, 1}, {0, 1, 2}},    {{1, 4}, {1, 4, 0}},
        {{0, 5}, {0, 5, 1}},    {{1, 2, 3, 5}, {1, 2, 3}},
    };
    for (const Cas& c : cas) {
        TPatient p{};
        // The field is reached through a pointer, which carries no length, so the size is passed
        // explicitly.
        for (int t : c.remplis)
            AfxCopyField(ChampDuTelephone(p, t), sizeof p.Telephone1, "01");
        EXPECT_EQ(c.lignes, TypesAffiches(p)) << c.remplis.size();
    }
    // Each kind has its own field, in the combo's order; a number is cut at
    // 19 characters; no kind, nothing stored.
    TPatient p{};
    const char* const textes[] = {"a", "b", "c", "d", "e", "f"};
    for (int t = 0; t < kNombreTypesTelephone; ++t)
        EXPECT_TRUE(StockeTelephone(p, t, textes[t]));
    EXPECT_STREQ("a", p.Telephone1);
    EXPECT_STREQ("b", p.Telephone3);
    EXPECT_STREQ("c", p.Telephone4);
    EXPECT_STREQ("d", p.Telephone6);
    EXPECT_STREQ("e", p.Telephone2);
    EXPECT_STREQ("f", p.Telephone5);
    // 23 characters are given and the first 19 are kept. The cut does not count as a failure, and
    // true is still returned.
    EXPECT_TRUE(StockeTelephone(p, 0, "01234567890123456789012"));
    EXPECT_STREQ("0123456789012345678", p.Telephone1);
    // Valid kinds run from 0 to 5, and the values just outside at each end are refused.
    EXPECT_FALSE(StockeTelephone(p, -1, "x"));
    EXPECT_FALSE(StockeTelephone(p, 6, "x"));
}

TEST_F(PageIdentite, WhatIsTypedStaysWhenTheUserComesBackFromAnotherTab)
{
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(PatientMarque(12, "DUPONT")));
    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    Ecrire(7002, "DURAND");
    Ecrire(10006, "Tapée avant de changer d'onglet");
    // Leaving for another tab and coming back must not reload the fields from the record, since
    // nothing has been saved at this point.
    ChoisirOnglet(2);
    ChoisirOnglet(0);
    EXPECT_EQ("DURAND", TexteDe(7002));
    EXPECT_EQ("Tapée avant de changer d'onglet", TexteDe(10006));
    DialogAnswerer repondeur;
    Cliquer(ID_ACTION_ENREGISTRER);
    EXPECT_TRUE(repondeur.Seen().empty());
    TPostIt note{};
    ASSERT_TRUE(NoteLue(Lu(12).NumeroPostIt, note));
    EXPECT_STREQ("Tapée avant de changer d'onglet", note.Texte);
    EXPECT_EQ(1, GetBtrievePostIt()->GetRecordCount());
}

TEST_F(PageIdentite, InModificationThePageNeedsTheIdentityRightAtLevelTwo)
{
    InsererPatient(12, "DUPONT");
    struct Cas {
        BYTE niveaux29;
        bool accordee;
    };
    // Each bit stands for one level: 0x01 grants level 0 alone, 0x05 grants levels 0 and 2. The
    // page is therefore hidden in modification in the first case and shown in the second.
    for (const Cas& c : {Cas{0x01, false}, Cas{0x05, true}}) {
        Ouvrir(12);
        ConnecterUtilisateur(c.niveaux29);
        // The medical page may be seen and changed (right 30, levels 0 and 2).
        m_document->m_Utilisateur.Droits[30] = 0x05;
        HWND page = Page();
        Cliquer(ID_ACTION_MODIFIER);
        ASSERT_EQ(3, Mode());
        // The page's own visibility: the frame of the test is not shown.
        auto montree = [page] { return (GetWindowLongA(page, GWL_STYLE) & WS_VISIBLE) != 0; };
        // The page is left first, so that the return to tab 0 has to decide again whether to show
        // it. The right set above for the medical page makes this move possible.
        ChoisirOnglet(2);
        EXPECT_FALSE(montree());
        ChoisirOnglet(0);
        EXPECT_EQ(c.accordee, montree()) << int(c.niveaux29);
        Cliquer(ID_ACTION_ANNULER);
        GetFileCabinet()->Cabinet().DroitsUtilisateurs = 0;
        m_document->FermerLeDossierPatient();
    }
}

TEST_F(PageIdentite, TheSwedishNumberIsCheckedWhenLeftAndGivesTheBirthDate)
{
    // Set before the patient is opened, so that the page is built for Swedish.
    FixeLangID(0x041D);
    InsererPatient(12, "LINDQVIST");
    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    HWND page = Page();
    ASSERT_NE(nullptr, page);
    // One resource string holds several texts separated by tabs: part 0 is the error and part 1
    // the question, with places for the digit found and the digit calculated.
    const CString messages = QLLoadString(7026);
    const std::string erreur(SousChaine(messages, 0, "\t"));
    auto question = [&](const char* trouve, const char* calcule) {
        CString q;
        q.Format(SousChaine(messages, 1, "\t"), trouve, calcule);
        return std::string(q);
    };
    struct Cas {
        const char* nom;
        std::string saisi;
        int reponse;  // 0: no question expected
        std::string message;
        std::string numero;
        std::string naissance;
    };
    // A wrong twelfth digit raises a question: Yes corrects it, No keeps it, and the birth date is
    // filled in either way. With eleven digits the question shows a space as the digit found, and
    // No leaves the number incomplete, without a birth date. Eight digits are a date alone and are
    // completed with 0000 without a question. An empty or shorter entry brings the error and stays
    // as typed.
    const Cas cas[] = {
        {"12 chiffres justes", "198112189876", 0, "", "198112189876", "18/12/1981"},
        {"12 chiffres, corrigé", "198112189870", IDYES, question("0", "6"), "198112189876", "18/12/1981"},
        {"12 chiffres, gardé", "198112189870", IDNO, question("0", "6"), "198112189870", "18/12/1981"},
        {"11 chiffres, complété", "19811218987", IDYES, question(" ", "6"), "198112189876", "18/12/1981"},
        {"11 chiffres, refusé", "19811218987", IDNO, question(" ", "6"), "19811218987", ""},
        {"8 chiffres", "19811218", 0, "", "198112180000", "18/12/1981"},
        {"vide", "", 0, erreur, "", ""},
        {"5 chiffres", "19811", 0, erreur, "19811", ""},
    };
    for (const Cas& c : cas) {
        // Emptied for each case, so that a birth date seen afterwards was set by this number.
        Ecrire(7005, "");
        Ecrire(7011, std::string(TexteDuMasque(kMasqueSuedois, c.saisi.c_str())));
        DialogAnswerer repondeur;
        if (c.reponse)
            repondeur.Then([&](DialogView& d) { d.Press(c.reponse); });
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(7011, EN_KILLFOCUS), reinterpret_cast<LPARAM>(GetDlgItem(page, 7011)));
        std::vector<std::string> vus;
        for (const auto& v : repondeur.Seen())
            vus.push_back(v.message);
        std::vector<std::string> attendus;
        if (!c.message.empty())
            attendus.push_back(c.message);
        // Refusing to complete eleven digits brings a second message, the error, after the
        // question. Refusing to correct twelve does not.
        if (c.reponse == IDNO && c.saisi.size() == 11)
            attendus.push_back(erreur);
        EXPECT_EQ(attendus, vus) << c.nom;
        EXPECT_EQ(c.numero, std::string(ChampsDuMasque(kMasqueSuedois, TexteDe(7011).c_str()))) << c.nom;
        EXPECT_EQ(c.naissance, TexteDe(7005)) << c.nom;
    }
}

TEST_F(PageIdentite, TheFrenchNumberIsBlackOnlyWithItsRightKey)
{
    InsererPatient(12, "DUPONT");
    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    HWND page = Page();
    ASSERT_NE(nullptr, page);
    HDC dc = CreateCompatibleDC(nullptr);
    for (const auto& [numero, couleur] : {std::pair{"185057800604830", RGB(0, 0, 0)}, std::pair{"185057800604831", RGB(255, 0, 0)},
                                          std::pair{"18505", RGB(255, 0, 0)}, std::pair{"", RGB(255, 0, 0)}}) {
        Ecrire(7011, std::string(TexteDuMasque(kMasqueNIR, numero)));
        // A colour that is neither of the expected ones shows up a page that would leave the
        // device context unchanged.
        SetTextColor(dc, RGB(1, 2, 3));
        // An edit asks its parent for its colours with this message. Sending it with a memory
        // context lets the chosen colour be read without painting anything.
        SendMessageA(page, WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(GetDlgItem(page, 7011)));
        EXPECT_EQ(couleur, GetTextColor(dc)) << numero;
    }
    DeleteDC(dc);
}

TEST_F(PageIdentite, TheBalanceShowsOneOrTwoCurrenciesAndASettledBalanceIsBlue)
{
    for (const auto& [code, libelle] : {std::pair{"EUR", "euros"}, std::pair{"CHF", "francs"}}) {
        TParamGeneraux devise{};
        AfxCopyField(devise.Categorie, "DEV");
        AfxCopyField(devise.Code, code);
        AfxCopyField(devise.Texte2, libelle);
        ASSERT_EQ(BT_OK, GetBtrieveParamGeneraux()->Insert(devise));
    }
    InsererPatient(12, "DUPONT");
    const CString zero = FormateMontantStrDC(0);
    struct Cas {
        const char* devise1;
        const char* devise2;
        CString ligne;
    };
    // When both currencies are the same, the line shows one amount followed by the code. When they
    // differ, it shows one amount for each, followed by the label stored in Texte2.
    const Cas cas[] = {
        {"EUR", "EUR", zero + " EUR"},
        {"EUR", "CHF", zero + " euros - " + zero + " francs"},
    };
    for (const Cas& c : cas) {
        // The currencies are read from the cabinet's record, so they are set before the patient is
        // opened.
        AfxCopyField(GetFileCabinet()->Cabinet().Devise1, c.devise1);
        AfxCopyField(GetFileCabinet()->Cabinet().Devise2, c.devise2);
        Ouvrir(12);
        CString attendu;
        attendu.Format(QLLoadString(7069), c.ligne.GetString());
        EXPECT_EQ(std::string(attendu), TexteDe(7069)) << c.devise2;
        HDC dc = CreateCompatibleDC(nullptr);
        SendMessageA(Page(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(GetDlgItem(Page(), 7069)));
        // The patient has no account entries, so the balance is zero and is drawn in blue.
        EXPECT_EQ(RGB(0, 0, 255), GetTextColor(dc));
        DeleteDC(dc);
        m_document->FermerLeDossierPatient();
    }
}

TEST_F(PageIdentite, ABirthDateLeftShowsTheAgeOrAsksWhetherToKeepADateNotInTheCalendar)
{
    InsererPatient(12, "DUPONT");
    Ouvrir(12);
    Cliquer(ID_ACTION_MODIFIER);
    HWND page = Page();
    ASSERT_NE(nullptr, page);
    auto quitter = [page] {
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(7005, EN_KILLFOCUS), reinterpret_cast<LPARAM>(GetDlgItem(page, 7005)));
    };
    Ecrire(7005, "19/08/1972");
    {
        DialogAnswerer repondeur;
        quitter();
        EXPECT_TRUE(repondeur.Seen().empty());
    }
    CString age;
    // The expected age is calculated with the shared function on the day of the run, so the test
    // does not go out of date.
    AgeDunPatient(CompacteDateNaissance(19, 8, 1972), age, 1);
    EXPECT_EQ(std::string(age), TexteDe(7055));
    EXPECT_FALSE(TexteDe(7055).empty());

    Ecrire(7005, "31/02/1972");
    {
        DialogAnswerer repondeur;
        // Yes keeps the date although February has no 31st day. No age can be given for it, so the
        // age field becomes empty.
        repondeur.Then([](DialogView& d) { d.Press(IDYES); });
        quitter();
        ASSERT_EQ(1u, repondeur.Seen().size());
        EXPECT_EQ(std::string(QLLoadString(7700)), repondeur.Seen()[0].message);
    }
    EXPECT_EQ("", TexteDe(7055));
    DialogAnswerer repondeur;
    // The question was answered when the field was left: saving asks nothing more and stores 31, 2
    // and 1972 as typed.
    Cliquer(ID_ACTION_ENREGISTRER);
    EXPECT_TRUE(repondeur.Seen().empty());
    EXPECT_EQ(31, Lu(12).DateNaissance.Jour);
    EXPECT_EQ(2, Lu(12).DateNaissance.Mois);
    EXPECT_EQ(1972, Lu(12).DateNaissance.Annee);
}

TEST_F(PageIdentite, TheInterfaceChoosesTheControlsShownAndTheEnglishPageNamesTheCorrespondent)
{
    TCorrespondant correspondant{};
    correspondant.Numero = 5;
    AfxCopyField(correspondant.Nom, "SMITH");
    AfxCopyField(correspondant.Prenom, "John");
    ASSERT_EQ(BT_OK, GetBtrieveCorrespondants()->Insert(correspondant));
    TPatient patient = PatientMarque(12, "BROWN");
    patient.Correspondant1 = 5;
    // Neither code has an entry in its combo. Saving from the page must not replace them with an
    // empty selection.
    AfxCopyField(patient.CodeCaisse, "02");
    AfxCopyField(patient.CodeParametre, "P1");
    ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(patient));
    struct Cas {
        LANGID langue;
        std::vector<int> montres;
        std::vector<int> caches;
        const char* correspondant;
    };
    // The languages are French, English, Italian, and Italian as used in Switzerland. The last two
    // differ on control 7069, the balance, which is hidden for Italy and shown for Switzerland.
    const Cas cas[] = {
        {0x040C, {7019, 7013, 7050, 7069}, {7027, 7331, 7350, 7080, 10056}, ""},
        {0x0409, {7027, 7331, 7350, 7013, 7069}, {7019, 7965, 7080, 7021, 7022, 7971}, "SMITH John"},
        {0x0410, {7019}, {7013, 7050, 10056, 7069, 7027}, ""},
        {0x0810, {7019, 7069}, {7013, 7050, 10056}, ""},
    };
    for (const Cas& c : cas) {
        FixeLangID(c.langue);
        Ouvrir(12);
        Cliquer(ID_ACTION_MODIFIER);
        HWND page = Page();
        ASSERT_NE(nullptr, page);
        // Reads the control's own style, because IsWindowVisible also depends on the parent
        // windows and the test's frame is not shown.
        auto montre = [page](int id) { return (GetWindowLongA(GetDlgItem(page, id), GWL_STYLE) & WS_VISIBLE) != 0; };
        for (int id : c.montres)
            EXPECT_TRUE(montre(id)) << std::hex << c.langue << std::dec << " " << id;
        for (int id : c.caches)
            EXPECT_FALSE(montre(id)) << std::hex << c.langue << std::dec << " " << id;
        if (c.langue == 0x0409) {
            EXPECT_EQ(c.correspondant, TexteDe(7331));
        }
        DialogAnswerer repondeur;
        Cliquer(ID_ACTION_ENREGISTRER);
        EXPECT_TRUE(repondeur.Seen().empty());
        // Codes that no line of their combo lists are kept as they were.
        EXPECT_STREQ("02", Lu(12).CodeCaisse) << std::hex << c.langue;
        EXPECT_STREQ("P1", Lu(12).CodeParametre) << std::hex << c.langue;
        ExecuterPostes();
        m_document->FermerLeDossierPatient();
    }
}

TEST_F(PageIdentite, HomonymsOfANewPatientAreReportedWithoutStoppingTheSave)
{
    InsererPatient(3, "MARTIN", "Paul");
    InsererPatient(4, "martin", "Anne");
    InsererPatient(5, "MARTINEZ", "Luc");
    // 22 more patients bring the total to 25, more than the message will list.
    for (int n = 10; n < 32; ++n)
        InsererPatient(n, "ZOLA", "X");
    EXPECT_EQ(0, Cliquer(ID_ACTION_NOUVEAU_PATIENT));
    ExecuterPostes();
    ASSERT_EQ(2, Mode());
    HWND page = Page();
    ASSERT_NE(nullptr, page);
    auto quitterPrenom = [&](const char* nom) {
        Ecrire(7002, nom);
        Ecrire(7003, "jean  ");
        // Setting the text by program clears the edit's modified flag. It is put back so that the
        // field looks typed in when the focus leaves it.
        SendMessageA(GetDlgItem(page, 7003), EM_SETMODIFY, TRUE, 0);
        DialogAnswerer repondeur;
        SendMessageA(page, WM_COMMAND, MAKEWPARAM(7003, EN_KILLFOCUS), reinterpret_cast<LPARAM>(GetDlgItem(page, 7003)));
        EXPECT_EQ("Jean", TexteDe(7003));
        return repondeur.Seen().empty() ? std::string() : repondeur.Seen()[0].message;
    };
    // Upper and lower case count as equal, so patients 3 and 4 both match, while MARTINEZ, which
    // only begins with the name, does not. One match alone is announced by string 7991, several by
    // 7992.
    EXPECT_EQ(std::string(QLLoadString(7992)) + "\n3 - MARTIN Paul\n4 - martin Anne", quitterPrenom("Martin"));
    EXPECT_EQ(std::string(QLLoadString(7991)) + "\n5 - MARTINEZ Luc", quitterPrenom("MARTINEZ"));
    EXPECT_EQ("", quitterPrenom("DURAND"));
    const std::string tous = quitterPrenom("");
    EXPECT_EQ(0u, tous.find(std::string(QLLoadString(7992)) + "\n3 - MARTIN Paul\n4 - martin Anne\n5 - MARTINEZ Luc\n10 - ZOLA X"));
    // An empty name matches all 25 patients, but the list stops after 20: 3, 4 and 5, then 10 to
    // 26. The subtraction leaves out the line break before the final dots.
    EXPECT_EQ(20, std::count(tous.begin(), tous.end(), '\n') - 1);
    EXPECT_EQ("\n...", tous.substr(tous.size() - 4));

    // Saving warns the same way and stores the patient.
    Ecrire(7002, "MARTIN");
    DialogAnswerer repondeur;
    Cliquer(ID_ACTION_ENREGISTRER);
    ASSERT_EQ(1u, repondeur.Seen().size());
    EXPECT_EQ(0u, repondeur.Seen()[0].message.find(std::string(QLLoadString(7992))));
    EXPECT_EQ(1, Mode());
    // The 25 patients inserted above and the new one, stored in spite of the warning.
    EXPECT_EQ(26, GetBtrieveLesPatients()->GetRecordCount());
}

TEST_F(PageIdentite, NamesThatDifferFromTheCardsAreDrawnInTheCardColour)
{
    EcrireApplicationIni("Propriétés\\Modules\\Etat-civil", "CouleurNomSV", static_cast<int>(RGB(0, 128, 0)));
    struct Cas {
        const char* nom;
        const char* nomCarte;
        const char* prenom;
        const char* prenomCarte;
        bool nomColore;
        bool prenomColore;
    };
    // The expected colours fit an exact comparison of the card's text with the page's name in
    // capitals: Marie agrees with MARIE, but a card holding dupont or Marie differs from DUPONT or
    // MARIE. An empty card name never counts as a difference.
    const Cas cas[] = {
        {"DUPONT", "", "Marie", "", false, false},
        {"DUPONT", "DUPONT", "Marie", "MARIE", false, false},
        {"DUPONT", "DUPOND", "Marie", "", true, false},
        {"DUPONT", "dupont", "Marie", "MARIE-ANNE", true, true},
        {"DUPONT", "DUPONT", "Marie", "Marie", false, true},
    };
    int numero = 20;
    for (const Cas& c : cas) {
        TPatient p = PatientMarque(++numero, c.nom);
        AfxCopyField(p.NomCarte, c.nomCarte);
        AfxCopyField(p.Prenom, c.prenom);
        AfxCopyField(p.PrenomCarte, c.prenomCarte);
        ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(p));
        Ouvrir(numero);
        HDC dc = CreateCompatibleDC(nullptr);
        for (const auto& [id, colore] : {std::pair{7002, c.nomColore}, std::pair{7003, c.prenomColore}}) {
            SetTextColor(dc, RGB(1, 2, 3));
            // The page is in view mode here, and an edit that is read-only or disabled asks for
            // its colours with the message used for static controls.
            SendMessageA(Page(), WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(GetDlgItem(Page(), id)));
            EXPECT_EQ(colore, GetTextColor(dc) == RGB(0, 128, 0)) << c.nomCarte << " " << c.prenomCarte << " " << id;
        }
        DeleteDC(dc);
        m_document->FermerLeDossierPatient();
    }
}

TEST_F(PageIdentite, UncheckingTheTextReminderWithNoOtherReminderSwitchesOnLetterAndTelephone)
{
    struct Cas {
        BYTE courrier;
        BYTE email;
        bool coche;
        BYTE sms, courrierAttendu, telephoneAttendu;
    };
    // Letter and telephone are switched on only when neither a letter nor an e-mail reminder is
    // left, as in the first case. One of the two is enough to leave everything else alone.
    // Checking the box does the opposite job: it clears RappelAucun.
    const Cas cas[] = {
        {0, 0, false, 0, 1, 1},
        {0, 1, false, 0, 0, 0},
        {1, 0, false, 0, 1, 0},
        {0, 0, true, 1, 0, 0},
    };
    int numero = 40;
    for (const Cas& c : cas) {
        TPatient p = PatientMarque(++numero, "DUPONT");
        // The stored state is the opposite of what the case will click, so that the click is a
        // real change.
        p.RappelSMS = c.coche ? 0 : 1;
        p.RappelAucun = c.coche ? 1 : 0;
        p.RappelCourrier = c.courrier;
        p.RappelEmail = c.email;
        ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(p));
        Ouvrir(numero);
        EXPECT_EQ("Rappel par SMS", TexteDe(30302));
        const auto vus = ModifierEtEnregistrer([&] {
            // CheckDlgButton changes the box without notifying the page, so the click notification
            // is sent separately, after the new state is in place.
            CheckDlgButton(Page(), 30302, c.coche ? BST_CHECKED : BST_UNCHECKED);
            SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(30302, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(Page(), 30302)));
        });
        EXPECT_TRUE(vus.empty());
        const TPatient stocke = Lu(numero);
        EXPECT_EQ(c.sms, stocke.RappelSMS) << numero;
        EXPECT_EQ(c.coche ? 0 : p.RappelAucun, stocke.RappelAucun) << numero;
        EXPECT_EQ(c.courrierAttendu, stocke.RappelCourrier) << numero;
        EXPECT_EQ(c.telephoneAttendu, stocke.RappelTelephone) << numero;
        ExecuterPostes();
        m_document->FermerLeDossierPatient();
    }
}
