// The frame's patient requests of the modules: opening a patient by number
// (three ways), deleting a patient, the title bar's patient box and the town
// completion of a zip code.
#include "MainFrm.h"

#include "wmu_messages.h"

namespace {

// State icon of the title bar for a patient opened from an appointment.
constexpr UINT kIconeRendezVous = 30213;

} // namespace

LRESULT CMainFrame::OnOuvrirPatient(WPARAM, LPARAM)
{
    // the reading of the patient's records comes with the patient opening
    return 1;
}

LRESULT CMainFrame::OnOuvrirPatientAutreDroit(WPARAM, LPARAM)
{
    // the reading of the patient's records comes with the patient opening
    return 1;
}

LRESULT CMainFrame::OnOuvrirPatientModuleDefaut(WPARAM wParam, LPARAM lParam)
{
    if (wParam == 0)
        return 1;
    m_nRendezVousCourant = static_cast<int>(lParam);
    m_BarreDeTitre.m_nIdIcone = kIconeRendezVous;
    OnOuvrirPatient(wParam, 0);
    // the default module follows once the opening reads the patient: opened
    // now, it would ask for a patient search instead
    return 1;
}

LRESULT CMainFrame::OnSupprimerDossierPatient(WPARAM, LPARAM)
{
    // the deletion of a patient's records comes later: nothing is deleted
    return 0;
}

LRESULT CMainFrame::OnRectPatientBarreTitre(WPARAM, LPARAM)
{
    // the patient box comes with the title bar's layout; until then the
    // rectangle is empty
    m_RectPatientBarreTitre.SetRectEmpty();
    return reinterpret_cast<LRESULT>(&m_RectPatientBarreTitre);
}

LRESULT CMainFrame::OnCompleterVille(WPARAM wParam, LPARAM lParam)
{
    auto* codePostal = reinterpret_cast<CWnd*>(wParam);
    auto* ville = reinterpret_cast<CWnd*>(lParam);
    if (!codePostal || !ville || !::IsWindow(codePostal->m_hWnd) || !::IsWindow(ville->m_hWnd))
        return 1;
    // the zip-code lookup comes later: nothing could be decided
    return 0;
}
