// Log-in and session opening, and the two password requests of the modules:
// the frame in the test's own process, the practitioners library's dialogs
// answered on this thread.
#include "login_fixture.h"

#include <algorithm>

#include "common32.h"
#include "informe_codes.h"
#include "support/temp_folder.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

// Adds nothing to the fixture but a suite name; each test inserts the records it needs before
// opening a session.
class Session : public SessionDuPoste {};

} // namespace

TEST_F(Session, PractitionerWithItsPasswordBecomesCurrentWithItsLinkedOneAndIsStamped)
{
    AjouterPraticien(7, "BBB", "Martin", "secret", /*lie=*/9);
    AjouterPraticien(9, "AAA", "Durand");
    AjouterPraticien(3, "CCC", "Petit", "autre");
    std::string offert;
    DialogAnswerer reponses;
    // "Praticien"/"Index" is absent: practitioner 1 is offered, not on file,
    // so the first line is selected; the list follows the codes, then the
    // three pseudo-practitioners.
    reponses.Then([&](DialogView& dlg) {
        // Read before Choisir moves the selection; the text is compared once the session is open.
        offert = LigneListe(dlg.Handle(), SelectionListe(dlg.Handle()));
        EXPECT_EQ("Dr Martin Jean", LigneListe(dlg.Handle(), 1));
        EXPECT_EQ("Tous les praticiens (SCM)", LigneListe(dlg.Handle(), 3));
        // Choisir only builds a handler, so it is called at once on this dialog.
        Choisir(1, "secret")(dlg);
    });
    // A flag left over from before, which opening with a real practitioner must clear.
    Doc().m_bPseudoPraticien2 = TRUE;

    EXPECT_EQ(1, Cadre().OuvrirSession());
    EXPECT_EQ(0u, reponses.Pending());
    EXPECT_EQ("Dr Durand Jean", offert);
    EXPECT_EQ(7, Doc().m_Praticien.Numero);
    EXPECT_EQ(9, Doc().m_PraticienSession.Numero);
    EXPECT_FALSE(Doc().m_bPseudoPraticien2);
    EXPECT_EQ(7, LireApplicationIni("Praticien", "Index", 0));
    const auto aujourdhui = static_cast<std::uint32_t>(DonneDateDuJour());
    // Both the chosen practitioner and the linked one are stamped with today's date; number 3,
    // neither chosen nor linked, keeps zero.
    EXPECT_EQ(aujourdhui, LirePraticien(7).DateDerniereSession);
    EXPECT_EQ(aujourdhui, LirePraticien(9).DateDerniereSession);
    EXPECT_EQ(0u, LirePraticien(3).DateDerniereSession);
    // The practitioner menu's numbers in code order.
    EXPECT_EQ(9, Cadre().m_NumerosPraticiens[0]);
    EXPECT_EQ(7, Cadre().m_NumerosPraticiens[1]);
    EXPECT_EQ(3, Cadre().m_NumerosPraticiens[2]);
    // The entry after the last practitioner stays zero.
    EXPECT_EQ(0, Cadre().m_NumerosPraticiens[3]);
    const auto vues = Notifications();
    // The queue is read once into a list and searched there, because reading it removes the
    // messages.
    EXPECT_NE(vues.end(), std::find(vues.begin(), vues.end(), std::make_pair(WPARAM(INFORME_PRATICIEN_CHANGE), LPARAM(7))));
}

TEST_F(Session, WrongPasswordIsRefusedAndCancellingKeepsThePreviousPractitioner)
{
    AjouterPraticien(7, "AAA", "Martin", "secret");
    AjouterPraticien(9, "BBB", "Durand", "autre");
    EcrireApplicationIni("Praticien", "Index", 9);
    // A number that is not on file, so that any change made by the cancelled opening would show.
    Doc().m_Praticien.Numero = 4;
    HWND choix = nullptr;
    std::string message;
    DialogAnswerer reponses;
    // Two windows are open at once here: the second handler answers the message box while the
    // choice dialog waits behind it, which is why the handle is kept. The cancel is posted rather
    // than sent, so that it waits in the queue instead of reaching the choice dialog in the middle
    // of the box's handling.
    reponses.Then([&](DialogView& dlg) {
                choix = dlg.Handle();
                EXPECT_EQ(1, SelectionListe(dlg.Handle()));
                // Differs from the stored "secret" only by its capital, so this also shows that
                // case matters.
                Taper("Secret")(dlg);
            })
        .Then([&](DialogView& boite) {
            message = boite.MessageText();
            boite.Press(IDOK);
            // The choice stays open for another try: give it up.
            PostMessageA(choix, WM_COMMAND, IDCANCEL, 0);
        });

    EXPECT_EQ(0, Cadre().OuvrirSession());
    EXPECT_EQ("Mot de passe incorrect.", message);
    EXPECT_EQ(4, Doc().m_Praticien.Numero);
    // The saved choice is still 9, as a cancelled opening writes nothing there.
    EXPECT_EQ(9, LireApplicationIni("Praticien", "Index", 0));
}

TEST_F(Session, SettingsAskedTwiceOffersTheChoiceAgainEachTime)
{
    AjouterPraticien(7, "AAA", "Martin", "secret");
    AjouterPraticien(9, "BBB", "Durand");
    EcrireApplicationIni("Praticien", "Index", 9);
    std::vector<int> selections;
    // Used for two separate appearances of the dialog, so it records through references to the
    // test's variables.
    auto parametrage = [&](DialogView& dlg) {
        selections.push_back(SelectionListe(dlg.Handle()));
        dlg.Press(kParametragePraticiens);
    };
    // The practitioners library's settings open in between; left unchanged.
    int parametrages = 0;
    auto reglages = [&](DialogView& dlg) {
        // The comparison adds 1 only when the title is the expected one, so a different dialog
        // would leave the count short.
        parametrages += dlg.Title() == "Paramétrage des praticiens";
        dlg.Press(IDCANCEL);
    };
    DialogAnswerer reponses;
    reponses.Then(parametrage).Then(reglages).Then(parametrage).Then(reglages).Then([&](DialogView& dlg) {
        selections.push_back(SelectionListe(dlg.Handle()));
        dlg.Press(IDOK);  // practitioner 9 has no password
    });

    EXPECT_EQ(1, Cadre().OuvrirSession());
    EXPECT_EQ((std::vector<int>{1, 1, 1}), selections);
    EXPECT_EQ(2, parametrages);
    EXPECT_EQ(9, Doc().m_Praticien.Numero);
    // Without a linked practitioner the session's practitioner is the same.
    EXPECT_EQ(9, Doc().m_PraticienSession.Numero);
}

TEST_F(Session, PseudoPractitionerEndsTheOpeningEarly)
{
    AjouterPraticien(7, "AAA", "Martin", "secret");
    AjouterPraticien(9, "BBB", "Durand", "autre");
    AfxCopyField(Cabinet().MotDePassePseudoPraticien2, "sel");
    // The opening reads the practice record again from the file, so a password set only in memory
    // would be lost.
    EcrireCabinet();
    DialogAnswerer reponses;
    reponses.Then(Choisir(3, "sel"));  // the second pseudo-practitioner

    EXPECT_EQ(1, Cadre().OuvrirSession());
    EXPECT_TRUE(Doc().m_bPseudoPraticien2);
    EXPECT_FALSE(Doc().m_bPseudoPraticien1);
    EXPECT_EQ(std::string("Société d'exercice (SEL)"), Doc().GetTitle().GetString());
    // Nobody stamped, no practitioner menu numbers.
    EXPECT_EQ(0u, LirePraticien(7).DateDerniereSession);
    // Still zero, whereas opening with a real practitioner fills these numbers.
    EXPECT_EQ(0, Cadre().m_NumerosPraticiens[0]);
    const auto vues = Notifications();
    EXPECT_NE(vues.end(), std::find(vues.begin(), vues.end(), std::make_pair(WPARAM(INFORME_PRATICIEN_CHANGE), LPARAM(-2))));
}

TEST_F(Session, SinglePractitionerWithoutPasswordOpensWithoutADialog)
{
    // With one practitioner and no password there is nothing to choose or type.
    AjouterPraticien(5, "AAA", "Seul");
    DialogAnswerer reponses;
    EXPECT_EQ(1, Cadre().OuvrirSession());
    EXPECT_TRUE(reponses.Seen().empty());
    EXPECT_EQ(5, Doc().m_Praticien.Numero);
    // No chair was saved in the settings, so the name stays empty.
    EXPECT_EQ("", std::string(Cadre().m_strFauteuil.GetString()));
}

TEST_F(Session, ChairNameIsReadFromTheSettingsOnlyWhileEmpty)
{
    AjouterPraticien(5, "AAA", "Seul");
    EcrireApplicationIni("Poste", "Fauteuil", "F1");
    ASSERT_EQ(1, Cadre().OuvrirSession());
    EXPECT_EQ("F1", std::string(Cadre().m_strFauteuil.GetString()));
    // The frame already holds "F1" at the second opening, so the new value in the settings is not
    // taken up.
    EcrireApplicationIni("Poste", "Fauteuil", "F3");
    ASSERT_EQ(1, Cadre().OuvrirSession());
    EXPECT_EQ("F1", std::string(Cadre().m_strFauteuil.GetString()));
}

TEST_F(Session, WithoutThePractitionersLibraryNothingOpensAndOnlyEmptyPasswordsPass)
{
    AjouterPraticien(7, "AAA", "Martin", "secret");
    AjouterPraticien(9, "BBB", "Durand");
    TempFolder ailleurs;
    // Points the application path at a temporary folder that does not hold the library; the
    // separator is added because the file name is appended directly.
    ApplicationDans(ailleurs.Path() + "\\");
    DialogAnswerer reponses;
    EXPECT_EQ(0, Cadre().OuvrirSession());
    // Practitioner 7 has a password, which cannot be asked for without the library's dialog, so
    // the request is refused. Number 9 has none and is accepted without any dialog.
    EXPECT_EQ(0, Cadre().Envoyer(WMU_SAISIR_MOT_DE_PASSE_PRATICIEN, 7, 0));
    EXPECT_EQ(1, Cadre().Envoyer(WMU_SAISIR_MOT_DE_PASSE_PRATICIEN, 9, 0));
    EXPECT_TRUE(reponses.Seen().empty());
}

// --- change of user ---

TEST_F(Session, UsersOffLogsInNobodyWithoutADialog)
{
    AjouterUtilisateur(2, "AB", "Bernard", "u2");
    EcrireApplicationIni("Utilisateur", "Index", 2);
    // A user is current and saved beforehand, so that both can be seen going back to 0.
    Doc().m_Utilisateur.Numero = 2;
    DialogAnswerer reponses;
    EXPECT_EQ(1, Cadre().ChangerUtilisateur());
    EXPECT_TRUE(reponses.Seen().empty());
    EXPECT_EQ(0, Doc().m_Utilisateur.Numero);
    // The default -5 tells a saved 0 from a missing key.
    EXPECT_EQ(0, LireApplicationIni("Utilisateur", "Index", -5));
}

TEST_F(Session, UsersOnLogsInTheUserChosenWithItsPassword)
{
    // Must come before the log-in, which offers a choice of user only when rights are on.
    FixerDroitsUtilisateurs(true);
    AjouterUtilisateur(2, "AB", "Bernard", "u2");
    AjouterUtilisateur(4, "CD", "Colin", "u4");
    std::string titre;
    DialogAnswerer reponses;
    reponses.Then([&](DialogView& dlg) {
        titre = dlg.Title();
        // The same control identifiers serve for users, but the settings button is hidden.
        EXPECT_FALSE(IsWindowVisible(GetDlgItem(dlg.Handle(), kParametragePraticiens)));
        // User lines show the code and the name, where practitioner lines show the title, name and
        // first name.
        EXPECT_EQ("CD Colin", LigneListe(dlg.Handle(), 1));
        Choisir(1, "u4")(dlg);
    });
    EXPECT_EQ(1, Cadre().ChangerUtilisateur());
    EXPECT_EQ("Connexion d'un utilisateur", titre);
    EXPECT_EQ(4, Doc().m_Utilisateur.Numero);
    EXPECT_EQ(4, LireApplicationIni("Utilisateur", "Index", 0));
}

TEST_F(Session, CancelledLogInKeepsTheUser)
{
    FixerDroitsUtilisateurs(true);
    AjouterUtilisateur(2, "AB", "Bernard", "u2");
    AjouterUtilisateur(4, "CD", "Colin", "u4");
    // Only the number is set, which is enough to see whether cancelling leaves it alone.
    Doc().m_Utilisateur.Numero = 2;
    DialogAnswerer reponses;
    reponses.ThenPress(IDCANCEL);
    EXPECT_EQ(0, Cadre().ChangerUtilisateur());
    EXPECT_EQ(2, Doc().m_Utilisateur.Numero);
}

// --- password requests 390 and 543 ---

TEST_F(Session, PractitionerPasswordRequests)
{
    // Two different passwords for one practitioner: "secret" goes into slot 0 and "compta" into
    // slot 2, so a mix-up of the kinds would fail.
    AjouterPraticien(7, "AAA", "Martin", "secret", 0, "compta");
    AjouterPraticien(9, "BBB", "Durand");
    AfxCopyField(Cabinet().MotDePassePseudoPraticien1, "scm");
    const struct {
        const char* cas;
        // Pseudo-practitioners are negative numbers carried in an unsigned WPARAM, hence the casts
        // in the table.
        WPARAM praticien;
        LPARAM type;
        const char* tape;  // nullptr: no dialog expected
        LRESULT attendu;
    } cas[] = {
        {"right password", 7, 0, "secret", 1},
        {"wrong password", 7, 0, "Secret", 0},
        {"kind 2", 7, 2, "compta", 1},
        {"kind 6", 7, 6, nullptr, 0},
        {"empty password", 9, 0, nullptr, 1},
        {"unknown practitioner", 12, 0, nullptr, 0},
        {"pseudo-practitioner 1", WPARAM(-1), 0, "scm", 1},
        {"pseudo-practitioner 3 without password", WPARAM(-3), 0, nullptr, 1},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        DialogAnswerer reponses;
        std::string nom;
        if (c.tape) {
            reponses.Then([&](DialogView& dlg) {
                nom = dlg.Text(kNomSaisie);
                Taper(c.tape)(dlg);
            });
            // Only a wrong password brings up a second window; the other refusals come without a
            // dialog.
            if (c.attendu == 0)
                reponses.ThenPress(IDOK);  // the box that says so
        }
        EXPECT_EQ(c.attendu, Cadre().Envoyer(WMU_SAISIR_MOT_DE_PASSE_PRATICIEN, c.praticien, c.type));
        EXPECT_EQ(0u, reponses.Pending());
        // Expected number of windows: 1 for an accepted password, 2 for a wrong one (the request,
        // then the box) and 0 when nothing is asked.
        EXPECT_EQ(c.tape ? (c.attendu ? 1u : 2u) : 0u, reponses.Seen().size());
        if (c.tape && c.praticien == 7) {
            // The request shows whose password is wanted, whichever kind is asked for.
            EXPECT_EQ("Dr Martin Jean", nom);
        }
        if (c.tape && c.praticien == WPARAM(-1)) {
            EXPECT_EQ("Tous les praticiens (SCM)", nom);
        }
    }
}

TEST_F(Session, AcceptedPasswordSetsThePseudoPractitionerFlags)
{
    AjouterPraticien(7, "AAA", "Martin", "secret");
    AfxCopyField(Cabinet().MotDePassePseudoPraticien2, "sel");
    {
        DialogAnswerer reponses;
        reponses.Then(Taper("sel"));
        // An accepted request does more than answer 1: it also switches the document's flags to
        // the practitioner asked for, here -2.
        EXPECT_EQ(1, Cadre().SaisirMotDePassePraticien(-2, 2));
    }
    EXPECT_TRUE(Doc().m_bPseudoPraticien2);
    {
        // Refused: the flags stay.
        DialogAnswerer reponses;
        reponses.Then(Taper("faux")).ThenPress(IDOK);
        EXPECT_EQ(0, Cadre().SaisirMotDePassePraticien(7, 0));
    }
    EXPECT_TRUE(Doc().m_bPseudoPraticien2);
    {
        DialogAnswerer reponses;
        reponses.Then(Taper("secret"));
        EXPECT_EQ(1, Cadre().SaisirMotDePassePraticien(7, 0));
    }
    // Accepting a real practitioner clears all three flags.
    EXPECT_FALSE(Doc().m_bPseudoPraticien1 || Doc().m_bPseudoPraticien2 || Doc().m_bPseudoPraticien3);
    // The current practitioner (0) of the document.
    Doc().m_Praticien = LirePraticien(7);
    DialogAnswerer reponses;
    reponses.Then(Taper("secret"));
    // Number 0 stands for the document's current practitioner, so 7's password is the one asked
    // for.
    EXPECT_EQ(1, Cadre().Envoyer(WMU_SAISIR_MOT_DE_PASSE_PRATICIEN, 0, 0));
    Doc().m_Praticien = TPraticien{};
    // With an empty record there is no current practitioner either, and the request is refused
    // without a dialog.
    EXPECT_EQ(0, Cadre().Envoyer(WMU_SAISIR_MOT_DE_PASSE_PRATICIEN, 0, 0));
}

TEST_F(Session, UserPasswordRequests)
{
    AjouterUtilisateur(2, "AB", "Bernard", "u2");
    AjouterUtilisateur(4, "CD", "Colin");
    AfxCopyField(Cabinet().MotDePassePseudoUtilisateur, "anon");
    const struct {
        const char* cas;
        WPARAM utilisateur;
        const char* tape;
        LRESULT attendu;
        // Text shown by the request; it stays empty in the cases where no dialog opens.
        const char* nom;
    } cas[] = {
        {"right password", 2, "u2", 1, "AB Bernard"},
        {"wrong password", 2, "U2", 0, "AB Bernard"},
        {"empty password", 4, nullptr, 1, ""},
        {"unknown user", 8, nullptr, 0, ""},
        {"pseudo-user", WPARAM(-1), "anon", 1, "ANON Utilisateur anonyme"},
        {"other negative user", WPARAM(-4), nullptr, 1, ""},
    };
    // Of the negative numbers tried, only -1 has a password to ask for; -4 is accepted at once,
    // whereas the unknown positive number 8 is refused.
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        DialogAnswerer reponses;
        std::string nom;
        if (c.tape) {
            reponses.Then([&](DialogView& dlg) {
                nom = dlg.Text(kNomSaisie);
                Taper(c.tape)(dlg);
            });
            if (c.attendu == 0)
                reponses.ThenPress(IDOK);
        }
        EXPECT_EQ(c.attendu, Cadre().Envoyer(WMU_SAISIR_MOT_DE_PASSE_UTILISATEUR, c.utilisateur, 8));
        EXPECT_EQ(0u, reponses.Pending());
        EXPECT_EQ(c.nom, nom);
    }
    // The current user (0): none logged in.
    Doc().m_Utilisateur = TUtilisateur{};
    // As for practitioners, 0 means the current one, and with nobody logged in the answer is 0.
    EXPECT_EQ(0, Cadre().Envoyer(WMU_SAISIR_MOT_DE_PASSE_UTILISATEUR, 0, 8));
}
