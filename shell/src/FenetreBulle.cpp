/*
 * Draws a speech bubble as a frame window cut to the shape of a rounded body joined to a
 * triangular tail. AfficherBulleTexte measures the text, Afficher computes the rectangle and
 * creates the window, OnCreate builds the regions, and DemarrerMinuterie starts the countdown and
 * makes the window visible. The flag g_bBulleAffichee admits one balloon at a time, from
 * construction until destruction. The object must live on the heap, since PostNcDestroy deletes
 * it. A left click merely hides the balloon; a right click destroys it while the countdown runs.
 */
#include "FenetreBulle.h"

#include <cmath>

#include "common32.h"

namespace {

// Identifies the timer and is not a delay; the delay comes from nSecondes.
constexpr UINT_PTR kMinuterie = 500;
constexpr int kLargeurMinimale = 170;
constexpr COLORREF kCouleurBulle = RGB(230, 30, 0);
constexpr char kErreurRegion[] = "ERROR in Combining Region";

// Set while a balloon object exists and has not been closed.
bool g_bBulleAffichee = false;

// Cuts toward zero, so 38.4 gives 38 and -3.7 gives -3.
int Tronquer(double valeur)
{
    return static_cast<int>(std::trunc(valeur));
}

} // namespace

BEGIN_MESSAGE_MAP(CFenetreBulle, CFrameWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CFenetreBulle::CFenetreBulle(const char* pszTexte, BOOL bAuDessus) : m_strTexte(pszTexte ? pszTexte : ""), m_bAuDessus(bAuDessus)
{
    LOGFONTA police{};
    // A negative height asks for the character height without internal leading, here 8 units.
    police.lfHeight = -8;
    police.lfWeight = FW_NORMAL;
    police.lfCharSet = DEFAULT_CHARSET;
    lstrcpynA(police.lfFaceName, "MS Sans Serif", LF_FACESIZE);
    m_PoliceNormale.CreateFontIndirect(&police);
    police.lfWeight = FW_BOLD;
    m_PoliceGras.CreateFontIndirect(&police);
    // Set before the window exists, so a second Afficher is refused even while this one is still
    // being created.
    g_bBulleAffichee = true;
}

CFenetreBulle::~CFenetreBulle()
{
    g_bBulleAffichee = false;
}

bool CFenetreBulle::BulleAffichee()
{
    return g_bBulleAffichee;
}

CFenetreBulle* CFenetreBulle::Afficher(const RECT* pAncre, const RECT* pReference, int nLargeurCaractere,
                                       int nHauteurLigne, const char* pszTexte, int nSecondes, BOOL bAuDessus)
{
    if (g_bBulleAffichee || !pAncre || !pReference)
        return nullptr;
    // The object belongs to its window: it goes with it, also when the
    // creation fails.
    auto* bulle = new CFenetreBulle(pszTexte, bAuDessus);
    bulle->m_nHauteurLigne = nHauteurLigne;
    bulle->m_rcAncre = *pAncre;

    const RECT& r = *pReference;
    const int cx = (r.left + r.right) / 2;
    const int cy = (r.top + r.bottom) / 2;
    // Counts line breaks, not lines. The six extra line heights leave room for margins and tail:
    // without a break and with 16-pixel lines the height is 96.
    const int lignes = NombreDOccurences(bulle->m_strTexte, "\n");
    const int hauteur = (lignes + 6) * nHauteurLigne;
    RECT rect{};
    if (lignes == 0) {
        // Text without a break sets its own width around the reference centre: 40 characters of 8
        // pixels reach 160 pixels to each side. Text with breaks keeps the reference width.
        const double demi = 0.5 * bulle->m_strTexte.GetLength() * nLargeurCaractere;
        rect.left = Tronquer(cx - demi);
        rect.right = Tronquer(cx + demi);
    } else {
        const int w = (r.right - r.left) / 2;
        rect.left = cx - w;
        rect.right = cx + w;
    }
    rect.top = bAuDessus ? cy - hauteur : cy;
    rect.bottom = bAuDessus ? cy : cy + hauteur;
    // Clamping moves one edge only, so the balloon shrinks instead of sliding: -50 to 200 becomes
    // 0 to 200.
    if (rect.left < 0)
        rect.left = 0;
    if (rect.top < 0)
        rect.top = 0;

    if (!bulle->Creer(rect)) {
        // A failed creation has deleted the object already (PostNcDestroy).
        g_bBulleAffichee = false;
        return nullptr;
    }
    // The window was created without WS_VISIBLE; this call is what brings it on screen.
    bulle->DemarrerMinuterie(nSecondes);
    return bulle;
}

BOOL CFenetreBulle::Creer(const RECT& rectangle)
{
    // Kept because DemarrerMinuterie places the window again from this rectangle.
    m_rcFenetre = rectangle;
    const char* classe = AfxRegisterWndClass(CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS, nullptr,
                                             static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)), nullptr);
    return Create(classe, "", WS_OVERLAPPED, rectangle, nullptr, nullptr, 0, nullptr);
}

BOOL CFenetreBulle::PreCreateWindow(CREATESTRUCT& cs)
{
    if (!CFrameWnd::PreCreateWindow(cs))
        return FALSE;
    // For a window that is not a child, this handle names the owner: the balloon stays above the
    // main window and is destroyed with it.
    if (CWnd* principale = AfxGetMainWnd())
        cs.hwndParent = principale->GetSafeHwnd();
    return TRUE;
}

int CFenetreBulle::OnCreate(LPCREATESTRUCT lpcs)
{
    if (CFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    ModifyStyle(WS_CAPTION | WS_THICKFRAME, 0);
    RECT client{};
    GetClientRect(&client);
    const int W = client.right;
    const int H = client.bottom;
    const int h = m_nHauteurLigne;
    // The layout is proportional to the client area. With W = 200, H = 96 and h = 16, a balloon
    // above has text from x 20 to 180 and y 8 to 64, a body ending at y 72, and a tail from y 58
    // down to its tip at (130, 96). The tail starts inside the body so that the union is one
    // piece.
    m_rcTexte.left = Tronquer(0.1 * W);
    m_rcTexte.right = Tronquer(0.9 * W);
    POINT pointe[3];
    if (m_bAuDessus) {
        m_rcTexte.top = h / 2;
        m_rcTexte.bottom = H - 2 * h;
        m_RgnCorps.CreateRoundRectRgn(0, 0, W, H - Tronquer(0.25 * H), Tronquer(0.18 * W), Tronquer(0.25 * H));
        pointe[0] = {Tronquer(0.93 * W), H - Tronquer(0.4 * H)};
        pointe[1] = {Tronquer(0.65 * W), H};
        pointe[2] = {Tronquer(0.7 * W), H - Tronquer(0.4 * H)};
    } else {
        m_rcTexte.top = Tronquer(0.3 * H);
        m_rcTexte.bottom = Tronquer(0.9 * H);
        m_RgnCorps.CreateRoundRectRgn(0, H - Tronquer(0.75 * H), W, H, Tronquer(0.18 * W), Tronquer(0.25 * H));
        pointe[0] = {Tronquer(0.07 * W), Tronquer(0.4 * H)};
        pointe[1] = {Tronquer(0.35 * W), 0};
        pointe[2] = {Tronquer(0.3 * W), Tronquer(0.4 * H)};
    }
    m_RgnPointe.CreatePolygonRgn(pointe, 3, ALTERNATE);
    CRgn contour;
    // Returning -1 makes the creation fail, and Afficher then returns null.
    if (!Contour(contour)) {
        AfxMessageBox(kErreurRegion);
        return -1;
    }
    // The window takes the region over: only the bubble shows and gets the mouse.
    ::SetWindowRgn(m_hWnd, static_cast<HRGN>(contour.Detach()), TRUE);
    return 0;
}

// Both part regions must have been built by OnCreate. They stay in members because the window owns
// the region it was given, so OnPaint has to combine a new one.
bool CFenetreBulle::Contour(CRgn& contour)
{
    // CombineRgn needs a destination region that already exists, hence the empty rectangle.
    if (!contour.CreateRectRgn(0, 0, 0, 0))
        return false;
    return m_RgnCorps.m_hObject && m_RgnPointe.m_hObject
        && contour.CombineRgn(&m_RgnCorps, &m_RgnPointe, RGN_OR) != ERROR;
}

void CFenetreBulle::DemarrerMinuterie(int nSecondes)
{
    // SetTimer counts in milliseconds: 15 seconds become 15000.
    m_bMinuterie = SetTimer(kMinuterie, static_cast<UINT>(nSecondes) * 1000u, nullptr) != 0;
    const int largeur = m_rcFenetre.right - m_rcFenetre.left;
    const int hauteur = m_rcFenetre.bottom - m_rcFenetre.top;
    // The final top differs from the computed one: with a frame of 4 and a caption of 19 pixels, a
    // top of 100 becomes 127 for a balloon above and 96 for one below. SWP_NOACTIVATE leaves the
    // keyboard focus where it was.
    if (m_bAuDessus) {
        const int y = m_rcFenetre.top + 2 * ::GetSystemMetrics(SM_CYFRAME) + ::GetSystemMetrics(SM_CYCAPTION);
        SetWindowPos(nullptr, m_rcFenetre.left, y, largeur, hauteur, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
    } else {
        const int y = m_rcFenetre.top - ::GetSystemMetrics(SM_CYFRAME);
        SetWindowPos(&CWnd::wndTopMost, m_rcFenetre.left, y, largeur, hauteur, SWP_NOACTIVATE | SWP_SHOWWINDOW);
    }
}

// Also clears the flag that OnRButtonDown tests, so after this call a right click leaves the
// balloon open.
void CFenetreBulle::ArreterMinuterie()
{
    if (m_hWnd)
        KillTimer(kMinuterie);
    m_bMinuterie = false;
}

// Hiding keeps the window and the object alive, so Afficher still refuses another balloon. Showing
// again activates the window, unlike the first display.
void CFenetreBulle::Montrer(BOOL bMontrer)
{
    m_bVisible = bMontrer;
    if (bMontrer) {
        ShowWindow(SW_SHOW);
        SetActiveWindow();
        RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOERASE);
    } else {
        ShowWindow(SW_HIDE);
    }
}

void CFenetreBulle::Deplacer(const RECT* pAncre)
{
    if (!pAncre || ::EqualRect(pAncre, &m_rcAncre))
        return;
    RECT fenetre{};
    GetWindowRect(&fenetre);
    // Moves by a difference, which keeps any offset between balloon and anchor: an anchor going
    // from x 100 to 130 shifts the window by 30. The new anchor is stored afterwards as the base
    // for the next move.
    const int dx = pAncre->left - m_rcAncre.left;
    const int dy = pAncre->top - m_rcAncre.top;
    SetWindowPos(nullptr, fenetre.left + dx, fenetre.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    RedrawWindow();
    m_rcAncre = *pAncre;
}

void CFenetreBulle::OnPaint()
{
    // Must be built even when the outline fails: it validates the window, and without it WM_PAINT
    // would keep coming back.
    CPaintDC dc(this);
    CRgn contour;
    if (!Contour(contour)) {
        AfxMessageBox(kErreurRegion);
        return;
    }
    CBrush fond(kCouleurBulle);
    CBrush noir(RGB(0, 0, 0));
    dc.FillRgn(&contour, &fond);
    dc.FrameRgn(&contour, &noir, 1, 1);

    dc.SetBkMode(TRANSPARENT);
    const COLORREF couleur = dc.SetTextColor(RGB(255, 255, 255));
    CFont* ancienne = dc.SelectObject(&m_PoliceGras);
    const int largeurTexte = m_rcTexte.right - m_rcTexte.left;
    ::DrawIconEx(dc.m_hDC, Tronquer(0.05 * largeurTexte), m_rcTexte.top, ::LoadIcon(nullptr, IDI_EXCLAMATION), 16, 16,
                 0, nullptr, DI_NORMAL);
    RECT zone = m_rcTexte;
    // The first line is the title when the text area is wider than the word "Error!"; in a
    // narrower area that word is drawn instead.
    if (dc.GetTextExtent("Error!").cx < largeurTexte) {
        const CString titre = SousChaine(m_strTexte, 0, "\n");
        dc.DrawText(titre, &zone, DT_CENTER | DT_SINGLELINE | DT_TOP);
    } else {
        dc.DrawText("Error!", &zone, DT_CENTER | DT_WORDBREAK);
    }

    dc.SelectObject(&m_PoliceNormale);
    // The title is taken out of the body so that it is not drawn twice, and the trim drops the
    // line break left in front.
    CString corps = m_strTexte;
    ReplaceSeparator(corps, SousChaine(m_strTexte, 0, "\n"), "");
    corps.TrimLeft(" \r\n");
    RECT zoneCorps = m_rcTexte;
    // Starts the body below the 16-pixel icon.
    zoneCorps.top += 16;
    dc.DrawText(corps, &zoneCorps, DT_CENTER | DT_WORDBREAK);
    // The member font must leave the device context before the context is released.
    dc.SelectObject(ancienne);
    dc.SetTextColor(couleur);
}

void CFenetreBulle::OnLButtonDown(UINT, CPoint)
{
    Montrer(FALSE);
}

void CFenetreBulle::OnRButtonDown(UINT, CPoint)
{
    // Read first, because ArreterMinuterie clears it. DestroyWindow ends in the deletion of this
    // object, so no member may be used after it.
    const bool enCours = m_bMinuterie;
    ArreterMinuterie();
    if (enCours)
        DestroyWindow();
}

void CFenetreBulle::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kMinuterie)
        ArreterMinuterie(); // the balloon stays; a right click no longer closes it
}

void CFenetreBulle::PostNcDestroy()
{
    g_bBulleAffichee = false;
    delete this;
}

CFenetreBulle* AfficherBulleTexte(RECT rcAncre, const char* pszTexte)
{
    // Fallback character sizes for when there is no main window or its metrics cannot be read.
    int a = 8;
    int h = 16;
    if (CWnd* principale = AfxGetMainWnd()) {
        if (HDC dc = ::GetDC(principale->GetSafeHwnd())) {
            TEXTMETRICA tm{};
            if (::GetTextMetricsA(dc, &tm)) {
                a = tm.tmAveCharWidth;
                h = tm.tmHeight;
            }
            ::ReleaseDC(principale->GetSafeHwnd(), dc);
        }
    }
    // A longest line of 30 characters at 8 pixels gives 260; one of 10 gives 100 and is raised to
    // 170.
    int largeur = NbCaracMaxSurLigne(pszTexte) * a + 20;
    if (largeur <= kLargeurMinimale)
        largeur = kLargeurMinimale;
    // The shift puts the tail's tip, at 65% of the width, about 10 pixels right of the anchor's
    // left edge for text with line breaks: a width of 200 shifts by -120, and -120 + 130 = 10.
    RECT reference = rcAncre;
    reference.right = reference.left + largeur;
    ::OffsetRect(&reference, Tronquer(10 - 0.65 * largeur), 0);
    return CFenetreBulle::Afficher(&rcAncre, &reference, a, h, pszTexte, 15, TRUE);
}

void FermerBulle(CFenetreBulle* pBulle)
{
    // pBulle must be the current balloon. Once a right click has destroyed it the flag is false,
    // and the call returns before using the pointer.
    if (!g_bBulleAffichee || !pBulle)
        return;
    pBulle->ArreterMinuterie();
    pBulle->DestroyWindow();
    g_bBulleAffichee = false;
}
