#pragma once
// Small operations on a page's controls by id; a control the page's
// template lacks (a language variant) is skipped.

#include "afx.h"

inline void Montrer(CWnd& page, int id, bool visible)
{
    if (CWnd* c = page.GetDlgItem(id))
        c->ShowWindow(visible ? SW_SHOW : SW_HIDE);
}

inline void Activer(CWnd& page, int id, bool actif)
{
    if (CWnd* c = page.GetDlgItem(id))
        c->EnableWindow(actif ? TRUE : FALSE);
}

inline void LectureSeule(CWnd& page, int id, bool seule)
{
    if (CWnd* c = page.GetDlgItem(id))
        c->SendMessage(EM_SETREADONLY, seule ? TRUE : FALSE, 0);
}
