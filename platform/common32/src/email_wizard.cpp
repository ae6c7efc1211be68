/*
 * Runs a three-page wizard that edits the mail settings: server, login, then sender. DoModal
 * copies the settings into the pages, and each page checks its own fields during data exchange,
 * refusing to go on while one is wrong. Only a finished wizard copies the values back; a cancelled
 * one leaves the settings as they were. The stored password is never shown, and a typed one is
 * erased from the page as soon as it has been used.
 */
#include "common32_email_wizard.h"

#include "common32_secret.h"
#include "common32_smtp_address.h"

namespace {

const char kTitreParDefaut[] = "Paramètres de la messagerie";
const char kServeurManquant[] = "Indiquez le nom du serveur de messagerie (SMTP).";
const char kServeurNonValable[] = "Le nom du serveur de messagerie ne doit contenir ni espace ni caractère de contrôle.";
const char kAdresseNonValable[] = "L'adresse de l'expéditeur n'est pas une adresse électronique valable.";
const char kNomNonValable[] = "Le nom de l'expéditeur ne doit contenir ni « < », ni « > », ni guillemet.";
const char kMotDePasseEnregistre[] = "Un mot de passe est enregistré : laissez le champ vide pour le garder.";

// Refuses blanks, control characters, angle brackets and "@". The cast to unsigned matters: an
// accented byte would otherwise be negative and fall under the 0x20 test. An empty name passes, so
// the caller tests for that first.
bool ServeurValable(const CString& serveur)
{
    for (int i = 0; i < serveur.GetLength(); ++i) {
        const unsigned char c = static_cast<unsigned char>(serveur[i]);
        if (c <= 0x20 || c == 0x7F || c == '<' || c == '>' || c == '@')
            return false;
    }
    return true;
}

// Does not return to its caller: Fail throws, which stops the exchange and keeps the page open.
// The checks that call it therefore need no return after it. PrepareEditCtrl comes first so that
// the focus goes back to the faulty field.
void Refuser(CDataExchange* pDX, int idControle, const char* message)
{
    pDX->PrepareEditCtrl(idControle);
    AfxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    pDX->Fail();
}

class CPageServeur : public CPropertyPage {
public:
    CPageServeur() : CPropertyPage(IDD_EMAIL_PAGE_SERVEUR) {}
    CString m_strServeur;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_EMAIL_SERVEUR, m_strServeur);
        if (!pDX->m_bSaveAndValidate)
            return;
        m_strServeur.Trim();
        if (m_strServeur.IsEmpty())
            Refuser(pDX, IDC_EMAIL_SERVEUR, kServeurManquant);
        if (!ServeurValable(m_strServeur))
            Refuser(pDX, IDC_EMAIL_SERVEUR, kServeurNonValable);
    }
};

class CPageConnexion : public CPropertyPage {
public:
    CPageConnexion() : CPropertyPage(IDD_EMAIL_PAGE_CONNEXION) {}
    ~CPageConnexion() override { EffacerSecret(m_strMotDePasse); }
    CString m_strUtilisateur;
    // Only what the user typed; the stored password never comes here.
    CString m_strMotDePasse;
    bool m_bMotDePasseEnregistre = false;

protected:
    BOOL OnInitDialog() override
    {
        // The base call comes first, as it runs the exchange that fills the fields.
        CPropertyPage::OnInitDialog();
        SetDlgItemText(IDC_EMAIL_NOTE_MOT_DE_PASSE, m_bMotDePasseEnregistre ? kMotDePasseEnregistre : "");
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_EMAIL_UTILISATEUR, m_strUtilisateur);
        if (pDX->m_bSaveAndValidate) {
            // The earlier entry is wiped before DDX_Text replaces it. Unlike the user name, the
            // password is not trimmed, since blanks may belong to it.
            EffacerSecret(m_strMotDePasse);
            DDX_Text(pDX, IDC_EMAIL_MOT_DE_PASSE, m_strMotDePasse);
            m_strUtilisateur.Trim();
        }
    }
};

class CPageExpediteur : public CPropertyPage {
public:
    CPageExpediteur() : CPropertyPage(IDD_EMAIL_PAGE_EXPEDITEUR) {}
    CString m_strAdresse;
    CString m_strNom;
    int m_nCopieCachee = 0;
    int m_nFermerConnexion = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Text(pDX, IDC_EMAIL_ADRESSE, m_strAdresse);
        DDX_Text(pDX, IDC_EMAIL_NOM, m_strNom);
        DDX_Check(pDX, IDC_EMAIL_COPIE_CACHEE, m_nCopieCachee);
        DDX_Check(pDX, IDC_EMAIL_FERMER_CONNEXION, m_nFermerConnexion);
        if (!pDX->m_bSaveAndValidate)
            return;
        m_strAdresse.Trim();
        m_strNom.Trim();
        if (!CSMTPAddress::AdresseValide(m_strAdresse))
            Refuser(pDX, IDC_EMAIL_ADRESSE, kAdresseNonValable);
        // These characters delimit the address or end the line in a mail header, so a name holding
        // them could not be written there plainly.
        if (m_strNom.FindOneOf("<>\"\r\n") >= 0)
            Refuser(pDX, IDC_EMAIL_NOM, kNomNonValable);
    }
};

} // namespace

// Keeps the page objects alive as long as the wizard, which holds only pointers to them.
struct CEmailConfigWizard::Pages {
    CPageServeur serveur;
    CPageConnexion connexion;
    CPageExpediteur expediteur;
};

// A null or empty caption gives the default title, and a page number above PAGE_EXPEDITEUR opens
// the first page. Page numbers follow the order of the AddPage calls.
CEmailConfigWizard::CEmailConfigWizard(CParametresEmail& parametres, LPCSTR pszCaption, CWnd* pParentWnd,
                                       UINT iSelectPage)
    : CPropertySheet(pszCaption && *pszCaption ? pszCaption : kTitreParDefaut, pParentWnd,
                     iSelectPage <= PAGE_EXPEDITEUR ? iSelectPage : 0),
      m_parametres(parametres), m_pages(std::make_unique<Pages>())
{
    SetWizardMode();
    AddPage(&m_pages->serveur);
    AddPage(&m_pages->connexion);
    AddPage(&m_pages->expediteur);
}

// Defined here because destroying the pages needs the complete Pages type.
CEmailConfigWizard::~CEmailConfigWizard() = default;

INT_PTR CEmailConfigWizard::DoModal()
{
    m_pages->serveur.m_strServeur = m_parametres.GetServeur();
    m_pages->connexion.m_strUtilisateur = m_parametres.GetUtilisateur();
    // The login page learns only that a password exists, not the password itself.
    m_pages->connexion.m_bMotDePasseEnregistre = !m_parametres.GetMotDePasse().IsEmpty();
    m_pages->expediteur.m_strAdresse = m_parametres.GetAdresseExpediteur();
    m_pages->expediteur.m_strNom = m_parametres.GetNomExpediteur();
    m_pages->expediteur.m_nCopieCachee = m_parametres.m_bCopieCachee ? 1 : 0;
    m_pages->expediteur.m_nFermerConnexion = m_parametres.m_bFermerConnexion ? 1 : 0;

    const INT_PTR resultat = CPropertySheet::DoModal();
    if (resultat != ID_WIZFINISH) {
        EffacerSecret(m_pages->connexion.m_strMotDePasse);
        return IDCANCEL;
    }
    // A server changed on the way makes the method found for the old one
    // worthless: it is looked for again.
    if (m_pages->serveur.m_strServeur.CompareNoCase(m_parametres.GetServeur()) != 0 ||
        m_pages->connexion.m_strUtilisateur != m_parametres.GetUtilisateur())
        m_parametres.m_nMethodeConnexion = CParametresEmail::kMethodeInconnue;
    // The setters must follow the comparison above, which needs the old server and user name.
    m_parametres.SetServeur(m_pages->serveur.m_strServeur);
    m_parametres.SetUtilisateur(m_pages->connexion.m_strUtilisateur);
    // An empty field means that the stored password is kept. A new one also discards the known
    // connection method.
    if (!m_pages->connexion.m_strMotDePasse.IsEmpty()) {
        m_parametres.SetMotDePasse(m_pages->connexion.m_strMotDePasse);
        m_parametres.m_nMethodeConnexion = CParametresEmail::kMethodeInconnue;
    }
    EffacerSecret(m_pages->connexion.m_strMotDePasse);
    m_parametres.SetAdresseExpediteur(m_pages->expediteur.m_strAdresse);
    m_parametres.SetNomExpediteur(m_pages->expediteur.m_strNom);
    m_parametres.m_bCopieCachee = m_pages->expediteur.m_nCopieCachee != 0;
    m_parametres.m_bFermerConnexion = m_pages->expediteur.m_nFermerConnexion != 0;
    return ID_WIZFINISH;
}
