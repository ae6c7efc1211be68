#pragma once
// The application object: start-up, message loop and shut-down of the program.

#include "afx.h"

class CQUARTELIS32App : public CWinApp {
public:
    CQUARTELIS32App();

    BOOL InitInstance() override;
    int Run() override;
    BOOL OnIdle(LONG lCount) override;
    int ExitInstance() override;
    void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT) override;

    // Archive manager, at shut-down and on the main frame's request.
    void LancerGestionnaireArchives();
    // One copy on the application's default printer.
    void ReinitialiserCopiesImprimante();

    // Start-up steps.
    BOOL ActiverInstancePrecedente();
    void DefinirCleRegistre();
    BOOL VerifierAffichage();
    void InitialiserCheminApplication();
    BOOL ChoisirLangueAuDemarrage();
    BOOL ChargerRessourcesLangue();
    void ParametrerMoteurBase();
    BOOL VerifierRepertoires();
    void InitialiserFichierAide();
    void SupprimerFichiersInterfaceSesam();

    // The command line after the program name, as this instance got it
    // ("NODEMO" already cut off).
    const CString& LigneDeCommande() const { return m_strLigneDeCommande; }

    HINSTANCE m_hBibliothequeNumerisation = nullptr;

protected:
    afx_msg void OnAstuceDuJour();
    afx_msg void OnAppAbout();
    afx_msg void OnAppExit();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strNomApplication;   // the copy made the current application name
    CString m_strLigneDeCommande;
    CString m_strFichierAide;
};

CQUARTELIS32App* AppliQuartelis();
