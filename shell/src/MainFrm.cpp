/*
 * Builds the main window and its bars, and routes commands and messages between the shell and the
 * current module. PreCreateWindow prepares the window class, then OnCreate creates the bars in an
 * order that depends on the docking mode and defers the drug database check to a timer. Commands
 * go to the document's current module before the frame handles them. MasquerToutesLesBarres and
 * RestaurerBarres work as a pair through three saved visibility flags, while several display
 * choices are read from or written to the application's settings.
 */
#include "MainFrm.h"

#include "FenetreBulle.h"
#include "module_protocol.h"

#include "QUARTELIS32Doc.h"
#include "common32.h"
#include "datastore.h"
#include "qx_ids.h"
#include "wmu_messages.h"

#include <commctrl.h>

namespace {


constexpr UINT kIdBarreDeStatus = 59393;
constexpr UINT kGabaritBarreDeTitre = 30018;
constexpr UINT kIdBarreDeTitre = 30019;
constexpr UINT kGabaritBarreModule = 30004;
constexpr UINT kIdBarreModule = 30006;
constexpr UINT kGabaritBarreAction = 30005;
constexpr UINT kIdBarreAction = 32792;
// Aligned top with a bottom border, tooltips, fly-by help, hidden in place.
constexpr UINT kStyleBarreHaute = 0x2838;
// Aligned right with a left border, tooltips, fly-by help, hidden in place.
constexpr UINT kStyleBarreModule = 0x4138;
constexpr UINT_PTR kMinuterieVidal = 2;

// The leading 0 is MFC's separator, a pane without a string of its own; the others take their text
// and width from string resources.
const UINT kIndicateurs[] = {0, 31210, 31211, 31212, 31202, 31201, 31200, 59137, 59138, 59139, 30008, 30009};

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

void Afficher(CControlBar& barre, bool afficher, CFrameWnd& cadre)
{
    // A bar whose window has not been created is skipped. The last argument, FALSE, applies the
    // change at once.
    if (barre.m_hWnd)
        cadre.ShowControlBar(&barre, afficher, FALSE);
}

} // namespace

IMPLEMENT_DYNCREATE(CMainFrame, CFrameWnd)

CMainFrame::CMainFrame() = default;

CMainFrame::~CMainFrame()
{
    EcrireApplicationIni("SESAM", "Fenetre", 0);
}

CQUARTELIS32Doc* CMainFrame::Document()
{
    // The workstation has one document; it is also the frame's before the
    // view is active.
    if (auto* document = dynamic_cast<CQUARTELIS32Doc*>(GetActiveDocument()))
        return document;
    // Reached when there is no active document or it is of another type; the result can still be
    // null, so callers test it.
    return CQUARTELIS32Doc::DocumentDuPoste();
}

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs)
{
    // The common controls of the bars are loaded before the window exists,
    // so that the window, once there, is complete soon.
    INITCOMMONCONTROLSEX controles{sizeof controles, ICC_BAR_CLASSES | ICC_ANIMATE_CLASS | ICC_TAB_CLASSES | ICC_WIN95_CLASSES};
    InitCommonControlsEx(&controles);
    // The frame's own class name lets a second start find this instance.
    WNDCLASSA classe{};
    // The class is registered once per process; a later call finds it and goes straight to the
    // style settings.
    if (!GetClassInfoA(AfxGetInstanceHandle(), kClasseFenetrePrincipale, &classe)) {
        // Starts from MFC's own frame class, so the window procedure and the other attributes are
        // kept and just the name, instance and icon change.
        if (!GetClassInfoA(AfxGetInstanceHandle(), AfxFrameWindowClassName(), &classe))
            return FALSE;
        classe.hInstance = AfxGetInstanceHandle();
        classe.lpszClassName = kClasseFenetrePrincipale;
        HINSTANCE module = AfxFindResourceHandle(MAKEINTRESOURCEA(IconeEdition(GetProjectType())), RT_GROUP_ICON);
        // When no module holds the edition's icon, the icon of the MFC class remains.
        if (module)
            classe.hIcon = LoadIconA(module, MAKEINTRESOURCEA(IconeEdition(GetProjectType())));
        if (!RegisterClassA(&classe))
            return FALSE;
    }
    cs.lpszClass = kClasseFenetrePrincipale;
    cs.style = WS_MAXIMIZE | WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE;
    // MFC's version adds FWS_PREFIXTITLE whenever FWS_ADDTOTITLE is set, so that style can only be
    // removed after this call. The class name is set again to override any choice made by the
    // base.
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    cs.lpszClass = kClasseFenetrePrincipale;
    // The caption shows the document title alone.
    cs.style &= ~FWS_PREFIXTITLE;
    return TRUE;
}

// Each return of -1 makes the window creation fail.
int CMainFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    const bool docking = GetProjectTitleBarType() == 1;
    // Created before the bars because AjouterBulleControle and AddWindowTool register their tools
    // with it.
    m_ToolTip.Create(this, TTS_ALWAYSTIP);

    if (!m_BarreDeStatus.CreateEx(this, SBARS_TOOLTIPS, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, kIdBarreDeStatus) ||
        !m_BarreDeStatus.SetIndicators(kIndicateurs, static_cast<int>(std::size(kIndicateurs))))
        return -1;
    // The bar has just been created visible and OnBarCheck toggles it, so the call hides it; a
    // missing setting counts as visible.
    if (LireApplicationIni("Propriétés\\BarreDeStatus", "Visible", 1) == 0)
        OnBarCheck(kIdBarreDeStatus);

    if (!m_BarreDeTitre.Create(this, kGabaritBarreDeTitre, WS_CHILD | WS_VISIBLE | kStyleBarreHaute, kIdBarreDeTitre))
        return -1;
    for (int id : {30186, 30185, 30187})
        AjouterBulleControle(m_BarreDeTitre, id);
    // MFC gives bars their space in creation order. Without docking, the module bar is therefore
    // created before the action bar; with docking, it comes after the other two have been docked.
    // Moving either block changes the layout.
    if (!docking) {
        AjouterBulleControle(m_BarreDeTitre, 30188);
        if (!m_BarreDeBoutonDeModule.Create(this, kGabaritBarreModule, WS_CHILD | WS_VISIBLE | kStyleBarreModule,
                                            kIdBarreModule))
            return -1;
        m_ToolTip.AddWindowTool(&m_BarreDeBoutonDeModule);
    }
    if (!DemarrerMinuterie())
        return -1;
    if (!m_BarreDeBoutonDAction.Create(this, kGabaritBarreAction, WS_CHILD | WS_VISIBLE | kStyleBarreHaute,
                                       kIdBarreAction))
        return -1;
    // The frame has to accept docking before DockControlBar can be used, and each bar must accept
    // it too.
    EnableDocking(CBRS_ALIGN_ANY);
    if (docking) {
        m_BarreDeTitre.EnableDocking(CBRS_ALIGN_ANY);
        m_BarreDeBoutonDAction.EnableDocking(CBRS_ALIGN_ANY);
        DockControlBar(&m_BarreDeBoutonDAction, AFX_IDW_DOCKBAR_TOP);
        DockControlBar(&m_BarreDeTitre, AFX_IDW_DOCKBAR_TOP);
        // Docks the title bar a second time, now with a position, to bring it onto the action
        // bar's row.
        DockControlBarLeftOf(&m_BarreDeTitre, &m_BarreDeBoutonDAction);
    }
    // Needs the action bar's window, since the buttons are added by messages sent from there.
    RemplirBarreAction();
    m_ToolTip.AddWindowTool(&m_BarreDeBoutonDAction);
    if (docking) {
        if (!m_BarreDeBoutonDeModule.Create(this, kGabaritBarreModule, WS_CHILD | WS_VISIBLE | kStyleBarreModule,
                                            kIdBarreModule))
            return -1;
        m_ToolTip.AddWindowTool(&m_BarreDeBoutonDeModule);
        m_BarreDeBoutonDeModule.EnableDocking(CBRS_ALIGN_ANY);
    }

    // The external link's hot key activates this window.
    if (LireApplicationIni("LiaisonExterne", "Active", 0) == 1 && LireApplicationIni("LiaisonExterne", "Modalite", 0) == 2)
        ::SendMessageA(m_hWnd, WM_SETHOTKEY, static_cast<WPARAM>(LireApplicationIni("LiaisonExterne\\M2", "HotKey", 0)), 0);

    // The drug database is looked for once the start-up is over: a failed
    // load by name is slow, and the start-up waits for nothing it gives.
    SetTimer(kMinuterieVidal, 0, nullptr);
    ConstruireMenus();
    return 0;
}

void CMainFrame::AjouterBulleControle(CWnd& barre, int nId)
{
    // The tip is the second field of the control's string.
    const CString texte = SousChaine(QLLoadString(static_cast<UINT>(nId)), 1, '\n');
    // An identifier without a control in the bar is skipped silently.
    if (HWND controle = ::GetDlgItem(barre.m_hWnd, nId))
        m_ToolTip.AddWindowTool(controle, texte);
}

// The :: prefix reaches the global function; without it the method would call itself. Clearing the
// pointer keeps a later close from using a deleted balloon.
void CMainFrame::FermerBulle()
{
    ::FermerBulle(m_pBulle);
    m_pBulle = nullptr;
}

BOOL CMainFrame::PreTranslateMessage(MSG* pMsg)
{
    // The tooltip control sees mouse messages only if they are relayed here before dispatch; the
    // handle test covers messages that arrive before OnCreate has made it.
    if (m_ToolTip.m_hWnd) {
        m_ToolTip.Activate(TRUE);
        m_ToolTip.RelayEvent(pMsg);
    }
    return CFrameWnd::PreTranslateMessage(pMsg);
}

void CMainFrame::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kMinuterieVidal) {
        // Stopped before the slow check, which makes the timer fire once; otherwise the library
        // would be loaded again and again.
        KillTimer(kMinuterieVidal);
        VerifierBaseMedicaments();
        return;
    }
}

void CMainFrame::VerifierBaseMedicaments()
{
    // Without the drug database its path is forgotten.
    if (HMODULE vidal = LoadLibraryA("VIDAL32envir.dll"))
        FreeLibrary(vidal);
    else
        EcrireApplicationIni("Propriétés\\Vidal", "Chemin", "");
}

void CMainFrame::DockControlBarLeftOf(CControlBar* pBarre, CControlBar* pAGaucheDe)
{
    if (GetProjectTitleBarType() != 1 || !pBarre || !pAGaucheDe || !pAGaucheDe->m_hWnd)
        return;
    // Brings the bars to their real positions first, so that the rectangle read below is accurate.
    RecalcLayout(TRUE);
    CRect rect;
    ::GetWindowRect(pAGaucheDe->m_hWnd, &rect);
    rect.OffsetRect(1, 0);
    DWORD style = pAGaucheDe->GetBarStyle();
    UINT cote = (style & CBRS_ALIGN_TOP)      ? AFX_IDW_DOCKBAR_TOP
                : (style & CBRS_ALIGN_BOTTOM) ? AFX_IDW_DOCKBAR_BOTTOM
                : (style & CBRS_ALIGN_LEFT)   ? AFX_IDW_DOCKBAR_LEFT
                                              : AFX_IDW_DOCKBAR_RIGHT;
    // The rectangle acts like a bar dropped at that spot, which places pBarre on the same row as
    // the other bar; without it the bar would be docked on a row of its own. The side is the one
    // where the other bar already stands.
    DockControlBar(pBarre, cote, &rect);
}

// Empties the bar, adds buttons in display order, then asks for a redraw. SendMessage waits for
// each step, so the order holds.
void CMainFrame::RemplirBarreAction()
{
    // The shell's own buttons, for when no module has set its own.
    SendMessage(WMU_REINITIALISER_BARRE_ACTION, 0, 0);
    // The accounting group loses the patient buttons and gains the cheque settings; the session
    // and SMS buttons appear in both cases.
    const bool comptabilite = m_BarreDeBoutonDeModule.GroupeCourant() == static_cast<int>(ID_GROUPE_COMPTABILITE);
    auto ajouter = [this](UINT id) { SendMessage(WMU_AJOUTER_BOUTON_ACTION, id, 0); };
    if (!comptabilite) {
        ajouter(ID_ACTION_RECHERCHE_PATIENT);
        ajouter(ID_ACTION_NOUVEAU_PATIENT);
        if (GetLangID() == 1036)
            ajouter(ID_ACTION_CARTE_VITALE);
        // The same two settings give the window its hot key in OnCreate, so the button and the key
        // have to change together.
        if (LireApplicationIni("LiaisonExterne", "Active", 0) == 1 && LireApplicationIni("LiaisonExterne", "Modalite", 0) == 2)
            ajouter(ID_ACTION_LIAISON_EXTERNE);
    }
    ajouter(ID_ACTION_OUVRIR_SESSION);
    if (comptabilite)
        ajouter(ID_ACTION_PARAM_CHEQUES);
    CFileCabinet* cabinet = GetFileCabinet();
    // Without a file cabinet, or with user rights at 0, there is no button for changing user.
    if (cabinet && cabinet->Cabinet().DroitsUtilisateurs != 0)
        ajouter(ID_ACTION_CHANGER_UTILISATEUR);
    ajouter(ID_ACTION_RECHARGE_SMS);
    SendMessage(WMU_REDESSINER_BARRE_ACTION, 0, 0);
}

void CMainFrame::MasquerToutesLesBarres()
{
    // The two arrays are parallel: each flag must stand at the index of its bar.
    CControlBar* barres[] = {&m_BarreDeTitre, &m_BarreDeBoutonDeModule, &m_BarreDeBoutonDAction};
    BOOL* visibles[] = {&m_bTitreVisible, &m_bModulesVisible, &m_bActionsVisible};
    for (size_t i = 0; i < std::size(barres); ++i) {
        *visibles[i] = barres[i]->m_hWnd && barres[i]->IsVisible();
        // Visibility is saved before hiding. A second call in a row would record all three bars as
        // hidden, and RestaurerBarres would then bring none back.
        if (*visibles[i])
            ShowControlBar(barres[i], FALSE, FALSE);
    }
}

void CMainFrame::RestaurerBarres(BOOL bBarreModuleAussi)
{
    // The title bar comes back as a side effect of FixerModuleCourant, which also stores -1 as the
    // current module.
    if (m_bTitreVisible)
        FixerModuleCourant(-1);
    CQUARTELIS32Doc* document = Document();
    const bool patientOuvert = document && document->Patient().Numero != 0;
    // The module bar needs more than its saved flag: a patient must be open, meaning a number
    // other than 0, and the caller must ask for it.
    if (m_bModulesVisible && patientOuvert && bBarreModuleAussi)
        AfficherBarreModule();
    if (m_bActionsVisible)
        AfficherBarreAction();
}

void CMainFrame::MasquerBarreTitre() { Afficher(m_BarreDeTitre, false, *this); }
void CMainFrame::AfficherBarreModule() { Afficher(m_BarreDeBoutonDeModule, true, *this); }
void CMainFrame::MasquerBarreModule() { Afficher(m_BarreDeBoutonDeModule, false, *this); }
void CMainFrame::AfficherBarreAction() { Afficher(m_BarreDeBoutonDAction, true, *this); }
void CMainFrame::MasquerBarreAction() { Afficher(m_BarreDeBoutonDAction, false, *this); }

void CMainFrame::FixerModuleCourant(int nId)
{
    if (m_BarreDeTitre.m_hWnd && !m_BarreDeTitre.IsVisible())
        ShowControlBar(&m_BarreDeTitre, TRUE, FALSE);
    // Stored before the repaint is requested, so that a paint reading the setting finds the new
    // value.
    EcrireApplicationIni("Propriétés\\BarreDeTitre", "ModuleCourant", nId);
    if (m_BarreDeTitre.m_hWnd)
        ::InvalidateRect(m_BarreDeTitre.m_hWnd, nullptr, TRUE);
}

void CMainFrame::OnCoteBarreModule()
{
    // Switches sides: a bar on the left goes right, and one on any other side goes left. Old
    // alignment and border bits are cleared first so that they do not add up, and the border is
    // put on the edge facing the window's content.
    DWORD style = m_BarreDeBoutonDeModule.GetBarStyle();
    if (style & CBRS_ALIGN_LEFT)
        style = (style & ~(CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) | CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT;
    else
        style = (style & ~(CBRS_ALIGN_ANY | CBRS_BORDER_ANY)) | CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT;
    m_BarreDeBoutonDeModule.SetBarStyle(style);
    // The new style moves nothing until the layout is recalculated.
    RecalcLayout(TRUE);
}

void CMainFrame::OnUpdateCoteBarreModule(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck((m_BarreDeBoutonDeModule.GetBarStyle() & CBRS_ALIGN_LEFT) ? 1 : 0);
}

BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The current module sees every command first.
    if (CQUARTELIS32Doc* document = Document(); document && document->CommandeAuModuleCourant(wParam, lParam))
        return TRUE;
    // Reached when the module did not take the command or no document exists yet.
    return CFrameWnd::OnCommand(wParam, lParam);
}

void CMainFrame::OnGetMinMaxInfo(MINMAXINFO* lpMMI)
{
    // Keeps the user from dragging the window below 630 by 470 pixels.
    lpMMI->ptMinTrackSize.x = 630;
    lpMMI->ptMinTrackSize.y = 470;
    CFrameWnd::OnGetMinMaxInfo(lpMMI);
}
