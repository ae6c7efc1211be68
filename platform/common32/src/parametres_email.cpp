/*
 * Loads and saves the settings for sending mail, one value per key in a single section of the
 * application's settings. The password takes its own path: it is stored only in protected form,
 * unprotected on loading, and held in clear in the object until it is replaced or the object is
 * destroyed. Both of those wipe it first.
 */
#include "common32_parametres_email.h"

#include <vector>

#include "common32_secret.h"
#include "common32_settings.h"

const char kSectionParametresEmail[] = "Propriétés\\Email";

namespace {

const char kCleServeur[] = "Serveur";
const char kClePort[] = "Port";
const char kCleUtilisateur[] = "Utilisateur";
const char kCleMotDePasse[] = "MotDePasseProtege";
const char kCleAdresse[] = "AdresseExpediteur";
const char kCleNom[] = "NomExpediteur";
const char kCleMethode[] = "MethodeConnexion";
const char kCleFermer[] = "FermerConnexion";
const char kCleCopieCachee[] = "CopieCachee";

constexpr UINT kPortMaximal = 65535;

} // namespace

CParametresEmail::~CParametresEmail()
{
    EffacerSecret(m_strMotDePasse);
}

void CParametresEmail::SetPort(UINT port)
{
    // Port 0 and ports above 65535 fall back to the default. A negative number read by Charger
    // becomes a huge UINT through its cast and so ends here too.
    m_nPort = port == 0 || port > kPortMaximal ? kPortParDefaut : port;
}

void CParametresEmail::SetMotDePasse(const CString& motDePasse)
{
    // Wiped before the assignment, which by itself need not clear the old characters from memory.
    EffacerSecret(m_strMotDePasse);
    m_strMotDePasse = motDePasse;
}

BOOL CParametresEmail::Charger()
{
    const char* section = kSectionParametresEmail;
    m_strServeur = LireApplicationIni(section, kCleServeur, "");
    SetPort(static_cast<UINT>(LireApplicationIni(section, kClePort, static_cast<int>(kPortParDefaut))));
    m_strUtilisateur = LireApplicationIni(section, kCleUtilisateur, "");
    m_strAdresse = LireApplicationIni(section, kCleAdresse, "");
    m_strNom = LireApplicationIni(section, kCleNom, "");
    m_nMethodeConnexion = LireApplicationIni(section, kCleMethode, kMethodeInconnue);
    m_bFermerConnexion = LireApplicationIni(section, kCleFermer, 0) != 0;
    m_bCopieCachee = LireApplicationIni(section, kCleCopieCachee, 0) != 0;

    std::vector<BYTE> protege;
    // Stays empty when no stored value is read, so SetMotDePasse then also drops a password left
    // from an earlier load.
    CString motDePasse;
    if (LireApplicationIniBinaire(section, kCleMotDePasse, protege))
        DeprotegerSecret(protege, motDePasse);
    SetMotDePasse(motDePasse);
    // The local copy is in clear too, and its destructor would not be expected to wipe it.
    EffacerSecret(motDePasse);
    return TRUE;
}

BOOL CParametresEmail::Sauver() const
{
    const char* section = kSectionParametresEmail;
    BOOL ok = EcrireApplicationIni(section, kCleServeur, m_strServeur.GetString());
    // The write stands before "&& ok", so one failed value does not keep the following ones from
    // being written, yet the result still reports it.
    ok = EcrireApplicationIni(section, kClePort, static_cast<int>(m_nPort)) && ok;
    ok = EcrireApplicationIni(section, kCleUtilisateur, m_strUtilisateur.GetString()) && ok;
    ok = EcrireApplicationIni(section, kCleAdresse, m_strAdresse.GetString()) && ok;
    ok = EcrireApplicationIni(section, kCleNom, m_strNom.GetString()) && ok;
    ok = EcrireApplicationIni(section, kCleMethode, m_nMethodeConnexion) && ok;
    ok = EcrireApplicationIni(section, kCleFermer, m_bFermerConnexion ? 1 : 0) && ok;
    ok = EcrireApplicationIni(section, kCleCopieCachee, m_bCopieCachee ? 1 : 0) && ok;

    // An empty password is stored as an empty value; a password the system
    // cannot protect is not stored at all, never in clear.
    std::vector<BYTE> protege;
    if (m_strMotDePasse.IsEmpty()) {
        // Gives the call a valid address to go with the length of zero.
        const BYTE rien = 0;
        ok = EcrireApplicationIni(section, kCleMotDePasse, &rien, 0) && ok;
    } else if (ProtegerSecret(m_strMotDePasse, protege)) {
        ok = EcrireApplicationIni(section, kCleMotDePasse, protege.data(), static_cast<UINT>(protege.size())) && ok;
    } else {
        // The other settings are already written at this point; FALSE tells the caller that the
        // password was not.
        ok = FALSE;
    }
    return ok;
}
