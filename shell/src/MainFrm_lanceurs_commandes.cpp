// The frame commands that do more than open a library's dialog: the
// practitioners' settings with the alert refresh, the new reminder, the
// imaging e-mail, the log display, the support e-mail and web site, the
// correspondent letter and the printing of a module document.
#include "MainFrm.h"

#include <shellapi.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <iterator>

#include "AboutDlg.h"
#include "BibliothequeTemporaire.h"
#include "DlgImprimeDocument.h"
#include "FenetreBulle.h"
#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "module_table.h"
#include "qx_ids.h"
#include "records/TZoneEchange.h"
#include "wmu_messages.h"

namespace {

constexpr int kDroitJournal = 23;
constexpr int kDroitSupport = 27;
constexpr int kDroitSupport2 = 28;
constexpr int kDroitRappels = 53;
constexpr UINT kQuestionCycleOuvert = 30609;
constexpr UINT kSujetSupport = 30204;
// The rows of the built-in imaging module in the module table.
constexpr int kPremiereLigneImagerie = 10;
constexpr int kDerniereLigneImagerie = 15;
constexpr int kEditionPolymar = 3;
// The exchange buffer's byte that the correspondents dialog sets when a
// correspondent was chosen.
constexpr size_t kOctetCorrespondantChoisi = 14;

// The addresses of the maker: settings, with defaults.
constexpr char kSectionSupport[] = "Propriétés\\Support";
constexpr char kAdresseSupportParDefaut[] = "support@quartelis.fr";
constexpr char kSectionSiteWeb[] = "Propriétés\\SiteWeb";
constexpr char kSiteWebParDefaut[] = "https://www.quartelis.fr";
constexpr char kSiteWebPolymarParDefaut[] = "https://www.polymar.fr";

// A plain e-mail address: one "@", printable characters, nothing that
// would end the address or start the address's query or fragment.
bool AdresseEmailSimple(const CString& adresse)
{
    int arobases = 0;
    for (int i = 0; i < adresse.GetLength(); ++i) {
        const auto c = static_cast<unsigned char>(adresse[i]);
        if (c <= ' ' || c >= 0x7F || std::strchr("\"<>?&%#\\", c))
            return false;
        arobases += c == '@';
    }
    return arobases == 1 && adresse[0] != '@' && adresse[adresse.GetLength() - 1] != '@';
}

// The only characters that would change the meaning of the subject.
CString ProtegerSujet(const CString& sujet)
{
    CString protege;
    for (int i = 0; i < sujet.GetLength(); ++i) {
        switch (sujet[i]) {
        case '%': protege += "%25"; break;
        case '&': protege += "%26"; break;
        case '#': protege += "%23"; break;
        default: protege += sujet[i]; break;
        }
    }
    return protege;
}

// Opened with its default program; FALSE when the system could not.
bool OuvrirAdresse(HWND fenetre, const CString& adresse)
{
    const auto resultat = reinterpret_cast<INT_PTR>(
        ::ShellExecuteA(fenetre, nullptr, adresse.GetString(), nullptr, "", SW_SHOWNORMAL));
    return resultat > 32;
}

// A template name of the texts folder: no drive, no root, no way up out of
// the folder.
bool NomDeModeleAcceptable(const CString& nom)
{
    if (nom.IsEmpty() || nom.Find(':') >= 0 || nom[0] == '\\' || nom[0] == '/')
        return false;
    CString reste = nom;
    reste.Replace('/', '\\');
    int debut = 0;
    while (debut <= reste.GetLength()) {
        int fin = reste.Find('\\', debut);
        if (fin < 0)
            fin = reste.GetLength();
        if (reste.Mid(debut, fin - debut) == "..")
            return false;
        debut = fin + 1;
    }
    return true;
}

// Module-document printing: the modules that prepare a document's data,
// and the action that closes the patient again.
constexpr UINT kModulePrescriptions = 30039;
constexpr UINT kModuleDevis = 30040;
constexpr UINT kModuleSchema = 30037;
constexpr WPARAM kActionFermerPatient = 24515;
constexpr int kDroitPatients = 29;
constexpr UINT kModuleDossierPatient = 30036;
constexpr int kTypeDocumentModule = 0;
// The templates whose data the quote and the chart export first.
const char* const kModelesDeDevis[] = {"ScheActu.doc", "ScheInit.doc", "ScheTrAc.doc", "ScheTrai.doc",
                                       "DeviGraphique.doc"};

// A library's entry without argument, called once, the library freed; FALSE
// when the library did not load.
bool AppelerSansArgument(const char* bibliotheque, const char* entree)
{
    CBibliothequeTemporaire chargee(bibliotheque);
    if (!chargee.Chargee())
        return false;
    using Entree = int(__stdcall*)();
    if (auto appel = chargee.Entree<Entree>(entree))
        appel();
    return true;
}

// The name the printing library left at the head of the exchange buffer.
CString NomDuBuffer(const char* zone)
{
    return CString(zone, static_cast<int>(strnlen(zone, TAILLE_TEXTE_ZONE_ECHANGE - 1)));
}

} // namespace

CString CMainFrame::AdresseContactSupport()
{
    CString adresse = LireApplicationIni(kSectionSupport, "Adresse", kAdresseSupportParDefaut);
    if (!AdresseEmailSimple(adresse))
        adresse = kAdresseSupportParDefaut;
    CString sujet;
    sujet.Format(QLLoadString(kSujetSupport), CAboutDlg::Version().GetString());
    return "mailto:" + adresse + "?subject=" + ProtegerSujet(sujet);
}

void CMainFrame::OnParametragePraticiens()
{
    LancerDialogueDeCommande(ID_PARAMETRAGE_PRATICIENS);
    // The practitioner's alert setting may have changed: a balloon already
    // shown while the alert is on stays as it is.
    CString section;
    section.Format("Praticiens\\%d", static_cast<int>(SendMessage(WMU_INDEX_PRATICIEN_COURANT, 0, 0)));
    if (LireApplicationIni(section, "Alerte pour les contre indications", 1) != 0 && m_pBulle &&
        CFenetreBulle::BulleAffichee())
        return;
    VerifierContreIndications(FALSE);
}

void CMainFrame::OnNouveauRappel()
{
    if (!VerifierDroitPatient(kDroitRappels, 1))
        return;
    if (LireApplicationIni("Propriétés\\Cycle", "Courant", 0) > 0 &&
        AfxMessageBox(QLLoadString(kQuestionCycleOuvert), MB_YESNO | MB_ICONINFORMATION) != IDYES)
        return;
    CBibliothequeTemporaire rappels("Reminders.dll");
    using Entree = int(__stdcall*)(CWnd*);
    if (auto appel = rappels.Entree<Entree>("ExecDlgNouveauRappelDefaut"))
        appel(this);
}

void CMainFrame::OnEnvoyerEmailPatient()
{
    CQUARTELIS32Doc* document = Document();
    if (!document || document->m_nModuleCourant < kPremiereLigneImagerie ||
        document->m_nModuleCourant > kDerniereLigneImagerie)
        return;
    CBibliothequeTemporaire radiologie("Radiology.dll");
    using Entree = int(__stdcall*)();
    if (auto envoyer = radiologie.Entree<Entree>("SendMailToPatient"))
        envoyer();
}

void CMainFrame::OnAfficherJournal()
{
    if (VerifierDroitPatient(kDroitJournal, 0))
        AfficheLogFileGestion();
}

void CMainFrame::ContacterSupport(int nDroit)
{
    if (!VerifierDroitPatient(nDroit, 1))
        return;
    if (!OuvrirAdresse(m_hWnd, AdresseContactSupport()))
        LogLastErrorFileGestion("ContacterSupport");
}

void CMainFrame::OnContacterSupport() { ContacterSupport(kDroitSupport); }
void CMainFrame::OnContacterSupport2() { ContacterSupport(kDroitSupport2); }

void CMainFrame::OnSiteWeb()
{
    const bool polymar = GetProjectType() == kEditionPolymar;
    const char* cle = polymar ? "AdressePolymar" : "Adresse";
    const char* parDefaut = polymar ? kSiteWebPolymarParDefaut : kSiteWebParDefaut;
    // Only a web address: a changed setting never starts a program.
    CString adresse = LireApplicationIni(kSectionSiteWeb, cle, parDefaut);
    if (!AdresseAideWebAcceptable(adresse))
        adresse = parDefaut;
    if (!OuvrirAdresse(m_hWnd, adresse))
        LogLastErrorFileGestion("SiteWeb");
}

void CMainFrame::OnCourrierCorrespondant()
{
    const int patient = static_cast<int>(SendMessage(WMU_NUMERO_PATIENT_COURANT, 0, 0));
    char* zone = DonneZoneEchange();
    {
        CBibliothequeTemporaire carnet("AddressBook.dll");
        using Entree = int(__stdcall*)(CWnd*);
        if (auto choisir = carnet.Entree<Entree>("ExecDlgParamCorrespondants"))
            choisir(this);
    }
    if (zone[kOctetCorrespondantChoisi] == 0)
        return;
    std::int32_t correspondant = 0;
    std::memcpy(&correspondant, zone, sizeof correspondant);
    zone[0] = 0;
    {
        CBibliothequeTemporaire impression("PrintDesk.dll");
        using Entree = int(__stdcall*)(CWnd*, LPARAM);
        if (auto choisir = impression.Entree<Entree>("ExecDlgChoixDocument"))
            choisir(this, 0);
    }
    if (zone[0] == 0)
        return;
    const CString nom = NomDuBuffer(zone);
    if (!NomDeModeleAcceptable(nom))
        return;
    const CString chemin = DonneCheminTextes(0) + nom;

    // The word processor merges the records the tables stand on.
    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    CBtrievePraticiens* praticiens = GetBtrievePraticiens();
    CBtrieveCorrespondants* correspondants = GetBtrieveCorrespondants();
    if (!patients || !praticiens || !correspondants)
        return;
    auto trouve = [](CBTrieveRecordset* table, long numero) {
        CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
        return table->GetEqual(0, numero) == BT_OK;
    };
    if (patient != 0 && !trouve(patients, patient))
        return;
    if (!trouve(praticiens, static_cast<long>(SendMessage(WMU_INDEX_PRATICIEN_COURANT, 0, 0))))
        return;
    if (!trouve(correspondants, correspondant))
        return;
    SendMessage(WMU_OUVRIR_DOCUMENT_TEXTE, 0, reinterpret_cast<LPARAM>(chemin.GetString()));
}

void CMainFrame::OnImprimerDocument()
{
    bool patientOuvertIci = false;
    if (SendMessage(WMU_NUMERO_PATIENT_COURANT, 0, 0) == 0) {
        const UINT choisi = RechercherPatient();
        if (choisi == 0 || !OuvrirPatient(static_cast<int>(choisi), FALSE, kDroitPatients, kModuleDossierPatient))
            return;
        patientOuvertIci = true;
    }
    ImprimerDocumentDuPatient();
    // Every way out after the opening passes here.
    if (patientOuvertIci)
        SendMessage(WMU_ACTION_BUTTON_LEFT_CLICK, kActionFermerPatient, 0);
}

void CMainFrame::ImprimerDocumentDuPatient()
{
    char* zone = DonneZoneEchange();
    if (!zone)
        return;
    zone[0] = 0;
    CDlgImprimeDocument dialogue(this, kTypeDocumentModule, TRUE);
    dialogue.DoModal();
    if (zone[0] == 0)
        return;
    const CString nom = NomDuBuffer(zone);
    if (!NomDeModeleAcceptable(nom))
        return;
    const CString chemin = DonneCheminTextes(0) + nom;
    SendMessage(WMU_FIXER_TEXTE_PARTAGE, 0, reinterpret_cast<LPARAM>(nom.GetString()));

    CBtrieveLesPatients* patients = GetBtrieveLesPatients();
    CBtrievePraticiens* praticiens = GetBtrievePraticiens();
    if (!patients || !praticiens)
        return;
    auto trouve = [](CBTrieveRecordset* table, long numero) {
        CSilenceStatuts silence(table, BT_CLE_NON_TROUVEE, BT_FIN_DE_FICHIER);
        return table->GetEqual(0, numero) == BT_OK;
    };
    if (!trouve(patients, static_cast<long>(SendMessage(WMU_NUMERO_PATIENT_COURANT, 0, 0))) ||
        !trouve(praticiens, static_cast<long>(SendMessage(WMU_INDEX_PRATICIEN_COURANT, 0, 0))))
        return;

    const CString fichier = nom.Mid(nom.ReverseFind('\\') + 1);
    CQUARTELIS32Doc* document = Document();
    TInfoModule* table = TableDesModules();
    const UINT precedent = (document && table && document->m_nModuleCourant >= 0)
                               ? static_cast<UINT>(table[document->m_nModuleCourant].m_nIdCommande)
                               : 0;
    if (fichier.Left(4).CompareNoCase("Ordo") == 0 && precedent == kModulePrescriptions) {
        AppelerSansArgument("Prescriptions.dll", "CallFunctionImprimer");
        return;
    }
    bool moduleChange = false;
    const bool modeleDeDevis = std::any_of(std::begin(kModelesDeDevis), std::end(kModelesDeDevis),
                                           [&](const char* m) { return fichier.CompareNoCase(m) == 0; });
    if (modeleDeDevis) {
        {
            CBibliothequeTemporaire devis("Estimates.dll");
            if (devis.Chargee()) {
                SendMessage(WMU_OUVRIR_MODULE, kModuleDevis, 0);
                using Entree = int(__stdcall*)();
                if (auto exporter = devis.Entree<Entree>("CallFunctionExportDevis"))
                    exporter();
                moduleChange = true;
            }
        }
        {
            CBibliothequeTemporaire schema("TreatmentChart.dll");
            if (schema.Chargee()) {
                SendMessage(WMU_OUVRIR_MODULE, kModuleSchema, 0);
                using Entree = int(__stdcall*)();
                if (auto exporter = schema.Entree<Entree>("CallFunctionExport"))
                    exporter();
                moduleChange = true;
            }
        }
        if (precedent != 0 && moduleChange)
            SendMessage(WMU_OUVRIR_MODULE, precedent, 0);
    }
    if (dialogue.m_nOuvrirAuLieuDImprimer == 1)
        SendMessage(WMU_OUVRIR_FICHIER, 0, reinterpret_cast<LPARAM>(chemin.GetString()));
    else
        SendMessage(WMU_OUVRIR_DOCUMENT_TEXTE, 0, reinterpret_cast<LPARAM>(chemin.GetString()));
    if (precedent == 0 && moduleChange)
        SendMessage(WMU_OUVRIR_MODULE, 0, 0);
}
