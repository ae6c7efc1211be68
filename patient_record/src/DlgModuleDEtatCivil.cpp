#include "DlgModuleDEtatCivil.h"

#include <cstring>

#include "DlgModuleDEtatCivilSheets.h"
#include "DroitsDuModule.h"
#include "EtatDuModule.h"
#include "FenetrePrincipale.h"
#include "data/PlayList.h"
#include "common32.h"
#include "datastore.h"
#include "informe_codes.h"
#include "pages/PhotoPatient.h"
#include "pages/NotePatient.h"
#include "qx_ids.h"
#include "vidal/SelectionVidal.h"
#include "wmu_messages.h"

namespace {

constexpr UINT kTexteEditionEnCours = 7990;
constexpr UINT kCiviliteParDefaut = 6028;
constexpr char kSectionModule[] = "Propriétés\\Modules\\Etat-civil";
constexpr LANGID kFrancaisDeFrance = 0x040C;
constexpr int kPageCorrespondants = 4;

// The hidden lists of the questionnaire.
constexpr int IDC_LISTE_QUESTIONNAIRE = 10072;
constexpr int IDC_LISTE_REPONSES = 10073;

// Codes after which the window reads the shell's current patient again.
bool RechargeLePatient(WPARAM code)
{
    return (code >= 1 && code <= 9 && code != INFORME_PARAMETRES_MODIFIES) || (code >= 27 && code <= 30);
}

// Settings details that only ask for the record to be shown again.
bool ReaffichePourLeParametre(LPARAM detail)
{
    return detail == PARAM_UTILISATEURS || detail == PARAM_PRATICIENS || detail == 5 || detail == PARAM_APPLICATION;
}

void CopierEnregistrementDuShell(UINT message, TPatient& destination)
{
    if (const auto* source = reinterpret_cast<const TPatient*>(EnvoyerPrincipale(message)))
        destination = *source;
}

void AjouterBouton(unsigned action)
{
    EnvoyerPrincipale(WMU_AJOUTER_BOUTON_ACTION, action);
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgModuleDEtatCivil, CDlgDeBaseDesModules)
    ON_MESSAGE(WMU_TXTHE_OUVERTURE_DOCUMENT, &CDlgModuleDEtatCivil::OnWMUSERTXTHEOuvertureDocument)
    ON_MESSAGE(WMU_ENREGISTREMENT_LU, &CDlgModuleDEtatCivil::OnMSInitBilanMedical)
    ON_MESSAGE(WMU_TXTHE_DEMANDE_IMPRESSION_LISTBOXMC, &CDlgModuleDEtatCivil::OnWMUSERTxtHeDemandeImpressionListBoxMC)
END_MESSAGE_MAP()

CDlgModuleDEtatCivil::CDlgModuleDEtatCivil(CWnd* pParent)
    : CDlgDeBaseDesModules(IDD_MODULE_ETAT_CIVIL, pParent), m_pPatients(GetBtrieveLesPatients())
{
    m_nDlgMode = 1;
    m_listeQuestionnaire.AjouterColonne("", 12, 8);
    m_listeQuestionnaire.AjouterColonne("", 12, 4);
    m_listeReponses.AjouterColonne("", 12, 8);
    m_listeQuestionnaire.m_nOption = 1;
    m_listeReponses.m_nOption = 1;
}

CDlgModuleDEtatCivil::~CDlgModuleDEtatCivil() = default;

BOOL CDlgModuleDEtatCivil::OnInitDialog()
{
    if (!DroitDuModule(29, 0, true))
        return FALSE;
    ChargePatient();
    CDlgDeBaseDesModules::OnInitDialog();
    m_listeQuestionnaire.InitTitre(1, 1);
    m_listeQuestionnaire.PositionneLeTitre();
    m_listeQuestionnaire.RestaureLaListe(kSectionModule, "0;1;2;0,50;1,100");
    m_listeReponses.InitTitre(1, 1);
    m_listeReponses.PositionneLeTitre();
    m_listeReponses.RestaureLaListe(kSectionModule, "0;1;1;0,100");
    // The patient's appointment of later today plays its media.
    LanceLaListeDeLectureDuRendezVous(g_Patient.Numero);
    return TRUE;
}

void CDlgModuleDEtatCivil::DoDataExchange(CDataExchange* pDX)
{
    CDlgDeBaseDesModules::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_LISTE_QUESTIONNAIRE, m_listeQuestionnaire);
    DDX_Control(pDX, IDC_LISTE_REPONSES, m_listeReponses);
}

void CDlgModuleDEtatCivil::ChargePatient()
{
    CopierEnregistrementDuShell(WMU_PATIENT_COURANT, g_Patient);
    CopierEnregistrementDuShell(WMU_PATIENT_LIE_1, g_PatientLie1);
    g_PatientLie1Initial = g_PatientLie1;
    CopierEnregistrementDuShell(WMU_PATIENT_LIE_2, g_PatientLie2);
    g_PatientLie2Initial = g_PatientLie2;
}

void CDlgModuleDEtatCivil::CreationDesControles()
{
    m_pSheet = std::make_unique<CDlgModuleDEtatCivilSheets>();
    if (!m_pSheet->Creer(this)) {
        m_pSheet.reset();
        return;
    }
    m_bControlesCrees = 1;
}

void CDlgModuleDEtatCivil::DestructionDesControles()
{
    if (m_pSheet && m_pSheet->m_hWnd) {
        // The pages keep what they must (their lists' layouts) first.
        m_pSheet->DestructionDesControles();
        m_pSheet->DestroyWindow();
    }
    m_pSheet.reset();
    m_bControlesCrees = 0;
}

void CDlgModuleDEtatCivil::DesactiveLaSaisie()
{
    if (m_pSheet)
        m_pSheet->DesactiveLaSaisie();
}

void CDlgModuleDEtatCivil::ActiveLaSaisie()
{
    if (m_pSheet)
        m_pSheet->ActiveLaSaisie();
}

BOOL CDlgModuleDEtatCivil::AfficheLeContenu(CDataExchange*)
{
    return TRUE;
}

void CDlgModuleDEtatCivil::SetActionButtonBar()
{
    ResetActionButtonBar();
    if (m_nDlgMode == 1) {
        AjouterBouton(ID_ACTION_RECHERCHE_PATIENT);
        if (GetLangID() == kFrancaisDeFrance)
            AjouterBouton(ID_ACTION_CARTE_VITALE);
        AjouterBouton(ID_ACTION_NOUVEAU);
        AjouterBouton(ID_ACTION_MODIFIER);
        if (m_pSheet && m_pSheet->GetActivePage() == m_pSheet->Page(kPageCorrespondants)) {
            AjouterBouton(ID_ACTION_IMPRIMER);
            AjouterBouton(ID_ACTION_IMPRIMERLISTE);
        }
        if (LireApplicationIni("LiaisonExterne", "Active", 0) == 1 && LireApplicationIni("LiaisonExterne", "Modalite", 0) == 2)
            AjouterBouton(ID_ACTION_LIAISON_EXTERNE);
        AjouterBouton(ID_ACTION_AIDE_WEB);
        AjouterBouton(ID_ACTION_RECHARGE_SMS);
        RedrawButtonActionBar();
        g_nEtapeActivation = 5;
        if (g_bBoutonsPage7 == 1) {
            AjouterBouton(ID_ACTION_IMPRIMER);
            EnvoyerPrincipale(WMU_REDESSINER_BARRE_ACTION, 0, 0);
            AjouterBouton(ID_ACTION_CISEXAMEN);
            EnvoyerPrincipale(WMU_REDESSINER_BARRE_ACTION, 0, 0);
            g_bPage7GereBoutons = 0;
        }
    } else if (EnEdition()) {
        AjouterBouton(ID_ACTION_ENREGISTRER);
        // Cancelling is offered only when the patients table holds a record.
        if (m_pPatients) {
            CSilenceStatuts silence(m_pPatients, BT_FIN_DE_FICHIER);
            if (m_pPatients->GetFirst() == BT_OK)
                AjouterBouton(ID_ACTION_ANNULER);
        }
    }
    RedrawButtonActionBar();
}

LRESULT CDlgModuleDEtatCivil::OnWMUSERActivateModule(WPARAM, LPARAM)
{
    // A record being entered or modified keeps the module on screen.
    if (EnEdition()) {
        EnvoyerPrincipale(WMU_MASQUER_BARRES, 0, 1);
        AfxMessageBox(QLLoadString(kTexteEditionEnCours));
        SetActionButtonBar();
        return 0;
    }
    // The drug-database page's lists are brought back into view here once
    // that page has its lists.
    if (g_nEtapeActivation == 1) {
        g_bPage7GereBoutons = 0;
    } else {
        if (g_nEtapeActivation == 5)
            g_bPage7GereBoutons = g_bPage7GereBoutons == 1 ? 0 : 1;
        g_nEtapeActivation = 1;
    }
    return 1;
}

void CDlgModuleDEtatCivil::Redessiner()
{
    if (m_hWnd)
        UpdateData(FALSE);
}

LRESULT CDlgModuleDEtatCivil::OnWMUSERInformeModule(WPARAM wParam, LPARAM lParam)
{
    if (RechargeLePatient(wParam)) {
        // The working copy follows the shell also while editing; what the
        // pages store on saving wins for the fields they hold.
        CopierEnregistrementDuShell(WMU_PATIENT_COURANT, g_Patient);
        if (!EnEdition())
            Redessiner();
    } else if (wParam == INFORME_PARAMETRES_MODIFIES && ReaffichePourLeParametre(lParam)) {
        if (!EnEdition())
            Redessiner();
    } else if (wParam == INFORME_PARAMETRES_MODIFIES && lParam == PARAM_MUTUELLES) {
        if (m_pSheet && m_pSheet->PageCreee(2))
            m_pSheet->m_page2.ReselectionneMutuelles();
    } else if (wParam == INFORME_PARAMETRES_MODIFIES && lParam == PARAM_REGIMES) {
        if (m_pSheet && m_pSheet->PageCreee(2))
            m_pSheet->m_page2.ReselectionneRegime();
    } else if (wParam == INFORME_PARAMETRES_MODIFIES && lParam == PARAM_QUESTIONNAIRE) {
        // The practice's questions changed: the classic medical page reads
        // them and the patient's answers again.
        if (m_pSheet && m_pSheet->PageCreee(3)) {
            m_pSheet->m_page3.ViderQuestions();
            m_pSheet->m_page3.ChargerReponses();
            m_pSheet->m_page3.AfficheQuestionnaire();
        }
    } else if (wParam == INFORME_PARAMETRES_MODIFIES &&
               (lParam == PARAM_ALLERGIES_CHOISIES || lParam == PARAM_PATHOLOGIES_CHOISIES)) {
        // A drug-database picker wrote its choice: the page reads the file.
        if (m_pSheet && m_pSheet->PageCreee(7)) {
            const bool allergies = lParam == PARAM_ALLERGIES_CHOISIES;
            m_pSheet->m_page7.RemplirListeAntecedents(allergies ? kFichierSelectionAllergies : kFichierSelectionPathologies,
                                                      allergies ? 2 : 1);
        }
    } else if (wParam == INFORME_REDESSINER && m_hWnd) {
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
    } else if (wParam == INFORME_AGENDA_MODIFIE || wParam == INFORME_RENDEZ_VOUS_MODIFIE || wParam == 16) {
        // The agenda changed: the correspondents page shows it again.
        if (m_pSheet && m_pSheet->PageCreee(kPageCorrespondants))
            m_pSheet->m_page4.RemplirListeRendezVous();
    }
    // The picked pathologies and allergies, questionnaire and appointments
    // notices are for the pages that show them; they take them once they
    // have those lists.
    return 0;
}

void CDlgModuleDEtatCivil::PreRemplitNouveauDossier()
{
    UINT32 jour = 0, heure = 0;
    DATEtoUINT32(jour, heure);
    g_Patient.DateCreation = jour;
    g_Patient.DateModification = jour;
    g_Patient.Compteur1 = 1;
    g_Patient.Compteur2 = 1;
    g_Patient.IndicateurCreation = 1;
    g_Patient.RappelSMS = 1;
    g_Patient.RappelEmail = 1;
    g_Patient.RappelCourrier = 1;
    g_Patient.RappelTelephone = 1;
    AfxCopyField(g_Patient.CodeCaisse, "01");
    g_Patient.NumeroPraticien = static_cast<std::int32_t>(EnvoyerPrincipale(WMU_INDEX_PRATICIEN_COURANT));
    AfxCopyField(g_Patient.Civilite, SousChaine(QLLoadString(kCiviliteParDefaut), 1, '\t'));
    g_Patient.FixeTauxRegime(1, static_cast<std::uint32_t>(LireApplicationIni("TAUXSECU", "SOIN", 7000)));
    g_Patient.FixeTauxRegime(2, static_cast<std::uint32_t>(LireApplicationIni("TAUXSECU", "PROTHESE", 7000)));
    g_Patient.FixeTauxRegime(3, static_cast<std::uint32_t>(LireApplicationIni("TAUXSECU", "ODF", 7000)));
}

LRESULT CDlgModuleDEtatCivil::OnLBActionNOUVEAU()
{
    if (!DroitDuModule(29, 1, true))
        return 0;
    if (g_Patient.Numero != -1) {
        // The shell closes this patient and reopens the record on a new one.
        PosterPrincipale(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_NOUVEAU_PATIENT, 0);
        return 0;
    }
    if (m_pSheet)
        m_pSheet->AfficherOnglet(0);
    g_PatientLie1 = TPatient{};
    g_PatientLie1Initial = TPatient{};
    g_PatientLie2 = TPatient{};
    g_PatientLie2Initial = TPatient{};
    g_Patient = TPatient{};
    g_Patient.Numero = -1;
    g_Preparations = TPreparationsNouveauPatient{};
    m_nDlgMode = 2;
    SetActionButtonBar();
    PreRemplitNouveauDossier();
    ActiveLaSaisie();
    return 0;
}

LRESULT CDlgModuleDEtatCivil::OnLBActionMODIFIER()
{
    const bool testApplique = TestDesDroitsApplique();
    const bool identite = DroitDuModule(29, 2, false);
    const bool medical = DroitDuModule(30, 2, false);
    if (!identite && !medical) {
        AfxMessageBox(QLLoadString(kTexteDroitsRefuses));
        return 0;
    }
    m_nDlgMode = 3;
    // The drug-database page's delete button and first line follow here once
    // that page has its list.
    // A user who may change only the medical data is taken to the medical
    // page, whichever tab the interface gives it (the third tab is the
    // correspondents page in the interfaces without the insurance page).
    if (testApplique && medical && !identite && m_pSheet)
        m_pSheet->AfficherOnglet(m_pSheet->OngletMedical());
    SetActionButtonBar();
    ActiveLaSaisie();
    if (m_pSheet && m_pSheet->PageCreee(7))
        m_pSheet->m_page7.ActiverBoutonSupprimer();
    return 0;
}

LRESULT CDlgModuleDEtatCivil::OnLBActionENREGISTRER()
{
    m_nPatientARouvrir = 0;
    if (UpdateData(TRUE)) {
        // The picture chosen on the identity page becomes the patient's photo.
        SaveIdenticalPhoto();
        DesactiveLaSaisie();
        m_nDlgMode = 1;
        if (m_nPatientARouvrir != 0)
            PosterPrincipale(WMU_OUVRIR_PATIENT, static_cast<WPARAM>(m_nPatientARouvrir), 1);
        m_nPatientARouvrir = 0;
    } else {
        AfxMessageBox("Les données ne sont pas validées.");
    }
    return 0;
}

LRESULT CDlgModuleDEtatCivil::OnLBActionANNULER()
{
    if (g_Patient.Numero == -1)
        PosterPrincipale(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_FERMER_PATIENT, 0);
    m_nDlgMode = 1;
    SetActionButtonBar();
    DesactiveLaSaisie();
    ChargePatient();
    g_Preparations = TPreparationsNouveauPatient{};
    g_NoteAEcrire.reset();
    UpdateData(FALSE);
    // The drug-database page shows the stored allergies again.
    if (m_pSheet && m_pSheet->PageCreee(7))
        m_pSheet->m_page7.Annuler();
    return 0;
}

LRESULT CDlgModuleDEtatCivil::OnLBActionRECHERCHE_PATIENT()
{
    // The shell runs its own search.
    return 0;
}

LRESULT CDlgModuleDEtatCivil::OnLBActionRECHARGESMS()
{
    charger_compte(DonneIdentifiantCompteSMS());
    return 1;
}

LRESULT CDlgModuleDEtatCivil::OnWMUSERTXTHEOuvertureDocument(WPARAM wParam, LPARAM)
{
    m_strDocument = wParam == 1 ? DonneCheminTextes(0) + LireApplicationIni(kSectionModule, "Document", "BilanMed.hed")
                                : CString();
    return reinterpret_cast<LRESULT>(m_strDocument.GetString());
}

LRESULT CDlgModuleDEtatCivil::OnMSInitBilanMedical(WPARAM, LPARAM lParam)
{
    if (lParam)
        std::memcpy(&m_nBilanChoisi, reinterpret_cast<const void*>(lParam), sizeof m_nBilanChoisi);
    return 1;
}
