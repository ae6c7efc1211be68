#pragma once
// The main window of the program.

#include "afx.h"

#include <memory>

#include "BarreDeBoutonDAction.h"
#include "BarreDeBoutonDeModule.h"
#include "BarreDeTitre.h"
#include "common32_tooltip.h"
#include "records/TAgenda.h"
#include "records/TImprimante.h"
#include "records/TPraticien.h"
#include "records/TUtilisateur.h"

class CQUARTELIS32Doc;
class CFenetreBulle;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // Log-in of a user (0: the user dialog was cancelled) and opening of the
    // working session (0: no practitioner was chosen); at start-up 0 stops.
    int ChangerUtilisateur();
    int OuvrirSession();

    // The last command line the frame carried out (for the tester and the
    // second-start hand-over).
    const CString& DerniereLigneDeCommande() const { return m_strDerniereLigneDeCommande; }

    // Bars: hidden for a module that wants the whole window, shown again after.
    void MasquerToutesLesBarres();
    void RestaurerBarres(BOOL bBarreModuleAussi);
    void MasquerBarreTitre();
    void AfficherBarreModule();
    void MasquerBarreModule();
    void AfficherBarreAction();
    void MasquerBarreAction();
    void AfficherBarreModules(bool bAfficher) { bAfficher ? AfficherBarreModule() : MasquerBarreModule(); }
    // Shows the title bar and records the current module (a module command
    // id, 0 or -1) in the settings.
    void FixerModuleCourant(int nId);
    // Docking layout: places a bar in the row of another, right after it.
    void DockControlBarLeftOf(CControlBar* pBarre, CControlBar* pAGaucheDe);
    // The default action buttons.
    void RemplirBarreAction();
    // The status bar's timer.
    BOOL DemarrerMinuterie();

    CBarreDeTitre& BarreDeTitre() { return m_BarreDeTitre; }
    CBarreDeBoutonDeModule& BarreDeBoutonDeModule() { return m_BarreDeBoutonDeModule; }
    CBarreDeBoutonDAction& BarreDeBoutonDAction() { return m_BarreDeBoutonDAction; }

    // --- module host: module opening requests and the change relay ---
    afx_msg LRESULT OnWMUSEROuvrirModule(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERInformeModule(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERInformeModuleLocal(WPARAM wParam, LPARAM lParam);
    // Print requests: the window that asked becomes the print owner.
    afx_msg LRESULT OnDemandeImpressionDirecte(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnDemandeImpression(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAnnulerDemandeImpression(WPARAM wParam, LPARAM lParam);
    void FixerProprietaireImpression(CWnd* pProprietaire);
    CQUARTELIS32Doc* DocumentDesModules();
    // --- end of module host ---

    // Context of the workstation read by the modules (pointers into the
    // document's records, valid for the run).
    LRESULT IndexPraticienCourant();
    LRESULT FixerPraticienCourant(const TPraticien* pRecord);
    LRESULT FixerUtilisateurCourant(const TUtilisateur* pRecord);
    // Counts the act cycles of the current patient into the settings.
    void CompterCycles();
    CQUARTELIS32Doc* Document();

    // Menus: the main menu (built once) and a module's own menu.
    void ConstruireMenus();
    void FixerMenuModule(CMenu* pMenu, int nPos1, int nPos2, int nPos3);
    afx_msg void OnInitMenuPopup(CMenu* pPopupMenu, UINT nIndex, BOOL bSysMenu);

    // The users popup, while it stands in the main menu; declared first so
    // that it goes after the main menu that holds it.
    std::unique_ptr<CMenu> m_pMenuUtilisateurs;
    std::unique_ptr<CMenu> m_pMenuPrincipal;
    int m_nPosMenuPraticiens = -1;
    int m_nPosMenuUtilisateurs = -1;
    int m_nPosMenuActions = -1;
    int m_nPosMenuFauteuils = -1;
    int m_nPosMenuModules = -1;
    int m_nPosMenuPatientsRecents = -1;
    int m_nMedicamentsPreferesInseres = 0;
    int m_NumerosPraticiens[30] = {};
    int m_NumerosUtilisateurs[31] = {};

    // The chair of this workstation, empty when none.
    CString m_strFauteuil;
    // Current appointment, 0 = none.
    int m_nRendezVousCourant = 0;

    // The balloon over the alert pane, null when none; it deletes itself
    // with its window.
    CFenetreBulle* m_pBulle = nullptr;
    void FermerBulle();

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg LRESULT OnWMUSERLigneDeCommande(WPARAM wParam, LPARAM lParam);
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI);
    afx_msg void OnTimer(UINT_PTR nIDEvent);

    // Private messages of the modules and the bars.
    afx_msg LRESULT OnMasquerBarres(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReconstruireMenus(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFixerModuleCourant(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAjouterBoutonAction(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSupprimerBoutonAction(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFixerEtatBoutonAction(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEtatBoutonAction(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReinitialiserBarreAction(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRedessinerBarreAction(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFixerCouleursBarreTitre(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFixerCouleursBarreModule(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFixerValeurPartagee(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIndicateurValeurPartagee(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEffacerValeurPartagee(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnValeurPartagee(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFixerTextePartage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTextePartage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFixerIndicateurPartage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnIndicateurPartage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEffacerIndicateurPartage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnShellActif(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFixerIndicateurCadre(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFixerFicheMedicale(WPARAM wParam, LPARAM lParam);

    // Context getters and setters: TRUE when the message is one of them.
    BOOL RepondreContexte(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& resultat);
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // Bars: side of the module bar.
    afx_msg void OnCoteBarreModule();
    afx_msg void OnUpdateCoteBarreModule(CCmdUI* pCmdUI);
    // Module commands and the action bar's buttons by position.
    afx_msg BOOL OnCommandeModule(UINT nId);
    afx_msg void OnActionParPosition(UINT nId);
    afx_msg void OnCommandeActionMenu(UINT nId);
    // Runs an action as a click on its button.
    LRESULT OnCommandeAction(int nIdAction, int nEtat);
    DECLARE_MESSAGE_MAP()

private:
    void TraiterLigneDeCommande(const CString& ligne);
    // A tooltip over a bar's control, from the control's string.
    void AjouterBulleControle(CWnd& barre, int nId);
    void VerifierBaseMedicaments();
    // Title of the window from the practice, the user and a practitioner.
    void TitrerFenetre(const char* pszUtilisateur, const TPraticien& praticien);

    CString m_strDerniereLigneDeCommande;

    CQLToolTip m_ToolTip;
    CStatusBar m_BarreDeStatus;
    CBarreDeTitre m_BarreDeTitre;
    CBarreDeBoutonDeModule m_BarreDeBoutonDeModule;
    CBarreDeBoutonDAction m_BarreDeBoutonDAction;
    BOOL m_bTitreVisible = TRUE;
    BOOL m_bModulesVisible = TRUE;
    BOOL m_bActionsVisible = TRUE;

public:
    // Values the modules exchange through the frame.
    int m_bIndicateurCadre = 1;
    DWORD m_nValeurPartagee = 0;
    BOOL m_bValeurPartagee = FALSE;
    CString m_strTextePartage;
    BOOL m_bIndicateurPartage = FALSE;
    BYTE m_FicheMedicale[2148] = {};

    // --- requests of the modules: actions, patients, documents, dialogs ---
    // Right click of an action: offered to the current module; always 1.
    int OnCommandeActionDroite(int nIdAction, int nEtat);
    afx_msg LRESULT OnWMUSERActionButtonLeftClick(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnWMUSERActionButtonRightClick(WPARAM wParam, LPARAM lParam);
    afx_msg void OnSysCommand(UINT nID, LPARAM lParam);

    // Patients: opening by number, deletion, title-bar box, town completion.
    afx_msg LRESULT OnOuvrirPatient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnOuvrirPatientAutreDroit(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnOuvrirPatientModuleDefaut(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSupprimerDossierPatient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRectPatientBarreTitre(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCompleterVille(WPARAM wParam, LPARAM lParam);

    // Password checks of a practitioner and of a user: nonzero = accepted.
    LRESULT SaisirMotDePassePraticien(int nPraticien, int nType);
    LRESULT SaisirMotDePasseUtilisateur(int nUtilisateur, int nType);
    afx_msg LRESULT OnSaisirMotDePassePraticien(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSaisirMotDePasseUtilisateur(WPARAM wParam, LPARAM lParam);

    // Services of the application object and the data library's readings.
    afx_msg LRESULT OnLancerGestionnaireArchives(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnReinitialiserCopiesImprimante(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChargerEnregistrements(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnChargerActes(WPARAM wParam, LPARAM lParam);

    // Appointment reminder and print message.
    afx_msg LRESULT OnMessageRendezVous(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMessageImpression(WPARAM wParam, LPARAM lParam);
    int m_nModeMessageRDV = 0;
    int m_nPatientMessageRDV = 0;

    // Status panes and the status animation.
    afx_msg LRESULT OnMasquerFenetreVolet(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAfficherAnimation(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMasquerAnimation(WPARAM wParam, LPARAM lParam);

    // Reference-data dialogs and the exports between quotes and acts.
    afx_msg LRESULT OnOuvrirDialogueParametrage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnAppelExportDevisActes(WPARAM wParam, LPARAM lParam);

    // Menu commands that open a suite library's dialog with the main window.
    afx_msg void OnParametrageActes();
    afx_msg void OnParametrageCabinet();
    afx_msg void OnParametrageComptabilite();
    afx_msg void OnParametrageCodesPostaux();
    afx_msg void OnParametresGeneraux();
    afx_msg void OnParametresGenerauxPage6108();
    afx_msg void OnParametresGenerauxPage6002();
    afx_msg void OnParametresGenerauxPage6004();
    afx_msg void OnParametresGenerauxPage6007();
    afx_msg void OnParametresGenerauxPage6001();
    afx_msg void OnParametresGenerauxPage6003();
    afx_msg void OnParametresGenerauxPage6006();
    afx_msg void OnParametresGenerauxPage6017();
    afx_msg void OnParametresGenerauxPage6005();
    afx_msg void OnParametresGenerauxPage6096();
    afx_msg void OnParametresGenerauxPage6010();
    afx_msg void OnParametresGenerauxPage6094();
    afx_msg void OnParametresGenerauxPage6008();
    afx_msg void OnParametresGenerauxPage6009();
    afx_msg void OnParametrageSourceImagerie();
    afx_msg void OnParametrageTauxSecu();
    afx_msg void OnParametrageTauxChange();
    afx_msg void OnParametragePraticiens();
    afx_msg void OnParametrageUtilisateurs();
    afx_msg void OnParametrageCorrespondants();
    afx_msg void OnParametrageMutuelles();
    afx_msg void OnParametrageMedicaments();
    afx_msg void OnMedicamentsPreferes();
    afx_msg void OnParametrageFournisseurs();
    afx_msg void OnParametrageProduits();
    afx_msg void OnParametrageRegimesObligatoires();
    afx_msg void OnParametrageAgenda();
    afx_msg void OnMessageReseau();
    afx_msg void OnParametrageReseau();
    afx_msg void OnComptabiliteAga();
    afx_msg void OnRechercheFeuilleOuFacture();
    afx_msg void OnParametrageNumeroDossierODF();
    afx_msg void OnSuiteLogiqueODF();
    afx_msg void OnRenouvellementAutomatiqueODF();
    afx_msg void OnStatistiquesEntentesODF();
    afx_msg void OnListeFichesCliniques();
    afx_msg void OnQuestionnaire();
    afx_msg void OnNouveauRappel();
    afx_msg void OnEnvoyerEmailPatient();
    // Commands with steps of their own around a dialog.
    afx_msg void OnAfficherJournal();
    afx_msg void OnCourrierCorrespondant();
    afx_msg void OnImprimerDocument();
    afx_msg void OnContacterSupport();
    afx_msg void OnContacterSupport2();
    afx_msg void OnSiteWeb();
    // The "mailto:" address of the support commands: the support address of
    // the settings (or its default when the setting is not a plain address)
    // and a subject naming the version, with "%", "&" and "#" escaped.
    static CString AdresseContactSupport();
    // The template choice and the printing of module-document printing, on
    // the current patient.
    void ImprimerDocumentDuPatient();

private:
    // The menu command's library entry, called with the main window.
    void LancerDialogueDeCommande(UINT nCommande);
    void ContacterSupport(int nDroit);
public:

    // Colour presets of the bars and the view: the whole interface scheme.
    afx_msg LRESULT OnCouleursPredefinies1(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCouleursPredefinies2(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCouleursPredefinies3(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnCouleursPredefinies4(WPARAM wParam, LPARAM lParam);
    // The eleven interface colours in their fixed order; answers the last
    // write's result.
    BOOL EcrireCouleursInterface(const COLORREF (&couleurs)[11]);

    // Module documents: word processor, files, e-mail.
    afx_msg LRESULT OnOuvrirTraitementDeTexte(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTxtheOuvertureDocument(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnOuvrirDocumentTexte(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTxtheDemandeImpressionListBoxMC(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnEnvoyerDocumentParEmail(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnParametrerEmail(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnOuvrirFichier(WPARAM wParam, LPARAM lParam);

    // Clipboard answers and the filing of printed documents.
    afx_msg LRESULT OnCopierChamp(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnClasserDocumentPatient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnInfoImpression(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnFixerMontantSauve(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnMontantSauve(WPARAM wParam, LPARAM lParam);
    // A 64-bit amount left by a module, low half first.
    LONGLONG m_MontantSauve = 0;

    // The ORB-Imaging program's questions.
    afx_msg LRESULT OnImagerieAutrePatient(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnLiaisonORBImaging(WPARAM wParam, LPARAM lParam);

private:
    // The title bar's patient box as last answered to a module.
    CRect m_RectPatientBarreTitre;
    // --- end of the requests of the modules ---

    // --- status bar: coverage, date and time panes, pane windows ---
public:
    // The windows of panes 31200 to 31209, null when a pane has none (only
    // 31200 to 31202 are panes of the bar); the frame owns them.
    std::unique_ptr<CWnd> m_VoletsFenetres[10];
    afx_msg void OnUpdateVoletFenetre(CCmdUI* pCmdUI);
    afx_msg void OnUpdateVoletDroits(CCmdUI* pCmdUI);
    afx_msg void OnUpdateVoletDate(CCmdUI* pCmdUI);
    afx_msg void OnUpdateVoletHeure(CCmdUI* pCmdUI);
    afx_msg void OnVoletSansAction(UINT nId);
    afx_msg void OnBarreDeStatus();

private:
    // The alert's balloon was shown because the cursor entered its pane.
    BOOL m_bBulleSurvol = FALSE;
    // The status animation's tooltip is registered.
    bool m_bBulleAnimation = false;
    // --- end of the status bar ---

    // --- log-in, session opening, practitioner, user and chair choice ---
public:
    afx_msg void OnOuvrirSession();
    afx_msg void OnChangerUtilisateur();
    // Practitioner i of m_NumerosPraticiens for command 30220 + i; also run
    // by the patient opening to follow the patient's practitioner.
    afx_msg void OnChoisirPraticien(UINT nId);
    afx_msg void OnChoisirTousLesPraticiens();
    afx_msg void OnChoisirPseudoPraticien2();
    afx_msg void OnChoisirPseudoPraticien3();
    afx_msg void OnChoisirUtilisateur(UINT nId);
    afx_msg void OnChoisirFauteuil(UINT nId);
    // The practitioner password asked for where accounting is shown (kind
    // 2), kind 0 elsewhere.
    int TypeMotDePassePraticien();

private:
    // The command id of the current module, 0 when none.
    int IdModuleCourant();
    // Pseudo-practitioner k (1 to 3) alone, or none with k = 0.
    void FixerPseudoPraticien(int k);
    // Makes the practitioner current, with its colour, and its linked
    // practitioner (or itself) the session's; bEstampiller: their
    // last-session day becomes today.
    void FixerPraticienEtSession(int nNumero, bool bEstampiller);
    void ChoisirPseudoPraticien(int k);
    void RemplirNumerosPraticiens();
    // HealthCard.dll's check of its archive files, skipped when missing.
    void VerifierArchivageCarteVitale();
    // --- end of log-in and choices ---

    // --- patient search, opening and recent patients ---
public:
    // The patient search of the patient-record library: the chosen
    // patient's number, 0 when none was chosen.
    UINT RechercherPatient();
    // Puts the current patient at the head of the recent-patients list.
    void AjouterPatientRecent();
    // "PAZIENTE.TXT" of the application folder: the current patient's names
    // and number.
    void ExporterPatientTexte();
    afx_msg void OnOuvrirPatientRecent(UINT nId);
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    // With per-user rights, whether the logged-in user holds the right at
    // that level; a refusal is shown (string 30750).
    BOOL VerifierDroitPatient(int nDroit, int nNiveau);
    // The same check without the message.
    BOOL DroitUtilisateurAccorde(int nDroit, int nNiveau);
    // The module a patient opens in: "ModuleOuvertParDéfaut" of the module bar.
    static UINT ModuleOuvertParDefaut(UINT nDefaut = 30036);
    // An address the web help may open: http or https, nothing that could
    // name a program or add an argument.
    static BOOL AdresseAideWebAcceptable(const char* adresse);

private:
    // Closes the current patient, reads patient nNumero (0 = a new record)
    // and does what an opening does; nModuleNouveau is the module of a new
    // record and the default of "ModuleOuvertParDéfaut". FALSE when the
    // user's right refused it (nothing was closed).
    BOOL OuvrirPatient(int nNumero, BOOL bModuleDefaut, int nDroit, UINT nModuleNouveau);
    // The patient's practitioner becomes current through the practitioner
    // menu's choice, when it is in that menu.
    void SuivrePraticienDuPatient();
    // --- end of patient search ---

    // --- act cycles and the base amounts of the key letters ---
public:
    afx_msg void OnAucunCycle();
    afx_msg void OnTousLesCycles();
    // Closed cycle n for command 30610 + n.
    afx_msg void OnChoisirCycle(UINT nId);
    afx_msg void OnFermerCycle();
    afx_msg void OnAnnulerDernierCycle();
    // Enabled while a patient is open.
    afx_msg void OnUpdateSiPatient(CCmdUI* pCmdUI);
    afx_msg void OnUpdateAnnulerDernierCycle(CCmdUI* pCmdUI);
    // The patient's last cycle is the current practitioner's and the
    // practitioner has no open act or sheet entry since.
    BOOL DernierCycleAnnulable();
    // At session opening with the French interface: switches the key letters
    // whose new value has become due and brings the acts' base amounts up to
    // date. A failed history write raises CBtrieveException (code 0).
    void MettreAJourBasesSecuriteSociale();

private:
    // "Courant" of the cycle settings, announced to the modules.
    void FixerCycleCourant(int nCycle, WPARAM nCode);
    int NumeroPatientCycles();
    // --- end of act cycles ---

    // --- appointment reminder and print message (dialogs) ---
public:
    // "Afficher_RDV" of the edition's root: "Yes" shows the reminder; empty
    // when it cannot be read.
    static CString LireAfficherRDV();
    // nJamais 1 writes "No" (never again), any other value "Yes".
    static void EcrireAfficherRDV(int nJamais);
    // --- end of appointment reminder and print message ---

    // --- external-patient link and health-card commands ---
public:
    // The other program's current patient, from the hand-over text
    // (modalities 0 and 1) or from its window (modality 2): opened when it
    // exists, created and opened otherwise. Nothing while the link is off.
    void CreerPatientLiaisonExterne(const char* pszTexte);
    // The text of the field a window path leads to, trimmed; FALSE (and a
    // beep) when the path leads nowhere.
    BOOL LireChampFenetreExterne(const char* pszChemin, CString& strTexte);
    // A command line while a health-card window is registered: waits for the
    // health-card software, then posts it the command of the line's switch.
    void TraiterLigneDeCommandeSesam(const CString& ligne);
    // The switch of a health-card command line: 'P' (post cCommande with
    // nNombre), 'Y' (the acknowledgement translation) or 0 (nothing).
    static char CommandeSesamDeLaLigne(const char* pszLigne, WPARAM& cCommande, LPARAM& nNombre);
    afx_msg void OnTeletransmissionFSE();
    afx_msg void OnReceptionArl();
    afx_msg void OnTraductionArl();
    afx_msg void OnProprietesTeletransmission();
    // Link settings (command 32812): the external-patient link's hot key is
    // taken off while they change and put back after them.
    afx_msg void OnParametrageLiaisonExterne();
    // Application settings (command 32800): after OK the module bar re-reads
    // its module choices and the current patient and module are reopened.
    afx_msg void OnParametrageApplication();
    // Module-bar settings (command 32780): the bar's own settings command.
    afx_msg void OnConfigurerBarreModule();
    // Action-bar settings (command 32795): the bar's own settings command.
    afx_msg void OnCouleursBarreAction();

private:
    // Fills and inserts the patients table's record; FALSE when refused.
    BOOL InsererPatientLiaisonExterne(int nNumero, const char* pszCivilite, const char* pszNom,
                                      const char* pszPrenom, const char* pszDateNaissance);
    // HealthCard.dll's dialog entry called with this window.
    void AppelerDialogueCarteVitale(const char* pszEntree);
    // --- end of external-patient link and health-card commands ---
    // --- module documents and the filing of printed documents ---
private:
    // The last module document path answered, kept for the asking module.
    CString m_strCheminDocumentModule;
    // The name printer choices and filed copies are known by: the reminders
    // module's document, else the exchange buffer's text.
    CString NomDuDocumentImprime();
    // The printer choice of that document for the current practitioner;
    // FALSE (and an empty record) when there is none.
    BOOL LireChoixImprimante(const CString& strDocument, TImprimante& choix);
    // Writes the filed-document record for that patient; raises
    // CBtrieveException when the table refuses it.
    void ClasserDocument(int nPatient, const TImprimante& choix, const CString& strDossier,
                         const CString& strFichier);
    // --- end of module documents ---

    // --- contra-indication alert and patient notes (status panes 31200, 31201) ---
public:
    // Refreshes the alert pane (contra-indications, tooltip, balloon) and the
    // notes pane of the current patient; bMessagesNotes shows the notes in
    // message boxes (a patient just opened).
    void VerifierContreIndications(BOOL bMessagesNotes);
    // The texts last attached to the two panes' tooltips (empty: none yet).
    const CString& TexteAlerteContreIndications() const { return m_strTexteAlerte; }
    const CString& TexteAlerteNotes() const { return m_strTexteNotes; }

private:
    // The contra-indication text of the patient; empty when it has none.
    CString ContreIndicationsBilanMedical(int nPatient);
    CString ContreIndicationsQuestionnaire(int nPatient);
    // Shows (creating it the first time) the animation of a pane and gives
    // it its tooltip text.
    void AfficherVoletAlerte(UINT nVolet, UINT nAnimation, const CString& texte, bool& bOutil);
    void AfficherBulleAlerte(const CString& texte);
    // TRUE when the patient has notes; shows them when asked.
    BOOL VerifierNotes(int nPatient, BOOL bMessagesNotes);
    CString m_strTexteAlerte;
    CString m_strTexteNotes;
    bool m_bOutilAlerte = false;
    bool m_bOutilNotes = false;
    // --- end of the contra-indication alert ---

    // --- help pages ---
public:
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;
    // The full path of the page for that help command, from "HelpID" and the
    // current module.
    CString CheminPageAide(UINT nCmd);
    // --- end of help pages ---

    // --- patient deletion and agenda navigation ---
public:
    // Command 32816: deletes the current patient (nothing while none is open).
    afx_msg void OnSupprimerPatient();
    afx_msg void OnUpdateSupprimerPatient(CCmdUI* pCmdUI);
    // Commands 30186 and 30187: the patient of the previous or the next
    // appointment of today at this chair for the current practitioner.
    afx_msg void OnPatientAgendaPrecedent();
    afx_msg void OnPatientAgendaSuivant();
    // Opens the patient of the appointment in progress or next to come.
    void OuvrirPatientDuRendezVous();
    // Called once per appointment during a reading of the day; 0 stops it.
    afx_msg LRESULT OnEnregistrementAgenda(WPARAM wParam, LPARAM lParam);

private:
    // TRUE when one of the patient's file entries is a closed act.
    BOOL PatientAActesClos(int nNumero);
    // Today's appointment of the current practitioner at this chair.
    BOOL RendezVousDeCeFauteuil(const TAgenda& rdv, std::uint32_t nJour, int nPraticien) const;
    // Reads today's appointments through OnEnregistrementAgenda.
    void LireRendezVousDuJour();
    // The appointment of that key; FALSE when the table no longer has it.
    BOOL LireRendezVous(int nCle, TAgenda& rdv);
    // The state icon for the appointment, then its patient and module.
    void OuvrirPatientDuRendezVousCourant(const TAgenda& rdv);
    // From the current appointment to the previous or next one of the chair.
    void ParcourirRendezVous(BOOL bSuivant);
    // The last qualifying key met while the day is read from the end.
    int m_nDernierRendezVousDuJour = -1;
    // --- end of patient deletion and agenda navigation ---

    // --- module timing tester ---
public:
    // The whole "/test" run: settings dialog, timed openings, log.
    void LancerTesteur();
    BOOL OuvrirJournalTesteur();
    void EcrireJournalTesteur(const char* szTexte);
    // The line's text is the row's library file name.
    void EcrireJournalTesteurModule(int nLigne);
    void FermerJournalTesteur();
    CStdioFile m_JournalTesteur;
    // --- end of module timing tester ---
};
