// The colours page: what a fresh or a filled store shows, what OK writes, a
// colour picked on its button, the three resets (each writes the whole page
// at once, as it is shown, and Cancel afterwards does not take it back), the
// answer No and the right that the resets and the controls need.
#include <windows.h>

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "afx.h"
#include "app_settings_fixture.h"
#include "common32.h"
#include "common32_couleur_button.h"
#include "patient_open_fixture.h"
#include "support/dialog_answerer.h"

using namespace qxtest;

namespace {

// The position handed to Page, which also makes that page the active one, so every test starts by
// asking for it.
constexpr int kPageCouleurs = 1;
constexpr char kQuestion[] = "Revenir aux couleurs par défaut ?";
constexpr char kDroitRefuse[] = "Vous n'avez pas les droits nécessaires pour cette opération.";
constexpr char kListes[] = "Propriétés\\CQLListBoxMC";
// The red, green and blue fields of the colour dialog.
constexpr int kRouge = 706;
constexpr int kVert = 707;
constexpr int kBleu = 708;

// Every colour of the page: its button, where it is stored, and what a fresh
// store gives.
struct Couleur {
    // Doubles as the control identifier on the page, so one row is enough to read the shown colour
    // and the stored value.
    int bouton;
    const char* section;
    const char* cle;
    // A COLORREF keeps red in its lowest byte. The plain numbers read the same way: 12632256 is
    // 0xC0C0C0, a grey of 192 in each field, and 8684799 is 0x8484FF, so red 255, green 132, blue
    // 132.
    COLORREF neuve;
};
// The order of the rows matters. The reset test points into this table by index (0, 3 and 7 as
// starts, 10 for "BkgColor"), so a row added or moved in the middle must be followed there.
const Couleur kCouleurs[] = {
    {30320, "Propriétés\\Interface", "CouleurChampActif", RGB(255, 255, 255)},
    {30321, "Propriétés\\Interface", "CouleurChampInactif", RGB(226, 226, 226)},
    {30322, "Propriétés\\Interface", "CouleurChampCourant", RGB(255, 255, 204)},
    {30331, "Propriétés\\Modules\\Fiche d'Actes", "CouleurFondPlanInitial", 12632256},
    {30332, "Propriétés\\Modules\\Fiche d'Actes", "CouleurFondPlanActuel", 12632256},
    {30333, "Propriétés\\Modules\\Fiche d'Actes", "CouleurFondPlanTraitement", 12632256},
    {30334, "Propriétés\\Modules\\Fiche d'Actes", "CouleurGencive", 8684799},
    {30341, "Propriétés\\Modules\\Ordonnance", "CouleurContreIndication", 255},
    {30401, kListes, "FrgColor1", 16777215},
    {30402, kListes, "FrgColor2", 65535},
    {30403, kListes, "BkgColor", 16777215},
};
// Eleven colours; the options "ToolTip" and "ImpressionAvecCouleur" bring the page to the thirteen
// stored values.
constexpr std::size_t kNombre = std::size(kCouleurs);
using Valeurs = std::array<COLORREF, kNombre>;

// A value of each colour that no default has.
Valeurs Distinctes()
{
    // Row 0 gets RGB(10, 20, 30) and row 10 gets RGB(20, 40, 60). Red alone differs from row to
    // row, so a colour written under a neighbour's key is noticed, and no field comes near 255.
    Valeurs v{};
    for (std::size_t i = 0; i < kNombre; ++i)
        v[i] = RGB(10 + i, 20 + 2 * i, 30 + 3 * i);
    return v;
}

// Must run before the dialog is opened, since it goes straight to the store and not through the
// page.
void Stocker(const Valeurs& v)
{
    for (std::size_t i = 0; i < kNombre; ++i)
        EcrireApplicationIni(kCouleurs[i].section, kCouleurs[i].cle, static_cast<int>(v[i]));
}

// Looks only for an object already attached to the window. A missing button, or one of another
// class, gives 0xFFFFFFFF, which no RGB value can equal because its top byte is zero, so the
// comparison fails instead of crashing.
COLORREF CouleurDuBouton(HWND page, int id)
{
    auto* bouton = dynamic_cast<CQLCouleurButton*>(CWnd::FromHandlePermanent(::GetDlgItem(page, id)));
    return bouton ? bouton->GetCouleur() : 0xFFFFFFFF;
}

bool Coche(HWND fenetre, int id) { return ::IsDlgButtonChecked(fenetre, id) == BST_CHECKED; }
bool Actif(HWND fenetre, int id) { return ::IsWindowEnabled(::GetDlgItem(fenetre, id)) != FALSE; }
// Reads the control's own style bit. IsWindowVisible would also depend on the parent windows, and
// so on which page is in front.
bool Visible(HWND fenetre, int id) { return (::GetWindowLongA(::GetDlgItem(fenetre, id), GWL_STYLE) & WS_VISIBLE) != 0; }

std::string TexteDe(HWND fenetre, int id)
{
    // The zero fill gives an empty text when the control is missing; a caption longer than 255
    // characters would be cut.
    char texte[256] = {};
    ::GetDlgItemTextA(fenetre, id, texte, sizeof texte);
    return texte;
}

class PageCouleurs : public ParametresApplicationTest {
protected:
    // The stored value of every colour (kAbsent when missing).
    static std::vector<int> Stockees()
    {
        // Keeps the order of kCouleurs, so that a whole store can be compared with EnNombres in
        // one expectation.
        std::vector<int> v;
        for (const Couleur& c : kCouleurs)
            v.push_back(Nombre(c.section, c.cle));
        return v;
    }
    // The braces pick the vector's iterator range constructor, as iterators are not convertible to
    // int; each COLORREF becomes the int that Nombre returns.
    static std::vector<int> EnNombres(const Valeurs& v) { return {v.begin(), v.end()}; }
};

} // namespace

TEST_F(PageCouleurs, AFreshOrFilledStoreIsShownAndOkWritesAllThirteenValues)
{
    struct Cas {
        const char* nom;
        bool rempli;   // distinct colours and both options off stored first
    };
    // The fresh case has to come first: the OK that ends either case fills the store, and nothing
    // empties it between the two.
    for (const Cas& c : {Cas{"fresh store", false}, Cas{"filled store", true}}) {
        SCOPED_TRACE(c.nom);
        const Valeurs distinctes = Distinctes();
        Valeurs attendues{};
        for (std::size_t i = 0; i < kNombre; ++i)
            attendues[i] = c.rempli ? distinctes[i] : kCouleurs[i].neuve;
        if (c.rempli) {
            Stocker(distinctes);
            EcrireApplicationIni(kListes, "ToolTip", 0);
            EcrireApplicationIni(kListes, "ImpressionAvecCouleur", 0);
        }
        DialogAnswerer reponses;
        // The answer is queued before the command is sent, because it is played while the dialog
        // is up. The checks after the command then see what the closed dialog left behind.
        reponses.Then([&](DialogView& vue) {
            HWND page = Page(vue.Handle(), kPageCouleurs);
            ASSERT_NE(nullptr, page);
            for (std::size_t i = 0; i < kNombre; ++i)
                EXPECT_EQ(attendues[i], CouleurDuBouton(page, kCouleurs[i].bouton)) << kCouleurs[i].cle;
            // A fresh store shows both options ticked, while the filled one holds 0 for them.
            EXPECT_EQ(!c.rempli, Coche(page, 30295));
            EXPECT_EQ(!c.rempli, Coche(page, 30397));
            vue.Press(IDOK);
        });
        m_cadre.Commande(kCommande);
        // Zero pending answers proves that the steps above ran; without this, their expectations
        // could be skipped unnoticed.
        EXPECT_EQ(0u, reponses.Pending());
        // In the fresh case nothing was touched on the page, yet OK is expected to store every
        // default.
        EXPECT_EQ(EnNombres(attendues), Stockees());
        EXPECT_EQ(c.rempli ? 0 : 1, Nombre(kListes, "ToolTip"));
        EXPECT_EQ(c.rempli ? 0 : 1, Nombre(kListes, "ImpressionAvecCouleur"));
    }
}

TEST_F(PageCouleurs, ThePageTakesItsCaptionsAndHidesOnlyTheCurrentFieldColour)
{
    DialogAnswerer reponses;
    reponses.Then([&](DialogView& vue) {
        HWND page = Page(vue.Handle(), kPageCouleurs);
        ASSERT_NE(nullptr, page);
        // The plan buttons take the second line of their strings.
        EXPECT_EQ("Plan initial", TexteDe(page, 30331));
        EXPECT_EQ("Plan actuel", TexteDe(page, 30332));
        EXPECT_EQ("Plan de traitement", TexteDe(page, 30333));
        EXPECT_EQ("Gencive", TexteDe(page, 30334));
        // Button 30322 is hidden but still carries its colour: the first test reads it there and
        // finds it stored after OK.
        for (const Couleur& c : kCouleurs)
            EXPECT_EQ(c.bouton != 30322, Visible(page, c.bouton)) << c.cle;
        vue.Press(IDCANCEL);
    });
    m_cadre.Commande(kCommande);
    EXPECT_EQ(0u, reponses.Pending());
    EXPECT_EQ(std::vector<int>(kNombre, kAbsent), Stockees()) << "Cancel writes nothing";
}

TEST_F(PageCouleurs, AColourPickedOnItsButtonIsWrittenWithOk)
{
    DialogAnswerer reponses;
    // Declared outside the steps because a later step uses the handle after the one that set it
    // has returned.
    HWND page = nullptr;
    reponses
        .Then([&](DialogView& vue) {
            page = Page(vue.Handle(), kPageCouleurs);
            Presser(page, 30334);
        })
        .Then([&](DialogView& choix) {
            choix.SetText(kRouge, "12");
            choix.SetText(kVert, "34");
            choix.SetText(kBleu, "56");
            choix.Press(IDOK);
            // The button can take its new colour only once the colour dialog has closed, so the
            // check and the closing of the settings dialog are put off until after that.
            Ensuite([&] {
                EXPECT_EQ(RGB(12, 34, 56), CouleurDuBouton(page, 30334));
                FinirParametres(IDOK);
            });
        });
    m_cadre.Commande(kCommande);
    EXPECT_EQ(0u, reponses.Pending());
    // The stored number is 12 + 34 * 256 + 56 * 65536 = 3678732, red being the lowest byte.
    EXPECT_EQ(static_cast<int>(RGB(12, 34, 56)), Nombre("Propriétés\\Modules\\Fiche d'Actes", "CouleurGencive"));
}

TEST_F(PageCouleurs, EachResetAnsweredYesWritesTheWholePageAsShownAndSurvivesCancel)
{
    struct Cas {
        int bouton;
        // With the size of defauts this gives the rows 0 to 2, 3 to 6 and 7. The list colours,
        // rows 8 to 10, belong to no reset.
        std::size_t premiere;   // the colours it restores, in table order
        std::vector<COLORREF> defauts;
    };
    const Cas cas[] = {
        {30330, 0, {RGB(255, 255, 255), RGB(226, 226, 226), RGB(255, 255, 204)}},
        {30335, 3, {12632256, 12632256, 12632256, 8684799}},
        {30340, 7, {255}},
    };
    // Each turn stores all the values again, so what the previous reset wrote does not leak into
    // the next case.
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.bouton);
        const Valeurs stockees = Distinctes();
        Stocker(stockees);
        EcrireApplicationIni(kListes, "ToolTip", 1);
        // Removed on purpose: the 1 expected at the end can then only come from the reset writing
        // the whole page, whose box shows ticked when the value is missing.
        EffacerValeur(kListes, "ImpressionAvecCouleur");
        // The list background colour is changed on the page first, and the
        // tooltip box cleared, neither saved by OK.
        Valeurs attendues = stockees;
        // Row 10 is "BkgColor", the button 30403 pressed below. For the second case the outcome is
        // rows 3 to 6 at their defaults, this row at RGB(1, 2, 3) and the others as stored.
        attendues[10] = RGB(1, 2, 3);
        for (std::size_t i = 0; i < c.defauts.size(); ++i)
            attendues[c.premiere + i] = c.defauts[i];
        HWND page = nullptr;
        DialogAnswerer reponses;
        reponses
            .Then([&](DialogView& vue) {
                page = Page(vue.Handle(), kPageCouleurs);
                // The stored 1 shows the box ticked, so one click clears it and the reset must
                // write 0.
                Cliquer(page, 30295);
                Presser(page, 30403);
            })
            .Then([&](DialogView& choix) {
                choix.SetText(kRouge, "1");
                choix.SetText(kVert, "2");
                choix.SetText(kBleu, "3");
                choix.Press(IDOK);
                Ensuite([&] { Presser(page, c.bouton); });
            })
            .Then([&](DialogView& question) {
                EXPECT_EQ(kQuestion, question.MessageText());
                question.Press(IDYES);
                Ensuite([&] {
                    // Written at once, and shown.
                    EXPECT_EQ(EnNombres(attendues), Stockees());
                    for (std::size_t i = 0; i < kNombre; ++i)
                        EXPECT_EQ(attendues[i], CouleurDuBouton(page, kCouleurs[i].bouton)) << kCouleurs[i].cle;
                    FinirParametres(IDCANCEL);
                });
            });
        m_cadre.Commande(kCommande);
        EXPECT_EQ(0u, reponses.Pending());
        // The same comparison again, now after Cancel, which must leave the reset's writing in
        // place.
        EXPECT_EQ(EnNombres(attendues), Stockees());
        EXPECT_EQ(0, Nombre(kListes, "ToolTip"));
        EXPECT_EQ(1, Nombre(kListes, "ImpressionAvecCouleur"));
    }
}

TEST_F(PageCouleurs, AnswerNoOrARefusedRightChangesNothing)
{
    struct Cas {
        const char* nom;
        bool droitRefuse;
        int bouton;
    };
    const Cas cas[] = {
        {"No to the interface colours", false, 30330},
        {"No to the chart colours", false, 30335},
        {"No to the prescription colour", false, 30340},
        {"right refused, interface colours", true, 30330},
        {"right refused, chart colours", true, 30335},
        {"right refused, prescription colour", true, 30340},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const Valeurs stockees = Distinctes();
        Stocker(stockees);
        EcrireApplicationIni(kListes, "ToolTip", 1);
        EffacerValeur(kListes, "ImpressionAvecCouleur");
        // The two logins differ by the bit 0x04 alone, so that is the level the page asks for;
        // 0x01 by itself leaves its controls greyed.
        if (c.droitRefuse)
            ConnecterAvecDroitParametres(0x01);
        else
            ConnecterAvecDroitParametres(0x05);
        HWND page = nullptr;
        DialogAnswerer reponses;
        reponses
            .Then([&](DialogView& vue) {
                page = Page(vue.Handle(), kPageCouleurs);
                for (const Couleur& couleur : kCouleurs)
                    EXPECT_EQ(!c.droitRefuse, Actif(page, couleur.bouton)) << couleur.cle;
                for (int id : {30330, 30335, 30340, 30295, 30397})
                    EXPECT_EQ(!c.droitRefuse, Actif(page, id)) << id;
                // Clicking the box leaves it changed on the page only.
                ::SendMessageA(::GetDlgItem(page, 30295), BM_SETCHECK, BST_UNCHECKED, 0);
                // The reset button is greyed when the right is refused, but the click is given to
                // the page itself, so the page's own check of the right has to answer. The box was
                // cleared by BM_SETCHECK, which works on a greyed control too.
                Presser(page, c.bouton);
            })
            .Then([&](DialogView& message) {
                // Without the right the refusal takes the place of the question, so the user is
                // never asked to confirm.
                EXPECT_EQ(c.droitRefuse ? kDroitRefuse : kQuestion, message.MessageText());
                message.Press(c.droitRefuse ? IDOK : IDNO);
                Ensuite([] { FinirParametres(IDCANCEL); });
            });
        m_cadre.Commande(kCommande);
        EXPECT_EQ(0u, reponses.Pending());
        EXPECT_EQ(EnNombres(stockees), Stockees());
        EXPECT_EQ(1, Nombre(kListes, "ToolTip"));
        // Still missing, which shows that the page was not written at all: a reset that goes
        // through would have stored 1 here.
        EXPECT_EQ(kAbsent, Nombre(kListes, "ImpressionAvecCouleur"));
    }
}
