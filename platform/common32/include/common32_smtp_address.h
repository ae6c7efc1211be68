#pragma once
// One e-mail address with its display name, as mail headers and SMTP
// commands carry it. Entries typed by users or held by records are checked
// before they reach a command or a header: a line break, an angle bracket,
// a space or a control character inside the address refuses the entry.

#include "afx.h"

#include <string>
#include <vector>

class CSMTPAddress {
public:
    CSMTPAddress() = default;
    CSMTPAddress(const CString& adresse, const CString& nom = CString())
        : m_sEmailAddress(adresse), m_sFriendlyName(nom)
    {
    }

    // A plain address: local part "@" domain, printable characters only,
    // none of the characters that delimit addresses in headers.
    static BOOL AdresseValide(const CString& adresse);
    // One entry, "address", "<address>" or "name <address>" (the name may be
    // quoted); FALSE for anything else, the result left unchanged.
    static BOOL Analyser(const CString& entree, CSMTPAddress& resultat);
    // A list of entries separated by "," or ";" (outside quotes); empty
    // entries are skipped. FALSE, with the faulty entry, when one is refused.
    static BOOL AnalyserListe(const CString& liste, std::vector<CSMTPAddress>& resultat, CString* pEntreeRefusee = nullptr);

    // TRUE when the address is valid and the name holds no line break.
    BOOL EstValide() const;
    // The header form: "name <address>", the name encoded when it holds
    // anything but plain words.
    std::string EnTete() const;

    CString m_sEmailAddress;
    CString m_sFriendlyName;
};

// A header text (a display name, a subject) as an encoded word when it
// needs one; plain printable ASCII words are kept as they are.
std::string EncoderTexteEnTete(const CString& texte);
// Base64 of bytes, without line breaks.
std::string EncoderBase64(const std::string& octets);
