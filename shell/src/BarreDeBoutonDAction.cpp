/*
 * Draws a docking bar of action buttons laid out in equal slots and turns mouse input into
 * messages for the main window. A button is just its action number in m_IdBoutons; its index there
 * is its slot, which picks its rectangle and its bit in the two state words. Mouse handlers turn a
 * point into a slot, track the hovered one in m_nBoutonSurvole and pass the action number with the
 * button's state. The hover text kept in m_strLibelle feeds the status bar and, on request, the
 * tooltip. Colours come from the shared settings, the dialogs or the predefined entries.
 */
#include "BarreDeBoutonDAction.h"

#include <commctrl.h>
#include <commdlg.h>

#include <algorithm>
#include <cstring>

#include "barre_action/DlgParamBarreDeBoutonDAction.h"
#include "common32.h"
#include "wmu_messages.h"

namespace {

constexpr const char kSection[] = "Propriétés\\BarreDeBoutonDeModule";

// Commands of the bars' shared colour menu.
constexpr UINT kMenuCouleurs = 30035;
constexpr UINT kCommandeCouleurDeFond = 32773;
constexpr UINT kCommandePolice = 32774;
constexpr UINT kCommandeParametres = 32778;
constexpr UINT kCommandesPredefinies[4] = {32789, 32827, 32828, 32831};
// A COLORREF is written 0xBBGGRR: 0xE89766 is red 102, green 151, blue 232, and 0xFF0000 is pure
// blue.
constexpr COLORREF kCouleursPredefinies[4] = {0xE89766, 0x000000, 0x800000, 0xFF0000};

constexpr UINT kCurseurMain = 24067;
constexpr UINT kCurseurEnfonce = 24077;

// Right clicks on these buttons are the module's own business.
constexpr UINT kSansClicDroit[] = {23538, 3386, 82000};

constexpr int kMargeGauche = 20;
constexpr int kMargeBas = 10;
constexpr int kHauteurBarre = 68;
constexpr int kTailleLibre = 32767;

constexpr COLORREF kRougeTest = 0x0000FF;
constexpr COLORREF kBleuPoignee = 0x960000;

// Several choices hang on this answer: the gradient erase, the slot offset, the gripper, and
// whether OnPaint fills the background.
bool StyleDegrade() { return GetProjectTitleBarType() == 1; }

// Adds 128 to each channel and stops at 255, as a plain BYTE cast would wrap: 102, 151, 232
// becomes 230, 255, 255.
COLORREF Eclaircir(COLORREF couleur)
{
    auto plus = [](int c) { return static_cast<BYTE>(std::min(c + 128, 255)); };
    return RGB(plus(GetRValue(couleur)), plus(GetGValue(couleur)), plus(GetBValue(couleur)));
}

void Remplir(HDC dc, const RECT& rect, COLORREF couleur)
{
    if (HBRUSH pinceau = ::CreateSolidBrush(couleur)) {
        ::FillRect(dc, &rect, pinceau);
        ::DeleteObject(pinceau);
    }
}

// The resource number of an action: its string (caption, tooltip and
// status-bar text) and its icon. Windows numbers resources on 16 bits and
// reads a string by the low word of its id, so an action beyond 16 bits
// (82000) has its string and icon at that low word.
UINT RessourceAction(UINT id)
{
    // For example 82000 - 65536 = 16464, while an id up to 65535 is unchanged.
    return LOWORD(id);
}

CString TexteAction(UINT id)
{
    // The string holds fields separated by line feeds: field 0 is drawn with the icon, 1 goes to
    // the tooltip and 2 to the status bar.
    return QLLoadString(RessourceAction(id));
}

// Selects an object into a DC for the time of a scope.
class Selection {
public:
    // A null object selects nothing, and the destructor then has nothing to restore.
    Selection(HDC dc, HGDIOBJ objet) : m_dc(dc), m_ancien(objet ? ::SelectObject(dc, objet) : nullptr) {}
    ~Selection()
    {
        if (m_ancien)
            ::SelectObject(m_dc, m_ancien);
    }
    Selection(const Selection&) = delete;
    Selection& operator=(const Selection&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_ancien;
};

} // namespace

// The tooltip range covers all ids because the tool's id here is a window handle, which OnBulle
// checks. The colour commands arrive here because OnContextMenu gives this window as the menu's
// owner.
BEGIN_MESSAGE_MAP(CBarreDeBoutonDAction, CDialogBar)
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_CONTEXTMENU()
    ON_NOTIFY_EX_RANGE(TTN_GETDISPINFOA, 0, 0xFFFFFFFF, &CBarreDeBoutonDAction::OnBulle)
    ON_COMMAND(kCommandeCouleurDeFond, &CBarreDeBoutonDAction::OnCouleurDeFond)
    ON_COMMAND(kCommandePolice, &CBarreDeBoutonDAction::OnPolice)
    ON_COMMAND(kCommandeParametres, &CBarreDeBoutonDAction::OnParametres)
    ON_COMMAND(kCommandesPredefinies[0], &CBarreDeBoutonDAction::OnCouleurPredefinie1)
    ON_COMMAND(kCommandesPredefinies[1], &CBarreDeBoutonDAction::OnCouleurPredefinie2)
    ON_COMMAND(kCommandesPredefinies[2], &CBarreDeBoutonDAction::OnCouleurPredefinie3)
    ON_COMMAND(kCommandesPredefinies[3], &CBarreDeBoutonDAction::OnCouleurPredefinie4)
END_MESSAGE_MAP()

CBarreDeBoutonDAction::CBarreDeBoutonDAction()
{
    // The face only: the font dialog starts from it, the drawing does not use it.
    AfxCopyField(m_logFont.lfFaceName, "MS Sans Serif");
    m_couleurFond = DonneCouleurDeFondBosse();
    m_couleurTexte = DonneCouleurDeTexteInversee(m_couleurFond);
}

// --- buttons and states ---

int CBarreDeBoutonDAction::SlotDe(int nIdAction) const
{
    // AjouterBouton accepts a number twice; the first slot is the one found.
    auto it = std::find(m_IdBoutons.begin(), m_IdBoutons.end(), static_cast<UINT>(nIdAction));
    return it == m_IdBoutons.end() ? -1 : static_cast<int>(it - m_IdBoutons.begin());
}

int CBarreDeBoutonDAction::EtatDuSlot(int nSlot) const
{
    // Slot 3 uses bit 0x0008: with actives 0x0009 and pressed 0x0008, slot 3 is kEnfonce, slot 0
    // kRelache and the others kInactif. A WORD has room for slots 0 to 15.
    const WORD bit = static_cast<WORD>(1u << nSlot);
    if (!(m_wBoutonsActifs & bit))
        return kInactif;
    return (m_wBoutonsEnfonces & bit) ? kEnfonce : kRelache;
}

void CBarreDeBoutonDAction::FixerEtatDuSlot(int nSlot, int nEtat)
{
    const WORD bit = static_cast<WORD>(1u << nSlot);
    switch (nEtat) {
    // Both bits are cleared, so a pressed bit does not stay set without its active bit.
    case kInactif:
        m_wBoutonsActifs &= static_cast<WORD>(~bit);
        m_wBoutonsEnfonces &= static_cast<WORD>(~bit);
        break;
    case kEnfonce:
        m_wBoutonsActifs |= bit;
        m_wBoutonsEnfonces |= bit;
        break;
    default:
        m_wBoutonsActifs |= bit;
        m_wBoutonsEnfonces &= static_cast<WORD>(~bit);
        break;
    }
}

BOOL CBarreDeBoutonDAction::AjouterBouton(int nIdAction)
{
    if (m_IdBoutons.size() >= kNombreMaximumDeBoutons)
        return FALSE;
    // No state is set: a button added right after Reinitialiser reads kInactif until
    // FixerEtatBouton is called.
    m_IdBoutons.push_back(static_cast<UINT>(nIdAction));
    RedessinerBouton(static_cast<int>(m_IdBoutons.size()) - 1);
    return TRUE;
}

BOOL CBarreDeBoutonDAction::SupprimerBouton(int nIdAction)
{
    // FALSE means only that the bar was empty; an unknown number changes nothing and still gives
    // TRUE.
    if (m_IdBoutons.empty())
        return FALSE;
    const int slot = SlotDe(nIdAction);
    if (slot >= 0) {
        // The buttons after it move one slot to the left, so the whole bar is repainted, not one
        // rectangle.
        m_IdBoutons.erase(m_IdBoutons.begin() + slot);
        if (m_hWnd)
            Invalidate();
    }
    return TRUE;
}

BOOL CBarreDeBoutonDAction::FixerEtatBouton(int nIdAction, int nEtat)
{
    const int slot = SlotDe(nIdAction);
    if (slot < 0 || nEtat < kInactif || nEtat > kRelache)
        return FALSE;
    // No repaint is needed, as DessinerBoutons draws the three states alike.
    FixerEtatDuSlot(slot, nEtat);
    return TRUE;
}

int CBarreDeBoutonDAction::EtatBouton(int nIdAction) const
{
    const int slot = SlotDe(nIdAction);
    // An unknown number reads as kRelache, so the answer does not prove that the button exists.
    return slot < 0 ? kRelache : EtatDuSlot(slot);
}

void CBarreDeBoutonDAction::Reinitialiser(BOOL bCouleurs)
{
    // The hovered index points into the list cleared next.
    m_nBoutonSurvole = -1;
    m_IdBoutons.clear();
    m_wBoutonsActifs = 0;
    m_wBoutonsEnfonces = 0;
    if (bCouleurs)
        FixerCouleurs();
    else if (m_hWnd)
        Invalidate();
}

void CBarreDeBoutonDAction::FixerCouleurs()
{
    m_couleurFond = DonneCouleurDeFondBosse();
    m_couleurTexte = DonneCouleurDeTexteInversee(m_couleurFond);
    if (m_hWnd)
        Invalidate();
}

std::vector<int> CBarreDeBoutonDAction::IdsDesBoutons() const
{
    return std::vector<int>(m_IdBoutons.begin(), m_IdBoutons.end());
}

// --- geometry ---

CRect CBarreDeBoutonDAction::RectBouton(int nSlot) const
{
    // Accepts empty slots too, for the TEST marks and the line; an empty rectangle, which contains
    // no point, is the answer without a window or for a bad index.
    if (nSlot < 0 || nSlot >= static_cast<int>(kNombreMaximumDeBoutons) || !m_hWnd)
        return CRect(0, 0, 0, 0);
    const CRect client = GetClientRect();
    const int largeur = (client.right - (client.left + kMargeGauche)) / static_cast<int>(kNombreMaximumDeBoutons);
    const int gauche = client.left + kMargeGauche + nSlot * largeur;
    CRect rect(gauche, client.top, gauche + largeur, client.bottom - kMargeBas);
    // With a 68-pixel client height the slot runs from 0 to 58; the gradient style shifts it to
    // 5..63 and trims it to 6..62, leaving 4 pixels between neighbours.
    if (StyleDegrade()) {
        rect.OffsetRect(0, 5);
        rect.DeflateRect(2, 1);
    }
    return rect;
}

int CBarreDeBoutonDAction::BoutonSousPoint(CPoint point) const
{
    // May return a slot that holds no button, so callers check EstBoutonValide before using
    // m_IdBoutons. PtInRect leaves out the right and bottom edges, so two touching slots never
    // both match.
    for (int slot = 0; slot < static_cast<int>(kNombreMaximumDeBoutons); ++slot)
        if (RectBouton(slot).PtInRect(point))
            return slot;
    return -1;
}

bool CBarreDeBoutonDAction::EstBoutonValide(int nSlot) const
{
    return nSlot >= 0 && nSlot < static_cast<int>(kNombreMaximumDeBoutons) &&
           nSlot < static_cast<int>(m_IdBoutons.size());
}

CWnd* CBarreDeBoutonDAction::FenetrePrincipale() const
{
    // The application's main window may be absent or not created yet; the parent frame then stands
    // in, and callers must still accept null.
    CWnd* principale = AfxGetMainWnd();
    if (principale && principale->m_hWnd)
        return principale;
    CFrameWnd* cadre = GetParentFrame();
    return cadre && cadre->m_hWnd ? cadre : nullptr;
}

CSize CBarreDeBoutonDAction::CalcDynamicLayout(int, DWORD)
{
    CWnd* principale = FenetrePrincipale();
    if (!principale)
        return CSize(kTailleLibre, kTailleLibre);
    if (GetProjectTitleBarType() == 0)
        return CSize(kTailleLibre, kHauteurBarre);
    // Three quarters of the main window's client width: 1000 pixels give 750.
    return CSize(principale->GetClientRect().Width() * 3 / 4, kHauteurBarre);
}

// --- drawing ---

void CBarreDeBoutonDAction::RedessinerBouton(int nSlot)
{
    if (!m_hWnd || nSlot < 0)
        return;
    const CRect rect = RectBouton(nSlot);
    InvalidateRect(&rect, TRUE);
}

void CBarreDeBoutonDAction::DessinerDegrade(HDC dc) const
{
    const CRect client = GetClientRect();
    // At least 1, as teinte divides by it.
    const int hauteur = std::max(1, client.Height());
    const COLORREF haut = Eclaircir(m_couleurFond);
    // With a height of 68, a channel going from 230 to 102 is 166 at row 34; multiplying before
    // dividing keeps the integer steps fine.
    auto teinte = [&](int debut, int fin, int y) { return debut + (fin - debut) * y / hauteur; };
    for (int y = 0; y < client.Height(); ++y) {
        const COLORREF couleur = RGB(teinte(GetRValue(haut), GetRValue(m_couleurFond), y),
                                     teinte(GetGValue(haut), GetGValue(m_couleurFond), y),
                                     teinte(GetBValue(haut), GetBValue(m_couleurFond), y));
        Remplir(dc, CRect(client.left, client.top + y, client.right, client.top + y + 1), couleur);
    }
}

BOOL CBarreDeBoutonDAction::OnEraseBkgnd(CDC* pDC)
{
    if (StyleDegrade() && pDC)
        DessinerDegrade(pDC->m_hDC);
    // TRUE tells Windows the background is done; in the plain style OnPaint lays it.
    return TRUE;
}

void CBarreDeBoutonDAction::DessinerBoutons(HDC dc) const
{
    ::SetTextColor(dc, m_couleurTexte);
    ::SetBkMode(dc, TRANSPARENT);
    for (size_t slot = 0; slot < m_IdBoutons.size(); ++slot) {
        const UINT id = m_IdBoutons[slot];
        // Number 0 keeps its slot but draws nothing, which leaves a gap.
        if (id == 0)
            continue;
        const CRect rect = RectBouton(static_cast<int>(slot));
        DessineUneIconeATexte(dc, rect, RessourceAction(id), SousChaine(TexteAction(id), 0, '\n'));
    }
}

void CBarreDeBoutonDAction::DessinerJeuDeDonnees(HDC dc) const
{
    CWnd* principale = FenetrePrincipale();
    // Sent, not posted, because the answer is needed for this paint; without a main window it
    // counts as 0 and nothing extra is drawn.
    const LRESULT jeu = principale ? principale->SendMessage(WMU_JEU_DE_DONNEES_COURANT) : 0;
    if (jeu == 1) {
        Selection police(dc, ::GetStockObject(DEFAULT_GUI_FONT));
        ::SetTextColor(dc, kRougeTest);
        ::SetBkMode(dc, TRANSPARENT);
        for (int slot = 0; slot < static_cast<int>(kNombreMaximumDeBoutons); ++slot) {
            CRect rect = RectBouton(slot);
            ::DrawTextA(dc, " TEST", -1, &rect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
            ::DrawTextA(dc, "TEST ", -1, &rect, DT_RIGHT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
        }
    } else if (jeu == 2) {
        const CRect premier = RectBouton(0);
        const CRect dernier = RectBouton(static_cast<int>(kNombreMaximumDeBoutons) - 1);
        ::MoveToEx(dc, premier.left, premier.top, nullptr);
        ::LineTo(dc, dernier.right, dernier.top);
    }
}

void CBarreDeBoutonDAction::DessinerPoignee(HDC dc) const
{
    // Only for a docked horizontal bar with the gripper style.
    if (!(m_dwStyle & CBRS_GRIPPER) || IsFloating() || !(m_dwStyle & (CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM)))
        return;
    const CRect client = GetClientRect();
    // With no borders and a height of 68, the frame is 10 wide and runs from 9 to 50; the bar
    // inside is 8 wide, from 10 to 48. On a lower bar either height can reach zero or less, and
    // that part is skipped.
    const CRect cadre(client.left + 6, client.top + m_cyTopBorder + 9, client.left + 16,
                      client.bottom - m_cyBottomBorder - 18);
    if (cadre.Height() <= 0)
        return;
    Remplir(dc, CRect(cadre.left, cadre.top, cadre.right, cadre.top + 1), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    Remplir(dc, CRect(cadre.left, cadre.top, cadre.left + 1, cadre.bottom), ::GetSysColor(COLOR_BTNHIGHLIGHT));
    Remplir(dc, CRect(cadre.left, cadre.bottom - 1, cadre.right, cadre.bottom), ::GetSysColor(COLOR_BTNSHADOW));
    Remplir(dc, CRect(cadre.right - 1, cadre.top, cadre.right, cadre.bottom), ::GetSysColor(COLOR_BTNSHADOW));
    const CRect barre(client.left + 7, client.top + m_cyTopBorder + 10, client.left + 15,
                      client.bottom - m_cyBottomBorder - 20);
    if (barre.Height() > 0)
        Remplir(dc, barre, kBleuPoignee);
}

void CBarreDeBoutonDAction::OnPaint()
{
    CPaintDC paint(this);
    HDC dc = paint.m_hDC;
    // Without the gradient the bar's colour is laid here, so that a repaint
    // without erasing still shows the background.
    if (!StyleDegrade())
        Remplir(dc, GetClientRect(), m_couleurFond);
    CFont* police = GetFont();
    // Declared after paint, so the old font is back before CPaintDC ends the painting.
    Selection selection(dc, police ? police->m_hObject : nullptr);
    DessinerBoutons(dc);
    DessinerJeuDeDonnees(dc);
    if (StyleDegrade())
        DessinerPoignee(dc);
}

// --- mouse ---

void CBarreDeBoutonDAction::Enfoncer(int nSlot)
{
    // The capture brings later moves and the release here even outside the bar.
    SetCapture();
    ::SetCursor(QLLoadCursor(kCurseurEnfonce));
    m_nBoutonSurvole = nSlot;
}

void CBarreDeBoutonDAction::OnLButtonDown(UINT, CPoint point)
{
    const int slot = BoutonSousPoint(point);
    if (slot < 0) {
        // Only this edition lets the bar be dragged by its free area.
        if (GetProjectType() == 3)
            Default();
        return;
    }
    if (EstBoutonValide(slot))
        Enfoncer(slot);
}

void CBarreDeBoutonDAction::MajLibelleSurvol()
{
    if (!EstBoutonValide(m_nBoutonSurvole))
        return;
    const CString texte = TexteAction(m_IdBoutons[static_cast<size_t>(m_nBoutonSurvole)]);
    // An empty string leaves the previous label in place.
    if (!texte.IsEmpty())
        m_strLibelle = texte;
    if (auto* cadre = dynamic_cast<CFrameWnd*>(FenetrePrincipale()))
        cadre->SetMessageText(SousChaine(m_strLibelle, 2, '\n'));
    // The tooltip asks for its text again (OnBulle) while it shows.
    if (m_hBulle && ::IsWindow(m_hBulle))
        ::SendMessageA(m_hBulle, TTM_UPDATE, 0, 0);
}

void CBarreDeBoutonDAction::OnMouseMove(UINT nFlags, CPoint point)
{
    const int slot = BoutonSousPoint(point);
    if (slot < 0) {
        if (CWnd::GetCapture() == this)
            ::ReleaseCapture();
        // The idle message is set once, on leaving, not at each move outside.
        if (m_nBoutonSurvole >= 0) {
            RedessinerBouton(m_nBoutonSurvole);
            if (auto* cadre = dynamic_cast<CFrameWnd*>(FenetrePrincipale()))
                cadre->SetMessageText(AFX_IDS_IDLEMESSAGE);
        }
        m_nBoutonSurvole = -1;
        return;
    }
    // Button held: the press slides along with the mouse, so a release acts on the button then
    // under the pointer, not on the one first pressed. Over an empty slot the hovered index is
    // kept, so a release there matches nothing.
    if (nFlags & MK_LBUTTON) {
        if (!EstBoutonValide(slot)) {
            if (CWnd::GetCapture() == this)
                ::ReleaseCapture();
            return;
        }
        if (slot != m_nBoutonSurvole) {
            RedessinerBouton(m_nBoutonSurvole);
            Enfoncer(slot);
        }
        return;
    }
    if (slot == m_nBoutonSurvole) {
        ::SetCursor(QLLoadCursor(kCurseurMain));
    } else {
        // Read before m_nBoutonSurvole changes, as it concerns the button being left.
        const bool ancienInactif = EstBoutonValide(m_nBoutonSurvole) && EtatDuSlot(m_nBoutonSurvole) == kInactif;
        if (EstBoutonValide(slot)) {
            m_nBoutonSurvole = slot;
            // Leaving the bar is seen only while the bar holds the mouse.
            if (CWnd::GetCapture() != this)
                SetCapture();
            ::SetCursor(ancienInactif ? ::LoadCursorA(nullptr, IDC_ARROW) : QLLoadCursor(kCurseurMain));
        } else {
            m_nBoutonSurvole = -1;
            if (CWnd::GetCapture() == this)
                ::ReleaseCapture();
        }
    }
    MajLibelleSurvol();
}

void CBarreDeBoutonDAction::OnLButtonUp(UINT nFlags, CPoint point)
{
    if (CWnd::GetCapture() == this)
        ::ReleaseCapture();
    const int sousLePoint = BoutonSousPoint(point);
    if (EstBoutonValide(sousLePoint))
        ::SetCursor(QLLoadCursor(kCurseurMain));
    const int slot = sousLePoint >= 0 ? sousLePoint : m_nBoutonSurvole;
    if (slot < 0)
        return;
    RedessinerBouton(slot);
    if (slot == m_nBoutonSurvole && EstBoutonValide(slot)) {
        // The state passed on is the one before the toggle: a released button becomes pressed and
        // the window receives kRelache. An inactive button keeps its state but is reported too.
        const int etat = EtatDuSlot(slot);
        const UINT id = m_IdBoutons[static_cast<size_t>(slot)];
        if (etat == kRelache)
            FixerEtatDuSlot(slot, kEnfonce);
        else if (etat == kEnfonce)
            FixerEtatDuSlot(slot, kRelache);
        if (CWnd* principale = FenetrePrincipale())
            principale->PostMessage(WMU_ACTION_BUTTON_LEFT_CLICK, id, etat);
    }
    // Replayed without the left-button flag, so OnMouseMove takes its hover path and refreshes the
    // label.
    OnMouseMove(nFlags & ~MK_LBUTTON, point);
}

void CBarreDeBoutonDAction::OnLButtonDblClk(UINT, CPoint)
{
    if (!StyleDegrade())
        Default();
}

void CBarreDeBoutonDAction::OnContextMenu(CWnd*, CPoint point)
{
    CPoint ecran = point;
    // A context menu opened from the keyboard comes with (-1, -1); the pointer's position is used
    // instead.
    if (point.x == -1 && point.y == -1)
        ::GetCursorPos(&ecran);
    CPoint client = ecran;
    ScreenToClient(&client);
    const int slot = BoutonSousPoint(client);
    if (EstBoutonValide(slot)) {
        const UINT id = m_IdBoutons[static_cast<size_t>(slot)];
        if (std::find(std::begin(kSansClicDroit), std::end(kSansClicDroit), id) != std::end(kSansClicDroit))
            return;
        if (CWnd* principale = FenetrePrincipale())
            principale->SendMessage(WMU_ACTION_BUTTON_RIGHT_CLICK, id, EtatDuSlot(slot));
        return;
    }
    m_nBoutonSurvole = -1;
    if (CFrameWnd* cadre = GetParentFrame())
        cadre->SetActiveWindow();
    HMENU menu = QLLoadMenu(kMenuCouleurs);
    if (!menu)
        return;
    // Position 4 goes first, since the deletions by command could shift the entries after them.
    // DestroyMenu also frees the submenu.
    if (HMENU sousMenu = ::GetSubMenu(menu, 0)) {
        ::DeleteMenu(sousMenu, 4, MF_BYPOSITION);
        ::DeleteMenu(sousMenu, kCommandeParametres, MF_BYCOMMAND);
        ::DeleteMenu(sousMenu, kCommandePolice, MF_BYCOMMAND);
        ::TrackPopupMenu(sousMenu, TPM_RIGHTBUTTON, ecran.x, ecran.y, 0, m_hWnd, nullptr);
    }
    ::DestroyMenu(menu);
}

BOOL CBarreDeBoutonDAction::OnBulle(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* infos = reinterpret_cast<NMTTDISPINFOA*>(pNMHDR);
    // Only the tip whose tool is the bar itself.
    if (!(infos->uFlags & TTF_IDISHWND) || reinterpret_cast<HWND>(pNMHDR->idFrom) != m_hWnd)
        return FALSE;
    m_hBulle = pNMHDR->hwndFrom;
    // Kept in a member because the tooltip reads lpszText after this function returns.
    m_strBulle = SousChaine(m_strLibelle, 1, '\n');
    infos->lpszText = const_cast<LPSTR>(m_strBulle.GetString());
    infos->hinst = nullptr;
    if (pResult)
        *pResult = 0;
    return TRUE;
}

// --- colours ---

void CBarreDeBoutonDAction::OnCouleurDeFond()
{
    // Static, so the custom colours last as long as the program and are shared by all bars.
    static COLORREF personnalisees[16] = {};
    CHOOSECOLORA choix{};
    choix.lStructSize = sizeof choix;
    choix.hwndOwner = m_hWnd;
    choix.rgbResult = m_couleurFond;
    choix.lpCustColors = personnalisees;
    choix.Flags = CC_RGBINIT;
    if (!::ChooseColorA(&choix))
        return;
    m_couleurFond = choix.rgbResult;
    m_couleurTexte = DonneCouleurDeTexteInversee(m_couleurFond);
    Invalidate();
    if (CWnd* principale = FenetrePrincipale()) {
        principale->PostMessage(WMU_FIXER_COULEURS_BARRE_MODULE, 1, 0);
        principale->PostMessage(WMU_FIXER_COULEURS_BARRE_TITRE, 1, 0);
    }
    EcrireApplicationIni(kSection, "BkgColor", static_cast<int>(m_couleurFond));
}

void CBarreDeBoutonDAction::OnPolice()
{
    CHOOSEFONTA choix{};
    choix.lStructSize = sizeof choix;
    choix.hwndOwner = m_hWnd;
    // The dialog writes its choice straight into m_logFont; of the two results only the colour is
    // saved.
    choix.lpLogFont = &m_logFont;
    choix.rgbColors = m_couleurTexte;
    choix.Flags = CF_SCREENFONTS | CF_EFFECTS | CF_INITTOLOGFONTSTRUCT;
    if (!::ChooseFontA(&choix))
        return;
    m_couleurTexte = choix.rgbColors;
    Invalidate(FALSE);
    EcrireApplicationIni(kSection, "FrgColor", static_cast<int>(m_couleurTexte));
}

void CBarreDeBoutonDAction::ChoisirCouleurs()
{
    OnParametres();
}

void CBarreDeBoutonDAction::OnParametres()
{
    // The colour page opens on the bar's colour; Cancel changes nothing.
    CDlgParamBarreDeBoutonDAction dialogue(nullptr, m_couleurFond);
    if (dialogue.DoModal() != IDOK)
        return;
    m_couleurFond = dialogue.GetCouleur();
    Invalidate(FALSE);
    EcrireApplicationIni(kSection, "BkgColor", static_cast<int>(m_couleurFond));
}

void CBarreDeBoutonDAction::AppliquerCouleurPredefinie(int n, COLORREF couleur)
{
    // Nothing is written to the settings here, unlike in OnCouleurDeFond; the main window is told
    // the colour instead.
    m_couleurFond = couleur;
    m_couleurTexte = DonneCouleurDeTexteInversee(couleur);
    Invalidate();
    CWnd* principale = FenetrePrincipale();
    if (!principale)
        return;
    // n runs from 1 to 4, so the four messages are WM_USER + 492 to WM_USER + 495, each carrying
    // its colour.
    principale->PostMessage(WM_USER + 491 + static_cast<UINT>(n), couleur, 0);
    principale->PostMessage(WMU_FIXER_COULEURS_BARRE_MODULE, 1, 0);
    principale->PostMessage(WMU_FIXER_COULEURS_BARRE_TITRE, 1, 0);
    principale->Invalidate();
}

void CBarreDeBoutonDAction::OnCouleurPredefinie1() { AppliquerCouleurPredefinie(1, kCouleursPredefinies[0]); }
void CBarreDeBoutonDAction::OnCouleurPredefinie2() { AppliquerCouleurPredefinie(2, kCouleursPredefinies[1]); }
void CBarreDeBoutonDAction::OnCouleurPredefinie3() { AppliquerCouleurPredefinie(3, kCouleursPredefinies[2]); }
void CBarreDeBoutonDAction::OnCouleurPredefinie4() { AppliquerCouleurPredefinie(4, kCouleursPredefinies[3]); }
