/*
 * Answers SMTP clients on a loopback port, one connection at a time on its own thread, and decodes
 * what they send. The constructor opens the listening socket and starts Ecouter, which hands each
 * accepted client to Session; Session reads lines, replies as the settings say and stores what it
 * got. Those records are shared with the test's thread and guarded by m_verrou. The destructor
 * closes the listening socket first, which ends the accept, and then joins the thread, so a client
 * still connected delays it until that client quits or hangs up. The free functions at the top
 * work on plain strings and can be used without a server.
 */
#include "serveur_smtp_factice.h"

#include <ws2tcpip.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace qxtest {

namespace {

// Works on its own copy. The cast to unsigned char matters: toupper is undefined for the negative
// values that accented bytes have in a signed char.
std::string Majuscules(std::string texte)
{
    for (char& c : texte)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return texte;
}

// The prefix has to be given in capitals, because only the line is converted. A line shorter than
// the prefix compares unequal.
bool CommencePar(const std::string& ligne, const char* prefixe)
{
    return Majuscules(ligne.substr(0, std::strlen(prefixe))) == prefixe;
}

std::string AdresseEntreChevrons(const std::string& ligne)
{
    const size_t debut = ligne.find('<');
    const size_t fin = ligne.rfind('>');
    if (debut == std::string::npos || fin == std::string::npos || fin < debut)
        return std::string();
    return ligne.substr(debut + 1, fin - debut - 1);
}

int ValeurHex(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// Reads lines ended by CR LF from one client.
class Lecteur {
public:
    explicit Lecteur(SOCKET s) : m_s(s) {}
    // TCP keeps no line limits: one recv can bring half a line or several. Bytes after the CR LF
    // stay in m_tampon for the next call, so a session must use one Lecteur from start to end.
    // False means the client closed or the read failed; an unfinished line is then dropped.
    bool Ligne(std::string& ligne)
    {
        for (;;) {
            const size_t fin = m_tampon.find("\r\n");
            if (fin != std::string::npos) {
                ligne = m_tampon.substr(0, fin);
                m_tampon.erase(0, fin + 2);
                return true;
            }
            char bloc[4096];
            const int n = ::recv(m_s, bloc, sizeof bloc, 0);
            if (n <= 0)
                return false;
            m_tampon.append(bloc, static_cast<size_t>(n));
        }
    }

private:
    SOCKET m_s;
    std::string m_tampon;
};

// Adds the final CR LF, so callers pass the reply without it; a reply of several lines carries
// only its inner line ends.
void Repondre(SOCKET s, const std::string& reponse)
{
    const std::string ligne = reponse + "\r\n";
    ::send(s, ligne.data(), static_cast<int>(ligne.size()), 0);
}

} // namespace

// Gathers six bits per character and writes a byte once eight are there. For "TW", 19 and 22 make
// 1238 on 12 bits; shifted right by 4 that is 77, 'M', and 4 bits wait. Padding, line ends and
// foreign characters are skipped, and leftover bits are dropped. Old high bits may shift out of
// valeur, as only the low ones are read again.
std::string DecoderBase64(const std::string& texte)
{
    static const std::string kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string sortie;
    unsigned valeur = 0;
    int bits = 0;
    for (char c : texte) {
        const size_t i = kAlphabet.find(c);
        if (c == '=' || i == std::string::npos)
            continue;
        valeur = (valeur << 6) | static_cast<unsigned>(i);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            sortie += static_cast<char>((valeur >> bits) & 0xFF);
        }
    }
    return sortie;
}

std::string DecoderQuotedPrintable(const std::string& texte)
{
    std::string sortie;
    for (size_t i = 0; i < texte.size(); ++i) {
        if (texte[i] != '=') {
            sortie += texte[i];
            continue;
        }
        if (i + 2 < texte.size() && texte[i + 1] == '\r' && texte[i + 2] == '\n') {
            i += 2;  // soft line break
            continue;
        }
        // Two hex digits make one byte: "=E9" gives 14 * 16 + 9 = 233. An '=' followed by anything
        // else falls through and is kept as it is.
        if (i + 2 < texte.size() && ValeurHex(texte[i + 1]) >= 0 && ValeurHex(texte[i + 2]) >= 0) {
            sortie += static_cast<char>(ValeurHex(texte[i + 1]) * 16 + ValeurHex(texte[i + 2]));
            i += 2;
            continue;
        }
        sortie += texte[i];
    }
    return sortie;
}

std::string EnTete(const std::string& donnees, const std::string& nom)
{
    // Without an empty line find gives npos, and the whole text is searched as headers.
    const std::string entetes = donnees.substr(0, donnees.find("\r\n\r\n"));
    const std::string cherche = Majuscules(nom) + ":";
    size_t debut = 0;
    while (debut < entetes.size()) {
        size_t fin = entetes.find("\r\n", debut);
        if (fin == std::string::npos)
            fin = entetes.size();
        std::string ligne = entetes.substr(debut, fin - debut);
        // Folded continuation lines belong to the header above.
        while (fin + 2 < entetes.size() && (entetes[fin + 2] == ' ' || entetes[fin + 2] == '\t')) {
            const size_t suite = entetes.find("\r\n", fin + 2);
            const size_t finSuite = suite == std::string::npos ? entetes.size() : suite;
            // Only the line end is removed; the space or tab that starts the continuation stays in
            // the value.
            ligne += entetes.substr(fin + 2, finSuite - fin - 2);
            fin = finSuite;
        }
        // Names are compared without regard to case, and the colon is part of the comparison so
        // that "To" does not match a longer name. The first match wins.
        if (Majuscules(ligne.substr(0, cherche.size())) == cherche) {
            std::string valeur = ligne.substr(cherche.size());
            valeur.erase(0, valeur.find_first_not_of(' '));
            return valeur;
        }
        debut = fin + 2;
    }
    return std::string();
}

std::string CorpsDecode(const std::string& donnees)
{
    const size_t separation = donnees.find("\r\n\r\n");
    if (separation == std::string::npos)
        return std::string();
    const std::string corps = donnees.substr(separation + 4);
    // Encoding names are matched in capitals since a sender may write them in either case. A
    // missing or different encoding returns the body untouched.
    const std::string codage = Majuscules(EnTete(donnees, "Content-Transfer-Encoding"));
    if (codage == "QUOTED-PRINTABLE")
        return DecoderQuotedPrintable(corps);
    if (codage == "BASE64")
        return DecoderBase64(corps);
    return corps;
}

ServeurSmtpFactice::ServeurSmtpFactice(Reglages reglages) : m_reglages(std::move(reglages))
{
    WSADATA donnees{};
    ::WSAStartup(MAKEWORD(2, 2), &donnees);
    m_ecoute = ::socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in adresse{};
    adresse.sin_family = AF_INET;
    adresse.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free one, which getsockname then reads back into adresse.
    adresse.sin_port = 0;
    int taille = sizeof adresse;
    // On a failure m_port stays 0, so Pret() is false, and no thread is started; the destructor
    // copes with both states.
    if (m_ecoute == INVALID_SOCKET || ::bind(m_ecoute, reinterpret_cast<sockaddr*>(&adresse), sizeof adresse) != 0 ||
        ::listen(m_ecoute, 4) != 0 || ::getsockname(m_ecoute, reinterpret_cast<sockaddr*>(&adresse), &taille) != 0)
        return;
    m_port = ntohs(adresse.sin_port);
    // Started last, once the socket listens and the port is known. A client may connect as soon as
    // the constructor returns, even before the thread reaches accept.
    m_fil = std::thread([this] { Ecouter(); });
}

// Closing the socket is what wakes the blocked accept; joining first would wait forever. The join
// must end before the members the thread uses are destroyed.
ServeurSmtpFactice::~ServeurSmtpFactice()
{
    if (m_ecoute != INVALID_SOCKET)
        ::closesocket(m_ecoute);
    if (m_fil.joinable())
        m_fil.join();
    ::WSACleanup();
}

void ServeurSmtpFactice::Ecouter()
{
    for (;;) {
        SOCKET client = ::accept(m_ecoute, nullptr, nullptr);
        if (client == INVALID_SOCKET)
            return;
        {
            // The lock covers only the counter. Holding it during Session would deadlock, because
            // Session takes the same mutex.
            std::lock_guard<std::mutex> garde(m_verrou);
            ++m_sessions;
        }
        Session(client);
        ::closesocket(client);
    }
}

void ServeurSmtpFactice::Session(SOCKET client)
{
    Lecteur lecteur(client);
    // Locks for each line, so a test can read the transcription while the session is still
    // running.
    auto noter = [this](const std::string& ligne) {
        std::lock_guard<std::mutex> garde(m_verrou);
        m_transcription.push_back(ligne);
    };
    Repondre(client, "220 serveur-de-test ESMTP");
    bool salue = false;
    bool parHelo = false;
    bool authentifie = false;
    Courrier courrier;
    std::string ligne;
    while (lecteur.Ligne(ligne)) {
        noter(ligne);
        if (CommencePar(ligne, "EHLO")) {
            salue = true;
            parHelo = false;
            // A hyphen after the code announces another line, a space marks the last. Both AUTH
            // methods are announced whatever the settings, so a client can try one that is then
            // refused with 504.
            Repondre(client, "250-serveur-de-test\r\n250-8BITMIME\r\n250 AUTH LOGIN PLAIN");
        } else if (CommencePar(ligne, "HELO")) {
            if (!m_reglages.helo) {
                Repondre(client, "502 5.5.1 HELO non pris en charge");
                continue;
            }
            salue = true;
            parHelo = true;
            Repondre(client, "250 serveur-de-test");
        } else if (CommencePar(ligne, "AUTH LOGIN")) {
            // AUTH needs a greeting by EHLO: after HELO, or with the method switched off, the
            // log-in is refused and the session goes on.
            if (!salue || parHelo || !m_reglages.authLogin) {
                Repondre(client, "504 5.5.4 Mecanisme refuse");
                continue;
            }
            std::string nom, motDePasse;
            Repondre(client, "334 VXNlcm5hbWU6");
            if (!lecteur.Ligne(nom))
                return;
            noter(nom);
            Repondre(client, "334 UGFzc3dvcmQ6");
            if (!lecteur.Ligne(motDePasse))
                return;
            noter(motDePasse);
            authentifie = DecoderBase64(nom) == m_reglages.utilisateur &&
                          DecoderBase64(motDePasse) == m_reglages.motDePasse;
            Repondre(client, authentifie ? "235 2.7.0 Authentification reussie" : "535 5.7.8 Identifiants refuses");
        } else if (CommencePar(ligne, "AUTH PLAIN")) {
            if (!salue || parHelo || !m_reglages.authPlain) {
                Repondre(client, "504 5.5.4 Mecanisme refuse");
                continue;
            }
            // The expected bytes are NUL, user, NUL, password. The NULs are built as one-character
            // strings because a literal would end at them. "cabinet" and "bon" give 1 + 7 + 1 + 3
            // = 12 bytes.
            const std::string attendu =
                std::string(1, '\0') + m_reglages.utilisateur + std::string(1, '\0') + m_reglages.motDePasse;
            authentifie = DecoderBase64(ligne.substr(std::strlen("AUTH PLAIN "))) == attendu;
            Repondre(client, authentifie ? "235 2.7.0 Authentification reussie" : "535 5.7.8 Identifiants refuses");
        } else if (CommencePar(ligne, "MAIL FROM:")) {
            // A log-in opens the way after EHLO; otherwise the setting for the greeting used
            // decides. With only authLogin on, EHLO followed directly by MAIL FROM gets 530.
            const bool permis = salue && (authentifie || (parHelo ? m_reglages.helo : m_reglages.sansAuthEhlo));
            if (!permis) {
                Repondre(client, "530 5.7.0 Authentification requise");
                continue;
            }
            courrier = Courrier{};
            courrier.expediteur = AdresseEntreChevrons(ligne);
            Repondre(client, "250 2.1.0 OK");
        } else if (CommencePar(ligne, "RCPT TO:")) {
            const std::string adresse = AdresseEntreChevrons(ligne);
            // The refused address is not added, but those accepted before it remain, so the client
            // decides whether to go on.
            if (!m_reglages.destinataireRefuse.empty() && adresse == m_reglages.destinataireRefuse) {
                Repondre(client, m_reglages.reponseRefus);
                continue;
            }
            courrier.destinataires.push_back(adresse);
            Repondre(client, "250 2.1.5 OK");
        } else if (Majuscules(ligne) == "DATA") {
            if (courrier.destinataires.empty()) {
                Repondre(client, "554 5.5.1 Aucun destinataire");
                continue;
            }
            Repondre(client, "354 Fin par <CRLF>.<CRLF>");
            std::string brutes;
            std::string donnee;
            while (lecteur.Ligne(donnee) && donnee != ".") {
                brutes += donnee + "\r\n";
                // Removes one leading dot: a received ".." is stored as ".", while brutes keeps
                // "..". A lone "." never gets here, as it ends the loop.
                courrier.donnees += (donnee.size() > 0 && donnee[0] == '.' ? donnee.substr(1) : donnee) + "\r\n";
            }
            {
                // Stored before the reply goes out, so a client that has its answer finds the mail
                // recorded. A refused mail is kept in m_brutes only.
                std::lock_guard<std::mutex> garde(m_verrou);
                m_brutes.push_back(brutes);
                if (!m_reglages.refuserDonnees)
                    m_courriers.push_back(courrier);
            }
            Repondre(client, m_reglages.refuserDonnees ? m_reglages.reponseRefus : "250 2.0.0 Message accepte");
        } else if (Majuscules(ligne) == "RSET") {
            // Drops the sender and recipients; the greeting and the log-in stay valid.
            courrier = Courrier{};
            Repondre(client, "250 2.0.0 OK");
        } else if (Majuscules(ligne) == "QUIT") {
            Repondre(client, "221 2.0.0 Au revoir");
            return;
        } else {
            Repondre(client, "500 5.5.2 Commande inconnue");
        }
    }
}

// Returns a copy made under the lock, which the caller can walk while the thread goes on adding.
// The other accessors work the same way.
std::vector<std::string> ServeurSmtpFactice::Transcription() const
{
    std::lock_guard<std::mutex> garde(m_verrou);
    return m_transcription;
}

std::vector<ServeurSmtpFactice::Courrier> ServeurSmtpFactice::Courriers() const
{
    std::lock_guard<std::mutex> garde(m_verrou);
    return m_courriers;
}

std::vector<std::string> ServeurSmtpFactice::DonneesBrutes() const
{
    std::lock_guard<std::mutex> garde(m_verrou);
    return m_brutes;
}

int ServeurSmtpFactice::Sessions() const
{
    std::lock_guard<std::mutex> garde(m_verrou);
    return m_sessions;
}

} // namespace qxtest
