/*
 * Runs the program from start to exit: a start that finds another instance hands it the command
 * line and stops, otherwise the settings, language, database engine, frame, user, session and
 * network are set up in that order. InitInstance drives this and gives up with FALSE at the first
 * step that fails. Two global flags carry the outcome to ExitInstance: g_bInstanceRelayee marks a
 * start that only passed its command line on, and g_bDemarrageEnCours stays TRUE until the start
 * has gone through. ExitInstance uses them to decide which shut-down steps apply.
 */
#include "QUARTELIS32App.h"
#include "module_protocol.h"

#include <clocale>

#include "AboutDlg.h"
#include "FenetreDemarrage.h"
#include "MainFrm.h"
#include "QUARTELIS32Doc.h"
#include "QUARTELIS32View.h"
#include "TipDlg.h"
#include "app_state.h"
#include "common32.h"
#include "edition_registry.h"
#include "external_libraries.h"
#include "qx_ids.h"
#include "shell_string_ids.h"
#include "wmu_messages.h"

namespace {


// The text after the program name on the process's command line.
CString LigneDeCommandeDuProcessus()
{
    // A quoted program path is skipped up to its closing quote, so its spaces do not cut it short:
    // "C:\My Folder\app.exe" /test gives /test. An unquoted one ends at the first space or tab.
    // Without arguments the result is empty.
    const char* ligne = GetCommandLineA();
    if (*ligne == '"') {
        ++ligne;
        while (*ligne && *ligne != '"')
            ++ligne;
        if (*ligne == '"')
            ++ligne;
    } else {
        while (*ligne && *ligne != ' ' && *ligne != '\t')
            ++ligne;
    }
    while (*ligne == ' ' || *ligne == '\t')
        ++ligne;
    return CString(ligne);
}

} // namespace

CQUARTELIS32App* AppliQuartelis()
{
    return static_cast<CQUARTELIS32App*>(AfxGetApp());
}

BEGIN_MESSAGE_MAP(CQUARTELIS32App, CWinApp)
    ON_COMMAND(IDC_ASTUCE_DU_JOUR, &CQUARTELIS32App::OnAstuceDuJour)
    ON_COMMAND(ID_APP_ABOUT, &CQUARTELIS32App::OnAppAbout)
    ON_COMMAND(ID_APP_EXIT, &CQUARTELIS32App::OnAppExit)
    ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup)
END_MESSAGE_MAP()

CQUARTELIS32App::CQUARTELIS32App()
    : CWinApp(nullptr)
{
    // First run on this user profile: the set-up and the appointment
    // reminder are shown once.
    if (LireAfficherSetup().CompareNoCase("Yes") != 0) {
        EcrireIndicateurAffichage(0);
        EcrireIndicateurAffichage(1);
    }
}

BOOL CQUARTELIS32App::InitInstance()
{
    // Cleared only near the end of this method, so every early return leaves it TRUE and
    // ExitInstance can tell an unfinished start.
    g_bDemarrageEnCours = TRUE;
    g_hRessourcesLangue = nullptr;
    g_bInstanceRelayee = FALSE;
    // Must be read before ActiverInstancePrecedente, which passes this text to the other instance.
    m_strLigneDeCommande = LigneDeCommandeDuProcessus();

    m_strNomApplication = DonneNomApplication();
    m_pszAppName = m_strNomApplication;
    AfxSetAppName(m_strNomApplication);

    if (ActiverInstancePrecedente())
        return FALSE;
    // Has to come before LoadStdProfileSettings, which reads its settings under the key chosen
    // here.
    DefinirCleRegistre();
    if (!VerifierAffichage())
        return FALSE;
    // The C runtime starts in the "C" locale; this switches to the user's, which CTime::Format
    // follows for day names and for the status bar's date and time.
    std::setlocale(LC_ALL, "");
    InitialiserCheminApplication();
    if (ChoisirLangueAuDemarrage())
        return FALSE;

    AfxEnableControlContainer();
    if (!AfxSocketInit()) {
        AfxMessageBox(IDP_SOCKETS_INIT_FAILED, MB_OK);
        return FALSE;
    }
    if (!AfxOleInit())
        return FALSE;
    Enable3dControls();
    // Zero asks for no recent-files list.
    LoadStdProfileSettings(0);

    if (!ChargerRessourcesLangue())
        return FALSE;
    ParametrerMoteurBase();
    if (!VerifierRepertoires()) {
        InvalidateStartupMessagesArea(nullptr);
        return FALSE;
    }
    InitialiserFichierAide();

    // The splash window only for a user holding Shift: the first query
    // clears the "pressed since" bit, the second tells the state now.
    GetAsyncKeyState(VK_SHIFT);
    CFenetreDemarrage::Activer(GetAsyncKeyState(VK_SHIFT) != 0);
    CFenetreDemarrage::Afficher(nullptr);

    SupprimerFichiersInterfaceSesam();

    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CQUARTELIS32Doc),
                                          RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CQUARTELIS32View)));
    // The frame is shown once, maximised, when the new document shows it:
    // shown in the start's own state first, it would be laid out and drawn
    // at that size, then again maximised.
    m_nCmdShow = SW_SHOWMAXIMIZED;
    OnFileNew();
    // The frame exists only if OnFileNew managed to create it from the template; a null main
    // window and one of another class both end in the failure branch.
    auto* cadre = dynamic_cast<CMainFrame*>(m_pMainWnd);
    if (!cadre) {
        InvalidateStartupMessagesArea(nullptr);
        LibererTableDesModules();
        return FALSE;
    }

    // This key-down does not come from the keyboard: it is built without a window or key code and
    // given straight to the start window's filter, bypassing the message queue.
    MSG touche{};
    touche.message = WM_KEYDOWN;
    CFenetreDemarrage::FiltrerMessage(&touche);

    cadre->SetTitle(m_strNomApplication);
    cadre->OnUpdateFrameTitle(TRUE);
    cadre->ShowWindow(SW_SHOWMAXIMIZED);
    cadre->UpdateWindow();

    if (!cadre->ChangerUtilisateur()) {
        InvalidateStartupMessagesArea(nullptr);
        return FALSE;
    }
    if (!cadre->OuvrirSession()) {
        InvalidateStartupMessagesArea(nullptr);
        return FALSE;
    }

    // Loops until the network answers or the user cancels; cancelling ends the start.
    while (!ConnecterReseau()) {
        if (AfxMessageBox(IDS_RESEAU_INACCESSIBLE, MB_RETRYCANCEL) != IDRETRY)
            return FALSE;
    }

    // Sent only once the user, the session and the network are in place. SendMessage returns after
    // the frame has handled the text, so the pointer need only hold during the call.
    cadre->SendMessage(WMU_LIGNE_DE_COMMANDE, 0,
                       reinterpret_cast<LPARAM>(m_strLigneDeCommande.GetString()));

    if (LireApplicationIni("SESAM", "UseLogicMAX", 0) != 0)
        ExecuterCommandeCarteVitale(nullptr, 5);

    g_bDemarrageEnCours = FALSE;

    if (!m_hBibliothequeNumerisation)
        m_hBibliothequeNumerisation = ChargerBibliothequeApplication("OrbScanning.dll");
    DemarrerNumerisation(m_hBibliothequeNumerisation, cadre->GetSafeHwnd());
    return TRUE;
}

int CQUARTELIS32App::Run()
{
    // CWinApp::Run calls ExitInstance itself when the message loop ends, so an exception that
    // leaves the loop skips it.
    try {
        return CWinApp::Run();
    } catch (const CException& e) {
        // The program ends without its shut-down steps.
        e.ReportError(MB_OK, 0);
        return 0;
    }
}

int CQUARTELIS32App::ExitInstance()
{
    m_strNomApplication.Empty();
    // An instance that only relayed its command line stopped before the network, language and
    // scanning steps, so it has nothing of its own to undo.
    if (g_bInstanceRelayee)
        return CWinApp::ExitInstance();

    // Another instance still running keeps the health-card service.
    if (LireApplicationIni("SESAM", "UseRESIP", 0) == 0 && !FindWindowA(kClasseFenetrePrincipale, nullptr))
        ExecuterCommandeCarteVitale("Q", 0);

    DeconnecterReseau();

    // The archive manager is launched only after a start that went through.
    if (!g_bDemarrageEnCours && LireCabinetOctet(0x730) == 0)
        LancerGestionnaireArchives();

    if (g_hRessourcesLangue) {
        // Taken out of the resource search before it is unloaded; otherwise later lookups would go
        // through a library no longer in memory.
        AfxRemoveResourceModule(g_hRessourcesLangue);
        FreeLibrary(g_hRessourcesLangue);
        g_hRessourcesLangue = nullptr;
    }
    if (m_hBibliothequeNumerisation) {
        // Stopping calls for the library to be still loaded, so it comes before FreeLibrary.
        ArreterNumerisation(m_hBibliothequeNumerisation);
        FreeLibrary(m_hBibliothequeNumerisation);
        m_hBibliothequeNumerisation = nullptr;
    }
    return CWinApp::ExitInstance();
}

void CQUARTELIS32App::WinHelp(DWORD_PTR dwData, UINT nCmd)
{
    CWinApp::WinHelp(dwData, nCmd);
}

BOOL CQUARTELIS32App::ActiverInstancePrecedente()
{
    // Searches by window class with any title, so the other instance is found whatever its caption
    // shows.
    HWND autre = FindWindowA(kClasseFenetrePrincipale, nullptr);
    if (!autre)
        return FALSE;
    ::SetWindowPos(autre, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::SetForegroundWindow(autre);
    // The text travels through win.ini because a pointer from this process means nothing in the
    // other. It must be written before the message, whose zero lParam carries no text.
    EcrireWinIni("QUARTELIS", "CmdLine", m_strLigneDeCommande);
    ::SendMessageA(autre, WMU_LIGNE_DE_COMMANDE, 0, 0);
    g_bInstanceRelayee = TRUE;
    return TRUE;
}

void CQUARTELIS32App::DefinirCleRegistre()
{
    // The language id is written in hexadecimal without padding, so 0x040C gives a key ending in
    // -40C and each language keeps separate settings. Project types other than 3 and 4 use this
    // default prefix.
    const char* format = "QUARTELIS-%X";
    switch (GetProjectType()) {
    case 3: format = "POLYMAR-%X"; break;
    case 4: format = "KEVRA-%X"; break;
    default: break;
    }
    CString cle;
    cle.Format(format, static_cast<unsigned>(GetLangID()));
    SetRegistryKey(cle);
}

BOOL CQUARTELIS32App::VerifierAffichage()
{
    // Nonzero means Windows runs in safe mode, the one case here that stops the start; the screen
    // size and colour checks only warn.
    if (GetSystemMetrics(SM_CLEANBOOT) != 0) {
        AfxMessageBox(IDS_DEMARRAGE_SANS_ECHEC, MB_OK);
        return FALSE;
    }
    if (GetSystemMetrics(SM_CXSCREEN) < 800)
        AfxMessageBox(IDS_ECRAN_TROP_PETIT, MB_OK);
    HDC ecran = ::GetDC(nullptr);
    // GetDeviceCaps answers -1 for displays of more than 8 bits per pixel, so any other value
    // means a limited palette.
    int couleurs = ::GetDeviceCaps(ecran, NUMCOLORS);
    ::ReleaseDC(nullptr, ecran);
    if (couleurs != -1)
        AfxMessageBox(IDS_AFFICHAGE_PALETTE, MB_OK);
    return TRUE;
}

void CQUARTELIS32App::InitialiserCheminApplication()
{
    // A path already set is kept.
    if (!DonneCheminApplication(0).IsEmpty())
        return;
    char programme[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, programme, sizeof programme);
    FixeCheminApplication(programme);
}

void CQUARTELIS32App::SupprimerFichiersInterfaceSesam()
{
    const CString dossierApplication = DonneCheminApplication(0);
    // Two lookups in a row: the application's settings may name another ini file, and that file
    // may name another interface folder. Both defaults are joined without a separator, so they
    // rely on the application path ending in a backslash.
    CString ini = LireApplicationIni("CHEMIN", "SVINI", dossierApplication + "pyxvital.ini");
    CString dossierInterface = LireFichierIni("Répertoires", "Interface", dossierApplication + "INTERF", ini);
    for (const char* nom : {"\\Start", "\\Exec", "\\Stop"}) {
        CString fichier = dossierInterface + nom;
        // A missing file is normal and skipped; a failed delete is ignored and does not hold up
        // the start.
        if (GetFileAttributesA(fichier) != INVALID_FILE_ATTRIBUTES)
            DeleteFileA(fichier);
    }
}

void CQUARTELIS32App::OnAstuceDuJour()
{
    CTipDlg astuce(nullptr);
    astuce.DoModal();
}

void CQUARTELIS32App::OnAppAbout()
{
    CAboutDlg aPropos;
    aPropos.DoModal();
}

void CQUARTELIS32App::OnAppExit()
{
    if (!m_pMainWnd)
        return;
    // Both messages are posted, so they are handled in this order after the command returns: the
    // patient is asked to close before the window is.
    m_pMainWnd->PostMessage(WMU_ACTION_BUTTON_LEFT_CLICK, ID_ACTION_FERMER_PATIENT, 0);
    m_pMainWnd->PostMessage(WM_CLOSE, 0, 0);
}
