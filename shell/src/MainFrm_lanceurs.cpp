// The reference-data and module dialogs of the suite's libraries that the
// menus open and that the modules and the title bar open by number, and the
// exports between the quotes and the procedure chart.
#include "MainFrm.h"

#include <algorithm>
#include <cstring>

#include "BibliothequeTemporaire.h"
#include "common32.h"
#include "datastore.h"
#include "qx_ids.h"
#include "wmu_messages.h"

namespace {

struct TDialogueDeBibliotheque {
    UINT numero; // a menu command or a dialog number
    const char* bibliotheque;
    const char* entree;
};

// The accounting settings of the XP editions and of the Italian interface
// live in their own library.
constexpr LANGID kItalien = 1040;

const TDialogueDeBibliotheque kCommandes[] = {
    {ID_PARAMETRAGE_ACTES, "ProcedureCodes.dll", "ExecDlgParamActes"},
    {ID_PARAMETRAGE_CABINET, "PracticeSetup.dll", "ExecDlgParamCabinet"},
    {ID_PARAMETRAGE_SOURCE_IMAGERIE, "CaptureSetup.dll", "ExecDlgSourceImagerie"},
    {ID_PARAMETRAGE_TAUX_SECU, "Catalogs.dll", "ExecDlgTauxSecu"},
    {ID_PARAMETRAGE_TAUX_CHANGE, "Catalogs.dll", "ExecDlgTauxChange"},
    {ID_PARAMETRAGE_PRATICIENS, "Clinicians.dll", "ExecDlgParamPraticiens"},
    {ID_PARAMETRAGE_UTILISATEURS, "Operators.dll", "ExecDlgUtilisateurs"},
    {ID_PARAMETRAGE_CORRESPONDANTS, "AddressBook.dll", "ExecDlgParamCorrespondants"},
    {ID_PARAMETRAGE_MUTUELLES, "Insurers.dll", "ExecDlgParamMutuelles"},
    {ID_PARAMETRAGE_MEDICAMENTS, "Drugs.dll", "ExecDlgMedicament"},
    {ID_MEDICAMENTS_PREFERES, "Drugs.dll", "ExecDlgMedicamentPreferes"},
    {ID_PARAMETRAGE_FOURNISSEURS, "Supplies.dll", "ExecDlgParamFournisseurs"},
    {ID_PARAMETRAGE_PRODUITS, "Supplies.dll", "ExecDlgParamProduits"},
    {ID_PARAMETRAGE_REGIMES_OBLIGATOIRES, "BaseSchemes.dll", "ExecDlgParamRegimesObligatoires"},
    {ID_PARAMETRAGE_AGENDA, "Appointments.dll", "ExecDlgParamAgenda"},
    {ID_MESSAGE_RESEAU, "Network.dll", "ExecDlgMessageReseau"},
    {ID_PARAMETRAGE_RESEAU, "network.dll", "ExecDlgParamReseau"},
    {ID_COMPTABILITE_AGA, "FILING.dll", "ExecDlgComptaAga"},
    {ID_RECHERCHE_FEUILLE_OU_FACTURE, "ClaimForms.dll", "ExecDlgRechercheFS"},
    {ID_PARAMETRAGE_NUMERO_DOSSIER_ODF, "OrthoCaseIds.dll", "ExecDlgParamNumeroDossierODF"},
    {ID_SUITE_LOGIQUE_ODF, "OrthoApprovals.dll", "ExecDlgSuiteLogique"},
    {ID_RENOUVELLEMENT_AUTOMATIQUE_ODF, "OrthoApprovals.dll", "ExecDlgRenouvellementAutomatique"},
    {ID_STATISTIQUES_ENTENTES_ODF, "OrthoApprovals.dll", "ExecDlgStatistiquesEntentes"},
    {ID_LISTE_FICHES_CLINIQUES, "ExamSheets.dll", "ExecDlgListeFicheClinique"},
    {ID_QUESTIONNAIRE, "Survey.dll", "ExecDlgQuestion"},
};

// The dialog numbers of WMU_OUVRIR_DIALOGUE_PARAMETRAGE that take only the
// main window.
const TDialogueDeBibliotheque kNumeros[] = {
    {1, "ProcedureCodes.dll", "ExecDlgParamActes"},
    {3, "PracticeSetup.dll", "ExecDlgParamCabinet"},
    {6, "Insurers.dll", "ExecDlgParamMutuelles"},
    {7, "Clinicians.dll", "ExecDlgParamPraticiens"},
    {8, "AddressBook.dll", "ExecDlgParamCorrespondants"},
    {10, "Catalogs.dll", "ExecDlgTauxSecu"},
    {11, "Drugs.dll", "ExecDlgMedicament"},
    {12, "BaseSchemes.dll", "ExecDlgParamRegimesObligatoires"},
    {13, "Supplies.dll", "ExecDlgParamFournisseurs"},
    {14, "Supplies.dll", "ExecDlgParamProduits"},
    {21, "Appointments.dll", "ExecDlgParamAgenda"},
};

// The largest record a chooser leaves in the exchange buffer.
constexpr std::size_t kTailleReponseDeChoix =
    std::max({sizeof(TCodePostal), sizeof(TMutuelle), sizeof(TRegimeObligatoire), sizeof(TCorrespondant),
              sizeof(TParamGeneraux)});

enum : WPARAM {
    kCodesPostaux = 4,
    kNumeroComptabilite = 5,
    kMutuelles = 6,
    kCorrespondants = 8,
    kParametresGeneraux = 9,
    kRegimesObligatoires = 12,
    kListeRendezVous = 15,
    kChoixDocument = 16,
    kOutilCapteur = 18,
    kChoixCapteur = 19,
};

// The numbers the "..." buttons open to choose a record: zip codes,
// insurers, correspondents, general parameters, compulsory schemes.
bool EstUnChoixParZoneEchange(WPARAM numero)
{
    return numero == kCodesPostaux || numero == kMutuelles || numero == kCorrespondants ||
           numero == kParametresGeneraux || numero == kRegimesObligatoires;
}

constexpr UINT kModuleDevis = 30040;
constexpr UINT kModuleSchemaDentaire = 30037;

// One modal entry of a suite library, loaded for the call and freed after it;
// a missing entry is skipped. FALSE when the library did not load.
template <typename... Arguments>
bool AppelerDialogue(const char* bibliotheque, const char* entree, CWnd* principale, Arguments... arguments)
{
    CBibliothequeTemporaire module(bibliotheque);
    if (!module.Chargee())
        return false;
    using Entree = int(__stdcall*)(CWnd*, Arguments...);
    if (auto appel = module.Entree<Entree>(entree))
        appel(principale, arguments...);
    return true;
}

void AppelerComptabilite(CWnd* principale)
{
    const int edition = GetProjectType();
    if (edition == 1 || edition == 2 || GetLangID() == kItalien)
        AppelerDialogue("IncomeXP.dll", "ExecDlgParamComptaXp", principale);
    else
        AppelerDialogue("BooksSetup.dll", "ExecDlgParamCompta", principale);
}

// The general parameters on the page named by field 0 of that numbered
// string; 0 opens the dialog on its first page.
void AppelerParametresGeneraux(CWnd* principale, UINT nChaine)
{
    const CString page = nChaine ? SousChaine(QLLoadString(nChaine), 0, '\t') : CString();
    AppelerDialogue("Catalogs.dll", "ExecDlgParamGeneraux", principale, nChaine ? page.GetString() : nullptr);
}

// A library's export entry that takes nothing; FALSE when the library did
// not load. The module is opened first, while the library is loaded.
bool AppelerExport(CWnd& principale, const char* bibliotheque, UINT nModule, const char* entree)
{
    CBibliothequeTemporaire module(bibliotheque);
    if (!module.Chargee())
        return false;
    principale.SendMessage(WMU_OUVRIR_MODULE, nModule, 0);
    using Entree = int(__stdcall*)();
    if (auto appel = module.Entree<Entree>(entree))
        appel();
    return true;
}

} // namespace

void CMainFrame::LancerDialogueDeCommande(UINT nCommande)
{
    for (const TDialogueDeBibliotheque& dialogue : kCommandes)
        if (dialogue.numero == nCommande) {
            AppelerDialogue(dialogue.bibliotheque, dialogue.entree, this);
            return;
        }
}

void CMainFrame::OnParametrageActes() { LancerDialogueDeCommande(ID_PARAMETRAGE_ACTES); }
void CMainFrame::OnParametrageCabinet() { LancerDialogueDeCommande(ID_PARAMETRAGE_CABINET); }
void CMainFrame::OnParametrageComptabilite() { AppelerComptabilite(this); }
void CMainFrame::OnParametrageCodesPostaux() { AppelerDialogue("Towns.dll", "ExecDlgCodePostaux", this, ""); }
void CMainFrame::OnParametresGeneraux() { AppelerParametresGeneraux(this, 0); }
void CMainFrame::OnParametresGenerauxPage6108() { AppelerParametresGeneraux(this, 6108); }
void CMainFrame::OnParametresGenerauxPage6002() { AppelerParametresGeneraux(this, 6002); }
void CMainFrame::OnParametresGenerauxPage6004() { AppelerParametresGeneraux(this, 6004); }
void CMainFrame::OnParametresGenerauxPage6007() { AppelerParametresGeneraux(this, 6007); }
void CMainFrame::OnParametresGenerauxPage6001() { AppelerParametresGeneraux(this, 6001); }
void CMainFrame::OnParametresGenerauxPage6003() { AppelerParametresGeneraux(this, 6003); }
void CMainFrame::OnParametresGenerauxPage6006() { AppelerParametresGeneraux(this, 6006); }
void CMainFrame::OnParametresGenerauxPage6017() { AppelerParametresGeneraux(this, 6017); }
void CMainFrame::OnParametresGenerauxPage6005() { AppelerParametresGeneraux(this, 6005); }
void CMainFrame::OnParametresGenerauxPage6096() { AppelerParametresGeneraux(this, 6096); }
void CMainFrame::OnParametresGenerauxPage6010() { AppelerParametresGeneraux(this, 6010); }
void CMainFrame::OnParametresGenerauxPage6094() { AppelerParametresGeneraux(this, 6094); }
void CMainFrame::OnParametresGenerauxPage6008() { AppelerParametresGeneraux(this, 6008); }
void CMainFrame::OnParametresGenerauxPage6009() { AppelerParametresGeneraux(this, 6009); }
void CMainFrame::OnParametrageSourceImagerie() { LancerDialogueDeCommande(ID_PARAMETRAGE_SOURCE_IMAGERIE); }
void CMainFrame::OnParametrageTauxSecu() { LancerDialogueDeCommande(ID_PARAMETRAGE_TAUX_SECU); }
void CMainFrame::OnParametrageTauxChange() { LancerDialogueDeCommande(ID_PARAMETRAGE_TAUX_CHANGE); }
void CMainFrame::OnParametrageUtilisateurs() { LancerDialogueDeCommande(ID_PARAMETRAGE_UTILISATEURS); }
void CMainFrame::OnParametrageCorrespondants() { LancerDialogueDeCommande(ID_PARAMETRAGE_CORRESPONDANTS); }
void CMainFrame::OnParametrageMutuelles() { LancerDialogueDeCommande(ID_PARAMETRAGE_MUTUELLES); }
void CMainFrame::OnParametrageMedicaments() { LancerDialogueDeCommande(ID_PARAMETRAGE_MEDICAMENTS); }
void CMainFrame::OnMedicamentsPreferes() { LancerDialogueDeCommande(ID_MEDICAMENTS_PREFERES); }
void CMainFrame::OnParametrageFournisseurs() { LancerDialogueDeCommande(ID_PARAMETRAGE_FOURNISSEURS); }
void CMainFrame::OnParametrageProduits() { LancerDialogueDeCommande(ID_PARAMETRAGE_PRODUITS); }
void CMainFrame::OnParametrageRegimesObligatoires() { LancerDialogueDeCommande(ID_PARAMETRAGE_REGIMES_OBLIGATOIRES); }
void CMainFrame::OnParametrageAgenda() { LancerDialogueDeCommande(ID_PARAMETRAGE_AGENDA); }
void CMainFrame::OnMessageReseau() { LancerDialogueDeCommande(ID_MESSAGE_RESEAU); }
void CMainFrame::OnParametrageReseau() { LancerDialogueDeCommande(ID_PARAMETRAGE_RESEAU); }
void CMainFrame::OnComptabiliteAga() { LancerDialogueDeCommande(ID_COMPTABILITE_AGA); }
void CMainFrame::OnRechercheFeuilleOuFacture() { LancerDialogueDeCommande(ID_RECHERCHE_FEUILLE_OU_FACTURE); }
void CMainFrame::OnParametrageNumeroDossierODF() { LancerDialogueDeCommande(ID_PARAMETRAGE_NUMERO_DOSSIER_ODF); }
void CMainFrame::OnSuiteLogiqueODF() { LancerDialogueDeCommande(ID_SUITE_LOGIQUE_ODF); }
void CMainFrame::OnRenouvellementAutomatiqueODF() { LancerDialogueDeCommande(ID_RENOUVELLEMENT_AUTOMATIQUE_ODF); }
void CMainFrame::OnStatistiquesEntentesODF() { LancerDialogueDeCommande(ID_STATISTIQUES_ENTENTES_ODF); }
void CMainFrame::OnListeFichesCliniques() { LancerDialogueDeCommande(ID_LISTE_FICHES_CLINIQUES); }
void CMainFrame::OnQuestionnaire() { LancerDialogueDeCommande(ID_QUESTIONNAIRE); }

LRESULT CMainFrame::OnOuvrirDialogueParametrage(WPARAM wParam, LPARAM lParam)
{
    // The choosers of the "..." buttons leave their answer in the exchange
    // buffer, which the button's owner reads once this returns. Emptied
    // first, a chooser that is cancelled, or whose library is missing, gives
    // no answer instead of whatever an earlier dialog left there.
    if (EstUnChoixParZoneEchange(wParam))
        if (auto* zone = reinterpret_cast<TZoneEchange*>(DonneZoneEchange()))
            std::memset(zone->Octets, 0, kTailleReponseDeChoix);
    switch (wParam) {
    case kCodesPostaux:
        // The text the caller typed so far; none is an empty text.
        AppelerDialogue("Towns.dll", "ExecDlgCodePostaux", this, lParam ? reinterpret_cast<const char*>(lParam) : "");
        return 1;
    case kNumeroComptabilite:
        AppelerComptabilite(this);
        return 1;
    case kParametresGeneraux:
        AppelerParametresGeneraux(this, static_cast<UINT>(lParam));
        return 1;
    case kListeRendezVous:
        // The list of the appointments around this moment; the caller learns
        // whether the agenda library could be loaded.
        return AppelerDialogue("appointments.dll", "ExecDlgDisplayRdvList", this, COleDateTime::GetCurrentTime()) ? 1
                                                                                                                 : 0;
    case kChoixDocument:
        return AppelerDialogue("printdesk.dll", "ExecDlgChoixDocument", this, lParam) ? 1 : 0;
    case kOutilCapteur:
        AppelerDialogue("CaptureSetup.dll", "ExecDlgToolCfg", this, lParam);
        return 1;
    case kChoixCapteur:
        AppelerDialogue("CaptureSetup.dll", "ExecDlgChoiceSensor", this, lParam);
        return 1;
    default:
        break;
    }
    for (const TDialogueDeBibliotheque& dialogue : kNumeros)
        if (dialogue.numero == wParam) {
            AppelerDialogue(dialogue.bibliotheque, dialogue.entree, this);
            break;
        }
    // Numbers without a dialog open nothing and answer 1 as well.
    return 1;
}

LRESULT CMainFrame::OnAppelExportDevisActes(WPARAM wParam, LPARAM)
{
    // The other module opens whether the exporting library could be loaded
    // or not.
    if (wParam == 0) {
        AppelerExport(*this, "Estimates.dll", kModuleDevis, "CallFunctionExportDevis");
        SendMessage(WMU_OUVRIR_MODULE, kModuleSchemaDentaire, 0);
    } else if (wParam == 1) {
        AppelerExport(*this, "TreatmentChart.dll", kModuleSchemaDentaire, "CallFunctionExport");
        SendMessage(WMU_OUVRIR_MODULE, kModuleDevis, 0);
    }
    return 0;
}
