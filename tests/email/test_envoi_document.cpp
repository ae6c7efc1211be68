// The shell's e-mail of a module's document, on a real main frame and its
// document, against the test SMTP server: the parameters or their wizard,
// the log-in methods, the body, the recipients and every refusal.
// The sockets header goes before anything that brings in windows.h.
#include <winsock2.h>

#include "documents/documents_fixture.h"

#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "common32.h"
#include "module_table.h"
#include "serveur_smtp_factice.h"
#include "support/dialog_answerer.h"
#include "support/temp_folder.h"
#include "wmu_messages.h"

using namespace qxtest;

namespace {

constexpr UINT kModule = 30036;
// The tests write this file in the folder TMP points to, and the shell takes the body from there.
const char kCorps[] = "tmpDocument.htm";
const char kUtilisateur[] = "cabinet";
// Accented letters are given as code page 1252 bytes, so the password does not depend on the
// encoding of the source. A hex escape runs on as long as hex digits follow; the 't' ends the
// first one.
const char kMotDePasse[] = "Mot-de-passe \xE9t\xE9";

// A module window that names the document to send ("" here: nothing is opened).
class CFenetreModule : public CWnd {
public:
    // A top-level popup without WS_VISIBLE: it can receive messages but never shows on the screen.
    bool Creer() { return CreateEx(0, AfxRegisterWndClass(0), "module", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr); }
    ~CFenetreModule() override
    {
        // Destroyed here because the WindowProc override is still in force; by the time the base
        // destructor runs it is not.
        if (m_hWnd)
            DestroyWindow();
    }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The result is a pointer passed as an LRESULT. A string literal stays valid after the
        // return, which a local buffer would not.
        if (message == WMU_DOCUMENT_A_ENVOYER)
            return reinterpret_cast<LRESULT>("");
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Carries the wanted id into the enumeration callback and the found window back out through its
// LPARAM.
struct RechercheControle {
    int id;
    HWND trouve;
};

// A wizard can hold several pages at once, so the parent's visible style is tested as well as the
// control's. The style bits are read rather than IsWindowVisible, which would also require the
// windows above them to be visible. FALSE stops the enumeration at the first match.
BOOL CALLBACK ExaminerControle(HWND h, LPARAM l)
{
    auto* r = reinterpret_cast<RechercheControle*>(l);
    const HWND page = ::GetParent(h);
    if (::GetDlgCtrlID(h) == r->id && (::GetWindowLongA(h, GWL_STYLE) & WS_VISIBLE) &&
        (::GetWindowLongA(page, GWL_STYLE) & WS_VISIBLE)) {
        r->trouve = h;
        return FALSE;
    }
    return TRUE;
}

// The visible control of that id in the wizard's current page.
HWND ControleVisible(HWND assistant, int id)
{
    // EnumChildWindows also goes through the children of children, so it reaches controls inside
    // the pages. With no match trouve stays null.
    RechercheControle recherche{id, nullptr};
    ::EnumChildWindows(assistant, ExaminerControle, reinterpret_cast<LPARAM>(&recherche));
    return recherche.trouve;
}

std::string TexteDe(HWND h)
{
    // Zero-filled, so a failed read gives an empty string. Text beyond 511 characters is cut.
    char texte[512] = {};
    ::GetWindowTextA(h, texte, sizeof texte);
    return texte;
}

// SendMessage returns after the click has been handled, so the page change is done before the next
// call looks for its controls. The buttons belong to the wizard itself, hence GetDlgItem on it.
void Cliquer(HWND assistant, int id)
{
    ::SendMessageA(assistant, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(assistant, id)));
}

void Saisir(HWND assistant, int id, const char* texte)
{
    HWND controle = ControleVisible(assistant, id);
    // A failed assertion leaves only this helper. The caller goes on with its remaining steps, and
    // the test is marked as failed.
    ASSERT_NE(nullptr, controle) << id;
    ::SetWindowTextA(controle, texte);
}

// Gives each test a temporary TMP folder holding the body, a declared module window and blank
// stored parameters. Tests then call Configurer, or let the wizard fill the parameters, before
// they send.
class EnvoiDocument : public DocumentsTest {
protected:
    void SetUp() override
    {
        DocumentsTest::SetUp();
        char ancien[MAX_PATH] = {};
        // Remembers whether TMP had a value at all, so that TearDown can remove the variable
        // instead of leaving an empty one.
        m_bTmp = ::GetEnvironmentVariableA("TMP", ancien, sizeof ancien) > 0;
        m_ancienTmp = ancien;
        ::SetEnvironmentVariableA("TMP", m_temp.Path().c_str());
        ASSERT_TRUE(m_module.Creer());
        m_ligne = IndexDuModule(kModule);
        // Puts the window in the module table, where the shell finds it when it is asked to send
        // this module's document.
        DeclarerModule(m_ligne, "PatRec.dll", nullptr, kModule, 1, 0, 0, &m_module, -1);
        ASSERT_TRUE(m_temp.WriteFile(kCorps, Corps()));
        // No parameters from an earlier test.
        ASSERT_TRUE(CParametresEmail().Sauver());
    }
    void TearDown() override
    {
        // Takes the window pointer out of the table again. m_module is destroyed with the test
        // object, and the table must not keep its address.
        DeclarerModule(m_ligne, "PatRec.dll", nullptr, kModule, 1, 0, 0, nullptr, -1);
        ::SetEnvironmentVariableA("TMP", m_bTmp ? m_ancienTmp.c_str() : nullptr);
        DocumentsTest::TearDown();
    }

    // A body with a line holding only a dot and bytes of code page 1252.
    static std::string Corps()
    {
        // Sent as it is, the "." line would end the transfer and the ".." line would lose a dot on
        // arrival. Both have to come back unchanged, along with the accented bytes and the euro
        // sign.
        return "<html><body>\r\n<p>Madame, Monsieur,</p>\r\n.\r\n<p>Devis n\xB0 12 : 1 250,00 \x80, "
               "soin pr\xE9vu le 3 mars.</p>\r\n..\r\n</body></html>\r\n";
    }

    // Parameters of a configured workstation for that server.
    static void Configurer(unsigned short port, int methode = CParametresEmail::kMethodeInconnue, bool copieCachee = false)
    {
        CParametresEmail parametres;
        // Loaded first, so that settings not set below keep their stored values when everything is
        // saved.
        parametres.Charger();
        parametres.SetServeur("127.0.0.1");
        parametres.SetPort(port);
        parametres.SetUtilisateur(kUtilisateur);
        parametres.SetMotDePasse(kMotDePasse);
        parametres.SetAdresseExpediteur("cabinet@exemple.fr");
        parametres.SetNomExpediteur("Cabinet Dupr\xE9");
        parametres.m_nMethodeConnexion = methode;
        parametres.m_bCopieCachee = copieCachee ? TRUE : FALSE;
        ASSERT_TRUE(parametres.Sauver());
    }
    // Reads into a new object, so the tests compare what was really stored and not what a live
    // object holds.
    static CParametresEmail Stockes()
    {
        CParametresEmail parametres;
        parametres.Charger();
        return parametres;
    }
    // Sets the account but leaves every way of sending switched off. A test that enables none gets
    // a server that refuses all mail.
    static ServeurSmtpFactice::Reglages Compte()
    {
        ServeurSmtpFactice::Reglages reglages;
        reglages.utilisateur = kUtilisateur;
        reglages.motDePasse = kMotDePasse;
        return reglages;
    }
    // Sends the message to the main frame and returns its answer. The call comes back when the
    // sending is over, so the server's records can be checked straight after. A null list travels
    // as an LPARAM of 0.
    LRESULT Envoyer(const char* destinataires)
    {
        return m_cadre->Envoyer(WMU_ENVOYER_DOCUMENT_PAR_EMAIL, kModule, reinterpret_cast<LPARAM>(destinataires));
    }
    static std::string Texte(UINT id)
    {
        return QLLoadString(id).GetString();
    }
    static size_t Compter(const std::vector<std::string>& lignes, const std::string& debut)
    {
        size_t n = 0;
        // rfind from position 0 can match only at the start of the line, which makes it a prefix
        // test. The comparison adds 0 or 1. Case counts here, unlike on the server.
        for (const std::string& ligne : lignes)
            n += ligne.rfind(debut, 0) == 0;
        return n;
    }

    TempFolder m_temp{"qxmail"};
    CFenetreModule m_module;
    int m_ligne = 0;
    std::string m_ancienTmp;
    bool m_bTmp = false;
};

TEST_F(EnvoiDocument, FirstMailTriesTheMethodsInOrderAndTheNextUsesTheOneKept)
{
    ServeurSmtpFactice::Reglages reglages = Compte();
    reglages.authPlain = true;
    ServeurSmtpFactice serveur(reglages);
    ASSERT_TRUE(serveur.Pret());
    Configurer(serveur.Port());
    DialogAnswerer repondeur;

    // The method is unknown, so the first session sends AUTH LOGIN and gets 504, and a second
    // session logs in with AUTH PLAIN.
    EXPECT_EQ(1, Envoyer("patient@exemple.fr"));
    EXPECT_EQ(CSMTPConnection::METHODE_AUTH_PLAIN, Stockes().m_nMethodeConnexion);
    EXPECT_EQ(2, serveur.Sessions()) << "AUTH LOGIN refused, then AUTH PLAIN";
    EXPECT_EQ(1u, Compter(serveur.Transcription(), "AUTH LOGIN"));

    EXPECT_EQ(1, Envoyer("patient@exemple.fr"));
    // One session more, not two: a new search would have begun with another AUTH LOGIN.
    EXPECT_EQ(3, serveur.Sessions()) << "the kept method straight away";
    EXPECT_EQ(1u, Compter(serveur.Transcription(), "AUTH LOGIN"));
    EXPECT_EQ(2u, Compter(serveur.Transcription(), "AUTH PLAIN"));
    EXPECT_EQ(2u, serveur.Courriers().size());
    EXPECT_TRUE(repondeur.Seen().empty());
}

TEST_F(EnvoiDocument, AKeptMethodThatNoLongerWorksIsLookedForAgain)
{
    ServeurSmtpFactice::Reglages reglages = Compte();
    reglages.authLogin = true;
    ServeurSmtpFactice serveur(reglages);
    ASSERT_TRUE(serveur.Pret());
    // The stored method is HELO, which this server answers with 502, so the mail can go only if
    // the shell looks for another method and then stores it.
    Configurer(serveur.Port(), CSMTPConnection::METHODE_HELO);
    DialogAnswerer repondeur;
    EXPECT_EQ(1, Envoyer("patient@exemple.fr"));
    EXPECT_EQ(CSMTPConnection::METHODE_AUTH_LOGIN, Stockes().m_nMethodeConnexion);
    EXPECT_EQ(1u, serveur.Courriers().size());
}

TEST_F(EnvoiDocument, TheBodyArrivesAsTheFileWithTheRecipientsAndNoSubject)
{
    // Each pass builds its own server, so front() below is the mail of that pass and not an
    // earlier one.
    for (const bool copieCachee : {false, true}) {
        ServeurSmtpFactice::Reglages reglages = Compte();
        reglages.authLogin = true;
        ServeurSmtpFactice serveur(reglages);
        ASSERT_TRUE(serveur.Pret());
        Configurer(serveur.Port(), CParametresEmail::kMethodeInconnue, copieCachee);
        DialogAnswerer repondeur;
        ASSERT_EQ(1, Envoyer("patient@exemple.fr; Jean Martin <jm@exemple.fr>"));
        ASSERT_EQ(1u, serveur.Courriers().size());
        // Has to be a copy: Courriers() returns a temporary vector, and a reference to its first
        // element would dangle after this line.
        const ServeurSmtpFactice::Courrier courrier = serveur.Courriers().front();
        EXPECT_EQ(Corps(), CorpsDecode(courrier.donnees)) << copieCachee;
        EXPECT_EQ("cabinet@exemple.fr", courrier.expediteur);
        std::vector<std::string> attendus = {"patient@exemple.fr", "jm@exemple.fr"};
        // The blind copy goes to the sender's own address. It appears among the RCPT TO addresses,
        // while the check on Bcc below shows that the headers do not reveal it.
        if (copieCachee)
            attendus.push_back("cabinet@exemple.fr");
        EXPECT_EQ(attendus, courrier.destinataires) << copieCachee;
        EXPECT_EQ("<patient@exemple.fr>, Jean Martin <jm@exemple.fr>", EnTete(courrier.donnees, "To"));
        // The leading CR LF limits the search to the start of a line, so the same word inside a
        // value or the text does not count.
        EXPECT_EQ(std::string::npos, courrier.donnees.find("\r\nBcc:"));
        EXPECT_EQ(std::string::npos, courrier.donnees.find("\r\nSubject:"));
        // Only the beginning is compared, as parameters such as a charset may follow the type.
        EXPECT_EQ(0u, EnTete(courrier.donnees, "Content-Type").find("text/html"));
        // The line "." went out doubled, so it did not end the mail.
        EXPECT_NE(std::string::npos, serveur.DonneesBrutes().front().find("\r\n..\r\n"));
        EXPECT_TRUE(m_temp.Exists(kCorps));
        EXPECT_TRUE(repondeur.Seen().empty());
    }
}

TEST_F(EnvoiDocument, WithoutRecipientsNothingIsSentAndTheAnswerIsOne)
{
    ServeurSmtpFactice::Reglages reglages = Compte();
    reglages.authLogin = true;
    ServeurSmtpFactice serveur(reglages);
    ASSERT_TRUE(serveur.Pret());
    Configurer(serveur.Port());
    DialogAnswerer repondeur;
    // The answer is 1 although no mail goes out, so it does not prove a sending; the session count
    // does.
    EXPECT_EQ(1, Envoyer(nullptr));
    EXPECT_EQ(0, serveur.Sessions());
    EXPECT_TRUE(repondeur.Seen().empty());
}

struct CasDestinataires {
    const char* destinataires;
    const char* extrait;  // a part of the message shown
};

// Parameterized by the recipient lists below, each of which must stop the mail before a connection
// is opened.
class DestinatairesRefuses : public EnvoiDocument, public ::testing::WithParamInterface<CasDestinataires> {};

TEST_P(DestinatairesRefuses, NothingReachesTheServerAndTheAnswerIsZero)
{
    ServeurSmtpFactice::Reglages reglages = Compte();
    reglages.authLogin = true;
    ServeurSmtpFactice serveur(reglages);
    ASSERT_TRUE(serveur.Pret());
    Configurer(serveur.Port());
    DialogAnswerer repondeur;
    // The parameters and the server are in order, so only the recipient list can cause the
    // failure.
    EXPECT_EQ(0, Envoyer(GetParam().destinataires));
    EXPECT_EQ(0, serveur.Sessions());
    ASSERT_EQ(1u, repondeur.Seen().size());
    EXPECT_NE(std::string::npos, repondeur.Seen()[0].message.find(GetParam().extrait)) << repondeur.Seen()[0].message;
}

// The first two lists carry line breaks that would add a command or a header if they were passed
// on. In the second, one bad entry rejects the valid one beside it. The last holds only separators
// and is an error, whereas a null list is answered with 1.
INSTANTIATE_TEST_SUITE_P(
    Adresses, DestinatairesRefuses,
    ::testing::Values(CasDestinataires{"patient@exemple.fr\r\nRCPT TO:<autre@exemple.fr>", "n'a pas été envoyé"},
                      CasDestinataires{"ok@exemple.fr, a@b.fr\nBcc: c@d.fr", "a@b.fr"},
                      CasDestinataires{"Nom <pa<tient@exemple.fr>", "pa<tient"},
                      CasDestinataires{" ; , ", "Aucun destinataire"}));

// The flags shape the server. message is the string resource whose text must open the message box,
// and extrait is a detail that must appear in it. nom also becomes the name of the test case.
struct CasRefusServeur {
    const char* nom;
    bool accepterLogIn;
    bool refuserDonnees;
    bool serveurArrete;
    UINT message;
    const char* extrait;
};

class RefusDuServeur : public EnvoiDocument, public ::testing::WithParamInterface<CasRefusServeur> {};

TEST_P(RefusDuServeur, TheFailureIsShownTheAnswerIsZeroAndTheBodyStays)
{
    const CasRefusServeur& cas = GetParam();
    ServeurSmtpFactice::Reglages reglages = Compte();
    reglages.authLogin = cas.accepterLogIn;
    reglages.refuserDonnees = cas.refuserDonnees;
    reglages.reponseRefus = "554 5.6.0 Contenu refuse";
    // Held by pointer so that a case can stop the server after its port has been read and stored.
    // The port is then closed and the connection is refused.
    auto serveur = std::make_unique<ServeurSmtpFactice>(reglages);
    ASSERT_TRUE(serveur->Pret());
    Configurer(serveur->Port());
    if (cas.serveurArrete)
        serveur.reset();
    DialogAnswerer repondeur;
    EXPECT_EQ(0, Envoyer("patient@exemple.fr")) << cas.nom;
    ASSERT_EQ(1u, repondeur.Seen().size()) << cas.nom;
    const std::string debut = Texte(cas.message).substr(0, 20);
    // Guards the next check: find with an empty string returns 0, so a missing resource would pass
    // for any message.
    ASSERT_FALSE(debut.empty()) << cas.message;
    EXPECT_EQ(0u, repondeur.Seen()[0].message.find(debut)) << repondeur.Seen()[0].message;
    EXPECT_NE(std::string::npos, repondeur.Seen()[0].message.find(cas.extrait)) << repondeur.Seen()[0].message;
    // The method is kept once the log-in has worked, even when the data is refused afterwards.
    // Without a log-in the stored method stays unknown.
    const bool logInFait = cas.accepterLogIn && !cas.serveurArrete;
    EXPECT_EQ(logInFait ? CSMTPConnection::METHODE_AUTH_LOGIN : CParametresEmail::kMethodeInconnue,
              Stockes().m_nMethodeConnexion)
        << cas.nom;
    if (serveur) {
        EXPECT_TRUE(serveur->Courriers().empty());
    }
    EXPECT_TRUE(m_temp.Exists(kCorps));
}

// 1326 is the Windows code for a failed log-in and 10061 the Winsock code for a refused
// connection. The refused data shows the server's own reply instead.
INSTANTIATE_TEST_SUITE_P(Serveurs, RefusDuServeur,
                         ::testing::Values(CasRefusServeur{"log-in refused", false, false, false, 33032, "1326"},
                                           CasRefusServeur{"data refused", true, true, false, 33033, "554 5.6.0 Contenu refuse"},
                                           CasRefusServeur{"server down", true, false, true, 33032, "10061"}),
                         [](const auto& info) {
                             // Google Test allows only letters, digits and underscores in these
                             // names, so "log-in refused" becomes "log_in_refused".
                             std::string nom = info.param.nom;
                             for (char& c : nom)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return nom;
                         });

TEST_F(EnvoiDocument, AMissingBodyFileIsReportedAndNothingIsSent)
{
    ServeurSmtpFactice::Reglages reglages = Compte();
    reglages.authLogin = true;
    ServeurSmtpFactice serveur(reglages);
    ASSERT_TRUE(serveur.Pret());
    Configurer(serveur.Port());
    // SetUp wrote the file, so it is deleted after everything else is in place. The missing body
    // is then the only possible cause of the failure, and it must be noticed before any
    // connection.
    ASSERT_TRUE(::DeleteFileA(m_temp.File(kCorps).c_str()));
    DialogAnswerer repondeur;
    EXPECT_EQ(0, Envoyer("patient@exemple.fr"));
    EXPECT_EQ(0, serveur.Sessions());
    ASSERT_EQ(1u, repondeur.Seen().size());
    EXPECT_NE(std::string::npos, repondeur.Seen()[0].message.find(kCorps)) << repondeur.Seen()[0].message;
}

TEST_F(EnvoiDocument, WizardCancelledSendsAndSavesNothing)
{
    ServeurSmtpFactice::Reglages reglages = Compte();
    reglages.authLogin = true;
    ServeurSmtpFactice serveur(reglages);
    ASSERT_TRUE(serveur.Pret());
    DialogAnswerer repondeur;
    bool premierePage = false;
    // Only registers the steps; they run when the wizard opens inside Envoyer. The locals captured
    // by reference are therefore still alive, and their values are checked after the send.
    repondeur.Then([&](DialogView& assistant) {
        premierePage = ControleVisible(assistant.Handle(), IDC_EMAIL_SERVEUR) != nullptr;
        Saisir(assistant.Handle(), IDC_EMAIL_SERVEUR, "127.0.0.1");
        assistant.Press(IDCANCEL);
    });
    EXPECT_EQ(0, Envoyer("patient@exemple.fr"));
    EXPECT_TRUE(premierePage) << "no server yet: the first page";
    // Zero shows that the registered steps were used. Without this, a wizard that never opened
    // would leave them untried.
    EXPECT_EQ(0u, repondeur.Pending());
    EXPECT_EQ(0, serveur.Sessions());
    // The address was typed before the cancel, so an empty stored server shows that the typed text
    // was thrown away.
    EXPECT_TRUE(Stockes().GetServeur().IsEmpty());
}

TEST_F(EnvoiDocument, WizardFinishedSavesTheParametersThenTheMailGoes)
{
    ServeurSmtpFactice::Reglages reglages = Compte();
    reglages.authLogin = true;
    ServeurSmtpFactice serveur(reglages);
    ASSERT_TRUE(serveur.Pret());
    {
        // Only the port, a test aid the wizard does not offer.
        CParametresEmail parametres;
        parametres.Charger();
        parametres.SetPort(serveur.Port());
        ASSERT_TRUE(parametres.Sauver());
    }
    DialogAnswerer repondeur;
    repondeur.Then([&](DialogView& vue) {
        const HWND assistant = vue.Handle();
        // Three pages in order: server, account, sender. Saisir finds only controls of the visible
        // page, so each "next" has to succeed before the following entry can.
        Saisir(assistant, IDC_EMAIL_SERVEUR, "127.0.0.1");
        Cliquer(assistant, ID_WIZNEXT);
        Saisir(assistant, IDC_EMAIL_UTILISATEUR, kUtilisateur);
        Saisir(assistant, IDC_EMAIL_MOT_DE_PASSE, kMotDePasse);
        Cliquer(assistant, ID_WIZNEXT);
        Saisir(assistant, IDC_EMAIL_ADRESSE, "cabinet@exemple.fr");
        Saisir(assistant, IDC_EMAIL_NOM, "Cabinet");
        Cliquer(assistant, ID_WIZFINISH);
    });
    EXPECT_EQ(1, Envoyer("patient@exemple.fr"));
    EXPECT_EQ(0u, repondeur.Pending());
    ASSERT_EQ(1u, serveur.Courriers().size());
    const CParametresEmail stockes = Stockes();
    EXPECT_STREQ("127.0.0.1", stockes.GetServeur().GetString());
    EXPECT_STREQ(kMotDePasse, stockes.GetMotDePasse().GetString());
    // The wizard has no field for the method; it is stored by the sending that follows.
    EXPECT_EQ(CSMTPConnection::METHODE_AUTH_LOGIN, stockes.m_nMethodeConnexion);
    // The stored form of the password is not its clear text.
    std::vector<BYTE> protege;
    ASSERT_TRUE(LireApplicationIniBinaire(kSectionParametresEmail, "MotDePasseProtege", protege));
    const std::string octets(protege.begin(), protege.end());
    // An empty value would pass the next check without proving anything.
    EXPECT_FALSE(octets.empty());
    EXPECT_EQ(std::string::npos, octets.find(kMotDePasse));
}

TEST_F(EnvoiDocument, ForcedSettingsOpenTheThirdPageAndNeverShowThePassword)
{
    // No server is started here, as the wizard only edits and stores these values.
    Configurer(2525, CSMTPConnection::METHODE_AUTH_PLAIN);
    DialogAnswerer repondeur;
    bool troisiemePage = false;
    // Starts with a value the field would not hold, so the empty string expected below can come
    // only from reading the control.
    std::string motDePasseAffiche = "?";
    std::string adresse;
    repondeur.Then([&](DialogView& vue) {
        const HWND assistant = vue.Handle();
        // Both halves are needed: the address field is on view and the server field, on the first
        // page, is not.
        troisiemePage = ControleVisible(assistant, IDC_EMAIL_ADRESSE) != nullptr &&
                        ControleVisible(assistant, IDC_EMAIL_SERVEUR) == nullptr;
        adresse = TexteDe(ControleVisible(assistant, IDC_EMAIL_ADRESSE));
        // Goes back one page to read the password field without typing in it, then forward again,
        // which must accept the empty field.
        Cliquer(assistant, ID_WIZBACK);
        motDePasseAffiche = TexteDe(ControleVisible(assistant, IDC_EMAIL_MOT_DE_PASSE));
        Cliquer(assistant, ID_WIZNEXT);
        Saisir(assistant, IDC_EMAIL_NOM, "Autre nom");
        Cliquer(assistant, ID_WIZFINISH);
    });
    // The stored parameters are complete, and this message still opens the wizard.
    EXPECT_EQ(1, m_cadre->Envoyer(WMU_PARAMETRER_EMAIL, 1, 0));
    EXPECT_EQ(0u, repondeur.Pending());
    EXPECT_TRUE(troisiemePage);
    EXPECT_EQ("cabinet@exemple.fr", adresse);
    EXPECT_EQ("", motDePasseAffiche);
    const CParametresEmail stockes = Stockes();
    EXPECT_STREQ("Autre nom", stockes.GetNomExpediteur().GetString());
    EXPECT_STREQ(kMotDePasse, stockes.GetMotDePasse().GetString()) << "left empty: kept";
    EXPECT_EQ(CSMTPConnection::METHODE_AUTH_PLAIN, stockes.m_nMethodeConnexion) << "same server and user";
}

} // namespace
