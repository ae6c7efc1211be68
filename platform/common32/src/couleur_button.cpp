/*
 * A push button that displays a colour and lets the user change it. A click reaches OnChildNotify,
 * which opens the colour dialog through ChoisirCouleur; an accepted choice goes to SetCouleur,
 * which stores it and asks for a repaint. DDX_BtnCouleur moves the same value between the button
 * and a dialog's variable.
 */
#include "common32_couleur_button.h"

#include "common32_drawing.h"

namespace {

constexpr int kMarge = 3;

} // namespace

void CQLCouleurButton::SetCouleur(COLORREF couleur)
{
    m_couleur = couleur;
    if (m_hWnd)
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
}

void CQLCouleurButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (!lpDrawItemStruct || !lpDrawItemStruct->hDC)
        return;
    HDC dc = lpDrawItemStruct->hDC;
    RECT face = lpDrawItemStruct->rcItem;
    const bool enfonce = (lpDrawItemStruct->itemState & ODS_SELECTED) != 0;
    const bool inactif = (lpDrawItemStruct->itemState & ODS_DISABLED) != 0;
    ::DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | (enfonce ? DFCS_PUSHED : 0));

    RECT teinte = face;
    ::InflateRect(&teinte, -kMarge, -kMarge);
    // The colour moves with the pressed face, and the caption follows because it is laid out
    // inside teinte.
    if (enfonce)
        ::OffsetRect(&teinte, 1, 1);
    // A disabled button keeps its colour, behind a grey frame.
    HBRUSH pinceau = ::CreateSolidBrush(m_couleur);
    ::FillRect(dc, &teinte, pinceau);
    ::DeleteObject(pinceau);
    ::FrameRect(dc, &teinte, ::GetSysColorBrush(inactif ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));

    const int longueur = ::GetWindowTextLengthA(m_hWnd);
    if (longueur > 0) {
        CString legende;
        GetWindowText(legende);
        ::SetBkMode(dc, TRANSPARENT);
        ::SetTextColor(dc, inactif ? ::GetSysColor(COLOR_GRAYTEXT) : DonneCouleurDeTexteInversee(m_couleur));
        HGDIOBJ ancienne = ::SelectObject(dc, reinterpret_cast<HFONT>(SendMessage(WM_GETFONT)));
        // A caption too wide for one line takes two when they fit, centred
        // on the colour; otherwise one line, cut.
        RECT mesure = teinte;
        ::DrawTextA(dc, legende, legende.GetLength(), &mesure, DT_CALCRECT | DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
        const int hauteur = mesure.bottom - mesure.top;
        // DT_CALCRECT widens the rectangle when a single word is too long for it, so the width has
        // to be checked as well as the height.
        if (mesure.right - mesure.left <= teinte.right - teinte.left && hauteur <= teinte.bottom - teinte.top) {
            RECT zone = teinte;
            // DT_VCENTER works only with DT_SINGLELINE, so wrapped text is centred by hand: 26
            // pixels of text in a height of 40 start 7 down.
            zone.top += (teinte.bottom - teinte.top - hauteur) / 2;
            ::DrawTextA(dc, legende, legende.GetLength(), &zone, DT_WORDBREAK | DT_CENTER | DT_NOPREFIX);
        } else {
            ::DrawTextA(dc, legende, legende.GetLength(), &teinte,
                        DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
        }
        ::SelectObject(dc, ancienne);
    }
    if (lpDrawItemStruct->itemState & ODS_FOCUS) {
        RECT focus = face;
        ::InflateRect(&focus, -2, -2);
        ::DrawFocusRect(dc, &focus);
    }
}

BOOL CQLCouleurButton::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        ChoisirCouleur();
        if (pResult)
            *pResult = 0;
        // TRUE reports the click as handled, whether or not a colour was chosen.
        return TRUE;
    }
    return CButton::OnChildNotify(message, wParam, lParam, pResult);
}

void CQLCouleurButton::ChoisirCouleur()
{
    CColorDialog choix(m_couleur, CC_FULLOPEN, GetParent());
    // Black too is the colour to start from.
    choix.SetCurrentColor(m_couleur);
    // Cancelling leaves the colour and the display as they were.
    if (choix.DoModal() == IDOK)
        SetCouleur(choix.GetColor());
}

void DDX_BtnCouleur(CDataExchange* pDX, int nIDC, COLORREF& valeur)
{
    HWND controle = pDX->PrepareCtrl(nIDC);
    // Only a button already attached to a CQLCouleurButton object is found, so its control binding
    // must come before this call in the data exchange. Otherwise the function returns and valeur
    // stays unchanged.
    auto* bouton = dynamic_cast<CQLCouleurButton*>(CWnd::FromHandlePermanent(controle));
    if (!bouton)
        return;
    if (pDX->m_bSaveAndValidate)
        valeur = bouton->GetCouleur();
    else
        bouton->SetCouleur(valeur);
}
