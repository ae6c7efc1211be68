/*
 * Paints three kinds of static control by hand: a bitmap, a clickable link and a green-on-black
 * readout. Each paint handler opens a CPaintDC, which also validates the area; the two text ones
 * fill the background, then draw the window text in a font built for that one paint. The setters
 * store their value first and touch the window only if it exists, so they can run before it is
 * attached. A click on the link leads to Ouvrir, which tests the stored target at that moment,
 * before the shell gets it.
 */
#include "common32_statics.h"

#include <shellapi.h>

#include "common32_drawing.h"

namespace {

// The dialog's own background behind a control: what its parent answers to
// WM_CTLCOLORSTATIC, so that the control looks like the statics around it.
void PeindreFondDuParent(CWnd& controle, HDC dc, const RECT& zone)
{
    HWND parent = ::GetParent(controle.m_hWnd);
    // The answer to WM_CTLCOLORSTATIC is a brush that stays the parent's property, so it is not
    // deleted here. Without a parent, or with a null answer, the button-face system brush is used
    // instead.
    auto brosse = reinterpret_cast<HBRUSH>(
        parent ? ::SendMessageA(parent, WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc),
                                reinterpret_cast<LPARAM>(controle.m_hWnd))
               : 0);
    ::FillRect(dc, &zone, brosse ? brosse : ::GetSysColorBrush(COLOR_BTNFACE));
}

CString TexteDe(const CWnd& controle)
{
    CString texte;
    controle.GetWindowText(texte);
    return texte;
}

} // namespace

// ---------------------------------------------------------------------------
// CWndStatic

BEGIN_MESSAGE_MAP(CWndStatic, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CWndStatic::SetIdBitmap(UINT nIdBitmap)
{
    m_nIdBitmap = nIdBitmap;
    if (GetSafeHwnd())
        Invalidate();
}

void CWndStatic::OnPaint()
{
    CPaintDC dc(this);
    const CRect zone = GetClientRect();
    if (m_nIdBitmap == 0) {
        PeindreFondDuParent(*this, dc.GetSafeHdc(), zone);
        return;
    }
    DessineUnBitmap(dc.GetSafeHdc(), zone, m_nIdBitmap);
}

// ---------------------------------------------------------------------------
// CStaticHyperlink

BEGIN_MESSAGE_MAP(CStaticHyperlink, CStatic)
    ON_WM_PAINT()
    ON_WM_LBUTTONUP()
    ON_WM_SETCURSOR()
END_MESSAGE_MAP()

void CStaticHyperlink::PreSubclassWindow()
{
    CStatic::PreSubclassWindow();
    // A static without SS_NOTIFY lets the mouse through to its parent.
    ModifyStyle(0, SS_NOTIFY);
}

void CStaticHyperlink::SetLien(const char* pszTexte, const char* pszCible)
{
    // Any target is stored, web address or not; it is only tested when the link is opened. A null
    // target becomes an empty one, which Ouvrir refuses.
    m_strCible = pszCible ? pszCible : "";
    // A null or empty text shows the target itself. The text lives only in the window, so a call
    // made before the window exists keeps the target and loses the text.
    const CString texte = pszTexte && *pszTexte ? CString(pszTexte) : m_strCible;
    if (GetSafeHwnd()) {
        SetWindowText(texte);
        Invalidate();
    }
}

void CStaticHyperlink::SetCouleurDeFond(COLORREF couleur)
{
    m_couleurFond = couleur;
    if (GetSafeHwnd())
        Invalidate();
}

BOOL CStaticHyperlink::EstCibleWeb(const char* pszCible)
{
    if (!pszCible)
        return FALSE;
    const CString cible(pszCible);
    CString debut;
    if (cible.Left(7).CompareNoCase("http://") == 0)
        debut = cible.Mid(7);
    else if (cible.Left(8).CompareNoCase("https://") == 0)
        debut = cible.Mid(8);
    else
        return FALSE;
    // A host must follow, and nothing the shell could read as a second
    // argument or a command.
    if (debut.IsEmpty() || debut[0] == '/' || debut[0] == '\\')
        return FALSE;
    for (int i = 0; i < cible.GetLength(); ++i) {
        // The cast matters where char is signed: a byte from 0x80 up would be negative and be
        // caught by the test against the space.
        const unsigned char c = static_cast<unsigned char>(cible[i]);
        if (c <= ' ' || c == '"' || c == '<' || c == '>' || c == '|' || c == '^' || c == 0x7F)
            return FALSE;
    }
    return TRUE;
}

BOOL CStaticHyperlink::Ouvrir() const
{
    if (!EstCibleWeb(m_strCible))
        return FALSE;
    SHELLEXECUTEINFOA info{};
    info.cbSize = sizeof info;
    // The shell shows no error box of its own, so a failure is known only from the return value.
    info.fMask = SEE_MASK_FLAG_NO_UI;
    info.hwnd = GetSafeHwnd();
    info.lpVerb = "open";
    info.lpFile = m_strCible;
    info.nShow = SW_SHOWNORMAL;
    return ::ShellExecuteExA(&info);
}

void CStaticHyperlink::OnLButtonUp(UINT, CPoint)
{
    Ouvrir();
}

BOOL CStaticHyperlink::OnSetCursor(CWnd*, UINT, UINT)
{
    ::SetCursor(::LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_HAND)));
    // TRUE ends the processing of WM_SETCURSOR; otherwise the default handling could put the
    // ordinary cursor back over the hand.
    return TRUE;
}

void CStaticHyperlink::OnPaint()
{
    CPaintDC dc(this);
    const CRect zone = GetClientRect();
    dc.FillSolidRect(zone, m_couleurFond);

    // The dialog's font, underlined.
    LOGFONTA police{};
    // WM_GETFONT answers null when the control uses the system font; the stock GUI font then
    // supplies the description to underline.
    HFONT courante = reinterpret_cast<HFONT>(SendMessage(WM_GETFONT, 0, 0));
    if (!courante || !::GetObjectA(courante, sizeof police, &police))
        ::GetObjectA(::GetStockObject(DEFAULT_GUI_FONT), sizeof police, &police);
    police.lfUnderline = TRUE;
    CFont soulignee;
    soulignee.CreateFontIndirect(&police);
    // The previous font is kept because a font must not be deleted while selected in a DC.
    // soulignee is destroyed before dc, so the old font has to be selected back before the method
    // ends.
    HGDIOBJ ancienne = dc.SelectObject(static_cast<HGDIOBJ>(static_cast<HFONT>(soulignee)));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(IsWindowEnabled() ? RGB(0, 0, 204) : ::GetSysColor(COLOR_GRAYTEXT));
    CRect texte = zone;
    const DWORD style = GetStyle();
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
    // The static types are values of one masked field, not separate bits, so they are compared
    // whole: SS_ICON is 3 and would pass a bit test for both SS_CENTER (1) and SS_RIGHT (2).
    if ((style & SS_TYPEMASK) == SS_CENTER)
        format |= DT_CENTER;
    else if ((style & SS_TYPEMASK) == SS_RIGHT)
        format |= DT_RIGHT;
    dc.DrawText(TexteDe(*this), texte, format);
    dc.SelectObject(ancienne);
}

// ---------------------------------------------------------------------------
// CDigitalStatic

BEGIN_MESSAGE_MAP(CDigitalStatic, CStatic)
    ON_WM_PAINT()
END_MESSAGE_MAP()

void CDigitalStatic::OnPaint()
{
    CPaintDC dc(this);
    const CRect zone = GetClientRect();
    dc.FillSolidRect(zone, RGB(0, 0, 0));
    CFont police;
    // A negative height asks for the character height without internal leading. A client area 40
    // pixels high gives -(40 * 3 / 4) = -30, which leaves a margin above and below the digits.
    police.CreateFont(-(zone.Height() * 3 / 4), 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, ANSI_CHARSET,
                      OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN,
                      "Courier New");
    HGDIOBJ ancienne = dc.SelectObject(static_cast<HGDIOBJ>(static_cast<HFONT>(police)));
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(RGB(64, 255, 64));
    CRect texte = zone;
    dc.DrawText(TexteDe(*this), texte, DT_SINGLELINE | DT_VCENTER | DT_CENTER | DT_NOPREFIX);
    dc.SelectObject(ancienne);
}
