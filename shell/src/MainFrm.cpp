#include "MainFrm.h"

#include "common32.h"
#include "wmu_messages.h"

namespace {

const char kClasseFenetrePrincipale[] = "FENETRE_QUARTELIS32";

UINT IconeEdition(int edition)
{
    switch (edition) {
    case 1:
    case 2: return 30666;
    case 3: return 30667;
    case 4: return 30668;
    default: return 30028;
    }
}

} // namespace

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

BEGIN_MESSAGE_MAP(CMainFrame, CFrameWnd)
    ON_MESSAGE(WMU_LIGNE_DE_COMMANDE, &CMainFrame::OnWMUSERLigneDeCommande)
    ON_MESSAGE(WMU_OUVRIR_MODULE, &CMainFrame::OnWMUSEROuvrirModule)
    ON_MESSAGE(WMU_INFORME_MODULE, &CMainFrame::OnWMUSERInformeModule)
    ON_MESSAGE(WMU_INFORME_MODULE_LOCAL, &CMainFrame::OnWMUSERInformeModuleLocal)
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame()
{
    EcrireApplicationIni("SESAM", "Fenetre", 0);
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // The frame's own class name lets a second start find this instance.
    WNDCLASSA classe{};
    if (!GetClassInfoA(AfxGetInstanceHandle(), kClasseFenetrePrincipale, &classe)) {
        if (!GetClassInfoA(AfxGetInstanceHandle(), AfxFrameWindowClassName(), &classe))
            return FALSE;
        classe.hInstance = AfxGetInstanceHandle();
        classe.lpszClassName = kClasseFenetrePrincipale;
        HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(IconeEdition(GetProjectType())), RT_GROUP_ICON);
        if (module)
            classe.hIcon = LoadIconA(module, MAKEINTRESOURCEA(IconeEdition(GetProjectType())));
        if (!RegisterClassA(&classe))
            return FALSE;
    }
    cs.lpszClass = kClasseFenetrePrincipale;
    cs.style = WS_MAXIMIZE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    cs.lpszClass = kClasseFenetrePrincipale;
    // The caption shows the document title alone.
    cs.style &= ~FWS_PREFIXTITLE;
    return TRUE;
}

int CMainFrame::ChangerUtilisateur()
{
    // Without per-user log-in the start-up goes on with nobody logged in.
    return 1;
}

int CMainFrame::OuvrirSession()
{
    return 1;
}

LRESULT CMainFrame::OnWMUSERLigneDeCommande(WPARAM, LPARAM lParam)
{
    CString ligne;
    if (lParam) {
        ligne = reinterpret_cast<const char*>(lParam);
    } else {
        // A second start left its command line in WIN.INI.
        ligne = LireWinIni("QUARTELIS", "CmdLine", "");
        EcrireWinIni("QUARTELIS", "CmdLine", "");
    }
    TraiterLigneDeCommande(ligne);
    return 0;
}

void CMainFrame::TraiterLigneDeCommande(const CString& ligne)
{
    m_strDerniereLigneDeCommande = ligne;
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    lpMMI->ptMinTrackSize.x = 630;
    lpMMI->ptMinTrackSize.y = 470;
    CFrameWnd::OnGetMinMaxInfo(lpMMI);
}
