/*
 * Paints the validation buttons from their owner-draw data and announces changed link settings to
 * the main window.
 */
#include "dialogue_liaison.h"

#include "informe_codes.h"
#include "wmu_messages.h"

BOOL DessineBoutonDeValidation(int nIDCtl, const DRAWITEMSTRUCT& dessin)
{
    if ((nIDCtl != IDOK && nIDCtl != IDCANCEL) || dessin.CtlType != ODT_BUTTON || !dessin.hDC)
        return FALSE;
    HDC dc = dessin.hDC;
    // DFCS_ADJUSTRECT makes DrawFrameControl shrink face to the inside of the frame; the caption
    // and the focus rectangle are placed in what remains.
    RECT face = dessin.rcItem;
    const bool enfonce = (dessin.itemState & ODS_SELECTED) != 0;
    const bool inactif = (dessin.itemState & ODS_DISABLED) != 0;
    ::DrawFrameControl(dc, &face, DFC_BUTTON, DFCS_BUTTONPUSH | DFCS_ADJUSTRECT | (enfonce ? DFCS_PUSHED : 0));

    char texte[128] = {};
    ::GetWindowTextA(dessin.hwndItem, texte, sizeof texte);
    // While the button is held, the caption moves one pixel right and down with the sunk face.
    RECT zone = face;
    if (enfonce)
        ::OffsetRect(&zone, 1, 1);
    // Font, background mode and text colour are put back afterwards, because the DC belongs to the
    // caller.
    HGDIOBJ anciennePolice = ::SelectObject(dc, reinterpret_cast<HGDIOBJ>(
                                                    ::SendMessageA(dessin.hwndItem, WM_GETFONT, 0, 0)));
    const int ancienMode = ::SetBkMode(dc, TRANSPARENT);
    const COLORREF ancienneCouleur = ::SetTextColor(dc, ::GetSysColor(inactif ? COLOR_GRAYTEXT : COLOR_BTNTEXT));
    ::DrawTextA(dc, texte, -1, &zone, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    ::SetTextColor(dc, ancienneCouleur);
    ::SetBkMode(dc, ancienMode);
    if (anciennePolice)
        ::SelectObject(dc, anciennePolice);
    if (dessin.itemState & ODS_FOCUS) {
        RECT focus = face;
        ::InflateRect(&focus, -2, -2);
        ::DrawFocusRect(dc, &focus);
    }
    return TRUE;
}

void PosteParametresLiaisonsModifies()
{
    // Posted, not sent: the calling dialog goes on without waiting for the message to be handled.
    if (CWnd* principale = AfxGetMainWnd())
        ::PostMessageA(principale->GetSafeHwnd(), WMU_INFORME_MODULE, INFORME_PARAMETRES_MODIFIES, PARAM_APPLICATION);
}
