#include "DlgModuleDEtatCivil.h"

#include "common32.h"
#include "informe_codes.h"
#include "wmu_messages.h"

namespace {

constexpr UINT kTexteEditionEnCours = 7990;

// Codes after which the window reads the shell's current patient again.
bool RechargeLePatient(WPARAM code)
{
    return (code >= 1 && code <= 9 && code != 2) || (code >= 27 && code <= 30);
}

} // namespace

TPatient g_Patient{};

BEGIN_MESSAGE_MAP(CDlgModuleDEtatCivil, CDlgDeBaseDesModules)
    ON_MESSAGE(WMU_TXTHE_OUVERTURE_DOCUMENT, &CDlgModuleDEtatCivil::OnWMUSERTXTHEOuvertureDocument)
END_MESSAGE_MAP()

CDlgModuleDEtatCivil::CDlgModuleDEtatCivil(CWnd* pParent) : CDlgDeBaseDesModules(IDD_MODULE_ETAT_CIVIL, pParent)
{
    m_nDlgMode = 1;
}

CDlgModuleDEtatCivil::~CDlgModuleDEtatCivil() = default;

void CDlgModuleDEtatCivil::ChargePatient()
{
    CWnd* principale = AfxGetMainWnd();
    const auto* patient = principale ? reinterpret_cast<const TPatient*>(principale->SendMessage(WMU_PATIENT_COURANT, 0, 0)) : nullptr;
    if (patient)
        g_Patient = *patient;
}

void CDlgModuleDEtatCivil::SetActionButtonBar()
{
    // The buttons of each mode come with the record's actions; the bar is
    // emptied and redrawn for the current mode.
    CDlgDeBaseDesModules::SetActionButtonBar();
}

LRESULT CDlgModuleDEtatCivil::OnWMUSERActivateModule(WPARAM, LPARAM)
{
    // A record being entered or modified keeps the module on screen.
    if (EnEdition()) {
        if (CWnd* principale = AfxGetMainWnd())
            principale->SendMessage(WMU_MASQUER_BARRES, 0, 1);
        AfxMessageBox(kTexteEditionEnCours);
        SetActionButtonBar();
        return 0;
    }
    return 1;
}

LRESULT CDlgModuleDEtatCivil::OnWMUSERInformeModule(WPARAM wParam, LPARAM lParam)
{
    if (RechargeLePatient(wParam)) {
        ChargePatient();
        if (!EnEdition() && m_hWnd)
            UpdateData(FALSE);
    } else if (wParam == INFORME_PARAMETRES_MODIFIES && (lParam == 3 || lParam == 4 || lParam == 5 || lParam == 15)) {
        if (!EnEdition() && m_hWnd)
            UpdateData(FALSE);
    } else if (wParam == INFORME_REDESSINER && m_hWnd) {
        ::InvalidateRect(m_hWnd, nullptr, TRUE);
    }
    return 0;
}

LRESULT CDlgModuleDEtatCivil::OnWMUSERTXTHEOuvertureDocument(WPARAM wParam, LPARAM)
{
    m_strDocument = wParam == 1
                        ? DonneCheminTextes(0) + LireApplicationIni("Propriétés\\Modules\\Etat-civil", "Document", "BilanMed.hed")
                        : CString();
    return reinterpret_cast<LRESULT>(m_strDocument.GetString());
}
