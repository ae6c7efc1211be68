// The frame's message map and the private messages of the modules and the
// bars: bars, shared values, shell presence, the application object's
// services and the data library's readings for the modules.
#include "MainFrm.h"

#include <cstring>

#include "QUARTELIS32Doc.h"
#include "QUARTELIS32App.h"
#include "common32.h"
#include "datastore.h"
#include "qx_ids.h"
#include "wmu_messages.h"

// Routes the frame's menu commands and the modules' private messages to CMainFrame methods, then
// defines the short handlers among them. Those unpack wParam and lParam, pass the work to a bar,
// the document, the application object or the data library, and give their return value back to
// whoever used SendMessage. A value, a text and several flags rest in frame members between
// messages, so one module can leave something that another asks for later. The value and its flag
// go together: set, test the flag, read, then clear. Pointers carried in lParam are used directly,
// so they must be valid in this process.
BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_TIMER()
    ON_WM_GETMINMAXINFO()
    ON_WM_INITMENUPOPUP()
    ON_MESSAGE(WMU_LIGNE_DE_COMMANDE, &CMainFrame::OnWMUSERLigneDeCommande)
    ON_MESSAGE(WMU_OUVRIR_MODULE, &CMainFrame::OnWMUSEROuvrirModule)
    ON_MESSAGE(WMU_INFORME_MODULE, &CMainFrame::OnWMUSERInformeModule)
    ON_MESSAGE(WMU_INFORME_MODULE_LOCAL, &CMainFrame::OnWMUSERInformeModuleLocal)
    ON_MESSAGE(WMU_DEMANDE_IMPRESSION_DIRECTE, &CMainFrame::OnDemandeImpressionDirecte)
    ON_MESSAGE(WMU_DEMANDE_IMPRESSION, &CMainFrame::OnDemandeImpression)
    ON_MESSAGE(WMU_ANNULER_DEMANDE_IMPRESSION, &CMainFrame::OnAnnulerDemandeImpression)
    ON_MESSAGE(WMU_MASQUER_BARRES, &CMainFrame::OnMasquerBarres)
    ON_MESSAGE(WMU_RECONSTRUIRE_MENUS, &CMainFrame::OnReconstruireMenus)
    ON_MESSAGE(WMU_FIXER_MODULE_COURANT, &CMainFrame::OnFixerModuleCourant)
    ON_MESSAGE(WMU_AJOUTER_BOUTON_ACTION, &CMainFrame::OnAjouterBoutonAction)
    ON_MESSAGE(WMU_SUPPRIMER_BOUTON_ACTION, &CMainFrame::OnSupprimerBoutonAction)
    ON_MESSAGE(WMU_FIXER_ETAT_BOUTON_ACTION, &CMainFrame::OnFixerEtatBoutonAction)
    ON_MESSAGE(WMU_ETAT_BOUTON_ACTION, &CMainFrame::OnEtatBoutonAction)
    ON_MESSAGE(WMU_REINITIALISER_BARRE_ACTION, &CMainFrame::OnReinitialiserBarreAction)
    ON_MESSAGE(WMU_REDESSINER_BARRE_ACTION, &CMainFrame::OnRedessinerBarreAction)
    ON_MESSAGE(WMU_FIXER_COULEURS_BARRE_TITRE, &CMainFrame::OnFixerCouleursBarreTitre)
    ON_MESSAGE(WMU_FIXER_COULEURS_BARRE_MODULE, &CMainFrame::OnFixerCouleursBarreModule)
    ON_MESSAGE(WMU_FIXER_VALEUR_PARTAGEE, &CMainFrame::OnFixerValeurPartagee)
    ON_MESSAGE(WMU_INDICATEUR_VALEUR_PARTAGEE, &CMainFrame::OnIndicateurValeurPartagee)
    ON_MESSAGE(WMU_EFFACER_VALEUR_PARTAGEE, &CMainFrame::OnEffacerValeurPartagee)
    ON_MESSAGE(WMU_VALEUR_PARTAGEE, &CMainFrame::OnValeurPartagee)
    ON_MESSAGE(WMU_FIXER_TEXTE_PARTAGE, &CMainFrame::OnFixerTextePartage)
    ON_MESSAGE(WMU_TEXTE_PARTAGE, &CMainFrame::OnTextePartage)
    ON_MESSAGE(WMU_FIXER_INDICATEUR_PARTAGE, &CMainFrame::OnFixerIndicateurPartage)
    ON_MESSAGE(WMU_INDICATEUR_PARTAGE, &CMainFrame::OnIndicateurPartage)
    ON_MESSAGE(WMU_EFFACER_INDICATEUR_PARTAGE, &CMainFrame::OnEffacerIndicateurPartage)
    ON_MESSAGE(WMU_SHELL_ACTIF, &CMainFrame::OnShellActif)
    ON_MESSAGE(WMU_FIXER_INDICATEUR_CADRE, &CMainFrame::OnFixerIndicateurCadre)
    ON_MESSAGE(WMU_COPIER_FICHE_MEDICALE, &CMainFrame::OnFixerFicheMedicale)
    ON_WM_SYSCOMMAND()
    ON_MESSAGE(WMU_ACTION_BUTTON_LEFT_CLICK, &CMainFrame::OnWMUSERActionButtonLeftClick)
    ON_MESSAGE(WMU_ACTION_BUTTON_RIGHT_CLICK, &CMainFrame::OnWMUSERActionButtonRightClick)
    ON_MESSAGE(WMU_OUVRIR_DIALOGUE_PARAMETRAGE, &CMainFrame::OnOuvrirDialogueParametrage)
    ON_MESSAGE(WMU_OUVRIR_PATIENT, &CMainFrame::OnOuvrirPatient)
    ON_MESSAGE(WMU_SUPPRIMER_DOSSIER_PATIENT, &CMainFrame::OnSupprimerDossierPatient)
    ON_MESSAGE(WMU_ENREGISTREMENT_LU, &CMainFrame::OnEnregistrementAgenda)
    ON_COMMAND(30186, &CMainFrame::OnPatientAgendaPrecedent)
    ON_COMMAND(30187, &CMainFrame::OnPatientAgendaSuivant)
    ON_COMMAND(32816, &CMainFrame::OnSupprimerPatient)
    ON_UPDATE_COMMAND_UI(32816, &CMainFrame::OnUpdateSupprimerPatient)
    ON_COMMAND(32812, &CMainFrame::OnParametrageLiaisonExterne)
    ON_COMMAND(ID_PARAMETRAGE_APPLICATION, &CMainFrame::OnParametrageApplication)
    ON_COMMAND(ID_CONFIGURER_BARRE_MODULE, &CMainFrame::OnConfigurerBarreModule)
    ON_COMMAND(ID_COULEURS_BARRE_ACTION, &CMainFrame::OnCouleursBarreAction)
    ON_MESSAGE(WMU_OUVRIR_PATIENT_MODULE_DEFAUT, &CMainFrame::OnOuvrirPatientModuleDefaut)
    ON_MESSAGE(WMU_RECT_PATIENT_BARRE_TITRE, &CMainFrame::OnRectPatientBarreTitre)
    ON_MESSAGE(WMU_OUVRIR_PATIENT_AUTRE_DROIT, &CMainFrame::OnOuvrirPatientAutreDroit)
    ON_MESSAGE(WMU_SAISIR_MOT_DE_PASSE_PRATICIEN, &CMainFrame::OnSaisirMotDePassePraticien)
    ON_MESSAGE(WMU_COMPLETER_VILLE, &CMainFrame::OnCompleterVille)
    ON_MESSAGE(WMU_LANCER_GESTIONNAIRE_ARCHIVES, &CMainFrame::OnLancerGestionnaireArchives)
    ON_MESSAGE(WMU_CHARGER_ENREGISTREMENTS, &CMainFrame::OnChargerEnregistrements)
    ON_MESSAGE(WMU_CHARGER_ACTES, &CMainFrame::OnChargerActes)
    ON_MESSAGE(WMU_MESSAGE_RENDEZ_VOUS, &CMainFrame::OnMessageRendezVous)
    ON_MESSAGE(WMU_MASQUER_FENETRE_VOLET, &CMainFrame::OnMasquerFenetreVolet)
    ON_MESSAGE(WMU_APPEL_EXPORT_DEVIS_ACTES, &CMainFrame::OnAppelExportDevisActes)
    ON_MESSAGE(WMU_MESSAGE_IMPRESSION, &CMainFrame::OnMessageImpression)
    ON_MESSAGE(WMU_COULEURS_PREDEFINIES_1, &CMainFrame::OnCouleursPredefinies1)
    ON_MESSAGE(WMU_COULEURS_PREDEFINIES_2, &CMainFrame::OnCouleursPredefinies2)
    ON_MESSAGE(WMU_COULEURS_PREDEFINIES_3, &CMainFrame::OnCouleursPredefinies3)
    ON_MESSAGE(WMU_COULEURS_PREDEFINIES_4, &CMainFrame::OnCouleursPredefinies4)
    ON_MESSAGE(WMU_OUVRIR_TRAITEMENT_DE_TEXTE, &CMainFrame::OnOuvrirTraitementDeTexte)
    ON_MESSAGE(WMU_TXTHE_OUVERTURE_DOCUMENT, &CMainFrame::OnTxtheOuvertureDocument)
    ON_MESSAGE(WMU_OUVRIR_DOCUMENT_TEXTE, &CMainFrame::OnOuvrirDocumentTexte)
    ON_MESSAGE(WMU_TXTHE_DEMANDE_IMPRESSION_LISTBOXMC, &CMainFrame::OnTxtheDemandeImpressionListBoxMC)
    ON_MESSAGE(WMU_COPIER_CHAMP, &CMainFrame::OnCopierChamp)
    ON_MESSAGE(WMU_ENVOYER_DOCUMENT_PAR_EMAIL, &CMainFrame::OnEnvoyerDocumentParEmail)
    ON_MESSAGE(WMU_CLASSER_DOCUMENT_PATIENT, &CMainFrame::OnClasserDocumentPatient)
    ON_MESSAGE(WMU_INFO_IMPRESSION, &CMainFrame::OnInfoImpression)
    ON_MESSAGE(WMU_FIXER_MONTANT_SAUVE, &CMainFrame::OnFixerMontantSauve)
    ON_MESSAGE(WMU_MONTANT_SAUVE, &CMainFrame::OnMontantSauve)
    ON_MESSAGE(WMU_SAISIR_MOT_DE_PASSE_UTILISATEUR, &CMainFrame::OnSaisirMotDePasseUtilisateur)
    ON_COMMAND(32807, &CMainFrame::OnOuvrirSession)
    ON_COMMAND(32830, &CMainFrame::OnChangerUtilisateur)
    ON_COMMAND(32817, &CMainFrame::OnTeletransmissionFSE)
    ON_COMMAND(32818, &CMainFrame::OnReceptionArl)
    ON_COMMAND(32819, &CMainFrame::OnTraductionArl)
    ON_COMMAND(32820, &CMainFrame::OnProprietesTeletransmission)
    ON_COMMAND_RANGE(30220, 30249, &CMainFrame::OnChoisirPraticien)
    ON_COMMAND(30560, &CMainFrame::OnChoisirTousLesPraticiens)
    ON_COMMAND(30561, &CMainFrame::OnChoisirPseudoPraticien2)
    ON_COMMAND(30568, &CMainFrame::OnChoisirPseudoPraticien3)
    ON_COMMAND_RANGE(30681, 30711, &CMainFrame::OnChoisirUtilisateur)
    ON_COMMAND_RANGE(30509, 30559, &CMainFrame::OnChoisirFauteuil)
    ON_MESSAGE(WMU_PARAMETRER_EMAIL, &CMainFrame::OnParametrerEmail)
    ON_MESSAGE(WMU_REINITIALISER_COPIES_IMPRIMANTE, &CMainFrame::OnReinitialiserCopiesImprimante)
    ON_MESSAGE(WMU_AFFICHER_ANIMATION, &CMainFrame::OnAfficherAnimation)
    ON_MESSAGE(WMU_MASQUER_ANIMATION, &CMainFrame::OnMasquerAnimation)
    ON_UPDATE_COMMAND_UI_RANGE(31200, 31209, &CMainFrame::OnUpdateVoletFenetre)
    ON_UPDATE_COMMAND_UI_RANGE(31210, 31212, &CMainFrame::OnUpdateVoletDroits)
    ON_UPDATE_COMMAND_UI(30008, &CMainFrame::OnUpdateVoletDate)
    ON_UPDATE_COMMAND_UI(30009, &CMainFrame::OnUpdateVoletHeure)
    // Help: every command ends in the frame's WinHelp.
    ON_COMMAND(ID_HELP_FINDER, &CFrameWnd::OnHelpFinder)
    ON_COMMAND(ID_CONTEXT_HELP, &CFrameWnd::OnContextHelp)
    ON_COMMAND(ID_HELP, &CFrameWnd::OnHelp)
    ON_COMMAND(ID_DEFAULT_HELP, &CFrameWnd::OnHelp)
    ON_COMMAND_RANGE(31200, 31212, &CMainFrame::OnVoletSansAction)
    ON_MESSAGE(WMU_OUVRIR_FICHIER, &CMainFrame::OnOuvrirFichier)
    ON_MESSAGE(WMU_IMAGERIE_AUTRE_PATIENT, &CMainFrame::OnImagerieAutrePatient)
    ON_MESSAGE(WMU_LIAISON_ORB_IMAGING, &CMainFrame::OnLiaisonORBImaging)
    ON_COMMAND_EX(30006, &CFrameWnd::OnBarCheck)
    ON_COMMAND_EX(30019, &CFrameWnd::OnBarCheck)
    ON_COMMAND_EX(32792, &CFrameWnd::OnBarCheck)
    ON_COMMAND(59393, &CMainFrame::OnBarreDeStatus)
    ON_UPDATE_COMMAND_UI(30006, &CFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(30019, &CFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(32792, &CFrameWnd::OnUpdateControlBarMenu)
    ON_UPDATE_COMMAND_UI(59393, &CFrameWnd::OnUpdateControlBarMenu)
    ON_COMMAND(32772, &CMainFrame::OnCoteBarreModule)
    ON_UPDATE_COMMAND_UI(32772, &CMainFrame::OnUpdateCoteBarreModule)
    ON_COMMAND_EX_RANGE(30036, 30141, &CMainFrame::OnCommandeModule)
    ON_COMMAND_EX_RANGE(30669, 30671, &CMainFrame::OnCommandeModule)
    ON_COMMAND_RANGE(30251, 30260, &CMainFrame::OnActionParPosition)
    ON_COMMAND_RANGE(24500, 24799, &CMainFrame::OnCommandeActionMenu)
    ON_COMMAND_RANGE(30571, 30595, &CMainFrame::OnOuvrirPatientRecent)
    ON_COMMAND(30601, &CMainFrame::OnAucunCycle)
    ON_COMMAND(30602, &CMainFrame::OnTousLesCycles)
    ON_COMMAND(30603, &CMainFrame::OnFermerCycle)
    ON_COMMAND_RANGE(30610, 30659, &CMainFrame::OnChoisirCycle)
    ON_COMMAND(30664, &CMainFrame::OnAnnulerDernierCycle)
    ON_UPDATE_COMMAND_UI_RANGE(30601, 30603, &CMainFrame::OnUpdateSiPatient)
    ON_UPDATE_COMMAND_UI(30664, &CMainFrame::OnUpdateAnnulerDernierCycle)
    ON_COMMAND(57600, &CMainFrame::OnFileNew)
    ON_COMMAND(57601, &CMainFrame::OnFileOpen)
    // The suite's reference-data and module dialogs.
    ON_COMMAND(ID_PARAMETRAGE_ACTES, &CMainFrame::OnParametrageActes)
    ON_COMMAND(ID_PARAMETRAGE_CABINET, &CMainFrame::OnParametrageCabinet)
    ON_COMMAND(ID_PARAMETRAGE_COMPTABILITE, &CMainFrame::OnParametrageComptabilite)
    ON_COMMAND(ID_PARAMETRAGE_CODES_POSTAUX, &CMainFrame::OnParametrageCodesPostaux)
    ON_COMMAND(ID_PARAMETRES_GENERAUX, &CMainFrame::OnParametresGeneraux)
    ON_COMMAND(32814, &CMainFrame::OnParametresGenerauxPage6108)
    ON_COMMAND(32786, &CMainFrame::OnParametresGenerauxPage6002)
    ON_COMMAND(32782, &CMainFrame::OnParametresGenerauxPage6004)
    ON_COMMAND(32787, &CMainFrame::OnParametresGenerauxPage6007)
    ON_COMMAND(32783, &CMainFrame::OnParametresGenerauxPage6001)
    ON_COMMAND(32784, &CMainFrame::OnParametresGenerauxPage6003)
    ON_COMMAND(32785, &CMainFrame::OnParametresGenerauxPage6006)
    ON_COMMAND(32803, &CMainFrame::OnParametresGenerauxPage6017)
    ON_COMMAND(32804, &CMainFrame::OnParametresGenerauxPage6005)
    ON_COMMAND(32811, &CMainFrame::OnParametresGenerauxPage6096)
    ON_COMMAND(32805, &CMainFrame::OnParametresGenerauxPage6010)
    ON_COMMAND(32806, &CMainFrame::OnParametresGenerauxPage6094)
    ON_COMMAND(32801, &CMainFrame::OnParametresGenerauxPage6008)
    ON_COMMAND(32802, &CMainFrame::OnParametresGenerauxPage6009)
    ON_COMMAND(ID_PARAMETRAGE_SOURCE_IMAGERIE, &CMainFrame::OnParametrageSourceImagerie)
    ON_COMMAND(ID_PARAMETRAGE_TAUX_SECU, &CMainFrame::OnParametrageTauxSecu)
    ON_COMMAND(ID_PARAMETRAGE_TAUX_CHANGE, &CMainFrame::OnParametrageTauxChange)
    ON_COMMAND(ID_PARAMETRAGE_PRATICIENS, &CMainFrame::OnParametragePraticiens)
    ON_COMMAND(ID_PARAMETRAGE_UTILISATEURS, &CMainFrame::OnParametrageUtilisateurs)
    ON_COMMAND(ID_PARAMETRAGE_CORRESPONDANTS, &CMainFrame::OnParametrageCorrespondants)
    ON_COMMAND(ID_PARAMETRAGE_MUTUELLES, &CMainFrame::OnParametrageMutuelles)
    ON_COMMAND(ID_PARAMETRAGE_MEDICAMENTS, &CMainFrame::OnParametrageMedicaments)
    ON_COMMAND(ID_MEDICAMENTS_PREFERES, &CMainFrame::OnMedicamentsPreferes)
    ON_COMMAND(ID_PARAMETRAGE_FOURNISSEURS, &CMainFrame::OnParametrageFournisseurs)
    ON_COMMAND(ID_PARAMETRAGE_PRODUITS, &CMainFrame::OnParametrageProduits)
    ON_COMMAND(ID_PARAMETRAGE_REGIMES_OBLIGATOIRES, &CMainFrame::OnParametrageRegimesObligatoires)
    ON_COMMAND(ID_PARAMETRAGE_AGENDA, &CMainFrame::OnParametrageAgenda)
    ON_COMMAND(ID_MESSAGE_RESEAU, &CMainFrame::OnMessageReseau)
    ON_COMMAND(ID_PARAMETRAGE_RESEAU, &CMainFrame::OnParametrageReseau)
    ON_COMMAND(ID_COMPTABILITE_AGA, &CMainFrame::OnComptabiliteAga)
    ON_COMMAND(ID_RECHERCHE_FEUILLE_OU_FACTURE, &CMainFrame::OnRechercheFeuilleOuFacture)
    ON_COMMAND(ID_PARAMETRAGE_NUMERO_DOSSIER_ODF, &CMainFrame::OnParametrageNumeroDossierODF)
    ON_COMMAND(ID_SUITE_LOGIQUE_ODF, &CMainFrame::OnSuiteLogiqueODF)
    ON_COMMAND(ID_RENOUVELLEMENT_AUTOMATIQUE_ODF, &CMainFrame::OnRenouvellementAutomatiqueODF)
    ON_COMMAND(ID_STATISTIQUES_ENTENTES_ODF, &CMainFrame::OnStatistiquesEntentesODF)
    ON_COMMAND(ID_LISTE_FICHES_CLINIQUES, &CMainFrame::OnListeFichesCliniques)
    ON_COMMAND(ID_QUESTIONNAIRE, &CMainFrame::OnQuestionnaire)
    ON_COMMAND(ID_NOUVEAU_RAPPEL, &CMainFrame::OnNouveauRappel)
    ON_COMMAND(ID_ENVOYER_EMAIL_PATIENT, &CMainFrame::OnEnvoyerEmailPatient)
    ON_COMMAND(ID_AFFICHER_JOURNAL, &CMainFrame::OnAfficherJournal)
    ON_COMMAND(ID_COURRIER_CORRESPONDANT, &CMainFrame::OnCourrierCorrespondant)
    ON_COMMAND(ID_IMPRIMER_DOCUMENT, &CMainFrame::OnImprimerDocument)
    ON_COMMAND(ID_CONTACTER_SUPPORT, &CMainFrame::OnContacterSupport)
    ON_COMMAND(ID_CONTACTER_SUPPORT_2, &CMainFrame::OnContacterSupport2)
    ON_COMMAND(ID_SITE_WEB, &CMainFrame::OnSiteWeb)
END_MESSAGE_MAP()

LRESULT CMainFrame::OnMasquerBarres(WPARAM wParam, LPARAM lParam)
{
    // wParam alone chooses the branch, and lParam is looked at only when restoring. With wParam 1
    // the bars are hidden whatever lParam holds; with wParam 0 and lParam 1 the call is
    // RestaurerBarres(TRUE).
    if (wParam)
        MasquerToutesLesBarres();
    else
        RestaurerBarres(static_cast<BOOL>(lParam));
    // The reply is the same for hiding and restoring: it says the message was handled, not what
    // state the bars are in.
    return 1;
}

// Brings the frame back from a module's own menu and bars to the main ones, then lets the document
// return to its previous module. Neither parameter is used.
LRESULT CMainFrame::OnReconstruireMenus(WPARAM, LPARAM)
{
    // This goes first because FixerMenuModule may have left a module's popup positions in place
    // and m_bAutoMenuEnable at FALSE. ConstruireMenus sets them back and puts the main menu in the
    // window. It also destroys the menu it replaces unless that is the default one, so a module
    // must not use its menu handle after sending this message.
    ConstruireMenus();
    // The same restoring call that WMU_MASQUER_BARRES makes with wParam 0 and a nonzero lParam.
    RestaurerBarres(TRUE);
    RemplirBarreAction();
    CQUARTELIS32Doc* document = Document();
    // The return to the previous module comes last, once the menus, the bars and the action
    // buttons have been rebuilt. The document's own result is the reply; 0 is also the reply when
    // there is no document, in which case the rebuilding above has still been done.
    return document ? document->RevenirAuModulePrecedent() : 0;
}

// The module travels in wParam, which is unsigned. The cast to int gives a negative number back
// its sign, so a sender that passes -1 as a WPARAM has -1 reach FixerModuleCourant.
LRESULT CMainFrame::OnFixerModuleCourant(WPARAM wParam, LPARAM)
{
    FixerModuleCourant(static_cast<int>(wParam));
    return 1;
}

// wParam is the button's identifier. Nothing has to be done for the actions menu: OnInitMenuPopup
// asks the bar for its identifiers each time that popup opens, so the bar is the one place where
// buttons are kept.
LRESULT CMainFrame::OnAjouterBoutonAction(WPARAM wParam, LPARAM)
{
    m_BarreDeBoutonDAction.AjouterBouton(static_cast<int>(wParam));
    return 1;
}

LRESULT CMainFrame::OnSupprimerBoutonAction(WPARAM wParam, LPARAM)
{
    m_BarreDeBoutonDAction.SupprimerBouton(static_cast<int>(wParam));
    // The bar's own outcome is not passed on, so this 1 does not prove that the bar held such a
    // button.
    return 1;
}

// wParam is the button and lParam its new state. The actions menu reads the state back through
// EtatBouton when it opens and singles out kEnfonce, so a change made here shows there without a
// further message.
LRESULT CMainFrame::OnFixerEtatBoutonAction(WPARAM wParam, LPARAM lParam)
{
    m_BarreDeBoutonDAction.FixerEtatBouton(static_cast<int>(wParam), static_cast<int>(lParam));
    return 1;
}

// The reply is the button's state itself, not the fixed 1 of the neighbouring handlers. It has to
// be compared with the bar's state constants rather than tested as success or failure.
LRESULT CMainFrame::OnEtatBoutonAction(WPARAM wParam, LPARAM)
{
    return m_BarreDeBoutonDAction.EtatBouton(static_cast<int>(wParam));
}

LRESULT CMainFrame::OnReinitialiserBarreAction(WPARAM wParam, LPARAM)
{
    m_BarreDeBoutonDAction.Reinitialiser(static_cast<BOOL>(wParam));
    return 1;
}

LRESULT CMainFrame::OnRedessinerBarreAction(WPARAM, LPARAM)
{
    // The message carries no colours: the bar is asked to set its own. Whatever it takes them from
    // must therefore be up to date before the message is sent. The title bar and module bar
    // handlers below work the same way.
    m_BarreDeBoutonDAction.FixerCouleurs();
    return 1;
}

LRESULT CMainFrame::OnFixerCouleursBarreTitre(WPARAM, LPARAM)
{
    m_BarreDeTitre.FixerCouleur();
    return 1;
}

LRESULT CMainFrame::OnFixerCouleursBarreModule(WPARAM, LPARAM)
{
    m_BarreDeBoutonDeModule.FixerCouleurs();
    return 1;
}

LRESULT CMainFrame::OnFixerValeurPartagee(WPARAM, LPARAM lParam)
{
    // The member holds 32 bits, so only the low half of a 64-bit lParam is kept. A number such as
    // 70000 comes back unchanged, but a pointer or handle from a 64-bit process should not be
    // passed this way.
    m_nValeurPartagee = static_cast<DWORD>(lParam);
    // A separate flag is needed because 0 is a legitimate value: after a sender shares 0, the
    // value reads 0 and only the flag tells that it was set.
    m_bValeurPartagee = TRUE;
    return 1;
}

LRESULT CMainFrame::OnIndicateurValeurPartagee(WPARAM, LPARAM)
{
    // Asking does not lower the flag, so several modules can see the same value. The one that
    // consumes it must send WMU_EFFACER_VALEUR_PARTAGEE itself.
    return m_bValeurPartagee;
}

LRESULT CMainFrame::OnEffacerValeurPartagee(WPARAM, LPARAM)
{
    // The value itself stays readable.
    m_bValeurPartagee = FALSE;
    return 1;
}

LRESULT CMainFrame::OnValeurPartagee(WPARAM, LPARAM)
{
    // Answers whether or not the flag is up. If 42 was shared and then cleared, the reply is still
    // 42, so a caller who needs a current value must ask for the flag first.
    return static_cast<LRESULT>(m_nValeurPartagee);
}

LRESULT CMainFrame::OnFixerTextePartage(WPARAM, LPARAM lParam)
{
    // The assignment copies the characters, so the sender may release its buffer as soon as
    // SendMessage returns. Posting the message instead would need a buffer that lives until it is
    // handled. A null lParam empties the shared text.
    m_strTextePartage = lParam ? reinterpret_cast<const char*>(lParam) : "";
    return 1;
}

LRESULT CMainFrame::OnTextePartage(WPARAM, LPARAM lParam)
{
    // The sender's buffer receives the text last set and its terminator,
    // nothing more: wParam carries no size, and the bytes after the
    // terminator stay the sender's.
    char* tampon = reinterpret_cast<char*>(lParam);
    // The 0 below is the one failure reply; an empty shared text still answers 1.
    if (!tampon)
        return 0;
    // The added 1 is the terminator, without which the sender would read on past the text. For
    // "ABC" the length is 3 and 4 bytes are written; for an empty text 1 byte is written. The
    // sender must provide room for the longest text that a module may share, plus one.
    std::memcpy(tampon, m_strTextePartage.GetString(), static_cast<size_t>(m_strTextePartage.GetLength()) + 1);
    return 1;
}

LRESULT CMainFrame::OnFixerIndicateurPartage(WPARAM, LPARAM)
{
    // Both parameters are ignored, so sending 0 raises the flag too. Lowering it takes
    // WMU_EFFACER_INDICATEUR_PARTAGE. This flag is independent of the one that goes with the
    // shared value.
    m_bIndicateurPartage = TRUE;
    return 1;
}

LRESULT CMainFrame::OnIndicateurPartage(WPARAM, LPARAM)
{
    return m_bIndicateurPartage;
}

LRESULT CMainFrame::OnEffacerIndicateurPartage(WPARAM, LPARAM)
{
    m_bIndicateurPartage = FALSE;
    // Here 0 is the normal reply, where OnEffacerValeurPartagee answers 1; a caller must not read
    // it as a refusal.
    return 0;
}

LRESULT CMainFrame::OnShellActif(WPARAM, LPARAM)
{
    // The reply is the whole service. A window that does not know a message normally answers 0
    // through DefWindowProc, so 1 tells a module that the window it asked is this frame, running
    // and handling messages.
    return 1;
}

LRESULT CMainFrame::OnFixerIndicateurCadre(WPARAM, LPARAM lParam)
{
    // The flag is the inverse of lParam: 0 sets it to 1, and any other value, 1 or 5 alike, sets
    // it to 0. Senders and readers of the flag must both keep to this direction.
    m_bIndicateurCadre = lParam == 0 ? 1 : 0;
    return 1;
}

LRESULT CMainFrame::OnFixerFicheMedicale(WPARAM, LPARAM lParam)
{
    // A null pointer leaves the record copied earlier in place; it does not clear it.
    if (!lParam)
        return 0;
    // The length comes from the member, not from the sender, so lParam must point to at least that
    // many readable bytes in the same layout. If the member ever became a pointer, sizeof would
    // measure the pointer and not the record.
    std::memcpy(m_FicheMedicale, reinterpret_cast<const void*>(lParam), sizeof m_FicheMedicale);
    return 1;
}

LRESULT CMainFrame::OnLancerGestionnaireArchives(WPARAM, LPARAM)
{
    if (CQUARTELIS32App* application = AppliQuartelis())
        application->LancerGestionnaireArchives();
    // The same 1 is returned when there is no application object and nothing was launched.
    return 1;
}

LRESULT CMainFrame::OnReinitialiserCopiesImprimante(WPARAM, LPARAM)
{
    if (CQUARTELIS32App* application = AppliQuartelis())
        application->ReinitialiserCopiesImprimante();
    // The reply is 0 whether or not the application object was there, so it tells the sender
    // nothing about the outcome.
    return 0;
}

// The module's window (wParam) gets each record of the patient (lParam) as
// one message, before the reading returns.
LRESULT CMainFrame::OnChargerEnregistrements(WPARAM wParam, LPARAM lParam)
{
    // The receiver gets the records while its own request is still waiting for a reply, so it must
    // be ready to store them before it sends this message. The frame's map also handles
    // WMU_ENREGISTREMENT_LU, with OnEnregistrementAgenda, so passing the frame's own window would
    // bring the records there.
    if (CBtrieveActesSPO* actes = GetBtrieveActesSPO())
        actes->EnvoyerEnregistrementsPatient(static_cast<int>(lParam), reinterpret_cast<HWND>(wParam),
                                             WMU_ENREGISTREMENT_LU, -1);
    // If the table is unavailable no record is sent and the reply is still 1. The receiver
    // therefore cannot tell that case from a patient without records.
    return 1;
}

// Works like OnChargerEnregistrements, with another table and another message: the records come
// from CBtrieveFichesPatient and arrive as WMU_ACTE_LU, while the handler above reads
// CBtrieveActesSPO. The two messages must stay distinct, since a window that asks for both kinds
// has only the message number to tell them apart.
LRESULT CMainFrame::OnChargerActes(WPARAM wParam, LPARAM lParam)
{
    if (CBtrieveFichesPatient* fiches = GetBtrieveFichesPatient())
        fiches->EnvoyerEnregistrementsPatient(static_cast<int>(lParam), reinterpret_cast<HWND>(wParam), WMU_ACTE_LU, -1);
    return 1;
}
