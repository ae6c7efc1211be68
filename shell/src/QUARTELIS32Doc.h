#pragma once
// The document: the current working context of the workstation (practitioner,
// patient with its linked persons and coverage, user, data set, modules) and
// the database session.

#include "afx.h"
#include "records.h"

class CQUARTELIS32Doc : public CDocument {
    DECLARE_DYNCREATE(CQUARTELIS32Doc)
public:
    CQUARTELIS32Doc();
    ~CQUARTELIS32Doc() override;

    // Closes the current patient; FALSE when a module refused to be left.
    BOOL FermerLeDossierPatient();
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
    BOOL DechargerModule(int nLigne);
    BOOL QuitterTousLesModules();
    BOOL RevenirAuModulePrecedent();
    BOOL CommandeAuModuleCourant(WPARAM wParam, LPARAM lParam);
    void NotifierTousLesModules(WPARAM nCode, LPARAM nDetail);
    int IndexDuModule(UINT nIdModule) const;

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
    void LancerControleDentAView();
};

// Frees the module table's libraries and rows (the start-up calls it when no
// main window could be created).
void LibererTableDesModules();
