// The sockets header goes before anything that brings in windows.h.
#include <winsock2.h>

#include "common32_smtp_connection.h"

#include <ws2tcpip.h>
#include <windows.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

// Whether ConnectToInternet started the sockets layer and owes its cleanup.
bool g_bSocketsOuvertes = false;

const char kFinDeLigne[] = "\r\n";

// The name given in the greeting keeps only the letters, digits and hyphens of the computer's
// name; with nothing left, "localhost" is used.
std::string NomDuPoste()
{
    char nom[MAX_COMPUTERNAME_LENGTH + 1] = {};
    DWORD taille = sizeof nom;
    std::string propre;
    if (::GetComputerNameA(nom, &taille))
        for (const char c : std::string(nom, taille))
            if (std::isalnum(static_cast<unsigned char>(c)) || c == '-')
                propre += c;
    return propre.empty() ? "localhost" : propre;
}

bool Offre(const std::string& capacites, const char* mecanisme)
{
    // The AUTH line of the EHLO reply lists the mechanisms.
    std::string majuscules = capacites;
    for (char& c : majuscules)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    size_t debut = 0;
    while (debut < majuscules.size()) {
        size_t fin = majuscules.find('\n', debut);
        if (fin == std::string::npos)
            fin = majuscules.size();
        const std::string ligne = majuscules.substr(debut, fin - debut);
        // Characters 0 to 3 are the code and its separator, as in "250-AUTH LOGIN PLAIN", so the
        // keyword starts at 4 and the list at 8.
        if (ligne.size() > 8 && ligne.compare(4, 4, "AUTH") == 0) {
            // Spaces around both the list and the name make only whole words match: PLAIN is not
            // found in XPLAIN. An equals sign counts as a space, so "AUTH=LOGIN" works too.
            const std::string liste = " " + ligne.substr(8) + " ";
            std::string cherche = std::string(" ") + mecanisme + " ";
            std::string propre;
            for (char c : liste)
                propre += (c == '=' || c == '\r') ? ' ' : c;
            if (propre.find(cherche) != std::string::npos)
                return true;
        }
        debut = fin + 1;
    }
    return false;
}

void Effacer(std::string& secret)
{
    if (!secret.empty())
        ::SecureZeroMemory(secret.data(), secret.size());
    secret.clear();
}

} // namespace

// Gives the text the form that the DATA command needs: CR LF line ends and a second dot before
// each line that begins with one, because a dot alone on a line ends the mail. "a\n.b" becomes
// "a\r\n..b\r\n".
std::string DoublerPointsEnTeteDeLigne(const std::string& contenu)
{
    std::string sortie;
    sortie.reserve(contenu.size() + contenu.size() / 40 + 8);
    bool debutDeLigne = true;
    for (size_t i = 0; i < contenu.size(); ++i) {
        const char c = contenu[i];
        if (debutDeLigne && c == '.')
            sortie += '.';
        if (c == '\n' && (i == 0 || contenu[i - 1] != '\r'))
            sortie += '\r';
        if (c == '\r' && (i + 1 >= contenu.size() || contenu[i + 1] != '\n')) {
            // A lone CR is a line end too.
            sortie += kFinDeLigne;
            debutDeLigne = true;
            continue;
        }
        sortie += c;
        debutDeLigne = c == '\n';
    }
    // The text ends on a full line, so that the closing dot added by SendMessage stands on a line
    // of its own.
    if (!debutDeLigne)
        sortie += kFinDeLigne;
    return sortie;
}

// One flag serves all connections: repeated calls start the sockets layer once, and a single
// CloseInternetConnection undoes them.
BOOL CSMTPConnection::ConnectToInternet()
{
    if (g_bSocketsOuvertes)
        return TRUE;
    WSADATA donnees{};
    if (::WSAStartup(MAKEWORD(2, 2), &donnees) != 0)
        return FALSE;
    g_bSocketsOuvertes = true;
    return TRUE;
}

void CSMTPConnection::CloseInternetConnection()
{
    if (!g_bSocketsOuvertes)
        return;
    ::WSACleanup();
    g_bSocketsOuvertes = false;
}

CSMTPConnection::~CSMTPConnection()
{
    Disconnect();
}

// Tries the IPv4 addresses of the server in turn and keeps the first that accepts. When none does,
// the error of the last attempt is left for Connect to read.
BOOL CSMTPConnection::Ouvrir(const char* serveur, UINT port)
{
    Fermer();
    if (!serveur || !*serveur || port == 0 || port > 65535) {
        ::WSASetLastError(WSAHOST_NOT_FOUND);
        return FALSE;
    }
    addrinfo indices{};
    indices.ai_family = AF_INET;
    indices.ai_socktype = SOCK_STREAM;
    indices.ai_protocol = IPPROTO_TCP;
    addrinfo* adresses = nullptr;
    const std::string service = std::to_string(port);
    if (::getaddrinfo(serveur, service.c_str(), &indices, &adresses) != 0 || !adresses)
        return FALSE;
    int erreur = WSAHOST_NOT_FOUND;
    for (addrinfo* a = adresses; a && m_socket == kAucuneSocket; a = a->ai_next) {
        SOCKET s = ::socket(a->ai_family, a->ai_socktype, a->ai_protocol);
        if (s == INVALID_SOCKET) {
            erreur = ::WSAGetLastError();
            continue;
        }
        // In milliseconds, for each single wait in recv or send, not for a whole command.
        const DWORD delai = m_dwTimeout;
        ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, reinterpret_cast<const char*>(&delai), sizeof delai);
        ::setsockopt(s, SOL_SOCKET, SO_SNDTIMEO, reinterpret_cast<const char*>(&delai), sizeof delai);
        if (::connect(s, a->ai_addr, static_cast<int>(a->ai_addrlen)) == 0) {
            m_socket = s;
        } else {
            erreur = ::WSAGetLastError();
            ::closesocket(s);
        }
    }
    ::freeaddrinfo(adresses);
    // The error is set again, because closesocket and freeaddrinfo may have changed it.
    if (m_socket == kAucuneSocket) {
        ::WSASetLastError(erreur);
        return FALSE;
    }
    return TRUE;
}

void CSMTPConnection::Fermer()
{
    if (m_socket != kAucuneSocket)
        ::closesocket(static_cast<SOCKET>(m_socket));
    m_socket = kAucuneSocket;
    // Bytes left from the old server must not be read as replies of the next one.
    m_tampon.clear();
}

void CSMTPConnection::Disconnect()
{
    if (m_socket == kAucuneSocket)
        return;
    // The last error and the last reply are kept across QUIT, so that a caller can still see why a
    // connection failed.
    const DWORD erreur = ::GetLastError();
    const std::string reponse = m_derniereReponse;
    Commande("QUIT");
    Fermer();
    m_derniereReponse = reponse;
    ::SetLastError(erreur);
}

BOOL CSMTPConnection::Envoyer(const std::string& octets)
{
    size_t envoye = 0;
    while (envoye < octets.size()) {
        // send may take fewer bytes than offered, so the loop goes on from what went out; 65536 at
        // most keeps the length within an int.
        const int n = ::send(static_cast<SOCKET>(m_socket), octets.data() + envoye,
                             static_cast<int>(std::min<size_t>(octets.size() - envoye, 65536)), 0);
        if (n <= 0)
            return FALSE;
        envoye += static_cast<size_t>(n);
    }
    return TRUE;
}

// Returns the three-digit code of the next reply, or 0 when the connection is closed, times out or
// sends something else. The whole reply stays in m_derniereReponse, its lines ended by LF. Bytes
// received beyond it wait in m_tampon for the next call.
int CSMTPConnection::LireReponse()
{
    m_derniereReponse.clear();
    if (m_socket == kAucuneSocket)
        return 0;
    // Lines "250-..." go on, "250 ..." ends the reply.
    for (;;) {
        const size_t fin = m_tampon.find("\r\n");
        if (fin != std::string::npos) {
            const std::string ligne = m_tampon.substr(0, fin);
            m_tampon.erase(0, fin + 2);
            m_derniereReponse += ligne + "\n";
            if (ligne.size() < 3 || !std::isdigit(static_cast<unsigned char>(ligne[0])))
                return 0;
            // After "250-SIZE" the loop reads on; "250 OK" or a bare "250" ends the reply and
            // gives 250.
            if (ligne.size() == 3 || ligne[3] != '-')
                return std::atoi(ligne.substr(0, 3).c_str());
            continue;
        }
        char bloc[1024];
        const int n = ::recv(static_cast<SOCKET>(m_socket), bloc, sizeof bloc, 0);
        if (n <= 0)
            return 0;
        m_tampon.append(bloc, static_cast<size_t>(n));
    }
}

// When sending fails it returns 0, and m_derniereReponse still holds the earlier reply.
int CSMTPConnection::Commande(const std::string& ligne)
{
    if (!Envoyer(ligne + kFinDeLigne))
        return 0;
    return LireReponse();
}

BOOL CSMTPConnection::Saluer(bool etendu)
{
    const int code = Commande((etendu ? "EHLO " : "HELO ") + NomDuPoste());
    if (code != 250)
        return FALSE;
    // Kept apart, because the next command replaces m_derniereReponse and Connect still searches
    // this text for the log-in methods.
    m_capacites = m_derniereReponse;
    return TRUE;
}

BOOL CSMTPConnection::Authentifier(int methode, const char* utilisateur, const char* motDePasse)
{
    const std::string nom = utilisateur ? utilisateur : "";
    std::string secret = motDePasse ? motDePasse : "";
    BOOL ok = FALSE;
    if (methode == METHODE_AUTH_LOGIN) {
        // The server asks for name and password in turn, each with 334, and each goes out in
        // base64; 235 means accepted.
        ok = Commande("AUTH LOGIN") == 334 && Commande(EncoderBase64(nom)) == 334;
        if (ok) {
            std::string ligne = EncoderBase64(secret);
            ok = Commande(ligne) == 235;
            Effacer(ligne);
        }
    } else {
        // PLAIN sends all in one go: an empty identity, the name and the password, separated by
        // zero bytes.
        std::string ticket = std::string(1, '\0') + nom + std::string(1, '\0') + secret;
        std::string ligne = "AUTH PLAIN " + EncoderBase64(ticket);
        ok = Commande(ligne) == 235;
        Effacer(ticket);
        Effacer(ligne);
    }
    Effacer(secret);
    return ok;
}

// Opens a session ready for SendMessage: returns 1, or 0 with the connection closed and the reason
// in GetLastError. An older session is ended first.
int CSMTPConnection::Connect(const char* serveur, int methode, const char* utilisateur, const char* motDePasse,
                             UINT port)
{
    Disconnect();
    m_derniereReponse.clear();
    m_capacites.clear();
    if (methode < 0 || methode >= kNombreMethodes) {
        ::SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    if (!Ouvrir(serveur, port)) {
        const DWORD erreur = static_cast<DWORD>(::WSAGetLastError());
        ::SetLastError(erreur);
        return 0;
    }
    // Stands unless a more exact reason is found: for a wrong greeting, a refused EHLO or HELO, or
    // a refused RSET.
    DWORD erreur = ERROR_INVALID_DATA;
    bool connecte = LireReponse() == 220 && Saluer(methode != METHODE_HELO);
    if (connecte && (methode == METHODE_AUTH_LOGIN || methode == METHODE_AUTH_PLAIN)) {
        // Without the offer, the name and password are not sent at all.
        if (!Offre(m_capacites, methode == METHODE_AUTH_LOGIN ? "LOGIN" : "PLAIN")) {
            connecte = false;
            erreur = ERROR_NOT_SUPPORTED;
        } else if (!Authentifier(methode, utilisateur, motDePasse)) {
            connecte = false;
            erreur = ERROR_LOGON_FAILURE;
        }
    } else if (connecte) {
        // Without a log-in, a server that wants one says so only when a mail
        // begins: a mail without sender is begun and dropped, so that this
        // method is not kept for a server that refuses it.
        if (Commande("MAIL FROM:<>") != 250) {
            connecte = false;
            erreur = ERROR_LOGON_FAILURE;
        } else {
            connecte = Commande("RSET") == 250;
        }
    }
    if (!connecte) {
        Disconnect();
        ::SetLastError(erreur);
        return 0;
    }
    return 1;
}

// Sends one mail over the open session: sender, every recipient, then the content. One refused
// recipient refuses the whole mail, before any content has gone out.
BOOL CSMTPConnection::SendMessage(const CSMTPMessage& message)
{
    const std::vector<CSMTPAddress> destinataires = message.TousLesDestinataires();
    if (!IsConnected() || destinataires.empty() || !message.m_From.EstValide()) {
        m_derniereReponse = destinataires.empty() ? "Aucun destinataire" : IsConnected() ? "Expéditeur non valable" : "";
        return FALSE;
    }
    // RSET drops the mail begun, so the session can carry another one; the refusal is put back,
    // since the reply to RSET replaces it.
    auto refus = [this]() {
        const std::string reponse = m_derniereReponse;
        Commande("RSET");
        m_derniereReponse = reponse;
        return FALSE;
    };
    if (Commande("MAIL FROM:<" + std::string(message.m_From.m_sEmailAddress.GetString()) + ">") != 250)
        return refus();
    for (const CSMTPAddress& destinataire : destinataires) {
        // Every address was checked when it was added: nothing of it can
        // end the command or add another one.
        if (!destinataire.EstValide())
            return refus();
        const int code = Commande("RCPT TO:<" + std::string(destinataire.m_sEmailAddress.GetString()) + ">");
        if (code != 250 && code != 251)
            return refus();
    }
    if (Commande("DATA") != 354)
        return refus();
    // After a break in the content no RSET is sent: the server would take it as text of the mail.
    if (!Envoyer(DoublerPointsEnTeteDeLigne(message.Contenu()) + "." + kFinDeLigne))
        return FALSE;
    return LireReponse() == 250 ? TRUE : refus();
}
