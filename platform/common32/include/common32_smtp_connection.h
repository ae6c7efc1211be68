#pragma once
// A connection to an SMTP server: the log-in by one of four methods, the
// sending of a CSMTPMessage and the server's last reply. Blocking calls with
// a time limit, made on the caller's thread.
//
// Log-in methods, in the order a first mail tries them:
//   0  EHLO, then AUTH LOGIN      1  EHLO, then AUTH PLAIN
//   2  EHLO without log-in        3  HELO without log-in (older servers)
// A method without log-in counts only when the server lets a mail begin.
// The password is sent only to a server that offers that mechanism, and it is
// never logged: the last reply is the server's text, never the command.

#include "afx.h"

#include <string>

#include "common32_smtp_message.h"

class CSMTPConnection {
public:
    enum { METHODE_AUTH_LOGIN = 0, METHODE_AUTH_PLAIN = 1, METHODE_SANS_AUTH = 2, METHODE_HELO = 3 };
    static constexpr int kNombreMethodes = 4;

    CSMTPConnection() = default;
    CSMTPConnection(const CSMTPConnection&) = delete;
    CSMTPConnection& operator=(const CSMTPConnection&) = delete;
    ~CSMTPConnection();

    // The workstation's network access for mail (the sockets layer); FALSE
    // when it cannot be had. Closing it ends what an earlier call opened.
    static BOOL ConnectToInternet();
    static void CloseInternetConnection();

    // 1 when connected and logged in; 0 otherwise, the system's last error
    // telling why (a sockets error, or ERROR_LOGON_FAILURE for a log-in the
    // server refused, ERROR_NOT_SUPPORTED for a method it does not offer).
    int Connect(const char* serveur, int methode, const char* utilisateur, const char* motDePasse,
                UINT port = 25);
    BOOL IsConnected() const { return m_socket != kAucuneSocket; }
    // QUIT and close.
    void Disconnect();

    // FALSE when the message has no recipient or the server refused a step;
    // GetLastCommandResponse then gives its reply.
    BOOL SendMessage(const CSMTPMessage& message);
    CString GetLastCommandResponse() const { return CString(m_derniereReponse.c_str()); }

    // Time limit of every wait on the server.
    DWORD m_dwTimeout = 30000;

private:
    using Socket = UINT_PTR;
    static constexpr Socket kAucuneSocket = ~static_cast<Socket>(0);

    BOOL Ouvrir(const char* serveur, UINT port);
    void Fermer();
    BOOL Envoyer(const std::string& octets);
    // The reply's code (0 when none came); the text is kept.
    int LireReponse();
    int Commande(const std::string& ligne);
    BOOL Saluer(bool etendu);
    BOOL Authentifier(int methode, const char* utilisateur, const char* motDePasse);

    Socket m_socket = kAucuneSocket;
    std::string m_tampon;
    std::string m_derniereReponse;
    std::string m_capacites;
};

// The DATA form of a content: CR LF line ends, a leading dot doubled, so that
// no line of the body can end the transfer early.
std::string DoublerPointsEnTeteDeLigne(const std::string& contenu);
