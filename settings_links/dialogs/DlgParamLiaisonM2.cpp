/*
 * Records where five fields of another program are, by letting the user point at them. A capture
 * button starts a timer and sets the target edit; when a tick finds Escape down, the window under
 * the cursor is turned into a text path and put in that edit. DoDataExchange loads and saves the
 * paths and a hot key under "LiaisonExterne\\M2", so a captured path is stored only when the
 * dialog's data is saved. Only one capture runs at a time.
 */
#include "DlgParamLiaisonM2.h"

#include "common32.h"
#include "dialogue_liaison.h"

namespace {

constexpr UINT IDD_PARAM_LIAISON_M2 = 32500;
constexpr char kSection[] = "LiaisonExterne\\M2";
constexpr UINT IDC_HOTKEY = 32501;
constexpr UINT IDC_PAR_POSITION = 32502;
constexpr UINT IDC_PAR_RECTANGLE = 32520;
// The class name of the top-level window is read to at most this length.
constexpr int kLongueurClasse = 249;

// The five fields, in the order of their settings.
struct Champ {
    const char* cle;
    UINT idEdit;
};
constexpr Champ kChamps[] = {
    {"CmdDossier", 32518}, {"CmdCivilite", 32507}, {"CmdNom", 32509}, {"CmdPrenom", 32512}, {"CmdBirthDate", 32515},
};

// The controls whose caption is the string of their own id.
constexpr UINT kLibelles[] = {IDC_PAR_RECTANGLE, IDC_PAR_POSITION, 32503, 32506, 32508, 32511, 32514, 32517};

// 1 for the parent's first child, in the window manager's order.
int RangParmiLesFreres(HWND hFenetre)
{
    // Hidden siblings count too. The third child passes two others and gets 3; the rank changes if
    // the other program reorders its windows.
    int rang = 1;
    for (HWND frere = ::GetWindow(::GetParent(hFenetre), GW_CHILD); frere && frere != hFenetre;
         frere = ::GetWindow(frere, GW_HWNDNEXT))
        ++rang;
    return rang;
}

CString ElementEnfant(HWND hFenetre, BOOL bRectangle, BOOL bPosition)
{
    CString element;
    // The rectangle option wins over the position option. With neither, a positive control id is
    // used: id 12 gives ",,12,". Without a usable id the rank is taken, so a second child gives
    // ",,,2".
    if (bRectangle) {
        RECT rect{};
        ::GetWindowRect(hFenetre, &rect);
        // These are screen coordinates, so the element holds only while the window stays at the
        // same place and size.
        element.Format(",,,%d-%d-%d-%d", static_cast<int>(rect.left), static_cast<int>(rect.top),
                       static_cast<int>(rect.right), static_cast<int>(rect.bottom));
    } else if (const int id = ::GetDlgCtrlID(hFenetre); !bPosition && id > 0) {
        element.Format(",,%d,", id);
    } else {
        element.Format(",,,%d", RangParmiLesFreres(hFenetre));
    }
    return element;
}

void AjouterDevant(CString& chemin, const CString& element)
{
    // The path is built from the inside out, so each ancestor goes in front.
    chemin = chemin.IsEmpty() ? element : element + ";" + chemin;
}

} // namespace

BEGIN_MESSAGE_MAP(CDlgParamLiaisonM2, CQLDialogBase)
    ON_BN_CLICKED(32519, &CDlgParamLiaisonM2::OnCapturerDossier)
    ON_WM_TIMER()
    ON_WM_DESTROY()
    ON_BN_CLICKED(32516, &CDlgParamLiaisonM2::OnCapturerDateNaissance)
    ON_BN_CLICKED(32505, &CDlgParamLiaisonM2::OnCapturerCivilite)
    ON_BN_CLICKED(32510, &CDlgParamLiaisonM2::OnCapturerNom)
    ON_BN_CLICKED(32513, &CDlgParamLiaisonM2::OnCapturerPrenom)
    ON_WM_DRAWITEM()
END_MESSAGE_MAP()

CDlgParamLiaisonM2::CDlgParamLiaisonM2(CWnd* pParent) : CQLDialogBase(IDD_PARAM_LIAISON_M2, pParent)
{
    m_nEtat2 = STYLE_DIALOGUE_PARAMETRES;
    m_Image.SetIdBitmap(IDB_IMAGE_LIAISON);
    m_bCaptureEnCours = 0;
}

void CDlgParamLiaisonM2::DoDataExchange(CDataExchange* pDX)
{
    CQLDialogBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HOTKEY, m_HotKey);
    DDX_Control(pDX, IDC_IMAGE_LIAISON, m_Image);
    CString textes[std::size(kChamps)];
    for (size_t i = 0; i < std::size(kChamps); ++i) {
        // When saving, DDX_Text replaces the stored value just read with the content of the edit.
        textes[i] = LireApplicationIni(kSection, kChamps[i].cle, "");
        DDX_Text(pDX, static_cast<int>(kChamps[i].idEdit), textes[i]);
    }
    if (pDX->m_bSaveAndValidate) {
        // The key code is in the low byte and the modifiers in the next one: Ctrl+A is 0x0241,
        // stored as 577, which the load below splits into 0x41 and 0x02.
        EcrireApplicationIni(kSection, "HotKey", static_cast<int>(m_HotKey.GetHotKey()));
        for (size_t i = 0; i < std::size(kChamps); ++i)
            EcrireApplicationIni(kSection, kChamps[i].cle, textes[i].GetString());
    } else {
        const int touche = LireApplicationIni(kSection, "HotKey", 0);
        m_HotKey.SetHotKey(LOBYTE(LOWORD(touche)), HIBYTE(LOWORD(touche)));
    }
}

BOOL CDlgParamLiaisonM2::OnInitDialog()
{
    CQLDialogBase::OnInitDialog();
    SetWindowText(QLLoadString(IDD_PARAM_LIAISON_M2));
    for (UINT id : kLibelles)
        SetDlgItemText(static_cast<int>(id), QLLoadString(id));
    return TRUE;
}

BOOL CDlgParamLiaisonM2::PreTranslateMessage(MSG* pMsg)
{
    // While a capture runs, Escape is the capture's key: held over the other
    // program's field it must not cancel this dialog when it has the focus,
    // nor may its repeats once the capture has ended while it is still held.
    constexpr LPARAM kRepetition = 1 << 30;
    // Bit 30 of a key-down's lParam is set when the key was already down. A fresh press outside a
    // capture has it clear and reaches the base class as usual.
    if (pMsg && (pMsg->message == WM_KEYDOWN || pMsg->message == WM_KEYUP) && pMsg->wParam == VK_ESCAPE &&
        (m_bCaptureEnCours || (pMsg->message == WM_KEYDOWN && (pMsg->lParam & kRepetition))))
        return TRUE;
    return CQLDialogBase::PreTranslateMessage(pMsg);
}

void CDlgParamLiaisonM2::DemarrerCapture(UINT nEdit)
{
    // A second button pressed during a capture keeps the running timer and only redirects the
    // result to its own edit. If the timer cannot be created, the flag stays 0 and no capture
    // begins.
    if (!m_bCaptureEnCours && SetTimer(kTimerCapture, kPeriodeCaptureMs, nullptr))
        m_bCaptureEnCours = 1;
    m_nEditCible = nEdit;
}

void CDlgParamLiaisonM2::ArreterCapture()
{
    // Makes a second call harmless: both the end of a capture and OnDestroy come here.
    if (!m_bCaptureEnCours)
        return;
    KillTimer(kTimerCapture);
    m_bCaptureEnCours = 0;
}

void CDlgParamLiaisonM2::OnCapturerCivilite() { DemarrerCapture(32507); }
void CDlgParamLiaisonM2::OnCapturerNom() { DemarrerCapture(32509); }
void CDlgParamLiaisonM2::OnCapturerPrenom() { DemarrerCapture(32512); }
void CDlgParamLiaisonM2::OnCapturerDateNaissance() { DemarrerCapture(32515); }
void CDlgParamLiaisonM2::OnCapturerDossier() { DemarrerCapture(32518); }

HWND CDlgParamLiaisonM2::FenetreSousLePoint(POINT ecran)
{
    // WindowFromPoint passes over disabled and hidden windows, so the descent below starts from
    // its answer and looks at all children, those included.
    HWND fenetre = ::WindowFromPoint(ecran);
    if (!fenetre)
        return nullptr;
    POINT point = ecran;
    ::ScreenToClient(fenetre, &point);
    for (;;) {
        HWND enfant = ::ChildWindowFromPointEx(fenetre, point, CWP_ALL);
        if (!enfant)
            return nullptr;
        // The window itself is returned when no child contains the point: this is the innermost
        // one. Otherwise the point is converted to the child's coordinates for the next round.
        if (enfant == fenetre)
            return fenetre;
        ::MapWindowPoints(fenetre, enfant, &point, 1);
        fenetre = enfant;
    }
}

CString CDlgParamLiaisonM2::CheminDeFenetre(HWND hFenetre, BOOL bRectangle, BOOL bPosition)
{
    CString chemin;
    if (!hFenetre)
        return chemin;
    // The style is tested because GetParent returns the owner of a popup window; the climb has to
    // end at the top-level window.
    while ((::GetWindowLongA(hFenetre, GWL_STYLE) & WS_CHILD) && ::GetParent(hFenetre)) {
        AjouterDevant(chemin, ElementEnfant(hFenetre, bRectangle, bPosition));
        hFenetre = ::GetParent(hFenetre);
    }
    char classe[kLongueurClasse + 1] = "";
    ::GetClassNameA(hFenetre, classe, sizeof classe);
    CString element;
    // The top-level window is known by its class alone. A control with id 12 in a second child
    // without an id gives "Classe,,,;,,,2;,,12,".
    element.Format("%s,,,", classe);
    AjouterDevant(chemin, element);
    return chemin;
}

void CDlgParamLiaisonM2::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kTimerCapture) {
        // The first read drops the "pressed since" bit of an old press.
        ::GetAsyncKeyState(VK_ESCAPE);
        // The key has to be down when a tick comes, so Escape is held until the edit fills.
        if (::GetAsyncKeyState(VK_ESCAPE) != 0) {
            // Stopped before the window is examined, so one press gives one capture. If no window
            // is found, the edit keeps its text.
            ArreterCapture();
            POINT curseur{};
            if (::GetCursorPos(&curseur))
                if (HWND fenetre = FenetreSousLePoint(curseur))
                    SetDlgItemText(static_cast<int>(m_nEditCible),
                                   CheminDeFenetre(fenetre, IsDlgButtonChecked(IDC_PAR_RECTANGLE) == BST_CHECKED,
                                                   IsDlgButtonChecked(IDC_PAR_POSITION) == BST_CHECKED));
        }
    }
    CQLDialogBase::OnTimer(nIDEvent);
}

void CDlgParamLiaisonM2::OnDestroy()
{
    // The timer is stopped while the window still exists.
    ArreterCapture();
    CQLDialogBase::OnDestroy();
}

void CDlgParamLiaisonM2::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    // Items that the shared drawing routine does not take, and a null structure, go to the base
    // class.
    if (!lpDrawItemStruct || !DessineBoutonDeValidation(nIDCtl, *lpDrawItemStruct))
        CQLDialogBase::OnDrawItem(nIDCtl, lpDrawItemStruct);
}
