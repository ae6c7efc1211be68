// The pathology picker on the drug-database stand-in: its searches and their
// messages, the rows and the classification tree, the choices handed over
// through the selection file, the exchange buffer and the notice, its keys,
// its layout, and its refusal of an unusable database.
#include "drug_database_fixture.h"

#include <commctrl.h>

#include "informe_codes.h"
#include "vidal/DlgChoixPathologieVidal.h"

using namespace qxtest;

// Declared outside the unnamed namespace on purpose: RECT is a global type, and the comparison
// inside EXPECT_EQ finds the operator only by looking in the namespace of its arguments.
bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

namespace {

using Dlg = CDlgChoixPathologieVidal;

// Lines as the selection file holds them: code, tab, label, carriage return and line feed. The
// exchange buffer ends its line with a line feed alone.
const char kLigneJ450[] = "J45.0\tAsthme à prédominance allergique\r\n";
const char kLigneJ459[] = "J45.9\tAsthme, sans précision\r\n";
const char kLigneK297[] = "K29.7\tGastrite, sans précision\r\n";

HWND Liste(HWND dialogue) { return GetDlgItem(dialogue, Dlg::IDC_LISTE); }
HWND Arbre(HWND dialogue) { return GetDlgItem(dialogue, Dlg::IDC_ARBRE); }

int NombreDeLignes(HWND dialogue)
{
    return static_cast<int>(SendMessageA(Liste(dialogue), LVM_GETITEMCOUNT, 0, 0));
}

// Reads one cell as text, cut at 255 characters. Column 0 is empty, 1 is the code, 2 the label and
// 3 the chapter.
std::string Cellule(HWND dialogue, int ligne, int colonne)
{
    char texte[256] = {};
    LVITEMA item{};
    item.iSubItem = colonne;
    item.pszText = texte;
    item.cchTextMax = sizeof texte;
    SendMessageA(Liste(dialogue), LVM_GETITEMTEXTA, static_cast<WPARAM>(ligne), reinterpret_cast<LPARAM>(&item));
    return texte;
}

std::vector<std::string> Codes(HWND dialogue)
{
    std::vector<std::string> codes;
    for (int i = 0; i < NombreDeLignes(dialogue); ++i)
        codes.push_back(Cellule(dialogue, i, 1));
    return codes;
}

// Makes exactly these rows the selection. An empty list leaves no row selected.
void Selectionner(HWND dialogue, const std::vector<int>& lignes)
{
    LVITEMA aucun{};
    aucun.stateMask = LVIS_SELECTED;
    // Row -1 means all rows; a zero state under the LVIS_SELECTED mask clears their selection.
    SendMessageA(Liste(dialogue), LVM_SETITEMSTATE, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(&aucun));
    for (int ligne : lignes) {
        LVITEMA item{};
        item.state = LVIS_SELECTED | LVIS_FOCUSED;
        item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageA(Liste(dialogue), LVM_SETITEMSTATE, static_cast<WPARAM>(ligne), reinterpret_cast<LPARAM>(&item));
        // The mark ends on the last row given. Notifier reads it to know which row was clicked.
        SendMessageA(Liste(dialogue), LVM_SETSELECTIONMARK, 0, ligne);
    }
}

// Sends the dialog the notification that a real click on the list would produce. The row comes
// from the selection mark, so Selectionner has to be called first.
void Notifier(HWND dialogue, UINT code)
{
    NMITEMACTIVATE nm{};
    nm.hdr.hwndFrom = Liste(dialogue);
    nm.hdr.idFrom = Dlg::IDC_LISTE;
    nm.hdr.code = code;
    nm.iItem = static_cast<int>(SendMessageA(Liste(dialogue), LVM_GETSELECTIONMARK, 0, 0));
    SendMessageA(dialogue, WM_NOTIFY, Dlg::IDC_LISTE, reinterpret_cast<LPARAM>(&nm));
}

// The texts of the tree from the root down the first children, and the
// selected item's text.
std::vector<std::string> CheminDeLArbre(HWND dialogue)
{
    std::vector<std::string> textes;
    HWND arbre = Arbre(dialogue);
    // Follows first children only, which is enough for a tree that shows the path of a single
    // pathology.
    for (HTREEITEM item = TreeView_GetRoot(arbre); item; item = TreeView_GetChild(arbre, item)) {
        char texte[256] = {};
        TVITEMA tv{};
        tv.mask = TVIF_TEXT;
        tv.hItem = item;
        tv.pszText = texte;
        tv.cchTextMax = sizeof texte;
        TreeView_GetItem(arbre, &tv);
        textes.push_back(texte);
    }
    return textes;
}

// Gives an empty text when nothing is selected in the tree.
std::string TexteSelectionneDeLArbre(HWND dialogue)
{
    HWND arbre = Arbre(dialogue);
    HTREEITEM item = TreeView_GetSelection(arbre);
    if (!item)
        return "";
    char texte[256] = {};
    TVITEMA tv{};
    tv.mask = TVIF_TEXT;
    tv.hItem = item;
    tv.pszText = texte;
    tv.cchTextMax = sizeof texte;
    TreeView_GetItem(arbre, &tv);
    return texte;
}

void Rechercher(HWND dialogue, const std::string& texte)
{
    Saisir(dialogue, Dlg::IDC_RECHERCHE, texte);
    Cliquer(dialogue, Dlg::IDC_RECHERCHER);
}

// Runs the picker modally around a test's action. Ouvrir returns once the picker is closed, and
// only then is the list of windows seen, read by Boites, up to date.
class ChoixPathologie : public BaseVidal {
protected:
    // Opens the picker; the action runs once it is up, and closes it.
    INT_PTR Ouvrir(std::function<void(HWND)> action)
    {
        DialogAnswerer repondeur;
        repondeur.Then([action](DialogView& vue) {
            HWND dialogue = vue.Handle();
            // Put off so that the action runs in the picker's own message loop. The action and the
            // handle are copied because this callback has returned by then.
            EnsuiteVidal([action, dialogue] {
                action(dialogue);
                // An action that queued a further step closes the picker itself.
                if (IsWindow(dialogue) && !t_suiteVidal)
                    Cliquer(dialogue, Dlg::IDC_FERMER);
            });
        });
        Dlg dialogue;
        const INT_PTR resultat = dialogue.DoModal();
        // Kept in the fixture because the answerer disappears with this call.
        m_vus = repondeur.Seen();
        return resultat;
    }
    // The boxes seen after the picker itself.
    std::vector<std::string> Boites() const
    {
        // The picker is itself the first window seen, so its entry is dropped and only message
        // boxes remain.
        std::vector<std::string> textes = Messages(m_vus);
        if (!textes.empty())
            textes.erase(textes.begin());
        return textes;
    }

    std::vector<DialogRecord> m_vus;
};

} // namespace

namespace {

// One search and what it must leave: the box, the codes in list order, the text of the count and
// whether the rows can be validated.
struct TCasRecherche {
    const char* texte;
    UINT message; // 0: no box
    std::vector<std::string> codes;
    const char* nombre;
    bool validerActif;
};

class RecherchesDuChoix : public ChoixPathologie, public ::testing::WithParamInterface<TCasRecherche> {};

} // namespace

TEST_P(RecherchesDuChoix, ASearchListsItsRowsInReverseOrderOrSaysWhy)
{
    const TCasRecherche cas = GetParam();
    std::vector<std::string> codes;
    std::string nombre;
    // Starts at true so that the cases expecting false fail if the action never ran.
    bool validerActif = true;
    Ouvrir([&](HWND dialogue) {
        Rechercher(dialogue, cas.texte);
        codes = Codes(dialogue);
        nombre = TexteDe(dialogue, Dlg::IDC_NOMBRE);
        validerActif = IsWindowEnabled(GetDlgItem(dialogue, Dlg::IDC_VALIDER)) != FALSE;
    });
    EXPECT_EQ(cas.codes, codes);
    EXPECT_EQ(cas.nombre, nombre);
    EXPECT_EQ(cas.validerActif, validerActif);
    if (cas.message)
        EXPECT_EQ(std::vector<std::string>{Texte(cas.message)}, Boites());
    else
        EXPECT_TRUE(Boites().empty());
}

// Spaces around the text are not counted, so "  a  " is refused as too short just like "a", and
// the count stays empty. "as" also finds K29.7 through the middle of Gastrite, so labels match
// anywhere. "zzz" is really searched: it shows its box and a count of 0.
INSTANTIATE_TEST_SUITE_P(
    Textes, RecherchesDuChoix,
    ::testing::Values(TCasRecherche{"a", 80713, {}, "", false}, TCasRecherche{"  a  ", 80713, {}, "", false},
                      TCasRecherche{"as", 0, {"K29.7", "J45.9", "J45.0"}, "3 pathologie(s) trouvée(s)", true},
                      TCasRecherche{"zzz", 61500, {}, "0 pathologie(s) trouvée(s)", false}));

TEST_F(ChoixPathologie, RowsShowTheCodeTheLabelAndTheChapterAndTheFirstRowFillsTheTree)
{
    std::vector<std::string> ligne;
    int selection = -1;
    std::vector<std::string> arbre;
    std::string choisi;
    Ouvrir([&](HWND dialogue) {
        Rechercher(dialogue, "asthme");
        for (int c = 0; c < 4; ++c)
            ligne.push_back(Cellule(dialogue, 0, c));
        // Searching from -1 returns the first selected row; the search must have selected row 0 by
        // itself.
        selection = static_cast<int>(SendMessageA(Liste(dialogue), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
        arbre = CheminDeLArbre(dialogue);
        choisi = TexteSelectionneDeLArbre(dialogue);
    });
    EXPECT_EQ((std::vector<std::string>{"", "J45.9", "Asthme, sans précision", "Maladies de l'appareil respiratoire"}),
              ligne);
    EXPECT_EQ(0, selection);
    // The root, the chapter, then four more levels down to the deepest. Each item is the first
    // child of the one before, and the last one is selected.
    EXPECT_EQ((std::vector<std::string>{"CIM-10", "Maladies de l'appareil respiratoire",
                                        "Maladies chroniques des voies respiratoires inférieures", "Asthme",
                                        "Asthme, sans précision", "Asthme tardif"}),
              arbre);
    EXPECT_EQ("Asthme tardif", choisi);
}

TEST_F(ChoixPathologie, EmptyDeepLevelsAreLeftOutOfTheTreeAndAClickShowsTheClickedRow)
{
    std::vector<std::string> hypertension;
    std::vector<std::string> apresClic;
    std::string choisi;
    Ouvrir([&](HWND dialogue) {
        Rechercher(dialogue, "hypertension");
        hypertension = CheminDeLArbre(dialogue);
        choisi = TexteSelectionneDeLArbre(dialogue);
        Rechercher(dialogue, "as");
        Selectionner(dialogue, {0}); // K29.7
        Notifier(dialogue, NM_CLICK);
        apresClic = CheminDeLArbre(dialogue);
    });
    // Two levels fewer than for asthma: the empty ones get no blank item, and the selection falls
    // on the deepest level that has a text.
    EXPECT_EQ((std::vector<std::string>{"CIM-10", "Maladies de l'appareil circulatoire", "Maladies hypertensives",
                                        "Hypertension essentielle"}),
              hypertension);
    EXPECT_EQ("Hypertension essentielle", choisi);
    ASSERT_EQ(6u, apresClic.size());
    // The last text belongs to the gastritis row, so the tree was filled again from the clicked
    // row and the hypertension path is gone.
    EXPECT_EQ("Gastrite chronique", apresClic.back());
}

TEST_F(ChoixPathologie, ThreeRowsValidatedArriveInReverseListOrderInOneNotice)
{
    bool ouvertApres = false;
    Ouvrir([&](HWND dialogue) {
        Rechercher(dialogue, "as"); // rows K29.7, J45.9, J45.0
        Selectionner(dialogue, {0, 1, 2});
        Cliquer(dialogue, Dlg::IDC_VALIDER);
        // Validating hands the rows over without closing the picker, so the user can go on
        // searching.
        ouvertApres = IsWindowVisible(dialogue) != FALSE;
    });
    EXPECT_TRUE(ouvertApres);
    ASSERT_EQ(1u, m_principale.m_notices.size());
    const TNotice& notice = m_principale.m_notices[0];
    EXPECT_EQ(static_cast<WPARAM>(INFORME_PARAMETRES_MODIFIES), notice.code);
    EXPECT_EQ(static_cast<LPARAM>(PARAM_PATHOLOGIES_CHOISIES), notice.detail);
    // The list shows K29.7, J45.9, J45.0 and the lines arrive as J45.0, J45.9, K29.7. They come in
    // a single notice, not one per row.
    EXPECT_EQ(std::string(kLigneJ450) + kLigneJ459 + kLigneK297, notice.pathologies);
    EXPECT_EQ("", notice.allergies);
}

TEST_F(ChoixPathologie, ValidatingWithNoRowSelectedWritesNothingButStillNotifies)
{
    bool fichierApres = true;
    Ouvrir([&](HWND dialogue) {
        Rechercher(dialogue, "as");
        Selectionner(dialogue, {});
        Cliquer(dialogue, Dlg::IDC_VALIDER);
        // Starts at true, so the check below proves that the file was looked for and not found.
        fichierApres = Existe(kFichierSelectionPathologies);
    });
    ASSERT_EQ(1u, m_principale.m_notices.size());
    EXPECT_EQ("", m_principale.m_notices[0].pathologies);
    EXPECT_FALSE(fichierApres);
}

TEST_F(ChoixPathologie, ADoubleClickHandsItsRowOverAndEmptiesTheTree)
{
    // Zeroed so that the text read back ends where the picker stopped writing.
    std::memset(DonneZoneEchange(), 0, 1100);
    // A count that the tree cannot give by chance here, so the 0 expected below is a real reading.
    unsigned noeudsApres = 99;
    Ouvrir([&](HWND dialogue) {
        Rechercher(dialogue, "as");
        Selectionner(dialogue, {1}); // J45.9
        Notifier(dialogue, NM_DBLCLK);
        noeudsApres = static_cast<unsigned>(TreeView_GetCount(Arbre(dialogue)));
    });
    EXPECT_EQ(0u, noeudsApres);
    // The same row goes out twice: in the exchange buffer with a line feed alone, and in the
    // selection file with a carriage return before it.
    EXPECT_EQ("J45.9\tAsthme, sans précision\n", ZoneEchange());
    ASSERT_EQ(1u, m_principale.m_notices.size());
    EXPECT_EQ(kLigneJ459, m_principale.m_notices[0].pathologies);
}

TEST_F(ChoixPathologie, ChoicesAppendToAFileThePageHasNotReadYet)
{
    // A choice left by an earlier validation; the new line must come after it and not replace it.
    ASSERT_TRUE(m_application.WriteFile(kFichierSelectionPathologies, "I10\tHypertension essentielle (primitive)\r\n"));
    std::string contenu;
    Ouvrir([&](HWND dialogue) {
        AfxGetApp()->m_pMainWnd = nullptr; // no page to take the file over
        Rechercher(dialogue, "as");
        Selectionner(dialogue, {2});
        Cliquer(dialogue, Dlg::IDC_VALIDER);
        // Read while the main window is still detached. The window is put back before the picker
        // closes, and before the fixture's own cleanup needs it.
        contenu = Fichier(kFichierSelectionPathologies);
        AfxGetApp()->m_pMainWnd = &m_principale;
    });
    EXPECT_EQ(std::string("I10\tHypertension essentielle (primitive)\r\n") + kLigneJ450, contenu);
}

TEST_F(ChoixPathologie, EnterSearchesAndEscapeDoesNotClose)
{
    std::vector<std::string> codes;
    bool ouvertApresEchap = false;
    const INT_PTR resultat = Ouvrir([&](HWND dialogue) {
        HWND champ = GetDlgItem(dialogue, Dlg::IDC_RECHERCHE);
        Saisir(dialogue, Dlg::IDC_RECHERCHE, "asthme");
        SetFocus(champ);
        // Posted and not sent, so that both keys pass through the dialog's message loop, where
        // Enter and Escape are turned into commands. Sent straight to the field, they would skip
        // that step.
        PostMessageA(champ, WM_KEYDOWN, VK_RETURN, 1);
        PostMessageA(champ, WM_KEYDOWN, VK_ESCAPE, 1);
        // The keys are handled only after this action returns, so the results are read in a
        // further step. Ouvrir sees that step pending and leaves the closing to it. The handle is
        // copied because the parameter is gone by then; the other variables live until Ouvrir
        // returns.
        EnsuiteVidal([&, dialogue] {
            codes = Codes(dialogue);
            ouvertApresEchap = IsWindowVisible(dialogue) != FALSE;
            Cliquer(dialogue, Dlg::IDC_FERMER);
        });
    });
    // Enter started the search: two rows are there although the button was never clicked.
    EXPECT_EQ((std::vector<std::string>{"J45.9", "J45.0"}), codes);
    EXPECT_TRUE(ouvertApresEchap);
    EXPECT_EQ(IDCANCEL, resultat);
}

TEST_F(ChoixPathologie, TheSearchButtonFollowsTheLengthOfTheText)
{
    std::vector<bool> etats;
    Ouvrir([&](HWND dialogue) {
        // The first reading is taken on the empty field, as the picker opens.
        etats.push_back(IsWindowEnabled(GetDlgItem(dialogue, Dlg::IDC_RECHERCHER)) != FALSE);
        for (const char* texte : {"a", "as", " a "}) {
            Saisir(dialogue, Dlg::IDC_RECHERCHE, texte);
            etats.push_back(IsWindowEnabled(GetDlgItem(dialogue, Dlg::IDC_RECHERCHER)) != FALSE);
        }
    });
    // Empty, "a", "as", " a ": the button needs two characters once the spaces around the text are
    // removed, the same limit as the search itself.
    EXPECT_EQ((std::vector<bool>{false, false, true, false}), etats);
}

TEST_F(ChoixPathologie, TheOpenPickerHasItsTitleCaptionsAndColumns)
{
    std::string titre;
    std::vector<std::string> legendes;
    int colonnes = 0;
    bool focusSurLaRecherche = false;
    Ouvrir([&](HWND dialogue) {
        char texte[128] = {};
        GetWindowTextA(dialogue, texte, sizeof texte);
        titre = texte;
        for (int id : {Dlg::IDC_RECHERCHER, Dlg::IDC_VALIDER, Dlg::IDC_FERMER})
            legendes.push_back(TexteDe(dialogue, id));
        colonnes = Header_GetItemCount(ListView_GetHeader(Liste(dialogue)));
        // The field must have the focus on opening, so that typing can start without a click.
        focusSurLaRecherche = GetFocus() == GetDlgItem(dialogue, Dlg::IDC_RECHERCHE);
    });
    EXPECT_EQ(Texte(14974), titre);
    EXPECT_EQ((std::vector<std::string>{Texte(14967), Texte(14976), Texte(14977)}), legendes);
    EXPECT_EQ(4, colonnes);
    EXPECT_TRUE(focusSurLaRecherche);
}

TEST_F(ChoixPathologie, TheLayoutFollowsTheSizeOfTheDialog)
{
    RECT liste{}, arbre{}, nombre{};
    RECT client{}, clientAvant{}, listeAvant{};
    Ouvrir([&](HWND dialogue) {
        auto place = [dialogue](int id, RECT& r) {
            GetWindowRect(GetDlgItem(dialogue, id), &r);
            // A RECT is two points in a row, so mapping 2 points turns the whole rectangle from
            // screen to dialog coordinates.
            MapWindowPoints(nullptr, dialogue, reinterpret_cast<POINT*>(&r), 2);
        };
        GetClientRect(dialogue, &clientAvant);
        place(Dlg::IDC_LISTE, listeAvant);
        // This sets the outer size. The title bar and borders take a part of it, so the client
        // area is read again and not assumed to be 800 by 600.
        SetWindowPos(dialogue, nullptr, 0, 0, 800, 600, SWP_NOZORDER | SWP_NOMOVE);
        GetClientRect(dialogue, &client);
        place(Dlg::IDC_LISTE, liste);
        place(Dlg::IDC_ARBRE, arbre);
        place(Dlg::IDC_NOMBRE, nombre);
    });
    EXPECT_EQ((RECT{3, 70, 3 + 343, 70 + clientAvant.bottom - 125}), listeAvant) << "placed already when it opens";
    const int w = client.right;
    const int h = client.bottom;
    // Makes sure that the height really changed; otherwise the checks below would only repeat the
    // opening layout.
    EXPECT_NE(clientAvant.bottom, h);
    // For a client area 500 high, the list runs from 70 to 445 and the count line starts at 500 -
    // 55 = 445, right under it. The list keeps its width of 343 at each size.
    EXPECT_EQ((RECT{3, 70, 3 + 343, 70 + h - 125}), liste);
    // The tree takes the remaining width: with a client width of 780 it goes from 352 to 770,
    // always 10 short of the right edge.
    EXPECT_EQ((RECT{352, 70, 352 + w - 362, 70 + h - 125}), arbre);
    EXPECT_EQ((RECT{3, h - 55, 3 + w - 10, h - 55 + 24}), nombre);
}

namespace {

// A database state given as a setting, and the message that the picker must show for it.
struct TCasRefus {
    const char* reglage;
    const char* message; // nullptr: string 100026
};

class RefusDuChoix : public ChoixPathologie, public ::testing::WithParamInterface<TCasRefus> {};

} // namespace

TEST_P(RefusDuChoix, AnUnusableDatabaseEndsThePickerWithMinusOneAfterItsMessage)
{
    const TCasRefus cas = GetParam();
    // The state is set before the picker is built, so that it meets the unusable database when it
    // opens.
    EtatDuVidal(cas.reglage);
    DialogAnswerer repondeur; // every box is answered as it comes
    Dlg dialogue;
    EXPECT_EQ(-1, dialogue.DoModal());
    // Guards the access to the first entry. The message comes first in the list, so it was shown
    // before any other window.
    ASSERT_FALSE(repondeur.Seen().empty());
    EXPECT_EQ(cas.message ? std::string(cas.message) : Texte(100026), repondeur.Seen()[0].message);
    EXPECT_TRUE(m_principale.m_notices.empty());
}

// An empty setting stands for an installation that is not found and has a fixed text; the other
// state takes its message from string 100026.
INSTANTIATE_TEST_SUITE_P(Etats, RefusDuChoix,
                         ::testing::Values(TCasRefus{"", "L'installation VIDAL n'est pas détectée"},
                                           TCasRefus{DRUGLINK_ETAT_PERIME, nullptr}));
