#pragma once
// The main window of the program.

#include "afx.h"

#include <memory>

#include "BarreDeBoutonDAction.h"
#include "BarreDeBoutonDeModule.h"
#include "BarreDeTitre.h"
#include "common32_tooltip.h"
#include "records/TPraticien.h"
#include "records/TUtilisateur.h"

class CQUARTELIS32Doc;

class CMainFrame : public CFrameWnd {
    DECLARE_DYNCREATE(CMainFrame)
public:
    CMainFrame();
    ~CMainFrame() override;

    // Log-in of a user and opening of the working session at start-up;
    // 0 stops the start-up.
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
};
