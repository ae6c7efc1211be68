// The reminder-mode dialog opened from the correspondents page: what it
// shows for the reminder bytes of the record, what OK and Cancel leave in
// them (the record saved and read back), and a new record's second opening.
#include <gtest/gtest.h>

#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "page_correspondants_fixture.h"

using namespace qxtest;

namespace {

constexpr int kAucun = 10071;
constexpr int kCases[5] = {10071, 10072, 10073, 10074, 10075};

using Octets = std::vector<int>; // none, SMS, e-mail, letter, telephone

Octets OctetsDe(const TPatient& p)
{
    return {p.RappelAucun, p.RappelSMS, p.RappelEmail, p.RappelCourrier, p.RappelTelephone};
}

void FixeOctets(TPatient& p, const Octets& o)
{
    p.RappelAucun = static_cast<std::uint8_t>(o[0]);
    p.RappelSMS = static_cast<std::uint8_t>(o[1]);
    p.RappelEmail = static_cast<std::uint8_t>(o[2]);
    p.RappelCourrier = static_cast<std::uint8_t>(o[3]);
    p.RappelTelephone = static_cast<std::uint8_t>(o[4]);
}

// What the user does in the dialog: box clicks as a user makes them (the
// box turns over, then the dialog hears of it), then the last button.
struct Geste {
    std::vector<int> clics;
    int bouton; // IDOK or IDCANCEL; an OK that leaves the dialog open is followed by Cancel
};

struct Vu {
    Octets coches;  // checked boxes at opening
    Octets actives; // enabled boxes at opening
    bool resteOuvert = false;
};

void CliquerCase(DialogView& d, int id)
{
    HWND c = GetDlgItem(d.Handle(), id);
    SendMessageA(c, BM_SETCHECK, SendMessageA(c, BM_GETCHECK, 0, 0) == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED, 0);
    SendMessageA(d.Handle(), WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(c));
}

DialogAnswerer::Handler Repondre(const Geste& geste, Vu& vu)
{
    return [geste, &vu](DialogView& d) {
        vu.coches.clear();
        vu.actives.clear();
        for (int id : kCases) {
            vu.coches.push_back(d.IsChecked(id) ? 1 : 0);
            vu.actives.push_back(d.IsEnabled(id) ? 1 : 0);
        }
        for (int id : geste.clics)
            CliquerCase(d, id);
        if (geste.bouton == IDOK) {
            SendMessageA(d.Handle(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
            // Still in its modal loop: the user gives up.
            CWnd* dialogue = CWnd::FromHandlePermanent(d.Handle());
            vu.resteOuvert = dialogue && dialogue->ContinueModal();
            if (vu.resteOuvert)
                d.Press(IDCANCEL);
        } else {
            d.Press(IDCANCEL);
        }
    };
}

class DialogueRappels : public PageCorrespondantsTest {
protected:
    Vu OuvrirDialogue(HWND page, const Geste& geste)
    {
        Vu vu;
        DialogAnswerer repondeur;
        repondeur.Then(Repondre(geste, vu));
        Clic(page, kBoutonRappel);
        EXPECT_EQ(1u, repondeur.Seen().size());
        if (!repondeur.Seen().empty()) {
            EXPECT_EQ(Chaine(10070), repondeur.Seen()[0].title);
        }
        return vu;
    }
};

} // namespace

TEST_F(DialogueRappels, AnExistingRecordShowsAndKeepsTheModesAsTheDialogIsAnswered)
{
    struct Cas {
        const char* nom;
        Octets avant;
        Geste geste;
        Octets coches;
        Octets actives;
        bool resteOuvert;
        Octets apres;
    };
    const Octets toutes = {1, 1, 1, 1, 1};
    const Cas cas[] = {
        {"aucun octet, Annuler", {0, 0, 0, 0, 0}, {{}, IDCANCEL}, {0, 1, 1, 1, 1}, toutes, false, {0, 0, 0, 1, 1}},
        {"aucun octet, OK", {0, 0, 0, 0, 0}, {{}, IDOK}, {0, 1, 1, 1, 1}, toutes, false, {0, 1, 1, 1, 1}},
        {"OK sans rien de coché", {0, 1, 0, 0, 0}, {{10072}, IDOK}, {0, 1, 0, 0, 0}, toutes, true, {0, 1, 0, 0, 0}},
        {"aucun rappel après des modes", {0, 0, 1, 1, 0}, {{10072, kAucun}, IDOK}, {0, 0, 1, 1, 0}, toutes, false,
         {1, 0, 0, 0, 0}},
        {"aucun rappel enregistré", {1, 1, 0, 0, 0}, {{}, IDOK}, {1, 0, 0, 0, 0}, {1, 0, 0, 0, 0}, false,
         {1, 0, 0, 0, 0}},
        {"aucun rappel décoché puis un mode", {1, 0, 0, 0, 0}, {{kAucun, 10075}, IDOK}, {1, 0, 0, 0, 0},
         {1, 0, 0, 0, 0}, false, {0, 0, 0, 0, 1}},
        {"un mode coché ôte aucun rappel", {0, 0, 0, 1, 0}, {{kAucun, kAucun, 10073}, IDOK}, {0, 0, 0, 1, 0}, toutes,
         false, {0, 0, 1, 0, 0}},
        {"modes annulés", {0, 1, 0, 1, 0}, {{10073}, IDCANCEL}, {0, 1, 0, 1, 0}, toutes, false, {0, 1, 0, 1, 0}},
    };
    int numero = 20;
    for (const Cas& c : cas) {
        TPatient p = PatientMarque(++numero, "RAPPEL");
        FixeOctets(p, c.avant);
        ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(p)) << c.nom;
        HWND page = OuvrirLaPage(numero);
        ASSERT_NE(nullptr, page) << c.nom;
        Cliquer(ID_ACTION_MODIFIER);
        const Vu vu = OuvrirDialogue(page, c.geste);
        EXPECT_EQ(c.coches, vu.coches) << c.nom;
        EXPECT_EQ(c.actives, vu.actives) << c.nom;
        EXPECT_EQ(c.resteOuvert, vu.resteOuvert) << c.nom;
        EXPECT_EQ(std::vector<std::string>{}, Enregistrer()) << c.nom;
        EXPECT_EQ(c.apres, OctetsDe(Lu(numero))) << c.nom;
        PostesAuCadre();
        Fermer();
    }
}

TEST_F(DialogueRappels, TheSummaryShowsNoReminderAloneAndARecordWithoutModesAsAllFour)
{
    struct Cas {
        Octets octets;
        std::string attendu;
    };
    const std::string quatre =
        Chaine(10079) + " " + Chaine(10072) + ", " + Chaine(10073) + ", " + Chaine(10074) + ", " + Chaine(10075);
    const Cas cas[] = {
        {{0, 0, 0, 0, 0}, quatre},
        {{1, 0, 0, 0, 0}, Chaine(10071)},
        {{0, 0, 1, 0, 1}, Chaine(10079) + " " + Chaine(10073) + ", " + Chaine(10075)},
        {{1, 1, 0, 0, 0}, Chaine(10079) + " " + Chaine(10071) + ", " + Chaine(10072)},
    };
    int numero = 40;
    for (const Cas& c : cas) {
        TPatient p = PatientMarque(++numero, "RESUME");
        FixeOctets(p, c.octets);
        ASSERT_EQ(BT_OK, GetBtrieveLesPatients()->Insert(p));
        HWND page = OuvrirLaPage(numero);
        ASSERT_NE(nullptr, page);
        EXPECT_EQ(c.attendu, TexteDe(page, kBoutonRappel)) << numero;
        Fermer();
    }
}

TEST_F(DialogueRappels, ANewRecordShowsTheFourModesUntilAnOkThenWhatWasChosen)
{
    InsererPatient(3, "AUTRE");
    Ouvrir(3);
    EXPECT_EQ(0, Cliquer(ID_ACTION_NOUVEAU_PATIENT));
    ExecuterPostes();
    ASSERT_EQ(2, Mode());
    HWND page = MontrerLaPage();
    ASSERT_NE(nullptr, page);
    // Cancel before any OK: the four modes.
    Vu vu = OuvrirDialogue(page, {{10072}, IDCANCEL});
    EXPECT_EQ((Octets{0, 1, 1, 1, 1}), vu.coches);
    // The first OK: text message and telephone.
    vu = OuvrirDialogue(page, {{10073, 10074}, IDOK});
    EXPECT_EQ((Octets{0, 1, 1, 1, 1}), vu.coches);
    EXPECT_EQ(Chaine(10079) + " " + Chaine(10072) + ", " + Chaine(10075), TexteDe(page, kBoutonRappel));
    // The second opening shows them; with every mode unchecked and OK
    // refused, Cancel keeps them.
    vu = OuvrirDialogue(page, {{10072, 10075}, IDOK});
    EXPECT_EQ((Octets{0, 1, 0, 0, 1}), vu.coches);
    EXPECT_TRUE(vu.resteOuvert);
    EXPECT_EQ(Chaine(10079) + " " + Chaine(10072) + ", " + Chaine(10075), TexteDe(page, kBoutonRappel));
}
