// The clipboard answers of the frame to the word processor and the office
// programs (data fields, printer marker, path of a printed document) and the
// amount a module leaves with the frame.
#include "MainFrm.h"

#include <cstring>

namespace {

// Codes of the current module's list: answered only with a list.
constexpr WPARAM kPremierCodeListe = 30000;
constexpr WPARAM kDernierCodeListe = 30005;

} // namespace

LRESULT CMainFrame::OnCopierChamp(WPARAM wParam, LPARAM)
{
    // the field values come with the clipboard protocol; the list codes have
    // no list to read from until the current module is asked for one
    if (wParam >= kPremierCodeListe && wParam <= kDernierCodeListe)
        return 0;
    return 1;
}

LRESULT CMainFrame::OnClasserDocumentPatient(WPARAM, LPARAM)
{
    // the path of the printed document and its filing come with the
    // clipboard protocol
    return 1;
}

LRESULT CMainFrame::OnInfoImpression(WPARAM, LPARAM)
{
    // the printer marker comes with the clipboard protocol
    return 1;
}

LRESULT CMainFrame::OnFixerMontantSauve(WPARAM wParam, LPARAM)
{
    if (!wParam)
        return 0;
    std::memcpy(&m_MontantSauve, reinterpret_cast<const void*>(wParam), sizeof m_MontantSauve);
    return 1;
}

LRESULT CMainFrame::OnMontantSauve(WPARAM, LPARAM)
{
    // Valid for the frame's life; the caller copies it.
    return reinterpret_cast<LRESULT>(&m_MontantSauve);
}
