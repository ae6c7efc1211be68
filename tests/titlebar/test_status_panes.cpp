// The status bar's panes as the main frame refreshes them, in the test's own
// process: the frame's handlers over a plain window that holds a status bar
// with the program's indicators, the workstation's document, the French
// language library and the program's resources.
#include <gtest/gtest.h>

#include <windows.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BarreDeTitre.h"
#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "StatusbarAnimate.h"
#include "cadre_de_test.h"
#include "common32.h"
#include "datastore.h"
#include "records/TMutuelle.h"
#include "records/TPatient.h"
#include "records/TRegimeObligatoire.h"
#include "poste_en_processus.h"
#include "startup_fixture.h"
#include "support/app_folder.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// Pane ids from left to right. The tests find a pane by its id through CommandToIndex, so they do
// not depend on its position, but an id they use has to be in this list.
const UINT kIndicateurs[] = {0, 31210, 31211, 31212, 31202, 31201, 31200, 59137, 59138, 59139, 30008, 30009};

// The frame, with a record of the commands it receives.
class CCadreVolets : public CCadreDeTest {
public:
    std::vector<std::pair<WPARAM, LPARAM>> m_Commandes;

protected:
    // The command is noted before the base class handles it, so that it is on record whatever the
    // handler does with it. The result of the base class is passed on unchanged.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        m_Commandes.emplace_back(wParam, lParam);
        return CCadreDeTest::OnCommand(wParam, lParam);
    }
};

// Gives the day number in which the patient record keeps its rights dates; the time part of the
// conversion is dropped.
UINT32 Jour(int jour, int mois, int annee)
{
    UINT32 numero = 0, heure = 0;
    DATEtoUINT32(numero, heure, DonneDate(jour, mois, annee));
    return numero;
}

class VoletsDeStatusTest : public ::testing::Test {
protected:
    // The environment comes first, as the document and the frame are built on it, and the status
    // bar last, as it is a child of the frame. A failed ASSERT leaves the method at once, so the
    // later members may still be empty when TearDown runs.
    void SetUp() override
    {
        m_environnement =
            std::make_unique<PosteEnProcessus>("test_titlebar", PosteEnProcessus::Ressources::LangueEtProgramme);
        ASSERT_TRUE(m_environnement->Pret());
        m_document = std::make_unique<CQUARTELIS32Doc>();
        m_cadre = std::make_unique<CCadreVolets>();
        ASSERT_TRUE(m_cadre->Creer());
        AfxGetApp()->m_pMainWnd = m_cadre.get();
        m_cadre->ShowWindow(SW_SHOWNA);
        ASSERT_TRUE(m_barre.CreateEx(m_cadre.get(), SBARS_TOOLTIPS, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, 59393));
        ASSERT_TRUE(m_barre.SetIndicators(kIndicateurs, static_cast<int>(std::size(kIndicateurs))));
        m_cadre->RecalcLayout();
    }
    // Runs after a failed SetUp as well, hence the guards. The application lets go of the frame
    // before it is destroyed, the bar's window goes before its parent, and the environment goes
    // last.
    void TearDown() override
    {
        if (AfxGetApp())
            AfxGetApp()->m_pMainWnd = nullptr;
        if (m_barre.m_hWnd)
            m_barre.DestroyWindow();
        m_cadre.reset();
        m_document.reset();
        m_environnement.reset();
    }

    // Runs the update handlers of the panes at once, without waiting for an idle message loop.
    // FALSE means that a pane without a handler is not disabled for that reason.
    void Rafraichir() { m_barre.OnUpdateCmdUI(m_cadre.get(), FALSE); }
    int Index(UINT id) const { return m_barre.CommandToIndex(id); }
    std::string Texte(UINT id) const { return m_barre.GetPaneText(Index(id)).GetString(); }
    std::string Bulle(UINT id) const { return m_barre.GetPaneTipText(Index(id)).GetString(); }
    int Largeur(UINT id) const
    {
        UINT nId = 0, style = 0;
        int largeur = 0;
        m_barre.GetPaneInfo(Index(id), nId, style, largeur);
        return largeur;
    }
    // Takes the disabled state from the pane's style bits, as the last refresh left them.
    bool Inactif(UINT id) const { return (m_barre.GetPaneStyle(Index(id)) & SBPS_DISABLED) != 0; }
    // Only the address of the record travels in wParam. The cast hides its type from the compiler,
    // so the caller has to pair each message with the record type it expects.
    template <typename T> void Fixer(UINT message, const T& record) { m_cadre->Envoyer(message, reinterpret_cast<WPARAM>(&record)); }

    std::unique_ptr<PosteEnProcessus> m_environnement;
    std::unique_ptr<CQUARTELIS32Doc> m_document;
    std::unique_ptr<CCadreVolets> m_cadre;
    CStatusBar m_barre;
};

// Numbers put into the records, and what the panes must then show. Both arrays follow the order of
// the panes 31210, 31211 and 31212: compulsory scheme, first insurer, second insurer.
struct CasCouverture {
    const char* nom;
    int patient;
    int regime;
    int mutuelle1;
    int mutuelle2;
    std::string textes[3];
    std::string bulles[3];
};

} // namespace

// The record numbers alone decide between the cases, since codes and names are filled in every
// time. Patient 0 empties all three panes although the coverage records have numbers. With a
// patient, a record number of 0 gives an empty text and "Non renseigné" in the tooltip, and -1
// gives "Inconnu" in both.
TEST_F(VoletsDeStatusTest, CoveragePanesByRecordNumber)
{
    // The 22 spaces are added to the code whatever its length: "01" gives a text of 24 characters
    // and "MUT1" one of 26.
    const std::string code22(22, ' ');
    const CasCouverture cas[] = {
        {"no patient", 0, 5, 6, 7, {"", "", ""}, {"", "", ""}},
        {"records not filled", 12, 0, 0, 0, {"", "", ""},
         {"Régime obligatoire : Non renseigné - Droits du 01/03/2024 au 00/00/00",
          "Première mutuelle : Non renseigné - Droits du 01/01/2024 au 31/12/2024", "Seconde mutuelle : Non renseigné"}},
        {"records not numbered", 12, -1, -1, -1, {"Inconnu", "Inconnu", "Inconnu"},
         {"Régime obligatoire : Inconnu - Droits du 01/03/2024 au 00/00/00",
          "Première mutuelle : Inconnu - Droits du 01/01/2024 au 31/12/2024", "Seconde mutuelle : Inconnu"}},
        {"real records", 12, 3, 4, 9, {"01" + code22, "MUT1" + code22, "MUT2" + code22},
         {"Régime obligatoire : 01 - Régime général - Droits du 01/03/2024 au 00/00/00",
          "Première mutuelle : MUT1 - Mutuelle A - Droits du 01/01/2024 au 31/12/2024",
          "Seconde mutuelle : MUT2 - Mutuelle B"}},
    };
    for (const CasCouverture& c : cas) {
        // Dates left at zero matter here: the scheme's missing end shows as 00/00/00, and the
        // second insurer, with neither date, has no "Droits du" part in its tooltip.
        TPatient patient{};
        patient.Numero = c.patient;
        // Scheme rights without an end, first insurer's rights for the year.
        patient.DebutDroitsRegime = Jour(1, 3, 2024);
        patient.DebutDroitsMutuelle1 = Jour(1, 1, 2024);
        patient.FinDroitsMutuelle1 = Jour(31, 12, 2024);
        TRegimeObligatoire regime{};
        // The field is unsigned, so -1 is stored as 4294967295.
        regime.Numero = static_cast<std::uint32_t>(c.regime);
        AfxCopyField(regime.Code, "01");
        AfxCopyField(regime.Nom, "Régime général");
        TMutuelle mutuelle1{}, mutuelle2{};
        mutuelle1.Numero = static_cast<std::uint32_t>(c.mutuelle1);
        AfxCopyField(mutuelle1.Code, "MUT1");
        AfxCopyField(mutuelle1.Nom, "Mutuelle A");
        mutuelle2.Numero = static_cast<std::uint32_t>(c.mutuelle2);
        AfxCopyField(mutuelle2.Code, "MUT2");
        AfxCopyField(mutuelle2.Nom, "Mutuelle B");
        Fixer(WMU_FIXER_PATIENT_COURANT, patient);
        Fixer(WMU_FIXER_COUVERTURE_3, regime);
        Fixer(WMU_FIXER_COUVERTURE_1, mutuelle1);
        Fixer(WMU_FIXER_COUVERTURE_2, mutuelle2);
        // The refresh comes after all four records, so that the three panes are compared in one
        // consistent state.
        Rafraichir();
        const UINT volets[] = {31210, 31211, 31212};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(c.textes[i], Texte(volets[i])) << c.nom << " " << volets[i];
            EXPECT_EQ(c.bulles[i], Bulle(volets[i])) << c.nom << " " << volets[i];
            // Width and enabled state must be the same in every case, even when the pane has no
            // text.
            EXPECT_EQ(75, Largeur(volets[i])) << c.nom << " " << volets[i];
            EXPECT_FALSE(Inactif(volets[i])) << c.nom << " " << volets[i];
        }
    }
}

TEST_F(VoletsDeStatusTest, DateAndTimePanesTakeTheirTextsWidth)
{
    Rafraichir();
    for (UINT volet : {30008u, 30009u}) {
        const std::string texte = Texte(volet);
        EXPECT_FALSE(texte.empty()) << volet;
        // "Date" and "30009" are the texts that must no longer be there once the refresh has run.
        EXPECT_NE(volet == 30008 ? "Date" : "30009", texte);
        HDC dc = GetDC(m_barre.m_hWnd);
        // The text is measured in the font of the bar itself; the default font of the device
        // context would give another width. The earlier font is selected again before the context
        // is released.
        HGDIOBJ ancienne = SelectObject(dc, reinterpret_cast<HFONT>(m_barre.SendMessage(WM_GETFONT)));
        SIZE taille{};
        GetTextExtentPoint32A(dc, texte.c_str(), static_cast<int>(texte.size()), &taille);
        SelectObject(dc, ancienne);
        ReleaseDC(m_barre.m_hWnd, dc);
        EXPECT_EQ(taille.cx, Largeur(volet)) << volet;
    }
}

TEST_F(VoletsDeStatusTest, TheStatusAnimationComesHidesAndComesBack)
{
    Rafraichir();
    // Panes without a window are disabled.
    for (UINT volet : {31200u, 31201u, 31202u}) {
        EXPECT_TRUE(Inactif(volet)) << volet;
        EXPECT_EQ(15, Largeur(volet)) << volet;
    }

    EXPECT_EQ(1, m_cadre->Envoyer(WMU_AFFICHER_ANIMATION, 0, reinterpret_cast<LPARAM>("Travail en cours")));
    // Slot 2 of m_VoletsFenetres belongs to pane 31202, as slot 0 does to pane 31200.
    CWnd* volet = m_cadre->m_VoletsFenetres[2].get();
    ASSERT_NE(nullptr, dynamic_cast<CStatusbarAnimate*>(volet));
    HWND animation = volet->m_hWnd;
    ASSERT_TRUE(IsWindow(animation));
    EXPECT_EQ(m_barre.m_hWnd, GetParent(animation));
    EXPECT_EQ(31202, GetDlgCtrlID(animation));
    EXPECT_TRUE(IsWindowVisible(animation));

    // The refresh moves it inside its pane.
    Rafraichir();
    EXPECT_FALSE(Inactif(31202));
    CRect volet31202;
    m_barre.GetItemRect(Index(31202), &volet31202);
    // The window must fill the pane less one pixel on each side. GetItemRect answers in the bar's
    // client coordinates and GetWindowRect in screen coordinates, so the latter is mapped before
    // the two are compared.
    volet31202.DeflateRect(1, 1);
    RECT place{};
    GetWindowRect(animation, &place);
    MapWindowPoints(nullptr, m_barre.m_hWnd, reinterpret_cast<POINT*>(&place), 2);
    EXPECT_EQ(volet31202, CRect(place));

    // A click on it is the main window's command of its id.
    m_cadre->m_Commandes.clear();
    // Pressing takes the mouse capture and releasing gives it back. Exactly one command must have
    // reached the frame by then, with the id in wParam and the window's handle in lParam.
    SendMessageA(animation, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(2, 2));
    EXPECT_EQ(animation, GetCapture());
    SendMessageA(animation, WM_LBUTTONUP, 0, MAKELPARAM(2, 2));
    EXPECT_EQ(nullptr, GetCapture());
    const std::vector<std::pair<WPARAM, LPARAM>> commande{{31202, reinterpret_cast<LPARAM>(animation)}};
    EXPECT_EQ(commande, m_cadre->m_Commandes);

    EXPECT_EQ(1, m_cadre->Envoyer(WMU_MASQUER_ANIMATION));
    EXPECT_FALSE(IsWindowVisible(animation));
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_AFFICHER_ANIMATION, 0, reinterpret_cast<LPARAM>("Encore")));
    // Showing it again must reuse the same window. The count of the bar's children with id 31202
    // confirms that no second one was created beside it.
    EXPECT_EQ(animation, m_cadre->m_VoletsFenetres[2]->m_hWnd);
    EXPECT_TRUE(IsWindowVisible(animation));
    int controles = 0;
    for (HWND enfant = FindWindowExA(m_barre.m_hWnd, nullptr, nullptr, nullptr); enfant;
         enfant = FindWindowExA(m_barre.m_hWnd, enfant, nullptr, nullptr))
        controles += GetDlgCtrlID(enfant) == 31202 ? 1 : 0;
    EXPECT_EQ(1, controles);

    // The command of its menu hides it through the main window.
    SendMessageA(animation, WM_COMMAND, 30721, 0);
    EXPECT_FALSE(IsWindowVisible(animation));
}

// With the bar's window gone, showing still answers 1 and leaves an object without a window in
// slot 2. A second show and a hide must cope with that half-built state.
TEST_F(VoletsDeStatusTest, AnimationWithoutStatusBarOnlyKeepsItsObject)
{
    m_barre.DestroyWindow();
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_AFFICHER_ANIMATION, 0, 0));
    // An ASSERT, since the next line dereferences the pointer.
    ASSERT_NE(nullptr, m_cadre->m_VoletsFenetres[2]);
    EXPECT_EQ(nullptr, m_cadre->m_VoletsFenetres[2]->m_hWnd);
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_AFFICHER_ANIMATION, 0, 0));
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_MASQUER_ANIMATION));
}

TEST_F(VoletsDeStatusTest, TheTitleBarHidesTheAlertPanesWindow)
{
    auto alerte = std::make_unique<CWnd>();
    ASSERT_TRUE(alerte->Create("STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &m_barre, 31200));
    // The handle is kept because the frame takes over the object on the next line, after which
    // alerte is null.
    HWND fenetre = alerte->m_hWnd;
    m_cadre->m_VoletsFenetres[0] = std::move(alerte);
    Rafraichir();
    EXPECT_FALSE(Inactif(31200));
    // The answer is 0 both with and without a window, so only the visibility tells whether
    // something was hidden.
    EXPECT_EQ(0, m_cadre->Envoyer(WMU_MASQUER_FENETRE_VOLET));
    EXPECT_FALSE(IsWindowVisible(fenetre));
    // A pane without a window: nothing to hide.
    m_cadre->m_VoletsFenetres[0].reset();
    EXPECT_EQ(0, m_cadre->Envoyer(WMU_MASQUER_FENETRE_VOLET));
}

// The same command hides the bar and then shows it, and each change must be in the settings at
// once. The default of -1 tells a missing entry from a saved 0.
TEST_F(VoletsDeStatusTest, StatusBarVisibilityIsSavedAsItChanges)
{
    ASSERT_TRUE(m_barre.GetStyle() & WS_VISIBLE);
    m_cadre->Commande(59393);
    EXPECT_FALSE(m_barre.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(0, LireApplicationIni("Propriétés\\BarreDeStatus", "Visible", -1));
    m_cadre->Commande(59393);
    EXPECT_TRUE(m_barre.GetStyle() & WS_VISIBLE);
    EXPECT_EQ(1, LireApplicationIni("Propriétés\\BarreDeStatus", "Visible", -1));
}

// The bar is never given the patient directly: the record goes to the frame, and the bar's answer
// must follow it. A patient number of 0 counts as no patient, even with the names still filled in.
TEST_F(VoletsDeStatusTest, TheTitleBarShowsThePatientTheFrameHolds)
{
    CBarreDeTitre barre;
    ASSERT_TRUE(barre.Create(m_cadre.get(), 30018, WS_CHILD | WS_VISIBLE | CBRS_TOP, 30019));
    TPatient patient{};
    patient.Numero = 31;
    AfxCopyField(patient.Nom, "MARTIN");
    AfxCopyField(patient.Prenom, "Élodie");
    Fixer(WMU_FIXER_PATIENT_COURANT, patient);
    CString nom, prenom;
    EXPECT_TRUE(barre.TextesPatient(nom, prenom));
    EXPECT_STREQ("MARTIN", nom.GetString());
    EXPECT_STREQ("Élodie", prenom.GetString());
    patient.Numero = 0;
    Fixer(WMU_FIXER_PATIENT_COURANT, patient);
    EXPECT_FALSE(barre.TextesPatient(nom, prenom));
    // The window is destroyed while the object and its parent frame both still exist.
    barre.DestroyWindow();
}
