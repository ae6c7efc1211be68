// The password checks that the modules and the bars ask of the frame: a
// practitioner's (or a pseudo-practitioner's) and a user's.
#include "MainFrm.h"

LRESULT CMainFrame::SaisirMotDePassePraticien(int, int)
{
    // the practitioners library's password dialog comes with the session
    // opening; until then nothing is accepted
    return 0;
}

LRESULT CMainFrame::SaisirMotDePasseUtilisateur(int, int)
{
    // the practitioners library's password dialog comes with the session
    // opening; until then nothing is accepted
    return 0;
}

LRESULT CMainFrame::OnSaisirMotDePassePraticien(WPARAM wParam, LPARAM lParam)
{
    return SaisirMotDePassePraticien(static_cast<int>(wParam), static_cast<int>(lParam));
}

LRESULT CMainFrame::OnSaisirMotDePasseUtilisateur(WPARAM wParam, LPARAM lParam)
{
    return SaisirMotDePasseUtilisateur(static_cast<int>(wParam), static_cast<int>(lParam));
}
