// The identity page's links to a head patient, on the record the shell
// opens: the head chosen in the patient search, his address taken on
// request, the refusal for a patient who is himself a head, and what a
// cancelled search leaves.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>
#include <vector>

#include "datastore.h"
#include "fiche_ouverte_fixture.h"

using namespace qxtest;

namespace {

// Each link's label control shares its number with a string resource. The tests load that string
// under the label's id and expect it as the text of a link that isn't set.
constexpr int kCaseLien1 = 7022;
constexpr int kLibelleLien1 = 7971;
constexpr int kCaseLien2 = 7021;
constexpr int kLibelleLien2 = 7970;

// Shared steps for the link tests: insert patients, click a link's check box on the open page,
// then read the controls. Patients are inserted before Ouvrir, and Page() is looked up again on
// each call, so no window handle outlives a closed record.
class LiensDuPatient : public FicheOuverteTest {
protected:
    HWND Page() const { return PageAvec(7001); }
    std::string TexteDe(int id) const
    {
        // The zeroed buffer makes a missing or empty control read as an empty string; longer text
        // is cut at 511 characters.
        char texte[512] = {};
        GetDlgItemTextA(Page(), id, texte, sizeof texte);
        return texte;
    }
    bool Cochee(int id) const { return IsDlgButtonChecked(Page(), id) == BST_CHECKED; }
    // The user clicks a link's check box.
    void Cocher(int id) const
    {
        HWND c = GetDlgItem(Page(), id);
        // BM_SETCHECK changes the box without notifying the parent, so the WM_COMMAND that a real
        // click would send follows by hand. The box changes first, so the page's handler finds the
        // new state. SendMessageA returns only when the handler has finished, dialogs included, so
        // a test must set up its DialogAnswerer before calling this.
        SendMessageA(c, BM_SETCHECK, IsDlgButtonChecked(Page(), id) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
        SendMessageA(Page(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(c));
    }
    static void Patient(int numero, const char* nom, const char* prenom, std::uint32_t lien1 = 0,
                        std::uint32_t lien2 = 0, const char* ville = "")
    {
        // Fields not given here stay zero; a link number of 0 means no head.
        TPatient p{};
        p.Numero = numero;
        AfxCopyField(p.Nom, nom);
        AfxCopyField(p.Prenom, prenom);
        AfxCopyField(p.Ville, ville);
        p.NumeroLien1 = lien1;
        p.NumeroLien2 = lien2;
        // A failed insert ends only this helper; the test itself goes on.
        ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(p));
    }
};

} // namespace

TEST_F(LiensDuPatient, AHeadChosenInTheSearchIsStoredAndShownAgain)
{
    Patient(10, "DUPONT", "Paul", 0, 0, "LYON");
    Patient(12, "DUPONT", "Tom", 0, 0, "PARIS");
    Ouvrir(12);
    ASSERT_NE(nullptr, Page());
    EXPECT_FALSE(Cochee(kCaseLien1));
    EXPECT_EQ(std::string(QLLoadString(kLibelleLien1)), TexteDe(kLibelleLien1));
    // The page is switched to editing before the link is clicked; mode 3 confirms it.
    Cliquer(ID_ACTION_MODIFIER);
    ASSERT_EQ(3, Mode());

    std::string rechercheTitre;
    // Starts at -1 so that a search that never opened can't pass for an empty list.
    int lignes = -1;
    DialogAnswerer repondeur;
    // The search, in the first link's mode, offers the other DUPONT only.
    repondeur.Then([&](DialogView& vue) {
        rechercheTitre = vue.Title();
        lignes = static_cast<int>(SendDlgItemMessageA(vue.Handle(), 7455, LB_GETCOUNT, 0, 0));
        vue.Press(IDOK);
    });
    // The address question: No, the patient keeps his own.
    repondeur.Then([](DialogView& vue) {
        vue.Press(IDNO);
    });
    Cocher(kCaseLien1);
    // Exactly two dialogs, in order: the search, then the address question, whose text is checked
    // next.
    ASSERT_EQ(2u, repondeur.Seen().size());
    EXPECT_EQ(std::string(QLLoadString(7804)), repondeur.Seen()[1].message);
    // The table holds two DUPONTs, 10 and 12. Patient 12 is the one open, which leaves only 10 in
    // the list.
    EXPECT_EQ(1, lignes);
    EXPECT_TRUE(Cochee(kCaseLien1));
    EXPECT_EQ("DUPONT Paul", TexteDe(kLibelleLien1));
    EXPECT_EQ("PARIS", TexteDe(7010));
    {
        // Covers any dialog that saving may open; its scope ends with the save.
        DialogAnswerer enregistrement;
        Cliquer(ID_ACTION_ENREGISTRER);
    }
    // Posted messages are run before the record is read back from the table.
    ExecuterPostes();
    const TPatient lu = Lu(12);
    // The record keeps the head's number, 10, and not the name shown in the label.
    EXPECT_EQ(10u, lu.NumeroLien1);
    EXPECT_EQ(0u, lu.NumeroLien2);
    EXPECT_STREQ("PARIS", lu.Ville);

    // The shell opens him again: the link shows its head.
    Fermer();
    // Reopening shows that check box and label are rebuilt from the stored number, not left over
    // from the click.
    Ouvrir(12);
    EXPECT_TRUE(Cochee(kCaseLien1));
    EXPECT_EQ("DUPONT Paul", TexteDe(kLibelleLien1));
    EXPECT_FALSE(Cochee(kCaseLien2));
}

TEST_F(LiensDuPatient, TheHeadOfTheSecondLinkGivesHisAddressWhenAskedTo)
{
    {
        // Built by hand because Patient() takes only a town, while this head also needs a street,
        // postcode and telephone to hand over.
        TPatient tete{};
        tete.Numero = 20;
        AfxCopyField(tete.Nom, "MOREAU");
        AfxCopyField(tete.Prenom, "Luc");
        AfxCopyField(tete.Adresse1, "3 rue des Lilas");
        AfxCopyField(tete.CodePostal, "69003");
        AfxCopyField(tete.Ville, "LYON");
        AfxCopyField(tete.Telephone1, "0478000000");
        ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(tete));
    }
    Patient(21, "MOREAU", "Zoe", 0, 0, "PARIS");
    Ouvrir(21);
    Cliquer(ID_ACTION_MODIFIER);
    ASSERT_EQ(3, Mode());
    DialogAnswerer repondeur;
    repondeur.Then([](DialogView& vue) { vue.Press(IDOK); });
    // Yes to the address question, where the previous test answers No.
    repondeur.Then([](DialogView& vue) { vue.Press(IDYES); });
    Cocher(kCaseLien2);
    ASSERT_EQ(2u, repondeur.Seen().size());
    EXPECT_EQ(std::string(QLLoadString(7805)), repondeur.Seen()[1].message);
    EXPECT_TRUE(Cochee(kCaseLien2));
    EXPECT_EQ("MOREAU Luc", TexteDe(kLibelleLien2));
    // The address is already on the page before saving; the record is checked further down.
    EXPECT_EQ("3 rue des Lilas", TexteDe(7006));
    EXPECT_EQ("LYON", TexteDe(7010));
    {
        DialogAnswerer enregistrement;
        Cliquer(ID_ACTION_ENREGISTRER);
    }
    ExecuterPostes();
    const TPatient lu = Lu(21);
    EXPECT_EQ(0u, lu.NumeroLien1);
    EXPECT_EQ(20u, lu.NumeroLien2);
    EXPECT_STREQ("3 rue des Lilas", lu.Adresse1);
    EXPECT_STREQ("69003", lu.CodePostal);
    EXPECT_STREQ("LYON", lu.Ville);
    EXPECT_STREQ("0478000000", lu.Telephone1);
}

TEST_F(LiensDuPatient, APatientWhoHeadsOthersCannotTakeAHeadByThatLink)
{
    Patient(10, "DUPONT", "Paul");
    // Lea's first link names patient 10, which is what makes Paul a head.
    Patient(11, "DUPONT", "Lea", 10, 0);
    Ouvrir(10);
    Cliquer(ID_ACTION_MODIFIER);
    ASSERT_EQ(3, Mode());
    DialogAnswerer repondeur;
    Cocher(kCaseLien1);
    // The refusal is the only dialog: no search opens before it.
    ASSERT_EQ(1u, repondeur.Seen().size());
    EXPECT_EQ(std::string(QLLoadString(7807)), repondeur.Seen()[0].message);
    EXPECT_FALSE(Cochee(kCaseLien1));
    EXPECT_EQ(std::string(QLLoadString(kLibelleLien1)), TexteDe(kLibelleLien1));
}

TEST_F(LiensDuPatient, ACancelledSearchClearsTheSecondLinkAndKeepsTheFirst)
{
    // Both heads were deleted: the links show unchecked, the fields still
    // name them.
    Patient(12, "DUPONT", "Tom", 99, 98);
    // Eva shares Tom's surname, so the search has someone to offer when it is cancelled.
    Patient(13, "DUPONT", "Eva");
    Ouvrir(12);
    EXPECT_FALSE(Cochee(kCaseLien1));
    EXPECT_FALSE(Cochee(kCaseLien2));
    Cliquer(ID_ACTION_MODIFIER);
    ASSERT_EQ(3, Mode());
    // Both boxes behave alike on the page; the difference appears only in the saved record, where
    // 99 stays and 98 becomes 0.
    for (int idCase : {kCaseLien1, kCaseLien2}) {
        DialogAnswerer repondeur; // cancels the search
        Cocher(idCase);
        EXPECT_EQ(1u, repondeur.Seen().size()) << idCase;
        EXPECT_FALSE(Cochee(idCase)) << idCase;
    }
    {
        DialogAnswerer enregistrement;
        Cliquer(ID_ACTION_ENREGISTRER);
    }
    ExecuterPostes();
    EXPECT_EQ(99u, Lu(12).NumeroLien1);
    EXPECT_EQ(0u, Lu(12).NumeroLien2);
}

TEST_F(LiensDuPatient, TheSamplePatientOfAnEmptyTableLeavesTheRecordBeingEnteredAsItIs)
{
    // The case depends on an empty table, since that is when the search creates the sample
    // patient.
    ASSERT_EQ(0, GetBtrieveLesPatients()->GetRecordCount());
    EXPECT_EQ(0, Cliquer(ID_ACTION_NOUVEAU_PATIENT));
    ExecuterPostes();
    ASSERT_EQ(2, Mode());
    ASSERT_NE(nullptr, Page());
    SetDlgItemTextA(Page(), 7002, "NOUVEAU");
    SetDlgItemTextA(Page(), 7003, "Marc");
    {
        // The search makes the sample patient and ends with him at once.
        DialogAnswerer repondeur;
        Cocher(kCaseLien1);
        EXPECT_TRUE(repondeur.Seen().empty());
    }
    // The click alone has already stored one record, before the new patient is saved.
    ASSERT_EQ(1, GetBtrieveLesPatients()->GetRecordCount());
    EXPECT_EQ("NOUVEAU", TexteDe(7002));
    EXPECT_FALSE(Cochee(kCaseLien1));
    {
        DialogAnswerer enregistrement;
        Cliquer(ID_ACTION_ENREGISTRER);
    }
    // The sample plus the newly saved patient; a save over the sample's record would leave 1.
    ASSERT_EQ(2, GetBtrieveLesPatients()->GetRecordCount());
    CBtrieveLesPatients* table = GetBtrieveLesPatients();
    std::vector<std::string> noms;
    std::vector<TPatient> lus;
    // The loop ends on the end-of-file status, which is expected here and is silenced for this
    // table.
    CSilenceStatuts silence(table, BT_FIN_DE_FICHIER);
    for (int statut = table->GetFirstByKey(0); statut == BT_OK; statut = table->GetNext()) {
        // Name and record are copied at each step because the table's current record changes with
        // GetNext.
        noms.push_back(std::string(table->Patient().Nom) + " " + table->Patient().Prenom);
        lus.push_back(table->Patient());
    }
    // The sample keeps his own record; the new one is stored apart.
    ASSERT_EQ(2u, noms.size());
    // The indexes rely on key 0 returning the sample first and the new patient second.
    EXPECT_EQ("NOUVEAU Marc", noms[1]);
    EXPECT_NE(std::string::npos, noms[0].find("DUPONT"));
    // The sample is no chosen patient: the link stays unset.
    EXPECT_EQ(0u, lus[1].NumeroLien1);
}
