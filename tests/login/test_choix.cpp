// The practitioner, pseudo-practitioner, user and chair commands of the main
// menu, on the frame in the test's own process.
#include "login_fixture.h"

#include <algorithm>

#include "common32.h"
#include "informe_codes.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// Starts with three practitioners on file and number 3 current, without opening a session: the
// menu numbers and the document are filled in by hand. Only 7 has a linked practitioner, and only
// 3 has no password.
class Choix : public SessionDuPoste {
protected:
    void SetUp() override
    {
        SessionDuPoste::SetUp();
        AjouterPraticien(7, "AAA", "Martin", "secret", /*lie=*/9);
        AjouterPraticien(9, "BBB", "Durand", "autre");
        AjouterPraticien(3, "CCC", "Petit");
        // The position in this array is the offset of the menu command from 30220: 30220 chooses
        // 7, 30221 chooses 9 and 30222 chooses 3.
        Cadre().m_NumerosPraticiens[0] = 7;
        Cadre().m_NumerosPraticiens[1] = 9;
        Cadre().m_NumerosPraticiens[2] = 3;
        Doc().m_Praticien = LirePraticien(3);
        Doc().m_PraticienSession = Doc().m_Praticien;
        Notifications();
    }

    // Each call empties the queue, so a second check in the same test sees only what was posted
    // after the first.
    bool Notifie(WPARAM code, LPARAM valeur)
    {
        const auto vues = Notifications();
        return std::find(vues.begin(), vues.end(), std::make_pair(code, valeur)) != vues.end();
    }
};

} // namespace

TEST_F(Choix, PractitionerChosenWithItsPasswordBecomesCurrentWithItsLinkedOne)
{
    // Set beforehand so that the choice has a flag to clear.
    Doc().m_bPseudoPraticien1 = TRUE;
    DialogAnswerer reponses;
    reponses.Then(Taper("secret"));
    Cadre().Commande(30220);
    // Nothing pending means that the password dialog really appeared and was answered.
    EXPECT_EQ(0u, reponses.Pending());
    EXPECT_EQ(7, Doc().m_Praticien.Numero);
    EXPECT_EQ(9, Doc().m_PraticienSession.Numero);
    EXPECT_FALSE(Doc().m_bPseudoPraticien1);
    EXPECT_EQ(7, LireApplicationIni("Praticien", "Index", 0));
    EXPECT_TRUE(Notifie(INFORME_PRATICIEN_CHANGE, 7));
    // Unlike the session opening, the choice stamps nobody.
    EXPECT_EQ(0u, LirePraticien(7).DateDerniereSession);
}

TEST_F(Choix, RefusedPasswordOrTheCurrentPractitionerChangesNothing)
{
    {
        DialogAnswerer reponses;
        // The second answer closes the box that reports the refusal.
        reponses.Then(Taper("faux")).ThenPress(IDOK);
        Cadre().Commande(30221);
        EXPECT_EQ(0u, reponses.Pending());
    }
    EXPECT_EQ(3, Doc().m_Praticien.Numero);
    {
        // Already current: no password asked, nothing sent.
        DialogAnswerer reponses;
        Cadre().Commande(30222);
        EXPECT_TRUE(reponses.Seen().empty());
    }
    EXPECT_FALSE(Notifie(INFORME_PRATICIEN_CHANGE, 3));
    // An entry that names nobody.
    Cadre().Commande(30229);
    // 30229 is position 9 of the menu numbers, which SetUp left unfilled.
    EXPECT_EQ(3, Doc().m_Praticien.Numero);
}

TEST_F(Choix, PractitionerWithoutLinkIsAlsoTheSessionsPractitioner)
{
    // Number 7 becomes current while the session's practitioner is still 3 from SetUp, so finding
    // 9 in both afterwards shows that both were replaced.
    Doc().m_Praticien = LirePraticien(7);
    DialogAnswerer reponses;
    reponses.Then(Taper("autre"));
    Cadre().Commande(30221);
    EXPECT_EQ(9, Doc().m_Praticien.Numero);
    EXPECT_EQ(9, Doc().m_PraticienSession.Numero);
}

TEST_F(Choix, PseudoPractitionersWithTheirPasswords)
{
    // Changed in memory only, which is enough for the menu commands; the session tests write the
    // record because the opening reads it again.
    AfxCopyField(Cabinet().MotDePassePseudoPraticien1, "scm");
    AfxCopyField(Cabinet().MotDePassePseudoPraticien3, "scp");
    const struct {
        UINT commande;
        const char* tape;  // nullptr: no password stored, no dialog
        int k;
        const char* titre;
    } cas[] = {
        {30560, "scm", 1, "Tous les praticiens (SCM)"},
        {30561, nullptr, 2, "Société d'exercice (SEL)"},
        {30568, "scp", 3, "Société civile (SCP)"},
    };
    // The flag of one round is still set when the next begins, so these checks also show that
    // choosing one pseudo-practitioner clears the others.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.commande);
        DialogAnswerer reponses;
        if (c.tape)
            reponses.Then(Taper(c.tape));
        Cadre().Commande(c.commande);
        EXPECT_EQ(0u, reponses.Pending());
        EXPECT_EQ(c.k == 1, !!Doc().m_bPseudoPraticien1);
        EXPECT_EQ(c.k == 2, !!Doc().m_bPseudoPraticien2);
        EXPECT_EQ(c.k == 3, !!Doc().m_bPseudoPraticien3);
        EXPECT_EQ(std::string(c.titre), Doc().GetTitle().GetString());
        // Pseudo-practitioners are announced by negative numbers: the third posts -3.
        EXPECT_TRUE(Notifie(INFORME_PRATICIEN_CHANGE, -c.k));
    }
    // Refused: the pseudo-practitioner stays as it was.
    DialogAnswerer reponses;
    // The third is in force after the loop, and a refused request for the first must leave it
    // there.
    reponses.Then(Taper("faux")).ThenPress(IDOK);
    Cadre().Commande(30560);
    EXPECT_TRUE(Doc().m_bPseudoPraticien3);
    EXPECT_FALSE(Doc().m_bPseudoPraticien1);
}

TEST_F(Choix, UserChoiceWithPasswordsAndThePseudoUser)
{
    AjouterUtilisateur(2, "AB", "Bernard", "u2");
    AjouterUtilisateur(4, "CD", "Colin");
    AfxCopyField(Cabinet().MotDePassePseudoUtilisateur, "anon");
    // Positions count from command 30681: 30681 is the pseudo-user (-1), 30682 is user 2 and 30683
    // is user 4.
    Cadre().m_NumerosUtilisateurs[0] = -1;
    Cadre().m_NumerosUtilisateurs[1] = 2;
    Cadre().m_NumerosUtilisateurs[2] = 4;
    {
        DialogAnswerer reponses;
        reponses.Then(Taper("u2"));
        Cadre().Commande(30682);
        EXPECT_EQ(0u, reponses.Pending());
    }
    // The answer is the user's number, not the position in the menu: 2 here, although user 2
    // stands at position 1.
    EXPECT_EQ(2, Cadre().Envoyer(WMU_INDEX_UTILISATEUR_COURANT));
    EXPECT_EQ(std::string("Bernard"), AfxFieldText(Doc().m_Utilisateur.Nom).GetString());
    {
        // Refused: the user stays.
        DialogAnswerer reponses;
        reponses.Then(Taper("faux")).ThenPress(IDOK);
        Cadre().Commande(30681);
        EXPECT_EQ(0u, reponses.Pending());
    }
    EXPECT_EQ(2, Cadre().Envoyer(WMU_INDEX_UTILISATEUR_COURANT));
    {
        DialogAnswerer reponses;
        reponses.Then(Taper("anon"));
        Cadre().Commande(30681);
    }
    EXPECT_EQ(-1, Cadre().Envoyer(WMU_INDEX_UTILISATEUR_COURANT));
    EXPECT_TRUE(Notifie(INFORME_UTILISATEUR_CHANGE, -1));
    // A user without password, then the same one again: no dialog at all.
    DialogAnswerer reponses;
    // The first command changes the user without asking, as user 4 has no password; the second
    // finds that user already current.
    Cadre().Commande(30683);
    Cadre().Commande(30683);
    EXPECT_TRUE(reponses.Seen().empty());
    EXPECT_EQ(4, Cadre().Envoyer(WMU_INDEX_UTILISATEUR_COURANT));
}

TEST_F(Choix, ChairIsTheCodeOfItsMenuItemAndIsSavedAtOnce)
{
    // A real menu is needed because the chair's code comes from the item's text: "F2 - Fauteuil du
    // fond" gives "F2". Item 30509 gives an empty name, although its text is "Aucun".
    HMENU barre = CreateMenu();
    HMENU fauteuils = CreatePopupMenu();
    AppendMenuA(fauteuils, MF_STRING, 30509, "Aucun");
    AppendMenuA(fauteuils, MF_STRING, 30510, "F2 - Fauteuil du fond");
    AppendMenuA(fauteuils, MF_STRING, 30511, "F3");
    AppendMenuA(barre, MF_POPUP, reinterpret_cast<UINT_PTR>(fauteuils), "Fauteuils");
    SetMenu(Cadre().m_hWnd, barre);

    const struct {
        UINT commande;
        const char* nom;
    } cas[] = {{30510, "F2"}, {30511, "F3"}, {30509, ""}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.commande);
        Cadre().Commande(c.commande);
        EXPECT_EQ(c.nom, std::string(Cadre().m_strFauteuil.GetString()));
        // The default "?" tells a missing key from a chair saved as empty, which matters for the
        // last case.
        EXPECT_EQ(c.nom, std::string(LireApplicationIni("Poste", "Fauteuil", "?").GetString()));
        // The notification carries the address of the frame's own string, so addresses are
        // compared, not texts. The pointer holds only until the name changes again.
        EXPECT_TRUE(Notifie(INFORME_FAUTEUIL_CHANGE, reinterpret_cast<LPARAM>(Cadre().m_strFauteuil.GetString())));
        EXPECT_EQ(reinterpret_cast<LRESULT>(Cadre().m_strFauteuil.GetString()), Cadre().Envoyer(WMU_NOM_FAUTEUIL));
    }
    // A window destroys the menu attached to it, so the bar is detached first and then destroyed
    // here, together with its popup.
    SetMenu(Cadre().m_hWnd, nullptr);
    DestroyMenu(barre);
}

TEST_F(Choix, PseudoPractitionersKeepTheAccountingModuleExceptThePractisingCompany)
{
    const int ligne = Doc().IndexDuModule(30088);
    ASSERT_GE(ligne, 0);
    const struct {
        UINT commande;
        bool ferme;
    } cas[] = {{30560, false}, {30561, true}, {30568, false}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.commande);
        // Set again in every round, since a case that closes the patient leaves -1 behind.
        Doc().m_nModuleCourant = ligne;
        Cadre().Commande(c.commande);
        // Closing the patient leaves no current module.
        EXPECT_EQ(c.ferme ? -1 : ligne, Doc().m_nModuleCourant);
    }
}

TEST_F(Choix, SessionWithAPseudoPractitionerKeepsTheAccountingModuleOnlyForTheFirst)
{
    const int ligne = Doc().IndexDuModule(30088);
    ASSERT_GE(ligne, 0);
    const struct {
        int lignePseudo;  // in the choice list, after the three practitioners
        bool ferme;
    } cas[] = {{3, false}, {4, true}, {5, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.lignePseudo);
        Doc().m_nModuleCourant = ligne;
        DialogAnswerer reponses;
        // No pseudo-practitioner password is stored, so an empty one is accepted.
        reponses.Then(Choisir(c.lignePseudo, ""));
        EXPECT_EQ(1, Cadre().OuvrirSession());
        EXPECT_EQ(c.ferme ? -1 : ligne, Doc().m_nModuleCourant);
    }
}
