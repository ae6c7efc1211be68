// The title bar in the test's own process, over a main window that answers
// the current patient and records what the bar sends and posts it: the
// clicks on and around the patient box, its context menu, the text toggle,
// the layout, the paint without a patient, the patient's lines and the
// colour presets.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "BarreDeTitre.h"
#include "common32.h"
#include "records/TPatient.h"
#include "startup_fixture.h"
#include "support/app_folder.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// The defaulted comparison covers all three fields, which lets whole vectors of messages be
// compared, order included.
struct Recu {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
    bool operator==(const Recu&) const = default;
};

// The main window as the bar sees it: the current patient, and a record of
// every private message it receives.
class CPrincipaleTemoin : public CWnd {
public:
    TPatient m_Patient{};
    std::vector<Recu> m_Recus;

    // The messages received, without the patient questions of the paints.
    std::vector<Recu> Demandes() const
    {
        std::vector<Recu> demandes;
        for (const Recu& recu : m_Recus)
            if (recu.message != WMU_PATIENT_COURANT)
                demandes.push_back(recu);
        return demandes;
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // Messages from WM_USER to WM_USER + 999 are recorded and stop here. The patient question
        // is answered with the address of m_Patient, so a test changes the current patient by
        // writing to that member; the others get 0.
        if (message >= WM_USER && message < WM_USER + 1000) {
            m_Recus.push_back({message, wParam, lParam});
            return message == WMU_PATIENT_COURANT ? reinterpret_cast<LRESULT>(&m_Patient) : 0;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Empties the thread's queue and returns without waiting. A posted message reaches the main window
// only through this call, whereas a sent one is there already.
void Pomper()
{
    MSG msg;
    while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageA(&msg);
    }
}

LPARAM Point(int x, int y)
{
    return MAKELPARAM(x, y);
}

class BarreDeTitreTest : public ::testing::Test {
protected:
    static constexpr int kLargeurBarre = 600;

    // The resource module has to be registered before the bar is created from its template, and
    // the main window must exist as its parent. The fixed size of 600 by 68 is what the
    // coordinates in the tests are worked out from.
    void SetUp() override
    {
        m_poste = std::make_unique<PosteDeTest>();
        // An application object that already exists is used as it is; m_app then stays empty and
        // TearDown destroys nothing.
        if (!AfxGetApp())
            m_app = std::make_unique<CWinApp>("test_titlebar");
        // The bar's template and pictures are the program's resources.
        m_programme = LoadLibraryExA(BinPath("QUARTEX.exe").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(nullptr, m_programme);
        AfxAddResourceModule(m_programme);
        ASSERT_TRUE(m_principale.CreateEx(0, AfxRegisterWndClass(0), "principale", WS_OVERLAPPEDWINDOW, 0, 0, 800,
                                          600, nullptr, nullptr));
        AfxGetApp()->m_pMainWnd = &m_principale;
        m_principale.ShowWindow(SW_SHOWNA);
        m_barre = std::make_unique<CBarreDeTitre>();
        ASSERT_TRUE(m_barre->Create(&m_principale, 30018, WS_CHILD | WS_VISIBLE | CBRS_TOP, 30019));
        m_barre->MoveWindow(0, 0, kLargeurBarre, 68, TRUE);
        m_principale.m_Patient.Numero = 12;
        AfxCopyField(m_principale.m_Patient.Nom, "DUPONT");
        AfxCopyField(m_principale.m_Patient.Prenom, "Jean");
        // Whatever creation and the first paints have caused is handled and then forgotten, so
        // that each test starts with an empty record.
        Pomper();
        m_principale.m_Recus.clear();
    }
    // The bar's window goes before its parent, and the program's module is freed only when the
    // windows using its resources are gone.
    void TearDown() override
    {
        if (m_barre && m_barre->m_hWnd)
            m_barre->DestroyWindow();
        m_barre.reset();
        if (AfxGetApp())
            AfxGetApp()->m_pMainWnd = nullptr;
        m_principale.DestroyWindow();
        AfxRemoveResourceModule(m_programme);
        if (m_programme)
            FreeLibrary(m_programme);
        m_app.reset();
        m_poste.reset();
    }

    // Sends straight to the bar's window procedure, so the handler has finished when this returns.
    LRESULT ABarre(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::SendMessageA(m_barre->m_hWnd, message, wParam, lParam);
    }

    std::unique_ptr<PosteDeTest> m_poste;
    std::unique_ptr<CWinApp> m_app;
    HMODULE m_programme = nullptr;
    CPrincipaleTemoin m_principale;
    std::unique_ptr<CBarreDeTitre> m_barre;
};

} // namespace

// The cases sit on the edges of the box. Left and top belong to it (43, 15), while 42 and 410 are
// outside. Clicks above or below it within its span close, and clicks beside it do nothing.
TEST_F(BarreDeTitreTest, LeftClicksInsideAndAroundThePatientBox)
{
    // The box spans x 43 to 2 * 600 / 3 + 10 = 410, y 15 to 51.
    struct Cas {
        const char* nom;
        int x;
        int y;
        std::vector<Recu> envoyes;  // received before the click returns
        std::vector<Recu> postes;   // received from the queue afterwards
    };
    const Recu recherche{WMU_ACTION_BUTTON_LEFT_CLICK, 24527, 0};
    const Recu fermeture{WMU_ACTION_BUTTON_LEFT_CLICK, 24515, 0};
    const Cas cas[] = {
        {"inside", 200, 30, {}, {recherche}},
        {"inside, top-left corner", 43, 15, {}, {recherche}},
        {"just above", 200, 14, {fermeture}, {}},
        {"below", 409, 60, {fermeture}, {}},
        {"left of the box", 42, 30, {}, {}},
        {"right of the box", 410, 30, {}, {}},
    };
    for (const Cas& c : cas) {
        // Emptying the record twice separates the two ways of delivery: what is there after the
        // click was sent, and what appears after Pomper was posted.
        m_principale.m_Recus.clear();
        ABarre(WM_LBUTTONDOWN, MK_LBUTTON, Point(c.x, c.y));
        ABarre(WM_LBUTTONUP, 0, Point(c.x, c.y));
        EXPECT_EQ(c.envoyes, m_principale.Demandes()) << c.nom;
        m_principale.m_Recus.clear();
        Pomper();
        EXPECT_EQ(c.postes, m_principale.Demandes()) << c.nom;
    }
}

TEST_F(BarreDeTitreTest, ContextMenuInsideTheBoxOpensTheAppointmentList)
{
    POINT ecran{100, 30};
    // WM_CONTEXTMENU carries screen coordinates, unlike the mouse button messages, so the point
    // inside the box is converted first.
    ClientToScreen(m_barre->m_hWnd, &ecran);
    ABarre(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(m_barre->m_hWnd), MAKELPARAM(ecran.x, ecran.y));
    EXPECT_EQ((std::vector<Recu>{{WMU_OUVRIR_DIALOGUE_PARAMETRAGE, 15, 0}}), m_principale.Demandes());
}

// With y from 15 to 51 for the box, 5 lies above it and 60 below, and each click there flips the
// flag once. At x = 20 the point is left of the span that starts at 43. The toggle stays within
// the bar: the main window receives no request.
TEST_F(BarreDeTitreTest, RightClickAboveOrBelowTheBoxTogglesTheTexts)
{
    ASSERT_TRUE(m_barre->m_bAfficheTexte);
    ABarre(WM_RBUTTONUP, 0, Point(200, 5));
    EXPECT_FALSE(m_barre->m_bAfficheTexte);
    ABarre(WM_RBUTTONUP, 0, Point(200, 60));
    EXPECT_TRUE(m_barre->m_bAfficheTexte);
    // Outside the box's span nothing changes.
    ABarre(WM_RBUTTONUP, 0, Point(20, 5));
    EXPECT_TRUE(m_barre->m_bAfficheTexte);
    EXPECT_TRUE(m_principale.Demandes().empty());
}

TEST_F(BarreDeTitreTest, LayoutOfTheBarAndItsControls)
{
    RECT boite{};
    EXPECT_EQ(&boite, m_barre->RectPatient(&boite));
    EXPECT_EQ(CRect(43, 15, 2 * kLargeurBarre / 3 + 10, 51), CRect(boite));

    // A main window whose client area is 900 pixels wide.
    RECT fenetre{0, 0, 900, 500};
    // MoveWindow takes the outer size, so the borders and caption are added to the wanted client
    // area first. FALSE says that the window has no menu.
    AdjustWindowRectEx(&fenetre, static_cast<DWORD>(GetWindowLongA(m_principale.m_hWnd, GWL_STYLE)), FALSE,
                       static_cast<DWORD>(GetWindowLongA(m_principale.m_hWnd, GWL_EXSTYLE)));
    m_principale.MoveWindow(0, 0, fenetre.right - fenetre.left, fenetre.bottom - fenetre.top, TRUE);
    ASSERT_EQ(900, m_principale.GetClientRect().Width());
    // The width follows the main window's client area, not the 600 pixels the bar has now. Without
    // a main window it becomes 32767, and the height stays 68 in both cases.
    EXPECT_EQ(CSize(304, 68), m_barre->CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK));
    AfxGetApp()->m_pMainWnd = nullptr;
    EXPECT_EQ(CSize(32767, 68), m_barre->CalcDynamicLayout(-1, LM_HORZ | LM_HORZDOCK));
    // Put back at once, because the bar still belongs to this main window.
    AfxGetApp()->m_pMainWnd = &m_principale;

    // The arrows, taken over by the bar's buttons, one above the other.
    HWND precedent = GetDlgItem(m_barre->m_hWnd, 30186);
    HWND suivant = GetDlgItem(m_barre->m_hWnd, 30187);
    // Equal handles show that the button objects are attached to the template's own controls and
    // are not extra windows.
    EXPECT_EQ(precedent, m_barre->m_BoutonPrecedent.m_hWnd);
    EXPECT_EQ(suivant, m_barre->m_BoutonSuivant.m_hWnd);
    EXPECT_EQ(24116u, m_barre->m_BoutonPrecedent.GetIdImage());
    EXPECT_EQ(24119u, m_barre->m_BoutonSuivant.GetIdImage());
    // Gives a control's rectangle in the bar's client coordinates, so that the expected values do
    // not depend on where the window is on the screen.
    auto place = [&](HWND controle) {
        RECT r{};
        GetWindowRect(controle, &r);
        MapWindowPoints(nullptr, m_barre->m_hWnd, reinterpret_cast<POINT*>(&r), 2);
        return CRect(r);
    };
    EXPECT_EQ(CRect(10, 10, 37, 32), place(precedent));
    EXPECT_EQ(CRect(10, 35, 37, 57), place(suivant));
    EXPECT_TRUE(place(GetDlgItem(m_barre->m_hWnd, 30185)).IsRectEmpty());
    EXPECT_FALSE(IsWindowVisible(GetDlgItem(m_barre->m_hWnd, 30188)));
    // The tab control exists, empty and hidden.
    HWND onglets = GetDlgItem(m_barre->m_hWnd, 1000);
    ASSERT_NE(nullptr, onglets);
    EXPECT_FALSE(IsWindowVisible(onglets));
    EXPECT_EQ(0, TabCtrl_GetItemCount(onglets));
}

TEST_F(BarreDeTitreTest, EveryPaintWithoutPatientHidesTheAlertPane)
{
    // UpdateWindow paints before it returns, so no pumping is needed. The record is returned
    // whole, without the filter of Demandes, because the patient question is part of what is
    // checked.
    auto peindre = [&] {
        m_principale.m_Recus.clear();
        m_barre->Invalidate(TRUE);
        m_barre->UpdateWindow();
        return m_principale.m_Recus;
    };
    EXPECT_EQ((std::vector<Recu>{{WMU_PATIENT_COURANT, 0, 0}}), peindre());
    m_principale.m_Patient.Numero = 0;
    const std::vector<Recu> attendus{{WMU_PATIENT_COURANT, 0, 0}, {WMU_MASQUER_FENETRE_VOLET, 0, 0}};
    EXPECT_EQ(attendus, peindre());
    // The second identical paint shows that the hide request is repeated each time, not sent only
    // when the patient changes.
    EXPECT_EQ(attendus, peindre());
}

// The birthday lies ten days back, so the fortieth year is complete whatever day the test runs.
// The age appears only when the setting is 1 and a birth date is there; a date of 0 leaves the
// first name without parentheses.
TEST_F(BarreDeTitreTest, PatientLinesWithTheAgeWhenAsked)
{
    // Born forty years and ten days ago.
    int jour = 0, mois = 0, annee = 0, h = 0, m = 0, s = 0;
    ASSERT_TRUE(DecomposeDate(DonneDateDuJour() - 10, jour, mois, annee, h, m, s));
    const UINT32 naissance = CompacteDateNaissance(jour, mois, annee - 40);
    struct Cas {
        int afficheAge;
        UINT32 naissance;
        const char* prenom;
    };
    const Cas cas[] = {
        {0, naissance, "Jean"},
        {1, naissance, "Jean (40 ans)"},
        {1, 0, "Jean"},  // no age text: no parentheses
    };
    for (const Cas& c : cas) {
        EcrireApplicationIni("Propriétés\\BarreDeTitre", "AfficheAgeDuPatient", c.afficheAge);
        // Writes the four bytes of the packed date as they are, without any conversion to the
        // field's own type.
        std::memcpy(&m_principale.m_Patient.DateNaissance, &c.naissance, sizeof c.naissance);
        CString nom, prenom;
        EXPECT_TRUE(m_barre->TextesPatient(nom, prenom));
        EXPECT_STREQ("DUPONT", nom.GetString());
        EXPECT_STREQ(c.prenom, prenom.GetString()) << c.afficheAge << " " << c.naissance;
    }
    m_principale.m_Patient.Numero = 0;
    // The strings start filled, so the checks prove that a call without a patient empties them as
    // well as returning false.
    CString nom = "x", prenom = "y";
    EXPECT_FALSE(m_barre->TextesPatient(nom, prenom));
    EXPECT_TRUE(nom.IsEmpty());
    EXPECT_TRUE(prenom.IsEmpty());
}

TEST_F(BarreDeTitreTest, ColourPresetsAndThePatientBoxColour)
{
    ABarre(WM_COMMAND, 32828, 0);
    EXPECT_EQ(RGB(0, 0, 128), m_barre->m_clrFond);
    // The queue is emptied before the comparison, so posted messages count too. The three must
    // arrive in exactly this order.
    Pomper();
    const std::vector<Recu> attendus{{WMU_COULEURS_PREDEFINIES_3, RGB(0, 0, 128), 0},
                                     {WMU_FIXER_COULEURS_BARRE_MODULE, 1, 0},
                                     {WMU_REDESSINER_BARRE_ACTION, 1, 0}};
    EXPECT_EQ(attendus, m_principale.Demandes());

    // The practitioner's colour for the box; the text takes its inverse.
    const COLORREF clair = RGB(250, 240, 200);
    m_barre->RelireCouleurs(clair);
    EXPECT_EQ(clair, m_barre->m_clrCadrePatient);
    EXPECT_EQ(DonneCouleurDeTexteInversee(clair), m_barre->m_clrTexte);
    // The settings hold the colour as an integer: RGB(250, 240, 200) is 200 * 65536 + 240 * 256 +
    // 250 = 13168890. No RGB value is negative, so the default of -1 can only mean a missing
    // entry.
    EXPECT_EQ(static_cast<int>(clair), LireApplicationIni("Propriétés\\BarreDeTitre", "EditRectColor", -1));
    EXPECT_EQ(static_cast<int>(m_barre->m_clrTexte),
              LireApplicationIni("Propriétés\\BarreDeBoutonDeModule", "FrgColor", -1));
}
