#pragma once
// The e-mail parameters of the workstation's user: the SMTP server and its
// port, the log-in, the sender, and the switches of the sending. They live in
// the settings store; the password only in protected form (common32_secret.h).

#include "afx.h"

class CParametresEmail {
public:
    // The log-in method is not known yet: every method is tried.
    static constexpr int kMethodeInconnue = -1;
    static constexpr UINT kPortParDefaut = 25;

    CParametresEmail() = default;
    CParametresEmail(const CParametresEmail&) = default;
    CParametresEmail& operator=(const CParametresEmail&) = default;
    ~CParametresEmail();

    // Reads the stored parameters; what is missing gets its default. A
    // password that cannot be read back (another user's, damaged) is empty.
    BOOL Charger();
    // Stores them; FALSE when a value (or the password's protection) failed.
    BOOL Sauver() const;

    const CString& GetServeur() const { return m_strServeur; }
    UINT GetPort() const { return m_nPort; }
    const CString& GetUtilisateur() const { return m_strUtilisateur; }
    const CString& GetMotDePasse() const { return m_strMotDePasse; }
    const CString& GetAdresseExpediteur() const { return m_strAdresse; }
    const CString& GetNomExpediteur() const { return m_strNom; }

    void SetServeur(const CString& serveur) { m_strServeur = serveur; }
    // 0 or a port beyond 65535 gives the default port.
    void SetPort(UINT port);
    void SetUtilisateur(const CString& utilisateur) { m_strUtilisateur = utilisateur; }
    void SetMotDePasse(const CString& motDePasse);
    void SetAdresseExpediteur(const CString& adresse) { m_strAdresse = adresse; }
    void SetNomExpediteur(const CString& nom) { m_strNom = nom; }

    // The log-in method that worked last (CSMTPConnection), or kMethodeInconnue.
    int m_nMethodeConnexion = kMethodeInconnue;
    // Close the internet connection when a module asks for it.
    BOOL m_bFermerConnexion = FALSE;
    // Send the sender a blind copy of every mail.
    BOOL m_bCopieCachee = FALSE;

private:
    CString m_strServeur;
    UINT m_nPort = kPortParDefaut;
    CString m_strUtilisateur;
    CString m_strMotDePasse;
    CString m_strAdresse;
    CString m_strNom;
};

// The settings section of the e-mail parameters.
extern const char kSectionParametresEmail[];
