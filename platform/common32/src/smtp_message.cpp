/*
 * Builds the text of a mail from its addresses, subject and bodies. The Add methods fill the
 * recipient lists and the two bodies; Contenu then writes headers and body, the bodies in
 * quoted-printable. They are declared as windows-1252 without conversion, so callers must supply
 * bytes in that code page. TousLesDestinataires gives the addresses that the server must be told,
 * blind copies included, while Contenu leaves the blind copies out of the headers.
 */
#include "common32_smtp_message.h"

#include <windows.h>

#include <cstdio>

namespace {

const char kFinDeLigne[] = "\r\n";
// Quoted-printable text has only hex digits or a line end after an equals sign, so "=_" cannot
// occur in a part and the boundary cannot be mistaken.
const char kFrontiere[] = "=_QX_partie_alternative_=";
constexpr size_t kLongueurLigneQP = 76;

// The date header, in universal time.
std::string DateEnTete()
{
    static const char* const kJours[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const kMois[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    SYSTEMTIME t{};
    ::GetSystemTime(&t);
    char texte[64];
    // wMonth runs from 1 to 12: 1 gives (1 + 11) % 12 = 0, Jan, and 12 gives 11, Dec.
    std::snprintf(texte, sizeof texte, "%s, %02u %s %04u %02u:%02u:%02u +0000", kJours[t.wDayOfWeek % 7], t.wDay,
                  kMois[(t.wMonth + 11) % 12], t.wYear, t.wHour, t.wMinute, t.wSecond);
    return texte;
}

std::string ListeEnTete(const std::vector<CSMTPAddress>& adresses)
{
    std::string liste;
    for (const CSMTPAddress& adresse : adresses) {
        // A line that starts with a space continues the header above it.
        if (!liste.empty())
            liste += ",\r\n ";
        liste += adresse.EnTete();
    }
    return liste;
}

std::string Partie(const char* type, const std::string& octets)
{
    return std::string("Content-Type: ") + type + "; charset=windows-1252" + kFinDeLigne +
           "Content-Transfer-Encoding: quoted-printable" + kFinDeLigne + kFinDeLigne + EncoderQuotedPrintable(octets);
}

} // namespace

// Bytes outside printable ASCII, and the equals sign, become = and two hex digits: the byte E9
// gives =E9.
std::string EncoderQuotedPrintable(const std::string& octets)
{
    static const char kHex[] = "0123456789ABCDEF";
    std::string sortie;
    std::string ligne;
    // 75 characters plus the = of the soft break make 76. An escape asks for its 3 characters at
    // once, so it is never cut in two.
    auto couperSiBesoin = [&](size_t ajout) {
        // A soft line break keeps every line within the limit.
        if (ligne.size() + ajout > kLongueurLigneQP - 1) {
            sortie += ligne + "=" + kFinDeLigne;
            ligne.clear();
        }
    };
    for (size_t i = 0; i < octets.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(octets[i]);
        // Line ends of the text, CR LF or a lone LF, stay line ends.
        if (c == '\n' || (c == '\r' && i + 1 < octets.size() && octets[i + 1] == '\n')) {
            if (c == '\r')
                ++i;
            // A space at the end of a line would be lost in transit.
            if (!ligne.empty() && (ligne.back() == ' ' || ligne.back() == '\t')) {
                // The space becomes =20 and the tab =09. It is removed before the room is checked,
                // as the escape replaces it.
                const unsigned char fin = static_cast<unsigned char>(ligne.back());
                ligne.pop_back();
                couperSiBesoin(3);
                ligne += '=';
                ligne += kHex[fin >> 4];
                ligne += kHex[fin & 15];
            }
            sortie += ligne + kFinDeLigne;
            ligne.clear();
            continue;
        }
        if ((c >= 33 && c <= 126 && c != '=') || c == ' ' || c == '\t') {
            couperSiBesoin(1);
            ligne += static_cast<char>(c);
        } else {
            couperSiBesoin(3);
            ligne += '=';
            ligne += kHex[c >> 4];
            ligne += kHex[c & 15];
        }
    }
    // The end of the text needs the same care, as no line end follows to trigger it.
    if (!ligne.empty() && (ligne.back() == ' ' || ligne.back() == '\t')) {
        const unsigned char fin = static_cast<unsigned char>(ligne.back());
        ligne.pop_back();
        couperSiBesoin(3);
        ligne += '=';
        ligne += kHex[fin >> 4];
        ligne += kHex[fin & 15];
    }
    sortie += ligne;
    return sortie;
}

BOOL CSMTPMessage::AddRecipient(const CSMTPAddress& destinataire, RECIPIENT_TYPE type)
{
    // The type also serves as index into the lists, so it is checked before use.
    if (!destinataire.EstValide() || type < TO || type > BCC)
        return FALSE;
    m_destinataires[type].push_back(destinataire);
    return TRUE;
}

BOOL CSMTPMessage::AddMultipleRecipients(const CString& liste, RECIPIENT_TYPE type)
{
    if (type < TO || type > BCC)
        return FALSE;
    // A refused list adds nobody, since AnalyserListe adds all its addresses or none.
    return CSMTPAddress::AnalyserListe(liste, m_destinataires[type]);
}

void CSMTPMessage::AddHTMLBody(const std::string& html, const std::string& texte)
{
    m_html = html;
    m_texte = texte;
}

void CSMTPMessage::AddTextBody(const std::string& texte)
{
    // Contenu chooses HTML whenever m_html is filled, so an earlier HTML body must go.
    m_html.clear();
    m_texte = texte;
}

const std::vector<CSMTPAddress>& CSMTPMessage::GetRecipients(RECIPIENT_TYPE type) const
{
    return m_destinataires[type];
}

std::vector<CSMTPAddress> CSMTPMessage::TousLesDestinataires() const
{
    std::vector<CSMTPAddress> tous;
    for (const auto& liste : m_destinataires)
        tous.insert(tous.end(), liste.begin(), liste.end());
    return tous;
}

std::string CSMTPMessage::Contenu() const
{
    std::string contenu;
    auto entete = [&](const char* nom, const std::string& valeur) {
        contenu += std::string(nom) + ": " + valeur + kFinDeLigne;
    };
    entete("Date", DateEnTete());
    entete("From", m_From.EnTete());
    if (!m_destinataires[TO].empty())
        entete("To", ListeEnTete(m_destinataires[TO]));
    if (!m_destinataires[CC].empty())
        entete("Cc", ListeEnTete(m_destinataires[CC]));
    if (!m_sSubject.IsEmpty()) {
        CString sujet = m_sSubject;
        // A line break in the subject would end its header, so it becomes a space.
        sujet.Replace('\r', ' ');
        sujet.Replace('\n', ' ');
        entete("Subject", EncoderTexteEnTete(sujet));
    }
    const bool html = !m_html.empty();
    entete("MIME-Version", "1.0");
    if (html && !m_texte.empty()) {
        entete("Content-Type", std::string("multipart/alternative; boundary=\"") + kFrontiere + "\"");
        contenu += kFinDeLigne;
        // The plain text goes first, as mail readers prefer the last form they understand.
        contenu += std::string("--") + kFrontiere + kFinDeLigne + Partie("text/plain", m_texte) + kFinDeLigne;
        contenu += std::string("--") + kFrontiere + kFinDeLigne + Partie("text/html", m_html) + kFinDeLigne;
        contenu += std::string("--") + kFrontiere + "--" + kFinDeLigne;
        return contenu;
    }
    // With a single body there is no boundary; with none, an empty plain text goes out.
    contenu += Partie(html ? "text/html" : "text/plain", html ? m_html : m_texte);
    return contenu;
}
