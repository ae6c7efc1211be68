// The common library's mail classes: addresses as users and records give
// them, the transfer form of a content, the connection's log-in methods and
// sending against the test server, and the stored parameters.
// The sockets header goes before anything that brings in windows.h.
#include <winsock2.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common32.h"
#include "serveur_smtp_factice.h"
#include "common32/store_fixture.h"

namespace qxtest {
namespace {

// adresse and nom are what the result must hold after the call. For a refused entry they are
// therefore the values it was filled with beforehand.
struct CasAdresse {
    const char* entree;
    bool acceptee;
    const char* adresse;
    const char* nom;
};

class AdressesTest : public ::testing::TestWithParam<CasAdresse> {};

TEST_P(AdressesTest, EntryIsReadOrRefusedAsAWhole)
{
    const CasAdresse& cas = GetParam();
    // Filled in advance, so a refusal that had already written half of its result would show.
    CSMTPAddress lue(CString("inchangee@exemple.fr"), CString("Avant"));
    // The comparison with FALSE turns the BOOL into a bool, so any nonzero answer counts as
    // accepted.
    EXPECT_EQ(cas.acceptee, CSMTPAddress::Analyser(cas.entree, lue) != FALSE) << cas.entree;
    EXPECT_STREQ(cas.adresse, lue.m_sEmailAddress.GetString()) << cas.entree;
    EXPECT_STREQ(cas.nom, lue.m_sFriendlyName.GetString()) << cas.entree;
}

// Spaces around an entry are dropped, but a line feed at its end is refused, since line breaks
// could carry a further command or header. Quotes come off the name, and the comma inside them is
// kept. The other refusals cover stray brackets, text after the address, and a missing or empty
// part around the '@'.
INSTANTIATE_TEST_SUITE_P(
    Entrees, AdressesTest,
    ::testing::Values(CasAdresse{"dr.martin@cabinet.fr", true, "dr.martin@cabinet.fr", ""},
                      CasAdresse{"  dr.martin@cabinet.fr  ", true, "dr.martin@cabinet.fr", ""},
                      CasAdresse{"<dr.martin@cabinet.fr>", true, "dr.martin@cabinet.fr", ""},
                      CasAdresse{"Docteur Martin <dr.martin@cabinet.fr>", true, "dr.martin@cabinet.fr", "Docteur Martin"},
                      CasAdresse{"\"Martin, Jean\" <jm@cabinet.fr>", true, "jm@cabinet.fr", "Martin, Jean"},
                      CasAdresse{"Hélène Dupré <h.dupre@cabinet.fr>", true, "h.dupre@cabinet.fr", "Hélène Dupré"},
                      // Refused: the result keeps what it held.
                      CasAdresse{"a@b.fr\r\nRCPT TO:<x@y.fr>", false, "inchangee@exemple.fr", "Avant"},
                      CasAdresse{"a@b.fr\n", false, "inchangee@exemple.fr", "Avant"},
                      CasAdresse{"Nom\r\nBcc: x@y.fr <a@b.fr>", false, "inchangee@exemple.fr", "Avant"},
                      CasAdresse{"<a<b@c.fr>", false, "inchangee@exemple.fr", "Avant"},
                      CasAdresse{"a>b@c.fr", false, "inchangee@exemple.fr", "Avant"},
                      CasAdresse{"Nom <a@b.fr> suite", false, "inchangee@exemple.fr", "Avant"},
                      CasAdresse{"a b@c.fr", false, "inchangee@exemple.fr", "Avant"},
                      CasAdresse{"a@@c.fr", false, "inchangee@exemple.fr", "Avant"},
                      CasAdresse{"@c.fr", false, "inchangee@exemple.fr", "Avant"},
                      CasAdresse{"a@", false, "inchangee@exemple.fr", "Avant"},
                      CasAdresse{"a@c..fr", false, "inchangee@exemple.fr", "Avant"},
                      CasAdresse{"", false, "inchangee@exemple.fr", "Avant"},
                      CasAdresse{"Nom <>", false, "inchangee@exemple.fr", "Avant"}));

TEST(ListeDAdresses, SplitsOnCommasAndSemicolonsOutsideQuotes)
{
    std::vector<CSMTPAddress> lues;
    // Seven separators or so would mislead a plain split: the comma in quotes does not separate,
    // and the empty pieces at ",," and after the last ';' are skipped. Three addresses remain.
    ASSERT_TRUE(CSMTPAddress::AnalyserListe("a@b.fr; \"Durand, Paul\" <p@d.fr>,, c@d.fr ;", lues));
    ASSERT_EQ(3u, lues.size());
    EXPECT_STREQ("a@b.fr", lues[0].m_sEmailAddress.GetString());
    EXPECT_STREQ("Durand, Paul", lues[1].m_sFriendlyName.GetString());
    EXPECT_STREQ("c@d.fr", lues[2].m_sEmailAddress.GetString());
}

TEST(ListeDAdresses, OneBadEntryAddsNothingAndIsNamed)
{
    std::vector<CSMTPAddress> lues;
    CString refusee;
    // The bad entry stands between two valid ones. Neither is added, so a mail cannot go to part
    // of a list, and the third argument receives the text that was refused.
    EXPECT_FALSE(CSMTPAddress::AnalyserListe("a@b.fr; c@d.fr\r\nDATA; e@f.fr", lues, &refusee));
    EXPECT_TRUE(lues.empty());
    EXPECT_NE(-1, refusee.Find("c@d.fr"));
    // The quote never closes, so where the name ends is unknown and the entry is refused. The
    // argument for the refused text may be left out.
    EXPECT_FALSE(CSMTPAddress::AnalyserListe("\"non fermé <a@b.fr>", lues));
    EXPECT_TRUE(lues.empty());
}

struct CasPoints {
    const char* contenu;
    const char* transfert;
};

class PointsTest : public ::testing::TestWithParam<CasPoints> {};

TEST_P(PointsTest, NoLineOfTheContentCanEndTheTransfer)
{
    // This doubling is the counterpart of the test server, which takes one leading dot off each
    // line it stores.
    EXPECT_EQ(std::string(GetParam().transfert), DoublerPointsEnTeteDeLigne(GetParam().contenu));
}

// Only a dot at the start of a line is doubled: ".." becomes "...", while "a.b" stays. Lone CR and
// lone LF count as line ends and come out as CR LF; otherwise a dot after one could pass unseen. A
// last line without an end gets one, but an empty content stays empty.
INSTANTIATE_TEST_SUITE_P(Contenus, PointsTest,
                         ::testing::Values(CasPoints{"a\r\n.\r\nb\r\n", "a\r\n..\r\nb\r\n"},
                                           CasPoints{".debut", "..debut\r\n"},
                                           CasPoints{"a\n.\nb", "a\r\n..\r\nb\r\n"},
                                           CasPoints{"a\r.\rb", "a\r\n..\r\nb\r\n"},
                                           CasPoints{"a.b\r\n..\r\n", "a.b\r\n...\r\n"},
                                           CasPoints{"", ""}));

TEST(QuotedPrintable, EveryByteComesBackAndNoLineIsLong)
{
    // Starts with the awkward cases: a dot line, spaces before a line end and a literal '='.
    std::string octets = "<html>\r\n.\r\nfin de ligne espacée   \r\n=égal\r\n";
    // Adds all byte values in rising order. 10 follows 9, so it is a lone LF, and 13 is followed
    // by 14, so it is a lone CR.
    for (int c = 0; c < 256; ++c)
        octets += static_cast<char>(c);
    // 300 characters without a break force the encoder to insert soft line breaks, which the
    // decoder must remove again.
    octets += "\r\n" + std::string(300, 'x') + "\r\n.\r\n";
    const std::string code = EncoderQuotedPrintable(octets);
    // A lone LF is a line end of the text: it comes back as CR LF; a lone
    // CR is a byte like any other.
    std::string attendu;
    for (size_t i = 0; i < octets.size(); ++i) {
        // Adds the CR that a lone LF gains in the encoding. An LF already preceded by CR is left
        // alone, or that line end would count two CRs.
        if (octets[i] == '\n' && (i == 0 || octets[i - 1] != '\r'))
            attendu += '\r';
        attendu += octets[i];
    }
    EXPECT_EQ(attendu, DecoderQuotedPrintable(code));
    // Walks through the encoded lines. The 76 characters allowed do not include the CR LF; spaces
    // or tabs at a line end are refused because mail systems may strip them.
    size_t debut = 0;
    while (debut < code.size()) {
        size_t fin = code.find("\r\n", debut);
        if (fin == std::string::npos)
            fin = code.size();
        EXPECT_LE(fin - debut, 76u);
        const std::string ligne = code.substr(debut, fin - debut);
        EXPECT_TRUE(ligne.empty() || (ligne.back() != ' ' && ligne.back() != '\t')) << ligne;
        // Printable ASCII only: control characters, tabs and accented bytes must all have been
        // written as escapes.
        for (unsigned char c : ligne)
            EXPECT_TRUE(c >= 32 && c < 127) << static_cast<int>(c);
        debut = fin + 2;
    }
}

TEST(QuotedPrintable, TextLinesKeepTheirBytes)
{
    // The 200 accented bytes take three characters each, 600 in all, so soft breaks must fall
    // between escapes and never inside one. The two spaces at the very end have no line end after
    // them and must survive too.
    const std::string octets = "Bonjour Hélène,\r\n.\r\nLigne longue " + std::string(200, 'é') + "\r\nfin  ";
    EXPECT_EQ(octets, DecoderQuotedPrintable(EncoderQuotedPrintable(octets)));
}

TEST(Message, BlindCopiesStayOutOfTheHeadersAndNamesAreEncoded)
{
    CSMTPMessage message;
    message.m_From = CSMTPAddress("cabinet@exemple.fr", "Cabinet Dupré");
    ASSERT_TRUE(message.AddMultipleRecipients("patient@exemple.fr, Jean Martin <jm@exemple.fr>", CSMTPMessage::TO));
    ASSERT_TRUE(message.AddRecipient(CSMTPAddress("cabinet@exemple.fr"), CSMTPMessage::BCC));
    // The line break makes the address invalid. It is refused when it is added, long before any
    // sending, and so does not count in the total at the end.
    EXPECT_FALSE(message.AddRecipient(CSMTPAddress("x@y.fr\r\nDATA"), CSMTPMessage::BCC));
    message.AddHTMLBody("<p>é</p>");
    const std::string contenu = message.Contenu();
    // The name before the address is encoded, so the comparison starts at the '<'.
    EXPECT_EQ("<cabinet@exemple.fr>", EnTete(contenu, "From").substr(EnTete(contenu, "From").find('<')));
    // The accented name is sent as an encoded word in base64, as headers take only ASCII. "Jean
    // Martin" is plain ASCII and stays readable in the next check.
    EXPECT_EQ(0u, EnTete(contenu, "From").find("=?windows-1252?B?"));
    EXPECT_EQ("<patient@exemple.fr>, Jean Martin <jm@exemple.fr>", EnTete(contenu, "To"));
    EXPECT_EQ("", EnTete(contenu, "Bcc"));
    EXPECT_EQ(std::string::npos, contenu.find("Bcc"));
    EXPECT_EQ("", EnTete(contenu, "Subject"));
    EXPECT_EQ(0u, EnTete(contenu, "Content-Type").find("text/html"));
    EXPECT_EQ("<p>é</p>", CorpsDecode(contenu));
    // Two in To and one blind copy. The connection needs the blind one for RCPT TO even though the
    // content does not mention it.
    EXPECT_EQ(3u, message.TousLesDestinataires().size());
}

// The log-in methods against a server told which ones it takes.
struct CasMethode {
    const char* nom;
    bool login, plain, sansAuth, helo;
    // The number of the first method that works when they are tried in rising order.
    int premiereAcceptee;  // -1: none
};

class MethodesTest : public ::testing::TestWithParam<CasMethode> {};

TEST_P(MethodesTest, EachMethodIsAcceptedOnlyWhenTheServerTakesIt)
{
    const CasMethode& cas = GetParam();
    ServeurSmtpFactice::Reglages reglages;
    reglages.authLogin = cas.login;
    reglages.authPlain = cas.plain;
    reglages.sansAuthEhlo = cas.sansAuth;
    reglages.helo = cas.helo;
    reglages.utilisateur = "cabinet";
    reglages.motDePasse = "s3cr\xE8t";
    ServeurSmtpFactice serveur(reglages);
    ASSERT_TRUE(serveur.Pret());
    ASSERT_TRUE(CSMTPConnection::ConnectToInternet());
    int premiere = -1;
    // Tries the methods in the order of their numbers and stops at the first that is accepted, as
    // the expected value assumes.
    for (int methode = 0; methode < CSMTPConnection::kNombreMethodes && premiere < 0; ++methode) {
        // A new connection for each try, so a refused log-in leaves nothing behind for the next
        // method.
        CSMTPConnection connexion;
        if (connexion.Connect("127.0.0.1", methode, "cabinet", "s3cr\xE8t", serveur.Port()) == 1) {
            // Logged in for real: the server takes a mail.
            CSMTPMessage message;
            message.m_From = CSMTPAddress("cabinet@exemple.fr");
            message.AddRecipient(CSMTPAddress("patient@exemple.fr"));
            message.AddHTMLBody("<p>x</p>");
            EXPECT_TRUE(connexion.SendMessage(message)) << cas.nom << " " << methode;
            premiere = methode;
        }
    }
    EXPECT_EQ(cas.premiereAcceptee, premiere) << cas.nom;
    // Counts on the server's side as well: one mail when a method worked, none when all were
    // refused.
    EXPECT_EQ(premiere < 0 ? 0u : 1u, serveur.Courriers().size()) << cas.nom;
}

// In the "helo" case method 2 has to fail although the server answers EHLO with 250; only its 530
// to MAIL FROM shows the refusal. "plain_et_helo" expects 1 because AUTH PLAIN is tried before
// HELO.
INSTANTIATE_TEST_SUITE_P(Serveurs, MethodesTest,
                         ::testing::Values(CasMethode{"login", true, false, false, false, 0},
                                           CasMethode{"plain", false, true, false, false, 1},
                                           CasMethode{"sans", false, false, true, false, 2},
                                           CasMethode{"helo", false, false, false, true, 3},
                                           CasMethode{"plain_et_helo", false, true, false, true, 1},
                                           CasMethode{"aucune", false, false, false, false, -1}));

TEST(Connexion, AWrongPasswordIsALogonFailureAndNoMailGoesOut)
{
    ServeurSmtpFactice::Reglages reglages;
    // Both methods are switched on, so the refusal can come only from the password and not from
    // the method.
    reglages.authLogin = reglages.authPlain = true;
    reglages.utilisateur = "cabinet";
    reglages.motDePasse = "bon";
    ServeurSmtpFactice serveur(reglages);
    ASSERT_TRUE(serveur.Pret());
    ASSERT_TRUE(CSMTPConnection::ConnectToInternet());
    CSMTPConnection connexion;
    EXPECT_EQ(0, connexion.Connect("127.0.0.1", CSMTPConnection::METHODE_AUTH_PLAIN, "cabinet", "mauvais", serveur.Port()));
    // Read straight after Connect, since later system calls may overwrite the thread's last error.
    EXPECT_EQ(static_cast<DWORD>(ERROR_LOGON_FAILURE), ::GetLastError());
    EXPECT_FALSE(connexion.IsConnected());
}

TEST(Connexion, AServerThatIsDownGivesTheSocketsError)
{
    unsigned short port = 0;
    {
        // Borrows a free port: the server takes one and gives it up at the end of the block, so
        // the connection meets a port that nobody listens on.
        ServeurSmtpFactice ferme(ServeurSmtpFactice::Reglages{});
        port = ferme.Port();
    }
    ASSERT_TRUE(CSMTPConnection::ConnectToInternet());
    CSMTPConnection connexion;
    EXPECT_EQ(0, connexion.Connect("127.0.0.1", CSMTPConnection::METHODE_SANS_AUTH, "", "", port));
    EXPECT_EQ(static_cast<DWORD>(WSAECONNREFUSED), ::GetLastError());
}

TEST(Connexion, RefusedRecipientOrDataLeavesTheServersReply)
{
    for (const bool refuserDonnees : {false, true}) {
        ServeurSmtpFactice::Reglages reglages;
        reglages.sansAuthEhlo = true;
        // The first pass refuses one recipient of two; the second accepts both and refuses the
        // mail after its data. Both use the same reply text, so the checks below serve for either.
        reglages.destinataireRefuse = refuserDonnees ? "" : "refuse@exemple.fr";
        reglages.refuserDonnees = refuserDonnees;
        reglages.reponseRefus = "550 5.1.1 Boite inconnue";
        ServeurSmtpFactice serveur(reglages);
        ASSERT_TRUE(serveur.Pret());
        ASSERT_TRUE(CSMTPConnection::ConnectToInternet());
        CSMTPConnection connexion;
        ASSERT_EQ(1, connexion.Connect("127.0.0.1", CSMTPConnection::METHODE_SANS_AUTH, "", "", serveur.Port()));
        CSMTPMessage message;
        message.m_From = CSMTPAddress("cabinet@exemple.fr");
        message.AddMultipleRecipients("ok@exemple.fr; refuse@exemple.fr");
        message.AddHTMLBody("<p>x</p>");
        // In the first pass one recipient was accepted, yet the whole sending fails and nothing is
        // delivered to that one either.
        EXPECT_FALSE(connexion.SendMessage(message)) << refuserDonnees;
        // The refusal must still be the last reply on record after SendMessage returns, because
        // callers show it to the user.
        EXPECT_NE(-1, connexion.GetLastCommandResponse().Find("550 5.1.1 Boite inconnue")) << refuserDonnees;
        EXPECT_TRUE(serveur.Courriers().empty());
    }
}

// The stored parameters, in a clean settings store.
class ParametresTest : public MagasinPropre {};

TEST_F(ParametresTest, ValuesComeBackAndThePasswordIsNeverStoredInClear)
{
    const char* const kClair = "MotDePasse-Tr\xE8s-Secret";
    {
        CParametresEmail parametres;
        // The store is empty, so loading gives the defaults: no known method, and port 25.
        parametres.Charger();
        EXPECT_EQ(CParametresEmail::kMethodeInconnue, parametres.m_nMethodeConnexion);
        EXPECT_EQ(25u, parametres.GetPort());
        parametres.SetServeur("smtp.exemple.fr");
        parametres.SetPort(2525);
        parametres.SetUtilisateur("cabinet");
        parametres.SetMotDePasse(kClair);
        parametres.SetAdresseExpediteur("cabinet@exemple.fr");
        parametres.SetNomExpediteur("Cabinet Dupré");
        // This and the values around it differ from the defaults, so reading them back proves that
        // they were stored.
        parametres.m_nMethodeConnexion = 2;
        parametres.m_bCopieCachee = TRUE;
        parametres.m_bFermerConnexion = TRUE;
        ASSERT_TRUE(parametres.Sauver());
    }
    // A second object, filled only from the store; the first one is already gone.
    CParametresEmail relus;
    relus.Charger();
    EXPECT_STREQ("smtp.exemple.fr", relus.GetServeur().GetString());
    EXPECT_EQ(2525u, relus.GetPort());
    EXPECT_STREQ("cabinet", relus.GetUtilisateur().GetString());
    EXPECT_STREQ(kClair, relus.GetMotDePasse().GetString());
    EXPECT_STREQ("cabinet@exemple.fr", relus.GetAdresseExpediteur().GetString());
    EXPECT_STREQ("Cabinet Dupré", relus.GetNomExpediteur().GetString());
    EXPECT_EQ(2, relus.m_nMethodeConnexion);
    EXPECT_TRUE(relus.m_bCopieCachee);
    EXPECT_TRUE(relus.m_bFermerConnexion);

    // Every value of the section, whatever its name: none holds the clear text.
    const std::string section = kCleFrancaise + "\\Propriétés\\Email";
    HKEY cle = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegOpenKeyExA(HKEY_CURRENT_USER, section.c_str(), 0, KEY_READ, &cle));
    int valeurs = 0;
    for (DWORD i = 0;; ++i) {
        char nom[256];
        // Both sizes go in as capacity and come back as length, so they must be set again for each
        // value.
        DWORD tailleNom = sizeof nom;
        BYTE donnees[4096];
        DWORD taille = sizeof donnees;
        // Any error ends the loop, not only the end of the list; the count after it shows whether
        // enough values were seen.
        if (RegEnumValueA(cle, i, nom, &tailleNom, nullptr, nullptr, donnees, &taille) != ERROR_SUCCESS)
            break;
        ++valeurs;
        // Takes the exact number of bytes, so the search also covers binary values with zeros
        // inside.
        const std::string octets(reinterpret_cast<char*>(donnees), taille);
        EXPECT_EQ(std::string::npos, octets.find(kClair)) << nom;
        // Looks for the end of the password on its own, in case only a part of it was stored in
        // clear.
        EXPECT_EQ(std::string::npos, octets.find("Tr\xE8s-Secret")) << nom;
    }
    RegCloseKey(cle);
    // Nine settings were set above, so fewer values would mean that the loop stopped early or that
    // something was not saved.
    EXPECT_GE(valeurs, 9);
}

TEST_F(ParametresTest, PortsOutOfRangeGiveTheDefault)
{
    CParametresEmail parametres;
    // 0 and 65536 lie just outside the valid range of 1 to 65535.
    for (UINT port : {0u, 65536u, 100000u}) {
        parametres.SetPort(port);
        EXPECT_EQ(25u, parametres.GetPort()) << port;
    }
    // A valid port after the refused ones is taken as given, so the default does not stick.
    parametres.SetPort(587);
    EXPECT_EQ(587u, parametres.GetPort());
}

} // namespace
} // namespace qxtest
