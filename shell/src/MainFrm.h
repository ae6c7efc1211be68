#pragma once
// The main window of the program.

#include "afx.h"

#include <memory>

#include "BarreDeBoutonDAction.h"
#include "BarreDeBoutonDeModule.h"
#include "BarreDeTitre.h"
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

    std::unique_ptr<CMenu> m_pMenuPrincipal;
    CMenu* m_pMenuUtilisateurs = nullptr;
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
    void VerifierBaseMedicaments();
    // Title of the window from the practice, the user and a practitioner.
    void TitrerFenetre(const char* pszUtilisateur, const TPraticien& praticien);

    CString m_strDerniereLigneDeCommande;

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
};
