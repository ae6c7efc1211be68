/*
 * Shows the current patient in a framed box and turns clicks on the bar into messages to the main
 * window. RectPatient is the single source of the box's geometry: the painting, the two
 * button-release handlers and the context menu all call it, so a change there moves the drawing
 * and the click areas together. The colours are kept in three members; the methods that change
 * them invalidate the window, and OnEraseBkgnd and DessinerPatient read them at the next paint.
 * OnCreate makes the tab control, while the template's buttons and animation are attached later,
 * in OnSize.
 */
#include "BarreDeTitre.h"

#include <algorithm>
#include <cstring>

#include <commctrl.h>

#include "common32.h"
#include "records/TPatient.h"
#include "wmu_messages.h"

namespace {

constexpr UINT kIdBoutonPrecedent = 30186;
constexpr UINT kIdBoutonSuivant = 30187;
constexpr UINT kIdAnimation = 30188;
// The template's static: the bar paints only when it is there.
constexpr UINT kIdStatiquePatient = 30185;
constexpr UINT kIdOnglets = 1000;
constexpr UINT kImagePrecedent = 24116;
constexpr UINT kImageSuivant = 24119;
constexpr int kHauteurBarre = 68;

constexpr UINT kMenuCouleurs = 30035;
constexpr UINT kCommandeCouleurDeFond = 32773;
constexpr UINT kCommandeParametrage = 32778;
constexpr UINT kCommandePolice = 32774;

constexpr WPARAM kActionRecherchePatient = 24527;
constexpr WPARAM kActionFermerPatient = 24515;
constexpr WPARAM kDialogueListeRendezVous = 15;

constexpr const char* kSectionBarre = "Propriétés\\BarreDeTitre";
constexpr const char* kSectionBarreModule = "Propriétés\\BarreDeBoutonDeModule";

// A colour of the menu: the command that chooses it, the colour itself, and the message that
// carries it to the main window.
struct TCouleurPredefinie {
    UINT commande;
    COLORREF couleur;
    UINT message;
};
// The commands are not contiguous, so the message map takes the whole range 32789 to 32831 and
// OnCouleurPredefinie looks the command up here. A new entry outside that range would also need
// the range widened.
constexpr TCouleurPredefinie kCouleursPredefinies[] = {
    {32789, RGB(102, 151, 232), WMU_COULEURS_PREDEFINIES_1},
    {32827, RGB(0, 0, 0), WMU_COULEURS_PREDEFINIES_2},
    {32828, RGB(0, 0, 128), WMU_COULEURS_PREDEFINIES_3},
    {32831, RGB(0, 0, 255), WMU_COULEURS_PREDEFINIES_4},
};

// Type 1 is the gradient bar; any other value gives the plain one. The setting is asked for at
// each use, so a change takes effect at the next paint or click.
bool StyleDegrade()
{
    return GetProjectTitleBarType() == 1;
}

// Null while there is no main window, for instance during start or shutdown; the callers test it
// before they send or post.
HWND FenetrePrincipale()
{
    CWnd* principale = AfxGetMainWnd();
    return principale ? principale->m_hWnd : nullptr;
}

// The main window's current patient; null without a main window or answer.
const TPatient* PatientCourant()
{
    HWND principale = FenetrePrincipale();
    if (!principale)
        return nullptr;
    // The record's address comes back as the message's result. It is read but not freed here, and
    // a null result means no patient.
    return reinterpret_cast<const TPatient*>(::SendMessageA(principale, WMU_PATIENT_COURANT, 0, 0));
}

// A colour component lightened by 128, at most 255.
BYTE Eclaircir(BYTE composante)
{
    // The sum is made in int, so it cannot wrap before it is capped: 102 gives 230, while 151
    // gives 279 and so 255.
    return static_cast<BYTE>(std::min(255, composante + 128));
}

// GradientFill wants 16-bit colour components, so each 8-bit one moves to the high byte: 255
// becomes 65280. Alpha stays 0 from the initialiser.
TRIVERTEX Sommet(int x, int y, COLORREF couleur)
{
    TRIVERTEX sommet{};
    sommet.x = x;
    sommet.y = y;
    sommet.Red = static_cast<COLOR16>(GetRValue(couleur) << 8);
    sommet.Green = static_cast<COLOR16>(GetGValue(couleur) << 8);
    sommet.Blue = static_cast<COLOR16>(GetBValue(couleur) << 8);
    return sommet;
}

} // namespace

BEGIN_MESSAGE_MAP(CBarreDeTitre, CDialogBar)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_LBUTTONUP()
    ON_WM_RBUTTONUP()
    ON_WM_MOUSEMOVE()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(kCommandeCouleurDeFond, &CBarreDeTitre::OnCouleurDeFond)
    ON_COMMAND_EX_RANGE(32789, 32831, &CBarreDeTitre::OnCouleurPredefinie)
    ON_NOTIFY(TCN_SELCHANGE, kIdOnglets, &CBarreDeTitre::OnChangementOnglet)
END_MESSAGE_MAP()

CBarreDeTitre::CBarreDeTitre()
{
    // The box starts in the bar's own background colour. The text colour is derived from the
    // box's, so it has to be computed after it; RelireCouleurs keeps the same order.
    m_clrFond = DonneCouleurDeFondBosse();
    m_clrCadrePatient = DonneCouleurDeFondBosse();
    EcrireApplicationIni(kSectionBarre, "EditRectColor", static_cast<int>(m_clrCadrePatient));
    m_clrTexte = DonneCouleurDeTexteInversee(m_clrCadrePatient);
    m_nIdIcone = 0;
    EcrireApplicationIni(kSectionBarre, "IndexPatientCourant", 0);
    EcrireApplicationIni(kSectionBarre, "ModuleCourant", 0);
}

CBarreDeTitre::~CBarreDeTitre() = default;

// With a client area 1200 pixels wide the bar asks for 1200 / 3 + 4 = 404. Without a main window
// to measure, it asks for a width of 32767.
CSize CBarreDeTitre::CalcDynamicLayout(int, DWORD)
{
    CWnd* principale = AfxGetMainWnd();
    if (!principale || !principale->m_hWnd)
        return CSize(32767, kHauteurBarre);
    const CRect client = principale->GetClientRect();
    return CSize(client.Width() / 3 + 4, kHauteurBarre);
}

RECT* CBarreDeTitre::RectPatient(RECT* pRect) const
{
    if (!pRect)
        return nullptr;
    // The right edge follows the bar's width: at 600 pixels the box runs from x = 43 to 2 * 600 /
    // 3 + 10 = 410. Without a window the width counts as 0, the right edge falls at 10, left of
    // the left edge, and no point can be inside.
    const int largeur = m_hWnd ? GetClientRect().Width() : 0;
    ::SetRect(pRect, 43, 15, 2 * largeur / 3 + 10, 51);
    return pRect;
}

// Replaces m_clrFond whatever it held. The background is drawn in OnEraseBkgnd, so the repaint
// must ask for an erase.
void CBarreDeTitre::FixerCouleur()
{
    m_clrFond = DonneCouleurDeFondBosse();
    if (m_hWnd)
        Invalidate(TRUE);
}

// No erase is asked for: the box is filled again in full at each paint and the background around
// it has not changed.
void CBarreDeTitre::RelireCouleurs(COLORREF couleur)
{
    m_clrCadrePatient = couleur;
    EcrireApplicationIni(kSectionBarre, "EditRectColor", static_cast<int>(m_clrCadrePatient));
    m_clrTexte = DonneCouleurDeTexteInversee(m_clrCadrePatient);
    EcrireApplicationIni(kSectionBarreModule, "FrgColor", static_cast<int>(m_clrTexte));
    if (m_hWnd)
        Invalidate(FALSE);
}

BOOL CBarreDeTitre::TextesPatient(CString& nom, CString& prenom) const
{
    nom.Empty();
    prenom.Empty();
    const TPatient* patient = PatientCourant();
    // A record numbered 0 counts as no patient, just like a null pointer.
    if (!patient || patient->Numero == 0)
        return FALSE;
    nom = AfxFieldText(patient->Nom);
    prenom = AfxFieldText(patient->Prenom);
    UINT32 naissance = 0;
    // The date's bytes are copied into an integer, which makes no demand on the field's type or
    // alignment.
    std::memcpy(&naissance, &patient->DateNaissance, sizeof naissance);
    CString age;
    AgeDunPatient(naissance, age, 0);
    if (LireApplicationIni(kSectionBarre, "AfficheAgeDuPatient", 0) != 0 && !age.IsEmpty())
        prenom += " (" + age + ")";
    return TRUE;
}

int CBarreDeTitre::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CDialogBar::OnCreate(lpcs) == -1)
        return -1;
    // Created without WS_VISIBLE and with an empty rectangle; OnSize gives it its place. A failed
    // creation is tolerated, which is why later uses test its handle.
    m_Onglets.Create(WS_CHILD | TCS_FOCUSNEVER | TCS_FIXEDWIDTH | TCS_FORCELABELLEFT, CRect(0, 0, 0, 0), this,
                     kIdOnglets);
    if (m_Onglets.m_hWnd)
        m_Onglets.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(::GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    m_BoutonSuivant.SetIdImage(kImageSuivant);
    m_BoutonPrecedent.SetIdImage(kImagePrecedent);
    return 0;
}

void CBarreDeTitre::OnDestroy()
{
    // Child windows still exist while their parent handles WM_DESTROY, so the tabs can still be
    // emptied after the base class has run.
    CDialogBar::OnDestroy();
    if (m_Onglets.m_hWnd)
        m_Onglets.DeleteAllItems();
}

void CBarreDeTitre::OnSize(UINT nType, int cx, int cy)
{
    // The template's controls are taken over once they exist (the bar's
    // first size comes after them). Each bar takes over its own.
    if (!m_BoutonSuivant.m_hWnd && ::GetDlgItem(m_hWnd, kIdBoutonSuivant)) {
        // Attaching is done once: the test on the next button's handle skips this block at later
        // sizes, since a control object must not be attached twice.
        m_BoutonSuivant.SubclassDlgItem(kIdBoutonSuivant, this);
        m_BoutonPrecedent.SubclassDlgItem(kIdBoutonPrecedent, this);
        m_Animation.SubclassDlgItem(kIdAnimation, this);
        if (m_Animation.m_hWnd)
            m_Animation.ShowWindow(SW_HIDE);
    }
    CDialogBar::OnSize(nType, cx, cy);

    if (m_Onglets.m_hWnd) {
        const int nombre = m_Onglets.GetItemCount();
        // The tabs share the right half of the bar: with cx = 600 and three tabs, 300 / 3 - 1 = 99
        // pixels each. Without tabs the half is not divided, which avoids a division by zero.
        const int largeurOnglet = nombre > 0 ? (cx / 2) / nombre - 1 : cx / 2 - 1;
        m_Onglets.SendMessage(TCM_SETITEMSIZE, 0, MAKELPARAM(largeurOnglet, cy / 2));
        m_Onglets.MoveWindow(cx / 2, cy / 2, cx / 2, cy / 2, TRUE);
    }
    // The two arrows are stacked, 3 pixels apart, and end at x = 37, left of the patient box that
    // starts at 43. Moving one of them means checking RectPatient as well.
    if (HWND precedent = ::GetDlgItem(m_hWnd, kIdBoutonPrecedent)) {
        ::MoveWindow(precedent, 10, 10, 27, 22, TRUE);
        if (HWND suivant = ::GetDlgItem(m_hWnd, kIdBoutonSuivant))
            ::MoveWindow(suivant, 10, 35, 27, 22, TRUE);
        // The static is shrunk to nothing but not destroyed, because OnPaint looks for it to
        // decide whether to draw.
        if (HWND statique = ::GetDlgItem(m_hWnd, kIdStatiquePatient))
            ::MoveWindow(statique, 0, 0, 0, 0, TRUE);
        if (HWND animation = ::GetDlgItem(m_hWnd, kIdAnimation))
            ::ShowWindow(animation, SW_HIDE);
    }
}

BOOL CBarreDeTitre::OnEraseBkgnd(CDC* pDC)
{
    if (StyleDegrade() && pDC) {
        const CRect client = GetClientRect();
        const COLORREF haut = RGB(Eclaircir(GetRValue(m_clrFond)), Eclaircir(GetGValue(m_clrFond)),
                                  Eclaircir(GetBValue(m_clrFond)));
        // The gradient runs from the lightened colour at the top to m_clrFond at the bottom. The
        // return value TRUE tells Windows that the background is done.
        TRIVERTEX sommets[2] = {Sommet(client.left, client.top, haut), Sommet(client.right, client.bottom, m_clrFond)};
        GRADIENT_RECT rectangle{0, 1};
        pDC->GradientFill(sommets, 2, &rectangle, 1, GRADIENT_FILL_RECT_V);
        return TRUE;
    }
    // The plain bar has the dialogs' own background: left unpainted it would
    // show whatever was on the screen before.
    return CDialogBar::OnEraseBkgnd(pDC);
}

void CBarreDeTitre::OnPaint()
{
    // The paint DC is made before the early return: it validates the window, and without it
    // Windows would send WM_PAINT again and again.
    CPaintDC dc(this);
    if (!::GetDlgItem(m_hWnd, kIdStatiquePatient))
        return;
    DessinerPatient(dc);
    // The animation follows the right edge: at a width of 600 it starts at 522 and ends at 570, 30
    // pixels short of the edge.
    if (StyleDegrade() && m_Animation.m_hWnd)
        m_Animation.MoveWindow(GetClientRect().Width() - 78, 10, 48, 48, TRUE);
}

void CBarreDeTitre::DessinerPatient(CDC& dc)
{
    dc.SetBkMode(TRANSPARENT);
    CString nom;
    CString prenom;
    // The patient is asked for at each paint, so nothing here can go stale. Without one, the main
    // window gets a synchronous message during the painting; its handler must not make this bar
    // repaint without end.
    const BOOL patient = TextesPatient(nom, prenom);
    if (!patient) {
        if (HWND principale = FenetrePrincipale())
            ::SendMessageA(principale, WMU_MASQUER_FENETRE_VOLET, 0, 0);
    }

    CRect boite;
    RectPatient(&boite);
    dc.DrawFrameControl(&boite, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_PUSHED);
    // Two pixels are left on each side so that the fill does not cover the sunken frame just
    // drawn.
    boite.DeflateRect(2, 2);
    dc.FillSolidRect(&boite, m_clrCadrePatient);

    if (m_nIdIcone != 0 && m_bAfficheTexte)
        DessineUneIcone(&dc, CRect(boite.left, boite.top, boite.left + 16, boite.top + 16), m_nIdIcone);

    const COLORREF ancienne = dc.SetTextColor(m_clrTexte);
    // The surname takes the top of the box and the first name the bottom, in the same rectangle.
    // DT_NOPREFIX keeps an ampersand in a name from turning into an underline.
    if (patient && m_bAfficheTexte) {
        dc.DrawText(nom, &boite, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        dc.DrawText(prenom, &boite, DT_CENTER | DT_BOTTOM | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
    dc.SetTextColor(ancienne);
}

void CBarreDeTitre::OnLButtonDown(UINT, CPoint)
{
    // The bar is not dragged with the left button.
}

void CBarreDeTitre::OnLButtonDblClk(UINT, CPoint)
{
    // The gradient bar swallows the double click; the plain one leaves it to the default
    // processing.
    if (!StyleDegrade())
        Default();
}

void CBarreDeTitre::OnLButtonUp(UINT, CPoint point)
{
    CRect boite;
    RectPatient(&boite);
    // The search is posted, so this handler finishes before the main window acts on it; closing
    // the patient is sent, so it is over before the default processing runs. To the left or right
    // of the box a click has no action of its own.
    if (boite.PtInRect(point)) {
        if (HWND principale = FenetrePrincipale())
            ::PostMessageA(principale, WMU_ACTION_BUTTON_LEFT_CLICK, kActionRecherchePatient, 0);
        Default();
    } else if (point.x >= boite.left && point.x < boite.right) {
        // Above or below the box: the patient is closed.
        if (HWND principale = FenetrePrincipale())
            ::SendMessageA(principale, WMU_ACTION_BUTTON_LEFT_CLICK, kActionFermerPatient, 0);
        Default();
    } else {
        Default();
    }
}

void CBarreDeTitre::OnRButtonUp(UINT, CPoint point)
{
    CRect boite;
    RectPatient(&boite);
    // Default is called inside the box alone, because it is what turns the button's release into
    // WM_CONTEXTMENU. Above or below the box the release shows or hides the texts and the icon
    // instead.
    if (boite.PtInRect(point)) {
        // The default processing asks for the context menu.
        Default();
    } else if (point.x >= boite.left && point.x < boite.right) {
        m_bAfficheTexte = !m_bAfficheTexte;
        Invalidate(TRUE);
    }
}

void CBarreDeTitre::OnMouseMove(UINT, CPoint)
{
    Default();
}

void CBarreDeTitre::OnContextMenu(CWnd*, CPoint point)
{
    if (CFrameWnd* cadre = GetParentFrame(); cadre && cadre->m_hWnd) {
        if (cadre->IsIconic())
            cadre->ShowWindow(SW_RESTORE);
        cadre->SetActiveWindow();
    }
    // From the keyboard the menu stands at the bar's corner.
    if (point.x == -1 && point.y == -1) {
        point = CPoint(0, 0);
        ClientToScreen(&point);
    }
    // The menu needs screen coordinates and the box is in client ones, so the point is converted
    // in a copy and the original kept for TrackPopupMenu.
    CPoint client = point;
    ScreenToClient(&client);
    CRect boite;
    RectPatient(&boite);
    if (boite.PtInRect(client)) {
        if (HWND principale = FenetrePrincipale())
            ::SendMessageA(principale, WMU_OUVRIR_DIALOGUE_PARAMETRAGE, kDialogueListeRendezVous, 0);
        return;
    }
    HMENU menu = QLLoadMenu(kMenuCouleurs);
    if (!menu)
        return;
    // The entry at position 4 goes first, while positions still match the loaded menu; the others
    // are removed by command. The chosen command arrives at this window as WM_COMMAND. Destroying
    // the menu also frees its submenu.
    if (HMENU couleurs = ::GetSubMenu(menu, 0)) {
        ::DeleteMenu(couleurs, 4, MF_BYPOSITION);
        ::DeleteMenu(couleurs, kCommandeParametrage, MF_BYCOMMAND);
        ::DeleteMenu(couleurs, kCommandePolice, MF_BYCOMMAND);
        ::TrackPopupMenu(couleurs, TPM_RIGHTBUTTON, point.x, point.y, 0, m_hWnd, nullptr);
    }
    ::DestroyMenu(menu);
}

void CBarreDeTitre::OnCouleurDeFond()
{
    CColorDialog dialogue(m_clrFond, CC_FULLOPEN, this);
    if (dialogue.DoModal() != IDOK)
        return;
    m_clrFond = dialogue.GetColor();
    // Written before FixerCouleur, which replaces m_clrFond with the value of
    // DonneCouleurDeFondBosse.
    EcrireApplicationIni(kSectionBarreModule, "BkgColor", static_cast<int>(m_clrFond));
    FixerCouleur();
    if (HWND principale = FenetrePrincipale()) {
        ::PostMessageA(principale, WMU_REDESSINER_BARRE_ACTION, 1, 0);
        ::PostMessageA(principale, WMU_FIXER_COULEURS_BARRE_MODULE, 1, 0);
    }
}

BOOL CBarreDeTitre::OnCouleurPredefinie(UINT nId)
{
    // FALSE lets the command go on to other handlers, so the wide range does not take commands
    // that are not colours.
    const auto* preset = std::find_if(std::begin(kCouleursPredefinies), std::end(kCouleursPredefinies),
                                      [nId](const TCouleurPredefinie& p) { return p.commande == nId; });
    if (preset == std::end(kCouleursPredefinies))
        return FALSE; // another command of the range: the frame's
    m_clrFond = preset->couleur;
    Invalidate(TRUE);
    // The frame applies and saves the whole interface scheme.
    if (HWND principale = FenetrePrincipale()) {
        ::PostMessageA(principale, preset->message, static_cast<WPARAM>(preset->couleur), 0);
        ::PostMessageA(principale, WMU_FIXER_COULEURS_BARRE_MODULE, 1, 0);
        ::PostMessageA(principale, WMU_REDESSINER_BARRE_ACTION, 1, 0);
        ::RedrawWindow(principale, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    }
    return TRUE;
}

void CBarreDeTitre::OnChangementOnglet(NMHDR*, LRESULT* pResult)
{
    if (HWND principale = FenetrePrincipale())
        ::PostMessageA(principale, WMU_ONGLET_CHANGE, static_cast<WPARAM>(m_Onglets.GetCurSel()), 0);
    if (pResult)
        *pResult = 0;
}
