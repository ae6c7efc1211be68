#pragma once
// An SMTP server for the tests, on a local port of its own: it accepts the
// log-in methods it is told to, refuses a recipient or the data with a given
// reply, and records every line it received and every mail it took, the
// data unstuffed as a real server would store it.
#include <winsock2.h>
#include <windows.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qxtest {

class ServeurSmtpFactice {
public:
    struct Reglages {
        bool authLogin = false;     // AUTH LOGIN with the account below
        bool authPlain = false;     // AUTH PLAIN with the account below
        bool sansAuthEhlo = false;  // mail taken after EHLO without log-in
        bool helo = false;          // HELO answered (and mail taken after it)
        std::string utilisateur;
        std::string motDePasse;
        std::string destinataireRefuse;  // RCPT TO of this address gets reponseRefus
        bool refuserDonnees = false;     // the end of DATA gets reponseRefus
        std::string reponseRefus = "550 5.7.1 Refus du serveur de test";
    };
    struct Courrier {
        std::string expediteur;
        std::vector<std::string> destinataires;
        std::string donnees;  // without the final "." line, dots unstuffed
    };

    explicit ServeurSmtpFactice(Reglages reglages);
    ~ServeurSmtpFactice();
    ServeurSmtpFactice(const ServeurSmtpFactice&) = delete;
    ServeurSmtpFactice& operator=(const ServeurSmtpFactice&) = delete;

    unsigned short Port() const { return m_port; }
    bool Pret() const { return m_port != 0; }

    // Every command line received, in order, over every session.
    std::vector<std::string> Transcription() const;
    std::vector<Courrier> Courriers() const;
    // The raw bytes received inside DATA (before unstuffing) of every mail.
    std::vector<std::string> DonneesBrutes() const;
    int Sessions() const;

private:
    void Ecouter();
    void Session(SOCKET client);

    Reglages m_reglages;
    SOCKET m_ecoute = INVALID_SOCKET;
    unsigned short m_port = 0;
    std::thread m_fil;
    mutable std::mutex m_verrou;
    std::vector<std::string> m_transcription;
    std::vector<Courrier> m_courriers;
    std::vector<std::string> m_brutes;
    int m_sessions = 0;
};

// Decoders of what the client sends: base64 and quoted-printable.
std::string DecoderBase64(const std::string& texte);
std::string DecoderQuotedPrintable(const std::string& texte);
// The body of a single-part mail: what follows the empty line after the
// headers, decoded by its transfer encoding; the header named (without the
// colon) or "" when absent.
std::string CorpsDecode(const std::string& donnees);
std::string EnTete(const std::string& donnees, const std::string& nom);

} // namespace qxtest
