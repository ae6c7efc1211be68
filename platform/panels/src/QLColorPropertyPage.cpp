/*
 * Lets the user edit one colour through basic-colour buttons and three scroll bars, and draws the
 * buttons and the sample itself. The colour lives in m_couleur alone: a click or a scroll computes
 * a new value and passes it to SetCouleur, which stores it and has MajControles bring the controls
 * into line. MajControles only moves the bars and invalidates the drawn controls; the painting
 * follows in OnDrawItem, which reads m_couleur again. Controls missing from the caller's template
 * are skipped.
 */
#include "QLColorPropertyPage.h"

#include <algorithm>
#include <array>

namespace {

// The basic colours, row by row as the buttons stand: eight columns, six rows.
constexpr std::array<COLORREF, CQLColorPropertyPage::kNombreDeBoutons> kCouleursDeBase = {
    RGB(255, 128, 128), RGB(255, 255, 128), RGB(128, 255, 128), RGB(0, 255, 128),
    RGB(128, 255, 255), RGB(0, 128, 255),   RGB(255, 128, 192), RGB(255, 128, 255),
    RGB(255, 0, 0),     RGB(255, 255, 0),   RGB(128, 255, 0),   RGB(0, 255, 64),
    RGB(0, 255, 255),   RGB(0, 128, 192),   RGB(128, 128, 192), RGB(255, 0, 255),
    RGB(128, 64, 64),   RGB(255, 128, 64),  RGB(0, 255, 0),     RGB(0, 128, 128),
    RGB(0, 64, 128),    RGB(128, 128, 255), RGB(128, 0, 64),    RGB(255, 0, 128),
    RGB(128, 0, 0),     RGB(255, 128, 0),   RGB(0, 128, 0),     RGB(0, 128, 64),
    RGB(0, 0, 255),     RGB(0, 0, 160),     RGB(128, 0, 128),   RGB(128, 0, 255),
    RGB(64, 0, 0),      RGB(128, 64, 0),    RGB(0, 64, 0),      RGB(0, 64, 64),
    RGB(0, 0, 128),     RGB(0, 0, 64),      RGB(64, 0, 64),     RGB(64, 0, 128),
    RGB(0, 0, 0),       RGB(128, 128, 0),   RGB(128, 128, 64),  RGB(128, 128, 128),
    RGB(64, 128, 128),  RGB(192, 192, 192), RGB(64, 64, 64),    RGB(255, 255, 255),
};

// The top of a colour component and of each bar's range; an arrow click moves by kPas, a click
// beside the thumb by kPage.
constexpr int kMaximum = 255;
constexpr int kPas = 1;
constexpr int kPage = 16;

// The scroll bars, in the order of the colour's components.
constexpr UINT kDefilements[3] = {CQLColorPropertyPage::kDefilementRouge, CQLColorPropertyPage::kDefilementVert,
                                  CQLColorPropertyPage::kDefilementBleu};

int Composante(COLORREF couleur, int n)
{
    return n == 0 ? GetRValue(couleur) : n == 1 ? GetGValue(couleur) : GetBValue(couleur);
}

// Replaces one component and keeps the other two. The clamp absorbs steps past either end: 250
// plus a page of 16 gives 266, stored as 255.
COLORREF AvecComposante(COLORREF couleur, int n, int valeur)
{
    int c[3] = {GetRValue(couleur), GetGValue(couleur), GetBValue(couleur)};
    c[n] = std::clamp(valeur, 0, kMaximum);
    return RGB(c[0], c[1], c[2]);
}

void Remplir(HDC dc, const RECT& rect, COLORREF couleur)
{
    if (HBRUSH pinceau = ::CreateSolidBrush(couleur)) {
        ::FillRect(dc, &rect, pinceau);
        ::DeleteObject(pinceau);
    }
}

} // namespace

// The range entry sends the clicks of all the colour buttons to one handler, which relies on their
// ids being consecutive.
BEGIN_MESSAGE_MAP(CQLColorPropertyPage, CQLPropertyPage)
    ON_WM_DRAWITEM()
    ON_WM_HSCROLL()
    ON_CONTROL_RANGE(BN_CLICKED, kPremierBouton, kDernierBouton, &CQLColorPropertyPage::OnCouleurDeBase)
END_MESSAGE_MAP()

CQLColorPropertyPage::CQLColorPropertyPage(UINT nIDTemplate, COLORREF couleur)
    : CQLPropertyPage(nIDTemplate), m_couleur(couleur & 0x00FFFFFF)
{
}

// The id's distance from the first button is the index in the table: 5020 gives entry 0 and 5067
// entry 47. The range test keeps other ids from reading outside it.
COLORREF CQLColorPropertyPage::CouleurDuBouton(UINT nId)
{
    if (nId < kPremierBouton || nId > kDernierBouton)
        return CLR_INVALID;
    return kCouleursDeBase[nId - kPremierBouton];
}

// The mask drops the high byte, so that m_couleur can be compared directly with the RGB values of
// the table. Before the window exists the value is only stored, and OnInitDialog shows it.
void CQLColorPropertyPage::SetCouleur(COLORREF couleur)
{
    m_couleur = couleur & 0x00FFFFFF;
    if (m_hWnd)
        MajControles();
}

BOOL CQLColorPropertyPage::OnInitDialog()
{
    CQLPropertyPage::OnInitDialog();
    // The ranges come before MajControles sets the positions, because Windows limits a position to
    // the bar's current range. No redraw is asked for here, since setting the position does it.
    for (UINT id : kDefilements)
        if (HWND barre = ::GetDlgItem(m_hWnd, static_cast<int>(id)))
            ::SetScrollRange(barre, SB_CTL, 0, kMaximum, FALSE);
    MajControles();
    return TRUE;
}

void CQLColorPropertyPage::MajControles()
{
    for (int n = 0; n < 3; ++n)
        if (HWND barre = ::GetDlgItem(m_hWnd, static_cast<int>(kDefilements[n])))
            ::SetScrollPos(barre, SB_CTL, Composante(m_couleur, n), TRUE);
    // The sample shows the colour, the buttons which of them it is.
    if (HWND echantillon = ::GetDlgItem(m_hWnd, static_cast<int>(kEchantillon)))
        ::InvalidateRect(echantillon, nullptr, FALSE);
    // Every button is repainted, as the black frame may have to leave one button and appear on
    // another.
    for (UINT id = kPremierBouton; id <= kDernierBouton; ++id)
        if (HWND bouton = ::GetDlgItem(m_hWnd, static_cast<int>(id)))
            ::InvalidateRect(bouton, nullptr, FALSE);
}

void CQLColorPropertyPage::OnCouleurDeBase(UINT nId)
{
    SetCouleur(CouleurDuBouton(nId));
}

// The new value starts from the stored component, not from the bar's position. Windows does not
// move the thumb of a scroll bar control by itself; SetCouleur does so through MajControles.
void CQLColorPropertyPage::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar)
{
    HWND barre = pScrollBar ? pScrollBar->m_hWnd : nullptr;
    // Without a bar the id searched for is 0, which matches none of the three, and the message
    // goes to the base class.
    const auto it = std::find(std::begin(kDefilements), std::end(kDefilements),
                              static_cast<UINT>(barre ? ::GetDlgCtrlID(barre) : 0));
    if (it == std::end(kDefilements)) {
        CQLPropertyPage::OnHScroll(nSBCode, nPos, pScrollBar);
        return;
    }
    const int n = static_cast<int>(it - std::begin(kDefilements));
    int valeur = Composante(m_couleur, n);
    switch (nSBCode) {
    case SB_LEFT: valeur = 0; break;
    case SB_RIGHT: valeur = kMaximum; break;
    case SB_LINELEFT: valeur -= kPas; break;
    case SB_LINERIGHT: valeur += kPas; break;
    case SB_PAGELEFT: valeur -= kPage; break;
    case SB_PAGERIGHT: valeur += kPage; break;
    // nPos carries a position only with these two codes.
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION: valeur = static_cast<int>(nPos); break;
    // Other codes, such as the end of scrolling, leave the colour alone.
    default: return;
    }
    SetCouleur(AvecComposante(m_couleur, n, valeur));
}

void CQLColorPropertyPage::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!lpDrawItemStruct) {
        CQLPropertyPage::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    const UINT id = static_cast<UINT>(nIDCtl);
    HDC dc = lpDrawItemStruct->hDC;
    RECT rect = lpDrawItemStruct->rcItem;
    if (id == kEchantillon) {
        Remplir(dc, rect, m_couleur);
        ::DrawEdge(dc, &rect, EDGE_SUNKEN, BF_RECT);
        return;
    }
    const COLORREF couleur = CouleurDuBouton(id);
    // An id that is neither the sample nor a colour button is left to the base class.
    if (couleur == CLR_INVALID) {
        CQLPropertyPage::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    Remplir(dc, rect, ::GetSysColor(COLOR_BTNFACE));
    // The button of the colour shown stands framed in black.
    if (couleur == m_couleur) {
        // The black fill covers the whole button; shrinking the rectangle by 2 pixels a side
        // leaves a black border once the rest is drawn over it.
        Remplir(dc, rect, RGB(0, 0, 0));
        ::InflateRect(&rect, -2, -2);
    }
    ::DrawEdge(dc, &rect, (lpDrawItemStruct->itemState & ODS_SELECTED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_ADJUST);
    // BF_ADJUST has shrunk the rectangle to the inside of the edge, so this fill does not paint
    // over it.
    Remplir(dc, rect, couleur);
    if (lpDrawItemStruct->itemState & ODS_FOCUS) {
        // Taken afresh from the item, because rect has been shrunk by now.
        RECT focus = lpDrawItemStruct->rcItem;
        ::InflateRect(&focus, -1, -1);
        ::DrawFocusRect(dc, &focus);
    }
}
