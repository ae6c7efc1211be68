#pragma once
// A mail to send over SMTP: sender, recipients by kind, subject and body.
// The content is built with CR LF line ends; a body goes out
// quoted-printable, so any byte of any code page arrives as it was, and the
// blind-copy recipients never appear in the headers.

#include "afx.h"

#include <string>
#include <vector>

#include "common32_smtp_address.h"

class CSMTPMessage {
public:
    enum RECIPIENT_TYPE { TO, CC, BCC };

    // FALSE, and nothing added, when the address is not valid.
    BOOL AddRecipient(const CSMTPAddress& destinataire, RECIPIENT_TYPE type = TO);
    // A list of entries (CSMTPAddress::AnalyserListe); FALSE and nothing
    // added when an entry is refused.
    BOOL AddMultipleRecipients(const CString& liste, RECIPIENT_TYPE type = TO);
    // The HTML body and its plain-text alternative (none when empty), as
    // bytes of code page 1252.
    void AddHTMLBody(const std::string& html, const std::string& texte = std::string());
    void AddTextBody(const std::string& texte);

    const std::vector<CSMTPAddress>& GetRecipients(RECIPIENT_TYPE type) const;
    // Every recipient of every kind, in the order of the kinds.
    std::vector<CSMTPAddress> TousLesDestinataires() const;

    // Headers and body, lines ended with CR LF, before the transfer's
    // dot-stuffing.
    std::string Contenu() const;

    CSMTPAddress m_From;
    CString m_sSubject;
    // Kept for callers that ask for MIME: the content is always MIME, the
    // one form that carries 8-bit bodies safely.
    BOOL m_bMime = TRUE;

private:
    std::vector<CSMTPAddress> m_destinataires[3];
    std::string m_html;
    std::string m_texte;
};

// Quoted-printable of bytes (lines of at most 76 characters, CR LF ends).
std::string EncoderQuotedPrintable(const std::string& octets);
