// In-place editing of the multi-column list's cells, driven by clicks and
// keys sent to the list and its edit: the owner is asked, may refuse a value
// with its own message, Escape cancels; and the check cell bound to a byte of
// the row's record.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "afx.h"
#include "common32.h"
#include "support/dialog_answerer.h"
#include "wmu_messages.h"

namespace {

// Also the child-window id the owner gets back as WPARAM with WMU_EDITION_CELLULE, which lets a
// test check which list is speaking.
constexpr UINT kIdListe = 4321;
constexpr int kTailleEnregistrement = 40;
// Record layout: number (i32) at 0, name char[8] at 4, date (day) at 12,
// comment char[20] at 16, checked byte at 36.
constexpr int kPositionCoche = 36;

// A row object with one editable column (3) and a read-only one (0).
class CObjNote : public CObjLigneMC {
public:
    CString m_nom = "note";
    CString m_commentaire = "initial";
    // Columns other than 0 and 3 read as empty strings.
    CString TexteColonne(int nColonne) const override
    {
        return nColonne == 0 ? m_nom : (nColonne == 3 ? m_commentaire : CString());
    }
    BOOL ColonneModifiable(int nColonne) const override { return nColonne == 3; }
    // Answering FALSE leaves the object as it was; TRUE means the text has been stored.
    BOOL FixeTexteColonne(int nColonne, const CString& texte) override
    {
        if (nColonne != 3)
            return FALSE;
        m_commentaire = texte;
        return TRUE;
    }
};

// The list's owner, as a page would be: it opens the edit for a clicked cell
// and may refuse a value with its own message box.
class CProprietaire : public CWnd {
public:
    // Holds its own copies of the two texts, so an entry can still be read after the message that
    // brought it has been answered.
    struct TModification {
        int ligne, colonne, code;
        std::string ancien, nouveau;
    };
    // Not owned. Null until SetUp has created the list, so WindowProc tests it before opening an
    // edit.
    CQLListBoxMC* m_pListe = nullptr;
    // WPARAM is the list's id; LPARAM packs the row in its low word and the column's declaration
    // index in its high word.
    std::vector<std::pair<WPARAM, LPARAM>> m_editions;
    std::vector<std::pair<WPARAM, LPARAM>> m_clics;
    // The tests read only the numeric members of these copies; the old text is checked on a fresh
    // DescriptionCellule instead.
    std::vector<TCelluleMC> m_demandes;
    std::vector<TModification> m_modifications;
    // When false, WMU_CELLULE_EDITABLE is answered with zero whatever the cell says.
    bool m_bAccepteEdition = true;
    // When false, cell clicks are recorded but no edit opens.
    bool m_bOuvreLEdition = true;
    // Answers WMU_CELLULE_MODIFIEE: nonempty text = refused with that message.
    std::function<std::string(const TCelluleMC&)> m_refus;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WMU_CLIC_LISTE:
            m_clics.emplace_back(wParam, lParam);
            return 1;
        case WMU_EDITION_CELLULE:
            m_editions.emplace_back(wParam, lParam);
            // The edit is opened from inside the notification, so it exists by the time the click
            // returns. Column 2 asks for alignment 1 (centred), the others for 0; the last 1
            // selects the whole text, so the first key typed replaces it.
            if (m_bOuvreLEdition && m_pListe)
                m_pListe->InitChampDEdition(LOWORD(lParam), HIWORD(lParam), HIWORD(lParam) == 2 ? 1 : 0, 1);
            return 1;
        case WMU_CELLULE_EDITABLE: {
            const auto* cellule = reinterpret_cast<const TCelluleMC*>(lParam);
            // Recorded before answering, so a refused request is seen by the tests as well.
            m_demandes.push_back(*cellule);
            return m_bAccepteEdition && cellule->bEditable;
        }
        case WMU_CELLULE_MODIFIEE: {
            const auto* cellule = reinterpret_cast<const TCelluleMC*>(lParam);
            // A null new text is stored as "(null)", since a std::string cannot be built from a
            // null pointer.
            m_modifications.push_back({cellule->nLigne, cellule->nColonne, cellule->nCode, cellule->ancienTexte,
                                       cellule->nouveauTexte ? cellule->nouveauTexte : "(null)"});
            // The box is modal and takes the focus from the edit while the list is still waiting
            // for this answer. The list must therefore not treat that loss of focus as a second
            // end of the edit.
            if (m_refus) {
                const std::string motif = m_refus(*cellule);
                // An empty reason falls through to 0, which accepts the value.
                if (!motif.empty()) {
                    ::MessageBoxA(m_hWnd, motif.c_str(), "Essai", MB_OK | MB_ICONEXCLAMATION);
                    return CELLULE_REFUSEE;
                }
            }
            return 0;
        }
        default:
            return CWnd::WindowProc(message, wParam, lParam);
        }
    }
};

// Sets up three rows of different kinds behind the same four columns: row 0 is a binary record,
// row 1 a tab-separated text and row 2 an object. The tests rely on these indexes.
class EditionDeCellule : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Created only when the process has no application object yet; otherwise m_app stays null
        // and its reset in TearDown does nothing.
        if (!AfxGetApp())
            m_app = std::make_unique<CWinApp>("test_common32_controls");
        ASSERT_TRUE(m_proprietaire.CreateEx(0, AfxRegisterWndClass(0), "proprietaire", WS_OVERLAPPEDWINDOW, 0, 0, 500,
                                            300, nullptr, nullptr));
        // For each column the second, fourth and fifth arguments come back in the cell's
        // description as nTypeDeChamps, nCode and nLongueur. "Commentaire", for example, gives 12,
        // 16 and 20. The last two are also the field's offset and size in the record.
        m_liste.AjouterColonne("Numéro", 12, 0, 0, 4, CQLListBoxMC::FORMAT_ENTIER);
        m_liste.AjouterColonne("Nom", 12, 0, 4, 8, CQLListBoxMC::FORMAT_TEXTE);
        m_liste.AjouterColonne("Date", 13, 0, 12, 4, CQLListBoxMC::FORMAT_DATE);
        m_liste.AjouterColonne("Commentaire", 12, 0, 16, 20, CQLListBoxMC::FORMAT_TEXTE);
        ASSERT_TRUE(m_liste.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS,
                                   CRect(10, 30, 410, 230), &m_proprietaire, kIdListe));
        // The third number is the count of pairs that follow, here 4, and each pair begins with a
        // column's declaration index. A column without a pair is not shown.
        ASSERT_TRUE(m_liste.AppliqueDisposition("0;1;4;0,15;1,40;2,65;3,100"));
        // A second child that can take the focus, used to leave the edit without a key.
        ASSERT_TRUE(m_autre.Create(WS_CHILD | WS_VISIBLE | WS_BORDER, CRect(10, 240, 200, 260), &m_proprietaire, 99));
        m_proprietaire.m_pListe = &m_liste;
        m_proprietaire.ShowWindow(SW_SHOW);
        ::SetForegroundWindow(m_proprietaire.m_hWnd);

        // Zeroed first, so the shorter texts copied below end with a zero: "DUPONT" fills 6 of its
        // 8 bytes and "allergie" 8 of its 20.
        unsigned char enregistrement[kTailleEnregistrement] = {};
        const std::int32_t numero = 42;
        std::memcpy(enregistrement, &numero, 4);
        std::memcpy(enregistrement + 4, "DUPONT", 6);
        const std::int32_t jour = 45000; // 15/03/2023
        std::memcpy(enregistrement + 12, &jour, 4);
        std::memcpy(enregistrement + 16, "allergie", 8);
        // The expected return values pin the row numbers used throughout the tests.
        ASSERT_EQ(0, m_liste.AjouteEnregistrement(enregistrement, sizeof enregistrement));
        // The fields follow the columns' declaration order, separated by tabs.
        ASSERT_EQ(1, m_liste.AjouteLigne("7\tMARTIN\t01/01/2020\tsans"));
        auto objet = std::make_unique<CObjNote>();
        // Taken before the move hands the object to the list. The pointer is good only while the
        // row is still there.
        m_pObjet = objet.get();
        ASSERT_EQ(2, m_liste.AjouteObjet(std::move(objet)));
    }
    void TearDown() override
    {
        // The children go before their owner, because destroying a parent window destroys its
        // children with it.
        m_liste.DestroyWindow();
        m_autre.DestroyWindow();
        m_proprietaire.DestroyWindow();
        m_app.reset();
    }

    // A real click (button down and up) in the middle of a cell.
    void Cliquer(int ligne, int colonne)
    {
        // A column left out of the layout has an empty rectangle and cannot be clicked. The ASSERT
        // leaves only this helper, and the calling test goes on.
        const CRect cellule = m_liste.RectDeCellule(ligne, colonne);
        ASSERT_FALSE(cellule.IsRectEmpty()) << ligne << "," << colonne;
        const LPARAM point = MAKELPARAM(cellule.CenterPoint().x, cellule.CenterPoint().y);
        // SendMessage returns once the message has been handled, so the selection, the notices and
        // the opening of the edit are done when Cliquer returns.
        m_liste.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
        m_liste.SendMessage(WM_LBUTTONUP, 0, point);
    }
    // Null when no edit is open.
    HWND Champ()
    {
        CEdit* champ = m_liste.ChampDEdition();
        return champ ? champ->m_hWnd : nullptr;
    }
    // Types into the open edit, key by key, then presses a key.
    void Taper(const std::string& texte, UINT touche)
    {
        // The handle is read once, before the final key may close the edit. A key of 0 ends
        // nothing, so tests pass it to type and leave the edit open.
        HWND champ = Champ();
        ASSERT_NE(nullptr, champ);
        for (char c : texte)
            ::SendMessageA(champ, WM_CHAR, static_cast<unsigned char>(c), 1);
        ::SendMessageA(champ, WM_KEYDOWN, touche, 1);
    }
    std::string Texte(int ligne, int colonne) const { return std::string(m_liste.TexteCellule(ligne, colonne)); }
    // Reads row 0, the binary record. memcpy is used because an offset into a byte buffer promises
    // no alignment for an int.
    std::int32_t EntierDeLEnregistrement(int position) const
    {
        std::int32_t valeur = 0;
        std::memcpy(&valeur, m_liste.EnregistrementLigne(0) + position, 4);
        return valeur;
    }

    std::unique_ptr<CWinApp> m_app;
    CProprietaire m_proprietaire;
    CQLListBoxMC m_liste;
    CEdit m_autre;
    // Not owned: the list holds the object.
    CObjNote* m_pObjet = nullptr;
};

} // namespace

TEST_F(EditionDeCellule, AClickOnACellTellsTheOwnerTheListRowAndColumn)
{
    // The owner only records here, so no edit opens and each click is judged by its notice alone.
    m_proprietaire.m_bOuvreLEdition = false;
    const struct {
        int ligne, colonne;
    } cas[] = {{0, 0}, {0, 3}, {1, 1}, {2, 2}, {1, 3}};
    for (const auto& c : cas) {
        // Emptied for each case, so entry 0 belongs to this click.
        m_proprietaire.m_editions.clear();
        Cliquer(c.ligne, c.colonne);
        ASSERT_EQ(1u, m_proprietaire.m_editions.size()) << c.ligne << "," << c.colonne;
        EXPECT_EQ(kIdListe, m_proprietaire.m_editions[0].first);
        EXPECT_EQ(c.ligne, LOWORD(m_proprietaire.m_editions[0].second));
        EXPECT_EQ(c.colonne, HIWORD(m_proprietaire.m_editions[0].second));
        EXPECT_EQ(c.ligne, m_liste.GetCurSel());
    }
    // A double click is one cell click.
    m_proprietaire.m_editions.clear();
    const CRect cellule = m_liste.RectDeCellule(1, 1);
    const LPARAM point = MAKELPARAM(cellule.CenterPoint().x, cellule.CenterPoint().y);
    // Windows sends WM_LBUTTONDBLCLK in place of the second button-down, so this is the full
    // sequence of a double click. Only the first press may count as a cell click.
    for (UINT message : {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP})
        m_liste.SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, point);
    EXPECT_EQ(1u, m_proprietaire.m_editions.size());
    // A layout that shows the columns in another order: the column is still
    // named by its declaration index.
    ASSERT_TRUE(m_liste.AppliqueDisposition("0;1;2;3,50;0,100"));
    m_proprietaire.m_editions.clear();
    // Column 3 now comes first on screen, yet the notice must still say 3 and not 0.
    Cliquer(1, 3);
    ASSERT_EQ(1u, m_proprietaire.m_editions.size());
    EXPECT_EQ(3, HIWORD(m_proprietaire.m_editions[0].second));
    // Column 1 is missing from the new layout: it has no rectangle, and an edit on it is refused.
    EXPECT_TRUE(m_liste.RectDeCellule(1, 1).IsRectEmpty());
    EXPECT_FALSE(m_liste.InitChampDEdition(1, 1, 0, 1)); // not shown
}

TEST_F(EditionDeCellule, ATypedValueIsWrittenIntoTheRowOfEachKind)
{
    // The cases cover the three kinds of row. "LEFEBVRE-MARTIN" goes to an 8-byte field, where one
    // byte is kept for the ending zero, so "LEFEBVR" remains.
    const struct {
        int ligne, colonne;
        std::string tape;
        UINT touche;
        std::string attendu;
    } cas[] = {
        {1, 1, "DURAND", VK_RETURN, "DURAND"},           // a text row's field
        {1, 3, "avec note", VK_TAB, "avec note"},        // Tab ends it too
        {0, 1, "LEFEBVRE-MARTIN", VK_RETURN, "LEFEBVR"}, // char[8]: seven characters and the zero
        {0, 0, "-1234", VK_RETURN, "-1234"},
        {0, 2, "01/02/2024", VK_RETURN, "01/02/2024"},
        {0, 3, "pénicilline", VK_RETURN, "pénicilline"},
        {2, 3, "revoir", VK_RETURN, "revoir"},           // the object's own field
    };
    for (const auto& c : cas) {
        m_proprietaire.m_modifications.clear();
        Cliquer(c.ligne, c.colonne);
        ASSERT_TRUE(m_liste.EditionEnCours()) << c.tape;
        EXPECT_EQ(c.ligne, m_liste.LigneEditee());
        EXPECT_EQ(c.colonne, m_liste.ColonneEditee());
        EXPECT_EQ(Champ(), ::GetFocus()) << c.tape;
        // The owner opened the edit with its text selected, so the keys replace the old value
        // instead of adding to it.
        Taper(c.tape, c.touche);
        EXPECT_FALSE(m_liste.EditionEnCours()) << c.tape;
        EXPECT_EQ(c.attendu, Texte(c.ligne, c.colonne)) << c.tape;
        ASSERT_EQ(1u, m_proprietaire.m_modifications.size()) << c.tape;
        EXPECT_EQ(c.colonne, m_proprietaire.m_modifications[0].colonne);
        // The notice must carry the text already cut to the field, so the owner judges what will
        // really be stored.
        EXPECT_EQ(c.attendu, m_proprietaire.m_modifications[0].nouveau) << "the edit holds what the field takes";
        // After a closing key the focus goes back to the list.
        EXPECT_EQ(m_liste.m_hWnd, ::GetFocus()) << c.tape;
    }
    // The record's own bytes.
    const unsigned char* octets = m_liste.EnregistrementLigne(0);
    ASSERT_NE(nullptr, octets);
    EXPECT_EQ(-1234, EntierDeLEnregistrement(0));
    // Compares all 8 bytes, the ending zero included.
    EXPECT_EQ(0, std::memcmp(octets + 4, "LEFEBVR\0", 8));
    DATE date = 0;
    ASSERT_TRUE(DeformateDateStr("01/02/2024", date));
    // The record keeps whole days: 01/02/2024 is day 45323, 323 days after the 45000 the fixture
    // stored. The cast drops any fraction of a day.
    EXPECT_EQ(static_cast<std::int32_t>(date), EntierDeLEnregistrement(12));
    EXPECT_STREQ("pénicilline", reinterpret_cast<const char*>(octets + 16));
    // Byte 35 is the last of the comment field (16 to 35), so it must stay zero to end the longest
    // text.
    EXPECT_EQ(0, octets[35]);
    EXPECT_EQ("revoir", std::string(m_pObjet->m_commentaire));
    // The list's own line follows the cell (what a list without owner drawing shows).
    CString ligne;
    m_liste.GetText(1, ligne);
    EXPECT_EQ("7\tDURAND\t01/01/2020\tavec note", std::string(ligne));
}

TEST_F(EditionDeCellule, EscapeCancelsAndTellsTheOwnerNothing)
{
    // The owner opens the edit on "allergie"; the text typed next must not reach the record.
    Cliquer(0, 3);
    ASSERT_TRUE(m_liste.EditionEnCours());
    Taper("effacé", VK_ESCAPE);
    EXPECT_FALSE(m_liste.EditionEnCours());
    EXPECT_EQ("allergie", Texte(0, 3));
    EXPECT_TRUE(m_proprietaire.m_modifications.empty());
    // The edit is gone, not merely hidden: the list no longer hands one out.
    EXPECT_EQ(nullptr, m_liste.ChampDEdition());
}

TEST_F(EditionDeCellule, TheEditOpensOverTheCellWithItsTextAndTheRequestedAlignment)
{
    Cliquer(0, 2); // the owner opens the date centred
    ASSERT_TRUE(m_liste.EditionEnCours());
    HWND champ = Champ();
    EXPECT_EQ(m_liste.m_hWnd, ::GetParent(champ));
    // Alignment 1 becomes ES_CENTER; below, 2 becomes ES_RIGHT.
    EXPECT_TRUE(::GetWindowLongA(champ, GWL_STYLE) & ES_CENTER);
    char texte[64] = {};
    ::GetWindowTextA(champ, texte, sizeof texte);
    EXPECT_STREQ("15/03/2023", texte);
    // GetWindowRect answers in screen coordinates, while RectDeCellule uses the list's client
    // area. The rectangle is therefore mapped as two points before the comparison.
    RECT fenetre{};
    ::GetWindowRect(champ, &fenetre);
    ::MapWindowPoints(nullptr, m_liste.m_hWnd, reinterpret_cast<POINT*>(&fenetre), 2);
    EXPECT_EQ(CRect(fenetre), m_liste.RectDeCellule(0, 2));
    // The whole text is selected: the first key replaces it.
    Taper("3", VK_ESCAPE);
    // Opened directly rather than by a click, to choose right alignment and a last argument of 0,
    // which puts the caret after the text instead of selecting it.
    ASSERT_TRUE(m_liste.InitChampDEdition(0, 3, 2, 0));
    EXPECT_TRUE(::GetWindowLongA(Champ(), GWL_STYLE) & ES_RIGHT);
    Taper(" grave", VK_RETURN); // caret at the end: appended
    EXPECT_EQ("allergie grave", Texte(0, 3));
}

TEST_F(EditionDeCellule, TheOwnerIsAskedWithTheCellsDescriptionAndMayRefuseTheEditing)
{
    // The expected code and length are the field's offset and size as declared, even for the text
    // and object rows, which have no record.
    const struct {
        int ligne, colonne;
        bool accepte;
        int code, longueur, type;
        BOOL editable;
        const char* ancien;
        bool ouvert;
    } cas[] = {
        {0, 3, true, 16, 20, 12, TRUE, "allergie", true},
        {0, 2, true, 12, 4, 13, TRUE, "15/03/2023", true},
        {1, 1, true, 4, 8, 12, TRUE, "MARTIN", true},
        {2, 3, true, 16, 20, 12, TRUE, "initial", true},
        {2, 0, true, 0, 4, 12, FALSE, "note", false}, // the object keeps that column
        {0, 3, false, 16, 20, 12, TRUE, "allergie", false},
    };
    // One owner serves all the cases, so its answer is set and its requests are cleared before
    // each click.
    for (const auto& c : cas) {
        m_proprietaire.m_bAccepteEdition = c.accepte;
        m_proprietaire.m_demandes.clear();
        Cliquer(c.ligne, c.colonne);
        EXPECT_EQ(c.ouvert, m_liste.EditionEnCours() != FALSE) << c.ligne << "," << c.colonne;
        if (c.editable) {
            ASSERT_EQ(1u, m_proprietaire.m_demandes.size());
            const TCelluleMC& d = m_proprietaire.m_demandes[0];
            EXPECT_EQ(c.ligne, d.nLigne);
            EXPECT_EQ(c.colonne, d.nColonne);
            EXPECT_EQ(c.code, d.nCode);
            EXPECT_EQ(c.longueur, d.nLongueur);
            EXPECT_EQ(c.type, d.nTypeDeChamps);
        } else {
            // Not editable for the row: the owner is not even asked.
            EXPECT_TRUE(m_proprietaire.m_demandes.empty());
        }
        // The description speaks for the row alone: in the last case the owner refuses, yet
        // bEditable is still TRUE.
        const TCelluleMC d = m_liste.DescriptionCellule(c.ligne, c.colonne);
        EXPECT_EQ(c.editable, d.bEditable);
        EXPECT_STREQ(c.ancien, d.ancienTexte);
        // Drops an edit left open, without keeping its text, so that the next case starts with
        // none.
        m_liste.TermineEdition(FALSE);
    }
}

TEST_F(EditionDeCellule, ARefusedValueKeepsTheOldTextAfterTheOwnersOwnMessage)
{
    // The owner refuses a date that is no date, a comment longer than 10
    // characters and a comment holding a tab.
    m_proprietaire.m_refus = [](const TCelluleMC& cellule) -> std::string {
        const std::string texte = cellule.nouveauTexte;
        DATE date = 0;
        // An empty date is let through as "no date"; only text that cannot be read as a date is
        // refused.
        if (cellule.nCode == 12 && !texte.empty() && !DeformateDateStr(texte.c_str(), date))
            return "Date invalide";
        // Code 16 is the comment's offset. "bien trop long pour ici" has 23 characters and is
        // stopped here.
        if (cellule.nCode == 16 && texte.size() > 10)
            return "Commentaire trop long";
        if (cellule.nCode == 16 && texte.find('\t') != std::string::npos)
            return "Tabulation interdite";
        return {};
    };
    const struct {
        int ligne, colonne;
        std::string tape;
        std::string message;
        std::string ancien;
    } cas[] = {
        {0, 2, "31/02/2023", "Date invalide", "15/03/2023"},
        {1, 2, "demain", "Date invalide", "01/01/2020"},
        {1, 3, "bien trop long pour ici", "Commentaire trop long", "sans"},
        {2, 3, "a\tb", "Tabulation interdite", "initial"},
        {0, 3, "", "", ""}, // emptied: accepted
    };
    for (const auto& c : cas) {
        // The answer must be queued before Return is sent: that SendMessage does not come back
        // until the owner's message box has been closed.
        qxtest::DialogAnswerer repondeur;
        if (!c.message.empty())
            repondeur.ThenPress(IDOK);
        Cliquer(c.ligne, c.colonne);
        ASSERT_TRUE(m_liste.EditionEnCours()) << c.tape;
        // A pasted text reaches the edit as it stands, tab included.
        ::SetWindowTextA(Champ(), c.tape.c_str());
        ::SendMessageA(Champ(), WM_KEYDOWN, VK_RETURN, 1);
        EXPECT_FALSE(m_liste.EditionEnCours());
        // For the emptied comment the expected text is itself empty, as the change was accepted.
        EXPECT_EQ(c.ancien, Texte(c.ligne, c.colonne)) << c.tape;
        if (c.message.empty()) {
            EXPECT_TRUE(repondeur.Seen().empty());
        } else {
            // One message: the box taking the focus does not end the edit twice.
            ASSERT_EQ(1u, repondeur.Seen().size()) << c.tape;
            EXPECT_EQ(c.message, repondeur.Seen()[0].message);
            EXPECT_TRUE(repondeur.Seen()[0].handled);
        }
    }
    // The accepted empty text left a zero in the comment's first byte, while the refused date
    // below left the day number at 45000.
    EXPECT_EQ(0, m_liste.EnregistrementLigne(0)[16]);
    std::int32_t jour = 0;
    std::memcpy(&jour, m_liste.EnregistrementLigne(0) + 12, 4);
    EXPECT_EQ(45000, jour);
}

TEST_F(EditionDeCellule, LeavingTheEditKeepsItsTextAndAnUnchangedTextTellsNobody)
{
    Cliquer(1, 1);
    ASSERT_TRUE(m_liste.EditionEnCours());
    // Key 0 leaves the edit open, so it is the change of focus below that ends it.
    Taper("BERNARD", 0);
    m_autre.SetFocus();
    EXPECT_FALSE(m_liste.EditionEnCours());
    EXPECT_EQ("BERNARD", Texte(1, 1));
    EXPECT_EQ(m_autre.m_hWnd, ::GetFocus()) << "the focus stays where it went";
    ASSERT_EQ(1u, m_proprietaire.m_modifications.size());

    // Opened and closed without a change: no notice.
    Cliquer(1, 1);
    ASSERT_TRUE(m_liste.EditionEnCours());
    ::SendMessageA(Champ(), WM_KEYDOWN, VK_RETURN, 1);
    // Still the single entry from "BERNARD": the text was the same when the edit closed, so the
    // owner heard nothing.
    EXPECT_EQ(1u, m_proprietaire.m_modifications.size());

    // Another cell clicked while one is edited: the first is kept.
    Cliquer(1, 3);
    Taper("a", 0);
    // This click first closes the edit on row 1, keeping "a", and then opens a new one on row 0.
    Cliquer(0, 1);
    EXPECT_EQ("a", Texte(1, 3));
    EXPECT_TRUE(m_liste.EditionEnCours());
    EXPECT_EQ(0, m_liste.LigneEditee());
    m_liste.TermineEdition(FALSE);
}

TEST_F(EditionDeCellule, ATextTheRecordFieldCannotReadIsNotWritten)
{
    // The cases all write to row 0, so their order matters: the refused numbers must still find 42
    // before the empty text turns it into 0. "99999999999" is refused because it exceeds the
    // 32-bit maximum of 2147483647.
    const struct {
        int colonne;
        const char* texte;
        BOOL ecrit;
        const char* apres;
    } cas[] = {
        {0, "12a", FALSE, "42"},      {0, "99999999999", FALSE, "42"}, {0, "", TRUE, "0"},
        {2, "32/01/2024", FALSE, "15/03/2023"}, {2, "", TRUE, ""},     {1, "ABCDEFGHIJ", TRUE, "ABCDEFG"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.texte);
        EXPECT_EQ(c.ecrit, m_liste.FixeTexteCellule(0, c.colonne, c.texte));
        EXPECT_EQ(c.apres, Texte(0, c.colonne));
    }
    // Through the edit: the owner accepted, the list could not write it.
    Cliquer(0, 0);
    ::SetWindowTextA(Champ(), "douze");
    ::SendMessageA(Champ(), WM_KEYDOWN, VK_RETURN, 1);
    // The number was already 0 from the empty text above, and "douze" leaves it so.
    EXPECT_EQ("0", Texte(0, 0));
    EXPECT_EQ(0, EntierDeLEnregistrement(0));
    // Other bytes of the record untouched.
    EXPECT_STREQ("allergie", reinterpret_cast<const char*>(m_liste.EnregistrementLigne(0) + 16));
}

TEST_F(EditionDeCellule, EmptyingTheListCancelsAnOpenEdit)
{
    Cliquer(0, 3);
    ASSERT_TRUE(m_liste.EditionEnCours());
    // Kept so that the window itself can be checked once the list has let go of it.
    HWND champ = Champ();
    Taper("perdu", 0);
    m_liste.ViderLaListe();
    EXPECT_FALSE(m_liste.EditionEnCours());
    EXPECT_FALSE(::IsWindow(champ));
    // Emptying drops the typed text as Escape does, without a notice.
    EXPECT_TRUE(m_proprietaire.m_modifications.empty());
    EXPECT_EQ(0, m_liste.GetCount());
    // Row 0 no longer exists, so there is nothing to open an edit on.
    EXPECT_FALSE(m_liste.InitChampDEdition(0, 3, 0, 1));
    // Scrolling ends an edit (kept).
    ASSERT_EQ(0, m_liste.AjouteLigne("1\tA\t\tx"));
    ASSERT_TRUE(m_liste.InitChampDEdition(0, 3, 0, 1));
    Taper("y", 0);
    // The scroll message alone must end the edit, even though a single row leaves nothing to
    // scroll.
    m_liste.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_FALSE(m_liste.EditionEnCours());
    EXPECT_EQ("y", Texte(0, 3));
}

namespace {

// A check list whose check is a byte of each row's record.
class CaseDEnregistrement : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!AfxGetApp())
            m_app = std::make_unique<CWinApp>("test_common32_controls");
        ASSERT_TRUE(m_proprietaire.CreateEx(0, AfxRegisterWndClass(0), "proprietaire", WS_OVERLAPPEDWINDOW, 0, 0, 400,
                                            300, nullptr, nullptr));
        // Here the columns are set up by index instead of with AjouterColonne: one label column,
        // read from the 12 bytes at offset 8.
        m_liste.InitListe(1, 1);
        m_liste.AlloueArray();
        m_liste.FixeTitreColonne(0, "Libellé");
        m_liste.FixeChampColonne(0, 8, 12, CQLListBoxMC::FORMAT_TEXTE);
        // The last argument is the offset of the check byte in each record, which PositionDeCheck
        // gives back.
        m_liste.FixeFormatDeCheck("I", 3, 4);
        ASSERT_TRUE(m_liste.Create(WS_CHILD | WS_VISIBLE | LBS_NOTIFY, CRect(10, 10, 300, 200), &m_proprietaire,
                                   kIdListe));
        m_proprietaire.m_pListe = &m_liste;
        m_proprietaire.ShowWindow(SW_SHOW);
        // One record per value, so rows 0, 1 and 2 start unchecked, checked and unchecked.
        for (unsigned char coche : {0, 1, 0}) {
            unsigned char enregistrement[20] = {};
            enregistrement[4] = coche;
            std::memcpy(enregistrement + 8, coche ? "coché" : "libre", 5);
            ASSERT_GE(m_liste.AjouteEnregistrement(enregistrement, sizeof enregistrement), 0);
        }
    }
    void TearDown() override
    {
        m_liste.DestroyWindow();
        m_proprietaire.DestroyWindow();
        m_app.reset();
    }
    void CliquerLaCase(int ligne)
    {
        // Aims at the check instead of a cell; the press and release are otherwise those of a cell
        // click.
        const CRect caseACocher = m_liste.RectDeCheck(ligne);
        ASSERT_FALSE(caseACocher.IsRectEmpty());
        const LPARAM point = MAKELPARAM(caseACocher.CenterPoint().x, caseACocher.CenterPoint().y);
        m_liste.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
        m_liste.SendMessage(WM_LBUTTONUP, 0, point);
    }

    std::unique_ptr<CWinApp> m_app;
    CProprietaire m_proprietaire;
    CQLListBoxMC m_liste;
};

} // namespace

TEST_F(CaseDEnregistrement, TheCheckIsTheRecordsByteAndTurningItOverWritesIt)
{
    EXPECT_EQ(4, m_liste.PositionDeCheck());
    EXPECT_TRUE(m_liste.AvecCaseACocher());
    const bool attendus[] = {false, true, false};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(attendus[i], m_liste.IsCaseCochee(i) != FALSE) << i;

    // The states carry over from case to case: row 0 goes from 0 to 1 by mouse, then back to 0 by
    // keyboard.
    const struct {
        int ligne;
        bool parClavier;
        unsigned char octet;
    } cas[] = {{0, false, 1}, {1, false, 0}, {0, true, 0}, {2, true, 1}};
    for (const auto& c : cas) {
        m_proprietaire.m_clics.clear();
        m_proprietaire.m_editions.clear();
        if (c.parClavier) {
            // The space bar acts on the current row, so the row is selected first.
            m_liste.SetCurSel(c.ligne);
            m_liste.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
        } else {
            CliquerLaCase(c.ligne);
        }
        EXPECT_EQ(c.octet, m_liste.EnregistrementLigne(c.ligne)[4]) << c.ligne;
        EXPECT_EQ(c.octet != 0, m_liste.IsCaseCochee(c.ligne) != FALSE);
        ASSERT_FALSE(m_proprietaire.m_clics.empty());
        // The LPARAM of WMU_CLIC_LISTE is the row, for the mouse and the keyboard alike.
        EXPECT_EQ(c.ligne, m_proprietaire.m_clics[0].second);
        EXPECT_TRUE(m_proprietaire.m_editions.empty()) << "a click on the check is no cell click";
    }
    // The label beside it is untouched and is a cell like any other.
    EXPECT_EQ("libre", std::string(m_liste.TexteCellule(0, 0)));
    EXPECT_EQ(8, m_liste.DescriptionCellule(0, 0).nCode);
    // The loop left row 1 at 0, so the 1 read below can only come from this call.
    m_liste.CocheCase(1, TRUE);
    EXPECT_EQ(1, m_liste.EnregistrementLigne(1)[4]);
}

TEST_F(CaseDEnregistrement, ARecordTooShortForTheCheckKeepsTheListsOwnState)
{
    // Three bytes have no offset 4. They are all 1, so a check read from the wrong byte would show
    // as ticked.
    unsigned char court[3] = {1, 1, 1};
    const int ligne = m_liste.AjouteEnregistrement(court, sizeof court);
    ASSERT_GE(ligne, 0);
    EXPECT_FALSE(m_liste.IsCaseCochee(ligne));
    m_liste.CocheCase(ligne, TRUE);
    // With no byte to write to, the list remembers the check itself.
    EXPECT_TRUE(m_liste.IsCaseCochee(ligne));
    int taille = 0;
    ASSERT_NE(nullptr, m_liste.EnregistrementLigne(ligne, &taille));
    // The record has been neither lengthened nor altered to hold the check.
    EXPECT_EQ(3, taille);
    EXPECT_EQ(1, m_liste.EnregistrementLigne(ligne)[2]);
}
