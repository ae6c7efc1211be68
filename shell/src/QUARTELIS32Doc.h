#pragma once
// The document: the current working context of the workstation (practitioner,
// patient with its linked persons and coverage, user, data set, modules) and
// the database session.

#include "afx.h"
#include "records.h"

class CDlgDeBaseDesModules;

class CQUARTELIS32Doc : public CDocument {
    DECLARE_DYNCREATE(CQUARTELIS32Doc)
public:
    CQUARTELIS32Doc();
    ~CQUARTELIS32Doc() override;

    // Closes the current patient; FALSE when a module refused to be left.
    BOOL FermerLeDossierPatient();
    // TRUE when no patient is open and no module is loaded, as a successful
    // closing leaves it.
    BOOL DossierPatientFerme() const;
    BOOL CanCloseFrame(CFrameWnd* pFrame) override;

    // Database session: the main tables with the practice file, and the
    // accounting tables of every company and practitioner.
    int OuvrirLesFichiers();
    int OuvrirLesFichiersComptables();
    void FermerLesFichiers();
    void FermerLesFichiersComptables();
    int OuvrirFichiersComptablesPraticien();
    int OuvrirFichiersComptablesSEL();
    int OuvrirFichiersComptablesSCM();
    int OuvrirFichiersComptablesSCP();
    void FermerFichiersComptablesSCP();
    void FermerFichiersComptablesSCM();
    void FermerFichiersComptablesSEL();
    void FermerFichiersComptablesPraticien();

    // Reloads the current and the session practitioner after a change of the
    // practitioners, and the document title.
    void RechargerPraticiens();

    // Module host: activation and unloading of the module libraries, the
    // current module's share of the frame's commands, change notifications.
    BOOL ActiverModule(int nLigne);
    BOOL ChargerEtAfficherModule(int nLigne);
    BOOL DesactiverModule(int nLigne);
    BOOL DechargerModule(int nLigne);
    BOOL QuitterTousLesModules();
    BOOL RevenirAuModulePrecedent();
    LRESULT TransmettreActionAuModuleCourant(WPARAM nIdAction, LPARAM nEtat);
    LRESULT TransmettreActionDroiteAuModuleCourant(WPARAM nIdAction, LPARAM nEtat);
    BOOL CommandeAuModuleCourant(WPARAM wParam, LPARAM lParam);
    void OnCommandeModule(UINT nId);
    void OnUpdateCommandeModule(CCmdUI* pCmdUI);
    void NotifierModule(int nLigne, WPARAM nCode, LPARAM nDetail);
    void NotifierTousLesModules(WPARAM nCode, LPARAM nDetail);
    BOOL PositionnerModule(int nLigne, const CRect& rect);
    BOOL PositionnerTousLesModules(const CRect& rect);
    int IndexDuModule(UINT nIdModule) const;
    // The workstation's one document while it exists, for the handlers that
    // run before a view is active.
    static CQUARTELIS32Doc* DocumentDuPoste();

    // The current module's window, or nullptr.
    CDlgDeBaseDesModules* FenetreModuleCourant() const;

    // Print routing: each print step goes to the print owner the frame keeps,
    // or to the current module.
    void ImprimerModule();
    void ApercuModule();
    void FinApercuModule(CDC* pDC, CPrintInfo* pInfo, POINT point, CView* pView);
    BOOL PreparerImpressionModule(CPrintInfo* pInfo);
    void DebutImpressionModule(CDC* pDC, CPrintInfo* pInfo);
    void ImprimerPageModule(CDC* pDC, CPrintInfo* pInfo);
    void FinImpressionModule(CDC* pDC, CPrintInfo* pInfo);
    // The print owner (a module window or a suite dialog), kept by the
    // frame's print requests by its window handle; nullptr = none.
    void FixerProprietaireImpression(CWnd* pProprietaire);
    // The owner's object while its window is still a window of ours (one
    // with its object in this process's window map); nullptr otherwise.
    CWnd* ProprietaireImpression() const;
    // Forgets the print owner when it belongs to a module about to go: its
    // window or one inside or owned by it, or an object of its library.
    void OublierProprietaireImpressionDe(HWND hFenetreModule, HMODULE hBibliotheque);

    // External program links started from the module bar.
    void LiaisonORBImaging();
    BOOL LancerLiaisonImagerie(int n);
    void LiaisonNemotec();
    void LiaisonNCeph();
    void LiaisonPictureVault();
    void LiaisonSkullTracer();
    void LiaisonLaboratoire();
    // The imaging links' launchers, in the dispatcher's order after VixWin.
    void LiaisonSidexis();
    void LiaisonTrophy();
    void LiaisonFrameGrab();
    void LiaisonVisrad();
    void LiaisonDigora();
    void LiaisonMediadent();
    void LiaisonDxis();
    void LiaisonDentAView();
    void LiaisonPlanmeca();
    void LiaisonArakis();

    // --- module document services: word processor, files, e-mail ---
    // A module's answer to a document-path request; "" without row or window.
    CString CheminDocumentDuModule(UINT nIdModule, WPARAM nDemande);
    CString DocumentAEnvoyerDuModule(UINT nIdModule, WPARAM nDemande);
    // The current module's answer to a print-list request; 0 without one.
    LRESULT TransmettreAuModuleCourant(WPARAM nDemande, LPARAM nDonnees);
    // A word-processor document goes to the word-processor module (0), any
    // other file to its own program (1).
    LRESULT OuvrirFichier(WPARAM, LPARAM pszChemin);
    // A word-processor document is printed through a temporary word-processor
    // window (its answer), or handed to it for editing (0) when its printer
    // choice asks for the print dialog; an office document is opened by its
    // program with the clipboard marker it looks for (1).
    LRESULT OuvrirDocumentTexte(UINT nIdModule, const char* pszChemin);
    // E-mail of a module's document as an HTML mail over SMTP: 1 once sent
    // (or, without recipients, once nothing was to send), 0 when the wizard
    // was cancelled, an address was refused or the server refused the mail.
    // ChargerParametresEmail: FALSE when the wizard was cancelled.
    LRESULT EnvoyerDocumentParEmail(UINT nIdModule, const char* pszDestinataires);
    BOOL ChargerParametresEmail(BOOL bForcer);
    LRESULT ParametrerEmail(BOOL bForcer, LPARAM);
    // --- end of module document services ---

    // --- data-set switch ---
    // Command 30570: from the standard set to set 1 or 2 by password, or
    // back to the standard set.
    afx_msg void OnChangerJeuDeDonnees();
    // --- end of data-set switch ---

    int m_nModuleCourant = -1;
    int m_nModulePrecedent = -1;
    BOOL m_bPseudoPraticien1 = FALSE;
    BOOL m_bPseudoPraticien2 = FALSE;
    BOOL m_bPseudoPraticien3 = FALSE;
    TPraticien m_Praticien{};
    TPraticien m_PraticienSession{};
    TDossierPatient m_DossierPatient{};
    TUtilisateur m_Utilisateur{};
    BOOL m_bAucunUtilisateur = FALSE;
    int m_nTypeProjet = 0;
    int m_nJeuDeDonnees = 0;

    // The current patient (the first record of the patient area).
    TPatient& Patient() { return m_DossierPatient.m_Patient; }

protected:
    DECLARE_MESSAGE_MAP()

private:
    // The Dent-A-View closing step of the close-patient, beside its launcher.
    void LancerControleDentAView();
    // The variant library a row loads instead of its own, or its own name.
    CString BibliothequeACharger(int nLigne) const;
    // Runs a row's external program; TRUE when the row is to be opened as a
    // module after all.
    BOOL LancerProgrammeExterne(int& nLigne);
    // The window the print steps go to: the owner, else the current module;
    // an owner that is no longer a window of ours is forgotten.
    CWnd* CibleImpression();

    // Shows the row's window, loading its library when the window does not
    // exist; hVerifiee is that library loaded and checked before the leave
    // requests (nullptr when the window existed), cleared once the row
    // keeps it.
    BOOL AfficherModule(int nLigne, HMODULE& hVerifiee);

    HWND m_hProprietaireImpression = nullptr;
};

// Frees the module table's libraries and rows (the start-up calls it when no
// main window could be created).
void LibererTableDesModules();
