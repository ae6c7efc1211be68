// The document services the modules ask for through the main window: the
// path of a module's document, files opened with their own program, the
// printing and editing of word-processor documents through a temporary
// word-processor window, and the e-mail of a module's document.
#include "QUARTELIS32Doc.h"

#include <windows.h>
#include <shellapi.h>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "common32.h"
#include "datastore.h"
#include "external_libraries.h"
#include "informe_codes.h"
#include "module_table.h"
#include "presse_papiers.h"
#include "wmu_messages.h"

namespace {

// The word-processor module; its documents have ".HED" in their path.
constexpr UINT kModuleTraitementDeTexte = 30099;
constexpr char kMarqueTraitementDeTexte[] = ".HED";
// Modules whose documents are always printed, never handed for editing.
constexpr UINT kModulesSansEdition[] = {30087, 30086, 30134};
constexpr DWORD kDelaiNouvelEssai = 500;
constexpr int kLongueurImprimante = 199;

bool EstDocumentTraitementDeTexte(const CString& chemin)
{
    CString majuscules = chemin;
    majuscules.MakeUpper();
    return majuscules.Find(kMarqueTraitementDeTexte) >= 0;
}

// Posts the word processor's event until the queue takes it; a main window
// that no longer exists ends the waiting.
void PosterEvenementModule(CWnd* principale, WPARAM nCode)
{
    if (!principale || !principale->m_hWnd)
        return;
    while (!::PostMessageA(principale->m_hWnd, WMU_INFORME_MODULE, nCode, 0)) {
        if (!::IsWindow(principale->m_hWnd))
            return;
        ::Sleep(kDelaiNouvelEssai);
    }
}

void OuvrirModuleTraitementDeTexte(CWnd* principale, WPARAM nCode)
{
    if (!principale || !principale->m_hWnd)
        return;
    ::PostMessageA(principale->m_hWnd, WMU_OUVRIR_MODULE, kModuleTraitementDeTexte, 0);
    PosterEvenementModule(principale, nCode);
}

// The file opened by its program, shown normally.
void OuvrirAvecLeShell(CWnd* principale, const char* chemin, const char* verbe)
{
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    info.fMask = SEE_MASK_FLAG_DDEWAIT;
    info.hwnd = principale ? principale->m_hWnd : nullptr;
    info.lpVerb = verbe;
    info.lpFile = chemin;
    info.nShow = SW_SHOWNORMAL;
    ::ShellExecuteExA(&info);
}

CString ReponseTexte(LRESULT reponse)
{
    const char* texte = reinterpret_cast<const char*>(reponse);
    return texte ? CString(texte) : CString();
}


// Refusals of the e-mail's addresses, before anything is sent.
const char kDestinataireRefuse[] =
    "L'adresse « %s » n'est pas une adresse électronique valable : le document n'a pas été envoyé.";
const char kAucunDestinataire[] = "Aucun destinataire n'est indiqué : le document n'a pas été envoyé.";
const char kExpediteurNonValable[] =
    "L'adresse de l'expéditeur des paramètres de messagerie n'est pas valable : le document n'a pas été envoyé.";
// The body the module wrote before asking for the mail.
const char kCorpsDuMessage[] = "tmpDocument.htm";

// The parameters, with the wizard when no server is set or when asked: its
// first page without a server, its third otherwise. FALSE when cancelled,
// nothing saved then.
BOOL ChargerParametres(CParametresEmail& parametres, BOOL bForcer)
{
    parametres.Charger();
    if (!parametres.GetServeur().IsEmpty() && !bForcer)
        return TRUE;
    const UINT page = parametres.GetServeur().IsEmpty() ? CEmailConfigWizard::PAGE_SERVEUR
                                                         : CEmailConfigWizard::PAGE_EXPEDITEUR;
    CParametresEmail modifies = parametres;
    CEmailConfigWizard assistant(modifies, "", nullptr, page);
    if (assistant.DoModal() != ID_WIZFINISH)
        return FALSE;
    parametres = modifies;
    parametres.Sauver();
    return TRUE;
}

// The log-in methods in order; the first the server accepts is kept for the
// next mails. After four failures the error told is a refused log-in when
// the server refused one, else the last method's error.
BOOL ConnecterSMTP(CSMTPConnection& connexion, CParametresEmail& parametres)
{
    DWORD erreur = ERROR_SUCCESS;
    for (int methode = 0; methode < CSMTPConnection::kNombreMethodes; ++methode) {
        if (connexion.Connect(parametres.GetServeur(), methode, parametres.GetUtilisateur(),
                              parametres.GetMotDePasse(), parametres.GetPort()) == 1) {
            parametres.m_nMethodeConnexion = methode;
            parametres.Sauver();
            return TRUE;
        }
        if (erreur != ERROR_LOGON_FAILURE)
            erreur = ::GetLastError();
    }
    ::SetLastError(erreur);
    return FALSE;
}

// The whole body file, as bytes; a file error is shown with its own message.
bool LireCorpsDuMessage(std::string& corps)
{
    CString chemin = DonneCheminTemp(0);
    if (!chemin.IsEmpty() && chemin[chemin.GetLength() - 1] != '\\')
        chemin += '\\';
    chemin += kCorpsDuMessage;
    CFile fichier;
    CFileException erreur;
    if (!fichier.Open(chemin, CFile::modeRead | CFile::shareDenyNone | CFile::typeBinary, &erreur)) {
        erreur.ReportError(MB_OK | MB_ICONERROR);
        return false;
    }
    try {
        const LONGLONG taille = fichier.GetLength();
        corps.assign(static_cast<size_t>(taille), '\0');
        if (taille > 0 && fichier.Read(corps.data(), static_cast<UINT>(taille)) != static_cast<UINT>(taille))
            AfxThrowFileException(CFileException::endOfFile, -1, chemin);
    } catch (const CFileException& e) {
        e.ReportError(MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

} // namespace

CString CQUARTELIS32Doc::CheminDocumentDuModule(UINT nIdModule, WPARAM nDemande)
{
    const int ligne = ::IndexDuModule(nIdModule);
    TInfoModule* table = TableDesModules();
    if (ligne == MODULE_INTROUVABLE || !table || !table[ligne].m_pFenetre || !table[ligne].m_pFenetre->m_hWnd)
        return CString();
    return ReponseTexte(table[ligne].m_pFenetre->SendMessage(WMU_TXTHE_OUVERTURE_DOCUMENT, nDemande, 0));
}

CString CQUARTELIS32Doc::DocumentAEnvoyerDuModule(UINT nIdModule, WPARAM nDemande)
{
    const int ligne = ::IndexDuModule(nIdModule);
    TInfoModule* table = TableDesModules();
    if (ligne == MODULE_INTROUVABLE || !table || !table[ligne].m_pFenetre || !table[ligne].m_pFenetre->m_hWnd)
        return CString();
    return ReponseTexte(table[ligne].m_pFenetre->SendMessage(WMU_DOCUMENT_A_ENVOYER, nDemande, 0));
}

LRESULT CQUARTELIS32Doc::TransmettreAuModuleCourant(WPARAM nDemande, LPARAM nDonnees)
{
    TInfoModule* table = TableDesModules();
    if (!table || m_nModuleCourant < 0 || m_nModuleCourant >= TAILLE_TABLE_DES_MODULES)
        return 0;
    CWnd* fenetre = table[m_nModuleCourant].m_pFenetre;
    if (!fenetre || !fenetre->m_hWnd)
        return 0;
    return fenetre->SendMessage(WMU_TXTHE_DEMANDE_IMPRESSION_LISTBOXMC, nDemande, nDonnees);
}

LRESULT CQUARTELIS32Doc::OuvrirFichier(WPARAM, LPARAM pszChemin)
{
    const char* chemin = reinterpret_cast<const char*>(pszChemin);
    if (!chemin || !*chemin)
        return 0;
    CWnd* principale = AfxGetMainWnd();
    if (EstDocumentTraitementDeTexte(chemin)) {
        OuvrirModuleTraitementDeTexte(principale, INFORME_OUVRIR_DOCUMENT);
        return 0;
    }
    OuvrirAvecLeShell(principale, chemin, "open");
    return 1;
}

LRESULT CQUARTELIS32Doc::OuvrirDocumentTexte(UINT nIdModule, const char* pszChemin)
{
    const CString chemin = nIdModule ? CheminDocumentDuModule(nIdModule, 1) : CString(pszChemin ? pszChemin : "");
    const CString nomFichier = GetFileNameOnly(chemin);
    CWnd* principale = AfxGetMainWnd();

    if (!EstDocumentTraitementDeTexte(chemin)) {
        // The office program reads the marker to know what it was opened for.
        CString debut = nomFichier.Left(5);
        debut.MakeUpper();
        CopierTexteDansPressePapiers(principale ? principale->m_hWnd : nullptr,
                                     debut == "VIDAL" ? "VIDALBILAN" : "QUARTELIS_Fusion");
        OuvrirAvecLeShell(principale, chemin, "open");
        return 1;
    }

    const int ligne = ::IndexDuModule(kModuleTraitementDeTexte);
    TInfoModule* table = TableDesModules();
    if (ligne == MODULE_INTROUVABLE || !table)
        return 0;

    const int praticien = principale ? static_cast<int>(principale->SendMessage(WMU_INDEX_PRATICIEN_COURANT)) : 0;
    TImprimante choix{};
    bool choixTrouve = false;
    if (CBtrieveImprimantes* imprimantes = GetBtrieveImprimantes()) {
        imprimantes->NePasAfficher(BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER, 0);
        imprimantes->ClearRecord();
        AfxCopyField(imprimantes->Imprimante().NomDocument, nomFichier);
        imprimantes->Imprimante().NumeroPraticien = praticien;
        choixTrouve = imprimantes->GetEqual(0) == 0;
        if (choixTrouve)
            choix = imprimantes->Imprimante();
        imprimantes->NePasAfficher(0);
    }

    const bool sansEdition = std::find(std::begin(kModulesSansEdition), std::end(kModulesSansEdition), nIdModule) !=
                             std::end(kModulesSansEdition);
    const bool editer = choixTrouve && choix.ImpressionDirecte == 0 && !sansEdition;

    // A word processor already loaded as a module takes the request in its
    // own window, which stays the module's with its library. Otherwise it
    // takes the document in a window of its own that lives only for this
    // request.
    CWnd* fenetreChargee = table[ligne].m_pFenetre;
    if (fenetreChargee && !::IsWindow(fenetreChargee->m_hWnd))
        fenetreChargee = nullptr;
    HMODULE temporaire = nullptr;
    if (!fenetreChargee) {
        temporaire = ChargerBibliothequeApplication(BibliothequeACharger(ligne));
        if (!temporaire)
            return 0;
    }

    CString imprimanteSauvee;
    if (!editer && choixTrouve) {
        imprimanteSauvee = DPGetDefaultPrinter().Left(kLongueurImprimante);
        DPSetDefaultPrinter(AfxFieldText(choix.NomImprimante));
    }

    const UINT demande = editer ? WMU_EDITER_DOCUMENT_TEXTE : WMU_OUVRIR_DOCUMENT_TEXTE;
    const LPARAM cheminDemande = reinterpret_cast<LPARAM>(pszChemin);
    LRESULT reponse = 0;
    if (fenetreChargee) {
        reponse = fenetreChargee->SendMessage(demande, nIdModule, cheminDemande);
    } else {
        auto creer = EntreeDuModule<PFN_CREER_MODULE>(temporaire, NOM_CREER_MODULE);
        auto detruire = EntreeDuModule<PFN_DETRUIRE_MODULE>(temporaire, NOM_DETRUIRE_MODULE);
        if (CWnd* fenetre = creer ? creer(static_cast<DWORD>(table[ligne].m_nSousIndex)) : nullptr)
            reponse = fenetre->SendMessage(demande, nIdModule, cheminDemande);
        if (detruire)
            detruire();
        ::FreeLibrary(temporaire);
    }

    if (!imprimanteSauvee.IsEmpty())
        DPSetDefaultPrinter(imprimanteSauvee);

    if (editer) {
        OuvrirModuleTraitementDeTexte(principale, INFORME_EDITER_DOCUMENT);
        return 0;
    }
    return reponse;
}

BOOL CQUARTELIS32Doc::ChargerParametresEmail(BOOL bForcer)
{
    CParametresEmail parametres;
    return ChargerParametres(parametres, bForcer);
}

LRESULT CQUARTELIS32Doc::EnvoyerDocumentParEmail(UINT nIdModule, const char* pszDestinataires)
{
    CWaitCursor attente;
    CParametresEmail parametres;
    if (!ChargerParametres(parametres, FALSE))
        return 0;
    if (!pszDestinataires) {
        if (parametres.m_bFermerConnexion)
            CSMTPConnection::CloseInternetConnection();
        return 1;
    }

    // The addresses come from records and typing: they are checked before
    // anything reaches the server, and one bad entry sends nothing.
    CSMTPMessage message;
    message.m_bMime = TRUE;
    CString entreeRefusee;
    std::vector<CSMTPAddress> destinataires;
    if (!CSMTPAddress::AnalyserListe(pszDestinataires, destinataires, &entreeRefusee)) {
        entreeRefusee.Replace("\r", " ");
        entreeRefusee.Replace("\n", " ");
        CString texte;
        texte.Format(kDestinataireRefuse, entreeRefusee.GetString());
        AfxMessageBox(texte, MB_OK | MB_ICONERROR);
        return 0;
    }
    if (destinataires.empty()) {
        AfxMessageBox(kAucunDestinataire, MB_OK | MB_ICONERROR);
        return 0;
    }
    const CSMTPAddress expediteur(parametres.GetAdresseExpediteur(), parametres.GetNomExpediteur());
    if (!expediteur.EstValide()) {
        AfxMessageBox(kExpediteurNonValable, MB_OK | MB_ICONERROR);
        return 0;
    }

    const CString document = DocumentAEnvoyerDuModule(nIdModule, 1);
    if (!document.IsEmpty())
        ::ShellExecuteA(nullptr, nullptr, document, nullptr, nullptr, SW_SHOWNORMAL);

    std::string corps;
    if (!LireCorpsDuMessage(corps))
        return 0;

    if (!CSMTPConnection::ConnectToInternet()) {
        AfxMessageBox(QLLoadString(33031), MB_OK | MB_ICONERROR);
        return 0;
    }
    CSMTPConnection connexion;
    BOOL connecte = FALSE;
    if (parametres.m_nMethodeConnexion != CParametresEmail::kMethodeInconnue)
        connecte = connexion.Connect(parametres.GetServeur(), parametres.m_nMethodeConnexion,
                                     parametres.GetUtilisateur(), parametres.GetMotDePasse(), parametres.GetPort()) == 1;
    if (!connecte && !ConnecterSMTP(connexion, parametres)) {
        // Nothing was sent: no module may count this mail as sent.
        CString texte;
        texte.Format(QLLoadString(33032), static_cast<int>(::GetLastError()));
        AfxMessageBox(texte, MB_OK | MB_ICONERROR);
        return 0;
    }

    message.AddHTMLBody(corps, std::string());
    for (const CSMTPAddress& destinataire : destinataires)
        message.AddRecipient(destinataire, CSMTPMessage::TO);
    if (parametres.m_bCopieCachee)
        message.AddRecipient(expediteur, CSMTPMessage::BCC);
    message.m_From = expediteur;
    if (!connexion.SendMessage(message)) {
        CString texte;
        texte.Format(QLLoadString(33033), connexion.GetLastCommandResponse().GetString());
        AfxMessageBox(texte, MB_OK | MB_ICONERROR);
        return 0;
    }
    connexion.Disconnect();
    return 1;
}

LRESULT CQUARTELIS32Doc::ParametrerEmail(BOOL bForcer, LPARAM)
{
    ChargerParametresEmail(bForcer);
    return 1;
}
