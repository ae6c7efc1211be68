// The allergy picker on the drug-database stand-in: the priming search, the
// two search kinds and their messages, the lines handed over with the kind
// of the last search, double clicks and the add button, its keys and its
// refusal of an unusable database.
#include "drug_database_fixture.h"

#include "informe_codes.h"
#include "vidal/DlgChoixAllergieVidal.h"

using namespace qxtest;

namespace {

using Dlg = CDlgChoixAllergieVidal;

HWND Liste(HWND dialogue) { return GetDlgItem(dialogue, Dlg::IDC_LISTE); }

int NombreDeLignes(HWND dialogue)
{
    return static_cast<int>(SendMessageA(Liste(dialogue), LB_GETCOUNT, 0, 0));
}

// The labels of the list, in list order.
std::vector<std::string> Libelles(HWND dialogue)
{
    std::vector<std::string> libelles;
    for (int i = 0; i < NombreDeLignes(dialogue); ++i) {
        char texte[256] = {};
        SendMessageA(Liste(dialogue), LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(texte));
        // Keeps the tab-separated field at index 1, so the expectations can name labels without
        // the rest of the line.
        libelles.push_back(SousChaine(texte, 1, '\t').GetString());
    }
    return libelles;
}

std::vector<int> LignesSelectionnees(HWND dialogue)
{
    std::vector<int> lignes;
    // LB_GETSEL answers -1 on error, hence the test for a positive value rather than for non-zero.
    for (int i = 0; i < NombreDeLignes(dialogue); ++i)
        if (SendMessageA(Liste(dialogue), LB_GETSEL, static_cast<WPARAM>(i), 0) > 0)
            lignes.push_back(i);
    return lignes;
}

void Selectionner(HWND dialogue, const std::vector<int>& lignes)
{
    // Index -1 addresses every line, so this clears the selection first and an empty vector leaves
    // nothing selected. LB_SETSEL works on multiple-selection lists only.
    SendMessageA(Liste(dialogue), LB_SETSEL, FALSE, -1);
    for (int ligne : lignes)
        SendMessageA(Liste(dialogue), LB_SETSEL, TRUE, ligne);
}

void ChoisirType(HWND dialogue, int radio)
{
    // CheckRadioButton moves the mark without sending a click notification, so the click that
    // follows is what tells the dialog that the kind changed.
    CheckRadioButton(dialogue, Dlg::IDC_SUBSTANCES, Dlg::IDC_CLASSES, radio);
    Cliquer(dialogue, radio);
}

void Rechercher(HWND dialogue, int radio, const std::string& texte)
{
    // The kind and the text are both set before the button is pressed, since the search takes them
    // as they stand at that moment.
    ChoisirType(dialogue, radio);
    Saisir(dialogue, Dlg::IDC_RECHERCHE, texte);
    Cliquer(dialogue, Dlg::IDC_RECHERCHER);
}

void DoubleCliquer(HWND dialogue, int ligne)
{
    // The rectangle is in the list's client coordinates, as mouse messages expect; 30 pixels
    // across and 2 down falls inside the line, which must be scrolled into view.
    RECT r{};
    SendMessageA(Liste(dialogue), LB_GETITEMRECT, static_cast<WPARAM>(ligne), reinterpret_cast<LPARAM>(&r));
    SendMessageA(Liste(dialogue), WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(r.left + 30, r.top + 2));
    SendMessageA(Liste(dialogue), WM_LBUTTONUP, 0, MAKELPARAM(r.left + 30, r.top + 2));
}

class ChoixAllergie : public BaseVidal {
protected:
    // DoModal returns only when the picker has closed, so the action is registered beforehand and
    // runs while the picker is up. Unless the action closed the picker or queued another step, the
    // close button is then pressed, which ends DoModal. Locals captured by reference in a test are
    // therefore still alive when the action uses them.
    INT_PTR Ouvrir(std::function<void(HWND)> action)
    {
        DialogAnswerer repondeur;
        repondeur.Then([action](DialogView& vue) {
            HWND dialogue = vue.Handle();
            EnsuiteVidal([action, dialogue] {
                action(dialogue);
                // An action that queued a further step closes the picker itself.
                if (IsWindow(dialogue) && !t_suiteVidal)
                    Cliquer(dialogue, Dlg::IDC_FERMER);
            });
        });
        Dlg dialogue;
        const INT_PTR resultat = dialogue.DoModal();
        // Copied out because the answerer ends with this function, while Boites() is called after
        // it.
        m_vus = repondeur.Seen();
        return resultat;
    }
    std::vector<std::string> Boites() const
    {
        // The first dialog seen is the picker itself, so its entry is removed and the boxes it
        // raised remain. The guard matters because erasing from an empty vector is undefined.
        std::vector<std::string> textes = Messages(m_vus);
        if (!textes.empty())
            textes.erase(textes.begin());
        return textes;
    }

    std::vector<DialogRecord> m_vus;
};

} // namespace

TEST_F(ChoixAllergie, OpeningRunsThePrimingSearchButShowsAnEmptyPicker)
{
    // Starts from a value other than the expected 1, so a kind left by an earlier test cannot
    // satisfy the check below.
    g_nTypeRechercheAllergie = 0;
    // These starting values are the opposite of what is expected, so the test fails if the action
    // never runs.
    int lignes = -1;
    std::string recherche = "?";
    std::string nombre = "?";
    bool ajouterActif = true;
    bool rechercherActif = true;
    bool substances = false;
    std::string titre;
    const INT_PTR resultat = Ouvrir([&](HWND dialogue) {
        lignes = NombreDeLignes(dialogue);
        recherche = TexteDe(dialogue, Dlg::IDC_RECHERCHE);
        nombre = TexteDe(dialogue, Dlg::IDC_NOMBRE);
        ajouterActif = IsWindowEnabled(GetDlgItem(dialogue, Dlg::IDC_AJOUTER)) != FALSE;
        rechercherActif = IsWindowEnabled(GetDlgItem(dialogue, Dlg::IDC_RECHERCHER)) != FALSE;
        substances = IsDlgButtonChecked(dialogue, Dlg::IDC_SUBSTANCES) == BST_CHECKED;
        char texte[128] = {};
        GetWindowTextA(dialogue, texte, sizeof texte);
        titre = texte;
    });
    EXPECT_EQ(IDCANCEL, resultat);
    EXPECT_EQ(1, g_nTypeRechercheAllergie) << "the priming search ran as a substance search";
    EXPECT_EQ(0, lignes);
    EXPECT_EQ("", recherche);
    EXPECT_EQ("", nombre);
    EXPECT_FALSE(ajouterActif);
    EXPECT_FALSE(rechercherActif);
    EXPECT_TRUE(substances);
    EXPECT_EQ(Texte(10038), titre);
    EXPECT_TRUE(Boites().empty()) << "saccharose is found, so the priming shows nothing";
}

namespace {

// One search and its outcome: either a box with that string, or the labels found.
struct TCasRecherche {
    int radio;
    const char* texte;
    UINT message; // 0: no box
    std::vector<std::string> libelles;
    bool ajouterActif;
};

class RecherchesDAllergies : public ChoixAllergie, public ::testing::WithParamInterface<TCasRecherche> {};

} // namespace

TEST_P(RecherchesDAllergies, EachKindHasItsShortestTextAndItsNothingFound)
{
    const TCasRecherche cas = GetParam();
    std::vector<std::string> libelles;
    bool ajouterActif = false;
    std::string nombre;
    Ouvrir([&](HWND dialogue) {
        Rechercher(dialogue, cas.radio, cas.texte);
        libelles = Libelles(dialogue);
        ajouterActif = IsWindowEnabled(GetDlgItem(dialogue, Dlg::IDC_AJOUTER)) != FALSE;
        nombre = TexteDe(dialogue, Dlg::IDC_NOMBRE);
    });
    EXPECT_EQ(cas.libelles, libelles);
    EXPECT_EQ(cas.ajouterActif, ajouterActif);
    // The count text is compared only when no box is expected; two labels, for instance, must give
    // "2 items trouvés".
    if (cas.message) {
        EXPECT_EQ(std::vector<std::string>{Texte(cas.message)}, Boites());
    } else {
        EXPECT_TRUE(Boites().empty());
        EXPECT_EQ(std::to_string(libelles.size()) + " items trouvés", nombre);
    }
}

// The single letter "p" is too short for a substance but accepted for a class, where an empty text
// is still refused. Matching is inside the name and ignores case, accented letters included:
// "CAÏNE" finds "Lidocaïne", and "p" finds "Anesthésiques locaux de type amide" through the word
// "type".
INSTANTIATE_TEST_SUITE_P(
    Textes, RecherchesDAllergies,
    ::testing::Values(
        TCasRecherche{Dlg::IDC_SUBSTANCES, "p", 80713, {}, false},
        TCasRecherche{Dlg::IDC_SUBSTANCES, "pénicilline", 0, {"Pénicilline G", "Pénicilline V"}, true},
        TCasRecherche{Dlg::IDC_SUBSTANCES, "CAÏNE", 0, {"Articaïne", "Lidocaïne"}, true},
        TCasRecherche{Dlg::IDC_SUBSTANCES, "zzz", 80712, {}, false},
        TCasRecherche{Dlg::IDC_CLASSES, "p", 0, {"Anesthésiques locaux de type amide", "Pénicillines"}, true},
        TCasRecherche{Dlg::IDC_CLASSES, "", 80713, {}, false},
        TCasRecherche{Dlg::IDC_CLASSES, "zzz", 80712, {}, false}));

namespace {

struct TCasType {
    int radioRecherche;
    const char* texte;
    int radioAuMoment; // the radio checked when the line is added
    const char* ligne;
};

class TypesDesLignes : public ChoixAllergie, public ::testing::WithParamInterface<TCasType> {};

} // namespace

TEST_P(TypesDesLignes, ALineCarriesTheKindOfTheLastSearchNotOfTheCheckedRadio)
{
    const TCasType cas = GetParam();
    Ouvrir([&](HWND dialogue) {
        Rechercher(dialogue, cas.radioRecherche, cas.texte);
        // Changes the radio after the search without searching again, so the list still holds the
        // lines of the first kind.
        ChoisirType(dialogue, cas.radioAuMoment);
        Selectionner(dialogue, {0});
        Cliquer(dialogue, Dlg::IDC_AJOUTER);
    });
    // Fatal, because the next line takes element 0.
    ASSERT_EQ(1u, m_principale.m_notices.size());
    const TNotice& notice = m_principale.m_notices[0];
    EXPECT_EQ(static_cast<WPARAM>(INFORME_PARAMETRES_MODIFIES), notice.code);
    EXPECT_EQ(static_cast<LPARAM>(PARAM_ALLERGIES_CHOISIES), notice.detail);
    // The same line travels twice with different endings: carriage return and line feed in the
    // notice, line feed alone in the exchange buffer.
    EXPECT_EQ(std::string(cas.ligne) + "\r\n", notice.allergies);
    EXPECT_EQ(std::string(cas.ligne) + "\n", ZoneEchange());
    EXPECT_EQ("", notice.pathologies);
}

// The last field is 1 for a substance search and 2 for a class search. The first and third cases
// switch the radio in between and still expect the searched kind; the second leaves it alone as
// the plain case.
INSTANTIATE_TEST_SUITE_P(Recherches, TypesDesLignes,
                         ::testing::Values(TCasType{Dlg::IDC_SUBSTANCES, "lido", Dlg::IDC_CLASSES, "S0405\tLidocaïne\t1"},
                                           TCasType{Dlg::IDC_SUBSTANCES, "lido", Dlg::IDC_SUBSTANCES,
                                                    "S0405\tLidocaïne\t1"},
                                           TCasType{Dlg::IDC_CLASSES, "sulfa", Dlg::IDC_SUBSTANCES,
                                                    "A0040\tSulfamides antibactériens\t2"}));

TEST_F(ChoixAllergie, ADoubleClickHandsOverOnlyItsLineWhateverWasSelected)
{
    std::vector<int> selectionApres;
    bool ouvertApres = false;
    Ouvrir([&](HWND dialogue) {
        Rechercher(dialogue, Dlg::IDC_SUBSTANCES, "ine"); // Amoxicilline, Pénicilline G, Pénicilline V
        // A failure here leaves only the lambda; Ouvrir still closes the picker, so the test
        // cannot hang on it.
        ASSERT_EQ(3, NombreDeLignes(dialogue));
        Selectionner(dialogue, {0, 2});
        SendMessageA(Liste(dialogue), LB_SETCARETINDEX, 1, FALSE);
        DoubleCliquer(dialogue, 1);
        selectionApres = LignesSelectionnees(dialogue);
        ouvertApres = IsWindowVisible(dialogue) != FALSE;
    });
    EXPECT_EQ(std::vector<int>{1}, selectionApres);
    // The picker stays open after a double click, so further lines can be added.
    EXPECT_TRUE(ouvertApres);
    ASSERT_EQ(1u, m_principale.m_notices.size());
    EXPECT_EQ("S0202\tPénicilline G\t1\r\n", m_principale.m_notices[0].allergies);
    EXPECT_EQ("S0202\tPénicilline G\t1\n", ZoneEchange());
}

TEST_F(ChoixAllergie, AddingSeveralLinesHandsThemOverInListOrderInOneNotice)
{
    Ouvrir([&](HWND dialogue) {
        Rechercher(dialogue, Dlg::IDC_SUBSTANCES, "ine");
        Selectionner(dialogue, {2, 0});
        Cliquer(dialogue, Dlg::IDC_AJOUTER);
    });
    ASSERT_EQ(1u, m_principale.m_notices.size());
    EXPECT_EQ("S0304\tAmoxicilline\t1\r\nS0203\tPénicilline V\t1\r\n", m_principale.m_notices[0].allergies);
    EXPECT_EQ("S0304\tAmoxicilline\t1\nS0203\tPénicilline V\t1\n", ZoneEchange());
}

TEST_F(ChoixAllergie, AddingWithNothingSelectedWritesNothingButStillNotifies)
{
    // sizeof counts the terminator, so the buffer holds a complete string that can be compared
    // afterwards.
    std::memcpy(DonneZoneEchange(), "avant", sizeof "avant");
    bool fichierApres = true;
    Ouvrir([&](HWND dialogue) {
        Rechercher(dialogue, Dlg::IDC_SUBSTANCES, "ine");
        Selectionner(dialogue, {});
        Cliquer(dialogue, Dlg::IDC_AJOUTER);
        // Looked up inside the action, while the picker is still open, so the closing cannot
        // influence the answer.
        fichierApres = Existe(kFichierSelectionAllergies);
    });
    ASSERT_EQ(1u, m_principale.m_notices.size());
    EXPECT_EQ("", m_principale.m_notices[0].allergies);
    EXPECT_FALSE(fichierApres);
    EXPECT_EQ("avant", ZoneEchange());
}

TEST_F(ChoixAllergie, EnterSearchesAndEscapeCloses)
{
    std::vector<std::string> libelles;
    const INT_PTR resultat = Ouvrir([&](HWND dialogue) {
        HWND champ = GetDlgItem(dialogue, Dlg::IDC_RECHERCHE);
        Saisir(dialogue, Dlg::IDC_RECHERCHE, "amox");
        SetFocus(champ);
        // Posted rather than sent, so the key passes through the dialog's message loop, where
        // Enter and Escape are handled; a sent message would go straight to the edit control.
        PostMessageA(champ, WM_KEYDOWN, VK_RETURN, 1);
        // The posted Enter is processed only after this action returns, so the labels are read in
        // a further step. That step copies the two handles, as the variables holding them are gone
        // by then, and its Escape closes the picker in place of Ouvrir.
        EnsuiteVidal([&, dialogue, champ] {
            libelles = Libelles(dialogue);
            PostMessageA(champ, WM_KEYDOWN, VK_ESCAPE, 1);
        });
    });
    EXPECT_EQ(std::vector<std::string>{"Amoxicilline"}, libelles);
    EXPECT_EQ(IDCANCEL, resultat);
}

namespace {

struct TCasRefus {
    const char* reglage;
    const char* message; // nullptr: string 100026
};

class RefusDuChoixDAllergie : public ChoixAllergie, public ::testing::WithParamInterface<TCasRefus> {};

} // namespace

TEST_P(RefusDuChoixDAllergie, AnUnusableDatabaseEndsThePickerWithMinusOneAfterItsMessage)
{
    const TCasRefus cas = GetParam();
    EtatDuVidal(cas.reglage);
    DialogAnswerer repondeur;
    Dlg dialogue;
    // DoModal is called directly because no picker stays up to run an action. The -1 tells this
    // refusal from an ordinary closing, which gives IDCANCEL.
    EXPECT_EQ(-1, dialogue.DoModal());
    ASSERT_FALSE(repondeur.Seen().empty());
    EXPECT_EQ(cas.message ? std::string(cas.message) : Texte(100026), repondeur.Seen()[0].message);
    // The string shown when a search finds nothing; its absence from every dialog seen shows that
    // the priming search did not report an empty result on the way out.
    const std::string rienTrouve = Texte(80712);
    for (const DialogRecord& vu : repondeur.Seen())
        EXPECT_NE(rienTrouve, vu.message) << "no search runs in a picker that is ending";
    EXPECT_TRUE(m_principale.m_notices.empty());
}

INSTANTIATE_TEST_SUITE_P(Etats, RefusDuChoixDAllergie,
                         ::testing::Values(TCasRefus{"", "L'installation VIDAL n'est pas détectée"},
                                           TCasRefus{DRUGLINK_ETAT_PERIME, nullptr}));
